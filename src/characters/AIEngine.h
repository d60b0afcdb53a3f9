#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/LevelSquare.h"
#include "core/GVConsts.h"

class Enemy;
class GameCardSpell;
class Level;
class LevelCharacter;

// The enemy AI: during the CPU turn the board asks the current enemy's engine, one step at a time, for its next
// action (a melee, ranged or wand attack, a spell, a move, or the end of its turn) and carries it out. It
// decides from the board's highlighting of the enemy's reach, its castable spells and a scoring of the targets.
class AIEngine {
public:
    enum class AIStatuses { None = 0, Move = 1, Attack = 2, AttackRanged = 3, AttackWand = 4, Spell = 5, Complete = 6 };
    static constexpr int MAX_TURNS_TO_REACH_TARGET = 4;

    // A possible target; smaller SortValue is better.
    struct TargetPath {
        std::shared_ptr<LevelCharacter> Character;
        std::vector<BoardCell> Path;  // empty for attacks and spells from where the enemy stands
        int SortValue = 0;
        bool IsWandAttack = false;
    };

    explicit AIEngine(Enemy& enemy);

    AIStatuses Status = AIStatuses::None;

    // Keeps the target it chases from turn to turn.
    void BeginTurn();
    void CalculateNextAction(Level& level);
    const std::vector<BoardCell>& GetMovePath() const { return movePath; }
    LevelCharacter* GetAttackTarget() const { return attackTarget.get(); }
    const std::shared_ptr<GameCardSpell>& GetCastingSpell() const { return castingSpell; }
    // An attack, spell or move is under way and the game scene reports its end.
    bool IsActing() const;
    void Dispose();

    // Best first; fewer than two candidates are returned as they are, without a draw.
    TargetPath CalculateBestTarget(std::vector<TargetPath> candidates);

private:
    void CalculateFirstAction(Level& level);
    void CalculateSpellAction(Level& level);
    void CalculateRangeAttackAction(Level& level);
    bool IsSelfCastNeeded(Level& level, const GameCardSpell& spell) const;
    // The target still plays and stands in the enemy's reach.
    bool IsTargetInReach(Level& level) const;

    Enemy* enemy;
    std::shared_ptr<LevelCharacter> currentPathTarget;
    std::vector<BoardCell> movePath;
    std::shared_ptr<LevelCharacter> attackTarget;
    std::shared_ptr<GameCardSpell> castingSpell;
};
