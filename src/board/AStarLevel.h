#pragma once
#include "board/LevelSquare.h"
#include "board/TileBasedMap.h"

// The board as a map for the path finder: every cell of the doubled grid counts, separators included, so one step
// between squares is two cells. x is the column, y the row.
class AStarLevel : public TileBasedMap {
public:
    // Characters block the way, except while the automatic play drives the heroes (GVGameContext::IsTestAutoStart).
    AStarLevel(const LevelSquares& level, bool doorsAreBlocking);

    int getWidthInTiles() const override;
    int getHeightInTiles() const override;
    bool blocked(int x, int y) const override;
    bool blockedColumn(int x, std::span<uint8_t> blocked) const override;
    float getCost(int, int, int, int) const override { return 1; }
    std::optional<float> uniformStepCost() const override { return 1; }
    void setTarget(int tx, int ty) override {
        targetX = tx;
        targetY = ty;
    }
    // Drops the board; every cell reads as blocked afterwards.
    void dispose() { level = nullptr; }

private:
    // The rules of blocked() for the square at (x, y), null where the board has none.
    bool blockedSquare(const LevelSquare* square, int x, int y) const;

    const LevelSquares* level;
    int targetX = -1;
    int targetY = -1;
    bool doorsAreBlocking;
};
