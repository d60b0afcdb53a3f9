/*
 * Shows the scores of one quest, first from local data and then from the game services. SetQuest
 * resets the window, shows the local best score and sends two requests, whose answers arrive
 * through callbacks in either order. PlayerScoreLoaded fills the player's own row, ScoresLoaded
 * the list, and EnableUI switches the state labels. Each SetQuest call raises requestNumber, and
 * the callbacks compare it so that late answers are dropped.
 */
#include "menus/QuestLeaderboardWin.h"

#include <exception>

#include "context/GVContext.h"
#include "context/LeaderboardsHelper.h"
#include "context/QuestSystemQuest.h"
#include "core/LogHelper.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "core/records/LeaderboardsLocal.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/LeaderboardListItem.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"
#include "scenes/UIHelper.h"

namespace {
constexpr glm::vec2 kSize{900.0f, 640.0f};
}  // namespace

QuestLeaderboardWin* QuestLeaderboardWin::Create(eng::GameObject* canvas) {
    using W = MenuWidgets;
    const W::Window window = W::TitledWindow("QuestLeaderboardWin", canvas, kSize, "QuestTitle");
    eng::GameObject* panel = window.panel;
    auto* win = window.root->AddComponent<QuestLeaderboardWin>();
    win->txtQuestTitle = window.title;
    eng::GameObject* own = W::Box("PlayerScore", panel, {0.5f, 0.0f}, {kSize.x - 80.0f, 50.0f}, {0.0f, 84.0f});
    win->playerScorePanel = LeaderboardListItem::Create(own, "PlayerScoreRow");
    W::RectOf(win->playerScorePanel->Owner())->SetStretched();
    win->GridItems = W::ScrollColumn("Scores", panel, 40.0f, 150.0f, 40.0f, 170.0f, 6.0f);
    // The state labels made by this helper lie on the same spot, so at most one of them may be
    // visible at a time; EnableUI takes care of that.
    const auto state = [&](const char* name, const char* key) {
        return W::ResourceLabel(name, panel, key, {0.5f, 0.0f}, {kSize.x - 80.0f, 50.0f}, {0.0f, 230.0f}, 30.0f);
    };
    win->txtLoading = state("Loading", "leaderboardLoading");
    win->txtNoData = state("NoData", "leaderboardNoData");
    win->txtError = state("Error", "leaderboardError");
    win->txtServices = W::Label("ServicesLocal", panel, {0.5f, 1.0f}, {kSize.x - 80.0f, 60.0f}, {0.0f, -104.0f}, 26.0f);
    win->txtServices->Value = GRes::GetString("servicesLocalView");
    SetActive(win->txtServices.Get(), false);
    const auto services = W::Calls(win, &QuestLeaderboardWin::ButtonGameServicesClicked);
    win->btnGameServices = W::Button("ButtonGameServices", panel, {0.5f, 1.0f}, {260.0f, 70.0f}, {-150.0f, -22.0f},
                                     "menuGameServices", services)
                               ->Owner();
    // This button has the same place, caption and handler as the one before it. Start decides
    // which of the two is visible.
    win->btnOtherGameServices = W::Button("ButtonOtherGameServices", panel, {0.5f, 1.0f}, {260.0f, 70.0f},
                                          {-150.0f, -22.0f}, "menuGameServices", services)
                                    ->Owner();
    W::Button("ButtonClose", panel, {0.5f, 1.0f}, {260.0f, 70.0f}, {150.0f, -22.0f}, "menuClose",
              [ref = eng::Ref<QuestLeaderboardWin>(win)] {
                  if (ref) ref->Hide();
              });
    return win;
}

void QuestLeaderboardWin::Start() {
    // Both buttons are switched off before one is switched on, so the two never show on top of
    // each other after this.
    SetActive(btnGameServices.Get(), false);
    SetActive(btnOtherGameServices.Get(), false);
    SetActive(btnGameServices.Get(), true);
    UIHelper::InitComponentSfx(this);
}

void QuestLeaderboardWin::EnableUI(bool isLoading, bool isNoData, bool isError) {
    SetActive(txtLoading.Get(), isLoading);
    SetActive(txtNoData.Get(), isNoData);
    SetActive(txtError.Get(), isError);
}

void QuestLeaderboardWin::ClearRows() {
    // The class name is needed: a plain ClearRows would find this method and not the helper. The
    // references in listItems are dropped together with their rows.
    MenuWidgets::ClearRows(GridItems.Get());
    listItems.clear();
}

// An answer counts if it belongs to the latest SetQuest call and the window is still open. If
// quest A was request 1 and quest B is request 2, an answer for A arrives with number 1 and is
// ignored.
bool QuestLeaderboardWin::IsCurrent(int number) const { return number == requestNumber && IsOpen(); }

void QuestLeaderboardWin::SetQuest(const QuestSystemQuest& quest) {
    // Raised before anything else, so answers for the quest before are outdated even if this one
    // has no leaderboard or the code below throws.
    const int number = ++requestNumber;
    try {
        QuestTexts::SetPlainText(txtQuestTitle.Get(), QuestTexts::FormatQuestTitle(quest.QuestTitle()));
        ClearRows();
        scores.clear();
        SetActive(txtServices.Get(), false);
        EnableUI(true, false, false);
        // Has to be set before ShowLocalBestScore, which reads it, as does the game services
        // button later.
        leaderboardId = LeaderboardsHelper::GetLeaderboardId(quest);
        ShowLocalBestScore();
        // Without a leaderboard the window shows the no-data label and sends no request.
        if (!leaderboardId) {
            EnableUI(false, true, false);
            return;
        }
        eng::GameServices& services = eng::GameServices::Instance();
        // Both callbacks capture number by value, the request they were made for, while IsCurrent
        // compares it with the member as it is when the answer arrives.
        services.LoadPlayerScore(*leaderboardId, this, [this, number](std::optional<eng::GameServices::Score> score) {
            if (IsCurrent(number)) PlayerScoreLoaded(score);
        });
        services.LoadTopScores(*leaderboardId, MAX_SCORES, this, [this, number](std::vector<eng::GameServices::Score> loaded) {
            if (IsCurrent(number)) ScoresLoaded(std::move(loaded));
        });
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
        EnableUI(false, false, true);
    }
}

void QuestLeaderboardWin::ShowLocalBestScore() {
    // Hidden first, so the score of the quest shown before does not stay when this one has no
    // local score.
    SetActive(playerScorePanel.Get(), false);
    if (!leaderboardId || !GVContext::LeaderboardsLocalScores) return;
    if (const LeaderboardsLocalScore* best = GVContext::LeaderboardsLocalScores->GetScore(*leaderboardId)) {
        playerScorePanel->SetPlayerScore(best->ScoreValue, GRes::GetString("leaderboardLocalScore"));
        SetActive(playerScorePanel.Get(), true);
    }
}

void QuestLeaderboardWin::PlayerScoreLoaded(const std::optional<eng::GameServices::Score>& score) {
    try {
        // No score from the services leaves the row as it is, so a local best score stays visible.
        // Otherwise the row is overwritten with the services' value and a label such as "3. "
        // followed by the player.
        if (!score) return;
        playerScorePanel->SetPlayerScore(score->value, CultureFormat::FormatNumber(score->rank, GVContext::CurrentCulture()) +
                                                           ". " + score->player);
        SetActive(playerScorePanel.Get(), true);
    } catch (const std::exception& e) {
        // A failure here is logged without the error label, since the list of top scores may still
        // load.
        LogHelper::LogException(e);
    }
}

void QuestLeaderboardWin::ScoresLoaded(std::vector<eng::GameServices::Score> loaded) {
    try {
        ClearRows();
        // An empty answer is not an error: the rows are gone and the no-data label replaces the
        // loading one.
        if (loaded.empty()) {
            EnableUI(false, true, false);
            return;
        }
        // Caps the list in case more scores arrive than were asked for, so no more than MAX_SCORES
        // rows are created.
        if (loaded.size() > static_cast<std::size_t>(MAX_SCORES)) loaded.resize(MAX_SCORES);
        scores = std::move(loaded);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const auto& score = scores[i];
            LeaderboardListItem* row = LeaderboardListItem::Create(GridItems.Get(), "LeaderboardRow" + std::to_string(i));
            MenuWidgets::LayOutRows(GridItems.Get());
            row->SetPlayerScore(score.value,
                                CultureFormat::FormatNumber(score.rank, GVContext::CurrentCulture()) + ". " + score.player);
            listItems.emplace_back(row);
        }
        // The loading label goes once the rows are filled; if creating one throws, the error label
        // is shown instead.
        EnableUI(false, false, false);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
        EnableUI(false, false, true);
    }
}

void QuestLeaderboardWin::ButtonGameServicesClicked() {
    try {
        // The local services note appears when there is no leaderboard or ShowLeaderboard returns
        // false. It stays until the next SetQuest hides it.
        if (!leaderboardId || !LeaderboardsHelper::ShowLeaderboard(*leaderboardId)) SetActive(txtServices.Get(), true);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}
