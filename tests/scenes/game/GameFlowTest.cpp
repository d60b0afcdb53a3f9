/*
 * Plays the Tutorial headlessly, mixing direct calls on the game scene with button clicks and the
 * Back key, while time moves on only as the runtime is stepped. The checks compare three states
 * that can differ: the live board, the dungeon the slot holds in memory, and the slot's file. The
 * fixture records toast keys and the log lines of refused scene changes, which is how leaving the
 * game is observed. A restart drops the scene and the context and reads the slot back, so whatever
 * a test expects to survive has to be saved before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelSquare.h"
#include "board/LevelState.h"
#include "board/LevelTurns.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterWalk.h"
#include "characters/Enemy.h"
#include "characters/GameHeroStats.h"
#include "characters/Hero.h"
#include "context/AchievementContext.h"
#include "context/DungeonStatus.h"
#include "core/lang/GRes.h"
#include "context/GVContext.h"
#include "core/GVGameContext.h"
#include "context/GameSlots.h"
#include "core/storage/ObjectHelper.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/storage/StorageEngine.h"
#include "TempDataFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/HelpPanel.h"
#include "core/records/HelpMessages.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "context/SceneContext.h"
#include "scenes/MusicPlayer.h"
#include "scenes/game/SettingsDialog.h"
#include "scenes/game/GameCameraControls.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameMusic.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameSaveHelper.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/LevelEndHeroPanel.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/LevelGameOverWindow.h"

namespace {

using Statuses = GVConsts::GameStatuses;

// The Tutorial's first level played as the game plays it: a fresh slot in a temporary data folder, the game
// scene reading its dungeon from the slot, headless, with a player's taps through the real input path.
class GameFlowTest : public ::testing::Test {
protected:
    // The context is reset before it is initialized, so nothing from an earlier test remains, and
    // the slot comes last because it is made within that context. Both random sources are seeded
    // with the same number each time, so a run can be repeated.
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        // An attempt to leave is recognised by the start of its log text, so leavings gets one
        // entry for each such line. The listener holds a pointer to this fixture and therefore has
        // to be cleared in TearDown.
        eng::Log::SetListener([this](eng::Log::Level, const std::string& text) {
            if (text.starts_with("The game cannot go to")) leavings.push_back(text);
        });
        runtime.SetBackend(&backend);
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        // Switched on explicitly, because several tests check which music players are playing.
        GVContext::Settings->IsMusicOn = true;
        GVGameContext::Rnd.Seed(3);
        eng::Random::SeedLooks(3);
        // The board reads its camera bounds from the camera modes, even with nothing drawn.
        camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        // A fatal failure here makes gtest skip the test's body but still run TearDown, so the
        // tests can rely on having a slot.
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
    }
    // The scene is destroyed before the context is reset, because it works with the slot. The log
    // listener goes last, as the steps before it may still write to the log.
    void TearDown() override {
        // Lifted first, since a test that stopped early may have left the storage full.
        StorageEngine::SetSpaceLeft(std::nullopt);
        StopScene();
        if (camera) eng::Destroy(camera.Get());
        runtime.Step(0.0f);
        // A test that ended while paused leaves the scale at 0, and the next test would then begin
        // with its game time frozen.
        eng::Time::SetTimeScale(1.0f);
        GVContext::Reset();
        QuestStatus::QuestLocator = nullptr;
        eng::Log::SetListener(nullptr);
    }

    // The toast listener is attached before the first step, so toasts raised while the scene sets
    // itself up are recorded too. That step runs the scene's start, so the level and the dungeon
    // are ready on return when the start succeeds.
    GameScene& StartScene() {
        object = eng::GameObject::Create("GameScene");
        scene = object->AddComponent<GameScene>();
        scene->ToastShown.Add([this](const std::string& key, float) { toasts.push_back(key); });
        runtime.Step(kFrame);
        return *scene;
    }
    // Can be called without a scene, as the loops over cases do: it then only clears the pointers
    // and steps. The step of zero seconds gives the engine a frame to finish the destruction
    // without moving the game on.
    void StopScene() {
        if (object) eng::Destroy(object.Get());
        object.Reset();
        scene = nullptr;
        runtime.Step(0.0f);
    }
    // The game closed and started again: the slot read back from its file, then the scene.
    GameScene& RestartFromFile() {
        // Copied before the reset, because it is needed afterwards, when the old slot in memory
        // can no longer be relied on.
        const std::string slotId = GVContext::Slot->SlotId;
        StopScene();
        // From here on only the restarted scene's toasts count. The leavings are kept, so a test
        // that counts them over a restart has to clear them itself.
        toasts.clear();
        GVContext::Reset();
        GVContext::Initialize();
        const SaveSlotInfo* info = GVContext::Slots->GetSlotById(slotId);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // reference, so the pointer is checked once more before its use.
        EXPECT_NE(info, nullptr);
        if (info) GVContext::LoadSavedSlot(*info);
        return StartScene();
    }
    void Wait(float seconds) {
        // Runs whole frames, rounding up: a wait of 0.05 takes two steps, about 0.067 seconds, and
        // a wait of 0 takes none.
        for (float t = 0.0f; t < seconds; t += kFrame) runtime.Step(kFrame);
    }
    // Steps until the enemies' turn is over; false when it never ends.
    bool RunCpuTurn() {
        // At 30 frames a second this allows 120 seconds of play, so a turn that gets stuck fails
        // the test and does not hang it. Any status other than CpuTurn ends the loop, a lost game
        // included, so a caller that needs PlayerTurn checks for it separately.
        for (int frame = 0; frame < 30 * 120 && scene->Status == Statuses::CpuTurn; ++frame) runtime.Step(kFrame);
        return scene->Status != Statuses::CpuTurn;
    }
    // Compares keys, not translated texts, and looks at everything raised since the list was last
    // cleared.
    bool Toasted(const std::string& key) const { return std::find(toasts.begin(), toasts.end(), key) != toasts.end(); }

    // The saved form of the board and of the party, as the slot would store them now.
    std::string BoardJson() const { return ObjectHelper<LevelState>::JSonSerialize(scene->level->CreateSaveSnapshot()); }
    // Joins the heroes' JSON in party order. The result is not one valid document and serves only
    // for comparing strings. It needs a playing dungeon, so it has to be taken before the game is
    // left.
    std::string PartyJson() const {
        std::string json;
        for (const auto& hero : GameSaveHelper::PlayingDungeon()->Heroes) json += ObjectHelper<Hero>::JSonSerialize(*hero);
        return json;
    }
    // What the slot's file holds now.
    static std::shared_ptr<SaveSlotStatus> SlotFile() {
        // Loads both the slot list and the slot again and takes only the id from memory, so a
        // change that was never saved does not show here. The current slot must exist and be in
        // the stored list.
        return SaveSlotStatus::Load(*GameSlots::Load()->GetSlotById(GVContext::Slot->SlotId));
    }
    // The returned pointer shares ownership, so a test that keeps it can still read the enemy's
    // health after the board has dropped the enemy. The level must have at least one.
    std::shared_ptr<Enemy> FirstEnemy() const { return scene->level->Enemies.front(); }
    // A playing hero next to the enemy, moved there when none is.
    LevelCharacter& HeroBeside(const LevelCharacter& enemy) {
        // Neighbouring squares are two apart in one coordinate: an enemy at (6, 8) and a hero at
        // (6, 6) give 0 + 2.
        for (const auto& hero : scene->level->Heroes)
            if (std::abs(hero->Row - enemy.Row) + std::abs(hero->Col - enemy.Col) == 2) return *hero;
        // With nobody in reach the first hero is placed two columns lower than the enemy, at (6,
        // 6) for an enemy at (6, 8), which is a distance the search above accepts. One frame
        // passes before the caller uses the hero.
        LevelCharacter& hero = *scene->level->Heroes.front();
        scene->turns->Walker(hero).JumpToLocation({enemy.Row, enemy.Col - 2});
        runtime.Step(kFrame);
        return hero;
    }

    // The frame limits of the loops, such as 30 * 120, are written for this rate, so a change here
    // changes how many seconds they allow.
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr float kStartPanelSeconds = GameStartPanel::SHOW_TIME_SEC + GameStartPanel::FADE_TIME_SEC;
    // Members are built in this order and destroyed in reverse, so the data folder outlives the
    // runtime. The driver receives references to the runtime and the backend and must stay below
    // both.
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend, kFrame};
    // Held weakly: a scene load destroys them.
    eng::Ref<eng::GameObject> camera;
    eng::Ref<eng::GameObject> object;
    // A plain pointer, unlike the two references above: when a scene load destroys the component,
    // it has to be set again by hand, as the reload test does.
    GameScene* scene = nullptr;
    // Toast keys in the order they were raised, repeats included.
    std::vector<std::string> toasts;
    // The scene's attempts to leave (there are no menu scenes to go to).
    std::vector<std::string> leavings;
};

TEST_F(GameFlowTest, PlayPauseSaveAndExitThenRestoreFindsTheBoardAsItWas) {
    GameScene& game = StartScene();
    ASSERT_NE(game.level, nullptr);
    EXPECT_TRUE(game.isNewGame);
    const auto dungeon = GameSaveHelper::PlayingDungeon();
    ASSERT_TRUE(dungeon);
    EXPECT_EQ(dungeon->LevelNumber, 1);
    EXPECT_EQ(game.level->Heroes.size(), 4u);
    EXPECT_FALSE(Toasted("gamePlayerTurn")) << "a new level begins without the turn toast";

    // The title shows, fades, and the turn toast follows.
    Wait(kStartPanelSeconds);
    EXPECT_TRUE(Toasted("gamePlayerTurn"));
    EXPECT_FALSE(game.panelStart);

    // A turn of the enemies with their real AI.
    game.EndPlayerTurn();
    // The counter goes up as the player's turn ends, before the enemies have played theirs.
    EXPECT_EQ(game.level->CurrentTurn, 1);
    ASSERT_TRUE(RunCpuTurn());
    EXPECT_EQ(game.Status, Statuses::PlayerTurn);

    // The heroes strike the enemy in reach.
    const auto enemy = FirstEnemy();
    LevelCharacter& hero = HeroBeside(*enemy);
    const int healthBefore = enemy->CurrentHealthPoints();
    // An attack may miss, so up to six are made, stopping at the first wound. After each one the
    // hero gets an action back for the next, and four seconds of play let the attack run its
    // course before the health is read again.
    for (int attack = 0; attack < 6 && enemy->CurrentHealthPoints() == healthBefore; ++attack) {
        game.AttackEnemy(hero, *enemy, "Attack", GVConsts::AttackTypes::Melee);
        hero.SetCurrentAttackOrSearchActions(1);
        Wait(4.0f);
    }
    EXPECT_LT(enemy->CurrentHealthPoints(), healthBefore) << "six attacks never landed";

    // The Back key pauses; the board is frozen while the pause menu is open.
    driver.PressBack();
    ASSERT_TRUE(game.dlgPause->IsOpen());
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    // Both strings are taken while time stands still, so nothing on the board moves between them
    // and the save made by the button. The same strings must come out after the restart, which
    // compares all the saved fields at once.
    const std::string board = BoardJson();
    const std::string heroes = PartyJson();
    const Statuses status = game.Status;
    // The waits around the click give the menu time to open and the exit time to finish. A time
    // scale of 0 stops the board but not these frames.
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonSaveAndExit"));
    driver.Wait(0.5f);
    EXPECT_EQ(game.Status, Statuses::Exited);
    EXPECT_FALSE(GameSaveHelper::PlayingDungeon()) << "leaving clears the dungeon in memory";
    EXPECT_EQ(leavings.size(), 1u) << "back to the menus";
    EXPECT_TRUE(runtime.IsQuitting()) << "started without menus, leaving the game ends the program";

    GameScene& restored = RestartFromFile();
    EXPECT_FALSE(restored.isNewGame);
    // The old scene ended as Exited, yet the saved status must be the one from before the exit, or
    // the restored game could not be played on.
    EXPECT_EQ(restored.Status, status);
    // The one save is the exit button's, so neither starting the level nor restoring it adds to
    // the count.
    EXPECT_EQ(GameSaveHelper::PlayingDungeon()->SavesCount, 1);
    EXPECT_EQ(BoardJson(), board);
    EXPECT_EQ(PartyJson(), heroes);
}

// A damaged or hand-edited save: empty entries in the board's lists, 2^31 attack dice, a hero far outside the
// board. The game resumes with the entries dropped, the dice within the game's limit and the hero on the board.
TEST_F(GameFlowTest, ADamagedSavedBoardResumesWithinTheGamesBounds) {
    GameScene& game = StartScene();
    // A good save is written first, so that the entries changed below are all that is wrong with
    // the file.
    ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, game.Status));
    const std::size_t enemies = game.level->Enemies.size();
    ASSERT_GT(enemies, 0u);
    const std::string file = GVContext::Slot->SlotFileName();
    // The edit is made on the JSON with the short keys used in the file and written back through
    // the storage engine, so the restart takes the ordinary loading path.
    auto json = nlohmann::json::parse(StorageEngine::ReadFile("gvsvs", file));
    auto& dungeon = json["ccqq"]["qpddss"];
    auto& board = dungeon["dwllv"];
    // One null goes behind the real enemies, so dropping it must bring back exactly the saved
    // count. The list of creatures holds nothing but a null and must come back empty.
    board["Enemies"].push_back(nullptr);
    board["HeroCreatures"] = nlohmann::json::array({nullptr});
    // The largest int, 2147483647, overflows as soon as anything is added to it. After loading,
    // the value is expected to be 12.
    board["Enemies"][0]["ccad"] = std::numeric_limits<int>::max();
    // One coordinate is far too large and the other is negative, so both ends of the range are
    // tried.
    dungeon["dwhs"][0]["r"] = std::numeric_limits<int>::max();
    dungeon["dwhs"][0]["c"] = -5;
    StorageEngine::WriteFile("gvsvs", file, json.dump());

    GameScene& restored = RestartFromFile();
    EXPECT_FALSE(restored.isNewGame);
    EXPECT_EQ(restored.level->Enemies.size(), enemies);
    EXPECT_TRUE(restored.level->HeroCreatures.empty());
    EXPECT_EQ(restored.level->Enemies[0]->CustomAttackDice, 12);
    const LevelCharacter& hero = *restored.level->Heroes[0];
    // Compares addresses: the square must hold this very hero, which shows that the hero's
    // coordinates and the board's record of who stands where agree again.
    EXPECT_EQ(restored.level->GetCharAtSquare(hero.Row, hero.Col), &hero) << "placed again on the board";
    restored.EndPlayerTurn();
    EXPECT_TRUE(RunCpuTurn()) << "play goes on";
}

TEST_F(GameFlowTest, EndingTheTurnWaitsForWalksAndAnEmptyCpuTurnHandsStraightBack) {
    GameScene& game = StartScene();
    LevelCharacter& hero = *game.level->Heroes.front();
    std::vector<BoardCell> path;
    // Neighbours are two apart, so a hero at (4, 4) tries (6, 4), (2, 4), (4, 6) and (4, 2). The
    // first one with a tile, no character and no item is taken; a null square is passed over.
    for (const BoardCell step : {BoardCell{2, 0}, BoardCell{-2, 0}, BoardCell{0, 2}, BoardCell{0, -2}}) {
        const LevelSquare* square = game.level->GetSquare(hero.Row + step[0], hero.Col + step[1]);
        if (square && square->Tile && !square->Character && !square->Item) {
            path = {{hero.Row, hero.Col}, {square->Row, square->Col}};
            break;
        }
    }
    ASSERT_FALSE(path.empty()) << "no free square beside the first hero";
    game.turns->Walker(hero).MoveCharacter(path);
    // One frame starts the walk without finishing it, so the call below meets a hero in motion. It
    // has to be refused, leaving the status and the turn count as they were.
    runtime.Step(kFrame);
    game.EndPlayerTurn();
    EXPECT_TRUE(Toasted("gameWaitCharsMoving"));
    EXPECT_EQ(game.Status, Statuses::PlayerTurn);
    EXPECT_EQ(game.level->CurrentTurn, 0);

    Wait(2.0f);  // the walk is over
    // Cleared because the start panel may have raised the turn toast during the wait, and that one
    // must not pass for the toast expected below.
    toasts.clear();
    // Only the list of playing enemies is emptied; the turn still goes through CpuTurn and back,
    // but with nobody to move.
    game.level->PlayingEnemies.clear();
    game.EndPlayerTurn();
    ASSERT_TRUE(RunCpuTurn());
    EXPECT_EQ(game.Status, Statuses::PlayerTurn);
    EXPECT_FALSE(Toasted("gameCpuTurn")) << "no enemy plays";
    EXPECT_TRUE(Toasted("gamePlayerTurn"));
}

TEST_F(GameFlowTest, TheApplicationPauseSavesOnlyAHardcoreLevelInPlayAndItResumesInTheCpuTurn) {
    const struct {
        int mode;
        bool levelOver;
        bool saves;
    } cases[] = {
        {GVConsts::GameModes::ModeNormal, false, false},
        {GVConsts::GameModes::ModeHardcore, true, false},
        {GVConsts::GameModes::ModeHardcore, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.levelOver ? ", level over" : ""));
        // Each case begins with a new scene and a new slot, so a save left by one case cannot
        // satisfy the next.
        StopScene();
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        // Set before the scene starts, so the scene runs in this mode from its first frame.
        GVContext::Slot->GameMode = c.mode;
        GameScene& game = StartScene();
        game.EndPlayerTurn();
        ASSERT_EQ(game.Status, Statuses::CpuTurn);
        if (c.levelOver) game.LevelFailed();
        // No step comes between these calls and the reading of the file, so the save has to be
        // written within the pause call itself. On a later frame it would be too late for an
        // application that is being suspended.
        runtime.SetApplicationPaused(true);
        runtime.SetApplicationPaused(false);
        const auto saved = SlotFile()->LevelStatus();
        // There may be no level status at all, or one without a board, and both count as not
        // saved. Only when a save is expected do the checks go on to read it.
        EXPECT_EQ(saved && saved->Level != nullptr, c.saves);
        if (!c.saves) continue;
        EXPECT_EQ(saved->GameStatus, Statuses::CpuTurn);
        EXPECT_EQ(game.Status, Statuses::CpuTurn) << "the background save leaves the game going";
        const std::string board = BoardJson();

        GameScene& restored = RestartFromFile();
        EXPECT_FALSE(restored.isNewGame);
        EXPECT_EQ(BoardJson(), board);
        EXPECT_EQ(restored.Status, Statuses::CpuTurn);
        // The enemies' toast depends on there being enemies to play, so the expected value is
        // taken from the restored board and not assumed.
        EXPECT_EQ(Toasted("gameCpuTurn"), restored.turns->HasPlayingEnemies());
        EXPECT_FALSE(Toasted("gamePlayerTurn"));
        ASSERT_TRUE(RunCpuTurn());
        Wait(kStartPanelSeconds);
        EXPECT_TRUE(Toasted("gamePlayerTurn")) << "the start panel's toast comes whatever the status";
    }
}

TEST_F(GameFlowTest, ALevelSavedAsCompleteShowsItsWindowAgainAndAwardsThePrizeAgain) {
    GVContext::Slot->GameMode = GVConsts::GameModes::ModeHardcore;
    GameScene& game = StartScene();
    const int gold = GameSaveHelper::PlayingDungeon()->PlayerGold;
    // Only the status is changed, and only for the second hero, so panel 1 is the one that must
    // stay hidden later.
    GameSaveHelper::PlayingDungeon()->Heroes[1]->Status = GVConsts::CharStatuses::Dead;
    // The status says complete while the dungeon is still in the slot, so the restart has to go
    // through the level's end again and award the prize on top of the gold read from the file.
    ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, Statuses::GameComplete));

    GameScene& restored = RestartFromFile();
    EXPECT_EQ(restored.Status, Statuses::GameComplete);
    const auto dungeon = GameSaveHelper::PlayingDungeon();
    const int prize = GVContext::GetPrizeForDungeon(1, true);
    EXPECT_EQ(dungeon->ResultBonusGold, prize);
    // The prize is added exactly once: 100 gold saved and a prize of 50 must give 150.
    EXPECT_EQ(dungeon->PlayerGold, gold + prize);
    // The window opens between one and two seconds after the start. At the first check it is
    // closed and the music plays; at the second it is open and the music has stopped.
    Wait(1.0f);
    EXPECT_FALSE(restored.dlgLevelComplete->IsOpen());
    const auto isMusicPlaying = [&] {
        const GameMusic& music = *restored.music;
        return music.GameAudioNormal->IsPlaying() || music.GameAudioCombat->IsPlaying() ||
               music.GameAudioBoss->IsPlaying();
    };
    EXPECT_TRUE(isMusicPlaying()) << "the music stops with the window, not before";
    Wait(1.0f);
    ASSERT_TRUE(restored.dlgLevelComplete->IsOpen());
    EXPECT_FALSE(isMusicPlaying());
    const auto& panels = restored.dlgLevelComplete->HeroPanels;
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_FALSE(panels[1]->Owner()->ActiveSelf()) << "a hero fallen in Hardcore mode is not shown";
    // Panels and heroes share their indexes. The fallen hero leaves a gap at 1 and the others do
    // not move up, so hero 2 is still on panel 2.
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_TRUE(panels[i]->Owner()->ActiveSelf());
        const Hero& hero = *dungeon->Heroes[i];
        // A hero without a name of its own is listed under its character name, and one without
        // statistics counts as having no kills.
        EXPECT_EQ(panels[i]->txtName->Value, hero.Name.empty() ? hero.GetCharacterName() : hero.Name);
        EXPECT_EQ(panels[i]->txtKills->Value, std::to_string(hero.GameStats ? hero.GameStats->KilledEnemies.size() : 0));
        EXPECT_EQ(panels[i]->imgIcon->SpritePath, "Heroes/Icons/" + hero.GetIconFileNoPath());
    }
    // All of this holds before Continue is clicked, in memory and in the file. With the dungeon
    // gone from the file, another restart finds no completed level to award again.
    EXPECT_EQ(GVContext::Slot->QuestStatus->LastCompletedDungeonNumber, 1) << "the completed dungeon is recorded";
    EXPECT_EQ(SlotFile()->QuestStatus->LastCompletedDungeonNumber, 1);
    EXPECT_FALSE(SlotFile()->LevelStatus());

    // The Back key leaves the window alone and pauses nothing.
    driver.PressBack();
    EXPECT_TRUE(restored.dlgLevelComplete->IsOpen());
    EXPECT_FALSE(restored.dlgPause->IsOpen());
    driver.Wait(0.5f);
    EXPECT_EQ(eng::UITestDriver::FindActive("GameToastPanel"), nullptr) << "no turn toast over the window";
    ASSERT_TRUE(driver.ClickButton("ButtonContinue"));
    driver.Wait(0.5f);
    ASSERT_EQ(leavings.size(), 1u);
    // The log text names the scene that was asked for, so it also shows where the game wanted to
    // go.
    EXPECT_NE(leavings.front().find("QuestHubScene"), std::string::npos) << leavings.front();
}

TEST_F(GameFlowTest, TheTurnLimitFailsTheLevelAndBackToTheHubRestartsTheDungeon) {
    GameScene& game = StartScene();
    // Puts the dungeon into the file, so that its absence at the end shows that going back to the
    // hub removed it.
    ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, game.Status));
    // Ending the first turn takes the counter from 0 to 1, which reaches this limit and fails the
    // level at once.
    game.level->TurnsLimit = 1;
    game.EndPlayerTurn();
    EXPECT_EQ(game.Status, Statuses::GameOver);
    EXPECT_FALSE(Toasted("gameCpuTurn")) << "no enemies' turn after the limit";
    // The window is still closed after 1.5 seconds and must be open by 2.1, so a change to its
    // delay shows up here on either side.
    Wait(1.5f);
    EXPECT_FALSE(game.dlgLevelFailed->IsOpen());
    Wait(0.6f);
    ASSERT_TRUE(game.dlgLevelFailed->IsOpen());
    // Although a save was written above, this scene was not restored from one, and so the button
    // stays hidden.
    EXPECT_FALSE(game.dlgLevelFailed->btnReloadLastSave->Owner()->ActiveSelf()) << "a new level has no save to reload";
    EXPECT_NE(game.dlgLevelFailed->txtLevelFailed->Value, GRes::GetString("questFailedDefaultText"))
        << "the Tutorial has its own failure text";

    // Back must not dismiss the window, since the failed level still needs an answer from one of
    // its buttons.
    driver.PressBack();
    EXPECT_TRUE(game.dlgLevelFailed->IsOpen());
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonBackToQuestHub"));
    driver.Wait(0.5f);
    const auto file = SlotFile();
    ASSERT_TRUE(file && file->QuestStatus);
    EXPECT_FALSE(file->QuestStatus->PlayingDungeonStatus) << "the dungeon starts from its beginning next time";
    EXPECT_EQ(file->QuestStatus->LastCompletedDungeonNumber, 0);
    EXPECT_FALSE(GVContext::IsInterstitialRequested) << "the Tutorial goes back without an advertisement";
}

// The text of a widget of the action bar; null when it is not shown.
const eng::Text* ShownLabel(const std::string& widget) {
    // Null also comes back for an active widget with no text below it, so callers assert the
    // result before they read it.
    const eng::GameObject* object = eng::UITestDriver::FindActive(widget);
    return object ? object->GetComponentInChildren<eng::Text>() : nullptr;
}

TEST_F(GameFlowTest, TheActionBarCountsTheTurnsOfALimitedLevelAndShowsNoHeroOnceItEnds) {
    GameScene& game = StartScene();
    ASSERT_EQ(game.level->TurnsLimit, 0);
    EXPECT_EQ(eng::UITestDriver::FindActive("TurnsCount"), nullptr) << "a level without a limit shows no counter";
    // With a hero selected the list is known to be shown during play, which gives its absence at
    // the end a meaning.
    game.SelectCharacter(*game.level->Heroes.front(), false);
    Wait(0.1f);
    EXPECT_NE(eng::UITestDriver::FindActive("HeroesList"), nullptr);

    game.level->TurnsLimit = 7;
    // The number shown is the limit less the current turn, so turn 2 of 7 leaves 5. The colour
    // changes between 6 left and 5 left, and the second and third rows sit on either side of that
    // edge.
    const struct {
        int currentTurn;
        const char* shown;
        bool red;
    } cases[] = {{0, "Turns left: 7", false}, {1, "Turns left: 6", false}, {2, "Turns left: 5", true},
                 {6, "Turns left: 1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        game.level->CurrentTurn = c.currentTurn;
        // No frame is stepped before the label is read, so this call itself must refresh the
        // counter. It returns true while turns remain, even on the last row with one left.
        EXPECT_TRUE(game.CheckTurnsLimit());
        const eng::Text* text = ShownLabel("TurnsCount");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Value, c.shown);
        // Green alone tells the two colours apart: it is 1 in the ordinary colour and 0 in the red
        // one.
        EXPECT_EQ(text->Color.g, c.red ? 0.0f : 1.0f);
    }
    // Called directly on the panel to get a turn beyond the limit: 7 - 9 would be -2, and the
    // label has to stop at 0.
    game.actionsPanel->UpdateTurnsLimit(9, 7);
    ASSERT_NE(ShownLabel("TurnsCount"), nullptr);
    EXPECT_EQ(ShownLabel("TurnsCount")->Value, "Turns left: 0") << "a turn past the limit shows none left";

    // Once the level is won, the party is reset for saving: the bar no longer shows their numbers.
    ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, game.Status));
    game.LevelCompleted();
    Wait(GameScene::LEVEL_COMPLETE_WAIT_TIME + 0.2f);
    ASSERT_TRUE(game.dlgLevelComplete->IsOpen());
    EXPECT_EQ(eng::UITestDriver::FindActive("HeroesList"), nullptr);
    EXPECT_EQ(eng::UITestDriver::FindActive("EnemyEffect0"), nullptr);
}

TEST_F(GameFlowTest, TheToastLeavesTheActionBarAndItsWidgetsInSight) {
    const eng::GameObject* scene = StartScene().Owner();
    const auto rect = [scene](const char* name) {
        // Searches the scene's own tree, because FindActive passes over hidden widgets and
        // TurnsCount is hidden on a level without a limit.
        const eng::GameObject* object = scene->FindDescendant(name);
        EXPECT_NE(object, nullptr) << name;
        // An empty rectangle overlaps nothing and would pass the check below, so a missing widget
        // is reported by the expectation above.
        return object ? object->GetComponent<eng::RectTransform>()->CanvasRect() : eng::Rect{};
    };
    const eng::Rect toast = rect("GameToastPanel");
    for (const char* widget : {"ActionBar", "EnemyEffect0", "TurnsCount"}) {
        SCOPED_TRACE(widget);
        const eng::Rect overlap = toast.Intersection(rect(widget));
        // Rectangles that do not meet have an intersection with zero or negative width or height.
        // Edges that merely touch count as clear of each other.
        EXPECT_TRUE(overlap.Width() <= 0.0f || overlap.Height() <= 0.0f);
    }
}

TEST_F(GameFlowTest, TheQuestionsOfThePauseMenuKeepTimeStoppedUntilAnswered) {
    const struct {
        const char* menuButton;
        const char* answer;
        bool leaves;
        bool keepsDungeonInFile;
    } cases[] = {
        {"ButtonExitNoSave", "ButtonCancel", false, true},
        {"ButtonExitNoSave", "ButtonConfirm", true, true},
        {"ButtonAbandonDungeon", "ButtonCancel", false, true},
        {"ButtonAbandonDungeon", "ButtonConfirm", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menuButton) + " " + c.answer);
        StopScene();
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        GameScene& game = StartScene();
        // Gives the file a dungeon to lose. Of the four rows only confirming the abandonment
        // removes it; leaving without saving keeps this earlier save.
        ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, game.Status));
        // Cleared for each case, because the count below must cover this case's answer alone.
        leavings.clear();
        game.PauseGame();
        driver.Wait(0.5f);
        ASSERT_TRUE(driver.ClickButton(c.menuButton));
        driver.Wait(0.5f);
        EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "the question is open";
        ASSERT_TRUE(driver.ClickButton(c.answer));
        driver.Wait(0.5f);
        // Holds for all four rows: cancelling goes straight back to play, not to the pause menu,
        // and confirming must not leave the next scene with its time stopped.
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
        EXPECT_EQ(leavings.size(), c.leaves ? 1u : 0u);
        EXPECT_EQ(SlotFile()->LevelStatus() != nullptr, c.keepsDungeonInFile);
        EXPECT_FALSE(game.dlgExitNoSaveConfirm || game.dlgAbandonConfirm) << "the question is gone";
    }
}

TEST_F(GameFlowTest, AFailedSaveAtTheLevelEndCanBeTriedAgainOrLeavesTheLastGoodSave) {
    // A completed level is saved as its window opens, so after a successful second try the player
    // is still at that window and has not left. A failed level is saved on the way to the hub, so
    // there both answers leave. Declining keeps the file as it was: no completed dungeon recorded
    // and the saved one still in it.
    const struct {
        bool completed;
        bool retry;
        bool leaves;
        int lastCompletedInFile;
        bool dungeonInFile;
    } cases[] = {
        {true, true, false, 1, false},
        {true, false, true, 0, true},
        {false, true, true, 0, false},
        {false, false, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.completed ? "completed" : "failed") + (c.retry ? ", tried again" : ", declined"));
        StopScene();
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        GameScene& game = StartScene();
        // This is the last good save, which the file must still hold when the player declines.
        ASSERT_TRUE(GameSaveHelper::SaveDungeon(*game.level, game.Status));
        leavings.clear();
        // The device is full: every write fails as a real one does (ENOSPC) until the player frees space.
        StorageEngine::SetSpaceLeft(0);
        if (c.completed) {
            game.LevelCompleted();
            Wait(GameScene::LEVEL_COMPLETE_WAIT_TIME + 0.2f);
        } else {
            game.LevelFailed();
            Wait(GameScene::LEVEL_FAILED_WAIT_TIME + 0.2f);
            driver.Wait(0.5f);
            ASSERT_TRUE(driver.ClickButton("ButtonBackToQuestHub"));
        }
        driver.Wait(0.5f);
        EXPECT_TRUE(leavings.empty()) << "the error is shown first";
        // Space is back before the question is answered, so a second try can succeed. When the
        // player declines, the file must stay unchanged although there is now room to write.
        StorageEngine::SetSpaceLeft(std::nullopt);
        for (const auto& file : StorageEngine::ListFiles("gvsvs"))
            EXPECT_EQ(file.find(".tmp-"), std::string::npos) << "a failed write leaves no temporary file: " << file;
        ASSERT_TRUE(driver.ClickButton(c.retry ? "ButtonConfirm" : "ButtonCancel"));
        driver.Wait(0.5f);
        EXPECT_EQ(leavings.size(), c.leaves ? 1u : 0u);
        const auto file = SlotFile();
        EXPECT_EQ(file->QuestStatus->LastCompletedDungeonNumber, c.lastCompletedInFile);
        EXPECT_EQ(file->LevelStatus() != nullptr, c.dungeonInFile);
    }
}

TEST_F(GameFlowTest, TheLevelMusicFollowsTheBoardsNotifications) {
    GameScene& game = StartScene();
    Wait(GameScene::START_MUSIC_DELAY + 0.1f);
    const GameMusic& music = *game.music;
    // Joins the names of all the players that are playing, so a comparison with one name passes
    // only if that player is heard alone. Two at once would give a longer string, and silence
    // gives an empty one.
    const auto heard = [&] {
        std::string players;
        for (const MusicPlayer* player : {music.GameAudioNormal.Get(), music.GameAudioCombat.Get(), music.GameAudioBoss.Get()})
            if (player->IsPlaying()) players += player->Owner()->Name();
        return players;
    };
    EXPECT_EQ(heard(), game.turns->HasPlayingEnemies() ? "GameAudioCombat" : "GameAudioNormal");
    Enemy& enemy = *FirstEnemy();
    // The order matters: each row starts from the music the row before it left, so going through
    // boss, combat, normal and combat makes every notification cause a real change.
    const struct {
        std::function<void()> notify;
        const char* player;
    } steps[] = {
        {[&] { game.level->BossDiscovered.Raise(enemy); }, "GameAudioBoss"},
        {[&] { IGameSceneCallbacks::Current().BossKilled(enemy); }, "GameAudioCombat"},
        {[&] { IGameSceneCallbacks::Current().AllEnemiesKilled(); }, "GameAudioNormal"},
        {[&] { game.level->EnemyDiscovered.Raise(enemy); }, "GameAudioCombat"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.player);
        step.notify();
        Wait(MusicPlayer::FADE_OUT_LONG + 0.2f);  // the other players have faded out
        EXPECT_EQ(heard(), step.player);
    }
    // Started directly, as no hero is walking here, so that there are footsteps for the pause to
    // silence.
    CharacterSounds::PlaySteps(*game.level->Heroes.front(), "sfx-game-steps-hum1", 1.0f);
    ASSERT_TRUE(CharacterSounds::StepsAudio()->IsPlaying());
    game.PauseGame();
    EXPECT_EQ(heard(), "") << "paused with the game";
    EXPECT_FALSE(CharacterSounds::StepsAudio()->IsPlaying()) << "no footsteps under the pause menu";
    // Closing the pause menu must bring back the player of the last step above, not start the
    // choice of music afresh.
    game.dlgPause->Hide(false);
    EXPECT_EQ(heard(), "GameAudioCombat");
}

TEST_F(GameFlowTest, ReloadingTheLastSaveAfterAFailedLevelPlaysItAgainAsSaved) {
    // The reload goes through the scene manager, which has to know the game scene by name. Tests
    // that build the scene by hand do without this.
    GameSceneBuilder::Register();
    GameScene& first = StartScene();
    ASSERT_TRUE(GameSaveHelper::SaveDungeon(*first.level, first.Status));
    const std::string board = BoardJson();
    // The restart destroys the scene that first refers to, so first must not be used from here on.
    GameScene& game = RestartFromFile();
    game.LevelFailed();
    Wait(GameScene::LEVEL_FAILED_WAIT_TIME + 0.2f);
    ASSERT_TRUE(game.dlgLevelFailed->btnReloadLastSave->Owner()->ActiveSelf()) << "a restored Normal level can reload";
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonReloadLastSave"));
    driver.Wait(2.5f);  // the scene fades out and in again
    EXPECT_TRUE(leavings.empty());
    EXPECT_EQ(eng::SceneManager::Current().ActiveSceneName(), GameSceneBuilder::SCENE_NAME);
    // The reload has replaced the scene behind the fixture's back. BoardJson reads this pointer,
    // so it has to be set to the new instance before the boards are compared.
    scene = GameScene::Instance();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene, &game);
    EXPECT_FALSE(scene->isNewGame);
    EXPECT_EQ(scene->Status, Statuses::PlayerTurn);
    EXPECT_EQ(BoardJson(), board);
    // Handed to the fixture so that TearDown destroys the reloaded scene as it does one made by
    // StartScene.
    object = scene->Owner();
}

TEST_F(GameFlowTest, AFreshSlotStartsAtTheGivenLevelOfABuiltInQuest) {
    // The refused rows cover a level below the first, one the Tutorial does not have, and an
    // unknown quest. The good row must stay last, because the scene started after the loop plays
    // the slot it makes.
    const struct {
        const char* quest;
        int level;
        bool made;
    } cases[] = {{"Tutorial", 0, false}, {"Tutorial", 3, false}, {"NoSuchQuest", 1, false}, {"Tutorial", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " " + std::to_string(c.level));
        ASSERT_EQ(GameSceneBuilder::CreateFreshSlot(c.quest, c.level), c.made);
        if (!c.made) continue;
        EXPECT_EQ(GVContext::Slot->LevelInfo()->LevelNumber, c.level);
        EXPECT_EQ(GVContext::Slot->QuestStatus->Heroes.size(), GameSceneBuilder::DEFAULT_PARTY_SIZE);
        EXPECT_TRUE(SlotFile()) << "written to the data folder";
    }
    GameScene& game = StartScene();
    ASSERT_TRUE(GameSaveHelper::PlayingDungeon());
    EXPECT_EQ(GameSaveHelper::PlayingDungeon()->LevelNumber, 2);
    EXPECT_EQ(game.level->Heroes.size(), GameSceneBuilder::DEFAULT_PARTY_SIZE);
}

TEST_F(GameFlowTest, AStartThatFailsShowsTheErrorAndLeaves) {
    const struct {
        const char* fault;
        std::function<void()> make;
        const char* goesTo;  // the quest hub, or the main menu (the previous scene) without a slot
    } cases[] = {
        {"the quest's level cannot be found", [] { GVContext::Slot->QuestStatus->CurrentLevelInfo = nullptr; },
         "QuestHubScene"},
        {"no slot", [] { GVContext::Slot = nullptr; }, "the previous scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        StopScene();
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        leavings.clear();
        // The fault is made in memory, after the slot is ready and before the scene starts, so the
        // scene meets it in its first step. SlotFile cannot be used in this test, because it reads
        // the id of the current slot, which the second case removes.
        c.make();
        GameScene& game = StartScene();
        ASSERT_TRUE(game.alertDlg);
        EXPECT_EQ(game.alertDlg->txtTitle->Value, GRes::GetString("stdErrorTitle"));
        EXPECT_TRUE(leavings.empty()) << "the error is shown first";
        driver.Wait(0.5f);
        ASSERT_TRUE(driver.ClickButton("ButtonConfirm"));
        driver.Wait(0.5f);
        ASSERT_EQ(leavings.size(), 1u);
        EXPECT_NE(leavings.front().find(c.goesTo), std::string::npos) << leavings.front();
    }
}

}  // namespace

// The first-time help shows over the game screen once the start panel and the first roll are done, and a code
// counts as shown only when its page was on screen: the commands page, never opened, is still to come.
TEST_F(GameFlowTest, TheFirstTimeHelpShowsOverTheGameAndCountsWhenOnScreen) {
    GameScene& game = StartScene();
    ASSERT_TRUE(game.helpPanel);
    HelpPanel& panel = *game.helpPanel;
    EXPECT_EQ(panel.Owner()->Parent(), game.uiCanvas->Owner());
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    // Nothing counts as shown while the help waits for the start panel and the first roll.
    float waited = 0.0f;
    // The time is added up by hand to learn when the panel appeared. One second beyond the
    // expected moment ends the loop if it never does, and the assertion after it then reports
    // that.
    for (; waited < kStartPanelSeconds + GameScene::START_HELP_DELAY + 1.0f && !panel.Owner()->ActiveSelf();
         waited += kFrame) {
        EXPECT_TRUE(HelpMessages::Load()->DisplayedMessagesCodes.empty()) << waited << " s";
        runtime.Step(kFrame);
    }
    EXPECT_GE(waited, kStartPanelSeconds) << "not before the start panel is done";
    ASSERT_TRUE(panel.Owner()->ActiveSelf());
    EXPECT_TRUE(panel.pnlGameStart->ActiveSelf());
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, std::vector<std::string>{"gamestart"});

    // Closed without turning the page: the commands help was never on screen.
    driver.Wait(0.4f);
    // Closed by a call, because a tap on the panel would first turn to the second page and so put
    // the commands help on screen.
    panel.ClosePanel();
    driver.Wait(0.5f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, std::vector<std::string>{"gamestart"});

    // The board marking a search or a disarm asks for the search help.
    IGameSceneCallbacks::Current().HighlightedSearchOrDisarm();
    driver.Wait(0.5f);
    EXPECT_TRUE(panel.Owner()->ActiveSelf());
    EXPECT_TRUE(panel.pnlGameSearch->ActiveSelf());
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, (std::vector<std::string>{"gamestart", "gamesearch"}));
}

// Automatic play inside a game: at the level end the level-complete window is closed a second after it shows, as
// the player would, and the game goes on to the quest hub (with no menus here, the game ends there).
TEST_F(GameFlowTest, AutomaticPlayInAGameClosesTheLevelEndAndGoesOn) {
    GameScene& game = StartScene();
    game.XTestAutoStart();
    // Allows 600 seconds of play at 30 frames a second. A party that loses or gets stuck runs into
    // this bound, and the assertion then prints the automatic play's own result line.
    for (int frame = 0; frame < 30 * 600 && game.Status != Statuses::GameComplete; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(game.Status, Statuses::GameComplete) << game.AutoPlayResult().Line();
    Wait(GameScene::LEVEL_COMPLETE_WAIT_TIME + 0.2f);
    EXPECT_TRUE(game.dlgLevelComplete->IsOpen());
    EXPECT_EQ(GVContext::Slot->QuestStatus->LastCompletedDungeonNumber, 1) << "the dungeon is confirmed";
    // The dungeon is already recorded while the window waits to be closed, so the progress does
    // not depend on what happens after the window.
    EXPECT_TRUE(leavings.empty());
    Wait(GameScene::XAUTO_LEVEL_END_WAIT + 0.2f);
    ASSERT_EQ(leavings.size(), 1u);
    EXPECT_NE(leavings[0].find(GameScene::QUEST_HUB_SCENE), std::string::npos) << leavings[0];
}

// Closing the settings with a change to the highlighting leaves the board's marks as they were: the selected
// hero's moves stay offered.
TEST_F(GameFlowTest, AHighlightChangeInTheSettingsKeepsTheBoardsMarks) {
    GameScene& game = StartScene();
    ASSERT_TRUE(game.SelectedHero);
    // Flattens the board row by row, with -1 where there is no square, so positions are kept and
    // two snapshots can be compared as whole vectors.
    const auto marks = [&] {
        std::vector<int> all;
        for (const auto& row : game.level->Squares)
            for (const auto& square : row) all.push_back(square ? static_cast<int>(square->HighlightStatus()) : -1);
        return all;
    };
    const auto before = marks();
    // Makes sure that there are marks to lose; with none on the board the comparison at the end
    // would pass without showing anything.
    ASSERT_NE(std::count(before.begin(), before.end(), static_cast<int>(HighlightStatuses::Movement)), 0);
    // The flag and the handler are used directly, which gives the state after a settings window
    // has closed with a changed highlight option.
    game.dlgSettings->IsHighlightChanged = true;
    game.GameSettingsDialogTransitionCompleted();
    EXPECT_EQ(marks(), before);
}

TEST_F(GameFlowTest, TheSceneFollowsThePlayersSavedSettings) {
    // Changed before the scene is made, because the scene keeps its own copy of the settings, and
    // that copy is what is checked.
    GVContext::Settings->IsDiceHidden = true;
    GVContext::Settings->IsGameCameraControlsEnabled = true;
    GameScene& game = StartScene();
    EXPECT_TRUE(game.settings.IsDiceHidden);
    EXPECT_TRUE(game.settings.IsGameCameraControlsEnabled);
}

TEST_F(GameFlowTest, SettingsFromThePauseMenuKeepTimeStoppedUntilClosedThenPlayFollowsThem) {
    // With a camera, so the scene has its camera buttons.
    object = eng::GameObject::Create("GameScene");
    scene = object->AddComponent<GameScene>();
    // StartScene cannot be used here, since the rig has to be given before the first step, when
    // the scene sets itself up. No toast listener is attached, so toasts records nothing in this
    // test.
    scene->cameraRig = camera->GetComponent<eng::CameraRig>();
    runtime.Step(kFrame);
    GameScene& game = *scene;
    Wait(GameScene::START_MUSIC_DELAY + 0.1f);
    ASSERT_TRUE(game.cameraControls);
    // The buttons exist from the start but stay hidden until the setting is switched on below.
    EXPECT_FALSE(game.cameraControls->Owner()->ActiveSelf());
    const GameMusic& music = *game.music;
    const auto isMusicPlaying = [&] {
        for (const MusicPlayer* player : {music.GameAudioNormal.Get(), music.GameAudioCombat.Get(), music.GameAudioBoss.Get()})
            if (player->IsPlaying()) return true;
        return false;
    };
    ASSERT_TRUE(isMusicPlaying());

    game.PauseGame();
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonSettings"));
    driver.Wait(0.5f);
    ASSERT_TRUE(game.dlgSettings->IsOpen());
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(isMusicPlaying());
    // The camera controls go on, the dice are hidden and the sound goes off, so each of the three
    // can be told from its state before when it is checked after closing.
    game.dlgSettings->chkGameplayCameraControls->SetIsOn(true);
    game.dlgSettings->chkGameplayDiceNone->SetIsOn(true);
    game.dlgSettings->chkSfx->SetIsOn(false);
    // With the changes made but the window still open, nothing in this second may set time going
    // again.
    driver.Wait(1.0f);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "still open";
    ASSERT_TRUE(driver.ClickButton("ButtonClose"));
    driver.Wait(0.5f);

    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_TRUE(game.cameraControls->Owner()->ActiveSelf());
    EXPECT_TRUE(game.settings.IsDiceHidden) << "the scene's copy follows the window";
    EXPECT_FALSE(game.settings.IsSoundOn);
    // Reads the setting through Load, not from the scene's copy, to see that closing the window
    // also saved it.
    EXPECT_TRUE(GameSettings::Load()->IsGameCameraControlsEnabled);
    EXPECT_FALSE(game.dlgSettings->Owner()->ActiveSelf());

    // Back closes the window as Cancel does: nothing changes and the pause menu stays shut.
    game.PauseGame();
    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonSettings"));
    driver.Wait(0.5f);
    // Switched off and then abandoned with Back, so both the buttons on screen and the saved
    // setting must still be on from the first visit.
    game.dlgSettings->chkGameplayCameraControls->SetIsOn(false);
    driver.PressBack();
    driver.Wait(0.5f);
    EXPECT_FALSE(game.dlgSettings->IsOpen());
    EXPECT_FALSE(game.dlgPause->IsOpen());
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(game.cameraControls->Owner()->ActiveSelf());
    EXPECT_TRUE(GameSettings::Load()->IsGameCameraControlsEnabled);
}

TEST_F(GameFlowTest, ALevelInPlayAsksForNoMissingTemplateSoundOrPicture) {
    // Every miss is a warning: a placeholder shown or a sound not played.
    std::vector<std::string> misses;
    // SetUp lets only errors through, so the level is lowered to hear warnings. The listener set
    // next takes the place of the fixture's, and leavings therefore stays empty in this test.
    eng::Log::SetLevel(eng::Log::Level::Warning);
    eng::Log::SetListener([&](eng::Log::Level, const std::string& text) {
        if (text.starts_with("Missing ") || text.starts_with("Audio clip not found")) misses.push_back(text);
    });
    // Started after the listener is in place, so whatever is missed while the scene loads counts
    // as well.
    GameScene& game = StartScene();
    Wait(GameScene::START_MUSIC_DELAY + 0.5f);  // the level's music has started
    game.EndPlayerTurn();
    ASSERT_TRUE(RunCpuTurn());
    Wait(1.0f);
    EXPECT_EQ(game.Status, Statuses::PlayerTurn);
    // The message is evaluated only when the check fails, and then there is at least one entry for
    // front to return.
    EXPECT_TRUE(misses.empty()) << misses.front();
}
