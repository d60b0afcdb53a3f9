#pragma once
#include <glm/glm.hpp>

namespace eng {

// An axis-aligned rectangle with y growing downwards (screen convention): Min is the top-left corner.
struct Rect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    static Rect FromPosSize(const glm::vec2& pos, const glm::vec2& size) { return {pos, pos + size}; }
    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(const glm::vec2& p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    // The point at normalised coordinates (0,0 top-left, 1,1 bottom-right).
    glm::vec2 PointAt(const glm::vec2& normalised) const { return Min + Size() * normalised; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool operator==(const Rect&) const = default;
};

} // namespace eng
