#pragma once

// A cell of the generator's grid.
struct MapPoint {
    int Row = 0;
    int Col = 0;

    bool operator==(const MapPoint&) const = default;
};
