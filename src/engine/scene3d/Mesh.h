#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene3d/Aabb.h"

namespace eng {

struct Vertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    glm::vec2 Uv{0.0f};
};

// Triangle list of one procedural shape in its local space (y up, centred on the origin unless noted).
// Builders return shared, immutable meshes: equal shapes are one object, so a renderer can batch by pointer.
class Mesh {
public:
    std::string Key;               // shape and parameters, e.g. "box 1 1 1"; equal keys are equal meshes
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices; // three per triangle, counter-clockwise seen from outside
    Aabb Bounds;

    static std::shared_ptr<const Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A flat square in the XZ plane facing up.
    static std::shared_ptr<const Mesh> Plane(float width = 1.0f, float depth = 1.0f);
    // Along y from -height/2 to +height/2, with caps.
    static std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
    // Base at -height/2, tip at +height/2.
    static std::shared_ptr<const Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f, int rings = 8, int segments = 16);

    size_t TriangleCount() const { return Indices.size() / 3; }
};

} // namespace eng
