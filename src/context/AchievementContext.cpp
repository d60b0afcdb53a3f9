/*
 * Keeps the unlocked achievements and the counters that lead to them, in two encrypted files. Load
 * replaces both from storage. Game events then raise a counter and compare it with the limit of an
 * achievement code, and a reached limit goes through UnlockAchievment, which records a code once,
 * saves the list and tells the game services. The counting methods change the counters in memory
 * and leave writing them to SaveStats.
 */
#include "context/AchievementContext.h"

#include <algorithm>
#include <exception>

#include "characters/LevelCharacter.h"
#include "core/AchievementConsts.h"
#include "context/AchievementHelper.h"
#include "core/storage/EncryptionHelper.h"
#include "core/GVConsts.h"
#include "core/cards/GameCardEquipment.h"
#include "core/storage/JsonVisitor.h"
#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/RecordFile.h"
#include "context/QuestStatus.h"
#include "core/storage/StorageEngine.h"
#include "engine/services/GameServices.h"

namespace {

using AC = AchievementConsts;

// The decrypted JSON of a file of the folder; nothing when the file does not exist.
std::optional<std::string> ReadDecrypted(const char* fileName) {
    // A missing file is not an error: the caller keeps the empty defaults it has just set.
    if (!StorageEngine::FileExists(AchievementContext::PREF_FOLDER, fileName)) return std::nullopt;
    return EncryptionHelper::DecryptFromBytes_AesToString(
        StorageEngine::ReadFileBytes(AchievementContext::PREF_FOLDER, fileName));
}

// An unreadable file is kept as "<file>.damaged" before the next unlock or count writes a fresh one over it.
void KeepAsDamaged(const char* fileName) {
    RecordFile<AchievementStats>::KeepAsDamaged(AchievementContext::PREF_FOLDER, fileName, &LogHelper::LogDebugError);
}

bool IsTutorial(const QuestStatus& questStatus) {
    // Compares only the beginning of the name, so each quest file name that starts with the intro
    // quest's name counts as the tutorial.
    return questStatus.QuestSystemFileName.starts_with(GVConsts::Quests::IntroQuest);
}

} // namespace

// Starts from an empty state, so loading again does not double the entries. Each file has its own
// try block, so a damaged one does not stop the other from being read.
void AchievementContext::Load() {
    UnlockedAchievements.clear();
    Stats = std::make_shared<AchievementStats>();
    try {
        if (const auto json = ReadDecrypted(PREF_ACHS_NAME))
            JsonVisitor::FromJson(JsonVisitor::Json::parse(*json), UnlockedAchievements, JsonVisitor::Mode::ReadText);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading achievemnts: ") + error.what());
        // Reading may fail after some entries were already added, so a partial list is dropped.
        UnlockedAchievements.clear();
        KeepAsDamaged(PREF_ACHS_NAME);
    }
    try {
        if (const auto json = ReadDecrypted(PREF_STATS_NAME)) {
            // Read into a local first: a null result or an exception leaves the fresh counters
            // from above in place.
            auto stats = ObjectHelper<AchievementStats>::JSonDeserialize(*json);
            if (stats) Stats = std::move(stats);
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading achievemnts stats: ") + error.what());
        KeepAsDamaged(PREF_STATS_NAME);
    }
    // The texts are not stored in the file, so they are looked up again after loading.
    for (auto& achievement : UnlockedAchievements) achievement.Init();
}

// A failed write is logged and goes no further, so the game continues with the state in memory.
void AchievementContext::WriteEncrypted(const char* fileName, const std::string& json) {
    try {
        StorageEngine::WriteFile(PREF_FOLDER, fileName, EncryptionHelper::EncryptToBytes_Aes(json));
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error saving achievements: ") + error.what());
    }
}

void AchievementContext::SaveAchievements() {
    WriteEncrypted(PREF_ACHS_NAME, JsonVisitor::ToJson(UnlockedAchievements).dump());
}

// Dereferences Stats, so it must not be null; Load sets it even when there is no file.
void AchievementContext::SaveStats() { WriteEncrypted(PREF_STATS_NAME, ObjectHelper<AchievementStats>::JSonSerialize(*Stats)); }

bool AchievementContext::IsAchievementUnlocked(const std::string& code) {
    return std::any_of(UnlockedAchievements.begin(), UnlockedAchievements.end(),
                       [&](const Achievement& achievement) { return achievement.Code == code; });
}

// Does nothing for a code already in the list, so callers may repeat the call after the limit is
// passed. The entry is added before the save so that the file contains it, and the services are
// told last, when the unlock is already recorded.
void AchievementContext::UnlockAchievment(const std::string& code) {
    try {
        if (IsAchievementUnlocked(code)) return;
        LastUnlockedAchievement = std::make_shared<Achievement>(code);
        UnlockedAchievements.push_back(*LastUnlockedAchievement);
        SaveAchievements();
        // A code without a services id is unlocked in the game's own list only.
        if (const auto servicesId = AchievementHelper::GetServicesAchievementId(code))
            eng::GameServices::Instance().UnlockAchievement(*servicesId);
    } catch (const std::exception&) {
    }
}

// Tests for at least the limit, not equality, because gold totals grow in jumps: with a limit of
// 100, going from 95 to 115 still unlocks.
void AchievementContext::UnlockAtLimit(int64_t counter, const std::string& code) {
    if (counter >= AchievementHelper::GetAchievementLimit(code)) UnlockAchievment(code);
}

void AchievementContext::EnemyKilled(const LevelCharacter& enemy) {
    // An evoked creature is counted twice, here and in the general total below.
    if (!enemy.EvokerCharId.empty()) UnlockAtLimit(++Stats->evokedCreaturesKilled, AC::KILLED_EVOKED_CODE);
    ++Stats->creaturesKilled;
    // One total serves three codes, each compared with its own limit.
    for (const char* code : {AC::KILLED_CREATURES_LOW_CODE, AC::KILLED_CREATURES_MED_CODE, AC::KILLED_CREATURES_HIGH_CODE})
        UnlockAtLimit(Stats->creaturesKilled, code);
}

// In these counters the increment comes before the comparison, so the very event that reaches the
// limit unlocks the achievement.
void AchievementContext::DiceRolled() { UnlockAtLimit(++Stats->diceRolled, AC::DICE_ROLLED_CODE); }
void AchievementContext::TrapDiscovered() { UnlockAtLimit(++Stats->trapsDiscovered, AC::TRAPS_DISCOVERED_CODE); }
void AchievementContext::TrapArmed() { UnlockAtLimit(++Stats->trapsArmed, AC::TRAPS_ARMED_CODE); }
void AchievementContext::TrapDisarmed() { UnlockAtLimit(++Stats->trapsDisarmed, AC::TRAPS_DISARMED_CODE); }
void AchievementContext::SpellCasted() { UnlockAtLimit(++Stats->spellsCasted, AC::SPELLS_CASTED_CODE); }
void AchievementContext::ItemSearched() { UnlockAtLimit(++Stats->itemsSearched, AC::ITEMS_SEARCHED_CODE); }
void AchievementContext::EmptyItemFound() { UnlockAtLimit(++Stats->itemsEmptyFound, AC::ITEMS_EMPTY_CODE); }

void AchievementContext::GoldFound(int goldAmount) {
    // The value passed on is the new total, not the amount just found.
    UnlockAtLimit(Stats->totalGoldFromSearch += goldAmount, AC::GOLD_FOUND_CODE);
}

void AchievementContext::EquipmentPurchased(const GameCardEquipment& equipment) {
    UnlockAtLimit(Stats->totalGoldSpent += equipment.GetGoldCost(), AC::GOLD_SPENT_CODE);
    // Holds each equipment type once, and its size is the number compared with the limit: buying
    // types A, B and A again leaves 2.
    auto& types = Stats->purchasedEquipments;
    if (std::find(types.begin(), types.end(), equipment.EquipmentType) == types.end())
        types.push_back(equipment.EquipmentType);
    UnlockAtLimit(static_cast<int64_t>(types.size()), AC::PURCHASED_EQUIP_TYPES_CODE);
}

void AchievementContext::EquipmentSold(const GameCardEquipment& equipment) {
    UnlockAtLimit(Stats->totalGoldFromSales += equipment.SellCost(), AC::GOLD_FROM_SALES_CODE);
}

void AchievementContext::DungeonCompleted(const QuestStatus& questStatus, const DungeonStatus&) {
    if (!IsTutorial(questStatus)) UnlockAchievment(AC::DUNGEON_COMPLETED_CODE);
}

void AchievementContext::QuestCompleted(const QuestStatus& questStatus, int gameMode,
                                        const std::vector<std::shared_ptr<Hero>>&) {
    // A quest without a Quest record counts as embedded unless it was downloaded.
    const bool isEmbedded = !questStatus.IsDownloadedQuest &&
                            (!questStatus.Quest || questStatus.Quest->QuestType == GVConsts::QuestTypes::Embedded);
    if (!isEmbedded || IsTutorial(questStatus)) return;
    // Hardcore has its own code; each other game mode unlocks the ordinary one.
    UnlockAchievment(gameMode == GVConsts::GameModes::ModeHardcore ? AC::QUEST_PRIMARY_HC_CODE
                                                                                    : AC::QUEST_PRIMARY_CODE);
}
