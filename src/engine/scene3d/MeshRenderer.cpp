/*
 * The first OwnMaterial call replaces the shared pointer with a copy, or a default material when
 * null.
 */
#include "engine/scene3d/MeshRenderer.h"

namespace eng {

Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) {
        SharedMaterial = std::make_shared<Material>(SharedMaterial ? *SharedMaterial : Material{});
        ownsMaterial_ = true;
    }
    return *SharedMaterial;
}

} // namespace eng
