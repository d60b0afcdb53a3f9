#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class ScrollView;
class Text;
}
class QuestListScene;

// The details of the quest chosen in the quest list (the game context's quest of the moment): its title and
// description, the start of the adventure and, for a downloaded quest, its deletion.
class QuestDetailsWin : public BaseUIWindow {
public:
    eng::Ref<eng::ScrollView> scrollRect;
    eng::Ref<eng::Button> btnStart, btnDelete;
    eng::Ref<eng::Text> txtQuestTitle, txtQuestDescription;
    eng::Ref<QuestListScene> parentScene;

    static QuestDetailsWin* Create(eng::GameObject* canvas);
    void ShowQuestDetails(QuestListScene* parent);
    void ButtonStartClicked();
    void ButtonDeleteClicked();

private:
    void Fill();
};
