/*
 * Declares the list row that shows a quest and turns taps on its buttons into events. Listeners
 * receive the quest and its position in the list, both as last stored by SetQuest.
 */
#pragma once
#include <memory>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}
class QuestSystemQuest;

// One quest of the quest list: title, dungeons, author, date and the play, rate and leaderboard buttons.
class QuestListItem : public BaseUI {
public:
    static constexpr const char* MAKER_LOGO = "Common/Pictures/maker-logo";
    using QuestEvent = eng::Event<const std::shared_ptr<QuestSystemQuest>&, int>;
    QuestEvent OnQuestPlayClicked, OnQuestRateClicked, OnQuestLeaderboardClicked;

    eng::Ref<eng::Button> btnPlay, btnRate, btnLeaderboard;
    eng::Ref<eng::Text> txtTitle, txtDungeonsCount, txtDungeonsAutoGen, txtAuthor, txtQuestDate, txtTestVersion;
    eng::Ref<eng::Image> imgMakerLogo;
    // When true, SetQuest leaves author, logo, date, test mark and rate button untouched, so set
    // it before that call.
    bool IsSavedGameList = false;
    GVConsts::QuestListModes mode = GVConsts::QuestListModes::Local;
    std::shared_ptr<QuestSystemQuest> quest;
    // Stays -1 until SetQuest gives the row its place.
    int itemIndex = -1;

    // The row (named "QuestRow" + index) under `parent`.
    static QuestListItem* Create(eng::GameObject* parent, int index);
    void SetQuest(GVConsts::QuestListModes listMode, const std::shared_ptr<QuestSystemQuest>& record, int idx);

    void ButtonPlayClicked() { Raise(OnQuestPlayClicked); }
    void ButtonRateClicked() { Raise(OnQuestRateClicked); }
    void ButtonLeaderboardClicked() { Raise(OnQuestLeaderboardClicked); }

private:
    void Raise(const QuestEvent& event) {
        // The quest may be null, when SetQuest has not run or was given none, so listeners have to
        // check it.
        if (!event.Empty()) event.Raise(quest, itemIndex);
    }
};
