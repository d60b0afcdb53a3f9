#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "scenes/BaseUIScene.h"

class ConfirmDialog;
class DownloadedQuestRateDialog;
class QuestDetailsWin;
class QuestLeaderboardWin;
class QuestListPanel;
class QuestSystemQuest;
class RateLevelResult;

// Where a new adventure begins: the built-in quests, then the downloaded ones (latest first). A quest's details
// lead to the mode selection; downloaded quests are rated on the quest service and deleted here.
class QuestListScene : public BaseUIScene {
public:
    eng::Ref<QuestListPanel> listPanel;
    eng::Ref<DownloadedQuestRateDialog> rateDialog;
    eng::Ref<QuestDetailsWin> detailsWin;
    eng::Ref<QuestLeaderboardWin> leaderboardWin;
    std::vector<std::shared_ptr<QuestSystemQuest>> quests;
    std::shared_ptr<QuestSystemQuest> ratingQuest;
    // A rating request is on its way: further rating taps are ignored until it is answered.
    bool isRating = false;
    eng::Ref<ConfirmDialog> deleteConfirmDlg;

    static void Build();

    void LoadQuestsList();
    // The details window's buttons.
    void BeginAdventure();
    void DeleteQuest();
    void DownloadQuestClicked();
    void ButtonBackClicked() override;

    void ListPanel_OnQuestPlayClicked(const std::shared_ptr<QuestSystemQuest>& quest, int idx);
    void ListPanel_OnQuestRateClicked(const std::shared_ptr<QuestSystemQuest>& quest, int idx);
    void ListPanel_OnQuestLeaderboardClicked(const std::shared_ptr<QuestSystemQuest>& quest, int idx);
    void RateDialog_DownloadedQuestRateDialogClosed(DownloadedQuestRateDialog* dlg, int rating);
    // The rating request: one call of the quest service, awaited.
    eng::Routine RateLevel(std::string questId, int questVersion, int ratingValue);

    // The names of the saved games that play the downloaded quest of that file name.
    static std::vector<std::string> SavedGamesOf(const std::string& questFileName);

protected:
    void Start() override;

private:
    void RateLevelCompleted(const RateLevelResult& result);
    void ShowAlert(const std::string& textKey);
};
