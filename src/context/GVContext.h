#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/GVGameContext.h"
#include "core/StackList.h"
#include "context/SceneContext.h"

class GameCardEquipment;
class GameGlobalResults;
class GameSettings;
class GameSlots;
class GameStatus;
class HelpMessages;
class Hero;
class LeaderboardsLocal;
class QuestStats;
class QuestSystemQuest;
class SaveSlotInfo;
class SaveSlotStatus;

// The game-wide context every scene reads: the stores loaded once at start-up, the language, the scene stack, the
// values scenes hand to each other, and the current save slot with its dungeon flow, shop and statistics.
class GVContext {
public:
    using HeroList = std::vector<std::shared_ptr<Hero>>;

    GVContext() = delete;

    static inline bool IsInitialized = false;
    // Shared with the scene framework's context, so both read one value.
    static inline bool& IsAdsEnabled = SceneContext::IsAdsEnabled;
    static inline std::shared_ptr<GameSettings>& Settings = GVGameContext::Settings;
    static inline std::shared_ptr<HelpMessages> HelpMsgs;
    static inline std::shared_ptr<GameGlobalResults> GlobalResults;
    static inline std::shared_ptr<::GameStatus> GameStatus;
    static inline std::shared_ptr<GameSlots> Slots;
    static inline std::shared_ptr<SaveSlotStatus> Slot;  // null when no game is open
    static std::shared_ptr<LeaderboardsLocal> LeaderboardsLocalScores;
    static inline bool& IsInterstitialRequested = SceneContext::IsInterstitialRequested;
    static inline bool IsInterstitialEndQuest = false;
    static inline std::shared_ptr<QuestSystemQuest> TmpQuest;           // chosen in the quest list
    static inline int TmpGameMode = GVConsts::GameModes::ModeNormal;    // chosen in mode selection
    static inline std::shared_ptr<QuestSystemQuest> TmpCompletedQuest;  // just finished, for the quest end
    static inline std::shared_ptr<QuestStats> TmpQuestStats;
    static inline GVConsts::HeroesModes HeroesManagementMode = GVConsts::HeroesModes::Quest;
    static inline std::string HeroesManagementCharId;
    static inline StackList<std::string>& ScenesStack = SceneContext::ScenesStack;

    // Automatic play.
    static inline bool& IsTestAutoStart = GVGameContext::IsTestAutoStart;
    static inline std::string AutoStartReport;
    static inline int AutoStartDungeonNumber = 0;
    static inline bool IsTestAutoStartCleanup = false;
    static inline float XASHeroAtk = 0, XASHeroDef = 0, XASMonsterCount = 0, XASMonsterAtkMin = 0,
                        XASMonsterAtkMax = 0, XASMonsterAtkAvg = 0, XASMonsterAtkSum = 0, XASMonsterDefMin = 0,
                        XASMonsterDefMax = 0, XASMonsterDefAvg = 0, XASMonsterDefSum = 0, XASHeroDeaths = 0;
    static inline std::map<std::string, int> XASKilledEnemies;

    // What InitApplication asks of the window: no vertical sync, LIMIT_FPS frames per second.
    static inline int AppVSyncCount = 1;
    static inline int AppTargetFrameRate = 0;

    // The current language code ("en", "it", "fr", "de", "es").
    static const std::string& CurrentCulture();
    static void SetCurrentCulture(const std::string& culture);
    static bool IsHardcoreMode();
    // Screen width / height of at least 1.9, read now.
    static bool IsScreenHighRatio();

    // --- start-up
    // LoadAll once per process; every scene calls it.
    static void Initialize();
    // Loads every store (each falls back to a new record), applies the application settings and the language,
    // then the achievements.
    static void LoadAll();
    static void LoadSlots();
    static void InitApplication();
    static void ApplyQualitySettings();
    static void CheckDeviceMemory() {}
    static void InitLanguage(bool loadOrigCulture);
    // Makes every language table load again in the current language.
    static void CultureChanged();

    // --- slots
    // A new current slot for the quest and a copy of the party; nothing is written until the first save.
    static void CreateNewGameSlot(int gameMode, const QuestSystemQuest& quest, const HeroList& teamHeroes);
    // Saves the current slot (status file first, then the list). False when a file could not be written: the
    // slot then stays as it was before the save. Throws when a slot that is not new has no list entry.
    static bool SaveCurrentSlot();
    // Whether the last SaveCurrentSlot wrote its files; the level end reads it after ConfirmDungeonStatus.
    static inline bool IsLastSaveSucceeded = true;
    // Throws when the slot's file is missing or unreadable; the current slot is then left as it was.
    static void LoadSavedSlot(const SaveSlotInfo& slotInfo);
    static void DeleteGameSlot(const std::string& slotId);

    // --- dungeon flow
    static void CreateNewDungeonStatus(int levelNumber);
    static bool IsLastDungeonInQuest();
    // Gold prize of the won dungeon: 500, then 50 more per dungeon; 20 % more in Hardcore.
    static int GetPrizeForDungeon(int levelNumber, bool isHardcore);
    static void AssignPrizeForDungeonCompleted();
    // Records the completed dungeon and saves; true when it was the quest's last.
    static bool ConfirmDungeonStatus();
    static bool IsAutoSaveOnPaused() { return IsHardcoreMode(); }
    static bool IsPlayingIntroQuest();
    static HeroList GetQuestHeroes();
    static HeroList GetAllHeroes();

    // --- shop
    // Sale price: 60 % of the cost, truncated, then down to a multiple of 5.
    static int GetSellPrice(const GameCardEquipment& item);
    // Takes the card off its hero; when the quest's stock held it, removes it, pays the sale price and saves.
    // True when a card was sold.
    static bool SellEquipment(const GameCardEquipment& item);
    // Refused (false) when the quest's gold does not cover the cost.
    static bool BuyEquipment(std::shared_ptr<GameCardEquipment> item);
    // Takes off every worn card a hero of the quest may no longer wear.
    static void CheckHeroesEquipment();
    static void RandomizeHero(Hero& hero) { RandomizeHeroEquipment(hero); }
    // Equips the hero at random from the purchasable cards of rating 0 to 5, one per category.
    static void RandomizeHeroEquipment(Hero& hero);

    // --- statistics of the dungeon being played (nothing happens without one)
    static void StatsIncreaseGoldAmount(int amount);
    static void StatsIncreaseEnemiesKilled();
    static void StatsIncreaseDamageDone(int amount);
    static void StatsIncreaseDamageTaken(int amount);
    static void StatsIncreaseItemsFound();
    static void StatsIncreaseItemsUsed();
    static void StatsIncreaseSpellsUsed();
    static void StatsIncreaseTurns();

    // --- leaderboard
    static bool IsLeaderboardQuest(const QuestSystemQuest& quest);
    static bool IsPlayingLeaderboardQuest();
    // The score of the finished quest, without reporting it.
    static int64_t CalculateLeaderboardScore(const QuestSystemQuest& quest, const QuestStats& stats);
    // Computes the score, reports it to the quest's leaderboard (when it has one) and returns it.
    static int64_t CalculateAndSubmitLeaderboardScore(const QuestSystemQuest& quest, const QuestStats& stats);

    // Tests: forgets every store and the slot, so the next Initialize loads again.
    static void Reset();

private:
    static inline int64_t slotLoadMonotonic_ = 0;  // monotonic ticks at the start of the play period
};
