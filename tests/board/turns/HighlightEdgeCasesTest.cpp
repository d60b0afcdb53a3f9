#include "TurnsFixture.h"

#include "board/LevelMoves.h"
#include "board/LevelPrefabs.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardSpell.h"

// The marks the board offers a mover, drawn over its map: each square shows its mark ('.' none, 'M' movement,
// 'E' a monster's movement, 'A' attack, 'R' ranged attack, 'S' spell); separators and cells without a square
// stay blank.
namespace {

using HS = HighlightStatuses;

enum class Pass { HeroMoves, MonsterMoves, HeroMelee, HeroRanged, Backstab };

struct Case {
    const char* name;
    std::vector<std::string> map;
    Pass pass;
    bool allSeen;        // every square seen by the heroes; else what the heroes see from their starts
    std::vector<std::string> marks;
};

class HighlightEdgeCasesTest : public TurnsTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        eng::GameObject::Create("GameScene")->AddComponent<LevelPrefabs>();  // the colliders lines of sight hit
    }

    std::vector<std::string> Marks(const std::vector<std::string>& map) const {
        std::vector<std::string> marks;
        for (std::size_t r = 0; r < map.size(); ++r) {
            std::string row(map[r].size(), ' ');
            for (std::size_t c = 0; c < map[r].size(); c += 2) {
                if (r % 2 != 0 || map[r][c] == ' ') continue;
                const LevelSquare* square = level->GetSquare(static_cast<int>(r) + 4, static_cast<int>(c) + 4);
                row[c] = square ? Letter(square->HighlightStatus()) : '?';
            }
            marks.push_back(row);
        }
        return marks;
    }

    static char Letter(HS mark) {
        switch (mark) {
            case HS::None: return '.';
            case HS::Movement: return 'M';
            case HS::EnemyMovement: return 'E';
            case HS::Attack: return 'A';
            case HS::RangeAttack: return 'R';
            case HS::Spell: return 'S';
            default: return '*';
        }
    }
};

TEST_P(HighlightEdgeCasesTest, TheMarksOfferedAreTheRulesOnes) {
    const Case& c = GetParam();
    Build(c.map);
    if (c.allSeen)
        for (const auto& row : level->Squares)
            for (const auto& square : row)
                if (square) square->IsVisibleToHeroes = true;
    for (const auto& enemy : level->Enemies) enemy->SpriteRotation = 0;  // every back faces south
    LevelMoves::ClearTileHighlights(*level);
    Hero& hero = HeroAt(0);
    switch (c.pass) {
        case Pass::HeroMoves: LevelMoves::HighlightCharacterMovements(*level, hero, 5); break;
        case Pass::MonsterMoves: LevelMoves::HighlightCharacterMovements(*level, EnemyAt(0), 6); break;
        case Pass::HeroMelee:
        case Pass::HeroRanged: {
            auto weapon = std::make_shared<GameCardEquipment>();
            weapon->Effect.IsAllowDiagonalAttack = c.pass == Pass::HeroMelee;
            weapon->Effect.IsAllowRangedAttack = c.pass == Pass::HeroRanged;
            weapon->Effect.RangeSize = 4;
            hero.Equipments.push_back(weapon);
            CharacterTurns::BeginTurn(hero, true);
            LevelMoves::HighlightPlayerAttacks(*level, hero);
            break;
        }
        case Pass::Backstab: {
            GameCardSpell backstab;
            backstab.Target = GameCardSpell::SpellTargets::Enemy;
            backstab.Area = GameCardSpell::SpellAreas::Single;
            backstab.AreaSize = 4;
            backstab.Effect.JumpAndBackstabEnemy = 1;
            LevelMoves::HighlightSpellTargets(*level, hero, backstab);
            break;
        }
    }
    EXPECT_EQ(Marks(c.map), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HighlightEdgeCasesTest,
    ::testing::Values(
        // The door stops the heroes' sight: one step into the dark past it, no further.
        Case{"OneStepIntoTheDarkPastADoor",
             {"1 . .D. . ."},
             Pass::HeroMoves, false,
             {". M M M . ."}},
        // A monster reaches the hero's square as a target but never floods through it.
        Case{"AMonstersFloodStopsAtAHero",
             {"g . 1 . ."},
             Pass::MonsterMoves, true,
             {". E E . ."}},
        // A corner is next to the hero when one L-route is open and the corner is seen...
        Case{"ADiagonalThroughAnOpenLRoute",
             {"1 .",
              "   ",
              ". g"},
             Pass::HeroMelee, true,
             {". .",
              "   ",
              ". A"}},
        // ...not behind two closed separators, whatever is seen...
        Case{"ADiagonalBehindTwoWalls",
             {"1#.",
              "#  ",
              ". g"},
             Pass::HeroMelee, true,
             {". .",
              "   ",
              ". ."}},
        // ...and not while the corner is dark.
        Case{"ADiagonalIntoTheDark",
             {"1D.",
              "   ",
              ". g"},
             Pass::HeroMelee, false,
             {". .",
              "   ",
              ". ."}},
        // A ranged weapon marks a target further off; the one next to the hero keeps its melee mark.
        Case{"ARangedTargetNextToTheHeroKeepsTheAttackMark",
             {"1 g . . g"},
             Pass::HeroRanged, true,
             {". A . . R"}},
        // A backstab lands only behind an enemy whose back square is free (the second's is walled off).
        Case{"ABackstabMarksOnlyEnemiesWithAFreeBack",
             {"1 g . g",
              "      #",
              "  . . ."},
             Pass::Backstab, true,
             {". S . .",
              "       ",
              "  . . ."}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
