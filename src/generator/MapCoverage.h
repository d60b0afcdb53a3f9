#pragma once
#include <optional>
#include <vector>

#include "generator/MapGrid.h"
#include "generator/MapPoint.h"

// The squares of a map as the board lays it out: a tile or item is stored at its top-left square only and
// covers its whole block of squares. Tells which squares are floor and which item covers each square.
class MapCoverage {
public:
    explicit MapCoverage(const MapGrid& map);

    const MapGrid& Map() const { return map; }
    bool Exists(int row, int col) const;
    // A square covered by a tile that is neither an empty tile nor missing.
    bool IsFloor(int row, int col) const;
    // The cell holding the item or character that covers this square, if any.
    std::optional<MapPoint> CoveredBy(int row, int col) const;
    // Squares claimed by a second item while another already covered them, with the second item's cell.
    const std::vector<std::pair<MapPoint, MapPoint>>& Overlaps() const { return overlaps; }

private:
    int Index(int row, int col) const { return row * width + col; }

    const MapGrid& map;
    int width = 0;
    std::vector<bool> floor;
    std::vector<int> coveredBy;  // index of the covering item's cell, -1 for none
    std::vector<std::pair<MapPoint, MapPoint>> overlaps;
};
