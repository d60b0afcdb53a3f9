/*
 * Builds procedural shapes and hands out one shared, immutable mesh per set of parameters. Each
 * public builder gives Cached a shape name, its values and a callback; Cached tries a key of exact
 * bytes, then falls back to CachedByKey and its text key, and the callback runs only when both
 * miss. Callbacks append vertices and indices, and CachedByKey measures the bounds afterwards.
 * Both caches are static, have a mutex each and keep their entries until the program ends.
 */
#include "engine/scene3d/Mesh.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <cstdio>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// "%g" writes a float as a default stream does, without the cost of making a stream for every figure piece.
std::string KeyOf(const char* shape, std::initializer_list<float> values) {
    std::string key = shape;
    char number[32];
    for (float v : values) {
        // Six significant digits are kept, so sizes that differ only beyond them, such as 1 and
        // 1.0000001, get the same text and share one mesh.
        std::snprintf(number, sizeof number, " %g", static_cast<double>(v));
        key += number;
    }
    return key;
}

// One mesh per key for the life of the program; shapes are few and small.
std::shared_ptr<const Mesh> CachedByKey(const std::string& key, const std::function<void(Mesh&)>& build) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Mesh>> cache;
    // Held during the build as well, so two threads asking for a new key get one mesh. The mutex
    // is not recursive: a build callback must not ask for another cached mesh.
    std::lock_guard lock(mutex);
    auto& slot = cache[key];
    if (!slot) {
        auto mesh = std::make_shared<Mesh>();
        mesh->Key = key;
        build(*mesh);
        if (!mesh->Vertices.empty()) {
            // Starts from a real vertex, not from zero, so the box does not take in the origin
            // unless the shape reaches it.
            mesh->Bounds = {mesh->Vertices[0].Position, mesh->Vertices[0].Position};
            for (const auto& v : mesh->Vertices) {
                mesh->Bounds.Min = glm::min(mesh->Bounds.Min, v.Position);
                mesh->Bounds.Max = glm::max(mesh->Bounds.Max, v.Position);
            }
        }
        slot = std::move(mesh);
    }
    return slot;
}

// The same, looked up first by the shape's exact values: the key's text costs a formatted print per value, and
// every level asks again for the same few hundred figure pieces.
std::shared_ptr<const Mesh> Cached(const char* shape, std::initializer_list<float> values,
                                   const std::function<void(Mesh&)>& build) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> known;
    std::string exact = shape;
    // The zero byte marks where the name ends and the raw float bytes begin. Those bytes may hold
    // zeros too, hence the append with an explicit size below.
    exact += '\0';
    exact.append(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(float));
    {
        // Released before CachedByKey runs, so a build does not block lookups of known shapes. Two
        // threads may both miss here, but CachedByKey returns them the same pointer and the later
        // emplace changes nothing.
        std::lock_guard lock(mutex);
        if (const auto found = known.find(exact); found != known.end()) return found->second;
    }
    auto mesh = CachedByKey(KeyOf(shape, values), build);
    std::lock_guard lock(mutex);
    known.emplace(std::move(exact), mesh);
    return mesh;
}

// Appends a quad a-b-c-d (counter-clockwise from outside) with one normal.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    // Indices count from the vertices already present, so several quads, caps and sides can go
    // into one mesh.
    const auto base = static_cast<uint32_t>(m.Vertices.size());
    m.Vertices.push_back({a, normal, {0, 0}});
    m.Vertices.push_back({b, normal, {1, 0}});
    m.Vertices.push_back({c, normal, {1, 1}});
    m.Vertices.push_back({d, normal, {0, 1}});
    m.Indices.insert(m.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

glm::vec3 OnCircle(float radius, float angle, float y) {
    // Negating z makes growing angles run counter-clockwise seen from above; the winding of caps,
    // sides and spheres relies on it.
    return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

// A flat disc cap at height y, facing up or down.
void AddCap(Mesh& m, float radius, float y, int segments, bool up) {
    const auto centre = static_cast<uint32_t>(m.Vertices.size());
    const glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
    m.Vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    // Runs to segments inclusive: the last rim vertex repeats the first position, so the index
    // loop can use a + 1 without wrapping.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        m.Vertices.push_back({OnCircle(radius, a, y), normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = centre + 1 + static_cast<uint32_t>(i), b = a + 1;
        // Centre, a, b is counter-clockwise from above; the cap facing down swaps a and b to be so
        // from below.
        if (up) m.Indices.insert(m.Indices.end(), {centre, a, b});
        else m.Indices.insert(m.Indices.end(), {centre, b, a});
    }
}

// The side of a cylinder or cone: a ring of quads between two radii.
void AddSide(Mesh& m, float bottomRadius, float topRadius, float height, int segments) {
    const float half = height * 0.5f;
    // The y part of the side normal: 0 for a cylinder, 0.5 for a cone of radius 0.5 and height 1,
    // which tilts it upwards. The lower limit on height avoids dividing by zero.
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    const auto base = static_cast<uint32_t>(m.Vertices.size());
    // The seam has two vertex pairs at the same place, since u must be 0 on one side and 1 on the
    // other.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = glm::two_pi<float>() * u;
        const glm::vec3 normal = glm::normalize(glm::vec3(std::cos(a), slope, -std::sin(a)));
        m.Vertices.push_back({OnCircle(bottomRadius, a, -half), normal, {u, 0}});
        m.Vertices.push_back({OnCircle(topRadius, a, half), normal, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Bottom and top vertices alternate, so with base 0 segment 1 uses b0 = 2, t0 = 3, b1 = 4
        // and t1 = 5.
        const uint32_t b0 = base + 2 * static_cast<uint32_t>(i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // On a cone t0 and t1 share the tip's position, so the second triangle has no area.
        m.Indices.insert(m.Indices.end(), {b0, b1, t1, b0, t1, t0});
    }
}

} // namespace

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
    return Cached("box", {size.x, size.y, size.z}, [&](Mesh& m) {
        const glm::vec3 h = size * 0.5f;
        // Faces share no corners, because each needs its own flat normal: 6 quads make 24 vertices
        // and 12 triangles.
        AddQuad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
        AddQuad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
        AddQuad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
        AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
        AddQuad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
        AddQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
    });
}

std::shared_ptr<const Mesh> Mesh::Plane(float width, float depth) {
    return Cached("plane", {width, depth}, [&](Mesh& m) {
        const float x = width * 0.5f, z = depth * 0.5f;
        AddQuad(m, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {0, 1, 0});
    });
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    // Clamped before the key is made, so requests for 1, 2 or 3 segments share one mesh.
    segments = std::max(segments, 3);
    return Cached("cylinder", {radius, height, static_cast<float>(segments)}, [&](Mesh& m) {
        AddSide(m, radius, radius, height, segments);
        AddCap(m, radius, height * 0.5f, segments, true);
        AddCap(m, radius, -height * 0.5f, segments, false);
    });
}

std::shared_ptr<const Mesh> Mesh::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    return Cached("cone", {radius, height, static_cast<float>(segments)}, [&](Mesh& m) {
        AddSide(m, radius, 0.0f, height, segments);
        AddCap(m, radius, -height * 0.5f, segments, false);
    });
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    return Cached("sphere", {radius, static_cast<float>(rings), static_cast<float>(segments)}, [&](Mesh& m) {
        // Rings run from the top pole (polar 0) to the bottom one (pi), and v is flipped so the
        // texture's upper edge lies at the top.
        for (int r = 0; r <= rings; ++r) {
            const float v = static_cast<float>(r) / static_cast<float>(rings);
            const float polar = glm::pi<float>() * v;
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(segments);
                const float a = glm::two_pi<float>() * u;
                const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), -std::sin(polar) * std::sin(a));
                m.Vertices.push_back({n * radius, n, {u, 1.0f - v}});
            }
        }
        // Vertices per ring, seam copy included: 17 for 16 segments, so 8 rings give 9 * 17 = 153
        // vertices.
        const auto row = static_cast<uint32_t>(segments + 1);
        for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
            for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
                const uint32_t a = r * row + s, b = a + row;
                // In the first and last ring one triangle of each quad collapses, as two of its
                // corners meet at the pole.
                m.Indices.insert(m.Indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
    });
}

} // namespace eng
