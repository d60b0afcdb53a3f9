#pragma once
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class GameObject;
class ScrollView;
class Text;
}
class QuestStats;
class QuestSystemQuest;

// Shown when the last dungeon of a quest is done: the quest's title and closing text and, for a quest with a
// leaderboard, its score, submitted once. Continue (and Back) return to the scene before it with an
// interstitial requested; with nothing to return to, the main menu.
class QuestEndScene : public BaseUIScene {
public:
    eng::Ref<eng::Text> txtTitle, txtQuestCompleted, txtLeaderboardScore;
    eng::Ref<eng::GameObject> pnlLeaderboardScore;
    eng::Ref<eng::ScrollView> scrollRect;
    std::shared_ptr<QuestSystemQuest> completedQuest;
    std::shared_ptr<QuestStats> questStats;

    static void Build();

    std::string SceneMusic() const override { return "end-quest"; }
    void ButtonContinueClicked();
    void ButtonBackClicked() override { ButtonContinueClicked(); }

    // Automatic test runs: waits 1 s and presses continue. Nothing in the game starts it.
    eng::Routine XTestAutoContinue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitTexts();
};
