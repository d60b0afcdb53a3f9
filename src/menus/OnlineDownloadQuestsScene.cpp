/*
 * Runs the download scene as a chain of requests and replies. Start either logs in, whose reply
 * goes on to load the list, or loads the list at once when the stored login still holds. Each
 * request records its operation and raises the loading panel before it is sent, and its reply
 * handler decides what is shown next. List replies fill allQuests, from which LoadFilteredQuests
 * derives what the panel shows without asking the service again. The recorded operation later
 * tells the retry and cancel buttons what to do.
 */
#include "menus/OnlineDownloadQuestsScene.h"

#include <algorithm>
#include <exception>

#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/DownloadedQuestListPanel.h"
#include "online/CommonParser.h"
#include "online/InfoMessage.h"
#include "online/InfoMessagesStorage.h"
#include "online/PCContext.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/EditCharNameDialog.h"

namespace {

// Puts the code in front when there is one: code "0" with the text "Failed" gives "(0) Failed",
// and no code gives just "Failed".
std::string WithCode(const std::optional<std::string>& errorCode, const std::string& errorMessage) {
    return errorCode ? "(" + *errorCode + ") " + errorMessage : errorMessage;
}

} // namespace

// Works in two steps: the quests are first split by whether the store holds them, then sorted or
// thinned out for the filter. The input lists stay as they are; the result shares the same quest
// objects, so a change to one shows in both.
std::vector<std::shared_ptr<DownloadedQuest>> OnlineDownloadQuestsScene::FilterQuests(
    const std::vector<std::shared_ptr<DownloadedQuest>>& all, DownloadQuestsFilter filter,
    const std::vector<std::shared_ptr<DownloadedQuest>>& stored) {
    // Finds the stored copy that Equals the quest, or null when there is none. Empty entries of
    // the store are skipped.
    const auto storedOf = [&](const DownloadedQuest& quest) -> const DownloadedQuest* {
        for (const auto& s : stored)
            if (s && s->Equals(quest)) return s.get();
        return nullptr;
    };
    // Updates looks only at quests already in the store; the other three filters offer only quests
    // that are not. A stored quest therefore never appears under Newest, BestRated or Featured.
    const bool wantStored = filter == DownloadQuestsFilter::Updates;
    std::vector<std::shared_ptr<DownloadedQuest>> quests;
    for (const auto& quest : all)
        if (quest && (storedOf(*quest) != nullptr) == wantStored) quests.push_back(quest);
    // The sorts are stable, so quests with equal dates or ratings keep the order they have in
    // `all`.
    const auto newestFirst = [](const auto& a, const auto& b) { return a->QuestVersionDate > b->QuestVersionDate; };
    switch (filter) {
    case DownloadQuestsFilter::Newest:
        std::stable_sort(quests.begin(), quests.end(), newestFirst);
        break;
    case DownloadQuestsFilter::BestRated:
        std::stable_sort(quests.begin(), quests.end(),
                         [](const auto& a, const auto& b) { return a->RatingsAvgValue > b->RatingsAvgValue; });
        break;
    case DownloadQuestsFilter::Featured:
        std::erase_if(quests, [](const auto& q) { return !q->IsMakerFeatured; });
        std::stable_sort(quests.begin(), quests.end(), newestFirst);
        break;
    // The split above has left only quests with a stored copy, so storedOf cannot return null
    // here. With version 3 stored, a listed version 3 is dropped and a version 4 stays. Nothing is
    // sorted, so the order of `all` remains.
    case DownloadQuestsFilter::Updates:
        // Only the downloaded quests of which the service has a newer version.
        std::erase_if(quests, [&](const auto& q) { return storedOf(*q)->QuestVersion >= q->QuestVersion; });
        break;
    }
    return quests;
}

// Counts the bytes that begin a character and cuts just before the first one beyond the limit.
// With a limit of 2, "Zoë" becomes "Zo": the first byte of "ë" finds the count already at 2. A
// name of exactly maxLength characters comes back whole.
std::string OnlineDownloadQuestsScene::CutPlayerName(const std::string& name, std::size_t maxLength) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8 the bytes after the first of a sequence have the top bits 10; they are not
        // counted, and no cut is made at them.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;  // inside a sequence
        if (characters++ == maxLength) return name.substr(0, i);
    }
    return name;
}

void OnlineDownloadQuestsScene::Start() {
    BaseUIScene::Start();
    try {
        // Loaded before anything below reads PCContext, as the expiry check, the player's name and
        // the stored quests all come from there.
        PCContext::LoadAll();
        currentFilter = DownloadQuestsFilter::Newest;
        if (listPanel)
            listPanel->OnQuestDownloadClicked.Add(this, [this](std::shared_ptr<DownloadedQuest> quest, int idx) {
                ListPanel_OnQuestDownloadClicked(std::move(quest), idx);
            });
        if (dlgEditName)
            dlgEditName->EditCharNameDialogClosed.Add(
                this, [this](EditCharNameDialog* dlg, bool result, const std::string& newName) {
                    dlgEditName_EditCharNameDialogClosed(dlg, result, newName);
                });
        // Must come before Login, which sends the number of the last stored message.
        LoadStoredInfoMessage();
        // A login loads the list itself once its reply arrives, so LoadQuests is called here only
        // on the other branch.
        if (PCContext::IsExpired() || PCContext::IsLoginRequested) {
            Login();
            PCContext::IsLoginRequested = false;
        } else {
            LoadLoginInfo();
            LoadQuests();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void OnlineDownloadQuestsScene::OnDestroy() {
    // Requests are stopped before the base class tears the scene down, since their callbacks
    // capture `this`.
    StopRequests();
    BaseUIScene::OnDestroy();
}

void OnlineDownloadQuestsScene::LoadStoredInfoMessage() {
    try {
        // Reset first, so that 0 is what Login sends when there is no stored message or its number
        // is not positive.
        lastInfoMessageNum = 0;
        lastInfoMessage = InfoMessagesStorage::GetLastMessage();
        if (!lastInfoMessage) return;
        if (lastInfoMessage->MessageNum > 0) lastInfoMessageNum = lastInfoMessage->MessageNum;
        // Marks the caption of the messages button for an unread message. HandleMpLoginCompleted
        // looks for this same suffix so as not to add it twice; change both together.
        if (!lastInfoMessage->IsRead && txtMessagesButton) txtMessagesButton->Value += " (!)";
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void OnlineDownloadQuestsScene::LoadLoginInfo() {
    SetText(txtPlayerName.Get(), PCContext::PlayerName);
    SetText(txtPassCode.Get(), GRes::GetString("onlineMainPassCode") + ": " + PCContext::PassCode.value_or(""));
}

// Sets the whole state of the screen in one go, so callers need not undo what an earlier state
// showed. An error wins over loading: with both flags true only the error panel appears. The tab
// markers follow currentFilter whatever the flags are, and isEnabled governs only the player's
// name and pass code.
void OnlineDownloadQuestsScene::EnableOnlineControls(bool isLoading, bool isError, bool isEnabled) {
    SetActive(pnlLoading.Get(), isLoading && !isError);
    SetActive(pnlError.Get(), isError);
    SetActive(btnNewestSelected.Get(), currentFilter == DownloadQuestsFilter::Newest);
    SetActive(btnBestRatedSelected.Get(), currentFilter == DownloadQuestsFilter::BestRated);
    SetActive(btnFeaturedSelected.Get(), currentFilter == DownloadQuestsFilter::Featured);
    SetActive(btnUpdatesSelected.Get(), currentFilter == DownloadQuestsFilter::Updates);
    SetActive(txtPlayerName.Get(), isEnabled);
    SetActive(txtPassCode.Get(), isEnabled);
}

// Shows the error in the panel, used when login or listing fails and there is no new list to show.
// Failed downloads and renames use ShowErrorDialog instead, which leaves the panels to the caller.
void OnlineDownloadQuestsScene::ShowErrorMessage(const std::optional<std::string>& errorCode,
                                                 const std::string& errorMessage, bool retryEnabled) {
    try {
        SetText(txtErrorMessage.Get(), WithCode(errorCode, errorMessage));
        EnableOnlineControls(false, true, false);
        SetActive(btnErrorRetry.Get(), retryEnabled);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void OnlineDownloadQuestsScene::ShowErrorDialog(const std::optional<std::string>& errorCode,
                                                const std::string& errorMessage) {
    try {
        if (ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdErrorTitle"), WithCode(errorCode, errorMessage)))
            dlg->Show();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// Passed along with all four requests, tying each one to this scene, whose bare pointer the
// callbacks hold.
PCService::OwnerCheck OnlineDownloadQuestsScene::Owner() const {
    return eng::HttpClient::OwnedBy(*this);
}

void OnlineDownloadQuestsScene::StopRequests() {
    // There may be no request yet, or it may have been dropped already, so a repeated call does
    // nothing.
    if (request_) request_->Cancel();
    request_.reset();
}

// --- requests

void OnlineDownloadQuestsScene::Login() {
    currentOperation = OnlineOperations::Login;
    EnableOnlineControls(true, false, false);
    request_ = PCService::Login(lastInfoMessageNum, [this](LoginResult r) { HandleMpLoginCompleted(r); }, Owner());
}

void OnlineDownloadQuestsScene::LoadQuests() {
    currentOperation = OnlineOperations::ListQuests;
    EnableOnlineControls(true, false, false);
    request_ = PCService::ListLevels([this](ListLevelsResult r) { HandleMpListLevelsCompleted(r); }, Owner());
}

void OnlineDownloadQuestsScene::DownloadQuest(const std::string& questId) {
    currentOperation = OnlineOperations::DownloadQuest;
    EnableOnlineControls(true, false, false);
    request_ = PCService::GetLevel(questId, [this](GetLevelResult r) { HandleMpDownloadLevelCompleted(r); }, Owner());
}

void OnlineDownloadQuestsScene::EditPlayerName(const std::string& newPlayerName) {
    currentOperation = OnlineOperations::Login;
    // Kept until the reply, because HandleMpUpdatePlayerCompleted takes the new name from here and
    // not from the result.
    editingPlayerName = newPlayerName;
    EnableOnlineControls(true, false, false);
    request_ = PCService::UpdatePlayer(newPlayerName, [this](UpdatePlayerResult r) { HandleMpUpdatePlayerCompleted(r); },
                                       Owner());
}

// --- replies

void OnlineDownloadQuestsScene::HandleMpLoginCompleted(const LoginResult& result) {
    // A cancelled login changes nothing on screen; ButtonCancelLoadingClicked has already chosen
    // where to go.
    if (result.IsCancelled) return;
    if (result.HasError || !result.IsOk) {
        const auto T = CommonParser::Text;
        ShowErrorMessage(result.ErrorCode,
                         result.ErrorMessage.value_or(T("onlineDataError") + CommonParser::NEW_LINE + T("onlineErrorRetry")),
                         true);
        return;
    }
    try {
        // PCContext is filled first, because LoadLoginInfo reads the name and pass code from it.
        PCContext::PlayerId = result.PlayerId;
        PCContext::PassCode = result.PassCode;
        PCContext::PlayerName = result.PlayerName;
        LoadLoginInfo();
        if (result.InfoMessage) {
            // Compared by number before lastInfoMessage is replaced. With message 7 held, a reply
            // carrying 7 is not new and adds no mark, while 8 is new and adds one if it is unread
            // and the caption has none yet.
            const bool isNew = !lastInfoMessage || lastInfoMessage->MessageNum != result.InfoMessage->MessageNum;
            lastInfoMessage = result.InfoMessage;
            InfoMessagesStorage::StoreMessage(*lastInfoMessage);
            if (isNew && !lastInfoMessage->IsRead && txtMessagesButton &&
                !txtMessagesButton->Value.ends_with(" (!)"))
                txtMessagesButton->Value += " (!)";
        }
        // Last step of the login: the loading panel stays up while the list request takes over.
        LoadQuests();
    } catch (const std::exception& e) {
        HandleException(e);
        EnableOnlineControls(false, true, false);
    }
}

void OnlineDownloadQuestsScene::HandleMpListLevelsCompleted(const ListLevelsResult& result) {
    if (result.IsCancelled) return;
    if (result.HasError || !result.IsOk) {
        ShowErrorMessage(result.ErrorCode, result.ErrorMessage.value_or(CommonParser::Text("onlineDataError")), true);
        return;
    }
    try {
        // The old list is dropped only after a successful reply, so a failed one leaves allQuests
        // untouched. Entries without an id are left out, as the id is what a download asks for.
        allQuests.clear();
        for (const auto& entry : result.Results)
            if (!entry.QuestId.empty()) allQuests.push_back(std::make_shared<::DownloadedQuest>(entry));
        LoadFilteredQuests();
        // LoadFilteredQuests catches its own exceptions and may return before it resets the
        // controls, so the loading panel is taken down here as well.
        EnableOnlineControls(false, false, true);
    } catch (const std::exception& e) {
        HandleException(e);
        const auto T = CommonParser::Text;
        ShowErrorMessage("0", T("onlineErrorGeneric") + CommonParser::NEW_LINE + T("onlineErrorRetry"), true);
    }
}

void OnlineDownloadQuestsScene::HandleMpDownloadLevelCompleted(const GetLevelResult& result) {
    try {
        // downloadingQuest was set by the click in the list and supplies the details to store
        // along with the reply's archive.
        if (result.IsOk && !result.HasError && downloadingQuest) {
            // The store keeps the archive only once it opens as a quest; until then nothing is written.
            PCService::StoreDownloadedQuest(*downloadingQuest, result);
            downloadingQuest->IsDownloaded = true;
            if (ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdDialogTitle"),
                                                       GRes::GetString("onlineDownloadComplete")))
                dlg->Show();
            // Filters again against PCContext::Quests, so the list reflects what the store holds
            // after the download.
            LoadFilteredQuests();
        } else {
            ShowErrorDialog(result.ErrorCode, result.ErrorMessage.value_or(CommonParser::Text("onlineServerError")));
        }
    } catch (const std::exception& e) {
        // One alert, not two: the error is logged and the standard message shown.
        HandleException(e, {}, true);
        ShowErrorDialog(std::nullopt, GRes::GetString("stdErrorMessage"));
    }
    // Outside the try, so the loading panel goes away whether the download was stored, refused or
    // threw.
    EnableOnlineControls(false, false, true);
}

void OnlineDownloadQuestsScene::HandleMpUpdatePlayerCompleted(const UpdatePlayerResult& result) {
    if (!result.IsCancelled) {
        try {
            if (result.IsOk && !result.HasError) {
                // The shared name changes only once the service has accepted it; a refused rename
                // keeps the old one on screen.
                PCContext::PlayerName = editingPlayerName;
                LoadLoginInfo();
            } else {
                ShowErrorDialog(result.ErrorCode, result.ErrorMessage.value_or(CommonParser::Text("onlineServerError")));
            }
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }
    EnableOnlineControls(false, false, true);
}

// --- lists

void OnlineDownloadQuestsScene::SetFilter(DownloadQuestsFilter filter) {
    // Set before filtering, as both the filter and the tab markers read it.
    currentFilter = filter;
    LoadFilteredQuests();
}

void OnlineDownloadQuestsScene::LoadFilteredQuests() {
    try {
        filteredQuests = FilterQuests(allQuests, currentFilter, PCContext::Quests);
        if (listPanel) listPanel->SetQuests(filteredQuests);
        EnableOnlineControls(false, false, true);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void OnlineDownloadQuestsScene::ListPanel_OnQuestDownloadClicked(std::shared_ptr<::DownloadedQuest> quest, int) {
    if (!quest) return;
    // Held by the scene, so the quest outlives any refill of the list until its reply comes.
    downloadingQuest = std::move(quest);
    DownloadQuest(downloadingQuest->QuestId);
}

// --- buttons

void OnlineDownloadQuestsScene::ButtonErrorRetryClicked() {
    // Repeats the operation recorded last. Retrying a login also brings the list, through the
    // login's reply.
    switch (currentOperation) {
    case OnlineOperations::DownloadQuest:
        if (downloadingQuest) DownloadQuest(downloadingQuest->QuestId);
        break;
    case OnlineOperations::ListQuests:
        LoadQuests();
        break;
    case OnlineOperations::Login:
        Login();
        break;
    }
}

void OnlineDownloadQuestsScene::ButtonErrorExitClicked() {
    NavigateBack();
}

void OnlineDownloadQuestsScene::ButtonCancelLoadingClicked() {
    try {
        StopRequests();
        // After a cancelled download the list is still there to return to. Cancelling any other
        // operation leaves the scene.
        if (currentOperation == OnlineOperations::DownloadQuest)
            EnableOnlineControls(false, false, true);
        else
            NavigateBack();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
        NavigateBack();
    }
}

void OnlineDownloadQuestsScene::ButtonInformationClicked() {
    NavigateTo("OnlineInfoScene", true);
}

void OnlineDownloadQuestsScene::ButtonMessagesClicked() {
    if (!lastInfoMessage) return;
    // The service's text is shown as it came.
    const std::string body = GRes::GetString("onlineServerMessageTitle") + ":\n" + lastInfoMessage->MessageText;
    if (ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdDialogTitle"), body, 700.0f, 480.0f)) dlg->Show();
    // Stored as read, so that LoadStoredInfoMessage does not mark the button for it on a later
    // visit.
    if (!lastInfoMessage->IsRead) {
        lastInfoMessage->IsRead = true;
        InfoMessagesStorage::StoreMessage(*lastInfoMessage);
    }
}

void OnlineDownloadQuestsScene::ButtonEditNameClicked() {
    try {
        if (!dlgEditName) return;
        // The dialog's object is built inactive, so it is switched on before the name is filled in
        // and the dialog shown.
        SetActive(dlgEditName->Owner(), true);
        dlgEditName->SetCurrentCharName(PCContext::PlayerName);
        dlgEditName->Show();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void OnlineDownloadQuestsScene::dlgEditName_EditCharNameDialogClosed(EditCharNameDialog*, bool result,
                                                                     const std::string& newName) {
    try {
        // A dismissed dialog, an empty name or one made of spaces alone sends nothing. Other names
        // keep their spaces: " Al" is sent as it is.
        if (!result || newName.find_first_not_of(' ') == std::string::npos) return;
        EditPlayerName(CutPlayerName(newName));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}
