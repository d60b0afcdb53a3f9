// The board's saved state: the snapshot a save writes and the restore of a saved board.
#include <algorithm>

#include "board/Level.h"
#include "board/LevelCharacterSetup.h"
#include "characters/Enemy.h"
#include "characters/LevelCharacter.h"
#include "core/GVGameContext.h"
#include "core/records/DataBounds.h"
#include "engine/core/Log.h"

namespace {

using TileTypes = GVConsts::LevelTileTypes;
using Statuses = GVConsts::CharStatuses;

bool IsEven(int index) { return index % 2 == 0; }

// The saved list without its null entries, which a damaged save may hold; each one dropped is logged.
std::vector<std::shared_ptr<Enemy>> WithoutNulls(const std::vector<std::shared_ptr<Enemy>>& saved, const char* list) {
    // Later steps, such as InitSavedGame and RestoreEnemies, dereference these entries without a
    // null check, so the nulls have to go here. The order of the others is kept.
    std::vector<std::shared_ptr<Enemy>> kept;
    for (const auto& character : saved) {
        if (character) kept.push_back(character);
        else eng::Log::Error(std::string("A saved board holds an empty entry in ") + list + ": dropped");
    }
    return kept;
}

// A piece larger than the largest map is damaged data; its size is kept within the map so no span overflows.
template <class Piece>
bool ClampSavedSize(Piece* piece) {
    // A square without this piece counts as not clamped, so callers can pass the raw pointer
    // unchecked.
    if (!piece) return false;
    bool clamped = false;
    for (int* size : {&piece->HeightRows, &piece->WidthCols})
        clamped |= DataBounds::Clamp(*size, 0, DataBounds::MAX_MAP_CELLS);
    return clamped;
}

} // namespace

// --- saved state

LevelState Level::GetSaveStatus() const {
    // The squares, creatures and enemies are shared with the live board, not copied: the vectors
    // are new, but their pointers lead to the same objects. CreateSaveSnapshot replaces the
    // squares for this reason.
    LevelState state;
    state.Squares = Squares;
    state.HeroCreatures = HeroCreatures;
    state.Enemies = Enemies;
    state.TurnsLimit = TurnsLimit;
    state.CurrentTurn = CurrentTurn;
    state.IsBossInPlay = IsBossInPlay;
    state.IsBossRequiredToExitAndAlive = IsBossRequiredToExitAndAlive;
    state.IsItemRequiredToExitAndToBeSearched = IsItemRequiredToExitAndToBeSearched;
    return state;
}

// Only takes over the data; no scene object is made and no character is placed until InitSavedGame
// runs, which works on the Squares, HeroCreatures and Enemies set here.
void Level::LoadFromSavedStatus(const LevelState& state) {
    Squares = state.Squares;
    HeroCreatures = WithoutNulls(state.HeroCreatures, "HeroCreatures");
    Enemies = WithoutNulls(state.Enemies, "Enemies");
    TurnsLimit = state.TurnsLimit;
    CurrentTurn = state.CurrentTurn;
    IsBossInPlay = state.IsBossInPlay;
    IsBossRequiredToExitAndAlive = state.IsBossRequiredToExitAndAlive;
    IsItemRequiredToExitAndToBeSearched = state.IsItemRequiredToExitAndToBeSearched;
}

namespace {

// Whether a square of the live board is kept in the saved form: a separator with an item, or a square with a
// tile that is not empty.
bool IsSaved(const LevelSquare& square) {
    if (square.SquareType == SquareTypes::Separator) return square.Item != nullptr;
    return square.Tile && square.Tile->TileType != TileTypes::empty;
}

// With cloned tiles, each square keeps its own tile. Otherwise only the origin does: a tile with
// Row 4 and Col 6 is kept at (4, 6) and dropped at (4, 8), where the columns differ.
bool KeepsTile(const LevelSquare& square) {
    return square.Tile && (GVGameContext::HasClonedTiles ||
                           (square.Tile->Row == square.Row && square.Tile->Col == square.Col));
}

bool KeepsItem(const LevelSquare& square) {
    return square.Item && !square.Item->IsClonedItem(square.Row, square.Col);
}

} // namespace

// Strips the live board itself, leaving null squares and pieces only where they are saved.
// CreateSaveSnapshot applies the same three tests but leaves the board playable.
void Level::PrepareForSave() {
    for (auto& row : Squares) {
        for (auto& square : row) {
            if (!square) continue;
            if (!IsSaved(*square)) {
                square.reset();
                continue;
            }
            if (!KeepsTile(*square)) square->Tile.reset();
            if (!KeepsItem(*square)) square->Item.reset();
        }
    }
}

LevelState Level::CreateSaveSnapshot() const {
    LevelState state = GetSaveStatus();
    for (std::size_t r = 0; r < Squares.size(); ++r) {
        for (std::size_t c = 0; c < Squares[r].size(); ++c) {
            const LevelSquare* square = Squares[r][c].get();
            // The state's grid was copied from Squares, so it has the same shape and the indices
            // fit even when rows differ in length. Resetting the entry drops only the copy's
            // pointer; the board still owns its square.
            auto& saved = state.Squares[r][c];
            saved.reset();
            if (!square || !IsSaved(*square)) continue;
            // The default constructor does not call Init, so the saved square gets no scene
            // object. Character, highlight and distances stay at their defaults. Tile and item are
            // still shared with the board, so a later change to a piece also shows in the
            // snapshot.
            saved = std::make_shared<LevelSquare>();
            saved->SquareType = square->SquareType;
            saved->Location = square->Location;
            saved->Row = square->Row;
            saved->Col = square->Col;
            saved->IsVisibleToHeroes = square->IsVisibleToHeroes;
            if (KeepsTile(*square)) saved->Tile = square->Tile;
            if (KeepsItem(*square)) saved->Item = square->Item;
        }
    }
    return state;
}

// Expects LoadFromSavedStatus to have run. The order matters: the squares must exist before
// characters are placed on them, and Heroes must hold both the party and the creatures before
// RestoreHeroes walks it.
void Level::InitSavedGame(const std::vector<std::shared_ptr<LevelCharacter>>& party) {
    LoadLevelInfos();
    Heroes.clear();
    for (const auto& hero : party) {
        if (!hero) continue;
        LevelCharacterSetup::Current().InitAsset(*hero);
        Heroes.push_back(hero);
    }
    for (const auto& creature : HeroCreatures) {
        LevelCharacterSetup::Current().Init(*creature);
        Heroes.push_back(creature);
    }
    RestoreSquares();
    RestoreHeroes();
    RestoreEnemies();
    FinishBoard();
    PlaceStrayCharacters();  // once the pieces cover their squares, so the nearest free square can be found
    // The exits open from what the board holds now, whatever the saved flags said.
    CheckWinningConditions();
}

void Level::RestoreSquares() {
    bool clamped = false;
    for (std::size_t r = 0; r < Squares.size(); ++r) {
        for (std::size_t c = 0; c < Squares[r].size(); ++c) {
            const int row = static_cast<int>(r);
            const int col = static_cast<int>(c);
            auto& square = Squares[r][c];
            if (!square) {
                // Null squares are rebuilt from their position alone: (2, 4) is even in both and
                // becomes an empty tile, while (2, 3) becomes a separator.
                if (!IsEven(row) || !IsEven(col)) {
                    CreateEmptySeparator(row, col);
                } else {
                    CreateEmptyTile(row, col, false);
                }
                continue;
            }
            square->Row = row;  // a square is where the board holds it
            square->Col = col;
            // The call stands on the right of |= so that it runs for both pieces; a
            // short-circuiting || would skip the item once the tile had been clamped.
            clamped |= ClampSavedSize(square->Tile.get());
            clamped |= ClampSavedSize(square->Item.get());
            LevelTile* tile = square->Tile.get();
            bool restoreSize = false;
            if (GVGameContext::HasClonedTiles) {
                // A tile that is no clone but whose size differs from its original gets the
                // original size back while Init runs, and is set to 1 by 1 afterwards. Saved as 1
                // by 1 with an original size of 2 by 3, it is initialised as 2 by 3 and ends as 1
                // by 1 again.
                restoreSize = tile && !tile->IsClonedTile && (tile->HeightRows != tile->OriginalHeightRows ||
                                                              tile->WidthCols != tile->OriginalWidthCols);
                if (restoreSize) {
                    tile->HeightRows = tile->OriginalHeightRows;
                    tile->WidthCols = tile->OriginalWidthCols;
                }
            } else if (tile && (tile->Row != row || tile->Col != col)) {
                // Without cloned tiles, a tile found away from its own origin is dropped before
                // Init, which would otherwise initialise it a second time here.
                square->Tile.reset();
            }
            if (square->Item && square->Item->IsClonedItem(row, col)) square->Item.reset();
            square->Init();
            if (restoreSize) square->Tile->HeightRows = square->Tile->WidthCols = 1;
        }
    }
    if (clamped) eng::Log::Warning("A saved board holds pieces larger than a map: clamped");
}

void Level::RestoreHeroes() {
    for (const auto& hero : Heroes) {
        // The walk itself is not restored, so a character saved in the middle of one starts out
        // standing.
        if (hero->Status == Statuses::Moving) hero->Status = Statuses::Normal;
        if (hero->IsPlaying() && !hero->IsRemovedFromLevel) PlaceCharacter(hero);
    }
}

void Level::RestoreEnemies() {
    // The list is not part of the saved state and is rebuilt from Enemies. An enemy that is
    // playing but not yet in play is placed on the board without being listed.
    PlayingEnemies.clear();
    for (const auto& enemy : Enemies) {
        LevelCharacterSetup::Current().Init(*enemy);
        if (enemy->Status == Statuses::Moving) enemy->Status = Statuses::Normal;
        if (!enemy->IsPlaying()) continue;
        PlaceCharacter(enemy);
        if (!enemy->IsInPlay) continue;
        PlayingEnemies.push_back(enemy);
        // The flag is only raised here; a saved true stays true even if no boss is found.
        if (enemy->IsEnemyBoss) IsBossInPlay = true;
    }
}

// Compares identity, not position, so a character whose square is held by someone else does not
// count as placed.
bool Level::StandsOnItsSquare(const LevelCharacter& character) const {
    return GetCharAtSquare(character.Row, character.Col) == &character;
}

// A saved position outside the board (or on a square another character holds) is damaged data: the character is
// placed as a new game places a party member without a start, next to the first party member on the board.
void Level::PlaceStrayCharacters() {
    std::optional<BoardCell> anchor;
    for (const auto& hero : Heroes)
        if (!anchor && StandsOnItsSquare(*hero)) anchor = BoardCell{hero->Row, hero->Col};
    // With no party member on the board, the first square that is not reported empty serves as
    // anchor. The step of 2 visits only even rows and columns, as the odd ones are separators.
    for (std::size_t r = 0; !anchor && r < Squares.size(); r += 2)
        for (std::size_t c = 0; !anchor && c < Squares[r].size(); c += 2)
            if (!IsSquareEmpty(static_cast<int>(r), static_cast<int>(c)))
                anchor = BoardCell{static_cast<int>(r), static_cast<int>(c)};

    // Heroes come before enemies, so the party gets the squares nearest to the anchor. Heroes
    // already includes the creatures, so HeroCreatures is not added again.
    std::vector<std::shared_ptr<LevelCharacter>> characters(Heroes.begin(), Heroes.end());
    characters.insert(characters.end(), Enemies.begin(), Enemies.end());
    for (const auto& character : characters) {
        const bool placed = StandsOnItsSquare(*character);
        if (placed || !character->IsPlaying() || character->IsRemovedFromLevel) {
            // A character that is out of play is not moved, but a position without a square
            // becomes -1, -1; one that names an existing square is kept.
            if (!placed && !GetSquare(character->Row, character->Col)) character->Row = character->Col = -1;
            continue;
        }
        // Searched anew for each character, since the one before may have just taken the nearest
        // square.
        const auto free = anchor ? NearestFreeSquare(*anchor) : std::nullopt;
        if (!free) {
            eng::Log::Error("No square for the saved character " + character->CharId + ": taken off the level");
            character->IsRemovedFromLevel = true;
            character->Row = character->Col = -1;
            continue;
        }
        eng::Log::Warning("The saved character " + character->CharId + " stood where it cannot: placed again");
        character->Row = (*free)[0];
        character->Col = (*free)[1];
        PlaceCharacter(character);
    }
}

