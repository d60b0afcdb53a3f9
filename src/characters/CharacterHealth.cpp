/*
 * Applies the rules for damage, healing, stun, death, gold and leaving to a character.
 * RemoveHealthPoints is the way in for damage: it stores the new health and then continues with
 * Hurt or Kill, which show the blow through CharacterEffects and settle its consequences. State
 * lives in the character itself, while gold, drops and records go to the game scene callbacks.
 */
#include "characters/CharacterHealth.h"

#include <cmath>

#include "board/IGameSceneCallbacks.h"
#include "board/LevelTurns.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterTurns.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"

namespace {
using Statuses = GVConsts::CharStatuses;

// The hero that takes the credit for what a character did: a hero itself, or the evoker of a hero creature.
Hero* CreditedHero(LevelCharacter* attacker) {
    if (!attacker) return nullptr;
    if (auto* hero = dynamic_cast<Hero*>(attacker)) return hero;
    if (!attacker->IsHeroCreature || attacker->EvokerCharId.empty()) return nullptr;
    auto* turns = LevelTurns::Instance();
    // An evoker that is gone or is no Hero also ends as null, so callers need just one test.
    return turns ? dynamic_cast<Hero*>(turns->GetCharacterById(attacker->EvokerCharId)) : nullptr;
}
} // namespace

bool CharacterHealth::IsUnkillable(const LevelCharacter& character) {
    for (const auto& item : character.ItemEffects)
        if (item && item->IsUnkillableOneTurn) return true;
    return false;
}

bool CharacterHealth::IsExpiredCreature(const LevelCharacter& character) {
    // The evoker test matters: without it, any ordinary character with 0 turns would count as
    // expired.
    return !character.EvokerCharId.empty() && character.EvocationTurns == 0;
}

void CharacterHealth::RemoveHealthPoints(LevelCharacter& character, LevelCharacter* attacker, int removeAmount,
                                         const std::string& attackerAnimation) {
    // A blow without damage is no blow: nothing is shown or recorded, and effects that last until
    // hurt stay.
    if (removeAmount <= 0) return;
    const int health = character.CurrentHealthPoints() - removeAmount;
    if (IsUnkillable(character) || health > 0) {
        // An unkillable character with 5 points hit for 8 would stand at -3; it keeps 1 and is
        // treated as hurt by the full 8.
        character.SetCurrentHealthPoints(health <= 0 ? 1 : health);
        Hurt(character, attacker, removeAmount, attackerAnimation);
    } else {
        character.SetCurrentHealthPoints(0);
        Kill(character, attacker, removeAmount, attackerAnimation);
    }
    // Records the whole blow, not the points that were left: 10 damage against 3 health counts as
    // 10.
    IGameSceneCallbacks::Current().RecordDamage(!character.IsMonster(), removeAmount);
}

void CharacterHealth::Hurt(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                           const std::string& attackerAnimation) {
    CharacterEffects::Hurt(character, attacker, damageAmount, attackerAnimation);
    auto& effects = character.SpellEffects;
    // Ends spells that last until the first wound. Null entries are left in place.
    std::erase_if(effects, [](const auto& spell) {
        return spell && spell->Length == GameCardSpell::SpellLengths::UntilHurt;
    });
    auto* enemy = dynamic_cast<Enemy*>(&character);
    if (!enemy) return;
    if (Hero* hero = CreditedHero(attacker)) hero->StoreEnemyHurt(*enemy);
}

void CharacterHealth::Kill(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                           const std::string& attackerAnimation) {
    // Set before the effects and callbacks, so whatever they look up already finds the character
    // dead.
    character.Status = Statuses::Dead;
    CharacterEffects::Kill(character, attacker, damageAmount, attackerAnimation);
    auto* enemy = dynamic_cast<Enemy*>(&character);
    // A creature whose evocation ran out fades away: no gold, drop, kill record or achievement.
    if (character.IsMonster() && !IsExpiredCreature(character)) {
        // The gold text waits for the blow to land, like the death itself. The attacker's own gold
        // bonuses count here, not those of the hero credited for the kill.
        IncreasePlayerGold(attacker, character.GoldPerKill, CharacterEffects::AttackDelay(attacker, attackerAnimation));
        if (enemy) {
            if (Hero* hero = CreditedHero(attacker)) hero->StoreEnemyKilled(*enemy);
            IGameSceneCallbacks::Current().DropRewardForKill(attacker, *enemy);
            IGameSceneCallbacks::Current().RecordEnemyKilled(*enemy);
        }
    }
    // Stands apart from the block above, so a boss is reported even when it earns no reward.
    if (character.IsEnemyBoss && enemy) {
        if (auto* turns = LevelTurns::Instance()) turns->SetBossKilled(*enemy);
    }
    if (!attacker) return;
    // Depends on the attacker alone: any victim triggers the bonus, not just a monster.
    if (auto bonus = GetIncreaseAttackIfKillSpell(*attacker)) CharacterTurns::AddSpellEffects(*attacker, *bonus);
}

int CharacterHealth::IncreasePlayerGold(LevelCharacter* hero, int goldAmount, float displayDelay) {
    // Bonuses from active spells and passive abilities are added to one factor, not multiplied
    // with each other. Without a hero the player still gets the plain amount, but no text.
    float factor = 1;
    if (hero) {
        factor = hero->GetCurrentGoldFactor();
        for (const auto& spell : hero->SpellEffects)
            if (spell && spell->Effect.IncreaseGoldPct > 0) factor += spell->Effect.IncreaseGoldPct / 100;
        for (const auto& spell : hero->GetPassiveAbilities())
            if (spell && spell->Effect.IncreaseGoldPct > 0) factor += spell->Effect.IncreaseGoldPct / 100;
    }
    // Fractions are dropped: a factor of 1.75 on 10 gold pays 17.
    const int amount = static_cast<int>(factor * static_cast<float>(goldAmount));
    IGameSceneCallbacks::Current().AddPlayerGold(amount);
    if (hero) CharacterEffects::ShowGold(*hero, amount, displayDelay);
    return amount;
}

void CharacterHealth::IncreaseCurrentHealthPoints(LevelCharacter& character, int increaseLifePoints,
                                                  bool showEffect) {
    const int health = character.CurrentHealthPoints() + increaseLifePoints;
    // Healing stops at the maximum: 8 of 10 points healed by 5 gives 10, while the text shows 5.
    character.SetCurrentHealthPoints(std::min(health, character.GetMaxHealthPoints()));
    if (showEffect) CharacterEffects::CreateEffectHeal(character, increaseLifePoints);
}

std::shared_ptr<GameCardSpell> CharacterHealth::GetIncreaseAttackIfKillSpell(const LevelCharacter& character) {
    // The first matching ability wins; several do not add up.
    for (const auto& spell : character.GetPassiveAbilities())
        if (spell && spell->Effect.IncreaseAttackDicesIfKill > 0) return spell;
    return nullptr;
}

bool CharacterHealth::IsDefendingAttack(LevelCharacter& character) {
    auto& effects = character.SpellEffects;
    // Not a mere question: a true answer uses up one charge, so call it once per attack. The
    // search runs from the newest spell back.
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
        auto& spell = *it;
        if (!spell || spell->Effect.DefendNextAttacks <= 0) continue;
        // std::next(it).base() is the forward iterator to the same element. Erasing spoils the
        // reverse iterator, so the method returns right after. A spell with 2 charges survives the
        // first attack and goes with the second.
        if (--spell->Effect.DefendNextAttacks == 0) effects.erase(std::next(it).base());
        return true;
    }
    return false;
}

void CharacterHealth::Stun(LevelCharacter& character, const std::string& attackerAnimation) {
    // A second stun in the same wait neither adds a lost turn nor repeats the text.
    if (character.IsSkippingNextTurn) return;
    character.IsSkippingNextTurn = true;
    CharacterEffects::CreateEffectStun(character, attackerAnimation);
}

void CharacterHealth::ExitDungeon(LevelCharacter& character) {
    // The status changes even when the character has no figure to remove.
    character.Status = Statuses::Exited;
    CharacterEffects::ExitDungeon(character);
}
