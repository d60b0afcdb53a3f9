// The game scene's searches, traps, items and rewards.
#include "scenes/game/GameScene.h"

#include <exception>

#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelItem.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/ItemHandler.h"
#include "characters/ItemSearchHandler.h"
#include "characters/LevelCharacter.h"
#include "characters/TrapHandler.h"
#include "context/AchievementContext.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "engine/core/Log.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"

using ItemTypes = GVConsts::LevelItemTypes;

// --- searches, traps, items and rewards

void GameScene::SearchRoom() {
    try {
        // The draw and its use are split in two overloads. GetSearchRoomResult has already run
        // SearchSecretsAndTreasures on the board, so false keeps the second overload from running
        // it again.
        SearchRoom(GetSearchRoomResult(), false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Gives nothing outside the player's turn, without a selected hero, or when the search returns no
// squares; in these cases no reward is drawn.
std::optional<ItemSearchHandlerResult> GameScene::GetSearchRoomResult() {
    if (!IsPlayerTurn() || !SelectedHero) return std::nullopt;
    const auto squares = LevelActions::SearchSecretsAndTreasures(*level, *SelectedHero);
    if (squares.empty()) return std::nullopt;
    auto result = ItemSearchHandler::GetRewardForSearchArea(*SelectedHero);
    // One of the returned squares is picked as the place for the reward. The index has to stay
    // below the size: three squares allow 0, 1 or 2.
    const BoardCell& drop = squares[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(squares.size())))];
    result.DropRow = drop[0];
    result.DropCol = drop[1];
    return result;
}

void GameScene::SearchRoom(const std::optional<ItemSearchHandlerResult>& result, bool searchSecretsAndTreasures) {
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    if (searchSecretsAndTreasures) LevelActions::SearchSecretsAndTreasures(*level, hero);
    // An empty result drops nothing, yet the search still counts and the action below is spent. A
    // result that stands for an empty chest gives a null card, which DropCard ignores.
    if (result) DropCard(result->DropRow, result->DropCol, NewRewardCard(*result), &hero);
    CharacterTurns::SetHasSearchedArea(hero);  // spends the action and gives the search's sound and particle
    RefreshHeroActions(hero);
}

void GameScene::SearchItem(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        // The reward is drawn here and applied by the other overload. That one catches its own
        // exceptions, so this catch is mainly for a draw that fails.
        SearchItem(item, ItemSearchHandler::GetRewardForSearchItem(*SelectedHero, item));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::SearchItem(LevelItem& item, const ItemSearchHandlerResult& searchResult) {
    if (!SelectedHero) return;
    try {
        LevelCharacter& hero = *SelectedHero;
        // Nothing reads `keep`, but it must stay: `item` is a plain reference, and this shared
        // ownership keeps the object alive until the end of the block, after RemoveItem has taken
        // it off the board.
        const auto keep = SharedItem(item);  // the item may leave the board below
        // The key is looked up before the reward is handed over, because HandleSearchResult can
        // add cards to the hero's items, and only a card held beforehand should pay for the
        // opening. An item with key type 0 needs none.
        const auto key = item.RequiredKeyType > 0 ? hero.GetItemByRequiredKey(item.RequiredKeyType) : nullptr;
        FaceTowards(hero, item.Row, item.Col);
        HandleSearchResult(searchResult, true);
        CharacterTurns::SetHasSearchedItem(hero);
        // The key goes only after the reward has been handled, so an exception thrown on the way
        // leaves it with the hero.
        if (key) std::erase(hero.Items, key);
        // Only a chest that is not an item holder leaves the board; other searched items stay on
        // their square.
        if (item.ItemType == ItemTypes::chest && !LevelHelper::IsItemHolder(&item)) LevelActions::RemoveItem(*level, item);
        RefreshHeroActions(hero);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Sorts the reward into four cases: equipment goes to the dungeon's list, an empty result at most
// shows a window, cards that are not kept act at once, and the rest go into the hero's items or
// onto the floor.
void GameScene::HandleSearchResult(const ItemSearchHandlerResult& searchResult, bool showDialogForEmpty) {
    const auto card = NewRewardCard(searchResult);
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        AddFoundEquipment(equipment);
        OpenItemDialog(card);
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!card) {
        if (!showDialogForEmpty) return;
        // This card exists only to give the window something to show; it is not added to the
        // hero's items. Callers that pass false for showDialogForEmpty get no window and no sound.
        OpenItemDialog(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::EmptyChest, 0));
        PlaySfx("sfx-game-item-found");
        return;
    }
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    // The static cast relies on NewRewardCard making just two kinds of card, with equipment
    // already returned above. A third kind would need its own branch before this line.
    auto item = std::static_pointer_cast<GameCardItem>(card);
    if (!LevelHelper::IsItemAddedToInventory(item->ItemType)) {
        // Gold and monsters act at once.
        OpenItemDialog(card);
        // The hero is both user and target. The card was not put into the hero's items, so false
        // skips its removal along with the item's sound and the count of items used.
        HandleItemEffects(hero, hero, item, false);
        PlaySfx("sfx-game-item-found");
    } else if (!hero.HasSpaceForMoreItems()) {
        // With a full inventory the card lands at the hero's position instead, and neither the
        // window nor the count of items found follows.
        DropCard(hero.Row, hero.Col, card, &hero);
        ShowToastMessage("gameInventoryFull", 2.0f, true);
    } else {
        hero.Items.push_back(item);
        GVContext::StatsIncreaseItemsFound();
        OpenItemDialog(card);
        PlaySfx("sfx-game-item-found");
    }
}

void GameScene::OpenItemDialog(const std::shared_ptr<GameCard>& item) {
    if (!item || !panelPickupItemDetails) return;
    // The same window serves each pickup, so one still open from an earlier find is closed at once
    // before it gets the new card.
    if (panelPickupItemDetails->IsOpen()) panelPickupItemDetails->HideImmediate();
    panelPickupItemDetails->SetCurrentMode(GVConsts::ItemDetailsModes::GamePickup, GVConsts::HeroesModes::Game);
    panelPickupItemDetails->SetCurrentHero(SelectedPartyHero());
    panelPickupItemDetails->SetCurrentItem(item, 0);
    SetActive(panelPickupItemDetails.Get(), true);
    panelPickupItemDetails->Show();
}

void GameScene::DisarmTrap(LevelItem& item) {
    if (!SelectedHero) return;
    try {
        if (SelectedHero->CanPassOverTraps()) {
            // A null handler is the sign for disarming without dice, used for heroes who can pass
            // over traps. Otherwise the handler built from the hero carries the outcome in
            // DisarmResult.
            DisarmTrap(item, nullptr);
        } else {
            TrapHandler handler(*SelectedHero);
            DisarmTrap(item, &handler);
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::DisarmTrap(LevelItem& item, const TrapHandler* handler) {
    if (!SelectedHero) return;
    LevelCharacter& hero = *SelectedHero;
    // Holds the trap alive while RemoveTrap takes it off the board, as in SearchItem.
    const auto keep = SharedItem(item);
    FaceTowards(hero, item.Row, item.Col);
    // The automatic way returns here, before SetHasAttacked and DiceRolled, so it is counted
    // neither as an attack nor as a roll.
    if (!handler) {
        AutoDisarmTrap(hero, item);
        RefreshHeroActions(hero);
        return;
    }
    // Hidden dice skip only the panel. The outcome comes from the handler, so it is applied below
    // whether or not the player sees the dice.
    if (!settings.IsDiceHidden) {
        HideAllPanels(true);
        if (panelDiceDisarm) panelDiceDisarm->SpinDisarmDice(*handler);
    }
    // The attempt is charged as an attack before the outcome is looked at, so a failed one costs
    // the same as a success.
    CharacterTurns::SetHasAttacked(hero);
    UpdateEnabledActions();
    switch (handler->DisarmResult.Result) {
        case GVConsts::DisarmDieResult::Explode:
            LevelActions::RemoveTrap(*level, item, true);
            CharacterEffects::CreateEffectTrap(hero);
            // GetTrapDamage gets true for a trap that explodes while being disarmed and false in
            // TriggerTrap, where a character sets it off.
            turns->RemoveCharacterLife(hero, nullptr, LevelHelper::GetTrapDamage(true), {});
            UpdateCharsStatsAndActions();
            AchievementContext::TrapArmed();
            break;
        case GVConsts::DisarmDieResult::Disarm:
            LevelActions::RemoveTrap(*level, item, false);
            CharacterHealth::IncreasePlayerGold(&hero, LevelHelper::GetGoldPerDisarmTrap(&hero, false), 0.1f);
            CharacterEffects::CreateEffectDisarmTrap(hero);
            AchievementContext::TrapDisarmed();
            break;
        default:  // the attempt failed; the trap stays
            CharacterEffects::CreateEffectMiss(hero, {});
            break;
    }
    RefreshHeroActions(hero);
    AchievementContext::DiceRolled();
}

// Disarms with no roll. GetGoldPerDisarmTrap is told so by true, where the rolled way passes
// false, so the two rewards can differ.
void GameScene::AutoDisarmTrap(LevelCharacter& character, LevelItem& item) {
    LevelActions::RemoveTrap(*level, item, false);
    CharacterHealth::IncreasePlayerGold(&character, LevelHelper::GetGoldPerDisarmTrap(&character, true), 0.1f);
    CharacterEffects::CreateEffectDisarmTrap(character);
    AchievementContext::TrapDisarmed();
}

void GameScene::TriggerTrap(LevelCharacter& character, LevelItem& item) {
    // The trap is removed only after the damage is dealt, so its object is held from the start of
    // the call.
    const auto keep = SharedItem(item);
    CharacterEffects::CreateEffectTrap(character);
    turns->RemoveCharacterLife(character, nullptr, LevelHelper::GetTrapDamage(false), {});
    LevelActions::RemoveTrap(*level, item, true);
    // A monster takes the damage and uses up the trap, but spends no actions here and does not
    // count for the achievement.
    if (character.IsMonster()) return;
    CharacterTurns::ConsumeAllActions(character);
    // The action display belongs to the selected hero, so it is refreshed only when that hero set
    // off the trap.
    if (SelectedHero == &character) {
        RefreshHeroActions(character);
        UpdateCharsStatsAndActions();
    }
    AchievementContext::TrapArmed();
}

void GameScene::actionsPanel_InventoryTapped() {
    try {
        const auto hero = SelectedPartyHero();
        if (!hero || !panelInventory) return;
        SetActive(panelInventory.Get(), true);
        panelInventory->SetCurrentHero(hero);
        panelInventory->Show();
        OpenedInventory();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::UseItemOnTarget(LevelCharacter* target, const std::shared_ptr<GameCardItem>& item) {
    try {
        // A refused item keeps its card; the player is told why nothing happened.
        if (!target || !SelectedHero || !item) return;
        // Passing true lets HandleItemEffects remove the card itself, so only the spent action is
        // left to record here.
        if (HandleItemEffects(*SelectedHero, *target, item, true))
            CharacterTurns::SetHasUsedItem(*SelectedHero);
        else
            ShowToastMessage("gameItemEffectActive", 1.5f, true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

// Applies the item to the target and reports whether it took effect. False means refused, and it
// is returned before the card, the statistics or the display are touched.
bool GameScene::HandleItemEffects(LevelCharacter& user, LevelCharacter& target,
                                  const std::shared_ptr<GameCardItem>& item, bool removeCard) {
    const auto result = ItemHandler::HandleItemEffects(*level, target, *item);
    if (result == ItemHandler::ItemHandlerResults::Refused) return false;
    if (result == ItemHandler::ItemHandlerResults::SpawnEnemy) {
        // The creature is spawned with the target as its evoker and isHeroCreature false. When a
        // found card acts at once, that target is the hero who found it.
        SpawnCreature(target, item->SpawnEnemyType, false, 0.5f, {});
        PlaySfx("sfx-game-spawn-enemy");
    }
    if (removeCard) {
        std::erase(user.Items, item);
        PlaySfx(item->SfxName);
        GVContext::StatsIncreaseItemsUsed();
    }
    RefreshHeroActions(user);
    UpdateCharsStatsAndActions();
    return true;
}

bool GameScene::HighlightItemTargets(LevelCharacter* character, const std::shared_ptr<GameCardItem>& item) {
    if (!item || !character || !IsPlayerTurn()) return false;
    try {
        // The item is remembered only when there is something to highlight. PassItemToTarget later
        // takes it from selectedItem, so both methods depend on that field.
        if (LevelMoves::HighlightItemTargets(*level, *character)) {
            selectedItem = item;
            ShowToastMessage("gameToastTarget", 1.5f, true);
            return true;
        }
        // With no target to offer, the hero's usual actions are worked out again and the previous
        // selectedItem is left as it was.
        RefreshHeroActions(*character);
    } catch (const std::exception& e) {
        HandleException(e);
    }
    return false;
}

void GameScene::PassItemToTarget(LevelCharacter* target) {
    // The local copy keeps the card alive between its removal from one hero and its arrival at the
    // other.
    const auto item = selectedItem;
    if (!item) return;
    try {
        if (target && SelectedHero) {
            // Space is checked before the card leaves the giver, so a full target changes neither
            // inventory.
            if (target->HasSpaceForMoreItems()) {
                std::erase(SelectedHero->Items, item);
                target->Items.push_back(item);
            } else {
                ShowToastMessage("gameInventoryFull", 2.0f, true);
            }
            RefreshHeroActions(*SelectedHero);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
    // The selection ends here after a success, a full inventory, a null target or a caught
    // exception, so the next tap does not pass the same card again.
    selectedItem.reset();
}

bool GameScene::DropCharacterItem(LevelCharacter& character, const std::shared_ptr<GameCard>& card) {
    // The board has to accept the card first; if it refuses, the character keeps it and the caller
    // gets false.
    if (!card || !LevelActions::DropCardItem(*level, character.Row, character.Col, card)) return false;
    // Pointers are compared, so only this very card goes and others of the same type stay.
    std::erase_if(character.Items, [&](const auto& held) { return held == card; });
    return true;
}

std::optional<ItemSearchHandlerResult> GameScene::GetRewardForKill(LevelCharacter* attacker, Enemy& enemy) {
    // A death with no attacker draws with no luck: an enemy wears nothing that adds any.
    const LevelCharacter& finder = attacker ? *attacker : static_cast<const LevelCharacter&>(enemy);
    const bool isBoss = enemy.IsEnemyBoss;
    // Exactly one of the two flags is set: a boss passes false and true, any other enemy true and
    // false.
    return ItemSearchHandler::GetRewardForKill(finder, !isBoss, isBoss, enemy.RewardCardId);
}

void GameScene::DropRewardForKill(LevelCharacter* attacker, Enemy& enemy) {
    try {
        const auto result = GetRewardForKill(attacker, enemy);
        // The attacker is also the fallback owner: if the board takes no card there, an item goes
        // to the attacker's items. With no attacker it is logged and lost.
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), attacker);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void GameScene::DropRewardForKill(Enemy& enemy, const std::optional<ItemSearchHandlerResult>& result) {
    try {
        // For a result drawn beforehand. No fallback owner is given, so an item that finds no
        // square is only logged, while equipment still reaches the dungeon's list.
        if (result) DropCard(enemy.Row, enemy.Col, NewRewardCard(*result), nullptr);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

std::string GameScene::EvokeCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes enemyType, int evokeTurns,
                                     const std::vector<std::string>& targetEffects,
                                     const std::string& evokerAnimation) {
    const std::string id = LevelActions::EvokeCreature(*level, GVGameContext::NewGuid(), evokerChar, enemyType, evokeTurns);
    // An empty id means no creature was made. The arrival is shown only when the turn list knows
    // the id, but the id is returned either way.
    if (LevelCharacter* creature = id.empty() ? nullptr : turns->GetCharacterById(id))
        CharacterEffects::ShowCreatureArrival(*creature, evokerChar, targetEffects, evokerAnimation);
    return id;
}

std::shared_ptr<Enemy> GameScene::SpawnCreature(LevelCharacter& evokerChar, GVConsts::EnemiesTypes spawnEnemyType,
                                                bool isHeroCreature, float pctLifePoints,
                                                const std::string& evokerAnimation) {
    auto creature = LevelActions::SpawnCreature(*level, GVGameContext::NewGuid(), evokerChar, spawnEnemyType,
                                                isHeroCreature, pctLifePoints);
    // Unlike EvokeCreature, this hands back the creature itself, null when none could be placed,
    // and shows its arrival without target effects.
    if (creature) CharacterEffects::ShowCreatureArrival(*creature, evokerChar, {}, evokerAnimation);
    return creature;
}

void GameScene::AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& equipment) {
    const auto& slot = GVContext::Slot;
    if (!equipment) return;
    // Found equipment is kept by the dungeon in play, not by a hero. A level played without one
    // has no place for it, so the piece is logged and dropped.
    if (!slot || !slot->QuestStatus || !slot->QuestStatus->PlayingDungeonStatus) {
        eng::Log::Error("Error: no dungeon in play keeps the equipment found: " + equipment->Name);
        return;
    }
    slot->QuestStatus->PlayingDungeonStatus->Equipments.push_back(equipment);
}

std::shared_ptr<GameCard> GameScene::NewRewardCard(const ItemSearchHandlerResult& result) {
    if (result.IsEquipmentFound)
        return std::make_shared<GameCardEquipment>(result.FoundEquipmentType, result.IsEquipmentBaseVersion);
    // Null stands for nothing found. HandleSearchResult and DropCard both test for it, so a new
    // caller must do so too.
    if (result.FoundCardType == GVConsts::ItemCardTypes::EmptyChest) return nullptr;
    return std::make_shared<GameCardItem>(result.FoundCardType, result.FoundGoldAmount);
}

// Tries the board first, then a fallback by kind: equipment goes to the dungeon's list and an item
// to the given hero. Only an item without a hero, or another kind of card, ends in the log.
void GameScene::DropCard(int row, int col, const std::shared_ptr<GameCard>& card, LevelCharacter* hero) {
    if (!card || LevelActions::DropCardItem(*level, row, col, card)) return;
    if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
        AddFoundEquipment(equipment);
    } else if (auto item = std::dynamic_pointer_cast<GameCardItem>(card); item && hero) {
        // HasSpaceForMoreItems is not asked here, so a full hero can go over the limit rather than
        // lose the card. HandleSearchResult gets here when the inventory is full and no square
        // takes the drop.
        hero->Items.push_back(item);
    } else {
        eng::Log::Error("Error: no square for a dropped card");
    }
}

std::shared_ptr<LevelItem> GameScene::SharedItem(const LevelItem& item) const {
    const LevelSquare* square = level->GetSquare(item.Row, item.Col);
    // The address is compared because the square may by now hold another item. In that case the
    // result is null and the caller holds nothing.
    return square && square->Item.get() == &item ? square->Item : nullptr;
}
