#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace eng {

using LayerMask = uint32_t;

// Named collision layers (at most 32). The game's layers are there from the start; others can be added.
class Layers {
public:
    static constexpr int DEFAULT = 0;
    static constexpr LayerMask ALL = 0xFFFFFFFFu;

    // The index of a layer by name, -1 when unknown.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Adds a layer (or returns the existing one); -1 when all 32 are taken.
    static int Define(const std::string& name);
    // A mask of the named layers; unknown names are left out.
    static LayerMask Mask(std::initializer_list<const char*> names);
    static LayerMask Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

} // namespace eng
