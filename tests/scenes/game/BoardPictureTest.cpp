#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/CharacterVisual.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacterVisual.h"
#include "context/GVContext.h"
#include "context/SceneContext.h"
#include "core/GVGameContext.h"
#include "TempDataFolder.h"
#include "core/lang/CultureContext.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/CombatDie.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/DiceRowView.h"
#include "scenes/game/DieModel.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/MovementDicePanel.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"

// The board as the player sees it, drawn by the real window on a virtual display: the Tutorial's first level, a
// generated level and a hero's attack with its combat dice. Each picture is written under the build folder
// (pictures/board) to be looked at, and checked for what a player must be able to see in it: every figure stands
// out from the floor it stands on, no two heroes look alike, and a landed die shows its face's picture.
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct BoardPictures {
    TempDataFolder data;
    eng::Runtime runtime;
    eng::SdlBackendOptions options;
    std::unique_ptr<eng::SdlWindowBackend> window;
    GameScene* scene = nullptr;
    std::filesystem::path folder = std::filesystem::path(DEEPWARD_BINARY_DIR) / "pictures" / "board";

    BoardPictures() {
        eng::Log::SetLevel(eng::Log::Level::Error);
        CultureContext::SetCurrentCulture("en");
        std::filesystem::create_directories(folder);
        options.maxFramesPerSecond = 0;
        options.vsync = false;
        window = std::make_unique<eng::SdlWindowBackend>(options);
        runtime.SetBackend(window.get());
        EXPECT_TRUE(window->Start(runtime));
        GameSceneBuilder::Register();
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        GVGameContext::Rnd.Seed(3);
        eng::Random::SeedLooks(3);
    }
    ~BoardPictures() {
        runtime.GetWorld().DestroyAll(true);
        runtime.Step(kFrame);
        runtime.SetBackend(nullptr);
        window->Shutdown();
        GameSceneBuilder::ClearLevel();
        eng::Time::SetTimeScale(1.0f);
        GVContext::Reset();
        CultureContext::SetCurrentCulture({});
    }

    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) runtime.Step(kFrame);
    }
    // The game scene once the level's title has gone and the turn's movement roll is closed.
    void Play() {
        ASSERT_TRUE(eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME));
        runtime.Step(kFrame);
        scene = GameScene::Instance();
        ASSERT_TRUE(scene && scene->level);
        for (int frame = 0; frame < 30 * 10 && scene->panelStart; ++frame) runtime.Step(kFrame);
        ASSERT_FALSE(scene->panelStart);
        if (scene->panelDiceMove->IsActive()) scene->panelDiceMove->CloseImmediate();
        // The camera settles and the turn's toast goes, so nothing lies over the board.
        Wait(1.0f);
        for (int frame = 0; frame < 30 * 5 && !scene->toastPanel->CurrentText().empty(); ++frame) runtime.Step(kFrame);
        Wait(0.5f);
    }
    PngPicture Take(const std::string& name) {
        const std::string file = (folder / (name + ".png")).string();
        window->ScreenshotNextFrame(file);
        runtime.Step(kFrame);
        PngPicture picture;
        EXPECT_TRUE(picture.Load(file)) << name;
        return picture;
    }

    // A character's figure on screen: from its feet to the height of a man, as wide as its square.
    struct Strip {
        int left = 0, top = 0, width = 0, height = 0;
    };
    static Strip StripOf(const LevelCharacter& character, const PngPicture& picture) {
        const eng::Camera* camera = eng::Camera::Main();
        const glm::vec2 screen(picture.width, picture.height);
        const glm::vec3 feet = CharacterVisual::VisualOf(character)->Owner()->Position();
        const glm::vec3 low = camera->WorldToScreenPoint(feet, screen);
        const glm::vec3 high = camera->WorldToScreenPoint(feet + glm::vec3(0, 1.6f, 0), screen);
        const glm::vec3 side = camera->WorldToScreenPoint(feet + glm::vec3(0.45f, 0, 0), screen);
        const int half = std::max(3, static_cast<int>(std::abs(side.x - low.x)));
        Strip s{static_cast<int>(low.x) - half, static_cast<int>(std::min(low.y, high.y)), 2 * half,
                std::max(6, static_cast<int>(std::abs(low.y - high.y)))};
        s.left = std::clamp(s.left, 0, picture.width - 1);
        s.top = std::clamp(s.top, 0, picture.height - 1);
        s.width = std::min(s.width, picture.width - s.left);
        s.height = std::min(s.height, picture.height - s.top);
        return s;
    }
    // The pixels of the strip that the figure changed from the bare board, and their mean colour.
    static int Changed(const PngPicture& with, const PngPicture& without, Strip s, glm::vec3& mean) {
        int count = 0;
        glm::vec3 sum(0.0f);
        for (int y = s.top; y < s.top + s.height; ++y)
            for (int x = s.left; x < s.left + s.width; ++x) {
                const glm::vec3 d = glm::abs(with.At(x, y) - without.At(x, y));
                if (d.r + d.g + d.b < 0.15f) continue;
                ++count;
                sum += with.At(x, y);
            }
        mean = count ? sum / static_cast<float>(count) : glm::vec3(0.0f);
        return count;
    }
    static void ShowFigures(const std::vector<LevelCharacter*>& characters, bool shown) {
        for (LevelCharacter* c : characters) CharacterVisual::VisualOf(*c)->Owner()->SetActive(shown);
    }

    // The level's picture, then the same without the figures: each hero and each enemy in sight stands out from
    // the board, and the heroes' own colours differ from each other.
    void CheckFigures(const std::string& name) {
        const PngPicture board = Take(name);
        EXPECT_GT(board.CountDifferentFromCorner(), board.width * board.height / 4) << name << ": the board shows";
        std::vector<LevelCharacter*> heroes, enemies;
        for (const auto& hero : scene->level->Heroes) heroes.push_back(hero.get());
        for (const auto& enemy : scene->level->PlayingEnemies)
            if (CharacterVisual::VisualOf(*enemy)->Owner()->ActiveInHierarchy()) enemies.push_back(enemy.get());
        ASSERT_EQ(heroes.size(), 4u) << name;
        std::vector<LevelCharacter*> all = heroes;
        all.insert(all.end(), enemies.begin(), enemies.end());
        ShowFigures(all, false);
        const PngPicture bare = Take(name + "-without-figures");
        ShowFigures(all, true);
        std::vector<glm::vec3> looks;
        for (LevelCharacter* c : all) {
            const Strip s = StripOf(*c, board);
            glm::vec3 mean;
            const int changed = Changed(board, bare, s, mean);
            EXPECT_GT(changed, s.width * s.height / 8) << name << ": " << c->Name << " stands out from the floor";
            looks.push_back(mean);
        }
        for (std::size_t a = 0; a < heroes.size(); ++a)
            for (std::size_t b = a + 1; b < heroes.size(); ++b)
                EXPECT_GT(glm::length(looks[a] - looks[b]), 0.04f)
                    << name << ": " << heroes[a]->Name << " and " << heroes[b]->Name << " look alike";
        if (!enemies.empty()) {
            // The enemies wear none of the heroes' looks.
            for (std::size_t e = heroes.size(); e < all.size(); ++e)
                for (std::size_t h = 0; h < heroes.size(); ++h)
                    EXPECT_GT(glm::length(looks[e] - looks[h]), 0.03f)
                        << name << ": " << all[e]->Name << " and " << heroes[h]->Name << " look alike";
        }
    }
};

// The mean colour of the middle of a die's place in a row: half the place's width, half the row's height, so a
// face turned by a quarter keeps its mean.
glm::vec3 DieFace(const PngPicture& picture, const DiceRowView& row, int place) {
    const eng::Rect box = row.Owner()->GetComponent<eng::RectTransform>()->ScreenRect();
    const float cell = box.Size().x / static_cast<float>(row.Places());
    const float side = std::min(cell, box.Size().y) * 0.4f;
    const float x = box.Min.x + cell * (static_cast<float>(place) + 0.5f), y = box.Min.y + box.Size().y * 0.5f;
    return picture.Mean(static_cast<int>(x - side / 2), static_cast<int>(y - side / 2), static_cast<int>(side),
                        static_cast<int>(side));
}

TEST(InsideXvfb, DISABLED_TheTutorialsFirstLevelShowsEveryFigureApart) {
    BoardPictures pictures;
    ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
    pictures.Play();
    ASSERT_FALSE(pictures.scene->level->PlayingEnemies.empty()) << "the goblin is in sight from the start";
    pictures.CheckFigures("tutorial-1");
}

TEST(InsideXvfb, DISABLED_AGeneratedLevelShowsEveryFigureApart) {
    BoardPictures pictures;
    EditorLevelInfo level;
    GVGameContext::Rnd.Seed(12);
    LevelHelper::LoadRandomLevel(level);
    ASSERT_FALSE(level.MapItems.empty());
    GameSceneBuilder::SetLevel(nullptr, std::move(level), AutoPlayRun::CreateDefaultParty(), false);
    pictures.Play();
    pictures.CheckFigures("generated-level-12");
}

// A hero attacks the goblin beside it: the combat dice while they tumble and once they have landed, where each
// die shows the picture of its rolled face.
TEST(InsideXvfb, DISABLED_ACombatRollShowsTheRolledFaces) {
    BoardPictures pictures;
    ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
    pictures.Play();
    GameScene& scene = *pictures.scene;
    Enemy& goblin = *scene.level->PlayingEnemies.front();
    LevelCharacter* attacker = nullptr;
    for (const auto& hero : scene.level->Heroes)
        if (std::abs(hero->Row - goblin.Row) + std::abs(hero->Col - goblin.Col) == 2) attacker = hero.get();
    ASSERT_TRUE(attacker) << "a hero starts beside the goblin";
    goblin.BaseHealthPoints = 40;  // it outlives the blow, so the picture keeps it
    goblin.SetCurrentHealthPoints(40);
    // A roll of many dice, as a well-armed hero's against an armoured enemy.
    attacker->CustomAttackDice = 5;
    goblin.CustomDefenseDice = 3;
    scene.SelectCharacter(*attacker, false);
    scene.AttackEnemy(goblin, "Attack", GVConsts::AttackTypes::Melee);
    DicePanel& panel = *scene.panelDiceCombat;
    ASSERT_TRUE(panel.IsActive());
    pictures.Wait(DicePanel::SPIN_TIME_SEC * 0.4f);
    const PngPicture spinning = pictures.Take("combat-dice-spinning");
    pictures.Wait(DicePanel::SPIN_TIME_SEC);
    ASSERT_TRUE(panel.IsActive());
    const PngPicture landed = pictures.Take("combat-dice-landed");

    // The colours of the combat die's face pictures, over the part of a face the place's middle shows.
    std::vector<glm::vec3> faces;
    for (int face = 1; face <= 6; ++face) {
        const auto file = eng::Resources::Resolve(DieModel::FacePicture(DieModel::Kinds::Combat, face), {".png"});
        PngPicture picture;
        ASSERT_TRUE(file && picture.Load(file->string())) << "face " << face;
        faces.push_back(picture.Mean(picture.width / 6, picture.height / 6, picture.width * 2 / 3, picture.height * 2 / 3));
    }
    int dice = 0, turning = 0;
    for (const DiceRowView* row : {panel.Row1.Get(), panel.Row2.Get()})
        for (int place = 0; place < row->Places(); ++place) {
            const CombatDie& die = *row->Dice[static_cast<std::size_t>(place)];
            if (!die.Owner()->ActiveSelf()) continue;
            ++dice;
            const glm::vec3 shown = DieFace(landed, *row, place);
            turning += glm::length(DieFace(spinning, *row, place) - shown) > 0.02f;
            // Its own face in the picture's colours, not washed out by the dice's glow: nearer its own picture
            // than any other face's.
            const glm::vec3 own = faces[static_cast<std::size_t>(die.ResultFace - 1)];
            SCOPED_TRACE(row->Owner()->Name() + " place " + std::to_string(place) + ", face " + std::to_string(die.ResultFace));
            EXPECT_LT(glm::length(shown - own), 0.15f);
            for (const glm::vec3& other : faces) {
                if (other == own) continue;
                EXPECT_LT(glm::length(shown - own), glm::length(shown - other));
            }
        }
    EXPECT_EQ(dice, 8) << "five attack dice and three defence dice";
    EXPECT_GT(turning, 0) << "the tumbling dice are caught turning";
}

TEST(GameWindow, TheTutorialsFirstLevelShowsEveryFigureApart) {
    xvfb::RunInsideTest("TheTutorialsFirstLevelShowsEveryFigureApart");
}
TEST(GameWindow, AGeneratedLevelShowsEveryFigureApart) { xvfb::RunInsideTest("AGeneratedLevelShowsEveryFigureApart"); }
TEST(GameWindow, ACombatRollShowsTheRolledFaces) { xvfb::RunInsideTest("ACombatRollShowsTheRolledFaces"); }

}  // namespace
