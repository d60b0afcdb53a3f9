#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/scene3d/Aabb.h"

namespace eng {

// An axis-aligned box on a named layer, used for picks and line casts (headless too). The box follows its
// object's world position and scale; a rotated object gets the box that holds its rotated box.
class BoxCollider : public Component {
public:
    glm::vec3 Center{0.0f}; // in the object's local space
    glm::vec3 Size{1.0f};
    int Layer = 0;          // index from Layers

    Aabb WorldBounds() const;

    // Every enabled collider on an active object, in the order they became active.
    static const std::vector<BoxCollider*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
