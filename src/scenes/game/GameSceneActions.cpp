// The game scene's combat, spells and moves of heroes and enemies, and the action panels.
#include "scenes/game/GameScene.h"

#include <exception>
#include <stdexcept>

#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "characters/AIEngine.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterWalk.h"
#include "characters/CombatHandler.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "context/AchievementContext.h"
#include "context/GVContext.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

using Statuses = GVConsts::GameStatuses;

// --- hero and enemy actions

void GameScene::AttackEnemy(LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    if (!SelectedHero) return;
    // The enemy is selected without centring on it. This call must leave SelectedHero set, because
    // the next line dereferences it.
    SelectCharacter(enemy, false);
    AttackEnemy(*SelectedHero, enemy, attackerAnimation, attackType);
    CheckGameHelp(2.0f, {"gamedice"});
}

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes attackType) {
    try {
        // The handler holds the whole result of the combat, so the dice and the board outcome
        // further on both read the same roll.
        CombatHandler handler(&attacker, &enemy, attackType);
        AttackEnemy(attacker, enemy, attackerAnimation, attackType, handler, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
        // The CPU turn never stalls: a failed enemy attack still hands back to the board.
        if (Status == Statuses::CpuTurn) ContinueCpuTurnAfter(true);
    }
}

void GameScene::AttackEnemy(LevelCharacter& attacker, LevelCharacter& enemy, const std::string& attackerAnimation,
                            GVConsts::AttackTypes /*attackType*/, const CombatHandler& handler, bool isHandleTurns) {
    // Declared outside the try because the turn handling after the catch reads it. It stays false
    // when the attack fails before its outcome is known.
    bool killed = false;
    try {
        FaceTowards(attacker, enemy.Row, enemy.Col);
        // Hiding the dice skips the display alone: the handler already holds the result, and the
        // outcome below is applied either way.
        if (!settings.IsDiceHidden) {
            HideAllPanels(true);
            if (panelDiceCombat) panelDiceCombat->SpinAttackDice(handler);
        }
        killed = ApplyAttackOutcome(attacker, enemy, handler, attackerAnimation);
        // The attack is spent whatever the outcome, so a miss, a dodge or a guarded blow costs it
        // too. It must come before the refresh below, which would otherwise highlight an attack
        // the hero no longer has.
        CharacterTurns::SetHasAttacked(attacker);
        if (IsPlayerTurn() && !attacker.IsMonster() && attacker.IsSelected()) RefreshHeroActions(attacker);
        UpdateCharsStatsAndActions();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    // Kept outside the try so that an attack that threw still gives the CPU turn back. A caller
    // that passes false for isHandleTurns has to continue the turn itself.
    if (isHandleTurns) {
        if (Status == Statuses::CpuTurn) {
            ContinueCpuTurnAfter(true);
        } else if (IsPlayerTurn() && killed && SelectedHero && SelectedHero->Status == GVConsts::CharStatuses::Normal) {
            RefreshHeroActions(*SelectedHero);
        }
    }
    // Counts one roll per attack, also when the settings hide the dice.
    AchievementContext::DiceRolled();
}

// Plays the blow, then applies its result in a fixed order: life loss first, then the stun, the
// critical effect and the effects of a successful hit. The later steps depend on whether the
// target died and on how much damage was done.
bool GameScene::ApplyAttackOutcome(LevelCharacter& attacker, LevelCharacter& enemy, const CombatHandler& handler,
                                   const std::string& attackerAnimation) {
    // Read once, before the animation, so that what is shown and what is applied agree on the
    // guard.
    const bool isGuarded = CharacterHealth::IsDefendingAttack(enemy);
    ShowAttack(attacker, enemy, handler, attackerAnimation, isGuarded);
    // A guard of the target, a miss and a dodge each leave the target untouched.
    if (isGuarded || handler.IsMissHit || handler.IsDodgeAttack) return false;
    // A damage of 0 is no miss: nothing is removed, but a stun and a critical hit still count.
    const int damage = handler.AttackResult - handler.DefenseResult;
    // The handler's own combatants take precedence over the parameters, which serve as the
    // fallback when the handler has none. Life is removed from this defender.
    LevelCharacter& defender = handler.CharDefense ? *handler.CharDefense : enemy;
    LevelCharacter* striker = handler.CharAttack ? handler.CharAttack : &attacker;
    // For example, an attack of 5 against a defence of 3 removes 2 life. With 3 against 3 the call
    // is still made with 0, and the hit effects further down are skipped.
    const bool killed = turns->RemoveCharacterLife(defender, striker, damage, attackerAnimation);
    // A target killed by this blow is not stunned; a critical hit, by contrast, shows its effect
    // on a kill too.
    if (handler.IsDefenderStunned && !killed) CharacterHealth::Stun(enemy, attackerAnimation);
    if (handler.IsCriticalHit) CharacterEffects::CreateEffectCritical(*striker, attackerAnimation);
    if (damage > 0) turns->HandleSuccessfulAttackEffects(*striker, defender, damage, attackerAnimation);
    return killed;
}

void GameScene::MoveCharacter(LevelSquare& square) {
    // Without a selected hero the tap on a square is ignored.
    if (!SelectedHero) return;
    LevelActions::MoveCharacter(*level, *SelectedHero, square);
    // The highlights were worked out for the square the hero is leaving, so they are cleared once
    // the move has been ordered.
    LevelMoves::ClearTileHighlights(*level);
    UpdateEnabledActions();
}

void GameScene::MoveEnemy(Enemy& enemy) { MoveEnemy(enemy, enemy.AI->GetMovePath()); }

void GameScene::MoveEnemy(Enemy& enemy, const std::vector<BoardCell>& movePath) {
    // The board goes on when the walk ends; an empty path ends on the next frame.
    turns->Walker(enemy).MoveCharacter(movePath);
    // The move is spent as soon as the walk is ordered, not when it ends, and for an empty path
    // too. The enemy therefore has no move left when the board goes on.
    CharacterTurns::SetMoveComplete(enemy);
}

void GameScene::actionsPanel_SpellTapped(const std::shared_ptr<GameCardSpell>& spell) {
    // A tap that cannot lead to a cast is dropped without a toast: no spell, not the player's
    // turn, no selected hero, or a hero with no attack or search action left.
    if (!spell || !IsPlayerTurn() || !SelectedHero || !SelectedHero->HasAttackOrSearchActions()) return;
    OpenHeroSpellDialog(spell);
}

void GameScene::OpenHeroSpellDialog(const std::shared_ptr<GameCardSpell>& spell) {
    // The window takes a shared handle, while SelectedHero is a plain pointer, so the handle comes
    // from the board's list. A selected character that is not a Hero of that list gets no window.
    const auto hero = SelectedPartyHero();
    if (!hero || !heroSpellsDialog) return;
    try {
        // A window still open for another spell is closed at once, without its transition, before
        // it is filled again.
        if (heroSpellsDialog->IsOpen()) heroSpellsDialog->HideImmediate();
        heroSpellsDialog->Initialize(GVConsts::HeroesModes::Game, hero, spell);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::HeroSpellsDialog_OnCastClicked(const std::shared_ptr<GameCardSpell>& spell) {
    try {
        // The turn, the hero and its actions are checked again here, since they may have changed
        // while the window was open.
        if (spell && IsPlayerTurn() && SelectedHero && SelectedHero->HasAttackOrSearchActions()) {
            LevelCharacter& hero = *SelectedHero;
            if (spell->IsSelfCastedOnly()) {
                CastSpellOnTarget(hero, hero, spell);
            } else if (LevelMoves::HighlightSpellTargets(*level, hero, *spell)) {
                // Kept until the player taps a target; CastSpellOnTarget(target) then picks it up.
                // Clearing the highlights drops it, so it is set after the targets have been
                // highlighted.
                selectedSpell = spell;
                ShowToastMessage("gameToastTarget", 1.5f, true);
            } else {
                // No target was found, so the hero's usual action highlights are put back and no
                // spell is left waiting.
                RefreshHeroActions(hero);
                ShowToastMessage("gameNoSpellTargets", 1.3f, true);
            }
        }
        // The window hides in each case above, also when the cast was not possible any more.
        if (heroSpellsDialog) heroSpellsDialog->Hide();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::CastSpellOnTarget(LevelCharacter& target) {
    // The local copy matters: the spell travels by reference down to CastSpell, and both
    // HighlightsCleared and CastSpell reset selectedSpell. A reference to the member itself would
    // turn null in the middle of the cast.
    if (const auto spell = selectedSpell) CastSpellOnTarget(target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell) {
    if (SelectedHero) CastSpellOnTarget(*SelectedHero, target, spell);
}

void GameScene::CastSpellOnTarget(LevelCharacter& caster, LevelCharacter& target,
                                  const std::shared_ptr<GameCardSpell>& spell) {
    // Stays empty for a spell without dice, a null spell or a roll that threw. CastSpell is called
    // in all these cases, because it is the one that hands the CPU turn back.
    std::optional<SpellHandlerDiceResult> dice;
    try {
        if (spell) dice = SpellHandler::GetSpellDiceResult(caster, &target, *spell);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    CastSpell(caster, target, spell, dice, true);
}

void GameScene::CastSpell(LevelCharacter& caster, LevelCharacter& target, const std::shared_ptr<GameCardSpell>& spell,
                          const std::optional<SpellHandlerDiceResult>& spellDiceResult, bool isHandleTurns) {
    using Results = SpellHandler::SpellHandlerResults;
    // A cast that throws before it has a result keeps None, so the CPU turn continues with the
    // delay for no dice.
    Results result = Results::None;
    try {
        // A null spell takes the same road as a failed cast: it is logged, a monster ends its
        // turn, and the CPU turn still continues.
        if (!spell) throw std::runtime_error("no spell to cast");
        SpellHandler handler;
        result = handler.HandleSpellEffects(*level, caster, &target, spell, spellDiceResult);
        // A refused cast (a return to normal form on a hero who is not transformed) costs nothing.
        if (result != Results::Refused) {
            turns->HandleSuccessfulSpellEffects(caster);
            if (result == Results::RollDices) {
                if (!settings.IsDiceHidden) {
                    HideAllPanels(true);
                    if (panelDiceSpell) panelDiceSpell->SpinSpellDice(handler);
                }
                // The roll counts for the achievements whether or not the dice were shown.
                AchievementContext::DiceRolled();
            }
            // The handler is read after HandleSpellEffects has run; its flag tells whether the
            // caster may still move after this spell.
            CharacterTurns::SetHasCastSpell(caster, handler.IsAllowedMoreMovements);
            // The card leaves the caster on this branch alone, so a refused cast keeps it.
            CharacterTurns::RemoveCastedSpell(caster, *spell);
        } else if (caster.IsMonster()) {
            // An enemy would choose the refused spell again and again: it ends its turn instead.
            CharacterTurns::ConsumeAllActions(caster);
        }
        // Reached after a refused cast too, so that the hero's action highlights replace the marks
        // on the spell's targets.
        if (IsPlayerTurn() && !caster.IsMonster() && caster.IsSelected()) {
            RefreshHeroActions(caster);
            UpdateCharsStatsAndActions();
        }
        selectedSpell.reset();
        if (result != Results::Refused && !caster.IsMonster()) {
            AchievementContext::SpellCasted();
            GVContext::StatsIncreaseSpellsUsed();
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
        // Without this, the next tap on a target would try the failed spell again.
        selectedSpell.reset();
        // An enemy whose spell failed would choose it again: it ends its turn instead.
        if (caster.IsMonster()) CharacterTurns::ConsumeAllActions(caster);
    }
    // The longer wait for dice applies only when the spell really rolled them; Status is read
    // after the cast, as its effects may have changed it.
    if (isHandleTurns && Status == Statuses::CpuTurn) ContinueCpuTurnAfter(result == Results::RollDices);
}

void GameScene::CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                               const std::shared_ptr<GameCardSpell>& spell) {
    // The card is display only, so a failure to show it is logged and the cast goes ahead.
    try {
        OpenEnemySpellDialog(spell, true, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    DoCastEnemySpell(caster, target, spell);
}

void GameScene::DoCastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                                 const std::shared_ptr<GameCardSpell>& spell) {
    // The card is shown for a moment before the cast; the characters are looked up again then, as either may be
    // gone by that time.
    const std::string casterId = caster.CharId, targetId = target.CharId;
    // The lambda holds its own share of the spell, which keeps the card alive through the 2.7
    // seconds of the wait.
    Invoke("DoCastEnemySpell", ENEMY_SPELL_SHOW_TIME, [this, casterId, targetId, spell] {
        LevelCharacter* c = turns->GetCharacterById(casterId);
        LevelCharacter* t = turns->GetCharacterById(targetId);
        // The caster must still be playing, but the target need only exist.
        if (c && c->IsPlaying() && t) {
            CastSpellOnTarget(*c, *t, spell);
            // CastSpellOnTarget has already arranged for the CPU turn to continue; falling through
            // would schedule it a second time.
            return;
        }
        eng::Log::Error("Error: the enemy spell's caster or target is gone");
        // A caster that is still on the board gives up its turn here, or it could choose the same
        // spell again.
        if (c) CharacterTurns::ConsumeAllActions(*c);
        if (Status == Statuses::CpuTurn) ContinueCpuTurnAfter(false);
    });
}

void GameScene::OpenEnemySpellDialog(const std::shared_ptr<GameCardSpell>& spell, bool playSfx, bool isEnemySpellCast) {
    if (!spell) return;
    if (panelEnemySpellDetails) {
        // The open panel is closed before its mode and spell change, so two enemy spells in a row
        // each get a fresh showing.
        if (panelEnemySpellDetails->IsOpen()) panelEnemySpellDetails->HideImmediate();
        using Modes = SpellDetailsPanel::SpellDetailsModes;
        panelEnemySpellDetails->SetCurrentMode(isEnemySpellCast ? Modes::GameEnemySpell : Modes::GameInfoSpell);
        // An enemy's spell shows for a moment while it is cast; one shown for information stays until closed.
        panelEnemySpellDetails->IsAutoClosed = isEnemySpellCast;
        panelEnemySpellDetails->SetCurrentItem(spell, 0);
        SetActive(panelEnemySpellDetails.Get(), true);
        panelEnemySpellDetails->Show();
    }
    // Outside the panel check, so the sound does not depend on the panel having been built.
    if (playSfx) PlaySfx("sfx-game-enemy-spell", 0.95f);
}

std::shared_ptr<Hero> GameScene::SelectedPartyHero() const {
    if (!SelectedHero || !level) return nullptr;
    // Compares addresses to find the list's shared pointer. Wrapping SelectedHero in a new one
    // would give the hero a second owner and delete it twice.
    for (const auto& hero : level->Heroes)
        if (hero.get() == SelectedHero) return std::dynamic_pointer_cast<Hero>(hero);
    return nullptr;
}

void GameScene::InventoryDialogTransitionCompleted() {
    UpdateEnabledActions();
    UpdateCharsStatsAndActions();
}

void GameScene::RefreshHeroActions(LevelCharacter& hero) {
    // Callers may ask without checking first: outside the player's turn, for a hero that is not
    // selected or for one no longer playing, nothing changes.
    if (!IsPlayerTurn() || &hero != SelectedHero || !hero.IsPlaying()) return;
    LevelMoves::HighlightPlayerActions(*level, hero);
    UpdateEnabledActions();
}

void GameScene::ContinueCpuTurnAfter(bool hasRolledDices) {
    // The delay is worked out now, from the settings and whether dice were rolled, and gives the
    // player time to see the result before the next enemy acts.
    Invoke("ContinueCpuTurn", LevelHelper::GetAttackResultDelay(hasRolledDices, settings), [this] { ContinueCpuTurn(); });
}

void GameScene::FaceTowards(LevelCharacter& character, int row, int col) {
    // From a square to itself there is no direction, so the character keeps its facing.
    if (character.Row == row && character.Col == col) return;
    // This method is static and has no access to the scene's turns, hence LevelTurns::Instance()
    // below. Without a live instance just the stored rotation is set.
    const auto facing = static_cast<float>(LevelHelper::GetCharacterRotation(character.Row, character.Col, row, col));
    // The walker turns the figure there too.
    if (LevelTurns::Instance())
        LevelTurns::Instance()->Walker(character).RotateCharacter(facing);
    else
        character.SpriteRotation = facing;
}

void GameScene::CreateActionPanels() {
    auto* canvas = eng::GameObject::Create("GamePanels", Owner());
    canvas->AddComponent<eng::Canvas>()->SortOrder = 1;
    AddCanvasScaler(canvas);
    // In a headless automatic play nothing shows or taps the action bar, its windows and the dice of attacks,
    // spells and traps. The movement dice are made all the same: their tumbles draw on the looks' random source,
    // which stays as in a game that is drawn.
    const bool drawn = !IsUnseenAutoPlay();
    if (drawn) CreateActionBar(canvas);
    // Stays null without a camera, as there is no view to control.
    if (cameraRig) cameraControls = GameCameraControls::Create(canvas);
    // The dice show over the lower middle of the board, above the action bar: the board's centre, where the
    // camera puts the selected hero, stays in sight.
    const glm::vec2 bottom{0.5f, 1.0f}, aboveBar{0.0f, -130.0f};
    // When nothing is drawn these three stay null, which is why the attack and spell code tests
    // each panel before spinning it.
    if (drawn) {
        panelDiceCombat = DicePanel::Create("DiceCombat", canvas, DicePanel::Kinds::Combat, bottom, aboveBar);
        panelDiceDisarm = DicePanel::Create("DiceDisarm", canvas, DicePanel::Kinds::Disarm, bottom, aboveBar);
        panelDiceSpell = DicePanel::Create("DiceSpell", canvas, DicePanel::Kinds::Spell, bottom, aboveBar);
    }
    panelDiceMove = MovementDicePanel::Create(canvas, bottom, aboveBar);
    // The windows below stay null in that case too, so code that opens them has to check first.
    if (!drawn) return;
    panelPickupItemDetails = ItemDetailsPanel::Create(canvas, true, "PickupItem");
    panelEnemySpellDetails = SpellDetailsPanel::Create(canvas, true, "EnemySpell");
    panelInventory = GameInventoryPanel::Create(canvas, "InventoryWindow");
    panelInventory->TransitionCompleted.Add([this](eng::UIWindow*, eng::UIWindow::VisualState state) {
        // Other states of the transition are ignored: the refresh waits until the window has fully
        // hidden.
        if (state == eng::UIWindow::VisualState::Hidden) InventoryDialogTransitionCompleted();
    });
    heroSpellsDialog = SpellsInventoryListPanel::Create(canvas, "HeroSpellsWindow");
    heroSpellsDialog->OnSpellCastClicked.Add(
        [this](const std::shared_ptr<GameCardSpell>& spell) { HeroSpellsDialog_OnCastClicked(spell); });
}

void GameScene::CreateActionBar(eng::GameObject* canvas) {
    // The bar reports taps through events, and the scene decides what each one does, so the rules
    // on turns and actions stay with the scene's methods.
    actionsPanel = GameActionBarPanel::Create(canvas, *this);
    actionsPanel->SearchTapped.Add([this] { SearchRoom(); });
    actionsPanel->InventoryTapped.Add([this] { actionsPanel_InventoryTapped(); });
    actionsPanel->SpellTapped.Add([this](const std::shared_ptr<GameCardSpell>& spell) { actionsPanel_SpellTapped(spell); });
    actionsPanel->EndTurnTapped.Add([this] { EndPlayerTurn(); });
    actionsPanel->PauseTapped.Add([this] { PauseGame(); });
    // The bar creates the party list; the scene keeps this reference to it for its own updates,
    // and it may be null.
    heroesList = actionsPanel->heroesListPanel;
    if (heroesList) {
        heroesList->CharsListCharClicked.Add([this](LevelCharacter* hero) { HeroesList_CharsListCharClicked(hero); });
        // The list asks the scene whether an icon may be tapped, so icons follow the same rule as
        // IsCharacterSelectable.
        heroesList->IsCharsListCharClickable = [this](LevelCharacter& hero) { return IsCharacterSelectable(hero); };
    }
}
