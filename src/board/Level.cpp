/*
 * Builds the board of a level, answers questions about its squares and works out what the party
 * can see. Squares sit on a grid where even rows and columns hold tiles and the positions between
 * them are separators, so most walks step by two and look at the square in between. InitNewGame
 * drives the build: it limits the level data, creates the squares, fills the margin, places
 * characters, spreads large pieces, reveals the first view and sets the exits. Later views follow
 * one path, from CheckHeroesVisibility through GetCharVisibleSquares to SetVisibleToHeroes, which
 * may lead on to DiscoverEnemy. A tile or item can be reachable from several squares; its own Row
 * and Col name the one square that is its origin.
 */
#include "board/Level.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>

#include "board/CameraEngine.h"
#include "board/IGameSceneCallbacks.h"
#include "board/LevelCharacterSetup.h"
#include "board/LevelHelper.h"
#include "board/LevelSquareVisual.h"
#include "board/LevelItemVisual.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "core/records/DataBounds.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/GVGameContext.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/Layers.h"

namespace {

using ItemTypes = GVConsts::LevelItemTypes;
using TileTypes = GVConsts::LevelTileTypes;
using Statuses = GVConsts::CharStatuses;

// The board that Instance() hands out: set in Awake, cleared in OnDestroy.
eng::Ref<Level> live;

constexpr int MAX_MAP_CELLS = DataBounds::MAX_MAP_CELLS;

bool IsEven(int index) { return index % 2 == 0; }

// Keeps a value of level data at most `limit`; true when it had to.
bool Clamp(int& value, int limit) { return DataBounds::Clamp(value, std::min(value, limit), limit); }

// A piece's size clamped to the squares left in the map from its origin; the shared record is copied first.
bool ClampPiece(std::shared_ptr<EditorItem>& piece, int squaresDown, int squaresAcross) {
    // A piece that is absent or already fits is left alone, so no copy is made and the cell goes
    // on sharing its record.
    if (!piece || (piece->HRows <= squaresDown && piece->WCols <= squaresAcross)) return false;
    // The record may be shared with other cells and with the caller's level data, so the smaller
    // size goes into a private copy that replaces the pointer in this cell only.
    piece = std::make_shared<EditorItem>(*piece);
    Clamp(piece->HRows, squaresDown);
    Clamp(piece->WCols, squaresAcross);
    return true;
}

// The level data the board takes: at most 64 x 64 cells, pieces within the map, at most 12 dice and 1,000,000
// gold. Clamping logs a warning; the caller's level data stays as it was.
std::vector<std::vector<MapItem>> ClampedMap(const std::vector<std::vector<MapItem>>& map) {
    // Only rows within the limit are copied. The cells copied here still share their piece records
    // with the source, which is why ClampPiece copies a record before changing it.
    std::vector<std::vector<MapItem>> clamped(map.begin(), map.begin() + std::min<std::size_t>(map.size(), MAX_MAP_CELLS));
    bool clampedAny = clamped.size() < map.size();
    const int rows = static_cast<int>(clamped.size());
    for (int i = 0; i < rows; ++i) {
        auto& row = clamped[static_cast<std::size_t>(i)];
        if (row.size() > MAX_MAP_CELLS) {
            row.resize(MAX_MAP_CELLS);
            clampedAny = true;
        }
        const int cols = static_cast<int>(row.size());
        for (int j = 0; j < cols; ++j) {
            MapItem& cell = row[static_cast<std::size_t>(j)];
            // Sizes count tiles, while map rows alternate tiles and separators, so the rows left
            // are halved and rounded up. With 7 rows and an origin at row 4, (7 - 4 + 1) / 2 = 2
            // tiles fit, on rows 4 and 6.
            const int down = std::max(1, (rows - i + 1) / 2);
            const int across = std::max(1, (cols - j + 1) / 2);
            // The |= operator evaluates its right side even when the flag is already true, so each
            // clamp runs. A short-circuiting || would skip the remaining clamps after the first
            // one that had to act.
            clampedAny |= ClampPiece(cell.Tile, down, across);
            clampedAny |= ClampPiece(cell.Item, down, across);
            clampedAny |= Clamp(cell.PrizeGold, DataBounds::MAX_GOLD);
            clampedAny |= Clamp(cell.CustomAttackDice, DataBounds::MAX_DICE);
            clampedAny |= Clamp(cell.CustomDefenseDice, DataBounds::MAX_DICE);
        }
    }
    if (clampedAny) eng::Log::Warning("Level data beyond the board's limits: clamped");
    return clamped;
}

} // namespace

Level* Level::Instance() { return live.Get(); }

void Level::Awake() { live = this; }

void Level::OnDestroy() {
    // If another board has awoken since, it has already taken over the reference, and destroying
    // this one must not clear it.
    if (live.Get() == this) live.Reset();
}

// --- squares

int Level::RowLength(int row) const {
    // A row outside the board has length 0, so column loops bounded by this value simply do not
    // run.
    if (row < 0 || row >= static_cast<int>(Squares.size())) return 0;
    return static_cast<int>(Squares[static_cast<std::size_t>(row)].size());
}


// The swap empties the member list before the squares are visited. Clearing each flag lets
// NoteHighlighted list the square again later. Positions are kept instead of pointers, so a square
// replaced in the meantime is looked up afresh and one that is gone is skipped.
std::vector<BoardCell> Level::TakeHighlighted() {
    std::vector<BoardCell> cells;
    cells.swap(highlightedCells);
    for (const auto& [row, col] : cells)
        if (LevelSquare* square = GetSquare(row, col)) square->IsNotedHighlighted = false;
    return cells;
}

// Fills the path from the back by following HighlightFrom. With HighlightSteps 3, path[2] is the
// square itself, path[1] the one it was reached from and path[0] the one before that. Zero or
// negative steps give an empty path.
std::vector<BoardCell> Level::HighlightPath(const LevelSquare& square) const {
    std::vector<BoardCell> path(static_cast<std::size_t>(std::max(square.HighlightSteps, 0)));
    const LevelSquare* at = &square;
    for (std::size_t i = path.size(); i-- > 0;) {
        path[i] = {at->Row, at->Col};
        // The first step has no predecessor within the path, so the walk ends before following its
        // HighlightFrom; the starting position is therefore not part of the result.
        if (i == 0) break;
        at = GetSquare(at->HighlightFrom[0], at->HighlightFrom[1]);
        if (!at) return {};  // the board changed under the walk
    }
    return path;
}

// A position outside the board also counts as empty, so callers can probe past the edge without a
// check of their own.
bool Level::IsSquareEmpty(int row, int col) const {
    const LevelSquare* square = GetSquare(row, col);
    return !square || !square->Tile || square->Tile->TileType == TileTypes::empty;
}

LevelItem* Level::GetItemAtSquare(int row, int col) const {
    const LevelSquare* square = GetSquare(row, col);
    return square ? square->Item.get() : nullptr;
}

// The returned pointer does not own the character; the square's shared pointer does, so it must
// not be kept beyond the occupant's stay.
LevelCharacter* Level::GetCharAtSquare(int row, int col) const {
    const LevelSquare* square = GetSquare(row, col);
    return square ? square->Character.get() : nullptr;
}

bool Level::IsMonster(int row, int col) const {
    const LevelCharacter* occupant = GetCharAtSquare(row, col);
    return occupant && occupant->IsMonster();
}

// Any occupant that is not a monster counts as on the heroes' side.
bool Level::IsHeroOrHeroCreature(int row, int col) const {
    const LevelCharacter* occupant = GetCharAtSquare(row, col);
    return occupant && !occupant->IsMonster();
}

bool Level::IsClonedChar(int row, int col) const {
    const LevelCharacter* occupant = GetCharAtSquare(row, col);
    return occupant && occupant->IsClonedChar(row, col);
}

bool Level::IsCharacterInRoom(const LevelCharacter& character) const {
    const LevelSquare* square = GetSquare(character.Row, character.Col);
    return square && square->Tile && square->Tile->TileType == TileTypes::room;
}

// --- set-up

void Level::LoadLevelInfos() {
    // The tile-set name comes first because the switches below are derived from it. HasClonedTiles
    // later decides both how SpreadPieces shares tiles and the order of work in FinishBoard.
    GVGameContext::TileSetName = GVConsts::Tilesets::Dungeon01;
    GVGameContext::ItemsSetName = GVConsts::Tilesets::Dungeon01;
    GVGameContext::HasClonedTiles = LevelHelper::TilesetHasClonedTiles(GVGameContext::TileSetName);
    GVGameContext::IsSeeThroughWalls = LevelHelper::TilesetCanSeeThroughWalls(GVGameContext::TileSetName);
    GVGameContext::HasWallsTexture = LevelHelper::TilesetHasWallsTexture(GVGameContext::TileSetName);
    // Copies the switch set two lines above, so it has to follow it. SetVisibleToHeroes and
    // IsSquareAllowedVisible use it to treat empty tiles like any other.
    GVGameContext::IsFogRemovedOnEmpty = GVGameContext::IsSeeThroughWalls;
}

// The order of the steps matters: the party must be in Heroes before the map is read, since hero
// starts index into it, and the margins must exist before the board is finished and viewed.
void Level::InitNewGame(const EditorQuestInfo* quest, EditorLevelInfo& levelInfo,
                        const std::vector<std::shared_ptr<LevelCharacter>>& party) {
    LoadLevelInfos();
    Enemies.clear();
    PlayingEnemies.clear();
    Heroes.clear();
    HeroCreatures.clear();
    for (const auto& hero : party) {
        LevelCharacterSetup::Current().InitForNewGame(*hero, true);
        Heroes.push_back(hero);
    }
    TurnsLimit = levelInfo.TurnsLimit;
    CurrentTurn = 0;
    // Generation writes its map into levelInfo, so it runs before the test for an empty map, which
    // then covers authored and generated levels alike.
    if (quest && quest->IsLevelsAutogen) LevelHelper::LoadRandomLevel(levelInfo);
    if (levelInfo.MapItems.empty()) throw std::runtime_error("Level map items is null or empty!");

    const auto map = ClampedMap(levelInfo.MapItems);
    // All rows start without squares. A map of 10 rows gives 18 board rows: rows 4 to 13 are
    // filled by the loop below, and rows 0 to 3 and 14 to 17 are left for FillMissingSquares.
    Squares.assign(map.size() + 2 * MARGIN_SQUARES, {});
    int tileCounter = 1;
    // One flag per party slot, set when the map supplies that slot's start; PlaceUnplacedHeroes
    // deals with the slots still false.
    std::vector<bool> placed(Heroes.size(), false);
    firstStart.reset();
    for (std::size_t i = 0; i < map.size(); ++i) {
        const int r = static_cast<int>(i) + MARGIN_SQUARES;
        // Each row takes the length of its own map row plus both margins, so rows may differ in
        // length and a column valid in one row can lie outside another.
        Squares[static_cast<std::size_t>(r)].resize(map[i].size() + 2 * MARGIN_SQUARES);
        for (std::size_t j = 0; j < map[i].size(); ++j) {
            const int c = static_cast<int>(j) + MARGIN_SQUARES;
            const MapItem& cell = map[i][j];
            const auto type = cell.IsHSep || cell.IsVSep ? SquareTypes::Separator : SquareTypes::Normal;
            auto square = std::make_shared<LevelSquare>(type, r, c);
            // The square is stored before its contents are handled, because PlaceFromMap reaches
            // it through GetSquare and would otherwise find nothing there.
            Squares[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = square;
            if (cell.Tile) square->Tile = std::make_shared<LevelTile>(cell, r, c, tileCounter++);
            if (!cell.Item) continue;
            if (cell.Item->ItemType == EditorItem::EditorItemTypes::Item) {
                square->Item = std::make_shared<LevelItem>(cell, r, c);
            } else {
                PlaceFromMap(cell, r, c, placed);
            }
        }
    }
    // The map is known not to be empty here, so front() is valid.
    FillMissingSquares(map.front().size());
    PlaceUnplacedHeroes(placed);
    FinishBoard();
    // What a hero sees depends on the tile under it, so this waits until large tiles have been
    // spread over the squares they cover.
    CheckInitialVisibility();
    CheckWinningConditions();
}

// A character of the map: a hero start ("start<n>") or an enemy.
void Level::PlaceFromMap(const MapItem& cell, int row, int col, std::vector<bool>& placed) {
    // A negative result means the name is not a hero start, and the cell then describes an enemy;
    // zero and above is the party slot.
    const int k = LevelHelper::GetHeroAssetLocation(cell.Item->Name);
    if (k < 0) {
        auto enemy = LevelCharacterSetup::Current().CreateEnemy(cell, row, col);
        PlaceCharacter(enemy);
        Enemies.push_back(enemy);
        return;
    }
    // Start 0 takes precedence wherever it appears in the map; without it, the first start read is
    // kept. If the map lists starts 2, 0, 1 in that order, the value is first that of 2, then that
    // of 0, and 1 leaves it alone.
    if (k == 0 || !firstStart) firstStart = BoardCell{row, col};
    // A start for a slot the party does not fill, or one held by someone who is not a hero, places
    // nobody. Its position may still have become firstStart above, so it can serve as the centre
    // for unplaced members.
    if (k >= static_cast<int>(Heroes.size()) || !Heroes[static_cast<std::size_t>(k)]->IsHero) return;
    if (placed[static_cast<std::size_t>(k)]) return;  // a second start of the same number: the first one holds
    const auto& hero = Heroes[static_cast<std::size_t>(k)];
    hero->Row = row;
    hero->Col = col;
    LevelCharacterSetup::Current().InitAsset(*hero);
    // Set even when the hero is not playing, so PlaceUnplacedHeroes does not handle the same slot
    // again.
    placed[static_cast<std::size_t>(k)] = true;
    if (hero->IsPlaying()) {
        PlaceCharacter(hero);
    } else {
        hero->IsRemovedFromLevel = true;
    }
}

// A party member the map gives no start goes to the free square nearest the first start (by steps, through open
// separators); with none free it leaves the level.
void Level::PlaceUnplacedHeroes(const std::vector<bool>& placed) {
    for (std::size_t k = 0; k < Heroes.size(); ++k) {
        const auto& hero = Heroes[k];
        if (placed[k]) continue;
        if (!hero->IsPlaying()) {
            hero->IsRemovedFromLevel = true;
            continue;
        }
        // The search is repeated for each member because the one placed just before now occupies a
        // square; two unplaced members thus end up on different squares. A map without any start
        // gives no origin and so no square.
        const auto free = firstStart ? NearestFreeSquare(*firstStart) : std::nullopt;
        if (!free) {
            eng::Log::Error("No start square for party member " + hero->CharId + ": taken off the level");
            hero->IsRemovedFromLevel = true;
            continue;
        }
        hero->Row = (*free)[0];
        hero->Col = (*free)[1];
        LevelCharacterSetup::Current().InitAsset(*hero);
        PlaceCharacter(hero);
    }
}

// Breadth-first search over tile positions, so the first match has the fewest steps, with ties
// settled by the order of Steps. Squares holding an item or a character are rejected as a result
// but still walked through.
std::optional<BoardCell> Level::NearestFreeSquare(BoardCell from) const {
    static constexpr int Steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};  // south, north, east, west
    // Positions are marked as seen when queued, not when taken out, so none enters the queue twice
    // and the search ends once the reachable area is used up.
    std::vector<BoardCell> seen{from};
    std::deque<BoardCell> queue{from};
    while (!queue.empty()) {
        const BoardCell at = queue.front();
        queue.pop_front();
        const LevelSquare* square = GetSquare(at[0], at[1]);
        if (square && square->SquareType == SquareTypes::Normal && !IsSquareEmpty(at[0], at[1]) &&
            !square->Item && !square->Character) {
            return at;
        }
        for (const auto& step : Steps) {
            const BoardCell next{at[0] + step[0], at[1] + step[1]};
            // Half a step lands on the separator between two tiles. Going from (4, 4) to (6, 4)
            // tests (5, 4), so a closed separator blocks that direction.
            if (!LevelHelper::IsSquareAccessible(Squares, at[0] + step[0] / 2, at[1] + step[1] / 2)) continue;
            if (IsSquareEmpty(next[0], next[1])) continue;
            if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            seen.push_back(next);
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

// The character's Row and Col must be set beforehand, as they choose the square. On refusal the
// error is logged and the board is unchanged, while the character keeps its coordinates.
void Level::PlaceCharacter(const std::shared_ptr<LevelCharacter>& character) {
    LevelSquare* square = GetSquare(character->Row, character->Col);
    if (!square) {
        eng::Log::Error("Character outside the board: " + character->CharId);
        return;
    }
    // Placing a character again on the square it already holds is accepted.
    if (square->Character && square->Character != character) {
        eng::Log::Error("Square already taken, character not placed: " + character->CharId);
        return;
    }
    square->Character = character;
}

void Level::FillMissingSquares(std::size_t mapFirstRowLength) {
    const int rows = static_cast<int>(Squares.size());
    for (int r = 0; r < rows; ++r) {
        auto& row = Squares[static_cast<std::size_t>(r)];
        // Margin rows above and below the map are still empty and have no length of their own, so
        // they take the width of the first map row plus both margins.
        if (row.empty()) row.resize(mapFirstRowLength + 2 * MARGIN_SQUARES);
        const int cols = static_cast<int>(row.size());
        for (int c = 0; c < cols; ++c) {
            // Squares made from the map are kept; only the gaps are filled.
            if (row[static_cast<std::size_t>(c)]) continue;
            if (!IsEven(r) || !IsEven(c)) {
                CreateEmptySeparator(r, c);
            } else if (r % 4 == 2 || r == rows - 1 || c % 4 == 2 || c == cols - 1) {
                // Border tiles are two tiles wide and high and start at multiples of 4, so the
                // positions between them get a bare square that SpreadPieces covers later. Tiles
                // at columns 0 and 4 leave column 2 bare, for instance. The last row and column
                // never start one, as it would reach off the board: with 17 rows, a tile at row 16
                // would need row 18.
                row[static_cast<std::size_t>(c)] = std::make_shared<LevelSquare>(SquareTypes::Normal, r, c);
            } else {
                CreateEmptyTile(r, c, true);
            }
        }
    }
}

// Replaces whatever square was at the position, along with anything it held; a position outside
// the board is ignored.
void Level::CreateEmptyTile(int row, int col, bool isBorder) {
    if (row < 0 || col < 0 || row >= static_cast<int>(Squares.size()) || col >= RowLength(row)) return;
    auto square = std::make_shared<LevelSquare>(SquareTypes::Normal, row, col);
    auto tile = std::make_shared<LevelTile>();
    tile->TileType = TileTypes::empty;
    tile->ImagePath = isBorder ? "tile_border" : "tile_empty01";
    tile->Row = row;
    tile->Col = col;
    // A border tile spans two tiles each way and relies on SpreadPieces to reach its other three
    // positions.
    const int size = isBorder ? 2 : 1;
    tile->HeightRows = tile->WidthCols = tile->OriginalHeightRows = tile->OriginalWidthCols = size;
    square->Tile = tile;
    tile->Init();
    Squares[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(square);
}

void Level::CreateEmptySeparator(int row, int col) {
    if (row < 0 || col < 0 || row >= static_cast<int>(Squares.size()) || col >= RowLength(row)) return;
    Squares[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
        std::make_shared<LevelSquare>(SquareTypes::Separator, row, col);
}

void Level::FinalizeSquares() {
    SpreadPieces(true);
    SpreadPieces(false);
}

// Spreads each tile (or item) larger than one square from its origin over the tile positions it covers. A square
// that has a piece of its own keeps it, so overlapping level data never overwrites a piece.
void Level::SpreadPieces(bool pieceIsTile) {
    const int rows = static_cast<int>(Squares.size());
    // Pieces sit on even positions only. The margin of 4 is even, so map cell (0, 0) at square (4,
    // 4) keeps that alignment.
    for (int i = 0; i < rows; i += 2) {
        for (int j = 0; j < RowLength(i); j += 2) {
            LevelSquare* origin = GetSquare(i, j);
            if (!origin) continue;
            int heightRows = 0, widthCols = 0, rotation = 0;
            if (pieceIsTile) {
                const LevelTile* tile = origin->Tile.get();
                // Only the origin spreads a piece. A square that received a shared tile from an
                // earlier origin sees Row and Col that differ from its own and is passed over, so
                // a piece does not creep further across the board.
                if (!tile || tile->Row != i || tile->Col != j) continue;
                heightRows = tile->HeightRows, widthCols = tile->WidthCols, rotation = tile->Rotation;
            } else {
                const LevelItem* item = origin->Item.get();
                if (!item || item->Row != i || item->Col != j) continue;
                heightRows = item->HeightRows, widthCols = item->WidthCols, rotation = item->Rotation;
            }
            if (heightRows <= 1 && widthCols <= 1) continue;
            // A quarter turn exchanges the sides: a piece 2 high and 3 wide covers 3 positions
            // down and 2 across.
            if (rotation == 90 || rotation == 270) std::swap(heightRows, widthCols);
            // Sizes from damaged data could be huge, and this bounds the loops. Positions that
            // still fall outside are dropped by the null check below.
            heightRows = std::min(heightRows, rows);  // a span never reaches past the board
            widthCols = std::min(widthCols, RowLength(i) + 1);
            for (int a = 0; a < heightRows; ++a) {
                for (int b = 0; b < widthCols; ++b) {
                    if (a == 0 && b == 0) continue;
                    // Offsets are doubled to skip separators. A 2 by 2 piece at (4, 4) covers (4,
                    // 6), (6, 4) and (6, 6).
                    LevelSquare* covered = GetSquare(i + 2 * a, j + 2 * b);
                    if (!covered) continue;
                    if (pieceIsTile) {
                        const LevelTile* own = covered->Tile.get();
                        if (own && own->Row == covered->Row && own->Col == covered->Col) continue;
                        // Tile sets with cloned tiles give each covered square a tile object of
                        // its own; otherwise all covered squares point to the origin's tile, and a
                        // change made through one shows on all.
                        covered->Tile = GVGameContext::HasClonedTiles
                                            ? origin->Tile->CreateClone(covered->Row, covered->Col)
                                            : origin->Tile;
                    } else {
                        const LevelItem* own = covered->Item.get();
                        if (own && own->Row == covered->Row && own->Col == covered->Col) continue;
                        // Items are shared in either mode, so a state such as HasBeenSearched
                        // holds for the item on every square it covers.
                        covered->Item = origin->Item;
                    }
                }
            }
            // Once its clones exist, the origin stands for its own square only. The size is reset
            // after the loops, and a repeated call then finds nothing left to spread from it.
            if (pieceIsTile && GVGameContext::HasClonedTiles) origin->Tile->HeightRows = origin->Tile->WidthCols = 1;
        }
    }
}

// Spreading with cloned tiles creates new tile objects, and PrepareLayer has to come afterwards to
// parent their visuals. Shared tiles add no objects, so there parenting runs first and meets each
// tile once, at its origin.
void Level::FinishBoard() {
    if (GVGameContext::HasClonedTiles) {
        FinalizeSquares();
        PrepareLayer();
    } else {
        PrepareLayer();
        FinalizeSquares();
    }
}

void Level::PrepareLayer() {
    eng::GameObject* board = Owner();
    // Without an owning object there is nothing to parent to, but the camera bounds are still
    // computed.
    if (board) {
        for (const auto& row : Squares) {
            for (const auto& square : row) {
                if (!square) continue;
                if (LevelSquareVisual* visual = square->Visual.Get()) visual->Owner()->SetParent(board, true);
                if (square->Tile) {
                    if (eng::GameObject* tile = square->Tile->Visual.Get()) tile->SetParent(board, true);
                    if (eng::GameObject* fog = square->Tile->Fog.Get()) fog->SetParent(board, true);
                }
                // A large item appears on several squares once spread; only its origin handles the
                // parenting.
                if (square->Item && !square->Item->IsClonedItem(square->Row, square->Col)) {
                    if (LevelItemVisual* visual = square->Item->Visual.Get()) visual->Owner()->SetParent(board, true);
                }
            }
        }
    }
    InitCameraBounds();
}

void Level::InitCameraBounds() {
    try {
        const int rows = static_cast<int>(Squares.size());
        const int cols = RowLength(0);
        const float tiles = static_cast<float>(LevelHelper::GetTilesPerRoom(GVGameContext::TileSetName));
        // Half the squares are tiles, plus 2, at 1.5 units each. A board 15 squares wide gives (7
        // + 2) * 1.5 = 13.5. The width is taken from row 0, whose length follows the first map
        // row.
        const float w = static_cast<float>(cols / 2 + 2) * 1.5f;
        const float h = static_cast<float>(rows / 2 + 2) * 1.5f;
        CameraMapSize = {w - tiles, h - tiles};
        // The centre's second coordinate is negative: a height of 13.5 gives -6.75. Both members
        // are set before the configuration is looked up, so they are valid even when no camera
        // mode is available.
        CameraMapCenter = {w * 0.5f, h * -0.5f};
        eng::CameraModeConfig* config = CameraEngine::GetRTSConfig();
        if (!config) throw std::runtime_error("no top-down camera mode");
        // The selected section is state shared with other users of the configuration, so it is
        // remembered and put back after the two values are written.
        const std::string section = config->CurrentSection();
        config->UseSection("GameConfig");
        config->SetVector2("MapSize", CameraMapSize);
        config->SetVector2("MapCenter", CameraMapCenter);
        config->UseSection(section);
    } catch (const std::exception& e) {
        // Failure is logged and goes no further, so a missing camera mode does not stop the board
        // from being built.
        eng::Log::Error(std::string("Error calculating camera bounds:") + e.what());
    }
}

void Level::CheckInitialVisibility() {
    const auto heroes = Heroes;  // a copy: discovering enemies calls out
    for (const auto& hero : heroes) {
        if (!hero->IsRemovedFromLevel) CheckHeroesVisibility(*hero);  // one taken off has no square to look from
    }
}

// Both flags start from false and the whole board is scanned, so the result does not depend on
// earlier calls. It should be called again when a boss falls or a special item is searched, for
// the exits to follow.
void Level::CheckWinningConditions() {
    IsBossRequiredToExitAndAlive = false;
    IsItemRequiredToExitAndToBeSearched = false;
    for (const auto& row : Squares) {
        for (const auto& square : row) {
            if (!square) continue;
            if (square->Character && square->Character->IsEnemyBoss && square->Character->IsPlaying()) {
                IsBossRequiredToExitAndAlive = true;
            }
            if (square->Item && square->Item->IsSpecial && !square->Item->HasBeenSearched) {
                IsItemRequiredToExitAndToBeSearched = true;
            }
        }
    }
    SetExitDisabled(IsBossRequiredToExitAndAlive || IsItemRequiredToExitAndToBeSearched);
}

void Level::SetExitDisabled(bool disabled) {
    for (const auto& row : Squares) {
        for (const auto& square : row) {
            // An exit covering several squares gets the same value once per square, which does no
            // harm.
            if (square && LevelHelper::IsItemExit(square->Item.get())) square->Item->SetIsExitDisabled(disabled);
        }
    }
}

// --- visibility

void Level::CheckHeroesVisibility(LevelCharacter& hero) {
    for (const BoardCell& cell : GetCharVisibleSquares(hero)) SetVisibleToHeroes(&hero, cell[0], cell[1]);
}

std::vector<BoardCell> Level::GetCharVisibleSquares(const LevelCharacter& character) const {
    std::vector<BoardCell> visible;
    try {
        const LevelSquare* square = GetSquare(character.Row, character.Col);
        const LevelTile* tile = square ? square->Tile.get() : nullptr;
        if (!tile) return visible;
        switch (tile->TileType) {
            // Spans from the separator before the room to the one after it. A room at row 4 with
            // HeightRows 2 gives rows 3 to 7: tiles on 4 and 6, separators on 3, 5 and 7.
            // Positions are not checked against the board here; SetVisibleToHeroes ignores those
            // without a square.
            case TileTypes::room: {
                // The whole room with the separators around it, within the board whatever a saved size says.
                const int lastRow = std::min(tile->Row - 1 + 2 * tile->HeightRows, static_cast<int>(Squares.size()));
                for (int r = std::max(0, tile->Row - 1); r <= lastRow; ++r) {
                    const int lastCol = std::min(tile->Col - 1 + 2 * tile->WidthCols, RowLength(r));
                    for (int c = std::max(0, tile->Col - 1); c <= lastCol; ++c) visible.push_back({r, c});
                }
                break;
            }
            case TileTypes::path:
                // Four quadrants together cover all directions. They share the character's own row
                // and column, so positions can appear more than once in the list;
                // SetVisibleToHeroes returns early for a square it has already revealed.
                CheckPathVisibility(visible, character.Row, character.Col, 1, 1);
                CheckPathVisibility(visible, character.Row, character.Col, 1, -1);
                CheckPathVisibility(visible, character.Row, character.Col, -1, 1);
                CheckPathVisibility(visible, character.Row, character.Col, -1, -1);
                break;
            case TileTypes::empty: break;
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error getCharVisibleSquares:") + e.what());
    }
    return visible;
}

bool Level::SeparatorHoldsItem(int row, int col) const {
    const LevelSquare* square = GetSquare(row, col);
    return square && square->SquareType == SquareTypes::Separator && square->Item;
}

// Any item on a separator stops sight, whatever its type. On a normal square only block items do,
// joined by holder_block items when holdersBlock is set, which SweepQuadrant does for views with a
// range.
bool Level::StopsSight(int row, int col, bool holdersBlock) const {
    const LevelSquare* square = GetSquare(row, col);
    if (!square) return true;  // the edge of the dungeon
    if (square->SquareType == SquareTypes::Separator) return square->Item != nullptr;
    if (!square->Tile || square->Tile->TileType == TileTypes::empty) return true;
    const LevelItem* item = square->Item.get();
    return item && (item->ItemType == ItemTypes::block || (holdersBlock && item->ItemType == ItemTypes::holder_block));
}

void Level::CheckPathVisibility(std::vector<BoardCell>& visibleSquares, int row, int col, int rowIncr,
                                int colIncr) const {
    // The negative range selects the unlimited view.
    SweepQuadrant(visibleSquares, row, col, rowIncr, colIncr, -1);
}

void Level::CheckPathVisibility(std::vector<BoardCell>& visibleSquares, int row, int col, int rowIncr, int colIncr,
                                int visibleRange) const {
    // A negative range from a caller becomes 0, which limits the window to the character's own
    // position; passed on unchanged, it would mean unlimited sight.
    SweepQuadrant(visibleSquares, row, col, rowIncr, colIncr, std::max(0, visibleRange));
}

// One quadrant of a corridor view in two sweeps: along the rows (columns scanned outwards), then along the
// columns (rows scanned outwards). Once a scan is cut short by something that stops sight, no later scan of that
// sweep sees further, which gives the staircase shadow of a wall. visibleRange < 0 is unlimited.
void Level::SweepQuadrant(std::vector<BoardCell>& visible, int row, int col, int rowIncr, int colIncr,
                          int visibleRange) const {
    const bool limited = visibleRange >= 0;
    const auto inWindow = [&](int r, int c) {
        // The range counts tiles, and each tile step is two squares: a range of 3 reaches 6
        // squares each way.
        return !limited || (std::abs(r - row) <= 2 * visibleRange && std::abs(c - col) <= 2 * visibleRange);
    };
    // In a ranged view, a holder_block item directly behind the square that ended a scan is still
    // listed. Unlimited views add nothing here.
    const auto addHolderAfterStop = [&](int r, int c) {
        const LevelSquare* next = GetSquare(r, c);
        if (limited && next && next->Item && next->Item->ItemType == ItemTypes::holder_block) visible.push_back({r, c});
    };
    // Separators and missing squares give false here; the sweeps below test for those separately.
    const auto stopsHere = [&](int r, int c) {
        const LevelSquare* square = GetSquare(r, c);
        return square && square->SquareType == SquareTypes::Normal && StopsSight(r, c, limited);
    };
    const int rows = static_cast<int>(Squares.size());

    // Along the rows: each row scanned from the character's column outwards.
    int limit = colIncr >= 1 ? 9999 : -9999;
    for (int r = row; r >= 0 && r < rows && inWindow(r, col); r += 2 * rowIncr) {
        // Moving along the character's own column, the sweep ends at the first obstruction. From
        // (8, 8) downwards with an item on separator (9, 8), the step to row 10 adds (9, 8), so
        // the obstruction itself is seen, and no further row is scanned.
        if (r != row && (SeparatorHoldsItem(r - rowIncr, col) || stopsHere(r, col) || !GetSquare(r, col))) {
            visible.push_back({r - rowIncr, col});
            break;
        }
        for (int c = col; c >= 0 && c < RowLength(r) && inWindow(r, c) && (colIncr >= 1 ? c <= limit : c >= limit);
             c += colIncr) {
            // Added before the test below, so the square that blocks sight is itself visible.
            visible.push_back({r, c});
            if (StopsSight(r, c, limited)) {
                // The loop condition keeps c within the old limit, so it can only move inwards. If
                // row 8 is stopped at column 12, row 10 is scanned no further than column 12, even
                // where it is open.
                limit = c;
                addHolderAfterStop(r, c + colIncr);
                break;
            }
        }
    }

    // Along the columns: each column scanned from the character's row outwards.
    limit = rowIncr >= 1 ? 9999 : -9999;
    // The first sweep skips separator rows, as it moves two rows at a time. This one walks each
    // tile column square by square and so picks up the separators above and below the tiles.
    for (int c = col; c >= 0 && c < RowLength(row) && inWindow(row, c); c += 2 * colIncr) {
        if (c != col && (SeparatorHoldsItem(row, c - colIncr) || stopsHere(row, c))) {
            visible.push_back({row, c - colIncr});
            break;
        }
        for (int r = row; r >= 0 && r < rows && inWindow(r, c) && (rowIncr >= 1 ? r <= limit : r >= limit);
             r += rowIncr) {
            if (!GetSquare(r, c)) {  // a shorter row: the edge of the dungeon
                limit = r;
                break;
            }
            visible.push_back({r, c});
            if (StopsSight(r, c, limited)) {
                limit = r;
                addHolderAfterStop(r + rowIncr, c);
                break;
            }
        }
    }
}

// Returns true for a square that was already revealed, without repeating any of the effects below.
bool Level::SetVisibleToHeroes(LevelCharacter*, int row, int col) {
    LevelSquare* square = GetSquare(row, col);
    if (!square) return false;
    if (square->IsVisibleToHeroes) return true;
    // Set before anything else is revealed, because the exit branch calls this method again for
    // all squares of the exit, this one included; the early return above is what ends that
    // recursion.
    square->IsVisibleToHeroes = true;
    // An empty tile keeps its fog unless the tile set removes it there, though the square itself
    // is still marked as seen.
    if (square->Tile && (GVGameContext::IsFogRemovedOnEmpty || square->Tile->TileType != TileTypes::empty)) {
        square->Tile->SetIsVisibleToHeroes(true);
    }
    // Traps stay hidden when their square comes into view; SetSecretsVisibleToHeroes is what
    // reveals them.
    if (LevelItem* item = square->Item.get(); item && !LevelHelper::IsItemTrap(item)) {
        item->SetIsVisibleToHeroes(true);
        if (LevelHelper::IsItemExit(item)) {
            const auto exit = square->Item;  // keeps the item while its squares are revealed
            // Bounds the loops below against oversized values from damaged data. An exit is
            // revealed as a whole as soon as one of its squares is seen.
            const int heightRows = std::min(exit->HeightRows, static_cast<int>(Squares.size()));
            const int widthCols = std::min(exit->WidthCols, RowLength(exit->Row));
            for (int a = 0; a < heightRows; ++a) {
                for (int b = 0; b < widthCols; ++b) SetVisibleToHeroes(nullptr, exit->Row + 2 * a, exit->Col + 2 * b);
            }
        }
    }
    // The cast gives null for an occupant that is not an Enemy, and IsMonster then leaves out
    // creatures on the heroes' side. The local shared pointer keeps the enemy alive while
    // listeners react to its discovery.
    if (auto enemy = std::dynamic_pointer_cast<Enemy>(square->Character)) {
        if (enemy->IsMonster() && enemy->Status != Statuses::Dead && !enemy->IsVisibleToHeroes()) DiscoverEnemy(enemy);
    }
    return true;
}

// All state is updated before the event is raised, so listeners find the enemy visible, in play
// and listed in PlayingEnemies.
void Level::DiscoverEnemy(const std::shared_ptr<Enemy>& enemy) {
    LevelCharacterSetup::Current().SetVisibleToHeroes(*enemy, true);
    enemy->IsInPlay = true;
    // Keeps an enemy from being listed twice if it is already among those playing.
    if (std::find(PlayingEnemies.begin(), PlayingEnemies.end(), enemy) == PlayingEnemies.end()) {
        PlayingEnemies.push_back(enemy);
    }
    if (enemy->IsEnemyBoss) {
        IsBossInPlay = true;
        BossDiscovered.Raise(*enemy);
    } else {
        EnemyDiscovered.Raise(*enemy);
    }
}

void Level::SetSecretsVisibleToHeroes(int row, int col) {
    LevelSquare* square = GetSquare(row, col);
    if (!square || !square->Item) return;
    // Holds the item for the rest of the method, as springing a trap calls out and could remove it
    // from the square.
    const auto item = square->Item;
    if (LevelHelper::IsItemSecretDoor(item.get())) {
        item->SetIsVisibleToHeroes(true);
        // Being found counts as the search of a secret door, and a door already searched is not
        // marked a second time.
        if (!item->HasBeenSearched) item->SetHasBeenSearched();
        return;
    }
    // Stops here for anything already in view, so a trap is recorded, and sprung by a monster on
    // it, only on its first discovery.
    if (item->IsVisibleToHeroes()) return;
    item->SetIsVisibleToHeroes(true);
    if (!LevelHelper::IsItemTrap(item.get())) return;
    IGameSceneCallbacks::Current().RecordTrapDiscovered();
    if (square->Character && square->Character->IsMonster())
        IGameSceneCallbacks::Current().TriggerTrap(*square->Character, *item);
}

bool Level::IsSquareAllowedVisible(int row, int col) const {
    return GVGameContext::IsFogRemovedOnEmpty || !IsSquareEmpty(row, col);
}

int Level::GetRaycastLayerMask() {
    // Zero means not computed yet. The mask is built on first use and kept; if none of the names
    // is known it stays zero and is looked up again on the next call.
    if (raycastLayerMask == 0) {
        for (const char* name : {"RAYCAST", "WALLS", "ITEMS"}) {
            const int layer = eng::Layers::NameToLayer(name);
            // A negative index marks an unknown layer name, which adds no bit. Layer 5 sets bit 5,
            // value 32. The shift is done on an unsigned value so that layer 31 does not shift
            // into a sign bit.
            if (layer >= 0) raycastLayerMask |= static_cast<int>(1u << (layer % 32));
        }
    }
    return raycastLayerMask;
}
