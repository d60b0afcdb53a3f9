#pragma once
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace eng {
class GameObject;
}

// The points of a figure or of a held item where equipment mounts, by the names of their objects: a figure's
// point 0 is the right hand and point 1 the left hand; an item's point 0 is its grip.
class CharacterMountPoints : public eng::Component {
public:
    std::vector<std::string> Points;

    // The object of point `index` below this component's object; null when there is none.
    eng::GameObject* GetPoint(std::size_t index) const;
    // Hangs `item` by its first point on point `index` of this figure. False when either point is missing.
    bool Connect(eng::GameObject* item, std::size_t index) const;
};
