#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Button;
class ScrollView;
class Text;
}
class ConfirmDialog;

// The stop between the dungeons of a quest: the quest's title, the next dungeon's title and description, and the
// way to the heroes, the blacksmith's shop and the next dungeon. Back asks before leaving the quest (the slot
// stays saved, so it can be continued from the saved games).
class QuestHubScene : public BaseUIScene {
public:
    eng::Ref<eng::ScrollView> scrollRect;
    eng::Ref<eng::Button> btnHeroes, btnBlacksmith, btnBack, btnStart;
    eng::Ref<eng::Text> txtQuestTitle, txtLevelTitle, txtLevelDescription;
    eng::Ref<ConfirmDialog> confirmExitDlg;
    // A second question Back waits for; nothing in the game opens it.
    eng::Ref<ConfirmDialog> confirmAbandonDlg;

    static void Build();

    void ButtonHeroesClicked();
    void ButtonBlacksmithClicked();
    void ButtonPlayClicked();
    void ButtonBackClicked() override;

    // Automatic test runs: waits 1 s, equips the party from the merchant, logs it, saves and plays. Nothing in
    // the game starts it.
    eng::Routine XTestAutoStart();
    // The party's gear bought from the merchant, hero by hero in random order (test runs).
    static void XTestBuyEquipment();
    // The party as one debug line per hero (test runs).
    static std::string XTestPartyLog();

protected:
    void Start() override;

private:
    void InitTexts();
    void ResetScroll();
    void DlgExit_ConfirmDialogClosed(ConfirmDialog* dlg, bool result);
};
