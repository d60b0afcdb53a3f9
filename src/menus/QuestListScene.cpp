/*
 * Runs the screen where a quest is chosen, rated or deleted. Build creates the widgets and
 * windows, Start connects their events and loads the list, and the handlers then act on the quest
 * a row reports. The chosen quest travels in GVContext::TmpQuest, which the play handler sets and
 * DeleteQuest reads; a quest being rated is held apart in ratingQuest. Deleting a quest loads the
 * whole list again, while rating one leaves the rows as they are.
 */
#include "menus/QuestListScene.h"

#include <exception>

#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestDetailsWin.h"
#include "menus/QuestLeaderboardWin.h"
#include "menus/QuestListPanel.h"
#include "online/DownloadedQuest.h"
#include "online/PCContext.h"
#include "online/PCService.h"
#include "online/RateLevelParser.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/DownloadedQuestRateDialog.h"

namespace {

constexpr const char* kDownloadScene = "OnlineDownloadQuestsScene";

// The rating window: five star buttons ("ButtonRate1" to "ButtonRate5"); closed without one it rates nothing.
DownloadedQuestRateDialog* BuildRateDialog(eng::GameObject* canvas) {
    using W = MenuWidgets;
    const W::Window window = W::TitledWindow("RateDialog", canvas, {820.0f, 400.0f}, "Title", "questRateTitle");
    eng::GameObject* panel = window.panel;
    auto* dlg = window.root->AddComponent<DownloadedQuestRateDialog>();
    dlg->txtTitle = window.title;
    dlg->txtBody = W::ResourceLabel("Body", panel, "questRateText", {0.5f, 0.0f}, {760.0f, 80.0f}, {0.0f, 84.0f}, 30.0f);
    // The button callbacks hold the dialog through a Ref and test it first, so a tap does nothing
    // once the dialog is gone.
    const eng::Ref<DownloadedQuestRateDialog> ref(dlg);
    for (int stars = 1; stars <= 5; ++stars) {
        // Centres the five buttons around the third: star 1 lies at (1 - 3) * 130 = -260, star 3
        // at 0 and star 5 at 260. With a width of 110, a gap of 20 remains between neighbours.
        const float x = (static_cast<float>(stars) - 3.0f) * 130.0f;
        W::Button("ButtonRate" + std::to_string(stars), panel, {0.5f, 0.0f}, {110.0f, 90.0f}, {x, 180.0f},
                  std::to_string(stars) + " \xE2\x98\x85", [ref, stars] {
                      if (ref) ref->ButtonRatingClicked(stars);
                  }, false);
    }
    W::Button("ButtonClose", panel, {0.5f, 1.0f}, {250.0f, 70.0f}, {0.0f, -24.0f}, "menuClose", [ref] {
        if (ref) ref->Hide();
    });
    return dlg;
}

} // namespace

void QuestListScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    // SceneRoot sets canvas, which is null until then; everything below is built on it.
    eng::GameObject* root = W::SceneRoot("QuestListScene", canvas);
    auto* scene = root->AddComponent<QuestListScene>();
    W::Title(canvas, "questListTitle");
    W::BackButton(canvas, scene);
    W::Button("ButtonDownload", canvas, {1.0f, 0.0f}, {220.0f, 64.0f}, {-12.0f, 8.0f}, "questListDownload",
              W::Calls(scene, &QuestListScene::DownloadQuestClicked));
    eng::GameObject* list = W::ScrollColumn("QuestList", canvas, 60.0f, W::CONTENT_TOP, 60.0f, 20.0f, 12.0f);
    auto* panel = list->AddComponent<QuestListPanel>();
    // The scroll column is both the panel's owner and its grid. This has to be set before Start
    // loads the list, because SetQuests makes no rows without a grid.
    panel->GridItems = list;
    scene->listPanel = panel;
    scene->detailsWin = QuestDetailsWin::Create(canvas);
    scene->leaderboardWin = QuestLeaderboardWin::Create(canvas);
    scene->rateDialog = BuildRateDialog(canvas);
    W::Attach(scene, canvas);
}

void QuestListScene::Start() {
    BaseUIScene::Start();
    RunHandled([this] {
        using Quest = const std::shared_ptr<QuestSystemQuest>&;
        // The handlers are attached to the panel, not to its rows, so this is done once although
        // LoadQuestsList replaces the rows after a deletion.
        listPanel->OnQuestPlayClicked.Add(this, [this](Quest q, int i) { ListPanel_OnQuestPlayClicked(q, i); });
        listPanel->OnQuestRateClicked.Add(this, [this](Quest q, int i) { ListPanel_OnQuestRateClicked(q, i); });
        listPanel->OnQuestLeaderboardClicked.Add(this, [this](Quest q, int i) { ListPanel_OnQuestLeaderboardClicked(q, i); });
        rateDialog->DownloadedQuestRateDialogClosed.Add(
            this, [this](DownloadedQuestRateDialog* d, int rating) { RateDialog_DownloadedQuestRateDialogClosed(d, rating); });
        LoadQuestsList();
        CheckGameHelp(0.6f, {"quests"});
    });
}

// Used at the start and again after a deletion. The store of downloaded quests is loaded before
// the list is collected, so that the list is built from its current state.
void QuestListScene::LoadQuestsList() {
    PCContext::LoadAll();
    quests = QuestsHelper::GetAllQuestsForList();
    listPanel->SetQuests(GVConsts::QuestListModes::Local, quests);
}

// --- play, begin, delete

void QuestListScene::ListPanel_OnQuestPlayClicked(const std::shared_ptr<QuestSystemQuest>& quest, int) {
    RunHandled([this, quest] {
        if (!quest) return;
        // A downloaded quest has its file opened when it is played, not when it is listed; a
        // built-in quest skips this step. If the store entry is missing or the file fails with an
        // exception, TmpQuest keeps its old value and the details do not open.
        if (quest->IsDownloaded) {
            if (!quest->DownloadedQuest) throw std::runtime_error("the downloaded quest has no store entry");
            quest->QuestInfo = PCContext::OpenQuestFile(*quest->DownloadedQuest);
        }
        // Set before the window opens, since ShowQuestDetails is given just the scene. DeleteQuest
        // later takes the quest from here as well.
        GVContext::TmpQuest = quest;
        detailsWin->ShowQuestDetails(this);
    });
}

void QuestListScene::BeginAdventure() {
    // A second tap while the scene is already changing is ignored.
    if (isInTransition) return;
    RunHandled([this] { NavigateTo("ModeSelectionScene", false); });
}

std::vector<std::string> QuestListScene::SavedGamesOf(const std::string& questFileName) {
    std::vector<std::string> names;
    if (!GVContext::Slots) return names;
    // The file name alone is not enough: the slot must also be marked as a downloaded quest's
    // game. A match in dungeon 3 of 12 is listed as the quest title followed by " (3/12)".
    for (const SaveSlotInfo& info : GVContext::Slots->SavedSlotsInfos)
        if (info.IsDownloadedQuest && info.QuestFileName == questFileName)
            names.push_back(info.QuestTitle + " (" + std::to_string(info.DungeonNumber) + "/" +
                            std::to_string(info.TotalDungeons) + ")");
    return names;
}

void QuestListScene::DeleteQuest() {
    RunHandled([this] {
        const auto quest = GVContext::TmpQuest;
        // Built-in quests cannot be deleted, and while one question is open a second is not asked.
        if (!quest || !quest->IsDownloaded || deleteConfirmDlg) return;
        std::string text = GRes::GetString("onlineDeleteQuestConfirm");
        // Saved games of the quest would lose it: the question names them.
        if (const auto used = SavedGamesOf(quest->FileName); !used.empty()) {
            // Appended piece by piece: "\n" + text makes GCC 12's optimiser see an overlapping copy (a false
            // -Wrestrict warning in the Release build).
            text.append("\n").append(GRes::GetString("onlineDeleteQuestUsedBy"));
            // Each game gets its own line below the heading, so two saved games add three lines to
            // the question.
            for (const std::string& name : used) text.append("\n").append(name);
        }
        ConfirmDialog* dlg = CreateConfirmDialog(GRes::GetString("stdDialogTitle"), text, 600, 350);
        if (!dlg) return;
        deleteConfirmDlg = dlg;
        // Runs for either answer. The deletion takes its target from TmpQuest at this moment, not
        // from the quest the question was built for, so TmpQuest must not change while the dialog
        // is open.
        dlg->ConfirmDialogClosed.Add([this](ConfirmDialog* closed, bool confirmed) {
            if (confirmed)
                RunHandled([this] {
                    if (GVContext::TmpQuest && GVContext::TmpQuest->DownloadedQuest)
                        PCContext::DeleteDownloadedQuest(*GVContext::TmpQuest->DownloadedQuest);
                    // The rows still show the deleted quest, so the list is read and built anew.
                    LoadQuestsList();
                });
            // Cleared after the deletion, which still needs it.
            GVContext::TmpQuest = nullptr;
            // Emptying this reference lets DeleteQuest ask again.
            deleteConfirmDlg.Reset();
            DestroyDialog(closed);
        });
        dlg->Show();
    });
}

// --- rating

void QuestListScene::ListPanel_OnQuestRateClicked(const std::shared_ptr<QuestSystemQuest>& quest, int) {
    RunHandled([this, quest] {
        if (!quest || !quest->IsDownloaded || isRating) return;
        // The dialog reports just a number, so the quest it belongs to is remembered here until it
        // closes.
        ratingQuest = quest;
        rateDialog->Show();
    });
}

void QuestListScene::RateDialog_DownloadedQuestRateDialogClosed(DownloadedQuestRateDialog*, int rating) {
    RunHandled([this, rating] {
        // Takes the quest and empties the member first, so that every way out below leaves no
        // quest behind for the next rating.
        const auto quest = ratingQuest;
        ratingQuest = nullptr;
        // The star buttons give 1 to 5; a lower value means that no star was chosen, and nothing
        // is sent.
        if (rating < 1 || !quest || !quest->DownloadedQuest || isRating) return;
        StartRoutine(RateLevel(quest->DownloadedQuest->QuestId, quest->DownloadedQuest->QuestVersion, rating));
    });
}

// The id is taken by value because the routine goes on after its caller has returned; a reference
// could outlive the string it names.
eng::Routine QuestListScene::RateLevel(std::string questId, int questVersion, int ratingValue) {
    isRating = true;
    RateLevelResult result;
    // Preset to cancelled, so if no reply ever fills the result, RateLevelCompleted stays silent
    // instead of showing an error.
    result.IsCancelled = true;
    // The callback writes into result, a local of this routine, which therefore has to stay alive
    // until the operation is done.
    const auto operation = PCService::RateLevel(
        questId, questVersion, ratingValue, [&result](RateLevelResult reply) { result = std::move(reply); },
        eng::HttpClient::OwnedBy(*this));
    // A null operation ends the wait at once, and the preset cancelled result is used.
    co_await eng::WaitUntil([operation] { return !operation || operation->IsDone(); });
    // Reset before the outcome is shown, so a failure while showing it cannot block later ratings.
    isRating = false;
    RateLevelCompleted(result);
}

// Three outcomes: a cancelled request shows nothing, success shows a thank-you or completion text,
// and any other result is logged and shown as an error.
void QuestListScene::RateLevelCompleted(const RateLevelResult& result) {
    RunHandled([this, &result] {
        if (result.IsCancelled) return;
        if (result.IsOk) {
            ShowAlert("onlineMainRateComplete");
            return;
        }
        LogHelper::LogDebug("Error: " + result.ErrorCode.value_or("") + " , " + result.ErrorMessage.value_or(""));
        ShowAlert("onlineMainRateError");
    });
}

void QuestListScene::ShowAlert(const std::string& textKey) {
    // No dialog may come back, in which case the message is dropped.
    if (ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdDialogTitle"), GRes::GetString(textKey))) dlg->Show();
}

// --- leaderboard, download, back

void QuestListScene::ListPanel_OnQuestLeaderboardClicked(const std::shared_ptr<QuestSystemQuest>& quest, int) {
    RunHandled([this, quest] {
        if (!quest) return;
        // The window gets its quest last, once its object is active and the window is open.
        SetActive(leaderboardWin->Owner(), true);
        leaderboardWin->Show();
        leaderboardWin->SetQuest(*quest);
    });
}

void QuestListScene::DownloadQuestClicked() {
    // Coming back starts this scene anew, so new downloads are listed.
    RunHandled([this] { NavigateTo(kDownloadScene, true); });
}

void QuestListScene::ButtonBackClicked() {
    // While one of these windows is open, going back does not leave the scene. The delete question
    // is usually null here, hence the test for null before IsOpen.
    const eng::UIWindow* windows[] = {rateDialog.Get(), detailsWin.Get(), leaderboardWin.Get(), deleteConfirmDlg.Get()};
    for (const eng::UIWindow* window : windows)
        if (window && window->IsOpen()) return;
    BaseUIScene::NavigateBack();
    // Marks the Esc key press as used, so that code checking this flag does not act on it again.
    eng::InputContext::IsEscKeyConsumed = true;
}
