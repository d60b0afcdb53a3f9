#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
class Text;
}
class GameScene;

// The smallest in-game interface of the window: the toast line, the End Turn button of the action bar and the
// level-end window with its Continue button, which leaves the game.
class GameHud : public eng::Component {
public:
    // Builds the interface on its own canvas for the scene.
    static GameHud* Create(GameScene& scene);

protected:
    void Update() override;

private:
    void Build(GameScene& scene);
    void ShowToast(const std::string& key, float seconds);
    void ShowLevelEnd(bool completed);

    eng::Ref<eng::Text> toastText;
    eng::Ref<eng::GameObject> toastObject;
    eng::Ref<eng::GameObject> endTurnButton;
    eng::Ref<eng::GameObject> levelEndWindow;
    eng::Ref<eng::Text> levelEndText;
    float toastSecondsLeft = 0.0f;
};
