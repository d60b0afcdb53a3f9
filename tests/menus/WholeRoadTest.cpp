#include <chrono>
#include <thread>

#include "board/Level.h"
#include "board/LevelTurns.h"
#include "characters/CardsHelper.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "context/LeaderboardsHelper.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/records/LeaderboardsLocal.h"
#include "core/records/QuestStats.h"
#include "engine/ui/Image.h"
#include "core/lang/CultureFormat.h"
#include "menus/DownloadedQuestListItem.h"
#include "menus/DownloadedQuestListPanel.h"
#include "menus/HeroesManagementScene.h"
#include "menus/LeaderboardListItem.h"
#include "menus/MenuFixture.h"
#include "menus/OnlineDownloadQuestsScene.h"
#include "menus/QuestEndScene.h"
#include "menus/QuestLeaderboardWin.h"
#include "menus/QuestListScene.h"
#include "menus/QuestLoadGameScene.h"
#include "menus/QuestSavedGameListItem.h"
#include "menus/QuestSavedGameListPanel.h"
#include "menus/ShopEquipmentScene.h"
#include "menus/TeamSelectionScene.h"
#include "online/LocalQuestService.h"
#include "online/PCContext.h"
#include "scenes/MusicManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"

namespace {

using Types = GVConsts::HeroesTypes;

// The whole road of the game, by taps as a player goes it: the main menu, a new game of a built-in quest with a
// leaderboard, its mode and party, the hub, the shop and the heroes, every dungeon (automatic play plays the
// levels), the quest end with its score, and back at the main menu.
struct WholeRoad : MenuFixture {
    static constexpr const char* kQuest = "TheArena";
    static constexpr const char* kSecondQuest = "Tutorial";
    // The local quest server's shared quest of two dungeons.
    static constexpr const char* kDownloadedQuest = "SunkenVault-01";

    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(Open(MenuScenes::START_SCENE));
    }
    // The menus' track playing now ("" for none): the main menu's and the quest end's own, kept by the scenes
    // between them, stopped by the game, which plays its own.
    static std::string Music() {
        const MusicManager* manager = MusicManager::Instance();
        return manager ? manager->PlayingMusic : std::string();
    }

    // Waits for the scene (at most 20 s), then for its changes to settle.
    bool Reach(const std::string& scene) {
        for (int i = 0; i < 1200 && SceneName() != scene; ++i) driver.Step();
        Settle();
        return SceneName() == scene;
    }
    // Steps until the download scene's request is answered (its loading panel gone) and any alert has opened;
    // false after about 5 s.
    bool AwaitService() {
        for (int i = 0; i < 1000 && IsShown("LoadingPanel"); ++i) {
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Settle();
        return !IsShown("LoadingPanel");
    }
    static int QuestRow(const std::string& file) {
        const auto quests = QuestsHelper::GetAllQuestsForList();
        for (std::size_t i = 0; i < quests.size(); ++i)
            if (quests[i]->FileName == file) return static_cast<int>(i);
        return -1;
    }
    // The cards' order of team selection.
    static int CardOf(Types type) {
        const auto* scene = Current<TeamSelectionScene>();
        for (std::size_t i = 0; scene && i < scene->heroes.size(); ++i)
            if (scene->heroes[i]->HeroType == type) return static_cast<int>(i);
        return -1;
    }

    // From the main menu to the hub of a new game.
    void NewGame(const std::string& quest, const char* modeButton, const std::vector<Types>& party) {
        EXPECT_EQ(Music(), "main-menu");
        OpenQuestList();
        NewGameFromQuestList(quest, modeButton, party);
    }
    void OpenQuestList() {
        ASSERT_TRUE(Tap("ButtonAdventure"));
        ASSERT_TRUE(Reach("QuestListScene"));
        driver.Wait(0.7f);
        DismissHelp();
        EXPECT_EQ(Music(), "main-menu");
    }
    // From the quest list to the hub of a new game.
    void NewGameFromQuestList(const std::string& quest, const char* modeButton, const std::vector<Types>& party) {
        ASSERT_TRUE(TapInList("QuestRow" + std::to_string(QuestRow(quest)) + "/ButtonPlay"));
        ASSERT_TRUE(Tap("QuestDetailsWin/Frame/Panel/ButtonStart"));
        ASSERT_TRUE(Reach("ModeSelectionScene"));
        ASSERT_TRUE(Tap(modeButton));
        ASSERT_TRUE(Reach("TeamSelectionScene"));
        for (const Types type : party) {
            ASSERT_TRUE(TapInList("HeroCard" + std::to_string(CardOf(type)) + "/Frame/Panel/BtnSelectHero"));
            // A hero that chooses its spells picks the first categories offered.
            for (const char* category : {"air", "fire", "nature", "water", "poison"}) {
                const std::string icon = std::string("SpellCategoriesWin/Frame/Panel/Category") + category + "/Icon";
                if (IsShown("SpellCategoriesWin") && IsShown(icon)) Tap(icon);
            }
            ASSERT_FALSE(IsShown("SpellCategoriesWin"));
        }
        ASSERT_TRUE(Tap("ButtonContinue"));
        ASSERT_TRUE(Reach("QuestHubScene"));
        EXPECT_EQ(Music(), "main-menu");
    }

    // The hub's Play, the loading scene and the game; `beforePlay` acts on the board before automatic play
    // plays the level; the level-complete window then leads to the next scene.
    void PlayDungeon(const std::function<void(GameScene&)>& beforePlay = {}) {
        ASSERT_TRUE(Tap("ButtonPlay"));
        PlayOpeningDungeon(beforePlay);
    }
    // The same from the game scene's opening on.
    void PlayOpeningDungeon(const std::function<void(GameScene&)>& beforePlay = {}) {
        ASSERT_TRUE(Reach(GameSceneBuilder::SCENE_NAME));
        GameScene* game = Current<GameScene>();
        ASSERT_NE(game, nullptr);
        driver.Step(3);
        EXPECT_EQ(Music(), "");
        if (beforePlay) beforePlay(*game);
        game->XTestAutoStart();
        for (int frame = 0; frame < 200000 && !game->IsAutoPlayFinished(); ++frame) driver.Step();
        ASSERT_EQ(game->AutoPlayResult().Outcome, AutoPlayStats::Outcomes::ExitReached) << game->AutoPlayResult().Line();
        for (int frame = 0; frame < 600 && !IsShown("ButtonContinue"); ++frame) driver.Step();
        ASSERT_TRUE(IsShown("ButtonContinue")) << "the level-complete window shows";
        // Automatic play closes it a second later, as the player's Continue would, and the road goes on.
    }
    // Every dungeon of the quest from the hub to the quest end.
    void PlayQuest(int levels, const std::function<void(int level, GameScene&)>& beforePlay = {},
                   const std::function<void(int level)>& atHub = {}) {
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE("dungeon " + std::to_string(level));
            if (atHub) atHub(level);
            PlayDungeon([&](GameScene& game) {
                if (beforePlay) beforePlay(level, game);
            });
            ASSERT_TRUE(Reach(level < levels ? "QuestHubScene" : "QuestEndScene"));
        }
    }

    // At the hub: buys the cheapest card the first hero can wear and puts it on in heroes management.
    void BuyAndEquip() {
        ASSERT_TRUE(Tap("ButtonBlacksmith"));
        ASSERT_TRUE(Reach("ShopEquipmentScene"));
        auto* shop = Current<ShopEquipmentScene>();
        const auto hero = GVContext::Slot->QuestStatus->Heroes.front();
        const int gold = GVContext::Slot->QuestStatus->PlayerGold;
        int row = -1;
        for (std::size_t i = 0; i < shop->items.size(); ++i) {
            const auto& card = *shop->items[i];
            if (card.GetGoldCost() <= gold && CardsHelper::IsEquipmentEquippable(card, *hero) &&
                (row < 0 || card.GetGoldCost() < shop->items[static_cast<std::size_t>(row)]->GetGoldCost()))
                row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0) << "something to buy with " << gold << " gold";
        const auto card = shop->items[static_cast<std::size_t>(row)];
        ASSERT_TRUE(TapInList("Row" + std::to_string(row)));
        ASSERT_TRUE(Tap("DetailsArea/ItemDetails/Frame/Panel/BtnSingle"));
        ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
        EXPECT_EQ(GVContext::Slot->QuestStatus->PlayerGold, gold - card->GetGoldCost());
        Back();
        ASSERT_TRUE(Reach("QuestHubScene"));

        ASSERT_TRUE(Tap("ButtonHeroes"));
        ASSERT_TRUE(Reach("HeroesManagementScene"));
        driver.Wait(0.7f);
        DismissHelp();
        const std::string slot = "EquipmentArea/HeroEquipment/Slot" + std::string(EnumToName(card->EquipmentCategory));
        ASSERT_TRUE(Tap(slot));
        bool worn = false;
        for (int i = 0; i < 12 && !worn; ++i) {
            const std::string cell = "EquipmentListDlg/Frame/Panel/Grid/GridItems/Card" + std::to_string(i);
            eng::GameObject* o = eng::UITestDriver::FindActive(cell);
            if (!o) continue;
            const auto* details = o->GetComponent<ItemDetailsPanel>();
            if (!details || details->Item != card) continue;
            ASSERT_TRUE(TapInList(cell + "/Frame/Panel/BtnSingle"));
            worn = true;
        }
        ASSERT_TRUE(worn) << "the bought card is offered to the hero";
        Settle();
        EXPECT_TRUE(hero->IsEquipped(*card));
        Back();  // leaves, saving the game
        ASSERT_TRUE(Reach("QuestHubScene"));
        const auto saved = SaveSlotStatus::Load(*GameSlots::Load()->GetSlotById(GVContext::Slot->SlotId));
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->QuestStatus->Heroes.front()->IsEquipped(*card));
    }

    // The quest end shows the score, which is the local leaderboard's best; Continue leads to the main menu.
    void FinishQuest() {
        const std::string id = *LeaderboardsHelper::GetLeaderboardId(*QuestsHelper::GetEmbeddedQuestInfo(kQuest));
        ASSERT_TRUE(IsShown("LeaderboardScorePanel"));
        EXPECT_EQ(Music(), "end-quest");
        const LeaderboardsLocalScore* best = GVContext::LeaderboardsLocalScores->GetScore(id);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(TextOf("LeaderboardScorePanel/Score"), CultureFormat::FormatNumber(best->ScoreValue, "en"));
        ASSERT_TRUE(Tap("ButtonContinue"));
        ASSERT_TRUE(Reach(MenuScenes::START_SCENE));
        EXPECT_EQ(GVContext::TmpCompletedQuest, nullptr);
        EXPECT_EQ(Music(), "main-menu");

        // The quest list's leaderboard window shows it too.
        ASSERT_TRUE(Tap("ButtonAdventure"));
        ASSERT_TRUE(Reach("QuestListScene"));
        ASSERT_TRUE(TapInList("QuestRow" + std::to_string(QuestRow(kQuest)) + "/ButtonLeaderboard"));
        driver.Step(3);
        const QuestLeaderboardWin& win = *Current<QuestListScene>()->leaderboardWin;
        EXPECT_EQ(win.playerScorePanel->txtScore->Value, CultureFormat::FormatNumber(best->ScoreValue, "en"));
        ASSERT_FALSE(win.listItems.empty());
        EXPECT_EQ(win.listItems[0]->txtScore->Value, CultureFormat::FormatNumber(best->ScoreValue, "en"));
        Back();  // the window
        Back();  // the list
        ASSERT_TRUE(Reach(MenuScenes::START_SCENE));
    }

    static int Levels() {
        return static_cast<int>(QuestsHelper::GetEmbeddedQuestInfo(kQuest)->QuestInfo->LevelsFileNames.size());
    }
};

TEST_F(WholeRoad, NormalModeFromTheMainMenuToTheQuestEndThenTheSavedGames) {
    NewGame(kQuest, "ButtonNormal", {Types::wizard, Types::barbarian, Types::dwarf, Types::paladin});
    ASSERT_EQ(GVContext::Slot->QuestStatus->Heroes.size(), 4u);
    EXPECT_FALSE(GVContext::Slot->QuestStatus->Heroes.front()->SpellsCategories.empty());
    const std::string firstGame = GVContext::Slot->SlotId;
    PlayQuest(Levels(), {}, [&](int level) {
        if (level == 2) BuyAndEquip();
    });
    FinishQuest();

    // A second game, left at its hub; the saved games continue it, then delete it.
    NewGame(kSecondQuest, "ButtonNormal", {Types::dwarf});
    const std::string secondGame = GVContext::Slot->SlotId;
    Back();
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    ASSERT_TRUE(Reach(MenuScenes::START_SCENE));
    ASSERT_TRUE(Tap("ButtonLoadGame"));
    ASSERT_TRUE(Reach("QuestLoadGameScene"));
    const auto& rows = Current<QuestLoadGameScene>()->slotsPanel->listItems;
    ASSERT_EQ(rows.size(), 2u);  // the finished quest's game stays listed
    EXPECT_EQ(rows[0]->slot.SlotId, secondGame);
    EXPECT_EQ(rows[1]->slot.SlotId, firstGame);
    ASSERT_TRUE(Tap("SlotRow0/ButtonPlay"));
    ASSERT_TRUE(Reach("QuestHubScene"));
    EXPECT_EQ(GVContext::Slot->SlotId, secondGame);
    Back();
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    ASSERT_TRUE(Reach(MenuScenes::START_SCENE));
    ASSERT_TRUE(Tap("ButtonLoadGame"));
    ASSERT_TRUE(Reach("QuestLoadGameScene"));
    ASSERT_TRUE(Tap("SlotRow0/ButtonDelete"));
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    const auto& left = Current<QuestLoadGameScene>()->slotsPanel->listItems;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->slot.SlotId, firstGame);
    EXPECT_EQ(GameSlots::Load()->GetSlotById(secondGame), nullptr);
    Back();
    EXPECT_TRUE(Reach(MenuScenes::START_SCENE));
}

TEST_F(WholeRoad, HardcoreModeWithAHeroKilledInTheFirstDungeon) {
    NewGame(kQuest, "ButtonHardcore", {Types::barbarian, Types::dwarf, Types::warmage, Types::paladin});
    EXPECT_EQ(GVContext::Slot->GameMode, GVConsts::GameModes::ModeHardcore);
    std::string fallenId;
    PlayQuest(
        Levels(),
        [&](int level, GameScene& game) {
            if (level == 1) {
                // The fight is arranged: a monster of the level deals the paladin a blow beyond his health.
                auto& hero = *game.level->Heroes.back();
                ASSERT_FALSE(game.level->Enemies.empty());
                fallenId = hero.CharId;
                EXPECT_TRUE(game.turns->RemoveCharacterLife(hero, game.level->Enemies.front().get(),
                                                            hero.CurrentHealthPoints() + 5, "attack"));
                EXPECT_EQ(hero.Status, GVConsts::CharStatuses::Dead);
            } else {
                // In Hardcore the fallen stay fallen: the hero takes no part in the later dungeons.
                for (const auto& hero : game.level->Heroes)
                    if (hero->CharId == fallenId) {
                        EXPECT_FALSE(hero->IsPlaying());
                    }
            }
        },
        [&](int level) {
            if (level != 2) return;
            // Heroes management marks the fallen hero.
            ASSERT_TRUE(Tap("ButtonHeroes"));
            ASSERT_TRUE(Reach("HeroesManagementScene"));
            driver.Wait(0.7f);
            DismissHelp();
            bool marked = false;
            for (const auto& icon : Current<HeroesManagementScene>()->heroesListPanel->icons)
                if (icon && icon->CurrentChar && icon->CurrentChar->CharId == fallenId)
                    marked = icon->iconDead && icon->iconDead->Owner()->ActiveSelf();
            EXPECT_TRUE(marked);
            Back();
            ASSERT_TRUE(Reach("QuestHubScene"));
        });
    FinishQuest();
}

// A shared quest of two dungeons, by taps: the quest list's Download opens the download scene, which logs in to the
// local quest server and downloads the quest; back in the list it begins like a built-in one and its first dungeon
// is played; in the second the game is saved and left, and the program closed. Started again with --continue, the
// second dungeon is played and the quest ends.
TEST_F(WholeRoad, ADownloadedQuestFromTheQuestListToItsQuestEndResumedWithContinue) {
    LocalQuestService service;
    ASSERT_TRUE(service.Start("whole-road-device"));
    const std::string file = "DL_" + std::string(kDownloadedQuest) + ".gvs";

    ASSERT_NO_FATAL_FAILURE(OpenQuestList());
    ASSERT_TRUE(Tap("ButtonDownload"));
    ASSERT_TRUE(Reach("OnlineDownloadQuestsScene"));
    ASSERT_TRUE(AwaitService());  // the first opening logs in, then lists
    const auto* online = Current<OnlineDownloadQuestsScene>();
    int row = -1;
    for (std::size_t i = 0; i < online->listPanel->listItems.size(); ++i)
        if (online->listPanel->listItems[i]->quest->QuestId == kDownloadedQuest) row = static_cast<int>(i);
    ASSERT_GE(row, 0) << "the service lists the quest";
    ASSERT_TRUE(TapInList("QuestItem" + std::to_string(row) + "/ButtonDownload"));
    ASSERT_TRUE(AwaitService());
    ASSERT_TRUE(Tap("ButtonConfirm"));  // "onlineDownloadComplete"
    ASSERT_NE(PCContext::GetDownloadedQuestByFileName(file), nullptr);
    Back();
    ASSERT_TRUE(Reach("QuestListScene"));
    ASSERT_GE(QuestRow(file), 0) << "the list shows the download";

    ASSERT_NO_FATAL_FAILURE(NewGameFromQuestList(file, "ButtonNormal", {Types::barbarian, Types::dwarf, Types::paladin}));
    EXPECT_TRUE(GVContext::Slot->IsDownloadedQuest);
    const std::string slotId = GVContext::Slot->SlotId;
    ASSERT_NO_FATAL_FAILURE(PlayDungeon());
    ASSERT_TRUE(Reach("QuestHubScene"));
    EXPECT_NE(TextOf("LevelTitle").find("(2/2)"), std::string::npos) << TextOf("LevelTitle");

    // The second dungeon begins; the pause menu saves it and leaves for the main menu, and the program closes.
    ASSERT_TRUE(Tap("ButtonPlay"));
    ASSERT_TRUE(Reach(GameSceneBuilder::SCENE_NAME));
    driver.Wait(1.0f);
    DismissHelp();
    ASSERT_TRUE(Tap("ButtonPause"));
    ASSERT_TRUE(Tap("ButtonSaveAndExit"));
    ASSERT_TRUE(Reach(MenuScenes::START_SCENE));
    runtime.Step(0.0f);
    ResetGame();

    // deepward --continue: the saved game of the data folder with a dungeon in play opens in the game scene, over
    // the main menu.
    ASSERT_TRUE(GameSceneBuilder::LoadLastPlayingSlot());
    EXPECT_EQ(GVContext::Slot->SlotId, slotId);
    GameSceneBuilder::Register();
    GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
    ASSERT_TRUE(eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME));
    ASSERT_NO_FATAL_FAILURE(PlayOpeningDungeon([](GameScene& game) {
        EXPECT_FALSE(game.isNewGame) << "the saved board is resumed";
        EXPECT_EQ(GVContext::Slot->QuestStatus->PlayingDungeonStatus->LevelNumber, 2);
    }));
    ASSERT_TRUE(Reach("QuestEndScene"));
    const auto quest = QuestsHelper::GetQuestSystemQuest(file);
    EXPECT_EQ(TextOf("QuestCompleted"), quest->QuestInfo->GetCurrentTranslatedData().GameEndDescription + "\n");
    ASSERT_TRUE(Tap("ButtonContinue"));
    EXPECT_TRUE(Reach(MenuScenes::START_SCENE));
}

} // namespace
