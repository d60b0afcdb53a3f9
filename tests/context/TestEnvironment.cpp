/*
 * Builds one complete game from fixed values and randomized heroes, then saves it.
 * LoadTestEnvironment works on the static GVContext, whose Settings and Slots must already exist
 * because it dereferences them. It applies the settings and the language, picks the quest and its
 * statistics, and only then creates the slot, whose quest status it goes on to fill before the
 * save.
 */
#include "TestEnvironment.h"

#include <algorithm>

#include "characters/Hero.h"
#include "context/GVContext.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "core/cards/GameCardItem.h"
#include "core/records/GameSettings.h"
#include "context/GameSlots.h"
#include "core/records/QuestStats.h"
#include "context/QuestsHelper.h"
#include "context/SaveSlotStatus.h"

namespace {

void ApplyTestSettings(GameSettings& settings) {
    settings.IsGameCameraControlsEnabled = false;
    settings.IsEnemyCameraStatic = false;
    settings.IsMovementsFast = true;
    settings.IsMusicOn = true;
    settings.IsSoundOn = true;
    settings.IsDiceHidden = false;
    settings.IsDiceLongDisplay = false;
    settings.IsMoveDiceHidden = false;
    settings.IsMoveDiceLongDisplay = false;
}

QuestStats TestQuestStats() {
    QuestStats stats;
    stats.HeroesCount = 4;
    stats.EnemiesKilled = 24;
    stats.DamageDone = 124;
    stats.DamageTaken = 32;
    stats.GoldFound = 7800;
    stats.ItemsFound = 6;
    stats.ItemsUsed = 3;
    stats.SpellsUsed = 6;
    stats.TotalTurns = 14;
    return stats;
}

// The first barbarian, evoker, druid and wizard of the hero list; the wizard with fixed spell categories.
GVContext::HeroList TestParty() {
    using Types = GVConsts::HeroesTypes;
    const auto all = GVContext::GetAllHeroes();
    GVContext::HeroList party;
    // The order of this list, not that of the hero list, sets the party's order: barbarian first,
    // wizard last. A type with no hero is skipped, which leaves a smaller party.
    for (const Types type : {Types::barbarian, Types::evoker, Types::druid, Types::wizard}) {
        const auto hero = std::find_if(all.begin(), all.end(), [&](const auto& h) { return h->HeroType == type; });
        if (hero != all.end()) party.push_back(*hero);
    }
    for (auto& hero : party)
        if (hero->HeroType == Types::wizard)
            hero->SpellsCategories = {GVConsts::SpellCategories::water, GVConsts::SpellCategories::nature,
                                      GVConsts::SpellCategories::fire};
    return party;
}

void StockEveryEquipment(QuestStatus& quest) {
    using Category = GVConsts::EquipCategories;
    // Going through the categories outside and the types inside groups the stock by category. Each
    // pass builds a card of every catalogue type, since the category is read from the card itself,
    // and keeps only those that match.
    for (const Category category : {Category::Weapon, Category::Armor, Category::Shield, Category::Helmet,
                                    Category::Belt, Category::Accessories})
        for (const auto type : GameCardEquipmentHelper::CatalogueTypes()) {
            auto card = std::make_shared<GameCardEquipment>(type);
            if (card->EquipmentCategory == category) quest.Equipments.push_back(std::move(card));
        }
}

} // namespace

void LoadTestEnvironment() {
    ApplyTestSettings(*GVContext::Settings);
    GVContext::SetCurrentCulture("de");
    GVContext::CultureChanged();
    GVContext::IsAdsEnabled = true;
    // Takes the first listed quest, so the list must not be empty; the completed quest below
    // points to the same object.
    GVContext::TmpQuest = QuestsHelper::GetAllQuestsForList().front();
    GVContext::TmpCompletedQuest = GVContext::TmpQuest;
    GVContext::TmpQuestStats = std::make_shared<QuestStats>(TestQuestStats());
    GVContext::Slots->SavedSlotsInfos.clear();
    if (!GVContext::Slots->SavedSlotsInfos.empty()) return;

    GVContext::CreateNewGameSlot(GVConsts::GameModes::ModeNormal, *GVContext::TmpQuest, TestParty());
    auto& quest = *GVContext::Slot->QuestStatus;
    quest.PlayerGold = 15750;
    StockEveryEquipment(quest);
    using Items = GVConsts::ItemCardTypes;
    // The items go to the party's first hero, the barbarian, and add to whatever that hero already
    // carries.
    for (const Items type : {Items::AddLifePointsA, Items::DoubleMovement, Items::IncreaseAttackTurnB})
        quest.Heroes.front()->Items.push_back(std::make_shared<GameCardItem>(type, 0));
    for (auto& hero : quest.Heroes) GVContext::RandomizeHero(*hero);
    quest.InitAfterLoad();
    GVContext::SaveCurrentSlot();
}
