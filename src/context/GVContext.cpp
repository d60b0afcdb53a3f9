/*
 * Owns the running game's global state: settings, slot list, current slot, and the flow from
 * dungeon to dungeon. LoadAll fills it once, then CreateNewGameSlot or LoadSavedSlot sets Slot, on
 * which the dungeon and shop methods work. A dungeon is played on deep copies of the quest's
 * party, stock and statistics, and ConfirmDungeonStatus brings the results back and saves. The
 * dungeon and shop methods that change state dereference Slot and its quest unchecked, whereas the
 * queries and the statistics calls tolerate their absence.
 */
#include "context/GVContext.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "board/LevelHelper.h"
#include "characters/CardsHelper.h"
#include "context/CharacterSetup.h"
#include "characters/Hero.h"
#include "characters/HeroStatsHelper.h"
#include "context/AchievementContext.h"
#include "core/records/CompletedDungeonStatus.h"
#include "core/records/CompletedQuestStatus.h"
#include "core/lang/CultureContext.h"
#include "core/lang/GAchievRes.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GHelpRes.h"
#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "core/GVGameContext.h"
#include "core/lang/GVHelper.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "core/records/GameGlobalResults.h"
#include "core/records/GameSettings.h"
#include "context/GameSlots.h"
#include "core/records/GameStatus.h"
#include "core/records/HelpMessages.h"
#include "context/LeaderboardsHelper.h"
#include "core/records/LeaderboardsLocal.h"
#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "context/ContextGameRecords.h"
#include "context/QuestsHelper.h"
#include "context/SaveSlotStatus.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/QualitySettings.h"
#include "engine/time/Clock.h"
#include "online/PCContext.h"

// Starts as an empty object, so it can be used before LoadAll replaces it with the stored scores.
std::shared_ptr<LeaderboardsLocal> GVContext::LeaderboardsLocalScores = std::make_shared<LeaderboardsLocal>();

// Scenes start the game context when their object is created.
static const bool kSceneStartHook = (SceneContext::Initialize = &GVContext::Initialize, true);
// The board's gold, statistics and achievement reports reach this context.
static const bool kRecordsHook = (IGameRecords::Install(std::make_shared<ContextGameRecords>()), true);

namespace {

// Ten days. The leading int64_t makes the whole product 64-bit, so it cannot overflow int.
constexpr int64_t kMaxPlayPeriodTicks = int64_t{10} * 24 * 60 * 60 * eng::Clock::TicksPerSecond;

// Copies each record through JSON, so that changes to a copy do not reach the source. Null entries
// are dropped: {a, null, b} gives two copies, so positions in the result may differ from the
// source.
template <class T>
std::vector<std::shared_ptr<T>> DeepCopy(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<std::shared_ptr<T>> copies;
    for (const auto& record : records)
        if (record) copies.push_back(ObjectHelper<T>::JSonClone(record));
    return copies;
}

// Finds the quest of a loaded or new quest status and the level to play next.
void LocateQuest(QuestStatus& status) {
    // Dungeon numbers start at 1. In a quest with five level files, 5 still loads a level, while 6
    // leaves CurrentLevelInfo null.
    const int next = status.GetNextDungeonNumber();
    try {
        if (status.IsDownloadedQuest) {
            status.Quest = QuestsHelper::GetQuestSystemQuest(status.QuestSystemFileName);
        } else {
            status.Quest = QuestsHelper::GetEmbeddedQuestInfo(status.QuestSystemFileName);
        }
    } catch (const std::exception& error) {
        // A missing quest is logged and leaves Quest null instead of stopping the load, so users
        // of the status must check Quest and CurrentLevelInfo before reading them.
        LogHelper::LogException(error, "Quest not found: " + status.QuestSystemFileName);
        status.Quest = nullptr;
    }
    status.CurrentLevelInfo = nullptr;
    const auto& info = status.Quest ? status.Quest->QuestInfo : nullptr;
    // After the last dungeon there is no next level to load.
    if (!info || next > static_cast<int>(info->LevelsFileNames.size())) return;
    try {
        if (status.IsDownloadedQuest) {
            status.CurrentLevelInfo = PCContext::OpenLevelFile(status.Quest->DownloadedQuest->QuestFileName, next);
        } else {
            status.CurrentLevelInfo = LevelHelper::LoadLevel(QuestsHelper::GetQuestFolder(status.QuestSystemFileName),
                                                             "level" + std::to_string(next));
        }
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Level not found: " + std::to_string(next));
    }
}

void InstallQuestLocator() {
    // A locator that is already set is kept. This makes the call repeatable, and the methods that
    // prepare a quest status call it first, whether or not LoadAll has run.
    if (!QuestStatus::QuestLocator) QuestStatus::QuestLocator = &LocateQuest;
}

QuestStatus* CurrentQuestStatus() { return GVContext::Slot ? GVContext::Slot->QuestStatus.get() : nullptr; }

// The statistics of the dungeon in play, or null without a slot, quest or dungeon. The
// StatsIncrease methods rely on this to do nothing outside a dungeon.
QuestStats* PlayingStats() {
    const auto* quest = CurrentQuestStatus();
    return quest && quest->PlayingDungeonStatus ? quest->PlayingDungeonStatus->Stats.get() : nullptr;
}

// Gives 0 when the quest or its info is missing; as a dungeon counts as the last from this number
// on, dungeon 1 of such a quest is then the last one.
int QuestLevelsCount(const QuestStatus& quest) {
    return quest.Quest && quest.Quest->QuestInfo ? static_cast<int>(quest.Quest->QuestInfo->LevelsFileNames.size()) : 0;
}


} // namespace

const std::string& GVContext::CurrentCulture() { return CultureContext::CurrentCulture(); }

void GVContext::SetCurrentCulture(const std::string& culture) { CultureContext::SetCurrentCulture(culture); }

bool GVContext::IsHardcoreMode() { return Slot && Slot->GameMode == GVConsts::GameModes::ModeHardcore; }

bool GVContext::IsScreenHighRatio() { return SceneContext::IsScreenHighRatio(); }

// --- start-up

void GVContext::Initialize() {
    if (IsInitialized) return;
    LoadAll();
}

// The order matters. The hooks are installed before the stored data is read, and Settings must
// exist before the quality and language steps dereference it. AchievementContext::Load fills the
// titles, so the language is chosen before it. IsInitialized is set at the end: if a step throws,
// the next Initialize runs the loading again.
void GVContext::LoadAll() {
    InstallQuestLocator();
    CharacterSetup::InstallRules();
    Settings = GameSettings::Load();
    HelpMsgs = HelpMessages::Load();
    Slots = GameSlots::Load();
    GlobalResults = GameGlobalResults::Load();
    LeaderboardsLocalScores = LeaderboardsLocal::Load();
    GameStatus = ::GameStatus::Load();
    // Scenes share these objects with the context instead of having copies, so a change to the
    // settings is seen on both sides. Reset has to clear both pointers too.
    SceneContext::settings = Settings;
    SceneContext::helpMsgs = HelpMsgs;
    SceneContext::Initialize = &GVContext::Initialize;
    InitApplication();
    ApplyQualitySettings();
    InitLanguage(false);
    AchievementContext::Load();
    IsAdsEnabled = true;
    IsInitialized = true;
}

void GVContext::LoadSlots() { Slots = GameSlots::Load(); }

void GVContext::InitApplication() {
    AppVSyncCount = 0;
    AppTargetFrameRate = GVConsts::LIMIT_FPS;
    eng::QualitySettings::SetTargetFrameRate(AppTargetFrameRate);
}

void GVContext::ApplyQualitySettings() {
    // A negative level stands for no choice yet and becomes 1. The change is made in memory;
    // nothing is saved here.
    if (Settings->QualityLevel < 0) Settings->QualityLevel = 1;
    eng::QualitySettings::SetLevel(Settings->QualityLevel);
    eng::QualitySettings::SetAntiAliasing(Settings->QualityAALevel);
}

void GVContext::InitLanguage(bool) {
    try {
        // The device language is asked for only once. A language already in the settings wins;
        // otherwise GVHelper picks one, which is then kept in the settings object. An error is
        // logged and start-up goes on.
        if (CultureContext::DeviceLanguage().empty()) CultureContext::SetDeviceLanguage(eng::DeviceInfo::Language());
        if (Settings->GetAppLanguage().empty()) Settings->AppLanguage = GVHelper::GetApplicationLanguage();
        SetCurrentCulture(Settings->AppLanguage);
        CultureChanged();
        LogHelper::LogDebug("Loaded culture: " + CurrentCulture());
    } catch (const std::exception& error) {
        LogHelper::LogInfo(std::string("Error loading language: ") + error.what());
    }
}

void GVContext::CultureChanged() {
    // One try covers all the tables, so an exception in one Reset leaves the tables after it as
    // they were.
    try {
        GAchievRes::Reset();
        GCardsRes::Reset();
        GHelpRes::Reset();
        GRes::Reset();
        GUIRes::Reset();
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
    }
}

// Returns to the state before start-up, so the next Initialize loads everything again. The local
// scores get a fresh object instead of null, as at program start. The achievement data lives in
// AchievementContext and is not touched.
void GVContext::Reset() {
    IsInitialized = false;
    IsAdsEnabled = false;
    Settings = nullptr;
    HelpMsgs = nullptr;
    SceneContext::settings = nullptr;
    SceneContext::helpMsgs = nullptr;
    GlobalResults = nullptr;
    GameStatus = nullptr;
    Slots = nullptr;
    Slot = nullptr;
    LeaderboardsLocalScores = std::make_shared<LeaderboardsLocal>();
    TmpQuest = TmpCompletedQuest = nullptr;
    TmpQuestStats = nullptr;
    ScenesStack.Clear();
}

// --- slots

void GVContext::CreateNewGameSlot(int gameMode, const QuestSystemQuest& quest, const HeroList& teamHeroes) {
    InstallQuestLocator();
    auto slot = std::make_shared<SaveSlotStatus>();
    slot->GameMode = gameMode;
    slot->IsNewSlot = true;
    slot->IsDownloadedQuest = quest.IsDownloaded;
    slot->LoadTime = DateTime::Now();
    slot->QuestStatus = std::make_shared<QuestStatus>();
    slot->QuestStatus->QuestSystemFileName = quest.FileName;
    slot->QuestStatus->IsDownloadedQuest = quest.IsDownloaded;
    // The new quest gets its own heroes, so playing it does not alter the ones passed in.
    slot->QuestStatus->Heroes = DeepCopy(teamHeroes);
    slot->QuestStatus->InitAfterLoad();
    // Slot is replaced only once the new one is complete, so an exception before this line leaves
    // the former slot current. Nothing is written to storage until SaveCurrentSlot.
    Slot = std::move(slot);
    slotLoadMonotonic_ = eng::Clock::MonotonicTicks();
    if (quest.FileName.starts_with(GVConsts::Quests::IntroQuest) && HelpMsgs) HelpMsgs->Clear();
}

bool GVContext::SaveCurrentSlot() {
    if (!Slot) return false;
    if (!Slots) Slots = GameSlots::Load();
    SaveSlotInfo entry;
    // A new slot has no line in the list yet, so its entry is built here; a saved one starts from
    // its listed entry and so carries on the play time collected before.
    if (Slot->IsNewSlot) {
        entry.SlotId = Slot->SlotId;
        entry.SlotFileName = Slot->SlotFileName();
        entry.GameMode = Slot->GameMode;
        entry.IsDownloadedQuest = Slot->IsDownloadedQuest;
        entry.QuestFileName = Slot->QuestStatus ? Slot->QuestStatus->QuestSystemFileName : std::string();
    } else {
        const SaveSlotInfo* listed = Slots->GetSlotById(Slot->SlotId);
        // A saved slot absent from the list raises an exception, unlike a failed write, which
        // returns false.
        if (!listed) throw std::runtime_error("the saved slot " + Slot->SlotId + " is not in the slot list");
        entry = *listed;
    }

    // Cleared first because the entry may be a copy of the listed one: without texts the old
    // titles would otherwise remain. The quest title then becomes "?", and the level title stays
    // empty.
    entry.QuestTitle.clear();
    entry.LevelTitle.clear();
    const QuestStatus* quest = Slot->QuestStatus.get();
    const auto info = Slot->QuestInfo();
    if (info && !info->TranslatedItems.empty()) {
        entry.QuestTitle = info->GetCurrentTranslatedData().Title;
        // Shows the dungeon to play next: with 2 completed out of 5, the entry reads 3 of 5.
        entry.DungeonNumber = quest->LastCompletedDungeonNumber + 1;
        entry.TotalDungeons = static_cast<int>(info->LevelsFileNames.size());
        if (const auto level = Slot->LevelInfo(); level && !level->TranslatedItems.empty())
            entry.LevelTitle = level->GetCurrentTranslatedData().Title;
    }
    // A quest without texts is played all the same: the flag must not hang on its titles, or the game could not
    // be resumed.
    if (info) entry.IsPlayingDungeon = quest->PlayingDungeonStatus != nullptr;
    if (entry.QuestTitle.empty()) entry.QuestTitle = "?";

    // Monotonic time, so moving the device clock neither adds nor removes play time.
    const int64_t now = eng::Clock::MonotonicTicks();
    const int64_t played = now - slotLoadMonotonic_;
    // A period of zero, below zero or of ten days and more is left out entirely, not shortened to
    // the maximum.
    if (played > 0 && played < kMaxPlayPeriodTicks) entry.TotalPlayTimeTicks += played;
    entry.SaveTime = DateTime::Now();

    IsLastSaveSucceeded = Slots->StoreSlot(entry, *Slot);
    // Returning before the lines below keeps IsNewSlot and the start of the period unchanged. A
    // later save then repeats the same steps, and its play time still includes the part that was
    // not stored.
    if (!IsLastSaveSucceeded) return false;
    Slot->IsNewSlot = false;
    Slot->LoadTime = entry.SaveTime;
    slotLoadMonotonic_ = now;
    return true;
}

void GVContext::LoadSavedSlot(const SaveSlotInfo& slotInfo) {
    InstallQuestLocator();
    auto slot = SaveSlotStatus::Load(slotInfo);
    // Thrown before Slot is assigned, so the game that was current stays current.
    if (!slot) throw std::runtime_error("the saved slot file " + slotInfo.SlotFileName + " is missing");
    if (slot->QuestStatus) slot->QuestStatus->InitAfterLoad();
    slot->LoadTime = DateTime::Now();
    Slot = std::move(slot);
    slotLoadMonotonic_ = eng::Clock::MonotonicTicks();
}

void GVContext::DeleteGameSlot(const std::string& slotId) {
    if (!Slots) Slots = GameSlots::Load();
    Slots->DeleteSlotById(slotId);
}

// --- dungeon flow

void GVContext::CreateNewDungeonStatus(int levelNumber) {
    auto& quest = *Slot->QuestStatus;
    auto dungeon = std::make_shared<DungeonStatus>();
    dungeon->LevelNumber = levelNumber;
    dungeon->PlayerGold = quest.PlayerGold;
    // The dungeon works on copies, so the quest keeps its state from before the dungeon until
    // ConfirmDungeonStatus takes over the results.
    dungeon->Heroes = DeepCopy(quest.Heroes);
    dungeon->Equipments = DeepCopy(quest.Equipments);
    // The statistics continue from the quest's totals, so they later replace those totals and must
    // not be added: with 10 kills so far and 4 in this dungeon, the dungeon's copy holds 14.
    dungeon->Stats = ObjectHelper<QuestStats>::JSonClone(quest.Stats);
    dungeon->InitAfterLoad();
    quest.PlayingDungeonStatus = std::move(dungeon);
}

bool GVContext::IsLastDungeonInQuest() {
    const auto* quest = CurrentQuestStatus();
    if (!quest || !quest->PlayingDungeonStatus) return false;
    return quest->PlayingDungeonStatus->LevelNumber >= QuestLevelsCount(*quest);
}

int GVContext::GetPrizeForDungeon(int levelNumber, bool isHardcore) {
    using Bonuses = GVConsts::QuestsBonuses;
    // From level 2 on this equals the base plus one extra for each level after the first. If the
    // base were 100 and the extra 20, level 1 would give 100, level 2 120 and level 3 140.
    int prize = levelNumber < 2 ? Bonuses::GoldPerLevelBase
                                : Bonuses::GoldPerLevelBase - Bonuses::GoldPerLevelExtra +
                                      Bonuses::GoldPerLevelExtra * levelNumber;
    // The hardcore bonus is a percentage of the prize so far, with its fraction cut off.
    if (isHardcore)
        prize += static_cast<int>(static_cast<float>(prize) / 100.0f * GVConsts::BONUS_GOLD_MODE_HARDCORE);
    return prize;
}

// Call it once for a dungeon, before ConfirmDungeonStatus: that method copies PlayerGold to the
// quest and records ResultBonusGold, and a second call here would pay again. The prize also counts
// as gold found, so it raises the leaderboard score.
void GVContext::AssignPrizeForDungeonCompleted() {
    auto& dungeon = *Slot->QuestStatus->PlayingDungeonStatus;
    const int prize = GetPrizeForDungeon(dungeon.LevelNumber, IsHardcoreMode());
    dungeon.ResultBonusGold = prize;
    dungeon.PlayerGold += prize;
    StatsIncreaseGoldAmount(prize);
}

bool GVContext::ConfirmDungeonStatus() {
    auto& quest = *Slot->QuestStatus;
    // Holds its own reference, so the dungeon stays alive after the quest lets go of it below.
    auto dungeon = quest.PlayingDungeonStatus;
    const int n = dungeon->LevelNumber;
    const bool isLast = n >= QuestLevelsCount(quest);
    // Reported while the dungeon is still attached to the quest and before its results are copied.
    AchievementContext::DungeonCompleted(quest, *dungeon);
    if (!isLast) {
        quest.LastCompletedDungeonNumber = n;
        quest.PlayerGold = dungeon->PlayerGold;
        quest.CompletedDungeonStatuses.push_back(dungeon->ToCompletedStatus());
        // The heroes are prepared before they are copied, so the quest receives them in their
        // prepared state.
        for (auto& hero : dungeon->Heroes)
            if (hero) hero->PrepareForSave(false);
        quest.Heroes = DeepCopy(dungeon->Heroes);
        quest.Equipments = DeepCopy(dungeon->Equipments);
        quest.Stats = ObjectHelper<QuestStats>::JSonClone(dungeon->Stats);
        // Cleared before saving, so the slot entry is stored with IsPlayingDungeon false when the
        // quest has its info. InitAfterLoad follows the save and prepares the quest for its next
        // dungeon.
        quest.PlayingDungeonStatus = nullptr;
        SaveCurrentSlot();
        quest.InitAfterLoad();
    } else {
        quest.Stats = ObjectHelper<QuestStats>::JSonClone(dungeon->Stats);
        // The team size is kept with the quest's own statistics, which are saved, not only with the copy shown.
        if (quest.Stats) quest.Stats->HeroesCount = static_cast<int>(quest.Heroes.size());
        TmpCompletedQuest = quest.Quest;
        // A separate copy taken after the team size is set, so it includes HeroesCount and later
        // changes to the quest's statistics do not reach it.
        TmpQuestStats = ObjectHelper<QuestStats>::JSonClone(quest.Stats);
        quest.PlayingDungeonStatus = nullptr;
        AchievementContext::QuestCompleted(quest, Slot->GameMode, quest.Heroes);
        SaveCurrentSlot();
        if (GameStatus) {
            // The slot has been saved by now, so an error in storing the global record is only
            // logged and does not undo the completion.
            try {
                GameStatus->StoreQuestCompletedStatus(quest.ToCompletedStatus());
            } catch (const std::exception& error) {
                LogHelper::LogDebug(std::string("Error saving global status: ") + error.what());
            }
        }
    }
    AchievementContext::SaveStats();
    return isLast;
}

bool GVContext::IsPlayingIntroQuest() {
    const auto* quest = CurrentQuestStatus();
    return quest && quest->QuestSystemFileName == GVConsts::Quests::IntroQuest;
}

// Returns a copy of the list but the same hero objects: adding to the list has no effect on the
// quest, while changing a hero does.
GVContext::HeroList GVContext::GetQuestHeroes() {
    const auto* quest = CurrentQuestStatus();
    return quest ? quest->Heroes : HeroList{};
}

GVContext::HeroList GVContext::GetAllHeroes() { return HeroStatsHelper::GetAllHeroes(); }

// --- shop

int GVContext::GetSellPrice(const GameCardEquipment& item) { return item.SellCost(); }

bool GVContext::SellEquipment(const GameCardEquipment& item) {
    auto& quest = *Slot->QuestStatus;
    for (auto& hero : quest.Heroes)
        if (hero) hero->UnequipItem(item);
    // Matches by AssignedCardId and not by address, because the JSON copies made around a dungeon
    // replace the card objects. A card that is not in the stock pays nothing and returns false.
    const auto stocked = std::find_if(quest.Equipments.begin(), quest.Equipments.end(),
                                      [&](const auto& card) { return card && card->AssignedCardId == item.AssignedCardId; });
    if (stocked == quest.Equipments.end()) return false;
    quest.Equipments.erase(stocked);
    quest.PlayerGold += GetSellPrice(item);
    SaveCurrentSlot();
    AchievementContext::EquipmentSold(item);
    return true;
}

bool GVContext::BuyEquipment(std::shared_ptr<GameCardEquipment> item) {
    auto& quest = *Slot->QuestStatus;
    const int cost = item->GetGoldCost();
    // Gold equal to the cost is enough and leaves 0. A refusal comes before any change, so gold
    // and stock stay as they were.
    if (cost > quest.PlayerGold) return false;
    quest.PlayerGold -= cost;
    // Buying the card on offer twice must not put two copies of one card in the stock.
    const bool isStocked = std::any_of(quest.Equipments.begin(), quest.Equipments.end(),
                                       [&](const auto& card) { return card && card->AssignedCardId == item->AssignedCardId; });
    quest.Equipments.push_back(isStocked ? std::make_shared<GameCardEquipment>(item->EquipmentType, item->IsBaseVersion)
                                         : item);
    SaveCurrentSlot();
    AchievementContext::EquipmentPurchased(*item);
    return true;
}

void GVContext::CheckHeroesEquipment() {
    for (auto& hero : GetQuestHeroes()) {
        if (!hero) continue;
        // Walks from the last item to the first, so taking one off does not shift the items still
        // to be checked. The copied pointer keeps the card alive while the hero drops it.
        for (auto worn = hero->Equipments.size(); worn-- > 0;) {
            const auto card = hero->Equipments[worn];
            if (!card || CardsHelper::IsEquipmentEquippable(*card, *hero)) continue;
            LogHelper::LogDebug("Force unequip item: " + std::string(EnumToName(card->EquipmentType)));
            hero->UnequipItem(*card);
        }
    }
}

void GVContext::RandomizeHeroEquipment(Hero& hero) {
    using Category = GVConsts::EquipCategories;
    hero.Equipments.clear();
    // Weapon comes first, so the shield test and the later equippable checks see the hero with the
    // weapon already on. A category without a suitable card stays empty.
    for (const Category category : {Category::Weapon, Category::Armor, Category::Shield, Category::Helmet,
                                    Category::Belt, Category::Accessories}) {
        if (category == Category::Shield && hero.IsShieldForbidden()) continue;
        std::vector<std::shared_ptr<GameCardEquipment>> choices;
        for (const auto type : GameCardEquipmentHelper::CatalogueTypes()) {
            auto card = std::make_shared<GameCardEquipment>(type);
            // Builds a card of each catalogue type and keeps those that can be bought, suit the
            // hero and are rated 0 to 5 inclusive.
            if (card->EquipmentCategory == category && card->IsPurchasable && CardsHelper::IsEquipmentEquippable(*card, hero) &&
                card->Rating >= 0 && card->Rating <= 5)
                choices.push_back(std::move(card));
        }
        if (choices.empty()) continue;
        // The index must stay below the size, so this relies on Range leaving out its upper bound.
        hero.EquipItem(choices[GVGameContext::Rnd.Range(0, static_cast<int>(choices.size()))], true);
    }
}

// --- statistics

void GVContext::StatsIncreaseGoldAmount(int amount) {
    if (auto* stats = PlayingStats()) stats->GoldFound += amount;
}
void GVContext::StatsIncreaseEnemiesKilled() {
    if (auto* stats = PlayingStats()) ++stats->EnemiesKilled;
}
void GVContext::StatsIncreaseDamageDone(int amount) {
    if (auto* stats = PlayingStats()) stats->DamageDone += amount;
}
void GVContext::StatsIncreaseDamageTaken(int amount) {
    if (auto* stats = PlayingStats()) stats->DamageTaken += amount;
}
void GVContext::StatsIncreaseItemsFound() {
    if (auto* stats = PlayingStats()) ++stats->ItemsFound;
}
void GVContext::StatsIncreaseItemsUsed() {
    if (auto* stats = PlayingStats()) ++stats->ItemsUsed;
}
void GVContext::StatsIncreaseSpellsUsed() {
    if (auto* stats = PlayingStats()) ++stats->SpellsUsed;
}
void GVContext::StatsIncreaseTurns() {
    if (auto* stats = PlayingStats()) ++stats->TotalTurns;
}

// --- leaderboard

bool GVContext::IsLeaderboardQuest(const QuestSystemQuest& quest) { return quest.HasLeaderboard; }

bool GVContext::IsPlayingLeaderboardQuest() {
    try {
        const auto* quest = CurrentQuestStatus();
        return quest && quest->Quest && IsLeaderboardQuest(*quest->Quest);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
        return false;
    }
}

int64_t GVContext::CalculateLeaderboardScore(const QuestSystemQuest& quest, const QuestStats& stats) {
    // Damage counts only when more was done than taken: 500 done and 200 taken give 300 * 30 =
    // 9000, while 200 done and 500 taken give 0, not a penalty.
    int64_t score = stats.DamageDone > stats.DamageTaken ? int64_t{stats.DamageDone - stats.DamageTaken} * 30 : 0;
    score += int64_t{stats.EnemiesKilled} * 500 + int64_t{stats.ItemsFound} * 250 +
             static_cast<int64_t>(stats.GoldFound * 3.0);
    // The speed bonus shrinks by 100 a turn: 40 turns add 6000, 99 turns add 100, and from 100
    // turns on there is none.
    if (stats.TotalTurns < 100) score += 10000 - int64_t{stats.TotalTurns} * 100;
    score -= int64_t{stats.ItemsUsed} * 200 + int64_t{stats.SpellsUsed} * 25;
    // Raised to 0 before the team bonus, so the bonus is never applied to a negative score.
    if (score < 0) score = 0;
    const int suggested = quest.QuestInfo ? quest.QuestInfo->SuggestedTeamSize : 0;
    const double bonus = QuestsHelper::GetLeaderboardBonus(stats.HeroesCount, suggested);
    // The bonus is a fraction of the score: 0.5 would turn 8000 into 12000. Its decimals are cut
    // off.
    return score + static_cast<int64_t>(bonus * static_cast<double>(score));
}

int64_t GVContext::CalculateAndSubmitLeaderboardScore(const QuestSystemQuest& quest, const QuestStats& stats) {
    const int64_t score = CalculateLeaderboardScore(quest, stats);
    const auto leaderboardId = LeaderboardsHelper::GetLeaderboardId(quest);
    // Without an id nothing is sent, but the caller still gets the score to show. The outcome of a
    // report is ignored as well.
    if (!leaderboardId) {
        LogHelper::LogDebug("ERROR LEADERBOARD ID IS NULL: " + quest.FileName);
        return score;
    }
    LeaderboardsHelper::ReportScore(score, *leaderboardId, [](bool) {});
    return score;
}
