/*
 * Decides what a hero does by itself during automatic play. Collect gathers the items already
 * seen, CollectItems handles each by its kind, and both picked-up bags and searches end in
 * TakeCard, which hands the card to the scene, the party's gold or the hero's inventory. Search
 * odds are drawn from the shared GVGameContext::Rnd, so the order of items and the number of draws
 * must stay the same for a seeded run to repeat. The remaining functions choose a potion, thin out
 * enemies and work out figures and log lines from the characters passed in.
 */
#include "scenes/game/AutoPlayRules.h"

#include <algorithm>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "board/LevelTurns.h"
#include "characters/CharacterHealth.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/ItemSearchHandler.h"
#include "core/EnumNames.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "engine/core/Log.h"
#include "scenes/game/AutoPlayStats.h"

using ItemTypes = GVConsts::LevelItemTypes;
using CardTypes = GVConsts::ItemCardTypes;

namespace {

// A draw of 0 to 100, both included.
int DrawPct() { return GVGameContext::Rnd.Range(0, 101); }

// Of the cards that are neither equipment nor gold, TakeCard keeps only these two kinds.
bool IsHealingItem(CardTypes type) { return type == CardTypes::AddLifePointsA || type == CardTypes::AddLifePointsB; }

// What Collect takes: drops, and what can be searched.
bool IsCollected(ItemTypes type) {
    return type == ItemTypes::dropped_item || type == ItemTypes::searchableDecoration || type == ItemTypes::chest ||
           type == ItemTypes::special;
}

// The square holds an item Collect takes in its own place (a piece covering many squares counts once).
bool HoldsCollectedItem(const LevelSquare& square) {
    return square.Item && IsCollected(square.Item->ItemType) && !square.Item->IsClonedItem(square.Row, square.Col);
}

bool IsSeenUnsearched(const LevelItem& item) { return item.IsVisibleToHeroes() && !item.HasBeenSearched; }

// The items Collect takes that the heroes have seen and nobody searched, each once however many squares it
// covers, in board order (the order their searches draw in).
std::vector<std::shared_ptr<LevelItem>> SeenUnsearchedItems(const Level& level) {
    // The list is complete before anything is handled, and it shares ownership, so removing an
    // item from the board neither disturbs the walk nor frees the item while it is in use.
    std::vector<std::shared_ptr<LevelItem>> items;
    for (const auto& row : level.Squares)
        for (const auto& square : row)
            if (square && HoldsCollectedItem(*square) && IsSeenUnsearched(*square->Item)) items.push_back(square->Item);
    return items;
}

// The same items through the index: items never move and their kinds stay, so only a dropped bag can add one.
std::vector<std::shared_ptr<LevelItem>> SeenUnsearchedItems(const Level& level, AutoPlayRules::ItemIndex& index) {
    // A fresh index holds -1, which differs from any count of 0 or more, so its first use fills
    // it. Squares are listed whether or not the heroes have seen them, since they may see them
    // later.
    if (index.ItemsDropped != level.ItemsDropped) {
        index.Squares.clear();
        for (const auto& row : level.Squares)
            for (const auto& square : row)
                if (square && HoldsCollectedItem(*square)) index.Squares.push_back({square->Row, square->Col});
        index.ItemsDropped = level.ItemsDropped;
    }
    std::vector<std::shared_ptr<LevelItem>> items;
    for (const auto& [row, col] : index.Squares) {
        // Squares stay in the index after their item is removed or searched, so each one is tested
        // again here. Board order is kept, which makes the draws match those of the full scan.
        const LevelSquare* square = level.GetSquare(row, col);
        if (square && HoldsCollectedItem(*square) && IsSeenUnsearched(*square->Item)) items.push_back(square->Item);
    }
    return items;
}

}  // namespace

int AutoPlayRules::Collect(Level& level, LevelCharacter& hero) {
    return CollectItems(level, hero, SeenUnsearchedItems(level));
}

int AutoPlayRules::Collect(Level& level, LevelCharacter& hero, ItemIndex& index) {
    return CollectItems(level, hero, SeenUnsearchedItems(level, index));
}

int AutoPlayRules::CollectItems(Level& level, LevelCharacter& hero,
                                const std::vector<std::shared_ptr<LevelItem>>& found) {
    int taken = 0;
    for (const auto& item : found) {
        // An item that needs a key is passed over before DrawPct is called, so it uses up no
        // random draw.
        const bool keyless = item->RequiredKeyType <= 0;
        switch (item->ItemType) {
            case ItemTypes::dropped_item:
                PickUpDrop(level, hero, *item);
                ++taken;
                break;
            case ItemTypes::searchableDecoration:
                // Draws of 41 to 100 search, 60 of the 101 possible values. After a losing draw
                // the item remains unsearched and is drawn for again on a later Collect.
                if (keyless && DrawPct() > DECORATION_SEARCH_ABOVE) Search(level, hero, *item), ++taken;
                break;
            case ItemTypes::chest:
                // The comparison runs the other way here: draws of 0 to 20 search, 21 of 101
                // values.
                if (keyless && DrawPct() <= CHEST_SEARCH_AT_MOST) Search(level, hero, *item), ++taken;
                break;
            case ItemTypes::special:
                if (keyless) Search(level, hero, *item), ++taken;
                break;
            default: break;
        }
    }
    return taken;
}

void AutoPlayRules::PickUpDrop(Level& level, LevelCharacter& hero, LevelItem& bag) {
    // Works on a copy of the cards, so the loop does not depend on the bag while TakeCard calls
    // out to other code. The bag is removed afterwards even if the hero had no use or no room for
    // some of its cards.
    const auto cards = bag.DroppedCards;
    for (const auto& card : cards) TakeCard(hero, card, false);
    LevelActions::RemoveItem(level, bag);
}

void AutoPlayRules::Search(Level& level, LevelCharacter& hero, LevelItem& item) {
    const ItemSearchHandlerResult result = ItemSearchHandler::GetRewardForSearchItem(hero, item);
    if (auto card = CardOf(result)) TakeCard(hero, card, true);
    // A holder stays on the board once searched; everything else is taken away.
    if (!LevelHelper::IsItemHolder(&item)) LevelActions::RemoveItem(level, item);
}

// Equipment takes precedence over the card type. An empty chest gives null, which Search treats as
// no reward.
std::shared_ptr<GameCard> AutoPlayRules::CardOf(const ItemSearchHandlerResult& result) {
    if (result.IsEquipmentFound)
        return std::make_shared<GameCardEquipment>(result.FoundEquipmentType, result.IsEquipmentBaseVersion);
    if (result.FoundCardType == CardTypes::EmptyChest) return nullptr;
    return std::make_shared<GameCardItem>(result.FoundCardType, result.FoundGoldAmount);
}

void AutoPlayRules::TakeCard(LevelCharacter& hero, const std::shared_ptr<GameCard>& card, bool isSearched) {
    const std::string prefix = isSearched ? "SEARCHED ITEM - " : "PICKED DROP - ";
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        eng::Log::Info(prefix + "EQUIPMENT: " + equipment->Name);
        IGameSceneCallbacks::Current().AddFoundEquipment(equipment);
        return;
    }
    auto item = std::dynamic_pointer_cast<GameCardItem>(card);
    // Also the way out for a null card, since both casts then give null.
    if (!item) return;
    if (item->ItemType == CardTypes::GoldChest || item->ItemType == CardTypes::GoldPurse) {
        // The log shows the amount IncreasePlayerGold returns, not the figure on the card.
        const int gold = CharacterHealth::IncreasePlayerGold(&hero, item->IncreaseGold, 0);
        eng::Log::Info(prefix + (isSearched ? "FOUND GOLD: " : "GOLD: ") + std::to_string(gold));
    } else if (IsHealingItem(item->ItemType) && hero.HasSpaceForMoreItems()) {
        hero.Items.push_back(item);
        eng::Log::Info(prefix + (isSearched ? "FOUND CONSUMABLE: " : "CONSUMABLE ITEM: ") + item->Name);
    }
}

// With a maximum of 8, a hero at 6 drinks nothing and one at 5 does. The search runs from the
// back, where TakeCard adds new items, so the latest suitable one is chosen. The potion is only
// returned; it stays in the inventory.
std::shared_ptr<GameCardItem> AutoPlayRules::PotionToDrink(const LevelCharacter& hero) {
    if (hero.CurrentHealthPoints() >= hero.GetMaxHealthPoints() - 2) return nullptr;
    for (auto it = hero.Items.rbegin(); it != hero.Items.rend(); ++it)
        if (*it && (*it)->IncreaseLifePointsNotOverMax > 0) return *it;
    return nullptr;
}

void AutoPlayRules::KillLevelEnemies(LevelTurns& turns) {
    // The enemies are copied out first, so the loop below does not depend on the level's own list
    // while characters are being killed.
    std::vector<std::shared_ptr<Enemy>> normal;
    for (const auto& enemy : turns.GetLevel().Enemies)
        if (enemy && enemy->Status == GVConsts::CharStatuses::Normal) normal.push_back(enemy);
    // Integer division rounds down: of 10 enemies 3 are left, while of 3 enemies 90 / 100 gives 0
    // and all are killed. The survivors are the last ones in the list.
    const std::size_t left = normal.size() * ENEMIES_LEFT_PCT / 100;
    std::size_t attacker = 0;
    for (std::size_t i = 0; i + left < normal.size(); ++i) {
        // Asked for again before each kill, so a change in who is playing is taken into account.
        // With no heroes playing the attacker is null.
        const auto heroes = turns.GetPlayingHeroes();
        LevelCharacter* hero = heroes.empty() ? nullptr : heroes[attacker++ % heroes.size()].get();
        // The damage equals the enemy's current health, so the hit takes all of it.
        turns.RemoveCharacterLife(*normal[i], hero, normal[i]->CurrentHealthPoints(), {});
    }
}

void AutoPlayRules::RefreshStats(AutoPlayStats& stats, const std::vector<std::shared_ptr<LevelCharacter>>& heroes,
                                 const LevelCharacter& monster) {
    const auto melee = GVConsts::AttackTypes::Melee;
    // An id already present keeps its first dice, so meeting the same monster again changes
    // neither the count nor the averages.
    stats.MonstersFought.try_emplace(monster.CharId, monster.GetCurrentAttackDices(),
                                     monster.GetCurrentDefenseDices(melee));
    float atk = 0, def = 0;
    for (const auto& hero : heroes) {
        atk += static_cast<float>(hero->GetCurrentAttackDices());
        def += static_cast<float>(hero->GetCurrentDefenseDices(melee));
    }
    // At least 1, so an empty party gives averages of 0 instead of a division by zero.
    const float heroCount = static_cast<float>(std::max<std::size_t>(1, heroes.size()));
    stats.XASHeroAtk = atk / heroCount;
    stats.XASHeroDef = def / heroCount;

    // Never 0, as the monster passed in has just been entered, so the averages below can divide by
    // it. The sums are rebuilt on each call: attack dice of 2 and 4 give sum 6, minimum 2, maximum
    // 4 and average 3.
    const float count = static_cast<float>(stats.MonstersFought.size());
    stats.XASMonsterCount = count;
    stats.XASMonsterAtkSum = stats.XASMonsterDefSum = 0;
    // Starts far above any plausible number of dice so that the first monster replaces it.
    stats.XASMonsterAtkMin = stats.XASMonsterDefMin = 1e9f;
    stats.XASMonsterAtkMax = stats.XASMonsterDefMax = 0;
    for (const auto& [id, dice] : stats.MonstersFought) {
        const float a = static_cast<float>(dice.first), d = static_cast<float>(dice.second);
        stats.XASMonsterAtkSum += a;
        stats.XASMonsterDefSum += d;
        stats.XASMonsterAtkMin = std::min(stats.XASMonsterAtkMin, a);
        stats.XASMonsterAtkMax = std::max(stats.XASMonsterAtkMax, a);
        stats.XASMonsterDefMin = std::min(stats.XASMonsterDefMin, d);
        stats.XASMonsterDefMax = std::max(stats.XASMonsterDefMax, d);
    }
    stats.XASMonsterAtkAvg = stats.XASMonsterAtkSum / count;
    stats.XASMonsterDefAvg = stats.XASMonsterDefSum / count;
}

std::vector<std::string> AutoPlayRules::HeroStatusLines(const std::vector<std::shared_ptr<LevelCharacter>>& heroes) {
    std::vector<std::string> lines;
    for (const auto& hero : heroes) {
        // A living hero with 3 attack dice, 2 defence dice and 5 of 8 health reads as its type
        // followed by ", 3, 2, 5 . 8".
        std::string line = CharType(*hero) + ", " + std::to_string(hero->GetCurrentAttackDices()) + ", " +
                           std::to_string(hero->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee)) + ", ";
        if (hero->Status == GVConsts::CharStatuses::Dead) {
            line += "***** DEAD *****";
        } else {
            line += std::to_string(hero->CurrentHealthPoints()) + " . " + std::to_string(hero->GetMaxHealthPoints());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A character that is neither a Hero nor an Enemy falls back to its own name.
std::string AutoPlayRules::CharType(const LevelCharacter& character) {
    if (const auto* hero = dynamic_cast<const Hero*>(&character)) return std::string(EnumToName(hero->HeroType));
    if (const auto* enemy = dynamic_cast<const Enemy*>(&character)) return std::string(EnumToName(enemy->EnemyType));
    return character.Name;
}
