/*
 * The first OwnMaterial call replaces the shared pointer with a copy, or a default material when
 * null.
 */
#include "engine/scene3d/MeshComponent.h"

namespace eng {

Material& MeshComponent::OwnMaterial() {
    if (!ownsMaterial_) {
        SharedMaterial = std::make_shared<Material>(SharedMaterial ? *SharedMaterial : Material{});
        ownsMaterial_ = true;
    }
    return *SharedMaterial;
}

} // namespace eng
