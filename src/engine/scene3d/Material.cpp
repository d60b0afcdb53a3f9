/*
 * Holds the library's table of shared materials by name, and apart from it the set of names that
 * went through Define.
 */
#include "engine/scene3d/Material.h"

namespace eng {

MaterialLibrary& MaterialLibrary::Instance() {
    static MaterialLibrary library;
    return library;
}

std::shared_ptr<Material> MaterialLibrary::Get(const std::string& name) {
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_shared<Material>();
        slot->Name = name;
    }
    return slot;
}

std::shared_ptr<Material> MaterialLibrary::Find(const std::string& name) const {
    const auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

// Copies into the existing object instead of swapping the pointer, so meshes already holding it
// take on the new values.
std::shared_ptr<Material> MaterialLibrary::Define(const Material& material) {
    auto target = Get(material.Name);
    *target = material;
    defined_.insert(material.Name);
    return target;
}

// Materials held elsewhere live on, but a later Get of their name makes a separate object.
void MaterialLibrary::Clear() {
    materials_.clear();
    defined_.clear();
}

} // namespace eng
