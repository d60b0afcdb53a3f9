#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class GameObject;
}
class AchievementListPanel;

// Every achievement with its progress, and the way to the game services' own achievements screen.
class AchievementsScene : public BaseUIScene {
public:
    eng::Ref<eng::GameObject> btnGameServices, btnOtherGameServices;
    eng::Ref<AchievementListPanel> listPanel;

    static void Build();

    // The game services' achievements screen; the local services have none and say so.
    void OpenSocialAchievementsClick();

protected:
    void Start() override;

private:
    void InitGUI();
};
