#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "characters/DieRollResult.h"

class GameCardSpell;
class Level;
class LevelCharacter;

// The dice of a spell rolled in advance, so the dice panel shows the same roll the effect then uses.
struct SpellHandlerDiceResult {
    std::vector<DieRollResult> SpellDices;
    int DiceResult = 0;
};

// One cast of a spell card by a caster on a target: the effect applied at once (damage, healing, actions,
// evocation, transformation, trap clearing) or the spell attached to each target as a lasting effect.
class SpellHandler {
public:
    // RollDices: the cast rolled dice for the caller to show. Refused: the cast does nothing and costs nothing
    // (a return to normal form on a hero who is not transformed).
    enum class SpellHandlerResults { None = 0, RollDices = 1, Refused = 2 };

    LevelCharacter* Caster = nullptr;
    std::shared_ptr<GameCardSpell> Spell;
    int DiceResult = 0;
    std::vector<DieRollResult> SpellDices;
    bool IsAllowedMoreMovements = false;

    // Only immediate spells with dice have a result.
    static std::optional<SpellHandlerDiceResult> GetSpellDiceResult(const LevelCharacter& caster,
                                                                    const LevelCharacter* target,
                                                                    const GameCardSpell& spell);
    // A prepared dice result with dice is used instead of a new roll.
    SpellHandlerResults HandleSpellEffects(Level& level, LevelCharacter& caster, LevelCharacter* target,
                                           std::shared_ptr<GameCardSpell> spell,
                                           const std::optional<SpellHandlerDiceResult>& spellDiceResult);

private:
    SpellHandlerResults ApplyImmediate(Level& level, LevelCharacter& caster, LevelCharacter* target,
                                       const std::vector<LevelCharacter*>& targets,
                                       const std::optional<SpellHandlerDiceResult>& given);
    void RollOrTake(int dices, bool isDefense, const LevelCharacter* target,
                    const std::optional<SpellHandlerDiceResult>& given);
};
