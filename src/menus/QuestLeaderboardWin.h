#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/services/GameServices.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class LeaderboardListItem;
class QuestSystemQuest;

// A quest's leaderboard: the player's own best score (the local one, replaced by the services' when it comes)
// and the services' best scores. Replies for an earlier quest, or after the window closed, are dropped.
class QuestLeaderboardWin : public BaseUIWindow {
public:
    static constexpr int MAX_SCORES = 50;

    eng::Ref<eng::GameObject> btnGameServices, btnOtherGameServices, GridItems;
    eng::Ref<LeaderboardListItem> playerScorePanel;
    eng::Ref<eng::Text> txtQuestTitle, txtNoData, txtLoading, txtError, txtServices;
    std::optional<std::string> leaderboardId;
    std::vector<eng::GameServices::Score> scores;
    std::vector<eng::Ref<LeaderboardListItem>> listItems;

    // The window under `canvas`, hidden.
    static QuestLeaderboardWin* Create(eng::GameObject* canvas);
    void SetQuest(const QuestSystemQuest& quest);
    void EnableUI(bool isLoading, bool isNoData, bool isError);
    // The services' own view of the leaderboard; the local services have none and say so here.
    void ButtonGameServicesClicked();

protected:
    void Start() override;

private:
    void ShowLocalBestScore();
    void PlayerScoreLoaded(const std::optional<eng::GameServices::Score>& score);
    void ScoresLoaded(std::vector<eng::GameServices::Score> loaded);
    void ClearRows();
    // Whether a reply of the request `number` still belongs to what the window shows.
    bool IsCurrent(int number) const;

    int requestNumber = 0;
};
