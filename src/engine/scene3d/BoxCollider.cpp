/*
 * Turns a collider's local box into a world box, and keeps a shared list that colliders join when
 * enabled and leave when disabled.
 */
#include "engine/scene3d/BoxCollider.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace eng {

namespace {

std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

} // namespace

Aabb BoxCollider::WorldBounds() const {
    return Aabb::FromCenterSize(Center, Size).Transformed(Owner()->WorldMatrix());
}

const std::vector<BoxCollider*>& BoxCollider::Active() { return Registry(); }

void BoxCollider::OnEnable() { Registry().push_back(this); }

void BoxCollider::OnDisable() {
    auto& r = Registry();
    // Shifting the rest down preserves their order.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

} // namespace eng
