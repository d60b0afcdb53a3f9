#pragma once
#include "engine/objects/Component.h"

namespace eng {

class GameObject;

// Fades and blocks a whole widget subtree: alphas multiply down the tree; a group that is not interactable or
// does not block raycasts makes its subtree ignore the pointer.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool IsInteractable = true;
    bool BlocksRaycasts = true;

    // The product of the alphas of the groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    // False when a group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // False when a group on the object or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const GameObject* object);
};

} // namespace eng
