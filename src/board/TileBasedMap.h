#pragma once
#include <cstdint>
#include <optional>
#include <span>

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
    // The cost of every step (a positive one) on a map whose steps all cost the same, so a search need not ask step
    // by step; nothing (the default) when steps differ.
    virtual std::optional<float> uniformStepCost() const { return std::nullopt; }
    // A map that can tell a whole column more cheaply than cell by cell fills blocked[y] (nonzero where blocked)
    // for every row y of column x and returns true; the default returns false, and a search then asks blocked()
    // cell by cell.
    virtual bool blockedColumn(int /*x*/, std::span<uint8_t> /*blocked*/) const { return false; }
    // Told before each search, so the map can let the target cell through.
    virtual void setTarget(int tx, int ty) = 0;
};
