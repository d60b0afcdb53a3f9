/*
 * Tells by a linear scan whether a path includes a cell.
 */
#include "board/AStarPath.h"

#include <algorithm>

bool AStarPath::contains(int x, int y) const {
    return std::find(steps.begin(), steps.end(), Step{x, y}) != steps.end();
}
