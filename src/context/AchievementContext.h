#pragma once
#include <memory>
#include <string>
#include <vector>

#include "context/Achievement.h"
#include "context/AchievementStats.h"

class DungeonStatus;
class GameCardEquipment;
class Hero;
class LevelCharacter;
class QuestStatus;

// The local achievements: the unlocked list and the running statistics, both stored AES-encrypted in
// "settings". The game rules call the event hooks as things happen; a hook counts, then unlocks the achievement
// whose limit was reached and reports it to the game services.
class AchievementContext {
public:
    static constexpr const char* PREF_FOLDER = "settings";
    static constexpr const char* PREF_ACHS_NAME = "gvacccs";
    static constexpr const char* PREF_STATS_NAME = "gvatts";

    AchievementContext() = delete;

    static inline std::vector<Achievement> UnlockedAchievements;
    static inline std::shared_ptr<AchievementStats> Stats = std::make_shared<AchievementStats>();
    static inline std::shared_ptr<Achievement> LastUnlockedAchievement;

    // Reads both files (an unreadable one is logged and leaves empty data), then fills the titles.
    static void Load();
    // Failures are ignored: the achievements are never worth stopping the game.
    static void SaveAchievements();
    static void SaveStats();
    // Appends the achievement once, saves the list and reports it to the game services.
    static void UnlockAchievment(const std::string& code);
    static bool IsAchievementUnlocked(const std::string& code);

    static void ReportAchievementProgress(const std::string&) {}
    static void ReportAchievementProgress(const std::string&, int, int) {}
    static void EquipmentRepaired(const GameCardEquipment&) {}

    // --- event hooks of the game rules
    static void EnemyKilled(const LevelCharacter& enemy);
    static void DiceRolled();
    static void TrapDiscovered();
    static void TrapArmed();
    static void TrapDisarmed();
    static void SpellCasted();
    static void ItemSearched();
    static void EmptyItemFound();
    static void GoldFound(int goldAmount);
    static void EquipmentPurchased(const GameCardEquipment& equipment);
    static void EquipmentSold(const GameCardEquipment& equipment);
    static void DungeonCompleted(const QuestStatus& questStatus, const DungeonStatus& dungeonStatus);
    static void QuestCompleted(const QuestStatus& questStatus, int gameMode,
                               const std::vector<std::shared_ptr<Hero>>& playerHeroes);

private:
    // Unlocks the code when the counter has reached its limit.
    static void UnlockAtLimit(int64_t counter, const std::string& code);
    static void WriteEncrypted(const char* fileName, const std::string& json);
};
