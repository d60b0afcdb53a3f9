#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TempDataFolder.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/CharacterVisual.h"
#include "characters/Enemy.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/GVGameContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

class AutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::SetLevel(eng::Log::Level::Error); }
    TempDataFolder data;  // kills and found gold reach the achievements, which are saved
    eng::Runtime runtime;
};

// Every generated level is played to an end with its result line, and a seed always gives the same line.
TEST_F(AutoPlayTest, GeneratedLevelsEndWithTheirResultAndRepeatBySeed) {
    constexpr uint32_t kSeeds = 200;
    std::map<uint32_t, std::string> lines;
    int exits = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const AutoPlayStats stats = AutoPlayRun::PlayGenerated(runtime, seed);
        ASSERT_TRUE(stats.Finished) << "seed " << seed;
        EXPECT_NE(stats.Outcome, AutoPlayStats::Outcomes::Running) << "seed " << seed;
        EXPECT_NE(stats.Outcome, AutoPlayStats::Outcomes::TurnLimit) << "seed " << seed << ": " << stats.Line();
        EXPECT_FALSE(stats.Line().empty());
        if (stats.Outcome == AutoPlayStats::Outcomes::ExitReached) {
            ++exits;
            EXPECT_GT(stats.HeroesExited, 0) << stats.Line();
            EXPECT_GT(stats.Turns, 0) << stats.Line();
        }
        lines[seed] = stats.Line();
    }
    // Generated levels always have a reachable exit, so most runs end there.
    EXPECT_GT(exits, static_cast<int>(kSeeds) / 2);
    for (uint32_t seed : {1u, 2u, 57u, 123u, 200u})
        EXPECT_EQ(AutoPlayRun::PlayGenerated(runtime, seed).Line(), lines[seed]) << "seed " << seed;
}

// The result lines of a few seeds, as the automatic play gave them before its board and path searches were made
// faster: a speed-up must leave every move, fight and find where it was.
TEST_F(AutoPlayTest, ResultLinesOfFixedSeedsStayAsTheyWere) {
    const std::pair<uint32_t, const char*> generated[] = {
        {1, "autoplay: exit reached, turns 21, heroes 4 exited 0 on board, falls 0, gold 20, kills 1"},
        {2, "autoplay: exit reached, turns 34, heroes 4 exited 0 on board, falls 0, gold 541, kills 11"},
        {3, "autoplay: exit reached, turns 35, heroes 4 exited 0 on board, falls 0, gold 476, kills 11"},
        {7, "autoplay: exit reached, turns 28, heroes 4 exited 0 on board, falls 0, gold 220, kills 4"},
        {42, "autoplay: exit reached, turns 24, heroes 4 exited 0 on board, falls 0, gold 162, kills 1"},
    };
    for (const auto& [seed, line] : generated)
        EXPECT_EQ(AutoPlayRun::PlayGenerated(runtime, seed).Line(), line) << "seed " << seed;

    std::shared_ptr<EditorQuestInfo> quest;
    EditorLevelInfo levelInfo;
    ASSERT_TRUE(GameSceneBuilder::LoadQuestLevel("Tutorial", 1, quest, levelInfo));
    GVGameContext::Rnd.Seed(3);
    eng::Random::SeedLooks(3);
    EXPECT_EQ(AutoPlayRun::Play(runtime, levelInfo, quest).Line(),
              "autoplay: exit reached, turns 10, heroes 4 exited 0 on board, falls 0, gold 74, kills 3");
}

// The built-in Tutorial's levels are played through to their exit whatever the dice do: their rooms are open
// inside and no enemy holds the only way on.
TEST_F(AutoPlayTest, TutorialLevelsReachTheirExit) {
    for (int number : {1, 2}) {
        for (uint32_t seed : {1u, 7u, 42u}) {
            std::shared_ptr<EditorQuestInfo> quest;
            EditorLevelInfo levelInfo;
            ASSERT_TRUE(GameSceneBuilder::LoadQuestLevel("Tutorial", number, quest, levelInfo)) << "level " << number;
            GVGameContext::Rnd.Seed(seed);
            eng::Random::SeedLooks(seed);
            const AutoPlayStats stats = AutoPlayRun::Play(runtime, levelInfo, quest);
            EXPECT_EQ(stats.Outcome, AutoPlayStats::Outcomes::ExitReached)
                << "level " << number << ", seed " << seed << ": " << stats.Line();
            EXPECT_EQ(stats.HeroesExited, 4) << stats.Line();
        }
    }
}

// Only an automatic play that nothing draws (no back end) leaves out what would only be drawn: the enemies'
// figures, the squares a selected hero could walk to, the action bar and the dice of attacks (the movement dice
// stay: they draw on the looks' random source). A windowed automatic play and a player's game have them all.
TEST_F(AutoPlayTest, OnlyAnUnseenAutomaticPlayLeavesOutWhatIsOnlyDrawn) {
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    struct Case {
        bool drawn, autoPlay, unseen;
    };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "drawn " << c.drawn << ", automatic play " << c.autoPlay);
        runtime.SetBackend(c.drawn ? &backend : nullptr);
        GVGameContext::Rnd.Seed(1);
        eng::Random::SeedLooks(1);
        EditorLevelInfo levelInfo;
        LevelHelper::LoadRandomLevel(levelInfo);
        eng::GameObject* camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        eng::GameObject* object = eng::GameObject::Create("GameScene");
        auto* scene = object->AddComponent<GameScene>();
        scene->SetLevel(nullptr, levelInfo, AutoPlayRun::CreateDefaultParty());
        scene->IsAutoPlayRequested = c.autoPlay;
        runtime.Step(AutoPlayRun::FRAME_SECONDS);
        ASSERT_NE(scene->level, nullptr);
        EXPECT_EQ(scene->IsUnseenAutoPlay(), c.unseen);
        EXPECT_EQ(scene->actionsPanel.Get() == nullptr, c.unseen);
        EXPECT_EQ(scene->panelDiceCombat.Get() == nullptr, c.unseen);
        EXPECT_NE(scene->panelDiceMove.Get(), nullptr);
        for (const auto& hero : scene->level->Heroes) EXPECT_NE(CharacterVisual::FigureOf(*hero), nullptr);
        ASSERT_FALSE(scene->level->Enemies.empty());
        std::size_t enemyFigures = 0;
        for (const auto& enemy : scene->level->Enemies) enemyFigures += CharacterVisual::FigureOf(*enemy) != nullptr;
        EXPECT_EQ(enemyFigures, c.unseen ? 0 : scene->level->Enemies.size());
        // The first hero the automatic play (or a player's tap) selects.
        if (!c.autoPlay) scene->SelectCharacter(*scene->level->Heroes.front(), false);
        for (int frame = 0; frame < 600 && !scene->SelectedHero; ++frame) runtime.Step(AutoPlayRun::FRAME_SECONDS);
        ASSERT_NE(scene->SelectedHero, nullptr);
        std::size_t offered = 0;
        for (const auto& row : scene->level->Squares)
            for (const auto& square : row)
                offered += square && square->HighlightStatus() == HighlightStatuses::Movement;
        EXPECT_EQ(offered > 0, !c.unseen);
        eng::Destroy(object);
        eng::Destroy(camera);
        runtime.Step(0.0f);
    }
    runtime.SetBackend(nullptr);
}

} // namespace
