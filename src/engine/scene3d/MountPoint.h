#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {

class GameObject;

// Attaches a held object (an item in a hand) so that one of its points sits on a point of another object (a
// hand of a figure), and follows it from then on. The points are child objects: the item's grip and the
// figure's hand; without a grip the item's own origin is used.
class MountPoint : public Component {
public:
    // Makes `item` a child of `holderPoint`, placed so its `itemPoint` (a descendant of item, or item itself when
    // null) coincides with holderPoint and the orientations match. False when item or holderPoint is missing.
    static bool Attach(GameObject* item, GameObject* holderPoint, GameObject* itemPoint = nullptr);
    // The descendant of `root` named `pointName`, or root itself when the name is empty.
    static GameObject* FindPoint(GameObject* root, const std::string& pointName);

    // Set by Attach on the item: what it hangs on.
    Ref<GameObject> Holder;
    std::string ItemPointName;
};

} // namespace eng
