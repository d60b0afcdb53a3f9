#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "online/PCService.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Button;
class GameObject;
class Text;
}
class DownloadedQuestListPanel;
class EditCharNameDialog;
class InfoMessage;

// The quest service's shared quests: logs the player in, lists the quests under four filters, downloads one into
// the local store behind the loading panel, renames the player and shows the service's last message. Requests
// run one at a time; cancel stops them.
class OnlineDownloadQuestsScene : public BaseUIScene {
public:
    enum class DownloadQuestsFilter { Newest = 0, BestRated = 1, Featured = 2, Updates = 3 };
    enum class OnlineOperations { Login = 0, ListQuests = 1, DownloadQuest = 2 };

    // A player name is cut to this many characters before it is sent.
    static constexpr std::size_t MAX_PLAYER_NAME_LENGTH = 20;

    eng::Ref<DownloadedQuestListPanel> listPanel;
    eng::Ref<eng::GameObject> pnlLoading, pnlError;
    eng::Ref<eng::Text> txtErrorMessage, txtMessagesButton, txtPlayerName, txtPassCode;
    eng::Ref<eng::Button> btnErrorRetry, btnNewest, btnBestRated, btnFeatured, btnUpdates;
    eng::Ref<eng::GameObject> btnNewestSelected, btnBestRatedSelected, btnFeaturedSelected, btnUpdatesSelected;
    eng::Ref<EditCharNameDialog> dlgEditName;

    OnlineOperations currentOperation = OnlineOperations::Login;
    DownloadQuestsFilter currentFilter = DownloadQuestsFilter::Newest;
    std::vector<std::shared_ptr<DownloadedQuest>> allQuests;
    std::vector<std::shared_ptr<DownloadedQuest>> filteredQuests;
    std::shared_ptr<DownloadedQuest> downloadingQuest;
    std::string editingPlayerName;
    std::shared_ptr<InfoMessage> lastInfoMessage;
    int lastInfoMessageNum = 0;

    // Builds the scene's objects (registered with the scene manager under the controller's name).
    static void Build();

    void ButtonNewestClicked() { SetFilter(DownloadQuestsFilter::Newest); }
    void ButtonBestRatedClicked() { SetFilter(DownloadQuestsFilter::BestRated); }
    void ButtonFeaturedClicked() { SetFilter(DownloadQuestsFilter::Featured); }
    void ButtonUpdatesClicked() { SetFilter(DownloadQuestsFilter::Updates); }
    void ButtonErrorRetryClicked();
    void ButtonErrorExitClicked();
    void ButtonCancelLoadingClicked();
    void ButtonInformationClicked();
    void ButtonMessagesClicked();
    void ButtonEditNameClicked();

    // The shared quests `all` under `filter`, given what the store holds (`stored`).
    static std::vector<std::shared_ptr<DownloadedQuest>> FilterQuests(
        const std::vector<std::shared_ptr<DownloadedQuest>>& all, DownloadQuestsFilter filter,
        const std::vector<std::shared_ptr<DownloadedQuest>>& stored);
    // The first `maxLength` characters of a name, never cutting inside a UTF-8 sequence.
    static std::string CutPlayerName(const std::string& name, std::size_t maxLength = MAX_PLAYER_NAME_LENGTH);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetFilter(DownloadQuestsFilter filter);
    void LoadStoredInfoMessage();
    void LoadLoginInfo();
    void LoadFilteredQuests();
    void EnableOnlineControls(bool isLoading, bool isError, bool isEnabled);
    void ShowErrorMessage(const std::optional<std::string>& errorCode, const std::string& errorMessage,
                          bool retryEnabled);
    void ShowErrorDialog(const std::optional<std::string>& errorCode, const std::string& errorMessage);

    void Login();
    void LoadQuests();
    void DownloadQuest(const std::string& questId);
    void EditPlayerName(const std::string& newPlayerName);
    void HandleMpLoginCompleted(const LoginResult& result);
    void HandleMpListLevelsCompleted(const ListLevelsResult& result);
    void HandleMpDownloadLevelCompleted(const GetLevelResult& result);
    void HandleMpUpdatePlayerCompleted(const UpdatePlayerResult& result);
    void ListPanel_OnQuestDownloadClicked(std::shared_ptr<DownloadedQuest> quest, int itemIdx);
    void dlgEditName_EditCharNameDialogClosed(EditCharNameDialog* dlg, bool result, const std::string& newName);
    void StopRequests();
    PCService::OwnerCheck Owner() const;

    PCService::Operation request_;
};
