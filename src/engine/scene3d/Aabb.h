#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace eng {

// A half line from an origin along a unit direction.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, -1.0f};

    glm::vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

// An axis-aligned box in world space, given by its two corners.
struct Aabb {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};

    static Aabb FromCenterSize(const glm::vec3& center, const glm::vec3& size);
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    bool Contains(const glm::vec3& point) const;
    // The box holding all eight corners of this box moved by the matrix.
    Aabb Transformed(const glm::mat4& matrix) const;
    // Distance along the ray to the first point inside the box (0 when the origin is inside); empty on a miss.
    std::optional<float> Intersect(const Ray& ray) const;
    // Distance from a to the first point inside the box on the segment a-b, empty when the segment misses.
    std::optional<float> IntersectSegment(const glm::vec3& a, const glm::vec3& b) const;
};

} // namespace eng
