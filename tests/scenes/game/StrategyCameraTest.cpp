#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Level.h"
#include "characters/CharacterVisual.h"
#include "characters/Hero.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/records/EditorQuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/Layers.h"
#include "engine/scene3d/Physics.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneFixture.h"

// The strategy view of the player's turn over every start square of the built-in levels, headless: the board's
// wall colliders are the same as in the window, so a line cast from the camera tells what a wall hides.
namespace {

struct StrategyCameraTest : ::testing::Test, GameSceneFixture {
    void SetUp() override { PrepareContexts(1); }
    void TearDown() override { Clear(); }

    eng::CameraRig& Rig() { return *camera->GetComponent<eng::CameraRig>(); }

    // The level in play with a party of dwarves, the shortest heroes, so every start square holds the figure a
    // wall hides most easily.
    GameScene& Play(const std::shared_ptr<EditorQuestInfo>& quest, const EditorLevelInfo& info) {
        DestroyScene();
        CreateCamera().SetMode(GameSceneBuilder::START_CAMERA_MODE);
        std::vector<std::shared_ptr<LevelCharacter>> party;
        for (int i = 0; i < 4; ++i) {
            auto dwarf = std::make_shared<Hero>(GVConsts::HeroesTypes::dwarf);
            dwarf->Init();
            party.push_back(dwarf);
        }
        // The board's pieces as the game scene's own template holds them.
        AddScene().SetLevel(quest, info, party);
        StartScene();
        return *scene;
    }

    // The wall met on the way from the camera to the point, as "<wall> at (x, y, z)"; empty when the view is clear.
    static std::string WallBetween(const glm::vec3& from, const glm::vec3& to) {
        const auto hit = eng::Physics::Linecast(from, to, eng::Layers::Mask({"WALLS"}));
        if (!hit) return {};
        const glm::vec3 p = hit->Point;
        return (hit->Object ? hit->Object->Name() : std::string("?")) + " at (" + std::to_string(p.x) + ", " +
               std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    }
};

TEST_F(StrategyCameraTest, NoWallHidesAHeroOnAStartSquareOfABuiltInLevel) {
    int squares = 0;
    for (const auto& entry : QuestsHelper::GetEmbeddedQuests(false)) {
        const auto loaded = QuestsHelper::GetEmbeddedQuestInfo(entry->FileName);
        if (!loaded || !loaded->QuestInfo) continue;  // listed, but not shipped yet
        const int levels = static_cast<int>(loaded->QuestInfo->LevelsFileNames.size());
        for (int number = 1; number <= levels; ++number) {
            std::shared_ptr<EditorQuestInfo> quest;
            EditorLevelInfo info;
            ASSERT_TRUE(GameSceneBuilder::LoadQuestLevel(entry->FileName, number, quest, info));
            GameScene& game = Play(quest, info);
            ASSERT_EQ(game.level->Heroes.size(), 4u);
            eng::CameraRig& rig = Rig();
            ASSERT_EQ(rig.CurrentMode(), GameSceneBuilder::START_CAMERA_MODE);
            // The level's first view, on the first hero: every hero's head is in sight.
            rig.Apply(0.0f);
            for (const auto& hero : game.level->Heroes) {
                SCOPED_TRACE(entry->FileName + " level " + std::to_string(number) + ", first view, start square " +
                             std::to_string(hero->Row) + "," + std::to_string(hero->Col));
                const eng::GameObject* figure = CharacterVisual::FigureOf(*hero);
                ASSERT_TRUE(figure && figure->FindDescendant("Head"));
                EXPECT_EQ(WallBetween(rig.Owner()->Position(), figure->FindDescendant("Head")->Position()), "");
            }
            for (const auto& hero : game.level->Heroes) {
                SCOPED_TRACE(entry->FileName + " level " + std::to_string(number) + ", start square " +
                             std::to_string(hero->Row) + "," + std::to_string(hero->Col));
                eng::GameObject* figure = CharacterVisual::FigureOf(*hero);
                ASSERT_TRUE(figure);
                const eng::GameObject* head = figure->FindDescendant("Head");
                ASSERT_TRUE(head);
                // Selected, the hero is the view's centre: its head and the selection disc at its feet are seen.
                rig.Target = figure;
                rig.Focus = figure->Position();
                rig.Apply(0.0f);
                const glm::vec3 eye = rig.Owner()->Position();
                EXPECT_EQ(WallBetween(eye, head->Position()), "") << "the head is hidden";
                EXPECT_EQ(WallBetween(eye, figure->Position() + glm::vec3(0.0f, 0.05f, 0.0f)), "")
                    << "the selection disc is hidden";
                ++squares;
            }
        }
    }
    EXPECT_GE(squares, 8);
}

}  // namespace
