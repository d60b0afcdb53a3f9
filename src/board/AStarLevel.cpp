#include "board/AStarLevel.h"

#include "board/LevelHelper.h"
#include "core/GVGameContext.h"

AStarLevel::AStarLevel(const LevelSquares& level, bool doorsAreBlocking)
    : level(&level), doorsAreBlocking(doorsAreBlocking) {}

int AStarLevel::getWidthInTiles() const {
    return level && !level->empty() ? static_cast<int>(level->front().size()) : 0;
}

int AStarLevel::getHeightInTiles() const { return level ? static_cast<int>(level->size()) : 0; }

bool AStarLevel::blocked(int x, int y) const {
    const LevelSquare* square = level ? LevelHelper::GetSquare(*level, y, x) : nullptr;
    if (!square) return true;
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
    if (LevelHelper::IsItemTrap(item) && !item->IsVisibleToHeroes()) return false;
    return true;
}
