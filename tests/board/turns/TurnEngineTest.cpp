/*
 * Plays turns on small boards drawn as text and checks where characters end up and which calls the
 * fake scene recorded, often in order. A test builds a board, sets steps or statuses by hand,
 * starts a walk or a turn and then runs frames, because walks and CPU actions advance over frames
 * and not inside the starting call. Walks to a marked square first clear the old marks and flood
 * new ones, since the path comes from the flood. The tests of the AI skip the frames: they begin
 * the enemy's turn and ask for its next action directly.
 */
#include "TurnsFixture.h"

#include "board/LevelMoves.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/ItemSearchHandler.h"
#include "core/storage/ObjectHelper.h"

namespace {

// Keeps only traps and level outcomes from the scene's log, in their order, so a test can compare
// the whole list without naming every other call. Traps are matched by prefix because the entry
// also carries the character, as in "TriggerTrap hero1"; the others must match in full.
std::vector<std::string> Reports(const std::vector<std::string>& calls) {
    std::vector<std::string> reports;
    for (const auto& c : calls)
        if (c.rfind("TriggerTrap", 0) == 0 || c == "AllEnemiesKilled" || c == "LevelCompleted" || c == "LevelFailed")
            reports.push_back(c);
    return reports;
}

} // namespace

// Two heroes and a goblin in one corridor: the first walks the flood onto a hidden trap, the second leaves by
// the exit, the goblin dies, then the first hero dies too. Every report comes once, in order.
TEST_F(TurnsTest, HeroesWalkOverATrapAndOutOfTheExitWhileTheLastEnemyDies) {
    Build({"1 . T . . g",
           "           ",
           "2 . . . X  "},
          2);
    Hero& first = HeroAt(0);
    Hero& second = HeroAt(1);
    first.SetCurrentMovementSteps(4);
    second.SetCurrentMovementSteps(4);
    const int health = first.CurrentHealthPoints();

    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightCharacterMovements(*level, first, 4);
    // Sq takes the row and column of the character in the drawing, and squares sit on even
    // columns: the trap is at 4, this square at 6. It is marked as reachable, so the hidden trap
    // does not hold back the flood.
    const LevelSquare& beyondTrap = *level->GetSquare(Sq(0, 6)[0], Sq(0, 6)[1]);
    ASSERT_EQ(beyondTrap.HighlightStatus(), HighlightStatuses::Movement);
    LevelActions::MoveCharacter(*level, first, beyondTrap);
    Frames(60);
    // The walk ends on the trap square.
    EXPECT_EQ((BoardCell{first.Row, first.Col}), Sq(0, 4));
    EXPECT_EQ(first.CurrentHealthPoints(), health - LevelHelper::GetTrapDamage(false));
    EXPECT_EQ(level->GetSquare(first.Row, first.Col)->Character.get(), &first);

    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightCharacterMovements(*level, second, 4);
    // The exit at column 8 is four squares from column 0, exactly the steps the second hero has.
    LevelActions::MoveCharacter(*level, second, *level->GetSquare(Sq(2, 8)[0], Sq(2, 8)[1]));
    Frames(80);
    EXPECT_EQ(second.Status, GVConsts::CharStatuses::Exited);
    EXPECT_TRUE(second.IsRemovedFromLevel);
    EXPECT_FALSE(level->GetSquare(Sq(2, 8)[0], Sq(2, 8)[1])->Character);

    Enemy& goblin = EnemyAt(0);
    // The blow equals the goblin's remaining health, so it kills. The further hit on the dead
    // goblin must not pay again, which the single reward counted at the end confirms.
    EXPECT_TRUE(turns->RemoveCharacterLife(goblin, &first, goblin.CurrentHealthPoints(), "Attack"));
    EXPECT_TRUE(turns->RemoveCharacterLife(goblin, &first, 5, "Attack"));  // already dead: ignored
    EXPECT_TRUE(turns->RemoveCharacterLife(first, nullptr, first.CurrentHealthPoints(), {}));
    turns->CheckLevel(nullptr);

    // The first hero dies after the second has left by the exit, so the outcome is a completed
    // level and not a failed one. As the whole list is compared, a repeated report from the extra
    // check would show up too.
    EXPECT_EQ(Reports(scene->calls), (std::vector<std::string>{"TriggerTrap hero1", "AllEnemiesKilled",
                                                                "LevelCompleted"}));
    EXPECT_EQ(scene->Count("DropRewardForKill enemy1"), 1);
}

// A creature on the heroes' side does not count as a hero: the level fails with the second hero's
// death although the creature is still playing. After the first death nothing is reported, because
// one hero is left.
TEST_F(TurnsTest, TheLevelFailsWhenEveryHeroIsDeadAndNotForAHeroCreature) {
    Build({"1 2 . g"}, 2);
    auto creature = LevelActions::SpawnCreature(*level, {}, HeroAt(0), GVConsts::EnemiesTypes::goblin_warrior, true, 0);
    ASSERT_TRUE(creature);
    turns->RemoveCharacterLife(HeroAt(0), nullptr, 1000, {});
    EXPECT_TRUE(Reports(scene->calls).empty());
    turns->RemoveCharacterLife(HeroAt(1), nullptr, 1000, {});
    EXPECT_EQ(Reports(scene->calls), std::vector<std::string>{"LevelFailed"});
    EXPECT_TRUE(creature->IsPlaying());
}

// Two heroes and one start square beside the exit: the second has nowhere to stand and is taken off the level.
// It keeps its Normal status, yet it plays no turn and is no reason to keep the level going.
TEST_F(TurnsTest, APartyMemberTakenOffTheLevelIsOutOfPlay) {
    Build({"1 X"}, 2);
    Hero& placed = HeroAt(0);
    Hero& off = HeroAt(1);
    ASSERT_TRUE(off.IsRemovedFromLevel);
    EXPECT_EQ(off.Status, GVConsts::CharStatuses::Normal);
    EXPECT_EQ(turns->GetPlayingHeroes(), std::vector<std::shared_ptr<LevelCharacter>>{party[0]});
    // With one hero in play the search for the next comes round to the same hero, not to the one
    // taken off.
    EXPECT_EQ(turns->GetNextPlayingHero(placed).get(), &placed);
    turns->BeginPlayerTurn(false);
    EXPECT_EQ(scene->Count("SelectCharacter hero2"), 0);
    EXPECT_EQ(off.CurrentMovementSteps(), 0);

    placed.SetCurrentMovementSteps(4);
    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightCharacterMovements(*level, placed, 4);
    LevelActions::MoveCharacter(*level, placed, *level->GetSquare(Sq(0, 2)[0], Sq(0, 2)[1]));
    Frames(60);
    EXPECT_EQ(placed.Status, GVConsts::CharStatuses::Exited);
    EXPECT_EQ(Reports(scene->calls), std::vector<std::string>{"LevelCompleted"});
}

TEST_F(TurnsTest, ARestoredBoardBuildsNoFigureForAPartyMemberTakenOff) {
    Build({"1 X"}, 2);
    // The board goes through JSON text and into a new Level, so the restored one knows only what
    // the snapshot holds, while the party is handed over separately.
    const std::string saved = ObjectHelper<LevelState>::JSonSerialize(level->CreateSaveSnapshot());
    // The figures' parent has to be installed before the saved game is initialised, since the
    // figures are expected right after that call.
    CharacterVisual::Install(eng::GameObject::Create("Figures"));
    Level* restored = eng::GameObject::Create("Restored")->AddComponent<Level>();
    restored->LoadFromSavedStatus(*ObjectHelper<LevelState>::JSonDeserialize(saved));
    restored->InitSavedGame(party);
    EXPECT_NE(CharacterVisual::FigureOf(HeroAt(0)), nullptr);
    EXPECT_EQ(CharacterVisual::FigureOf(HeroAt(1)), nullptr);
    EXPECT_EQ(restored->GetSquare(Sq(0, 0)[0], Sq(0, 0)[1])->Character, party[0]);
    CharacterVisual::Install(nullptr);
}

// Only monsters are discovered: a creature fighting on the heroes' side, found in the dark, never joins the CPU
// turn.
TEST_F(TurnsTest, ACreatureOfTheHeroesSideFoundInTheDarkIsNoEnemyDiscovered) {
    Build({"1#."});
    const BoardCell dark = Sq(0, 2);
    ASSERT_FALSE(level->GetSquare(dark[0], dark[1])->IsVisibleToHeroes);
    auto ally = std::make_shared<Enemy>(GVConsts::EnemiesTypes::evo_golem, dark[0], dark[1], true, false);
    // The ally is put on the square directly, without a spawn, so that revealing the square is the
    // only thing that could bring it into play.
    level->GetSquare(dark[0], dark[1])->Character = ally;
    int discovered = 0;
    level->EnemyDiscovered.Add([&](Enemy&) { ++discovered; });
    level->SetVisibleToHeroes(nullptr, dark[0], dark[1]);
    EXPECT_EQ(discovered, 0);
    EXPECT_TRUE(level->PlayingEnemies.empty());
    EXPECT_FALSE(ally->IsInPlay);
}

// Every character is first shown to have a figure, so a missing one afterwards is due to the
// removal. The statuses are set by hand, which leaves the sweep as the only step that can take the
// two dead ones away.
TEST_F(TurnsTest, TheFiguresOfCharactersNoLongerPlayingAreRemoved) {
    Build({"1 2 g g"}, 2);
    CharacterVisual::Install(eng::GameObject::Create("Figures"));
    for (auto* c : std::initializer_list<LevelCharacter*>{&HeroAt(0), &HeroAt(1), &EnemyAt(0), &EnemyAt(1)}) {
        c->InitAsset();
        ASSERT_NE(CharacterVisual::FigureOf(*c), nullptr) << c->Name;
    }
    // Uninstalling does not drop the figures already built: those of the two survivors are still
    // found below.
    CharacterVisual::Install(nullptr);
    HeroAt(1).Status = GVConsts::CharStatuses::Dead;
    EnemyAt(0).Status = GVConsts::CharStatuses::Dead;
    turns->RemoveDeadCharacters();
    EXPECT_NE(CharacterVisual::FigureOf(HeroAt(0)), nullptr);
    EXPECT_EQ(CharacterVisual::FigureOf(HeroAt(1)), nullptr);
    EXPECT_EQ(CharacterVisual::FigureOf(EnemyAt(0)), nullptr);
    EXPECT_NE(CharacterVisual::FigureOf(EnemyAt(1)), nullptr);
}

TEST_F(TurnsTest, ZeroDamageDoesNotCheckTheLevel) {
    Build({"1 g"});
    HeroAt(0).Status = GVConsts::CharStatuses::Dead;  // dead without a level check yet
    // The only hero is already dead, so a level check here would report a failed level; the empty
    // log shows that zero damage skips it.
    EXPECT_FALSE(turns->RemoveCharacterLife(EnemyAt(0), &HeroAt(0), 0, {}));
    EXPECT_TRUE(scene->calls.empty());
}

// The only enemy has no action left, so the turn is handed back inside the call itself, with no
// frame run and no other call recorded.
TEST_F(TurnsTest, ACpuTurnWithoutAbleEnemiesEndsAtOnce) {
    Build({"1 . . . . . . . g"});
    EnemyAt(0).SetCurrentAttackOrSearchActions(0);
    turns->ContinueCpuTurn();
    EXPECT_EQ(scene->calls, std::vector<std::string>{"EndCpuTurn"});
}

// The scene can decline the CPU's turn. Then not even the end of the turn is reported, however
// many of these frames pass.
TEST_F(TurnsTest, NothingAdvancesWhileTheSceneDoesNotHandleTheCpu) {
    Build({"1 g"});
    scene->cpuHandled = false;
    turns->BeginCpuTurn(false);
    Frames(20);
    EXPECT_TRUE(scene->calls.empty());
}

// Three enemies next to the hero; the first attack throws. Each enemy still acts in turn, every one waits the
// think time, and the turn goes back to the player.
TEST_F(TurnsTest, ACpuTurnWhoseActionThrowsStillHandsOverToThePlayer) {
    Build({"g 1 g",
           "     ",
           "  g  "});
    scene->throwOnAttack = true;
    turns->BeginCpuTurn(false);
    EXPECT_EQ(scene->Count("EndCpuTurn"), 0);
    // One frame of 0.3 seconds is still within the first enemy's think time.
    Frames(1, 0.3f);
    EXPECT_TRUE(std::none_of(scene->calls.begin(), scene->calls.end(),
                             [](const auto& c) { return c.rfind("AttackEnemy", 0) == 0; }));  // still thinking
    // Two more seconds in steps of 0.1 leave room for three think times and three attacks.
    Frames(20, 0.1f);
    int attacks = 0;
    for (const auto& c : scene->calls) attacks += c.rfind("AttackEnemy", 0) == 0;
    // The attack that throws is counted as well, because the scene records it.
    EXPECT_EQ(attacks, 3);
    EXPECT_EQ(scene->Count("EndCpuTurn"), 1);
    // Actions are spent even when the attack throws; an enemy that kept its action could be picked
    // again and hold up the end of the turn.
    for (const auto& enemy : level->PlayingEnemies) EXPECT_EQ(enemy->CurrentAttackOrSearchActions(), 0);
}

TEST_F(TurnsTest, AnEnemyWalksUpToTheHeroThenAttacksIt) {
    Build({"1 . . g"});
    Enemy& goblin = EnemyAt(0);
    turns->BeginCpuTurn(false);
    Frames(80);
    // A call that was not recorded gives the end of the log, which would also pass the comparison
    // for the attack, so the count further down is what proves that the attack took place.
    const auto at = [&](const std::string& call) { return std::find(scene->calls.begin(), scene->calls.end(), call); };
    EXPECT_LT(at("MoveEnemy enemy1"), at("AttackEnemy enemy1 hero1 Attack"));
    // The goblin starts at column 6 and stops at column 2, the square beside the hero at column 0.
    EXPECT_EQ((BoardCell{goblin.Row, goblin.Col}), Sq(0, 2));
    EXPECT_EQ(scene->Count("AttackEnemy enemy1 hero1 Attack"), 1);
    EXPECT_EQ(scene->calls.back(), "EndCpuTurn");
    EXPECT_EQ(scene->Count("EndCpuTurn"), 1);
}

// A move with an empty path completes on the next frame, never inside the call that started it.
TEST_F(TurnsTest, AMoveThatCompletesAtOnceContinuesOnTheNextFrame) {
    Build({"1 . . g"});
    Enemy& goblin = EnemyAt(0);
    int completions = 0;
    goblin.MovementCompleted.Add([&](LevelCharacter&) { ++completions; });
    turns->Walker(goblin).MoveCharacter({});
    // A listener told inside the starting call could begin the next action before this one has
    // returned; the count is still 0 here and becomes 1 after a single frame.
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(goblin.Status, GVConsts::CharStatuses::Normal);
}

TEST_F(TurnsTest, AnEnemyFarAwayWalksAsFarAsItsStepsAllowAndEnds) {
    Build({"1 . . . . . . . . . . . . . . . . . . . . . . . . g"});
    Enemy& goblin = EnemyAt(0);
    CharacterTurns::BeginTurn(goblin, false);
    const int steps = goblin.CurrentMovementSteps();
    ASSERT_GT(steps, 0);
    // The walk has to be shorter than the corridor, otherwise the path would end beside the hero
    // and not where the steps run out.
    ASSERT_LT(steps, 24);
    AIEngine& ai = *goblin.AI;
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Move);
    EXPECT_EQ(static_cast<int>(ai.GetMovePath().size()), steps);
    EXPECT_EQ(ai.GetAttackTarget(), nullptr);
    // The AI only plans, so the goblin has not moved in between, yet the second request ends its
    // turn and does not offer another walk.
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Complete);
}

// The wall parts the goblin from the hero, so the very first request ends the turn without a walk
// towards a target it cannot get to.
TEST_F(TurnsTest, AnEnemyWithNoHeroInReachCompletes) {
    Build({"1 # g"});
    AIEngine& ai = *EnemyAt(0).AI;
    CharacterTurns::BeginTurn(EnemyAt(0), false);
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Complete);
}

// Next to its target the enemy skips the move stage: the first request is already the attack, and
// the path stays empty.
TEST_F(TurnsTest, AnAdjacentEnemyAttacksWithoutMoving) {
    Build({"1 g"});
    AIEngine& ai = *EnemyAt(0).AI;
    CharacterTurns::BeginTurn(EnemyAt(0), false);
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    EXPECT_EQ(ai.Status, AIEngine::AIStatuses::Attack);
    EXPECT_EQ(ai.GetAttackTarget(), &HeroAt(0));
    EXPECT_TRUE(ai.GetMovePath().empty());
}

// After walking up to a target that has meanwhile left play, the enemy does not attack it.
TEST_F(TurnsTest, AfterAMoveTheEnemyAttacksOnlyATargetStillInReach) {
    Build({"1 . . g"});
    Enemy& goblin = EnemyAt(0);
    CharacterTurns::BeginTurn(goblin, false);
    AIEngine& ai = *goblin.AI;
    ai.BeginTurn();
    ai.CalculateNextAction(*level);
    ASSERT_EQ(ai.Status, AIEngine::AIStatuses::Move);
    // The hero leaves between the two requests, after the walk towards it was planned. The second
    // request has to look at the target's status again and not rely on the earlier choice.
    HeroAt(0).Status = GVConsts::CharStatuses::Exited;
    ai.CalculateNextAction(*level);
    EXPECT_NE(ai.Status, AIEngine::AIStatuses::Attack);
}

TEST_F(TurnsTest, ASingleCandidateIsChosenWithoutADraw) {
    Build({"1 g"});
    AIEngine& ai = *EnemyAt(0).AI;
    // A copy of the generator taken before the choice. If choosing drew even one number, the live
    // generator would be ahead and the next numbers of the two would differ. Keeping the draw out
    // matters for seeded games, where one extra draw shifts all later ones.
    eng::Random before = GVGameContext::Rnd;
    auto best = ai.CalculateBestTarget({{party[0], {}, 0, false}});
    EXPECT_EQ(best.Character, party[0]);
    EXPECT_EQ(GVGameContext::Rnd.NextUInt32(), before.NextUInt32());
}

// Two conditions close the exit, a living boss and an unsearched special item, and the test lifts
// them one at a time. The first boss's death is reported at once but changes nothing while the
// second lives, and with both dead the item alone still keeps the exit disabled.
TEST_F(TurnsTest, TheBossAndTheSpecialItemKeepTheExitClosedUntilBothBossesAreGone) {
    Build({"1 . G . G . * . X"});
    LevelItem* exit = level->GetSquare(Sq(0, 16)[0], Sq(0, 16)[1])->Item.get();
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->IsExitDisabled());
    turns->RemoveCharacterLife(EnemyAt(0), &HeroAt(0), 1000, {});
    EXPECT_EQ(scene->Count("BossKilled"), 1);
    EXPECT_TRUE(level->IsBossRequiredToExitAndAlive);  // the second boss still lives
    turns->RemoveCharacterLife(EnemyAt(1), &HeroAt(0), 1000, {});
    EXPECT_FALSE(level->IsBossRequiredToExitAndAlive);
    EXPECT_TRUE(exit->IsExitDisabled());  // the special item is still unsearched
    LevelItem* special = level->GetSquare(Sq(0, 12)[0], Sq(0, 12)[1])->Item.get();
    ItemSearchHandler::GetRewardForSearchItem(HeroAt(0), *special);
    EXPECT_EQ(scene->Count("SpecialItemFound"), 1);
    EXPECT_FALSE(exit->IsExitDisabled());
}

TEST_F(TurnsTest, OutsideCombatThePartyFollowsTheLeader) {
    struct Follow : FakeGameScene {
        bool IsFollowHeroEnabled() override { return true; }
    };
    auto follow = std::make_shared<Follow>();
    // The following scene replaces the fixture's own before the board is built, so that the walk
    // below asks this one whether the party follows.
    IGameSceneCallbacks::Install(follow);
    Build({"1 2 . . . . ."}, 2);
    // An empty list of playing enemies is what puts the party outside combat.
    level->PlayingEnemies.clear();
    HeroAt(0).SetCurrentMovementSteps(3);
    HeroAt(1).SetCurrentMovementSteps(3);
    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightCharacterMovements(*level, HeroAt(0), 3);
    // The only way to column 6 leads over the second hero's square at column 2, so a hero's path
    // may pass through a companion though it may not end there.
    LevelActions::MoveCharacter(*level, HeroAt(0), *level->GetSquare(Sq(0, 6)[0], Sq(0, 6)[1]));
    Frames(80);
    EXPECT_EQ((BoardCell{HeroAt(0).Row, HeroAt(0).Col}), Sq(0, 6));
    // The follower ends next to the leader, never on its square; of two squares as near, the first offered.
    EXPECT_EQ((BoardCell{HeroAt(1).Row, HeroAt(1).Col}), Sq(0, 4));
}

// A walk whose last squares were taken meanwhile stops on the last free square of its path.
TEST_F(TurnsTest, AWalkNeverEndsOnATakenSquare) {
    Build({"1 . . . 2"}, 2);
    Hero& first = HeroAt(0);
    first.SetCurrentMovementSteps(4);
    LevelMoves::ClearTileHighlights(*level);
    LevelMoves::HighlightCharacterMovements(*level, first, 4);
    const LevelSquare& target = *level->GetSquare(Sq(0, 6)[0], Sq(0, 6)[1]);
    // The path leaves out the starting square: columns 2, 4 and 6.
    ASSERT_EQ(level->HighlightPath(target).size(), 3u);
    LevelActions::MoveCharacter(*level, first, target);
    // One frame sets the first hero walking with its path already fixed, so the square is taken
    // during the walk and not before it.
    Frames(1);
    // The second hero steps onto the square the first one walks to.
    turns->Walker(HeroAt(1)).MoveCharacter({Sq(0, 6)});
    Frames(80);
    // Column 6 is occupied by then, so the walk falls back to column 4, and each square must name
    // the hero that really stands on it.
    EXPECT_EQ((BoardCell{first.Row, first.Col}), Sq(0, 4));
    EXPECT_EQ((BoardCell{HeroAt(1).Row, HeroAt(1).Col}), Sq(0, 6));
    EXPECT_EQ(level->GetSquare(Sq(0, 4)[0], Sq(0, 4)[1])->Character.get(), &first);
    EXPECT_EQ(level->GetSquare(Sq(0, 6)[0], Sq(0, 6)[1])->Character.get(), &HeroAt(1));
}

TEST_F(TurnsTest, ABagGivesItsGoldAndTheItemsThereIsRoomFor) {
    Build({"1 . . . g"});
    Hero& hero = HeroAt(0);
    const auto bag = Sq(0, 2);
    // Two cards dropped on one square end up in the same bag. The purse is worth 25 gold and the
    // other card needs a free place among the hero's items.
    const auto dropBag = [&] {
        LevelActions::DropCardItem(*level, bag[0], bag[1], std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::GoldPurse, 25));
        LevelActions::DropCardItem(*level, bag[0], bag[1], std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0));
    };
    dropBag();
    // Emptied so that there is room and the single item found later can only come from the bag.
    hero.Items.clear();
    LevelActions::MoveCharacter(*level, hero, bag[0], bag[1]);
    Frames(40);
    // Gold is paid out and takes no item place, so the hero holds one item and not two. The bag,
    // now empty, disappears from the square.
    EXPECT_EQ(scene->gold, 25);
    ASSERT_EQ(hero.Items.size(), 1u);
    EXPECT_EQ(scene->Count("OpenItemDialog"), 1);
    EXPECT_FALSE(level->GetSquare(bag[0], bag[1])->Item);

    // With no room left the item stays in the bag.
    LevelActions::MoveCharacter(*level, hero, Sq(0, 0)[0], Sq(0, 0)[1]);
    Frames(40);
    while (hero.HasSpaceForMoreItems()) hero.Items.push_back(std::make_shared<GameCardItem>());
    dropBag();
    LevelActions::MoveCharacter(*level, hero, bag[0], bag[1]);
    Frames(40);
    // The second purse is paid even to a hero with full hands, 25 + 25 = 50, and only the other
    // card remains in the bag. No item was taken, so the dialog count stays at one.
    EXPECT_EQ(scene->gold, 50);
    ASSERT_TRUE(level->GetSquare(bag[0], bag[1])->Item);
    EXPECT_EQ(level->GetSquare(bag[0], bag[1])->Item->DroppedCards.size(), 1u);
    EXPECT_EQ(scene->Count("OpenItemDialog"), 1);
}

// A stunned hero loses the turn's actions yet stays first in the selection order; the stun lasts one turn.
TEST_F(TurnsTest, AStunnedHeroSkipsItsTurnButKeepsItsPlace) {
    Build({"1 . 2 . . . . . . . . . . . g"}, 2);
    HeroAt(0).IsSkippingNextTurn = true;
    HeroAt(0).SetCurrentMovementSteps(5);
    HeroAt(1).SetCurrentMovementSteps(5);
    turns->BeginPlayerTurn(false);
    EXPECT_EQ(scene->calls.front(), "SelectCharacter hero1");
    // The steps set by hand do not help the stunned hero: it may not move and has no action, while
    // its companion gets the usual one.
    EXPECT_EQ(HeroAt(0).CurrentAttackOrSearchActions(), 0);
    EXPECT_FALSE(HeroAt(0).IsMovementAllowed());
    EXPECT_EQ(HeroAt(1).CurrentAttackOrSearchActions(), 1);
    turns->EndPlayerTurn();
    EXPECT_EQ(level->CurrentTurn, 1);
    turns->BeginPlayerTurn(false);
    // The first turn used up the stun, so the hero has its action back without anyone resetting
    // the flag.
    EXPECT_EQ(HeroAt(0).CurrentAttackOrSearchActions(), 1);
}

// A clear visits only the squares marked since the last one: after a hero's and a monster's passes, each cleared
// in turn, no square of the board keeps a mark, a distance, a path or a key type.
TEST_F(TurnsTest, AClearLeavesNoMarkAnywhereOnTheBoard) {
    Build({"1 . . . . g",
           "           ",
           "2 . . . . ."},
          2);
    // Walks the whole board, not just the marked squares, since a square the clear forgot is
    // exactly what has to be found. Places without a square are null and are skipped.
    const auto expectAllClear = [&](const char* after) {
        for (const auto& row : level->Squares)
            for (const auto& square : row) {
                if (!square) continue;
                EXPECT_EQ(square->HighlightStatus(), HighlightStatuses::None) << after << " " << square->Row;
                EXPECT_EQ(square->MoveDistance, 0) << after;
                EXPECT_EQ(square->HighlightSteps, 0) << after;
                EXPECT_FALSE(square->IsNotedHighlighted) << after;
            }
    };
    HeroAt(0).SetCurrentMovementSteps(4);
    LevelMoves::HighlightPlayerActions(*level, HeroAt(0));
    // Proves that the pass did leave marks; on an unmarked board the check after the clear would
    // mean nothing.
    ASSERT_EQ(level->GetSquare(Sq(0, 4)[0], Sq(0, 4)[1])->HighlightStatus(), HighlightStatuses::Movement);
    LevelMoves::ClearTileHighlights(*level);
    expectAllClear("the hero's actions");

    // Two passes are laid over each other without a clear between them, and one clear has to
    // remove the marks of both.
    LevelMoves::HighlightCharacterMovements(*level, EnemyAt(0), 6);
    LevelMoves::HighlightPlayerAttacks(*level, EnemyAt(0));
    LevelMoves::ClearTileHighlights(*level);
    expectAllClear("the monster's moves");
}
