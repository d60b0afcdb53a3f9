#pragma once

// The map a path search runs over: a grid of cells addressed by (column, row).
class TileBasedMap {
public:
    virtual ~TileBasedMap() = default;

    virtual int getWidthInTiles() const = 0;
    virtual int getHeightInTiles() const = 0;
    // Whether a path may not enter the cell (x = column, y = row).
    virtual bool blocked(int x, int y) const = 0;
    // Cost of one step from (sx, sy) to the neighbouring (tx, ty).
    virtual float getCost(int sx, int sy, int tx, int ty) const = 0;
    // Told before each search, so the map can let the target cell through.
    virtual void setTarget(int tx, int ty) = 0;
};
