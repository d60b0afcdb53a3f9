/*
 * Turns a chosen path into a walk and settles what happens on the squares entered, and also places
 * and removes items, bags, traps and evoked creatures on the board. MoveCharacter trims the path
 * and hands it to the character's walker; CharacterLocationChanged then handles an entered square,
 * and its result tells whether the walk goes on. The methods are static and keep no state of their
 * own: they work on the Level passed in, with the turn manager and the scene callbacks reached
 * through their current instances. A square's Item and Character pointers are the shared record of
 * what stands where, so code that removes something has to clear them on the squares it covers.
 */
#include "board/LevelActions.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <set>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelItemVisual.h"
#include "board/LevelMoves.h"
#include "board/LevelSquareVisual.h"
#include "board/LevelTurns.h"
#include "board/ParticlesPrefabs.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterWalk.h"
#include "characters/ItemSearchHandler.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "core/records/EditorItem.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/records/MapItem.h"
#include "engine/core/Log.h"

namespace {
using ItemTypes = GVConsts::LevelItemTypes;
using CardTypes = GVConsts::ItemCardTypes;

IGameSceneCallbacks& Scene() { return IGameSceneCallbacks::Current(); }
LevelTurns& Turns() { return *LevelTurns::Instance(); }

// True for a square with no item as well as for one holding a bag; any other item, such as a trap
// or the exit, makes it false.
bool HoldsItemOrBag(const LevelSquare& square) {
    return !square.Item || square.Item->ItemType == ItemTypes::dropped_item;
}

// Stricter than HoldsItemOrBag alone: the square must also be Normal and have a tile that isn't
// empty. GetDropSquare uses this for the squares it searches, but not for the one it starts from.
bool IsDropSquare(const LevelSquare* square) {
    return square && square->SquareType == SquareTypes::Normal && square->Tile &&
           square->Tile->TileType != GVConsts::LevelTileTypes::empty && HoldsItemOrBag(*square);
}

// A cell with no square counts as not held, so WithoutTakenEnd leaves it on the path and
// KeepWalking treats it as somewhere to go.
bool HeldByOther(const Level& level, const LevelCharacter& character, const BoardCell& cell) {
    const LevelSquare* square = level.GetSquare(cell[0], cell[1]);
    return square && square->Character && square->Character.get() != &character;
}

// A walk never ends on someone else's square: the taken squares at its end are dropped.
std::vector<BoardCell> WithoutTakenEnd(const Level& level, const LevelCharacter& character,
                                       std::vector<BoardCell> path) {
    while (!path.empty() && HeldByOther(level, character, path.back())) path.pop_back();
    return path;
}

// False when the character should stop on the square it has just taken, because every square left on its path
// is held by someone else.
bool KeepWalking(const Level& level, const LevelCharacter& character, const LevelSquare& square) {
    // With no path left there is nothing to cut short. When the square still belongs to someone
    // being passed over, the character can't stop here, so it walks on whatever lies ahead.
    if (character.movingPath.empty() || square.Character.get() != &character) return true;
    return std::any_of(character.movingPath.begin(), character.movingPath.end(),
                       [&](const auto& cell) { return !HeldByOther(level, character, cell); });
}

// Bag cards are taken from the last to the first: gold at once, inventory items while there is room, equipment
// into the dungeon's finds. Returns the cards taken, in the order taken.
std::vector<std::shared_ptr<GameCard>> TakeBagCards(LevelCharacter& character, LevelItem& bag) {
    std::vector<std::shared_ptr<GameCard>> taken;
    auto& cards = bag.DroppedCards;
    // Going down from the last index lets a card be erased without shifting the ones still to be
    // visited. With three cards the order is 2, 1, 0, and erasing card 2 leaves 0 and 1 in place.
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
        auto card = cards[static_cast<std::size_t>(i)];
        bool take = true;
        if (auto item = std::dynamic_pointer_cast<GameCardItem>(card)) {
            // Cards that don't belong in the inventory leave the bag here and aren't put in the
            // returned list. A bag of gold alone therefore returns an empty list, and the caller
            // opens no dialog and plays no sound.
            if (!LevelHelper::IsItemAddedToInventory(item->ItemType)) {
                if (item->ItemType == CardTypes::GoldChest || item->ItemType == CardTypes::GoldPurse) {
                    const int gold = CharacterHealth::IncreasePlayerGold(&character, item->IncreaseGold, 0);
                    Scene().RecordGoldFound(gold);
                }
                cards.erase(cards.begin() + i);
                continue;
            }
            // With no room the card stays in the bag, which then remains on the square. The loop
            // still goes on, since gold and equipment further down need no room.
            take = character.HasSpaceForMoreItems();
            if (take) character.Items.push_back(item);
        } else if (auto equipment = std::dynamic_pointer_cast<GameCardEquipment>(card)) {
            Scene().AddFoundEquipment(equipment);
        }
        if (!take) continue;
        taken.push_back(card);
        cards.erase(cards.begin() + i);
    }
    return taken;
}
} // namespace

void LevelActions::MoveCharacter(Level& level, LevelCharacter& character, const LevelSquare& square) {
    // A square without highlighted steps isn't a destination, so neither the character nor its
    // followers move.
    if (square.HighlightSteps <= 0) return;
    Turns().Walker(character).MoveCharacter(
        WithoutTakenEnd(level, character, CalculateMovementRealPath(level, character, level.HighlightPath(square))));
    // Called after the leader's walk has been handed over. Followers aim at the chosen square,
    // even when a hidden trap or a taken end made the leader's own path shorter.
    HandleFollowHero(level, character, square);
}

// Unlike the overload that takes a square, this one needs no highlights and brings no followers
// along. If someone else holds the cell, the path handed to the walker is empty.
void LevelActions::MoveCharacter(Level& level, LevelCharacter& character, int row, int col) {
    Turns().Walker(character).MoveCharacter(
        WithoutTakenEnd(level, character, CalculateMovementRealPath(level, character, {{row, col}})));
}

std::vector<BoardCell> LevelActions::CalculateMovementRealPath(Level& level, LevelCharacter& character,
                                                               const std::vector<BoardCell>& desiredPath) {
    // Monsters keep the whole path and mark no traps.
    if (character.IsMonster()) return desiredPath;
    std::vector<BoardCell> path;
    for (const BoardCell& cell : desiredPath) {
        path.push_back(cell);
        const LevelSquare* square = level.GetSquare(cell[0], cell[1]);
        LevelItem* item = square ? square->Item.get() : nullptr;
        if (!item || item->IsVisibleToHeroes() || !LevelHelper::IsItemActiveTrap(item, &character)) continue;
        // The mark is set before the test for passing over, so a hero that can pass marks each
        // hidden active trap on the way. With five cells and such a trap on the third, an ordinary
        // hero gets a path of three cells, while one that passes over traps gets all five.
        item->MarkedForTriggerByCharId = character.CharId;
        if (!character.CanPassOverTraps()) break;
    }
    return path;
}

void LevelActions::HandleFollowHero(Level& level, LevelCharacter& character, const LevelSquare& square) {
    if (!Scene().IsFollowHeroEnabled() || Turns().HasPlayingEnemies()) return;
    try {
        for (const auto& follower : Turns().GetHeroesArrayCopy()) {
            if (!follower->IsPlaying() || Turns().Walker(*follower).IsMoving() ||
                follower->CurrentMovementSteps() < 1 || follower->CharId == character.CharId)
                continue;
            // The larger of the row and column differences decides, in board coordinates.
            // Differences of 12 and 5 give 12, which is still near enough; 13 in either direction
            // is too far.
            if (std::max(std::abs(follower->Row - character.Row), std::abs(follower->Col - character.Col)) >= 13)
                continue;
            // Highlights left by the leader or an earlier follower are cleared first, so that the
            // path taken below comes from this follower's own movement.
            LevelMoves::ClearTileHighlights(level);
            const LevelSquare* best = nullptr;
            int bestDistance = 0;
            for (const BoardCell& cell :
                 LevelMoves::HighlightCharacterMovements(level, *follower, follower->CurrentMovementSteps())) {
                const LevelSquare* offered = level.GetSquare(cell[0], cell[1]);
                if (!offered->IsVisibleToHeroes) continue;
                // Distance is rows plus columns to the leader's chosen square, not to where the
                // leader stands now. For equal distances the first square offered wins, because
                // the comparison below is strict.
                const int d = std::abs(cell[0] - square.Row) + std::abs(cell[1] - square.Col);
                if (!best || d < bestDistance) {
                    best = offered;
                    bestDistance = d;
                }
            }
            // The follower stays put when no visible square was offered, when the nearest one is
            // the leader's own destination, or when it already stands there.
            if (!best || bestDistance == 0 || (best->Row == follower->Row && best->Col == follower->Col)) continue;
            Turns().Walker(*follower).MoveCharacter(
                WithoutTakenEnd(level, *follower, CalculateMovementRealPath(level, *follower, level.HighlightPath(*best))));
        }
    } catch (const std::exception& e) {
        // An error ends the following for the heroes not yet handled, but doesn't reach the
        // caller, whose own walk has already been handed over.
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

bool LevelActions::CharacterLocationChanged(Level& level, LevelCharacter& character, int prevRow, int prevCol) {
    // The old square is cleared only if it still names this character. After passing over someone,
    // that square belongs to the other one and must keep it.
    if (LevelSquare* prev = level.GetSquare(prevRow, prevCol); prev && prev->Character.get() == &character)
        prev->Character.reset();
    LevelSquare* square = level.GetSquare(character.Row, character.Col);
    if (!square) return false;

    // Passing over a monster hurts it before the square's holder is settled, since the blow may
    // free the square. HasBeenPassedOver keeps the same monster from being hurt again while the
    // flag is set.
    if (character.IsHero && character.CanPassOverEnemies() && square->Character && square->Character->IsMonster() &&
        !square->Character->HasBeenPassedOver) {
        // This copy keeps the monster alive through the call, even if its death takes it off the
        // square. For the same reason the square is tested again before the flag is set.
        auto monster = square->Character;
        Turns().RemoveCharacterLife(*monster, &character, character.GetPassOverEnemiesDamage(), {});
        if (square->Character) square->Character->HasBeenPassedOver = true;
    }
    auto self = Turns().GetSharedCharacter(character);
    // An empty square is taken at once, even in the middle of a walk. A square held by someone
    // else is taken only when the walker is no longer moving.
    if (!square->Character) {
        square->Character = self;
    } else if (square->Character.get() != &character && !Turns().Walker(character).IsMoving()) {
        // A character passing over another leaves it on the square; one that stops here takes the square.
        square->Character = self;
    }

    // A monster's step ends here: exits, bags and traps have no effect on it. An Enemy takes over
    // the visibility of the square it has entered.
    if (character.IsMonster()) {
        if (auto* enemy = dynamic_cast<Enemy*>(&character)) enemy->SetIsVisibleToHeroes(square->IsVisibleToHeroes);
        return KeepWalking(level, character, *square);
    }
    level.CheckHeroesVisibility(character);

    LevelItem* item = square->Item.get();
    if (!item) return KeepWalking(level, character, *square);
    // Only characters with IsHero set can leave; for others the exit doesn't end the walk. The
    // level is checked after the character has exited, so that the check counts it as gone.
    if (character.IsHero && item->ItemType == ItemTypes::exit) {
        CharacterHealth::ExitDungeon(character);
        if (LevelItemVisual* exit = item->Visual.Get())
            if (ParticlesPrefabs* particles = ParticlesPrefabs::Instance())
                particles->CreateParticles(GVConsts::Particles::ExitLevel, exit->Owner());
        Turns().CheckLevel(&character);
        return false;
    }
    if (item->ItemType == ItemTypes::dropped_item && !item->DroppedCards.empty()) {
        const auto taken = TakeBagCards(character, *item);
        if (!taken.empty()) {
            // The first card taken is the one nearest the end of the bag that could be taken. The
            // dialog opens only if that is an item card, whereas the sound plays for equipment
            // too.
            if (auto first = std::dynamic_pointer_cast<GameCardItem>(taken.front())) Scene().OpenItemDialog(first);
            Scene().PlaySound("sfx-game-item-found");
        }
        // A bag that still holds cards stays for a later visit. RemoveItem may destroy the bag, so
        // the item pointer must not be used after this line.
        if (item->DroppedCards.empty()) RemoveItem(level, *item);
        return KeepWalking(level, character, *square);
    }
    if (!item->IsVisibleToHeroes() && LevelHelper::IsItemActiveTrap(item, &character)) {
        // Holding a shared pointer keeps the trap alive while the scene handles it, even if the
        // handling takes it off the square.
        auto trap = square->Item;
        // A hero that can't pass over traps sets it off and stops. One that can has it disarmed
        // and goes on, subject to the usual check for free squares ahead.
        if (!character.CanPassOverTraps()) {
            Scene().TriggerTrap(character, *trap);
            return false;
        }
        Scene().AutoDisarmTrap(character, *trap);
    }
    return KeepWalking(level, character, *square);
}

void LevelActions::HeroMovementCompleted(Level& level, LevelCharacter& character) {
    try {
        if (!character.IsSelected() || !character.IsPlaying()) return;
        // Only a hero that is still selected and playing gets new highlights, so one that finishes
        // as a follower doesn't replace those of the selected hero.
        LevelMoves::HighlightPlayerActions(level, character, !Scene().IsNextHeroSelectedAfterWalk());
        Scene().UpdateEnabledActions();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error on movement completed:") + e.what());
    }
}

void LevelActions::EnemyMovementCompleted(Level&, LevelCharacter&) {
    try {
        // The computer's turn waits for the walk and goes on from here. An exception is logged and
        // not passed on to the walker.
        Turns().ContinueCpuTurnAction();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error on movement completed:") + e.what());
    }
}

std::vector<BoardCell> LevelActions::SearchSecretsAndTreasures(Level& level, LevelCharacter& hero) {
    const auto visible = level.GetCharVisibleSquares(hero);
    // Secrets are revealed over the whole view before treasure squares are picked, so the item
    // tests below see the board with its secrets shown.
    for (const BoardCell& cell : visible) level.SetSecretsVisibleToHeroes(cell[0], cell[1]);
    std::vector<BoardCell> treasures;
    for (const BoardCell& cell : visible) {
        LevelSquare* square = level.GetSquare(cell[0], cell[1]);
        if (!square || !square->Tile) continue;
        // A square qualifies if its tile hasn't been searched for treasure and it has no item, or
        // one that allows movement.
        if (!square->Tile->HasBeenSearchedTreasures &&
            (!square->Item || LevelHelper::IsItemMovementAllowed(*square, true))) {
            square->CreateEffectSearch();
            treasures.push_back(cell);
        }
    }
    // Every visible square with a tile is marked, including those passed over because of their
    // item. A second search with the same view therefore finds no treasure squares.
    for (const BoardCell& cell : visible) {
        LevelSquare* square = level.GetSquare(cell[0], cell[1]);
        if (!square || !square->Tile) continue;
        square->Tile->HasBeenSearched = true;
        square->Tile->HasBeenSearchedTreasures = true;
    }
    return treasures;
}

bool LevelActions::IsSearchSecretsOrTreasuresAllowed(const Level& level, const LevelCharacter& character) {
    const LevelSquare* square = level.GetSquare(character.Row, character.Col);
    if (!square || !square->Tile) return false;
    const LevelTile& tile = *square->Tile;
    // Search is refused only when the tile has been searched for treasure and this is also true.
    // Tiles other than rooms, and any tile while HasClonedTiles is set, therefore still allow it
    // after a search.
    const bool searchedRoom = !GVGameContext::HasClonedTiles && tile.HasBeenSearched &&
                              tile.TileType == GVConsts::LevelTileTypes::room;
    return !(tile.HasBeenSearchedTreasures && searchedRoom);
}

void LevelActions::RemoveItem(Level& level, LevelItem& item) { RemoveItems(level, {&item}); }

void LevelActions::RemoveItems(Level& level, const std::vector<LevelItem*>& items) {
    // Items are detached while they are still alive, because clearing the last square that owns
    // one may destroy it. The pass below compares addresses without reading the items. The
    // pointers must not be null, and callers shouldn't use them afterwards unless they hold a
    // share of their own.
    for (LevelItem* item : items) item->RemoveFromParent();
    for (const auto& row : level.Squares)
        for (const auto& square : row)
            if (square && square->Item && std::find(items.begin(), items.end(), square->Item.get()) != items.end())
                square->Item.reset();
}

void LevelActions::RemoveTrap(Level& level, LevelItem& item, bool triggerAnimation) {
    // The trap has to be shown and triggered while it is still on the board; once it is removed
    // there may be nothing left to animate.
    if (triggerAnimation) {
        item.SetIsVisibleToHeroes(true);
        item.TriggerTrap();
    }
    RemoveItem(level, item);
}

std::optional<BoardCell> LevelActions::GetDropSquare(const Level& level, int row, int col) {
    const LevelSquare* start = level.GetSquare(row, col);
    if (!start) return std::nullopt;
    // The starting square isn't tested for type or tile, so a card can land there even if the
    // search below would refuse such a square.
    if (HoldsItemOrBag(*start)) return BoardCell{row, col};
    // The start is marked as seen so that the search never comes back to it. Without this set,
    // neighbouring squares would keep queueing each other.
    std::set<BoardCell> seen{{row, col}};
    std::deque<BoardCell> queue{{row, col}};
    while (!queue.empty()) {
        const BoardCell at = queue.front();
        queue.pop_front();
        for (const auto& a : LevelMoves::GetAdiacentSquares(level, at[0], at[1], false)) {
            const BoardCell next{a.Row, a.Col};
            if (!seen.insert(next).second) continue;
            if (IsDropSquare(level.GetSquare(next[0], next[1]))) return next;
            // A square that can't take the bag is still searched from, so a card can land beyond a
            // trap. If the start and its neighbours all hold traps, the squares two steps away are
            // tried next.
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

bool LevelActions::DropCardItem(Level& level, int row, int col, std::shared_ptr<GameCard> card) {
    try {
        const auto cell = GetDropSquare(level, row, col);
        if (!cell) return false;
        LevelSquare* square = level.GetSquare((*cell)[0], (*cell)[1]);
        // An existing bag is reused, and a new one is built only for a square without an item.
        // ItemsDropped therefore counts bags, not cards: three cards dropped on one square add 1.
        if (!square->Item) {
            MapItem bag;
            bag.Item = std::make_shared<EditorItem>();
            bag.Item->ItemType = EditorItem::EditorItemTypes::Item;
            bag.Item->HRows = bag.Item->WCols = 1;
            auto item = std::dynamic_pointer_cast<GameCardItem>(card);
            // The first card decides the bag's name, and cards added later don't change it. A card
            // that is neither equipment nor an item is named as a gold purse would be.
            bag.Item->Name = std::dynamic_pointer_cast<GameCardEquipment>(card)
                                 ? std::string("drop_equip")
                                 : LevelHelper::GetDropItemName(item ? item->ItemType : CardTypes::GoldPurse);
            square->Item = std::make_shared<LevelItem>(bag, (*cell)[0], (*cell)[1]);
            square->Item->ItemType = ItemTypes::dropped_item;
            square->Item->SetIsVisibleToHeroes(true);
            ++level.ItemsDropped;
            // Under the board's object like every other piece, so it goes with the board.
            if (LevelItemVisual* visual = square->Item->Visual.Get()) visual->Owner()->SetParent(level.Owner(), true);
        }
        // The card is given away last, because the name above is worked out from it.
        square->Item->AddDroppedCard(std::move(card));
        return true;
    } catch (const std::exception& e) {
        Scene().HandleException(e.what());
        return false;
    }
}

namespace {
// Takes off the trap at (row, col), if any; the gold it pays.
int DisarmTrapAt(Level& level, LevelCharacter& caster, int row, int col) {
    LevelSquare* square = level.GetSquare(row, col);
    if (!square || !square->Item || !LevelHelper::IsItemTrap(square->Item.get())) return 0;
    // Removal clears all the squares the trap covers, so an area that takes in several of them
    // counts and pays for it once.
    LevelActions::RemoveItem(level, *square->Item);
    Scene().RecordTrapDisarmed();
    return LevelHelper::GetGoldPerDisarmTrap(&caster, true);
}
} // namespace

bool LevelActions::DropRewardItem(Level& level, int row, int col, const ItemSearchHandlerResult& result) {
    std::shared_ptr<GameCard> card;
    if (result.IsEquipmentFound) {
        card = std::make_shared<GameCardEquipment>(result.FoundEquipmentType, result.IsEquipmentBaseVersion);
    } else if (result.FoundCardType != CardTypes::EmptyChest) {
        card = std::make_shared<GameCardItem>(result.FoundCardType, result.FoundGoldAmount);
    }
    // An empty find counts as success, so false means that a real card could not be placed.
    return !card || DropCardItem(level, row, col, std::move(card));
}

void LevelActions::DisarmTrapsInArea(Level& level, LevelCharacter& caster, const std::vector<SpellTargetSquare>& cells,
                                     const std::string& casterAnimation, const std::vector<std::string>& effects) {
    const float delay = LevelHelper::GetCharacterAnimationLength(&caster, casterAnimation);
    int gold = 0;
    for (const auto& cell : cells) {
        const LevelSquare* square = level.GetSquare(cell.Row, cell.Col);
        if (!square || !square->Item || !LevelHelper::IsItemTrap(square->Item.get())) continue;
        // The effects are created before the trap is taken off. A trap covering several squares
        // gets them only at the first one reached, as the others no longer hold it afterwards.
        if (LevelSquareVisual* visual = square->Visual.Get())
            for (const auto& effect : effects) visual->CreateParticle(effect, delay);
        gold += DisarmTrapAt(level, caster, cell.Row, cell.Col);
    }
    // The gold of all the traps is added up and paid in one call, delayed by the length of the
    // caster's animation.
    CharacterHealth::IncreasePlayerGold(&caster, gold, delay);
}

void LevelActions::DisarmTrapsByDistance(Level& level, LevelCharacter& caster, int distance) {
    int gold = 0;
    // Neighbouring squares lie two coordinates apart, hence the doubled distance and the step of
    // 2. For a caster at row 5 and distance 1, rows 3, 5 and 7 are visited, and likewise three
    // columns. Cells off the board yield no gold.
    for (int r = caster.Row - 2 * distance; r <= caster.Row + 2 * distance; r += 2)
        for (int c = caster.Col - 2 * distance; c <= caster.Col + 2 * distance; c += 2)
            gold += DisarmTrapAt(level, caster, r, c);
    CharacterHealth::IncreasePlayerGold(&caster, gold, 0);
}

void LevelActions::JumpAndBackstab(Level& level, LevelCharacter& caster, LevelCharacter& target, int damageAmount,
                                   const std::string& animation) {
    // Elements 2 and 3 of the result are the row and column behind the target. If that square
    // isn't free, the caster neither moves nor strikes.
    const auto back = LevelMoves::GetBackSquare(level, target.Row, target.Col);
    if (!LevelMoves::IsSquareFreeToMove(level, back[2], back[3], true)) return;
    Turns().Walker(caster).JumpToLocation({back[2], back[3]});
    // The rotation is worked out after the jump, so that the caster faces the target from its new
    // square.
    caster.SpriteRotation = static_cast<float>(
        LevelHelper::GetCharacterRotation(caster.Row, caster.Col, target.Row, target.Col));
    Turns().RemoveCharacterLife(target, &caster, damageAmount, animation);
}

// --- creatures

bool LevelActions::IsSquareEmptyForSpawn(const Level& level, int row, int col) {
    const LevelSquare* square = level.GetSquare(row, col);
    if (!square || square->SquareType != SquareTypes::Normal || square->Item || square->Character) return false;
    if (!square->Tile || square->Tile->TileType == GVConsts::LevelTileTypes::empty) return false;
    // A square that a hero is on the way to is refused even though it is still empty; otherwise
    // the creature would be standing there when the hero arrives.
    return !LevelMoves::IsHeroDestination(level, row, col);
}

std::optional<BoardCell> LevelActions::GetSpawnCreatureLocation(Level& level, const LevelCharacter& evoker) {
    std::vector<BoardCell> free;
    for (const auto& a : LevelMoves::GetAdiacentSquares(level, evoker.Row, evoker.Col, true))
        if (IsSquareEmptyForSpawn(level, a.Row, a.Col)) free.push_back({a.Row, a.Col});
    // Squares in view are considered only when no adjacent one is free, so a distant square never
    // competes with a near one.
    if (free.empty())
        for (const BoardCell& cell : level.GetCharVisibleSquares(evoker))
            if (IsSquareEmptyForSpawn(level, cell[0], cell[1])) free.push_back(cell);
    if (free.empty()) return std::nullopt;
    // The index is valid only if Range leaves out its upper bound: with three free squares it must
    // give 0, 1 or 2. The list can't be empty here.
    return free[static_cast<std::size_t>(GVGameContext::Rnd.Range(0, static_cast<int>(free.size())))];
}

std::shared_ptr<Enemy> LevelActions::SpawnCreature(Level& level, const std::string& evokedCharId,
                                                   LevelCharacter& evoker, GVConsts::EnemiesTypes type,
                                                   bool isHeroCreature, float pctLifePoints) {
    const auto cell = GetSpawnCreatureLocation(level, evoker);
    if (!cell) return nullptr;
    auto creature = std::make_shared<Enemy>(type, (*cell)[0], (*cell)[1], isHeroCreature, false);
    if (!evokedCharId.empty()) creature->CharId = evokedCharId;
    // A share of zero or less leaves the health the creature was built with. Otherwise it is
    // rounded and kept at 1 or more: a maximum of 30 at 0.25 gives 7.5, rounded to 8, and a
    // maximum of 10 at 0.01 gives 0.1, raised to 1.
    if (pctLifePoints > 0) {
        const int health = static_cast<int>(std::nearbyint(creature->GetMaxHealthPoints() * pctLifePoints));
        creature->SetCurrentHealthPoints(std::max(1, health));
    }
    // The evoker's bonus is added after the share, so it isn't scaled. With a maximum of 40, a
    // share of 0.5 and a bonus of 5, the health asked for is 20 + 5 = 25.
    if (const int extra = evoker.GetIncreaseEvokedHP(); extra > 0) {
        creature->BaseHealthPoints += extra;
        creature->SetCurrentHealthPoints(creature->CurrentHealthPoints() + extra);
    }
    // A creature belongs to two lists on its side. RemoveEvokedCreatures and GetEvokedCreatures
    // look only at HeroCreatures, so they don't find those evoked by monsters.
    if (isHeroCreature) {
        level.Heroes.push_back(creature);
        level.HeroCreatures.push_back(creature);
        Scene().UpdateHeroesList();
    } else {
        level.Enemies.push_back(creature);
        level.PlayingEnemies.push_back(creature);
    }
    // The creature is on its square, visible and in play before it is attached and its turn
    // begins, so those calls find it fully placed.
    level.GetSquare((*cell)[0], (*cell)[1])->Character = creature;
    creature->SetIsVisibleToHeroes(true);
    creature->IsInPlay = true;
    Turns().AttachCharacter(*creature);
    CharacterTurns::BeginTurn(*creature, false);
    return creature;
}

std::string LevelActions::EvokeCreature(Level& level, const std::string& evokedCharId, LevelCharacter& evoker,
                                        GVConsts::EnemiesTypes type, int evokeTurns) {
    auto creature = SpawnCreature(level, evokedCharId, evoker, type, evoker.IsHero, 0);
    if (!creature) {
        if (evoker.IsHero) Scene().ShowToast("gameNoRoomEvoked", 2);
        return {};
    }
    creature->EvokerCharId = evoker.CharId;
    // Zero and negative counts are all stored as -1, so later code has a single value to test for.
    creature->EvocationTurns = evokeTurns <= 0 ? -1 : evokeTurns;
    return creature->CharId;
}

int LevelActions::RemoveEvokedCreatures(Level& level, const std::string& evokerCharId,
                                        const std::vector<std::string>& skipCharIds, bool firstOnly) {
    int health = 0;
    // The loop runs over a copy, because killing a creature may change the level's own list.
    const auto creatures = level.HeroCreatures;
    // The newest creature goes first. If A with 10 health was evoked before B with 7, firstOnly
    // removes B and returns 7; without it both go and the result is 10, from A. With no match it
    // is 0.
    for (auto it = creatures.rbegin(); it != creatures.rend(); ++it) {
        const auto& creature = *it;
        if (creature->EvokerCharId != evokerCharId || !creature->IsPlaying()) continue;
        if (std::find(skipCharIds.begin(), skipCharIds.end(), creature->CharId) != skipCharIds.end()) continue;
        // Health is read before the kill, since it is both the damage dealt and the value
        // returned.
        health = creature->CurrentHealthPoints();
        Turns().RemoveCharacterLife(*creature, nullptr, health, {});
        if (firstOnly) return health;
    }
    return health;
}

std::vector<std::shared_ptr<Enemy>> LevelActions::GetEvokedCreatures(const Level& level,
                                                                     const std::string& evokerCharId) {
    std::vector<std::shared_ptr<Enemy>> found;
    // Creatures that are no longer playing are included as long as they are still in the list.
    for (const auto& creature : level.HeroCreatures)
        if (creature->EvokerCharId == evokerCharId) found.push_back(creature);
    return found;
}

bool LevelActions::IsNearEvokedCreature(const Level& level, const LevelCharacter& character) {
    for (const auto& a : LevelMoves::GetAdiacentSquares(level, character.Row, character.Col, false)) {
        const LevelSquare* square = level.GetSquare(a.Row, a.Col);
        if (square && square->Character && square->Character->IsPlaying() &&
            square->Character->EvokerCharId == character.CharId)
            return true;
    }
    return false;
}

std::vector<std::shared_ptr<LevelCharacter>> LevelActions::GetCharsAtDistance(const Level& level,
                                                                             const LevelCharacter& caster,
                                                                             int distance, bool allies) {
    std::vector<std::shared_ptr<LevelCharacter>> found;
    for (int r = caster.Row - 2 * distance; r <= caster.Row + 2 * distance; r += 2)
        for (int c = caster.Col - 2 * distance; c <= caster.Col + 2 * distance; c += 2) {
            const LevelSquare* square = level.GetSquare(r, c);
            if (!square || !square->Character || square->Character.get() == &caster) continue;
            // The two sides are compared first, then matched with the request. For a hero caster,
            // another hero gives true and is kept when allies is true; a monster gives false and
            // is kept when allies is false.
            if ((square->Character->IsMonster() == caster.IsMonster()) != allies) continue;
            // A character standing on several squares is met more than once, and this keeps it
            // from being listed again.
            if (std::find(found.begin(), found.end(), square->Character) == found.end())
                found.push_back(square->Character);
        }
    return found;
}
