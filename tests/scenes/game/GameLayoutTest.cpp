#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/CameraEngine.h"
#include "board/Level.h"
#include "characters/CharacterVisual.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/SpellHandler.h"
#include "characters/TrapHandler.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/SaveSlotStatus.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneFixture.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/LevelGameOverWindow.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

// Every panel and window of the game scene at the desktop size and on phones of 800 x 480 and 800 x 360 (20:9):
// the layout check of the panels (inside the screen, no buttons or texts on top of each other, no text larger than
// its box, none below 14 px at 800 x 480), and on the board the dice and the toasts leave the screen's centre and
// some of the party in sight.
namespace {

using Statuses = GVConsts::GameStatuses;

struct Screen {
    glm::ivec2 size;
    float minTextPixels;  // the 20:9 phone draws the same canvas smaller: only its layout is checked
};
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.size.x << " x " << screen.size.y; }
const Screen kScreens[] = {{{1280, 720}, 14.0f}, {{800, 480}, 14.0f}, {{800, 360}, 0.0f}};

class GameLayoutTest : public ::testing::TestWithParam<Screen>, protected GameSceneFixture {
protected:
    void SetUp() override {
        backend.SetScreenSize(GetParam().size);
        Prepare(5).SetMode(CameraEngine::STRATEGY_MODE);
        GVContext::Settings->IsGameCameraControlsEnabled = true;  // so they are checked with the bar
        // A level with a turn limit, so the bar counts its turns.
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot(GVConsts::Quests::Aworldindanger, 4));
        HelpRead();
        AddScene();
        ASSERT_TRUE(StartScene());
    }
    void TearDown() override { Clear(); }

    void ExpectSoundLayout(const eng::Component* root, const std::string& what) {
        ASSERT_TRUE(root) << what;
        EXPECT_THAT(eng::LayoutCheck::Check(root->Owner(), GetParam().minTextPixels), ::testing::IsEmpty())
            << what << " at " << GetParam().size.x << " x " << GetParam().size.y;
    }
    static eng::Rect RectOf(const eng::Component* panel) {
        return panel->Owner()->GetComponent<eng::RectTransform>()->ScreenRect();
    }
    // The screen points of the party's heads.
    std::vector<glm::vec2> PartyOnScreen() const {
        std::vector<glm::vec2> points;
        for (const auto& hero : scene->level->Heroes)
            if (const eng::GameObject* figure = CharacterVisual::FigureOf(*hero)) {
                const glm::vec3 p = eng::Camera::Main()->WorldToScreenPoint(figure->Position() + glm::vec3(0, 1.2f, 0),
                                                                           eng::Canvas::ScreenSize());
                points.emplace_back(p.x, p.y);
            }
        return points;
    }
    // The board stays readable under a panel: the centre of the screen, and at least one hero of the party.
    void ExpectBoardInSight(const eng::Component* panel, const std::string& what) {
        const eng::Rect rect = RectOf(panel);
        const glm::vec2 centre = glm::vec2(GetParam().size) * 0.5f;
        EXPECT_FALSE(rect.Contains(centre)) << what << " covers the board's centre";
        int seen = 0;
        for (const glm::vec2 head : PartyOnScreen()) seen += !rect.Contains(head);
        EXPECT_GT(seen, 0) << what << " covers the whole party";
    }
    // A hero of the party set up to fill the bar: nine spells and a full bag.
    Hero& FilledHero() {
        Hero& hero = static_cast<Hero&>(*scene->level->Heroes.front());
        hero.Spells.clear();
        using S = GVConsts::SpellCardTypes;
        for (S type : {S::Fire1, S::Fire2, S::Fire3, S::Water1, S::Water2, S::Water3, S::Air1, S::Air2, S::Air3})
            hero.Spells.push_back(std::make_shared<GameCardSpell>(type));
        hero.Items.clear();
        for (int i = 0; i < hero.GetCurrentMaxItemsCount(); ++i)
            hero.Items.push_back(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0));
        return hero;
    }
    static std::vector<DieRollResult> Dice(int count) {
        std::vector<DieRollResult> dice;
        for (int i = 0; i < count; ++i) dice.push_back({i % 6 + 1, i % 2});
        return dice;
    }
};

TEST_P(GameLayoutTest, TheStartPanelTheBarAndTheDiceLeaveTheBoardInSight) {
    driver.Wait(0.5f);
    ExpectSoundLayout(scene->panelStart.Get(), "the start panel");
    ExpectBoardInSight(scene->panelStart.Get(), "the start panel");
    AwaitTitleGone();

    // The bar with a hero of nine spells and a full bag, and an enemy with effects shown.
    Hero& hero = FilledHero();
    Enemy& enemy = *scene->level->Enemies.front();
    enemy.SpellEffects = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water1),
                          std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Poison1)};
    enemy.ItemEffects = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseDefenseTurnA, 0)};
    enemy.IsEnemyBoss = true;
    scene->SelectCharacter(hero, false);
    scene->SelectCharacter(enemy, false);
    driver.Step(2);
    ASSERT_TRUE(eng::UITestDriver::FindActive("SpellSlot8"));
    ASSERT_TRUE(eng::UITestDriver::FindActive("TurnsCount"));
    ASSERT_TRUE(eng::UITestDriver::FindActive("EnemyEffect2"));
    ASSERT_TRUE(scene->cameraControls && scene->cameraControls->Owner()->ActiveInHierarchy());
    // The bar with the party's icons, the enemy's panel and the camera buttons: their whole canvas.
    EXPECT_THAT(eng::LayoutCheck::Check(scene->actionsPanel->Owner()->Parent(), GetParam().minTextPixels),
                ::testing::IsEmpty())
        << "the action bar at " << GetParam().size.x << " x " << GetParam().size.y;

    // The dice of every kind, each roll longer than its rows.
    CombatHandler combat;
    combat.AttackDices = Dice(8);
    combat.DefenseDices = Dice(7);
    combat.AttackResult = 4;
    combat.DefenseResult = 3;
    SpellHandler spell;
    spell.SpellDices = Dice(7);
    spell.DiceResult = 3;
    TrapHandler disarm(hero);
    disarm.DisarmDices = Dice(5);
    const struct {
        const char* what;
        std::function<void()> roll;
        const eng::Component* panel;
    } rolls[] = {
        {"the combat dice", [&] { scene->panelDiceCombat->SpinAttackDice(combat); }, scene->panelDiceCombat.Get()},
        {"the spell dice", [&] { scene->panelDiceSpell->SpinSpellDice(spell); }, scene->panelDiceSpell.Get()},
        {"the disarm dice", [&] { scene->panelDiceDisarm->SpinDisarmDice(disarm); }, scene->panelDiceDisarm.Get()},
        {"the movement dice", [&] { scene->SpinMovementDice(); }, scene->panelDiceMove.Get()},
        {"a toast", [&] { scene->ShowToastMessage("gameWaitCharsMoving", 2.0f, false); }, scene->toastPanel.Get()},
    };
    for (const auto& r : rolls) {
        scene->HideAllPanels(true);
        r.roll();
        driver.Wait(DicePanel::SPIN_TIME_SEC + 0.1f);
        ExpectSoundLayout(r.panel, r.what);
        ExpectBoardInSight(r.panel, r.what);
    }
}

TEST_P(GameLayoutTest, TheWindowsOfTheGameKeepASoundLayout) {
    AwaitTitleGone();
    Hero& hero = FilledHero();
    scene->SelectCharacter(hero, false);
    driver.Step();
    // The level's end windows lead off the level once closed, so they are left open, last.
    const auto open = [&](const char* what, const eng::UIWindow* window, const std::function<void()>& show,
                          bool close = true) {
        show();
        driver.Wait(0.5f);
        ASSERT_TRUE(window->IsOpen()) << what;
        ExpectSoundLayout(window, what);
        if (!close) return;
        const_cast<eng::UIWindow*>(window)->HideImmediate();
        driver.Step();
    };
    open("the inventory", scene->panelInventory.Get(), [&] { scene->actionsPanel_InventoryTapped(); });
    open("the hero's spells", scene->heroSpellsDialog.Get(), [&] { scene->OpenHeroSpellDialog(hero.Spells[4]); });
    open("a card found", scene->panelPickupItemDetails.Get(),
         [&] { scene->OpenItemDialog(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::GoldPurse, 120)); });
    open("an enemy's spell", scene->panelEnemySpellDetails.Get(),
         [&] { scene->OpenEnemySpellDialog(hero.Spells.front(), false, true); });
    open("the pause menu", scene->dlgPause.Get(), [&] { scene->PauseGame(); });
    eng::Time::SetTimeScale(1.0f);
    open("the level-failed window", scene->dlgLevelFailed.Get(), [&] {
        scene->dlgLevelFailed->Initialize(false);
        scene->dlgLevelFailed->Show();
    }, false);
    open("the level-complete window", scene->dlgLevelComplete.Get(), [&] {
        GVContext::Slot->LevelStatus()->ResultBonusGold = 12500;
        scene->dlgLevelComplete->Initialize();
        scene->dlgLevelComplete->Show();
    }, false);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameLayoutTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
});

}  // namespace
