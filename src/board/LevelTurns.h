#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "characters/CharacterWalk.h"
#include "engine/objects/Component.h"

class Enemy;
class Level;
class LevelCharacter;
class LevelItem;

// The board's turn engine, on the board's own scene object: it begins and ends the player's and the CPU's
// turns, steps the CPU turn enemy by enemy with a think time before each action, applies damage, removes dead
// and exited characters, decides when the level is won or lost, and steps every walking character each frame.
// The game scene is reached through IGameSceneCallbacks.
class LevelTurns : public eng::Component {
public:
    static constexpr float CPU_THINK_TIME = 0.35f;

    // The turn engine of the live board, or null.
    static LevelTurns* Instance();
    Level& GetLevel() const { return *level; }

    // --- turns
    void BeginPlayerTurn(bool isFromSavedGame);
    // CurrentTurn grows by one first.
    void EndPlayerTurn();
    // Nothing unless the game scene handles the CPU.
    void BeginCpuTurn(bool isFromSavedGame);
    // Picks the next able enemy and lets it think, or ends the CPU turn.
    void ContinueCpuTurn();
    // The current enemy acts once more; called after the think time, and again when its action is done.
    void ContinueCpuTurnAction();
    void EndCpuTurn();
    // The turn of a remote player: nothing is selected or highlighted here.
    void BeginMultiplayerGuestTurn();
    // The level's turn limit is set and the counter has reached it.
    bool IsTurnsLimitReached() const;

    bool HasPlayingEnemies() const;
    bool HasEnemiesPlayingTurn() const { return GetNextPlayingEnemyIndex() >= 0; }
    // The first enemy of PlayingEnemies still able to act this turn; -1 when none.
    int GetNextPlayingEnemyIndex() const;

    // --- damage and the level end
    // The one way health is lost; true when the character no longer plays. Damage to a character that no longer
    // plays is ignored.
    bool RemoveCharacterLife(LevelCharacter& character, LevelCharacter* attacker, int removeAmount,
                             const std::string& attackerAnimation);
    // Takes dead and exited characters off the board, then checks the level end.
    void CheckLevel(LevelCharacter* changedCharacter);
    // Reports a won or lost level, once per level.
    void CheckLevelComplete();
    // Equipment healing and splash damage after a hit.
    void HandleSuccessfulAttackEffects(LevelCharacter& attacker, LevelCharacter& defender, int damageAmount,
                                       const std::string& attackerAnimation);
    void HandleSuccessfulSpellEffects(LevelCharacter& caster);
    // Destroys the figures of heroes and enemies that no longer play (after the heroes management overlay).
    void RemoveDeadCharacters();

    // --- exit conditions, recounted from the board
    void SetBossKilled(Enemy& enemy);
    void SetSpecialItemSearched();

    // --- party and lookups
    void UnselectAllCharacters(bool unselectHeroes = true, bool unselectEnemies = true);
    bool IsAnyCharacterMoving() const;
    // Some character stepped each frame walks or has a completion waiting (CharacterWalk::IsBusy).
    bool IsAnyWalkerBusy() const;
    bool IsAnyCharacterOverOthers() const;
    std::vector<std::shared_ptr<LevelCharacter>> GetPlayingHeroes() const;
    int GetHeroesPlayingCount() const { return static_cast<int>(GetPlayingHeroes().size()); }
    // The next playing hero after currentChar, wrapping; null when currentChar is not playing.
    std::shared_ptr<LevelCharacter> GetNextPlayingHero(const LevelCharacter& currentChar) const;
    // Monsters (getMonsters) or the heroes' side around the character, diagonals included.
    std::vector<std::shared_ptr<LevelCharacter>> GetAdiacentChars(const LevelCharacter& character,
                                                                 bool getMonsters) const;
    // First match in Heroes, then Enemies; null for an empty id.
    LevelCharacter* GetCharacterById(const std::string& charId) const;
    // In Heroes; in PlayingEnemies; null for an empty id.
    LevelCharacter* GetHeroById(const std::string& charId) const;
    Enemy* GetPlayingEnemyById(const std::string& charId) const;
    std::vector<std::shared_ptr<LevelCharacter>> GetHeroesArrayCopy() const;
    std::vector<std::shared_ptr<Enemy>> GetPlayingEnemiesArrayCopy() const;

    // --- walking
    // Subscribes the board to the character's squares entered and walk ends (once per character).
    void AttachCharacter(LevelCharacter& character);
    // Every hero and enemy of the board; the game scene calls it once the board is set up.
    void AttachCharacters();
    // The board's own pointer to the character, or null when it is on none of its lists.
    std::shared_ptr<LevelCharacter> GetSharedCharacter(const LevelCharacter& character) const;
    // The walker of a character (made on first use).
    CharacterWalk& Walker(LevelCharacter& character);
    // One frame: every hero, then every playing enemy, one step along its path.
    void StepCharacters(float deltaTime);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndCpuEnemyTurn(Enemy& enemy);
    void RunAiAction(Enemy& enemy);

    Level* level = nullptr;
    bool isLevelEndReported = false;
    int actionSerial = 0;  // grows with every ContinueCpuTurnAction
    std::unordered_map<const LevelCharacter*, std::unique_ptr<CharacterWalk>> walkers;
    std::unordered_set<const LevelCharacter*> attached;
};
