#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Level.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/SaveSlotStatus.h"
#include "context/SceneContext.h"
#include "core/GVGameContext.h"
#include "TempDataFolder.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/CultureContext.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/HelpPanel.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/DiceRowView.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "window/PictureChecks.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// The game's interface over the Tutorial's first level with the party of four, drawn by the real window with the
// real font at the desktop and the phone size: the action bar, a combat roll while its dice tumble and once they
// have landed, the inventory, the pause menu and the level-complete window. Each picture is written under the
// build folder (pictures/interface) for a person to look at, and checked as the player would see it: the layout
// check with the font's own measures and every text showing its letters.
namespace {

constexpr float kFrame = 1.0f / 30.0f;

struct InterfacePictures {
    TempDataFolder data;
    eng::Runtime runtime;
    GameScene* scene = nullptr;
    eng::SdlWindowBackend* window = nullptr;
    std::filesystem::path folder = std::filesystem::path(DEEPWARD_BINARY_DIR) / "pictures" / "interface";
    glm::ivec2 screen{1280, 720};

    InterfacePictures() {
        eng::Log::SetLevel(eng::Log::Level::Error);
        CultureContext::SetDeviceLanguage("en_US.UTF-8");
        CultureContext::SetCurrentCulture("en");
        std::filesystem::create_directories(folder);
        GameSceneBuilder::Register();
    }
    ~InterfacePictures() {
        eng::Time::SetTimeScale(1.0f);
        GVContext::Reset();
        CultureContext::SetCurrentCulture({});
    }

    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) runtime.Step(kFrame);
    }
    // The game scene of a fresh slot of the Tutorial's first level, as the menus start it, once its title has
    // gone and the turn's movement roll is closed.
    void StartLevel() {
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        GVGameContext::Rnd.Seed(4);
        GVContext::Settings->IsGameCameraControlsEnabled = true;
        eng::Random::SeedLooks(4);
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        // A player who has read the first-time help: nothing comes over the interface under test.
        for (const auto& page : HelpPanel::PAGES) SceneContext::HelpMsgs().DisplayedMessagesCodes.push_back(page.Code);
        ASSERT_TRUE(eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME));
        runtime.Step(kFrame);
        scene = GameScene::Instance();
        ASSERT_TRUE(scene && scene->level);
        ASSERT_EQ(scene->level->Heroes.size(), 4u);
        for (int frame = 0; frame < 30 * 10 && scene->panelStart; ++frame) runtime.Step(kFrame);
        ASSERT_FALSE(scene->panelStart);
        if (scene->panelDiceMove->IsActive()) scene->panelDiceMove->CloseImmediate();
        runtime.Step(kFrame);
    }
    std::string What(const std::string& name) const {
        return name + " at " + std::to_string(screen.x) + " x " + std::to_string(screen.y);
    }
    // The picture of the next frame, its file named after the picture and the screen size.
    PngPicture Take(const std::string& name) {
        const std::string file =
            (folder / (name + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png")).string();
        window->ScreenshotNextFrame(file);
        runtime.Step(kFrame);
        PngPicture picture;
        EXPECT_TRUE(picture.Load(file)) << What(name);
        EXPECT_EQ(picture.width, screen.x) << What(name);
        return picture;
    }
    // The layout check of the roots with the real font, the picture taken and its texts checked.
    PngPicture Check(const std::string& name, const std::vector<eng::GameObject*>& roots) {
        for (eng::GameObject* root : roots)
            EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << What(name) << ": " << root->Name();
        PngPicture picture = Take(name);
        EXPECT_GT(picture.CountDifferentFromCorner(), picture.width * picture.height / 5) << What(name);
        picture_checks::ExpectTextsDrawn(picture, roots, What(name));
        return picture;
    }
    static eng::Rect RectOf(const eng::Component* c) {
        return c->Owner()->GetComponent<eng::RectTransform>()->ScreenRect();
    }
    // How far apart two pictures are inside a rectangle: the mean of the colour differences.
    static float Difference(const PngPicture& a, const PngPicture& b, eng::Rect box) {
        float sum = 0.0f;
        int count = 0;
        for (int y = std::max(0, static_cast<int>(box.Min.y)); y < std::min(a.height, static_cast<int>(box.Max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(box.Min.x)); x < std::min(a.width, static_cast<int>(box.Max.x)); ++x) {
                const glm::vec3 d = glm::abs(a.At(x, y) - b.At(x, y));
                sum += d.r + d.g + d.b;
                ++count;
            }
        return count ? sum / static_cast<float>(count) : 0.0f;
    }

    void ActionBar() {
        // The wizard selected, with its spells in the slots, and a wounded goblin with effects in the enemy panel.
        Hero& wizard = static_cast<Hero&>(*scene->level->Heroes[1]);
        wizard.Spells = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire1),
                         std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water1),
                         std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Air1)};
        wizard.Items = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0)};
        Enemy& goblin = *scene->level->Enemies.front();
        goblin.SpellEffects = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Poison1)};
        goblin.SetCurrentHealthPoints(1);
        scene->SelectCharacter(goblin, false);
        scene->SelectCharacter(wizard, false);
        runtime.Step(kFrame);
        int heroIcons = 0;
        for (const auto& icon : scene->heroesList->icons) heroIcons += icon && icon->Owner()->ActiveInHierarchy();
        EXPECT_EQ(heroIcons, 4) << What("the party's icons");
        EXPECT_TRUE(eng::UITestDriver::FindActive("SpellSlot2")) << What("the wizard's third spell");
        EXPECT_TRUE(eng::UITestDriver::FindActive("ButtonEndTurn")) << What("End turn");
        ASSERT_TRUE(scene->cameraControls && scene->cameraControls->Owner()->ActiveInHierarchy());
        // The bar, the party's icons, the enemy's panel and the camera buttons on their canvas.
        Check("action-bar", {scene->actionsPanel->Owner()->Parent()});
    }

    void CombatRoll() {
        CombatHandler combat;
        combat.AttackDices = {{5, 0}, {2, 1}, {6, 0}, {1, 1}};
        combat.DefenseDices = {{3, 0}, {4, 1}, {6, 1}};
        combat.AttackResult = 2;
        combat.DefenseResult = 2;
        DicePanel& panel = *scene->panelDiceCombat;
        panel.SpinAttackDice(combat);
        Wait(DicePanel::SPIN_TIME_SEC * 0.4f);
        ASSERT_TRUE(panel.IsActive());
        EXPECT_FALSE(panel.TxtAttack->Owner()->ActiveInHierarchy()) << What("the total while the dice tumble");
        const PngPicture spinning = Take("combat-dice-spinning");
        const PngPicture spinningLater = Take("combat-dice-spinning-later");
        Wait(DicePanel::SPIN_TIME_SEC);
        ASSERT_TRUE(panel.IsActive()) << What("the combat panel stays while its dice show");
        const PngPicture landed = Check("combat-dice-landed", {panel.Owner()});
        const PngPicture stillLanded = Take("combat-dice-landed-later");
        for (const DiceRowView* row : {panel.Row1.Get(), panel.Row2.Get()}) {
            const eng::Rect box = RectOf(row);
            // The dice are drawn in their rows: many pixels apart from the row's background.
            EXPECT_GT(picture_checks::Ink(landed, box), static_cast<int>(box.Size().x * box.Size().y / 20))
                << What(row->Owner()->Name());
            EXPECT_GT(Difference(spinning, spinningLater, box), 0.01f) << What("dice that tumble move");
            EXPECT_GT(Difference(spinning, landed, box), 0.01f) << What("dice that land change");
            EXPECT_LT(Difference(landed, stillLanded, box), 0.002f) << What("dice that have landed keep still");
        }
        EXPECT_EQ(panel.TxtAttack->Value, "2");
        panel.CloseImmediate();
        runtime.Step(kFrame);
    }

    void Inventory() {
        Hero& wizard = static_cast<Hero&>(*scene->level->Heroes[1]);
        wizard.Items = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0),
                        std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseDefenseTurnA, 0)};
        scene->SelectCharacter(wizard, false);
        scene->actionsPanel_InventoryTapped();
        Wait(0.5f);
        ASSERT_TRUE(scene->panelInventory->IsOpen());
        Check("inventory", {scene->panelInventory->Owner()});
        scene->panelInventory->HideImmediate();
        runtime.Step(kFrame);
    }

    void PauseMenu() {
        scene->PauseGame();
        Wait(0.5f);
        ASSERT_TRUE(scene->dlgPause->IsOpen());
        Check("pause-menu", {scene->dlgPause->Owner()});
        scene->dlgPause->HideImmediate();
        runtime.Step(kFrame);
        eng::Time::SetTimeScale(1.0f);
    }

    // Last: closing it leaves the level.
    void LevelComplete() {
        GVContext::Slot->LevelStatus()->ResultBonusGold = 1250;
        scene->dlgLevelComplete->Initialize();
        scene->dlgLevelComplete->Show();
        Wait(0.5f);
        ASSERT_TRUE(scene->dlgLevelComplete->IsOpen());
        Check("level-complete", {scene->dlgLevelComplete->Owner()});
    }

    // Every picture at each size, in a window of that size.
    void Run() {
        for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(800, 480)}) {
            screen = size;
            eng::SdlWindowBackend sdl(FreeRunningWindow(size.x, size.y));
            window = &sdl;
            runtime.SetBackend(&sdl);
            ASSERT_TRUE(sdl.Start(runtime));
            StartLevel();
            for (auto step : {&InterfacePictures::ActionBar, &InterfacePictures::CombatRoll,
                              &InterfacePictures::Inventory, &InterfacePictures::PauseMenu,
                              &InterfacePictures::LevelComplete}) {
                if (::testing::Test::HasFatalFailure()) break;
                (this->*step)();
            }
            runtime.GetWorld().DestroyAll(true);
            runtime.Step(kFrame);
            runtime.SetBackend(nullptr);
            sdl.Shutdown();
            window = nullptr;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};

TEST(InsideXvfb, DISABLED_TheInterfaceWithFourHeroesAtPhoneAndDesktopSizes) {
    InterfacePictures pictures;
    pictures.Run();
}

TEST(GameWindow, TheInterfaceWithFourHeroesAtPhoneAndDesktopSizes) {
    xvfb::RunInsideTest("TheInterfaceWithFourHeroesAtPhoneAndDesktopSizes");
}

}  // namespace
