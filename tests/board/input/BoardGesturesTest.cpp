/*
 * Sends taps and double taps to a small drawn board through the headless back end and checks which
 * actions its gestures ask of the scene. Table cases give a square, its mark, an optional change
 * to the board and the expected calls. Calls pile up in one list during a test, so the table's
 * test clears it between preparing the board and tapping. Separate tests cover marks laid by the
 * movement code, taps that miss, exceptions and the pick mask.
 */
#include "BoardInputFixture.h"

namespace {

using Marks = HighlightStatuses;

// One tap or double tap on a square with the square's mark and what the board asks of the scene.
struct TapCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    bool isDoubleTap;
    int row, col;  // map cell
    Marks mark;
    void (*arrange)(BoardInputTest&);
    // The full list of calls in order; empty means the gesture must ask nothing of the scene.
    std::vector<std::string> expected;
};

void CpuTurn(BoardInputTest& t) { t.input->playerTurn = false; }
void EnemyNotInPlay(BoardInputTest& t) { t.EnemyAt(0).IsInPlay = false; }
void ExitDisabled(BoardInputTest& t) { t.Square(0, 8).Item->SetIsExitDisabled(true); }
void ExitEnabled(BoardInputTest& t) { t.Square(0, 8).Item->SetIsExitDisabled(false); }
void SpellPending(BoardInputTest& t) { t.level->HighlightStatus = LevelHighlightStatuses::Spells; }
void PassPending(BoardInputTest& t) { t.level->HighlightStatus = LevelHighlightStatuses::Items; }
void ActionsShown(BoardInputTest& t) { t.level->HighlightStatus = LevelHighlightStatuses::Actions; }
void TrapSeen(BoardInputTest& t) { t.Square(2, 4).Item->SetIsVisibleToHeroes(true); }
void TrapUnseen(BoardInputTest& t) { t.Square(2, 4).Item->SetIsVisibleToHeroes(false); }

// Cells are given as drawn in the fixture: the recorder takes off the offset of 4, so a move to
// level square (4,6) reads "MoveCharacter 0,2". The last number of a PlayerAttack entry is the
// attack type cast to int.
const TapCase kCases[] = {
    // taps: first matching rule
    {"CpuTurnTapDoesNothing", false, 0, 4, Marks::Spell, CpuTurn, {}},
    {"SpellTargetIsCastOn", false, 0, 4, Marks::Spell, nullptr, {"CastSpellOnTarget enemy1"}},
    {"PassTargetGetsTheItem", false, 0, 0, Marks::ItemPass, nullptr, {"PassItemToTarget hero1"}},
    {"EnemyInPlayIsSelected", false, 0, 4, Marks::None, nullptr, {"SelectCharacter enemy1"}},
    {"HeroIsSelected", false, 0, 0, Marks::None, nullptr, {"SelectCharacter hero1"}},
    {"UndiscoveredEnemyIsNotSelectable", false, 0, 4, Marks::None, EnemyNotInPlay, {}},
    {"MoveOntoAnUndiscoveredEnemysSquare", false, 0, 4, Marks::Movement, EnemyNotInPlay, {"MoveCharacter 0,4"}},
    {"MoveSquareMovesTheHero", false, 0, 2, Marks::Movement, nullptr, {"MoveCharacter 0,2"}},
    {"DisabledExitIsNotEntered", false, 0, 8, Marks::Movement, ExitDisabled, {}},
    {"EnabledExitIsEntered", false, 0, 8, Marks::Movement, ExitEnabled, {"MoveCharacter 0,8"}},
    {"TapElsewhereDropsThePendingSpell", false, 0, 2, Marks::None, SpellPending, {"HighlightsCleared"}},
    {"TapElsewhereDropsThePendingPass", false, 2, 2, Marks::None, PassPending, {"HighlightsCleared"}},
    {"TapElsewhereWithNothingPending", false, 0, 2, Marks::None, ActionsShown, {}},
    {"SearchMarkIsNoTapAction", false, 2, 2, Marks::Search, nullptr, {}},
    // double taps: by the square's mark
    {"DoubleTapSearchesAChest", true, 2, 2, Marks::Search, nullptr, {"SearchItem 2,2"}},
    {"DoubleTapSearchesWithNoRoom", true, 2, 2, Marks::SearchFull, nullptr, {"SearchItem 2,2"}},
    {"DoubleTapOpensWithTheKey", true, 2, 2, Marks::Key, nullptr, {"SearchItem 2,2"}},
    {"DoubleTapOnALockedChestOnlyToasts", true, 2, 2, Marks::Lock, nullptr, {"ToastMessage gameChestLocked 2 sfx"}},
    {"DoubleTapSearchWithoutAnItem", true, 0, 2, Marks::Search, nullptr, {}},
    {"DoubleTapDisarmsASeenTrap", true, 2, 4, Marks::Disarm, TrapSeen, {"DisarmTrap 2,4"}},
    {"DoubleTapLeavesAnUnseenTrap", true, 2, 4, Marks::Disarm, TrapUnseen, {}},
    {"DoubleTapAttacksInMelee", true, 0, 4, Marks::Attack, nullptr, {"PlayerAttack enemy1 Attack 0"}},
    {"DoubleTapShootsARangedAttack", true, 0, 4, Marks::RangeAttack, nullptr, {"PlayerAttack enemy1 AttackRanged 1"}},
    {"DoubleTapAttacksWithTheWand", true, 2, 8, Marks::WandAttack, nullptr, {"PlayerAttack enemy2 AttackSpell 2"}},
    {"DoubleTapAttackNeedsAnEnemy", true, 0, 0, Marks::Attack, nullptr, {}},
    {"DoubleTapOnAMoveSquareDoesNothing", true, 0, 2, Marks::Movement, nullptr, {}},
    {"CpuTurnDoubleTapDoesNothing", true, 2, 2, Marks::Search, CpuTurn, {}},
};

class BoardTapTest : public BoardInputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BoardTapTest, AsksTheSceneForTheSquaresAction) {
    const TapCase& c = GetParam();
    // Stops a case early if the drawn map no longer puts enemy1 at (0,4), since the table names
    // both by hand.
    ASSERT_EQ(EnemyAt(0).Name, "enemy1");
    ASSERT_EQ(Square(0, 4).Character.get(), &EnemyAt(0));
    if (c.arrange) c.arrange(*this);
    Square(c.row, c.col).SetHighlightStatus(c.mark);
    input->calls.clear();
    if (c.isDoubleTap) {
        // The pair must not also count as a single tap: on enemy1 marked Attack the list holds the
        // attack but no SelectCharacter, and on a Movement square it stays empty.
        DoubleTapSquare(c.row, c.col);
    } else {
        TapSquare(c.row, c.col);
    }
    EXPECT_EQ(input->calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardTapTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(BoardInputTest, TheMovementFloodsMarksAreWhatATapMovesTo) {
    HeroAt(0).SetCurrentMovementSteps(2);
    // The mark comes from the game's own highlighting of hero1's actions, not from the test, so
    // the flood and the tap are held to the same mark.
    LevelMoves::HighlightPlayerActions(*level, HeroAt(0));
    ASSERT_EQ(Square(0, 2).HighlightStatus(), Marks::Movement);
    input->calls.clear();
    TapSquare(0, 2);
    EXPECT_EQ(input->calls, std::vector<std::string>{"MoveCharacter 0,2"});
}

TEST_F(BoardInputTest, TapsOffTheBoardAreIgnoredAndErrorsGoToTheScene) {
    // A live target elsewhere: a tap near the screen's corner that was wrongly matched to this
    // square would record a move.
    Square(0, 2).SetHighlightStatus(Marks::Movement);
    driver.Tap({2.0f, 2.0f});
    driver.Wait(0.5f);
    EXPECT_TRUE(input->calls.empty());

    // The fake throws before it records the move, so the one entry expected is the exception's
    // text, caught and handed to HandleException.
    input->throwOnMove = true;
    TapSquare(0, 2);
    EXPECT_EQ(input->calls, std::vector<std::string>{"HandleException no way"});
}

TEST_F(BoardInputTest, PicksLookAtTheSquaresLayerOnlyWhileTheBoardListens) {
    // Items and figures sit on their own layers; the board's picks look at the squares' layer alone.
    EXPECT_EQ(eng::EventSystem::Instance().PickMask, eng::Layers::Bit(eng::Layers::NameToLayer("RAYCAST")));
    gestures->Owner()->SetActive(false);
    EXPECT_EQ(eng::EventSystem::Instance().PickMask, eng::Layers::ALL);
    // Marked so that the tap would move the hero if the gestures still listened; on an unmarked
    // square an empty list would prove nothing.
    Square(0, 2).SetHighlightStatus(Marks::Movement);
    driver.Tap(ScreenPoint(0, 2));
    driver.Wait(0.5f);
    EXPECT_TRUE(input->calls.empty());  // no handlers while the board is disabled
}

}  // namespace
