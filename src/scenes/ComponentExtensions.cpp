/*
 * Finds the RectTransform on a component's object, giving null for a null or ownerless component.
 */
#include "scenes/ComponentExtensions.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

eng::RectTransform* ComponentExtensions::rectTransform(const eng::Component* cp) {
    return cp && cp->Owner() ? cp->Owner()->GetComponent<eng::RectTransform>() : nullptr;
}
