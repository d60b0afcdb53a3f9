/*
 * Joins the board's rules to what the player sees and hears. The board and the characters speak to
 * an installed IGameSceneCallbacks, whose implementation here passes their requests to the scene.
 * Awake installs that object and the static services for sound and walking, and OnDestroy takes
 * them down again. In between, the methods refresh panels, choose music and show feedback from the
 * shared level, turns and Status. Panels, music and camera parts may be absent, so they are tested
 * before use.
 */
#include "scenes/game/GameScene.h"

#include <exception>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelTurns.h"
#include "board/ParticlesPrefabs.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterVisual.h"
#include "characters/GameUIHelper.h"
#include "characters/CharacterWalk.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "context/CharacterSetup.h"
#include "context/GVContext.h"
#include "context/SceneContext.h"
#include "core/lang/GRes.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/time/Time.h"
#include "engine/ui/FloatingTextEmitter.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameMusic.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/MovementDicePanel.h"

using Statuses = GVConsts::GameStatuses;

namespace {
// Set in Awake and cleared in OnDestroy. Instance therefore gives null outside that span, and
// callers must test it.
eng::Ref<GameScene> live;
}  // namespace

// What the board and the characters ask of the scene, passed on to the live scene.
class GameScene::Callbacks : public IGameSceneCallbacks {
public:
    // Holds the scene by reference, so it must not stay installed after the scene is gone. Being
    // nested, it can reach the scene's private members.
    explicit Callbacks(GameScene& owner) : scene(owner) {}

    bool IsCpuHandled() override { return scene.IsCpuHandled(); }
    bool IsCharacterSelectable(LevelCharacter& c) override { return scene.IsCharacterSelectable(c); }
    void SelectCharacter(LevelCharacter& c, bool center) override { scene.SelectCharacter(c, center); }
    // Only automatic play moves on to the next hero after a walk, and only while the game is
    // running; a human player keeps the current selection.
    bool IsNextHeroSelectedAfterWalk() override { return scene.isAutoPlaying && scene.IsGamePlaying(); }
    void UnselectCharacter(LevelCharacter& c) override { scene.UnselectCharacter(c); }
    void EndCpuTurn() override { scene.EndCpuTurn(); }
    void LevelCompleted() override { scene.LevelCompleted(); }
    void AllEnemiesKilled() override { scene.AllEnemiesKilled(); }
    void BossKilled(Enemy&) override { scene.BossKilled(); }
    void LevelFailed() override { scene.LevelFailed(); }
    void AttackEnemy(LevelCharacter& attacker, LevelCharacter& target, const std::string& animation,
                     GVConsts::AttackTypes type) override {
        scene.AttackEnemy(attacker, target, animation, type);
    }
    void CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                        const std::shared_ptr<GameCardSpell>& spell) override {
        scene.CastEnemySpell(caster, target, spell);
    }
    void MoveEnemy(Enemy& enemy) override { scene.MoveEnemy(enemy); }
    void TriggerTrap(LevelCharacter& character, LevelItem& trap) override { scene.TriggerTrap(character, trap); }
    void AutoDisarmTrap(LevelCharacter& character, LevelItem& trap) override { scene.AutoDisarmTrap(character, trap); }
    void OpenItemDialog(const std::shared_ptr<GameCardItem>& card) override { scene.OpenItemDialog(card); }
    void OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>& spell, bool playSfx, bool isCast) override {
        scene.OpenEnemySpellDialog(spell, playSfx, isCast);
    }
    void DropRewardForKill(LevelCharacter* attacker, Enemy& enemy) override { scene.DropRewardForKill(attacker, enemy); }
    void AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& card) override { scene.AddFoundEquipment(card); }
    void UpdateEnabledActions() override { scene.UpdateEnabledActions(); }
    void HighlightsCleared() override { scene.HighlightsCleared(); }
    bool IsFollowHeroEnabled() override { return scene.IsFollowHeroEnabled(); }
    void UpdateHeroesList() override { scene.UpdateHeroesList(); }
    void UpdateCharStatsOnly(LevelCharacter& character) override { scene.UpdateCharStatsOnly(character); }
    void HighlightedSearchOrDisarm() override { scene.HighlightedSearchOrDisarm(); }
    void SpecialItemFound() override { scene.SpecialItemFound(); }
    void OpenedInventory() override { scene.OpenedInventory(); }
    void SpeakToItem(LevelItem& item) override { scene.SpeakToItem(item); }
    void AddPlayerGold(int amount) override {
        // The interface's own handling runs first; LevelGold is a separate total held by the
        // scene.
        IGameSceneCallbacks::AddPlayerGold(amount);
        scene.LevelGold += amount;
    }
    void RecordEnemyKilled(Enemy& enemy) override {
        IGameSceneCallbacks::RecordEnemyKilled(enemy);
        ++scene.LevelKills;
        // Counted by name, so enemies that share a name share one counter.
        ++scene.autoStats.XASKilledEnemies[enemy.Name];
    }
    std::string EvokeCreature(LevelCharacter& caster, GVConsts::EnemiesTypes type, int turns,
                              const std::vector<std::string>& effects, const std::string& animation) override {
        return scene.EvokeCreature(caster, type, turns, effects, animation);
    }
    void PlaySound(const std::string& name) override { scene.PlaySfx(name); }
    // The short form is silent: it passes false for the sound, unlike ShowToastMessage, where the
    // caller decides.
    void ShowToast(const std::string& key, float seconds) override { scene.ShowToastMessage(key, seconds, false); }
    void ShowToastMessage(const std::string& key, float seconds, bool playSfx) override {
        scene.ShowToastMessage(key, seconds, playSfx);
    }
    bool IsPlayerTurn() override { return scene.IsPlayerTurn(); }
    LevelCharacter* GetSelectedHero() override { return scene.SelectedHero; }
    void MoveCharacter(LevelSquare& square) override { scene.MoveCharacter(square); }
    // This overload names no attacker, unlike the one above, and goes to the scene's matching
    // overload. The two must not be mixed up when a parameter is added.
    void AttackEnemy(LevelCharacter& enemy, const std::string& animation, GVConsts::AttackTypes type) override {
        scene.AttackEnemy(enemy, animation, type);
    }
    void CastSpellOnTarget(LevelCharacter& target) override { scene.CastSpellOnTarget(target); }
    void PassItemToTarget(LevelCharacter& target) override { scene.PassItemToTarget(&target); }
    void SearchItem(LevelItem& item) override { scene.SearchItem(item); }
    void DisarmTrap(LevelItem& item) override { scene.DisarmTrap(item); }
    void HandleException(const std::string& what) override { eng::Log::Error("Error: " + what); }

private:
    GameScene& scene;
};

GameScene* GameScene::Instance() { return live.Get(); }

// Only stores the level and its heroes; nothing is built here. hasGivenLevel records that they
// were supplied from outside.
void GameScene::SetLevel(std::shared_ptr<EditorQuestInfo> questInfo, EditorLevelInfo info,
                         std::vector<std::shared_ptr<LevelCharacter>> heroes) {
    quest = std::move(questInfo);
    levelInfo = std::move(info);
    party = std::move(heroes);
    hasGivenLevel = true;
}

void GameScene::Awake() {
    BaseUIScene::Awake();
    // A later scene replaces an earlier one here, which is why OnDestroy checks who is registered
    // before clearing.
    live = this;
    // The game context is up now: the scene follows the player's saved settings.
    settings = SceneContext::Settings();
    // The characters' rules build and restore the board's characters (statistics, cards, figures).
    CharacterSetup::Install();
    // Kept in a member as well as installed, so that OnDestroy can tell whether the installed
    // object is still this scene's own.
    callbacks = std::make_shared<Callbacks>(*this);
    IGameSceneCallbacks::Install(callbacks);
    // Comes after the settings are copied, because the sound and walking services are given a
    // pointer to that member.
    CreateCharacterFeedback();
}

void GameScene::OnDestroy() {
    eng::Log::Info("GAMESCENE - OnDestroy");
    // The time scale is global: a pause or a faster speed left in force would carry over into the
    // next scene.
    eng::Time::SetTimeScale(1.0f);
    eng::Log::Info("- SET TIME SCALE 1");
    // If scene B wakes before scene A is destroyed, `live` already points to B and A must leave it
    // alone. The callbacks below are compared by address for the same reason.
    if (live.Get() == this) live.Reset();
    if (&IGameSceneCallbacks::Current() == callbacks.get()) IGameSceneCallbacks::Install(nullptr);
    CharacterVisual::Install(nullptr);
    CharacterSounds::Install(nullptr);
    // These pointers lead to this scene's settings member, so they must be cleared before the
    // scene's memory goes.
    CharacterSounds::Settings = nullptr;
    CharacterWalk::Settings = nullptr;
    GVContext::IsTestAutoStart = false;
    level = nullptr;
    turns = nullptr;
}

// With a camera rig present, the level and its turns must already exist, as neither is tested.
void GameScene::FocusCamera() {
    if (!cameraRig) return;
    // The map centre is a flat point whose y becomes the world's z: a centre of (6, 4) gives a
    // focus of (6, 0, 4). It is the fallback for a level without heroes.
    cameraRig->Focus = {level->CameraMapCenter.x, 0.0f, level->CameraMapCenter.y};
    if (!level->Heroes.empty()) {
        const auto& hero = level->Heroes.front();
        // The first hero overrides the map centre. Focus takes the walker's position now, while
        // Target names the figure itself.
        cameraRig->Focus = turns->Walker(*hero).Position;
        cameraRig->Target = CharacterVisual::FigureOf(*hero);
    }
}

// --- statuses

bool GameScene::IsGamePlaying() const {
    // Defined by exclusion, so the enemies' turn also counts as playing. A new status would count
    // too, unless it is added here.
    return Status != Statuses::GameComplete && Status != Statuses::GameOver && Status != Statuses::Exited;
}

// The answer is the same for every character: selection depends on the turn alone.
bool GameScene::IsCharacterSelectable(const LevelCharacter&) const { return Status == Statuses::PlayerTurn; }

// --- refreshes after an action

void GameScene::UpdateEnabledActions() {
    if (actionsPanel) actionsPanel->UpdateEnabledActions();
    // The camera buttons depend on Status as well, so they are refreshed together with the
    // actions.
    EnableCameraControls();
}

// An error in the panel is logged and goes no further, so the action that asked for the refresh
// can finish.
void GameScene::UpdateCharsStatsAndActions() {
    try {
        if (actionsPanel) actionsPanel->UpdateCharsStats();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void GameScene::UpdateCharStatsOnly(const LevelCharacter& character) {
    // Monsters cause no refresh, so a change to an enemy's statistics leaves the panel as it is.
    if (actionsPanel && !character.IsMonster()) actionsPanel->UpdateCharsStatsOnly(false);
}

void GameScene::UpdateCharsActions() {
    if (actionsPanel) actionsPanel->UpdateCharsActions();
}

bool GameScene::IsFollowHeroEnabled() const { return actionsPanel && actionsPanel->IsFollowHeroEnabled; }

void GameScene::SpinMovementDice() {
    // Missing settings count as dice not hidden. The test comes before the panels are closed, so a
    // skipped spin leaves them open.
    if (!panelDiceMove || (GVContext::Settings && GVContext::Settings->IsMoveDiceHidden)) return;
    // False keeps a toast on screen, so a message shown just before the spin can still be read.
    HideAllPanels(false);
    panelDiceMove->SpinMovementDice(level->Heroes);
}

// Closes the dice panels at once. The toast goes only on request, and only if it is open.
void GameScene::HideAllPanels(bool isHideToast) {
    if (isHideToast && toastPanel && toastPanel->IsOpen()) toastPanel->HideImmediate();
    for (auto* panel : {panelDiceCombat.Get(), panelDiceDisarm.Get(), panelDiceSpell.Get()})
        if (panel) panel->CloseImmediate();
    if (panelDiceMove) panelDiceMove->CloseImmediate();
}

// Music

void GameScene::PlayGameMusic() {
    // The kind is read from the board, so nothing plays before a level exists; `turns` must be set
    // whenever `level` is.
    if (music && level) music->PlayGameMusic(level->IsBossInPlay, turns->HasPlayingEnemies());
}
void GameScene::PlayNormalMusic() {
    if (music) music->PlayNormalMusic();
}
void GameScene::PlayCombatMusic() {
    if (music) music->PlayCombatMusic();
}
void GameScene::PlayBossMusic() {
    if (music) music->PlayBossMusic();
}
void GameScene::StopGameMusic() {
    if (music) music->StopGameMusic();
}
void GameScene::PauseGameMusic() {
    if (music) music->PauseGameMusic();
    CharacterSounds::StopAllSteps();  // the steps loop on their own source: under the pause menu they would walk on
}
void GameScene::ResumeGameMusic() {
    if (music) music->ResumeGameMusic();
}
void GameScene::HighlightedSearchOrDisarm() { CheckGameHelp(0.3f, {"gamesearch"}); }

// The two unnamed parameters are ignored. The empty name is tested before the transform, so an
// event without particles logs no error even when it has no transform.
void GameScene::CheckLevelEventAndParticles(eng::GameObject* transform, const std::string&,
                                            const std::string& eventParticles, float) {
    if (eventParticles.empty()) return;
    if (!transform) {
        eng::Log::Error("TRANSFORM NULL FOR EVENT PARTICLES: " + eventParticles);
        return;
    }
    if (ParticlesPrefabs* particles = ParticlesPrefabs::Instance()) particles->CreateEventParticles(eventParticles, transform);
}

void GameScene::EnemyDiscovered() { PlayCombatMusic(); }
void GameScene::BossDiscovered() { PlayBossMusic(); }
// Falls back to combat and not to normal music, since other enemies may still be fighting.
// AllEnemiesKilled brings the normal music, so when both are reported the later call decides what
// is heard.
void GameScene::BossKilled() { PlayCombatMusic(); }
void GameScene::AllEnemiesKilled() { PlayNormalMusic(); }

// --- feedback

void GameScene::ShowToastMessage(const std::string& message, float length, bool playSfx) {
    eng::Log::Debug("Toast: " + message);
    if (toastPanel) toastPanel->Show(GRes::GetString(message), length);
    ToastShown.Raise(message, length);
    if (playSfx) PlaySfx("sfx-game-toast");
}

void GameScene::PlaySfx(const std::string& sfxName, float volume) {
    // An empty name means no sound, so callers can pass an optional name without testing it.
    if (sfxName.empty()) return;
    eng::Log::Debug("Sound: " + sfxName);
    CharacterSounds::PlaySfx(sfxName, volume);
}

// --- camera buttons

void GameScene::EnableCameraControls() {
    try {
        // Both conditions must hold, so the buttons vanish once the game ends even with the
        // setting on.
        if (cameraControls) cameraControls->Owner()->SetActive(IsGamePlaying() && settings.IsGameCameraControlsEnabled);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// --- character feedback

void GameScene::CreateCharacterFeedback() {
    HudText = eng::GameObject::Create("HudText", Owner())->AddComponent<eng::FloatingTextEmitter>();
    GameUIHelper::HudText = HudText;
    CharacterSounds::Install(Owner());
    CharacterSounds::Settings = &settings;
    CharacterWalk::Settings = &settings;  // the walking speed
}

// Shows an attack whose outcome is already decided in `combat`; nothing is rolled here. The
// attacker's own effect plays whatever the outcome.
void GameScene::ShowAttack(LevelCharacter& attacker, LevelCharacter& target, const CombatHandler& combat,
                           const std::string& attackerAnimation, bool isGuarded) {
    CharacterEffects::Attack(attacker, &target, attackerAnimation);
    // At most one outcome effect follows, and the order sets the priority: a guarded attack that
    // is also a miss shows only the defence. Defence and dodge are given the target, a miss the
    // attacker. A plain hit adds nothing at this point.
    if (isGuarded)
        CharacterEffects::CreateDefenseEffect(target, &attacker, attackerAnimation);
    else if (combat.IsMissHit)
        CharacterEffects::CreateEffectMiss(attacker, attackerAnimation);
    else if (combat.IsDodgeAttack)
        CharacterEffects::CreateEffectDodge(target, attackerAnimation);
}
