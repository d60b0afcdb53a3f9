#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelSquare.h"
#include "core/EditorLevelInfo.h"
#include "core/GVConsts.h"
#include "core/GameSettings.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/AutoPlayStats.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class CameraRig;
}
class EditorQuestInfo;
class CombatHandler;
class Enemy;
class GameCardSpell;
class Level;
class LevelCharacter;
class LevelTurns;

// The controller of one dungeon level in play: it builds the board, runs the turn cycle with its toasts and
// think times, resolves the enemies' actions through the rules, and ends the level with its prize or failure.
// The board and the characters reach it through IGameSceneCallbacks, which it installs while it lives.
class GameScene : public BaseUIScene {
public:
    static constexpr float LEVEL_FAILED_WAIT_TIME = 2.0f;
    static constexpr float LEVEL_COMPLETE_WAIT_TIME = 1.8f;
    static constexpr float EVENT_WAIT_TIME_STD = 0.8f;
    static constexpr float EVENT_WAIT_TIME_MEDIUM = 0.9f;
    static constexpr float EVENT_WAIT_TIME_LONG = 2.0f;
    static constexpr float EVENT_WAIT_TIME_PARTICLES = 0.0f;
    static constexpr float ENEMY_SPELL_SHOW_TIME = 2.7f;
    static constexpr float XAUTO_WAIT_HERO_TURN = 0.1f;
    static constexpr float XAUTO_WAIT_ENEMY_TURN = 0.2f;
    // Automatic play gives up after this many turns, so a level the heroes cannot finish still ends.
    static constexpr int XAUTO_MAX_TURNS = 400;

    // The live scene, or null.
    static GameScene* Instance();

    // The level to play, given before the scene starts (until the save slots feed it).
    void SetLevel(std::shared_ptr<EditorQuestInfo> quest, EditorLevelInfo levelInfo,
                  std::vector<std::shared_ptr<LevelCharacter>> party);
    // Starts the automatic play once the level is built.
    bool IsAutoPlayRequested = false;

    // The window's camera; none when headless. The board's figures are built only with a camera.
    eng::Ref<eng::CameraRig> cameraRig;
    Level* level = nullptr;
    LevelTurns* turns = nullptr;
    LevelCharacter* SelectedHero = nullptr;
    LevelCharacter* SelectedEnemy = nullptr;
    GVConsts::GameStatuses Status = GVConsts::GameStatuses::PlayerTurn;
    bool isNewGame = true;
    // The player's settings the scene follows (dice display times); defaults until the game context gives them.
    GameSettings settings;
    // Gold found in this level and enemies killed in it.
    int LevelGold = 0;
    int LevelKills = 0;

    // Raised with the text key and seconds of every toast (the toast panel shows it).
    eng::Event<const std::string&, float> ToastShown;
    // Raised once when the level ends, won or lost.
    eng::Event<bool> LevelEnded;

    // --- statuses
    bool IsGamePlaying() const;
    bool IsPlayerTurn() const { return Status == GVConsts::GameStatuses::PlayerTurn; }
    bool IsGuestTurn() const { return Status == GVConsts::GameStatuses::GuestTurn; }
    bool IsCharacterSelectable(const LevelCharacter& character) const;
    // While the automatic play runs it drives the enemies itself.
    bool IsCpuHandled() const { return !isAutoPlaying; }

    // --- turn cycle
    void BeginPlayerTurn(bool isFromSavedGame, bool showToast, bool showMovementDiceSpin);
    // The End Turn button.
    void EndPlayerTurn();
    void BeginCpuTurn(bool isFromSavedGame);
    void EndCpuTurn();
    // Hands the CPU turn back to the board after an enemy's attack or spell.
    void ContinueCpuTurn();
    // False when the turn limit is reached (the level then fails).
    bool CheckTurnsLimit();

    // --- selection
    void SelectCharacter(LevelCharacter& character, bool centerOnChar);
    void UnselectCharacter(LevelCharacter& character);

    // --- enemy actions chosen by the AI
    void AttackEnemy(LevelCharacter& attacker, LevelCharacter& target, const std::string& attackerAnimation,
                     GVConsts::AttackTypes attackType);
    void CastEnemySpell(LevelCharacter& caster, LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell);
    void MoveEnemy(Enemy& enemy);

    // --- level end
    void LevelCompleted();
    void LevelFailed();

    // --- feedback
    void ShowToastMessage(const std::string& message, float length, bool playSfx);
    void PlaySfx(const std::string& sfxName, float volume = 0.95f);

    // --- automatic play
    void XTestAutoStart();
    void XBeginHeroTurn();
    void XNextHeroTurn();
    void XAutoSelectedHero_MovementCompleted(LevelCharacter& character);
    void XBeginEnemyTurn();
    void XNextEnemyTurn();
    void SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool isEnemyTurn);
    // The statistics of the automatic play so far, and whether it has ended.
    const AutoPlayStats& AutoPlayResult() const { return autoStats; }
    bool IsAutoPlayFinished() const { return autoStats.Finished; }

    bool IsSceneMusicManaged() const override { return true; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Callbacks;

    // The attack road: the outcome of the rolled combat applied; true when the target was killed.
    bool ResolveAttack(LevelCharacter& attacker, LevelCharacter& target, const CombatHandler& combat,
                       const std::string& attackerAnimation);
    void BuildLevel();
    void BeginGame();
    // Camera mode 1 looks at the first hero and follows it.
    void FocusCamera();
    void FinishAutoPlay(AutoPlayStats::Outcomes outcome);
    void RemoveTrapsAndDrops();
    std::shared_ptr<LevelCharacter> RandomPlaying(bool heroes) const;
    void AutoCollect(LevelCharacter& hero);
    void EndLevel(bool completed);

    std::shared_ptr<Callbacks> callbacks;
    std::shared_ptr<EditorQuestInfo> quest;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    bool isLevelEnded = false;

    bool isAutoPlaying = false;
    std::map<std::string, std::vector<BoardCell>> autoSteps;
    std::vector<std::string> movedHeroes;
    std::vector<std::string> movedEnemies;
    AutoPlayStats autoStats;
};
