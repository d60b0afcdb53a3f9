#pragma once
#include <glm/vec3.hpp>

// A world rectangle on the board's floor: Left grows with the column, Top falls with the row.
struct LevelRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    // The world point at the rectangle's corner (Left, Top), raised by `height`.
    glm::vec3 WorldPoint(float height = 0) const { return {Left, height, Top}; }
    bool operator==(const LevelRect&) const = default;

    template <class V>
    void Fields(V& v) {
        v("x", Left);
        v("y", Top);
        v("width", Width);
        v("height", Height);
    }
};
