#pragma once
#include "scenes/panels/CarouselElement.h"

// The sample card of the carousel: a framed box showing its number.
class ExampleElement : public CarouselElement {
public:
    void Initialise(CharacterCarousel* owner, int elementIndex) override;
};
