/*
 * Shows the end of a quest and leaves it again. Start takes the completed quest and its statistics
 * from GVContext, so both have to be set before the scene opens. InitTexts writes the texts and,
 * where there is a leaderboard, submits the score in the same pass. The continue button and Back
 * share one way out, and OnDestroy clears the quest data both here and in the context.
 */
#include "menus/QuestEndScene.h"

#include <exception>

#include "context/GVContext.h"
#include "context/QuestSystemQuest.h"
#include "core/LogHelper.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "core/records/EditorQuestTranslatedData.h"
#include "core/records/QuestStats.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuScenes.h"
#include "menus/MenuWidgets.h"
#include "menus/QuestTexts.h"

void QuestEndScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("QuestEndScene", canvas);
    auto* scene = root->AddComponent<QuestEndScene>();
    scene->txtTitle = W::Title(canvas, "");
    eng::GameObject* panel = W::Fill("ClosingPanel", canvas, 140.0f, W::CONTENT_TOP + 10.0f, 140.0f, 240.0f);
    W::AddImage(panel, W::PANEL);
    const auto closing =
        W::ScrollText("ClosingText", panel, 30.0f, 24.0f, 30.0f, 24.0f, "QuestCompleted", 600.0f, 32.0f);
    scene->scrollRect = closing.view;
    scene->txtQuestCompleted = closing.text;

    eng::GameObject* score = W::Box("LeaderboardScorePanel", canvas, {0.5f, 1.0f}, {700.0f, 80.0f}, {0.0f, -130.0f});
    W::AddImage(score, W::PANEL);
    scene->pnlLeaderboardScore = score;
    W::ResourceLabel("ScoreLabel", score, "questEndScore", {0.0f, 0.5f}, {400.0f, 60.0f}, {20.0f, 0.0f}, 32.0f);
    scene->txtLeaderboardScore =
        W::Label("Score", score, {1.0f, 0.5f}, {260.0f, 60.0f}, {-20.0f, 0.0f}, 40.0f, eng::TextAlignment::Right);
    scene->txtLeaderboardScore->Color = W::TITLE_TEXT;
    W::Button("ButtonContinue", canvas, {0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -28.0f}, "questEndContinue",
              W::Calls(scene, &QuestEndScene::ButtonContinueClicked));
    W::Attach(scene, canvas);
}

void QuestEndScene::Start() {
    BaseUIScene::Start();
    InitTexts();
    try {
        if (scrollRect) scrollRect->SetContentOffset(glm::vec2(0.0f));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void QuestEndScene::InitTexts() {
    RunHandled([this] {
        // The scene keeps its own shared pointers, so quest and statistics stay alive while it
        // shows them, even if the context's pointers change.
        completedQuest = GVContext::TmpCompletedQuest;
        questStats = GVContext::TmpQuestStats;
        // The score panel starts hidden and is shown further down when there are a quest with a
        // leaderboard and statistics for it.
        SetActive(pnlLeaderboardScore.Get(), false);
        std::string title;
        // The general closing text stands unless the translation has a GameEndDescription that is
        // not empty. A quest without a translation keeps it too, and its empty title goes through
        // OrUnknown.
        std::string closing = GRes::GetString("questSuccessDefaultText");
        if (const auto texts = QuestTexts::Translated(completedQuest ? completedQuest->QuestInfo.get() : nullptr)) {
            title = texts->Title;
            if (!texts->GameEndDescription.empty()) closing = texts->GameEndDescription;
        }
        QuestTexts::SetPlainText(txtTitle.Get(), QuestTexts::OrUnknown(title));
        SetText(txtQuestCompleted.Get(), closing + "\n");
        if (completedQuest && completedQuest->HasLeaderboard && questStats) {
            SetActive(pnlLeaderboardScore.Get(), true);
            // Calculating and submitting are one call, so running InitTexts again, for example to
            // refresh the texts, would submit the score again.
            const int64_t score = GVContext::CalculateAndSubmitLeaderboardScore(*completedQuest, *questStats);
            SetText(txtLeaderboardScore.Get(), CultureFormat::FormatNumber(score, GVContext::CurrentCulture()));
        }
    });
}

void QuestEndScene::ButtonContinueClicked() {
    // Back also ends up here, so the Esc key is marked as consumed before the scene changes.
    eng::InputContext::IsEscKeyConsumed = true;
    RunHandled([this] {
        // Both flags are set before navigating, so they are in place whichever of the two ways out
        // is taken.
        GVContext::IsInterstitialRequested = true;
        GVContext::IsInterstitialEndQuest = true;
        if (GVContext::ScenesStack.empty())
            NavigateTo(MenuScenes::START_SCENE, false);
        else
            NavigateBack();
    });
}

eng::Routine QuestEndScene::XTestAutoContinue() {
    co_await eng::WaitForSeconds(1.0f);
    ButtonContinueClicked();
}

void QuestEndScene::OnDestroy() {
    // The score of a completed quest is submitted once.
    completedQuest = nullptr;
    questStats = nullptr;
    // Clearing the context as well means that a later opening of this scene without a new
    // completed quest finds nothing to submit.
    GVContext::TmpCompletedQuest = nullptr;
    GVContext::TmpQuestStats = nullptr;
    BaseUIScene::OnDestroy();
}
