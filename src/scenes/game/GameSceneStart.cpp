// The game scene's start (building or restoring the level) and its turn flow.
#include "scenes/game/GameScene.h"

#include <exception>
#include <stdexcept>

#include "board/CameraEngine.h"
#include "board/Level.h"
#include "board/LevelGestures.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "characters/MovementHandler.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "context/SceneContext.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "scenes/HelpPanel.h"
#include "scenes/SceneTemplates.h"
#include "scenes/game/SettingsDialog.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GameMusic.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameSaveHelper.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/LevelGameOverWindow.h"

using Statuses = GVConsts::GameStatuses;

// --- turn cycle

void GameScene::BeginPlayerTurn(bool isFromSavedGame, bool showToast, bool showMovementDiceSpin) {
    // When IsGamePlaying says no, the turn cycle stops here and Status keeps its value, so a call
    // that comes after the level's end cannot open another turn. BeginCpuTurn has the same guard.
    if (!IsGamePlaying()) return;
    // Status changes before anything else because the calls below depend on it: SelectCharacter,
    // for one, refuses a hero unless Status is PlayerTurn or GuestTurn.
    Status = Statuses::PlayerTurn;
    if (actionsPanel) actionsPanel->SetIsPlayerTurn(true);
    UpdateEnabledActions();
    if (SelectedEnemy) UnselectCharacter(*SelectedEnemy);
    if (showToast) ShowToastMessage("gamePlayerTurn", 1.4f, false);
    // A fresh turn gets a new movement result for the heroes, and the dice spin only after it is
    // there. A restored turn skips both, so loading a save does not give the heroes a second
    // result for the same turn.
    if (!isFromSavedGame) MovementHandler::CalculateResult(level->Heroes);
    if (!isFromSavedGame && showMovementDiceSpin) SpinMovementDice();
    turns->BeginPlayerTurn(isFromSavedGame);
}

// The turn stays with the player while any character is still moving: the toast asks to wait, and
// neither the turns object nor the panels are touched.
void GameScene::EndPlayerTurn() {
    if (!IsGamePlaying()) return;
    try {
        if (turns->IsAnyCharacterMoving()) {
            ShowToastMessage("gameWaitCharsMoving", 1.5f, true);
            return;
        }
        turns->EndPlayerTurn();
        HideAllPanels(true);
        // CheckTurnsLimit answers false after it has failed the level, and then no CPU turn
        // starts. The turns object closes the player's turn before the check, so the check reads
        // the count as it stands after that.
        if (CheckTurnsLimit()) BeginCpuTurn(false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// The saved-game flag goes on to the turns object, which carries out the enemies' actions. The
// toast is shown only when some enemy plays, so a board without playing enemies passes to the next
// turn without that message.
void GameScene::BeginCpuTurn(bool isFromSavedGame) {
    if (!IsGamePlaying()) return;
    Status = Statuses::CpuTurn;
    if (actionsPanel) actionsPanel->SetIsPlayerTurn(false);
    // Status is already CpuTurn here, and that makes UnselectCharacter also stop the camera from
    // following the hero. Unselecting before the change of Status would skip that step.
    if (SelectedHero) UnselectCharacter(*SelectedHero);
    UpdateEnabledActions();
    if (turns->HasPlayingEnemies()) ShowToastMessage("gameCpuTurn", 0.8f, false);
    turns->BeginCpuTurn(isFromSavedGame);
}

// The panels close first, then a fresh player turn starts with its toast, a new movement result
// and the dice spin. If the level ended during the enemies' actions, the guard in BeginPlayerTurn
// stops it there.
void GameScene::EndCpuTurn() {
    HideAllPanels(true);
    BeginPlayerTurn(false, true, true);
}

void GameScene::ContinueCpuTurn() {
    if (turns && IsGamePlaying()) turns->ContinueCpuTurnAction();
}

// Tells whether play may go on. A limit of 0 or less means no limit. With a limit of 10, a current
// turn of 9 gives true, while 10 fails the level and gives false. An error is logged and counts as
// true, so a problem in the check does not stop the turn flow.
bool GameScene::CheckTurnsLimit() {
    try {
        if (level->TurnsLimit <= 0) return true;
        if (actionsPanel) actionsPanel->UpdateTurnsLimit(level->CurrentTurn, level->TurnsLimit);
        if (level->CurrentTurn < level->TurnsLimit) return true;
        LevelFailed();
        return false;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error checking turns limit: ") + e.what());
        return true;
    }
}

// --- selection

void GameScene::SelectCharacter(LevelCharacter& character, bool centerOnChar) {
    // An enemy can be selected in any turn. It has its own pointer and its own place on the action
    // bar, so the selected hero stays selected beside it.
    if (character.IsMonster()) {
        SelectedEnemy = &character;
        if (actionsPanel) actionsPanel->SetCharacter2(&character);
        if (centerOnChar) CameraEngine::CenterOnCharacter(character);
        return;
    }
    // A hero is taken only in the player's or guest's turn and only in Normal status. Otherwise
    // the method returns silently with the old selection kept, so callers that need to know must
    // compare SelectedHero afterwards.
    if (Status != Statuses::PlayerTurn && Status != Statuses::GuestTurn) return;
    if (character.Status != GVConsts::CharStatuses::Normal) return;
    // The old selection is cleared before the new hero is marked; in the reverse order the new
    // hero could lose its mark along with the others.
    turns->UnselectAllCharacters(true, false);
    SelectedHero = &character;
    character.SetIsSelected(true);
    if (centerOnChar) CameraEngine::CenterOnCharacter(character);
    // What the hero can do is what the board's taps act on. The automatic play selects its hero again right after
    // the turn's start, which shows the hero's movement and panels then; with nothing drawn, the squares it could
    // walk to are never shown and it taps none, so they are not marked.
    if (Status == Statuses::PlayerTurn)
        LevelMoves::HighlightPlayerActions(*level, character, !xIsTurnStarting && !IsUnseenAutoPlay());
    // SelectedHero and its mark are already set at this point, so during a turn's start only the
    // action bar and the open inventory wait for a later selection.
    if (xIsTurnStarting) return;
    if (actionsPanel) actionsPanel->SetCharacter1(&character);
    UpdateInventoryIfOpen();
}

void GameScene::HeroesList_CharsListCharClicked(LevelCharacter* hero) {
    if (!hero) return;
    // A second tap on the selected hero centres the camera on it.
    const bool wasSelected = SelectedHero == hero;
    SelectCharacter(*hero, wasSelected);
    // SelectCharacter may have refused the hero, for example during the CPU turn. The bar is then
    // set to the hero that is really selected, or to none.
    if (SelectedHero != hero && actionsPanel) actionsPanel->SetCharacter1(SelectedHero);
}

void GameScene::InitHeroesList() {
    if (heroesList && level) heroesList->SetChars(level->Heroes);
    if (actionsPanel) actionsPanel->SetCharacter1(SelectedHero);
}

void GameScene::UpdateHeroesList() {
    InitHeroesList();
    UpdateCharsStatsAndActions();
}

// Failures are logged and go no further, so a broken inventory refresh cannot interrupt the
// selection or unselection that asked for it.
void GameScene::UpdateInventoryIfOpen() {
    try {
        if (panelInventory && panelInventory->IsOpen()) panelInventory->SetCurrentHero(SelectedPartyHero());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void GameScene::UnselectCharacter(LevelCharacter& character) {
    if (Status == Statuses::CpuTurn || Status == Statuses::GuestTurn) CameraEngine::StopFollowingCharacter(character);
    if (character.IsMonster()) {
        // Each place is emptied only if it holds this very enemy, so unselecting one enemy leaves
        // another selected one alone.
        if (actionsPanel && actionsPanel->SelectedChar2 == &character) actionsPanel->SetCharacter2(nullptr);
        if (SelectedEnemy == &character) SelectedEnemy = nullptr;
        return;
    }
    if (actionsPanel && actionsPanel->SelectedChar1 == &character) actionsPanel->SetCharacter1(nullptr);
    // The selected hero is matched by CharId, while the bar above is matched by address. A
    // different object with the same id therefore also ends the selection, and the mark is taken
    // off the object that SelectedHero points to.
    if (SelectedHero && SelectedHero->CharId == character.CharId) {
        SelectedHero->SetIsSelected(false);
        SelectedHero = nullptr;
        // Highlighted squares belong to the player's turn, so they are cleared only then.
        if (Status == Statuses::PlayerTurn) LevelMoves::ClearTileHighlights(*level);
        if (actionsPanel) actionsPanel->SetCharacter1(nullptr);
        UpdateInventoryIfOpen();
    }
}

// --- start

bool GameScene::IsUnseenAutoPlay() const {
    // True only when automatic play was asked for and the current runtime has no backend to draw
    // with. Without any runtime the answer is false.
    return IsAutoPlayRequested && eng::Runtime::HasCurrent() && !eng::Runtime::Current().GetBackend();
}

// The order matters: the windows exist before the level is built, the action panels and heroes
// list are filled from the built level, and BeginGame comes after all of them because it may show
// toasts, update the bar or open an end window. An exception at any step skips the remaining ones.
void GameScene::Start() {
    BaseUIScene::Start();
    try {
        InitGUI();
        Status = Statuses::PlayerTurn;
        BuildLevel();
        CreateActionPanels();
        InitHeroesList();
        CameraEngine::InitializeForGame();
        EnableCameraControls();
        InitStartPanel();
        BeginGame();
        if (IsAutoPlayRequested) XTestAutoStart();
    } catch (const std::exception& e) {
        // Automatic play waiting for this level ends at once, saying so, instead of running out its frames.
        if (IsAutoPlayRequested) FinishAutoPlay(AutoPlayStats::Outcomes::StartFailed);
        HandleFlowError(e);
    }
}

void GameScene::InitGUI() {
    eng::EventSystem::Instance();
    eng::GameObject* canvasObject = eng::GameObject::Create("GameCanvas", Owner());
    auto* canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->SortOrder = 10;
    AddCanvasScaler(canvasObject);
    // A canvas the scene already has is kept as uiCanvas; the windows below still go on the new
    // one.
    if (!uiCanvas) uiCanvas = canvas;
    panelStart = GameStartPanel::Create(canvasObject);
    panelStart->FadeOutCompleted.Add([this] { panelStart_FadeOutCompleted(); });
    toastPanel = GameToastPanel::Create(canvasObject);
    dlgPause = GamePausedDialog::Create(canvasObject);
    dlgLevelComplete = LevelEndWindow::Create(canvasObject);
    dlgLevelFailed = LevelGameOverWindow::Create(canvasObject);
    dlgSettings = SettingsDialog::Create(canvasObject);
    dlgSettings->SettingsDialogClosed.Add([this](bool) { GameSettingsDialogTransitionCompleted(); });
    // Wraps a handler so that it runs only when a window has finished hiding, and not when it
    // reports another state. The inner function holds its own copy of the handler, so it stays
    // valid after InitGUI returns.
    const auto onHidden = [](auto handler) {
        return [handler](eng::UIWindow*, eng::UIWindow::VisualState state) {
            if (state == eng::UIWindow::VisualState::Hidden) handler();
        };
    };
    dlgPause->TransitionCompleted.Add(onHidden([this] { GamePauseDialogTransitionCompleted(); }));
    dlgLevelComplete->TransitionCompleted.Add(onHidden([this] { LevelCompleteWindowTransitionCompleted(); }));
    dlgLevelFailed->TransitionCompleted.Add(onHidden([this] { LevelFailedWindowTransitionCompleted(); }));
    music = GameMusic::Create(Owner());
    // The first-time help lies over the game screen, on the canvas the scene has only now made.
    eng::GameObject* helpParent = uiCanvas ? uiCanvas->Owner() : canvasObject;
    bool hasHelpPanel = false;
    // Only direct children are looked at. A help panel already there is reused, otherwise one is
    // made from the template; FindHelpPanel comes last so that it can find either.
    for (eng::GameObject* child : helpParent->Children()) hasHelpPanel = hasHelpPanel || child->GetComponent<HelpPanel>();
    if (!hasHelpPanel) eng::Instantiate(SceneTemplates::HELP_PANEL, helpParent);
    FindHelpPanel();
}

void GameScene::AddCanvasScaler(eng::GameObject* canvas) {
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    // Sizes and positions on this canvas are in units of a 1280 by 720 screen.
    scaler->ReferenceResolution = {1280.0f, 720.0f};
    // Made after the common start: the rule for wide phone screens is applied here.
    if (SceneContext::IsScreenHighRatio()) scaler->MatchWidthOrHeight = GetHighRatioScaler(canvas->Name());
}

void GameScene::BuildLevel() {
    auto* board = eng::GameObject::Create("Level");
    board->SetParent(Owner());
    level = board->AddComponent<Level>();
    turns = board->AddComponent<LevelTurns>();
    board->AddComponent<LevelGestures>();
    // Nothing is drawn in a headless automatic play: only the heroes get figures there.
    CharacterVisual::Install(board, !IsUnseenAutoPlay());
    const auto dungeon = SlotDungeon();
    // Without this check BuildNewLevel would read through a null slot. A given level needs no slot
    // and passes.
    if (!hasGivenLevel && !GVContext::Slot) throw std::runtime_error("the game scene has no level and no save slot");
    if (!hasGivenLevel && dungeon && dungeon->Level) {
        isNewGame = false;
        party.assign(dungeon->Heroes.begin(), dungeon->Heroes.end());
        RestoreLevel(*dungeon->Level, party);
    } else {
        BuildNewLevel();
    }
    // The characters are attached once either branch has put them on the board. The scene's
    // discovery handlers are connected after that, so discoveries raised while the board is being
    // filled do not reach them.
    turns->AttachCharacters();
    ConnectBoardNotifications();
    FocusCamera();
}

// With a given level, quest, levelInfo and party are used as they are already set. Otherwise all
// three come from the save slot, and the party is read only after the new dungeon status has been
// created, since its heroes are the ones that play.
void GameScene::BuildNewLevel() {
    isNewGame = true;
    if (!hasGivenLevel) {
        // A playing dungeon never saved in the level (or one whose board is lost) starts from its beginning.
        GVContext::CreateNewDungeonStatus(GVContext::Slot->QuestStatus->GetNextDungeonNumber());
        const auto info = GVContext::Slot->LevelInfo();
        if (!info) throw std::runtime_error("the save slot's quest has no level to play");
        quest = GVContext::Slot->QuestInfo();
        levelInfo = *info;
        const auto& heroes = GameSaveHelper::PlayingDungeon()->Heroes;
        party.assign(heroes.begin(), heroes.end());
    }
    level->InitNewGame(quest.get(), levelInfo, party);
}

void GameScene::RestoreLevel(const LevelState& state, const std::vector<std::shared_ptr<LevelCharacter>>& heroes) {
    // The board reads the saved state through a copy, so the slot's record stays as it was saved.
    const auto copy = ObjectHelper<LevelState>::JSonClone(state);
    if (!copy) throw std::runtime_error("the saved level cannot be read");
    // The board is loaded first and the heroes join it afterwards. If the slot has no level info,
    // levelInfo keeps its earlier value.
    level->LoadFromSavedStatus(*copy);
    level->InitSavedGame(heroes);
    if (const auto info = GVContext::Slot->LevelInfo()) levelInfo = *info;
    quest = GVContext::Slot->QuestInfo();
}

void GameScene::ConnectBoardNotifications() {
    level->EnemyDiscovered.Add([this](Enemy&) { EnemyDiscovered(); });
    level->BossDiscovered.Add([this](Enemy&) { BossDiscovered(); });
}

// An error here is only logged, so a missing or unreadable title does not keep the level from
// starting.
void GameScene::InitStartPanel() {
    try {
        // The fade is started first: the turn toast and the start help follow it, whatever the title.
        SetActive(panelStart.Get(), true);
        panelStart->FadeOutDelayed();
        // A generated level has no texts, so no title.
        if (!levelInfo.TranslatedItems.empty()) panelStart->SetTitle(levelInfo.GetCurrentTranslatedData().Title);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error init panel start: ") + e.what());
    }
}

// A new game starts its first turn without toast or spin because the title still lies over the
// board. Both follow in panelStart_FadeOutCompleted, after about 2 seconds of showing and 3 of
// fading.
void GameScene::BeginGame() {
    if (isNewGame)
        BeginPlayerTurn(false, false, false);
    else
        RestoreGameStatus();
    StartRoutine(PlayMusicDelayed());
    // The result is not used, as no turn change follows here; the call puts the turn count of a
    // limited level on the bar.
    CheckTurnsLimit();
}

eng::Routine GameScene::PlayMusicDelayed() {
    co_await eng::WaitForSeconds(START_MUSIC_DELAY);
    PlayGameMusic();
}

// Status takes the saved value, or PlayerTurn without a dungeon, before the matching step runs.
// The two turn cases pass the saved-game flag on, and an ended level goes straight to its end
// handling. Any other status is kept with no further step.
void GameScene::RestoreGameStatus() {
    const auto dungeon = SlotDungeon();
    Status = dungeon ? dungeon->GameStatus : Statuses::PlayerTurn;
    switch (Status) {
    case Statuses::PlayerTurn: BeginPlayerTurn(true, false, false); break;
    case Statuses::CpuTurn: BeginCpuTurn(true); break;
    case Statuses::GameComplete: LevelCompleted(); break;
    case Statuses::GameOver: LevelFailed(); break;
    default: break;
    }
}

void GameScene::panelStart_FadeOutCompleted() {
    try {
        if (panelStart) eng::Destroy(panelStart->Owner());
        // A level restored as ended has its window open by now: no turn to announce over it.
        if (IsGamePlaying()) ShowToastMessage("gamePlayerTurn", 1.4f, false);
        // The rest is for a new game only: a restored turn got no new movement result, so there is
        // nothing to spin, and the start help is not repeated.
        if (!isNewGame) return;
        const bool isDiceHidden = GVContext::Settings && GVContext::Settings->IsMoveDiceHidden;
        // This shows the result that BeginPlayerTurn worked out at the start without a spin.
        // Missing settings count as dice shown when the help's delay is chosen.
        SpinMovementDice();
        StartRoutine(ShowStartHelp(isDiceHidden ? START_HELP_DELAY_NO_DICE : START_HELP_DELAY));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

eng::Routine GameScene::ShowStartHelp(float delay) {
    co_await eng::WaitForSeconds(delay);
    CheckGameHelp(0.2f, {"gamestart", "gamecommands"});
}

// Null for a given level, which keeps such a level apart from the save slot; callers must test the
// result.
std::shared_ptr<DungeonStatus> GameScene::SlotDungeon() const {
    return hasGivenLevel ? nullptr : GameSaveHelper::PlayingDungeon();
}
