/*
 * Intersects axis-aligned boxes with rays and segments, and builds boxes from a center and size or
 * through a matrix. Both queries share one slab test, which narrows a parameter range along the
 * line axis by axis; the caller then cuts that range to the part its ray or segment covers. Unit
 * directions make those parameters distances.
 */
#include "engine/scene3d/Aabb.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Slab test over the three axes; returns the entry and exit parameters along dir, or empty on a miss.
std::optional<std::pair<float, float>> Slabs(const Aabb& box, const glm::vec3& origin, const glm::vec3& dir) {
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces: dividing by a near-zero component would give infinities or
        // NaN. The axis leaves the range alone, provided the origin already lies between the
        // faces.
        if (std::abs(dir[axis]) < 1e-12f) {
            if (origin[axis] < box.Min[axis] || origin[axis] > box.Max[axis]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / dir[axis];
        float t0 = (box.Min[axis] - origin[axis]) * inv;
        float t1 = (box.Max[axis] - origin[axis]) * inv;
        // Travelling in the negative direction meets the Max face first.
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    return std::make_pair(tMin, tMax);
}

} // namespace

Aabb Aabb::FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

bool Aabb::Contains(const glm::vec3& p) const {
    return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y && p.z >= Min.z && p.z <= Max.z;
}

Aabb Aabb::Transformed(const glm::mat4& m) const {
    glm::vec3 lo(std::numeric_limits<float>::infinity());
    glm::vec3 hi(-std::numeric_limits<float>::infinity());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick Max over Min for x, y and z: i = 5 gives (Max.x, Min.y,
        // Max.z).
        const glm::vec3 corner((i & 1) ? Max.x : Min.x, (i & 2) ? Max.y : Min.y, (i & 4) ? Max.z : Min.z);
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

std::optional<float> Aabb::Intersect(const Ray& ray) const {
    const auto hit = Slabs(*this, ray.Origin, ray.Direction);
    // A negative exit puts the whole box behind the origin.
    if (!hit || hit->second < 0.0f) return std::nullopt;
    return std::max(hit->first, 0.0f);
}

std::optional<float> Aabb::IntersectSegment(const glm::vec3& a, const glm::vec3& b) const {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    // Too short to give a direction, so the segment is tested as a point.
    if (length < 1e-12f) return Contains(a) ? std::optional<float>(0.0f) : std::nullopt;
    const auto hit = Slabs(*this, a, d / length);
    if (!hit || hit->second < 0.0f || hit->first > length) return std::nullopt;
    return std::max(hit->first, 0.0f);
}

} // namespace eng
