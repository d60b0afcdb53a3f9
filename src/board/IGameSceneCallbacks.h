#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"

class Enemy;
class GameCardEquipment;
class GameCardItem;
class GameCardSpell;
class LevelCharacter;
class LevelItem;
class LevelSquare;

// What the board and the characters ask of the game scene, which owns selection, the dice panels, toasts, sounds
// and the level end. The game scene installs itself with Install; with none installed every call does nothing
// and the queries answer as a scene that handles the CPU and lets every character be selected; gold, statistics
// and achievements go to the installed IGameRecords (the game context's).
class IGameSceneCallbacks {
public:
    virtual ~IGameSceneCallbacks() = default;

    // --- turn flow
    virtual bool IsCpuHandled() { return true; }
    virtual bool IsCharacterSelectable(LevelCharacter&) { return true; }
    virtual bool IsFollowHeroEnabled() { return false; }
    virtual void SelectCharacter(LevelCharacter&, bool /*centerOnChar*/) {}
    // Another hero is selected as soon as a hero's walk ends (the automatic play), so the walker's movement is not
    // highlighted again.
    virtual bool IsNextHeroSelectedAfterWalk() { return false; }
    virtual void UnselectCharacter(LevelCharacter&) {}
    virtual void UpdateHeroesList() {}
    virtual void UpdateCharStatsOnly(LevelCharacter&) {}
    virtual void UpdateEnabledActions() {}
    virtual void HighlightsCleared() {}
    virtual void HighlightedSearchOrDisarm() {}
    virtual void EndCpuTurn() {}

    // --- level end, reported by the board's level check
    virtual void AllEnemiesKilled() {}
    virtual void LevelCompleted() {}
    virtual void LevelFailed() {}

    // --- enemy actions chosen by the AI; the scene calls the board's ContinueCpuTurnAction when each is done
    virtual void AttackEnemy(LevelCharacter& /*attacker*/, LevelCharacter& /*target*/, const std::string& /*animation*/,
                             GVConsts::AttackTypes) {}
    virtual void CastEnemySpell(LevelCharacter& /*caster*/, LevelCharacter& /*target*/,
                                const std::shared_ptr<GameCardSpell>&) {}
    virtual void MoveEnemy(Enemy&) {}

    // --- squares entered, items found, rewards
    virtual void TriggerTrap(LevelCharacter&, LevelItem&) {}
    virtual void AutoDisarmTrap(LevelCharacter&, LevelItem&) {}
    virtual void OpenItemDialog(const std::shared_ptr<GameCardItem>&) {}
    // A spell's card for information (an effect icon pressed) or as an enemy casts it.
    virtual void OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>&, bool /*playSfx*/,
                                      bool /*isEnemySpellCast*/) {}
    virtual void DropRewardForKill(LevelCharacter* /*attacker*/, Enemy&) {}
    virtual void SpecialItemFound() {}
    virtual void OpenedInventory() {}
    virtual void SpeakToItem(LevelItem&) {}
    // An equipment card found on the board goes to the playing dungeon's finds.
    virtual void AddFoundEquipment(const std::shared_ptr<GameCardEquipment>&) {}
    virtual void BossKilled(Enemy&) {}
    // The current slot's level gold grows (the statistics count it too).
    virtual void AddPlayerGold(int amount);
    // Returns the new creature's id, or empty when there was no room.
    virtual std::string EvokeCreature(LevelCharacter& /*caster*/, GVConsts::EnemiesTypes, int /*turns*/,
                                      const std::vector<std::string>& /*effects*/, const std::string& /*animation*/) {
        return {};
    }

    // --- statistics and achievements
    virtual void RecordDamage(bool isTaken, int amount);
    virtual void RecordEnemyKilled(Enemy& enemy);
    virtual void RecordGoldFound(int amount);
    virtual void RecordTrapDisarmed();
    virtual void RecordTrapDiscovered();
    virtual void RecordTurnPlayed();
    virtual void RecordItemSearched(bool isEmpty);

    // --- the player's actions on the board, asked for by taps and double taps on squares
    virtual bool IsPlayerTurn() { return false; }
    // The hero the player acts with, or null.
    virtual LevelCharacter* GetSelectedHero() { return nullptr; }
    virtual void MoveCharacter(LevelSquare&) {}
    // The selected hero attacks the enemy.
    virtual void AttackEnemy(LevelCharacter& /*enemy*/, const std::string& /*attackerAnimation*/,
                             GVConsts::AttackTypes) {}
    // The pending spell of the selected hero is cast on the target.
    virtual void CastSpellOnTarget(LevelCharacter& /*target*/) {}
    // The pending item of the selected hero goes to the target.
    virtual void PassItemToTarget(LevelCharacter& /*target*/) {}
    virtual void SearchItem(LevelItem&) {}
    virtual void DisarmTrap(LevelItem&) {}

    // --- feedback
    virtual void PlaySound(const std::string& /*name*/) {}
    virtual void ShowToast(const std::string& /*textKey*/, float /*seconds*/) {}
    // A toast the player caused, with the toast sound when asked.
    virtual void ShowToastMessage(const std::string& textKey, float seconds, bool /*playSfx*/) {
        ShowToast(textKey, seconds);
    }
    virtual void HandleException(const std::string& /*what*/) {}

    // The installed scene, or a do-nothing one.
    static IGameSceneCallbacks& Current();
    static void Install(std::shared_ptr<IGameSceneCallbacks> scene);
};
