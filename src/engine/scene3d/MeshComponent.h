#pragma once
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

namespace eng {

// Draws a mesh with a material at its object's world transform. Renderers with the same mesh and material
// pointers can be drawn as one instanced batch.
class MeshComponent : public Component {
public:
    MeshComponent() = default;
    MeshComponent(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : MeshData(std::move(mesh)), SharedMaterial(std::move(material)) {}

    std::shared_ptr<const Mesh> MeshData;
    std::shared_ptr<Material> SharedMaterial; // a library material; null draws plain white
    bool IsVisible = true;

    // Uses the library material of that name (created white when missing).
    void SetMaterial(const std::string& name) { SharedMaterial = MaterialLibrary::Instance().Get(name); }
    // Gives this renderer a material of its own, copied from the shared one, and returns it.
    Material& OwnMaterial();

private:
    bool ownsMaterial_ = false;
};

} // namespace eng
