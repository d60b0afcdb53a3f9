/*
 * Keeps one process-wide table of 32 layer names, in which a name's slot index is both its layer
 * number and its bit in a mask. Empty slots are free for Define.
 */
#include "engine/scene3d/Layers.h"

#include <array>

namespace eng {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = {"Default", "RAYCAST", "ROOM", "WALLS", "ITEMS"};
    return names;
}

} // namespace

int Layers::NameToLayer(const std::string& name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

int Layers::Define(const std::string& name) {
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i].empty()) {
            names[i] = name;
            return i;
        }
    return -1;
}

LayerMask Layers::Mask(std::initializer_list<const char*> names) {
    LayerMask mask = 0;
    // An unknown name gives -1, which Bit turns into 0 and so adds nothing; "ROOM" and "ITEMS"
    // give 4 | 16 = 20.
    for (const char* n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

} // namespace eng
