/*
 * Decides for the path finder which cells of the board can be entered. Single cells and whole
 * columns pass through the same private rule check, so both ways of asking agree. That check
 * depends on the target, so the target must be set before cells are asked about.
 */
#include "board/AStarLevel.h"

#include <algorithm>

#include "board/LevelHelper.h"
#include "core/GVGameContext.h"

AStarLevel::AStarLevel(const LevelSquares& level, bool doorsAreBlocking)
    : level(&level), doorsAreBlocking(doorsAreBlocking) {}

int AStarLevel::getWidthInTiles() const {
    return level && !level->empty() ? static_cast<int>(level->front().size()) : 0;
}

int AStarLevel::getHeightInTiles() const { return level ? static_cast<int>(level->size()) : 0; }

bool AStarLevel::blocked(int x, int y) const {
    return blockedSquare(level ? LevelHelper::GetSquare(*level, y, x) : nullptr, x, y);
}

// A column walks the rows directly, sparing a call and the bounds checks of a lookup per cell.
bool AStarLevel::blockedColumn(int x, std::span<uint8_t> blocked) const {
    // False means the column was not told, and the span is left untouched.
    if (!level || x < 0) return false;
    const std::size_t rows = std::min(blocked.size(), level->size());
    for (std::size_t y = 0; y < rows; ++y) {
        const auto& row = (*level)[y];
        const auto column = static_cast<std::size_t>(x);
        blocked[y] = blockedSquare(column < row.size() ? row[column].get() : nullptr, x, static_cast<int>(y));
    }
    // Rows past the board's end read as blocked: with 7 rows and a span of 9, entries 7 and 8
    // become 1.
    std::fill(blocked.begin() + static_cast<std::ptrdiff_t>(rows), blocked.end(), uint8_t{1});
    return true;
}

bool AStarLevel::blockedSquare(const LevelSquare* square, int x, int y) const {
    if (!square) return true;
    // Tested before the rules below, so a path may end on an occupied square; a missing square
    // stays blocked even as the target.
    if (x == targetX && y == targetY) return false;
    if (x % 2 != 0 && y % 2 != 0) return true;  // a separator corner: never a way between squares
    if (square->Character && !GVGameContext::IsTestAutoStart) return true;
    if (square->SquareType == SquareTypes::Normal &&
        (!square->Tile || square->Tile->TileType == GVConsts::LevelTileTypes::empty)) {
        return true;
    }
    const LevelItem* item = square->Item.get();
    if (!item) return false;
    if (!doorsAreBlocking && LevelHelper::IsEmptySeparatorItemAstar(item)) return false;
    // A trap the heroes cannot see leaves the cell open, so a path may cross it.
    if (LevelHelper::IsItemTrap(item) && !item->IsVisibleToHeroes()) return false;
    return true;
}
