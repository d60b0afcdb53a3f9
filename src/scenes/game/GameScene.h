#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelSquare.h"
#include "characters/ItemSearchHandler.h"
#include "characters/SpellHandler.h"
#include "core/records/EditorLevelInfo.h"
#include "context/GVContext.h"
#include "core/GVConsts.h"
#include "core/records/GameSettings.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/game/AutoPlayRules.h"
#include "scenes/game/AutoPlayStats.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class CameraRig;
class GameObject;
class FloatingTextEmitter;
}
class EditorQuestInfo;
class CombatHandler;
class ConfirmDialog;
class DicePanel;
class MovementDicePanel;
class DungeonStatus;
class GameCameraControls;
class Enemy;
class Hero;
class GameCard;
class GameCardEquipment;
class GameCardItem;
class GameMusic;
class GamePausedDialog;
class SettingsDialog;
class GameStartPanel;
class GameToastPanel;
class LevelEndWindow;
class LevelGameOverWindow;
class GameCardSpell;
class ItemDetailsPanel;
class SpellDetailsPanel;
class SpellsInventoryListPanel;
class GameActionBarPanel;
class CharsListPanel;
class GameInventoryPanel;
class Level;
class LevelCharacter;
class LevelItem;
class LevelState;
class LevelTurns;
class TrapHandler;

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

    // A level to play without a save slot (tests, generated levels), given before the scene starts. Without it
    // the scene plays the current slot's dungeon.
    void SetLevel(std::shared_ptr<EditorQuestInfo> quest, EditorLevelInfo levelInfo,
                  std::vector<std::shared_ptr<LevelCharacter>> party);
    // Starts the automatic play once the level is built.
    bool IsAutoPlayRequested = false;
    // An automatic play with no back end: nothing of it is ever drawn, so the scene builds nothing that only draws.
    bool IsUnseenAutoPlay() const;

    // The window's camera; none when headless. The board's figures are built only with a camera.
    eng::Ref<eng::CameraRig> cameraRig;
    Level* level = nullptr;
    LevelTurns* turns = nullptr;
    LevelCharacter* SelectedHero = nullptr;
    LevelCharacter* SelectedEnemy = nullptr;
    GVConsts::GameStatuses Status = GVConsts::GameStatuses::PlayerTurn;
    bool isNewGame = true;
    // The player's settings the scene follows (dice display times, camera buttons), copied when the scene is created.
    GameSettings settings;
    // Gold found in this level and enemies killed in it.
    int LevelGold = 0;
    int LevelKills = 0;

    // --- character feedback: the floating hit texts over the figures (sounds: CharacterSounds)
    eng::Ref<eng::FloatingTextEmitter> HudText;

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
    bool IsCpuHandled() const { return !isAutoPlaying && !GVContext::IsTestAutoStart; }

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

    // --- hero and enemy actions: each asks the rules for its result, shows the dice, applies the result, spends
    // the action and refreshes the highlights; in the CPU turn the board is called back after the result delay
    std::shared_ptr<GameCardSpell> selectedSpell;  // waiting for a target tap
    std::shared_ptr<GameCardItem> selectedItem;    // waiting for a target tap (passing)
    // The selected hero attacks (a double tap on an enemy).
    void AttackEnemy(LevelCharacter& enemy, const std::string& attackerAnimation, GVConsts::AttackTypes attackType);
    // Rolls the combat, then the attack road.
    virtual void AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                             GVConsts::AttackTypes attackType);
    // The attack road, for heroes and enemies alike: the outcome comes from the handler alone.
    void AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                     GVConsts::AttackTypes attackType, const CombatHandler& handler, bool isHandleTurns);
    virtual void MoveCharacter(LevelSquare& square);
    // Walks the path of the enemy's AI.
    virtual void MoveEnemy(Enemy& enemy);
    void MoveEnemy(Enemy& enemy, const std::vector<BoardCell>& movePath);

    void actionsPanel_SpellTapped(const std::shared_ptr<GameCardSpell>& spell);
    void OpenHeroSpellDialog(const std::shared_ptr<GameCardSpell>& spell);
    // A self-only spell is cast at once; any other waits for a target tap, or is refused with a toast.
    void HeroSpellsDialog_OnCastClicked(const std::shared_ptr<GameCardSpell>& spell);
    // Casts selectedSpell with the selected hero.
    void CastSpellOnTarget(LevelCharacter& target);
    virtual void CastSpellOnTarget(LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell);
    virtual void CastSpellOnTarget(LevelCharacter& caster, LevelCharacter& target,
                                   const std::shared_ptr<GameCardSpell>& spell);
    // The spell road with dice rolled in advance (none for a spell without dice).
    void CastSpell(LevelCharacter& caster, LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell,
                   const std::optional<SpellHandlerDiceResult>& spellDiceResult, bool isHandleTurns);
    // Shows the spell's card, then casts it after ENEMY_SPELL_SHOW_TIME.
    virtual void CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                                const std::shared_ptr<GameCardSpell>& spell);
    virtual void DoCastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                                  const std::shared_ptr<GameCardSpell>& spell);
    void OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>& spell, bool playSfx, bool isEnemySpellCast);

    // The action bar's Search: secrets revealed, a treasure drawn for one of the searched squares.
    virtual void SearchRoom();
    void SearchRoom(const std::optional<ItemSearchHandlerResult>& result, bool searchSecretsAndTreasures);
    // None outside the player's turn, without a selected hero, or when no square may hold a treasure.
    std::optional<ItemSearchHandlerResult> GetSearchRoomResult();
    // A double tap on a chest or a searchable item.
    virtual void SearchItem(LevelItem& item);
    void SearchItem(LevelItem& item, const ItemSearchHandlerResult& searchResult);
    // What a search found goes to the dungeon's finds, the hero's gold or items, or the floor when there is no room.
    void HandleSearchResult(const ItemSearchHandlerResult& searchResult, bool showDialogForEmpty);
    void OpenItemDialog(const std::shared_ptr<GameCard>& item);

    // A double tap on a trap: a hero that passes over traps needs no dice and keeps its attack.
    virtual void DisarmTrap(LevelItem& item);
    // No handler: the disarm without dice.
    void DisarmTrap(LevelItem& item, const TrapHandler* handler);
    void AutoDisarmTrap(LevelCharacter& character, LevelItem& item);
    void TriggerTrap(LevelCharacter& character, LevelItem& item);

    void actionsPanel_InventoryTapped();
    // The inventory has closed: the bar and the icons show what the hero holds now.
    void InventoryDialogTransitionCompleted();
    virtual void UseItemOnTarget(LevelCharacter* target, const std::shared_ptr<GameCardItem>& item);
    // False when the item was refused (its effect is already active): the card is kept.
    bool HandleItemEffects(LevelCharacter& user, LevelCharacter& target, const std::shared_ptr<GameCardItem>& item,
                           bool removeCard);
    // The inventory's Pass: true when some character may take the item (the inventory then hides).
    virtual bool HighlightItemTargets(LevelCharacter* character, const std::shared_ptr<GameCardItem>& item);
    void PassItemToTarget(LevelCharacter* target);
    // True when the card was dropped on (or next to) the character's square; it then leaves the character's items.
    virtual bool DropCharacterItem(LevelCharacter& character, const std::shared_ptr<GameCard>& card);

    std::optional<ItemSearchHandlerResult> GetRewardForKill(LevelCharacter* attacker, Enemy& enemy);
    virtual void DropRewardForKill(LevelCharacter* attacker, Enemy& enemy);
    void DropRewardForKill(Enemy& enemy, const std::optional<ItemSearchHandlerResult>& result);
    // The new creature's id, or empty when there was no room.
    virtual std::string EvokeCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes enemyType, int evokeTurns,
                                      const std::vector<std::string>& targetEffects,
                                      const std::string& evokerAnimation);
    virtual std::shared_ptr<Enemy> SpawnCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes spawnEnemyType,
                                                 bool isHeroCreature, float pctLifePoints,
                                                 const std::string& evokerAnimation);
    // An equipment card found on the board joins the playing dungeon's finds.
    void AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& equipment);

    // --- the action bar and the small windows the actions open (built with the level, headless too)
    eng::Ref<GameActionBarPanel> actionsPanel;
    eng::Ref<DicePanel> panelDiceCombat, panelDiceDisarm, panelDiceSpell;
    eng::Ref<MovementDicePanel> panelDiceMove;
    eng::Ref<ItemDetailsPanel> panelPickupItemDetails;
    eng::Ref<SpellDetailsPanel> panelEnemySpellDetails;
    eng::Ref<GameInventoryPanel> panelInventory;
    eng::Ref<SpellsInventoryListPanel> heroSpellsDialog;

    // --- the party's icons (the action bar's hero list)
    eng::Ref<CharsListPanel> heroesList;
    void InitHeroesList();
    // The list again (a creature joined the party or a hero left it), then the numbers.
    void UpdateHeroesList();
    // A tap on a hero's icon selects it; a second tap centres the camera on it.
    void HeroesList_CharsListCharClicked(LevelCharacter* hero);
    // The inventory, when open, shows the selected hero's items.
    void UpdateInventoryIfOpen();
    // The camera follows a walking hero (the action bar's switch).
    bool IsFollowHeroEnabled() const;

    // --- refreshes after an action
    void UpdateEnabledActions();
    void UpdateCharsStatsAndActions();
    void UpdateCharStatsOnly(const LevelCharacter& character);
    void UpdateCharsActions();
    void HighlightsCleared() { selectedSpell.reset(); }
    // The board marked a search or a disarm: the first time, its help.
    void HighlightedSearchOrDisarm();
    // A level event's particles at `transform` (its code and wait are not used); a missing transform is logged.
    void CheckLevelEventAndParticles(eng::GameObject* transform, const std::string& eventCode,
                                     const std::string& eventParticles, float eventWaitTime);
    // Board notifications with no reaction of the scene (the music does not change).
    void SpecialItemFound() {}
    void OpenedInventory() {}
    void SpeakToItem(LevelItem&) {}
    // Closes the dice panels at once (and the toast).
    void HideAllPanels(bool isHideToast = true);
    // The heroes' movement roll shown, unless the settings hide the movement dice.
    void SpinMovementDice();


    // --- feedback
    void ShowToastMessage(const std::string& message, float length, bool playSfx);
    void PlaySfx(const std::string& sfxName, float volume = 0.95f);

    // --- camera buttons: shown only while playing with the camera controls setting on
    eng::Ref<GameCameraControls> cameraControls;
    void EnableCameraControls();

    // --- automatic play
    void XTestAutoStart();
    void XBeginHeroTurn();
    void XNextHeroTurn();
    void XAutoSelectedHero_MovementCompleted(LevelCharacter& character);
    void XBeginEnemyTurn();
    void XNextEnemyTurn();
    void SimulateCombats(LevelCharacter& attacker, LevelCharacter& defender, bool isEnemyTurn);
    // A quick test of the level's end: all but 30 % of the normal enemies die at once.
    void KillLevelEnemies();
    // A quick test of hurt heroes: the second hero loses 2 health (nothing with fewer than two heroes).
    void XTestStart();
    // The heroes' status, one logged line each.
    void xLogHeroStatus(bool isQuestFile);
    void xAutoLog();
    void xAutoLogStartLevel();
    // A level the automatic play completed inside a game: after XAUTO_LEVEL_END_WAIT the level-complete window is
    // closed as the player would, so the game goes on to the quest hub or the quest's end.
    void xAutoLogEndLevel();
    static constexpr float XAUTO_LEVEL_END_WAIT = 1.0f;
    // The statistics of the automatic play so far, and whether it has ended.
    const AutoPlayStats& AutoPlayResult() const { return autoStats; }
    bool IsAutoPlayFinished() const { return autoStats.Finished; }

    bool IsSceneMusicManaged() const override { return true; }

    // --- start, level end, pause, saving, exit and music
    static constexpr float START_MUSIC_DELAY = 0.5f;
    static constexpr float START_HELP_DELAY = 4.0f;
    static constexpr float START_HELP_DELAY_NO_DICE = 0.5f;
    static constexpr const char* QUEST_HUB_SCENE = "QuestHubScene";
    static constexpr const char* QUEST_END_SCENE = "QuestEndScene";
    static constexpr const char* MAP_SCENE = "MapScene";
    static constexpr const char* LOADING_SCENE = "LoadingGameScene";

    eng::Ref<GameStartPanel> panelStart;
    eng::Ref<GameToastPanel> toastPanel;
    eng::Ref<GamePausedDialog> dlgPause;
    eng::Ref<LevelEndWindow> dlgLevelComplete;
    eng::Ref<LevelGameOverWindow> dlgLevelFailed;
    eng::Ref<ConfirmDialog> dlgAbandonConfirm, dlgExitNoSaveConfirm;
    eng::Ref<SettingsDialog> dlgSettings;
    eng::Ref<GameMusic> music;
    bool isQuestCompleted = false;

    // Builds the panels and windows of the game screen on the scene's canvas, hidden.
    void InitGUI();
    void InitStartPanel();
    void RestoreGameStatus();
    void panelStart_FadeOutCompleted();
    // Acted on once per level; the window follows after its wait.
    void LevelCompleted();
    void LevelFailed();
    void LevelCompleteWindowTransitionCompleted();
    void LevelFailedWindowTransitionCompleted();
    // The level again as the slot's file holds it.
    void ReloadLastSavedGame();
    void ExitGameToQuestHub();
    // The pause button and the Back key.
    void PauseGame();
    void ButtonBackClicked() override;
    void GamePauseDialogTransitionCompleted();
    void OpenSettingsDialog();
    // The settings window has hidden: play goes on with what it changed.
    void GameSettingsDialogTransitionCompleted();
    void SaveAndExitGame();
    void ShowExitNoSaveConfirm();
    void DlgExitNoSave_ConfirmDialogClosed(ConfirmDialog* dlg, bool result);
    virtual void ShowAbandonDungeonConfirm();
    virtual void DlgAbandonConfirm_ConfirmDialogClosed(ConfirmDialog* dlg, bool result);
    void ExitGameToMainMenu();
    void ExitGameToMap();
    virtual void PauseGameTime();
    void RestoreGameTime();
    void PlayGameMusic();
    void PlayNormalMusic();
    void PlayCombatMusic();
    void PlayBossMusic();
    void StopGameMusic();
    void PauseGameMusic();
    void ResumeGameMusic();
    // Heroes management laid over the game has closed: the panels hidden, the dead taken off the board.
    void HandleHeroesManagementClosed();
    // Board notifications that change the music.
    void EnemyDiscovered();
    void BossDiscovered();
    void BossKilled();
    void AllEnemiesKilled();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Saves the playing level when the application goes to the background in Hardcore mode.
    void OnApplicationPause(bool isPaused) override;

private:
    class Callbacks;

    // The pause menu's yes/no questions: opened into `field`, answered through `answered`, and on closing the
    // game time comes back and the dialog goes.
    void OpenPauseQuestion(const std::string& textKey, eng::Ref<ConfirmDialog>& field,
                           void (GameScene::*answered)(ConfirmDialog*, bool));
    void ClosePauseQuestion(ConfirmDialog* dlg, eng::Ref<ConfirmDialog>& field);

    // --- hero actions
    // The outcome of a rolled combat applied to the board; true when the target was killed.
    bool ApplyAttackOutcome(LevelCharacter& attacker, LevelCharacter& enemy, const CombatHandler& handler,
                            const std::string& attackerAnimation);
    // Highlights the hero's actions again when it is the selected, playing hero of the player's turn.
    void RefreshHeroActions(LevelCharacter& hero);
    // The board calls back after an enemy's attack or spell, once the result has been shown.
    void ContinueCpuTurnAfter(bool hasRolledDices);
    // A found or dropped card, or none for an empty find.
    static std::shared_ptr<GameCard> NewRewardCard(const ItemSearchHandlerResult& result);
    // A card that has no square to land on goes to the hero's items or the dungeon's finds.
    void DropCard(int row, int col, const std::shared_ptr<GameCard>& card, LevelCharacter* hero);
    std::shared_ptr<LevelItem> SharedItem(const LevelItem& item) const;
    static void FaceTowards(LevelCharacter& character, int row, int col);
    // The board's own handle of the selected hero, when it is a hero of the party.
    std::shared_ptr<Hero> SelectedPartyHero() const;
    // A canvas of the game's reference size, matched to the screen as every scene's canvas is.
    void AddCanvasScaler(eng::GameObject* canvas);
    // The action bar and the windows on their own canvas under the scene, wired to the actions.
    void CreateActionPanels();
    // The action bar with the party list, and the scene's answers to its taps.
    void CreateActionBar(eng::GameObject* canvas);
    void BuildLevel();
    void BuildNewLevel();
    void RestoreLevel(const LevelState& state, const std::vector<std::shared_ptr<LevelCharacter>>& heroes);
    // The hit-text emitter and the sound sources of the scene and its characters.
    void CreateCharacterFeedback();
    // The blow's animation, and what shows when it misses, is dodged or is guarded.
    void ShowAttack(LevelCharacter& attacker, LevelCharacter& target, const CombatHandler& combat,
                    const std::string& attackerAnimation, bool isGuarded);
    void BeginGame();
    eng::Routine PlayMusicDelayed();
    eng::Routine ShowStartHelp(float delay);
    eng::Routine ShowLevelComplete();
    eng::Routine CloseLevelEndAfterAutoPlay();
    eng::Routine ShowLevelFailed();
    // A failed start or level end: the error dialog, then back to the quest hub (the main menu without a slot).
    void HandleFlowError(const std::exception& e);
    // A save at the level end failed: the error dialog asks to try `save` again (then `onSaved`); declined, the
    // game goes back to the quest hub and the slot's file keeps the last good save.
    void OfferSaveRetry(std::function<bool()> save, std::function<void()> onSaved);
    // Stops every delayed call and routine of the scene and of the board at once.
    void StopSceneRoutines();
    // Goes to a scene, or back on the stack when `sceneName` is empty. A scene that does not exist (the game
    // started from the command line has no menus) ends the program with a logged error.
    void LeaveTo(const std::string& sceneName);
    void ConnectBoardNotifications();
    // The current slot's playing dungeon; none for a level given by SetLevel, which is played without the slot.
    std::shared_ptr<DungeonStatus> SlotDungeon() const;
    // Camera mode 1 looks at the first hero and follows it.
    void FocusCamera();
    void FinishAutoPlay(AutoPlayStats::Outcomes outcome);
    void RemoveTrapsAndDrops();
    std::shared_ptr<LevelCharacter> RandomPlaying(bool heroes) const;
    // The monster on the next square of the hero's way, if one stands there; it is revealed to the party.
    std::shared_ptr<LevelCharacter> XBlockingMonster(LevelCharacter& hero);
    void EndLevel(bool completed);

    std::shared_ptr<Callbacks> callbacks;
    std::shared_ptr<EditorQuestInfo> quest;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    bool isLevelEnded = false;
    bool isLevelEndLeft = false;  // the level-complete window led on (closed by the player or by automatic play)
    bool hasGivenLevel = false;

    bool isAutoPlaying = false;
    std::map<std::string, std::vector<BoardCell>> autoSteps;
    std::vector<std::string> movedHeroes;
    std::vector<std::string> movedEnemies;
    bool xIsLogHeroStatus = false;
    AutoPlayRules::ItemIndex autoItems;  // where the level's items lie for the automatic play's collecting
    // The automatic play's turn is starting: the board's selection of the first hero is made again at once.
    bool xIsTurnStarting = false;
    AutoPlayStats autoStats;
};
