/*
 * Runs the base set-up, then writes the one-based number (index 0 shows 1) if a text is found.
 */
#include "scenes/panels/ExampleElement.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

void ExampleElement::Initialise(CharacterCarousel* owner, int elementIndex) {
    CarouselElement::Initialise(owner, elementIndex);
    if (auto* label = Owner()->GetComponentInChildren<eng::Text>()) label->Value = std::to_string(elementIndex + 1);
}
