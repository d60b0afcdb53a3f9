#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CameraEngine.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelSquare.h"
#include "board/LevelSquareVisual.h"
#include "characters/CharacterVisual.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Random.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneFixture.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/HelpPanel.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

// One whole player's turn of the Tutorial's first level, played as a player plays it: headless, in a fresh data
// folder, every step a tap on the screen through the real widgets and the board.
namespace {

using Statuses = GVConsts::GameStatuses;

struct FullTurnTest : ::testing::Test, GameSceneFixture {
    void SetUp() override {
        Prepare(7).SetMode(CameraEngine::STRATEGY_MODE);
        eng::Random::SeedLooks(7);
    }
    void TearDown() override { Clear(); }

    // The Tutorial's first level with a party whose wizard, on the second start square beside a goblin, knows
    // the fire bolt and carries a healing potion.
    GameScene& Start(std::shared_ptr<Hero>& wizard) {
        std::shared_ptr<EditorQuestInfo> quest;
        EditorLevelInfo info;
        EXPECT_TRUE(GameSceneBuilder::LoadQuestLevel("Tutorial", 1, quest, info));
        std::vector<std::shared_ptr<LevelCharacter>> party;
        for (const auto type : {GVConsts::HeroesTypes::barbarian, GVConsts::HeroesTypes::wizard,
                                GVConsts::HeroesTypes::dwarf, GVConsts::HeroesTypes::evoker}) {
            auto hero = std::make_shared<Hero>(type);
            hero->Init();
            party.push_back(hero);
        }
        wizard = std::static_pointer_cast<Hero>(party[1]);
        AddScene().SetLevel(quest, info, party);
        StartScene();
        // The board has set the party up for play: now the wizard's spell and potion.
        wizard->Spells = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Fire1)};
        wizard->Items = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0)};
        return *scene;
    }
    // Where a board square is on the screen.
    glm::vec2 ScreenPoint(const LevelCharacter& character) const {
        const LevelSquare* square = scene->level->GetSquare(character.Row, character.Col);
        const glm::vec3 p = eng::Camera::Main()->WorldToScreenPoint(square->Visual->Owner()->Position(),
                                                                    eng::Canvas::ScreenSize());
        return {p.x, p.y};
    }
    static bool Shown(const std::string& name) { return eng::UITestDriver::FindActive(name) != nullptr; }
    // The enemy playing next to the hero.
    Enemy* EnemyBeside(const LevelCharacter& hero) const {
        for (const auto& enemy : scene->level->PlayingEnemies)
            if (std::abs(enemy->Row - hero.Row) + std::abs(enemy->Col - hero.Col) == 2) return enemy.get();
        return nullptr;
    }
};

TEST_F(FullTurnTest, SelectCastAtAnEnemyDrinkAPotionAndEndTheTurnByTaps) {
    std::shared_ptr<Hero> wizard;
    GameScene& game = Start(wizard);
    AwaitTitleGone();
    ASSERT_FALSE(game.panelStart) << "the level's title has shown and gone";
    ASSERT_TRUE(game.panelDiceMove->IsActive()) << "the turn begins with the heroes' movement roll";
    ASSERT_TRUE(driver.ClickButton("DiceMove")) << "a tap closes the roll";
    EXPECT_FALSE(game.panelDiceMove->IsActive());
    // A new game's first-time help comes over the board a little later: both pages read and closed by taps.
    for (int frame = 0; frame < 30 * 10 && !game.helpPanel->Owner()->ActiveSelf(); ++frame) driver.Step();
    ASSERT_TRUE(game.helpPanel->Owner()->ActiveSelf());
    for (int page = 0; page < 2; ++page) {
        driver.Wait(HelpPanel::ARM_DELAY_SEC + 0.1f);
        ASSERT_TRUE(driver.ClickButton("HelpPanel"));
    }
    driver.Wait(0.5f);
    ASSERT_FALSE(game.helpPanel->Owner()->ActiveSelf());
    wizard->SetCurrentHealthPoints(2);

    // The wizard's icon in the party's list.
    HeroIconPanel* icon = nullptr;
    for (const auto& i : game.heroesList->icons)
        if (i && i->CurrentChar == wizard) icon = i.Get();
    ASSERT_TRUE(icon);
    driver.Tap(eng::UITestDriver::ScreenCentre(icon->Owner()));
    ASSERT_EQ(game.SelectedHero, wizard.get());
    EXPECT_TRUE(icon->IsSelected());

    // The fire bolt from its slot, at the goblin beside the wizard.
    Enemy* goblin = EnemyBeside(*wizard);
    ASSERT_TRUE(goblin) << "the Tutorial's goblin stands beside the second start square";
    // Tough enough to outlive the bolt, so the enemies have a turn to play.
    goblin->BaseHealthPoints = 30;
    goblin->SetCurrentHealthPoints(30);
    ASSERT_TRUE(driver.ClickButton("SpellSlot0"));
    ASSERT_TRUE(game.heroSpellsDialog->IsOpen());
    EXPECT_EQ(game.heroSpellsDialog->selectedSpell, wizard->Spells.front());
    driver.Wait(0.3f);
    ASSERT_TRUE(driver.ClickButton("BtnCast"));
    ASSERT_TRUE(game.selectedSpell) << "the spell waits for its target";
    driver.Wait(0.3f);
    driver.Tap(ScreenPoint(*goblin));
    driver.Wait(0.4f);  // a single tap on the board counts once no second tap can follow
    EXPECT_FALSE(game.selectedSpell);
    EXPECT_EQ(wizard->CurrentAttackOrSearchActions(), 0) << "the cast spent the action";
    ASSERT_TRUE(game.panelDiceSpell->IsActive()) << "the spell's dice roll";
    EXPECT_FALSE(Shown("SpellSlot0")) << "no action left for another spell";
    driver.Wait(LevelHelper::GetDiceAutoCloseDelay(DicePanel::SPIN_TIME_SEC) + 0.2f);
    EXPECT_FALSE(game.panelDiceSpell->IsActive()) << "and close by themselves";

    // The potion from the inventory.
    ASSERT_TRUE(driver.ClickButton("ButtonInventory"));
    ASSERT_TRUE(game.panelInventory->IsOpen());
    driver.Wait(0.3f);
    ASSERT_TRUE(driver.ClickButton("BtnDoubleRight"));
    EXPECT_TRUE(wizard->Items.empty());
    EXPECT_GT(wizard->CurrentHealthPoints(), 2);
    ASSERT_TRUE(driver.ClickButton("ItemClose"));
    driver.Wait(0.3f);

    // End turn: hidden while the enemies play, back for the next turn.
    ASSERT_TRUE(driver.ClickButton("ButtonEndTurn"));
    ASSERT_EQ(game.Status, Statuses::CpuTurn);
    EXPECT_FALSE(Shown("ButtonEndTurn"));
    EXPECT_FALSE(Shown("ButtonInventory"));
    for (int frame = 0; frame < 30 * 120 && game.Status == Statuses::CpuTurn; ++frame) {
        runtime.Step(kFrame);
        if (game.Status == Statuses::CpuTurn) {
            ASSERT_FALSE(Shown("ButtonEndTurn"));
        }
    }
    ASSERT_EQ(game.Status, Statuses::PlayerTurn);
    EXPECT_TRUE(Shown("ButtonEndTurn"));
    EXPECT_EQ(game.level->CurrentTurn, 1);
}

}  // namespace
