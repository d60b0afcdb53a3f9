/*
 * Works out a widget's fade and input state by walking from the object up to the root on each
 * call. Nothing is cached, so a changed group or parent counts at once, and disabled groups are
 * skipped.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/objects/GameObject.h"

namespace eng {

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25; a null object gives 1.
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) alpha *= g->Alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->IsInteractable) return false;
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->BlocksRaycasts) return false;
    return true;
}

} // namespace eng
