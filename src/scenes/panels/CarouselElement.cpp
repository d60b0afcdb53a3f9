/*
 * Turns a carousel position into the card's place and turn, and passes its drags and taps on to
 * the carousel. UpdatePosition chooses the side and the percentage, and SetPercentage applies them
 * relative to the rest position it captured on first use. Initialise has to come first: until it
 * has set isCarousel the card neither moves nor reacts.
 */
#include "scenes/panels/CarouselElement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/panels/CharacterCarousel.h"

void CarouselElement::Initialise(CharacterCarousel* owner, int elementIndex) {
    carousel = owner;
    index = elementIndex;
    isCarousel = transition.size() > ROTATING;
}

void CarouselElement::Start() {
    if (isCarousel) SetPercentage(0.0f);  // the entering state
}

void CarouselElement::SetPercentage(float value) {
    percentage = value;
    if (!isCarousel) return;
    auto* rect = Owner()->GetComponent<eng::RectTransform>();
    // Captured once, before the first move; reading it again later would add each offset to the
    // last.
    if (rect && !hasRest) {
        rest = rect->AnchoredPosition;
        hasRest = true;
    }
    const glm::vec3 move = transition[MOVING].StartPoint;
    if (rect) rect->AnchoredPosition = rest + glm::vec2(move) * (1.0f - value);
    const Transition& turn = transition[ROTATING];
    float angle = turn.StartPoint.y * (1.0f - value);
    if (turn.IsReverseNegativeRotations && angle > 180.0f) angle -= 360.0f;  // the short way round
    Owner()->localRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
}

void CarouselElement::UpdatePosition(float p, float finalWidth) {
    if (!isCarousel) return;
    // Past the centre the percentage runs back down: p = 1.25 gives 0.75, the same as p = 0.75,
    // but flipped.
    if (p > 1.0f && p <= 2.0f) {
        if (!flipped) Flip();
        SetPercentage(1.0f - (p - 1.0f));
        return;
    }
    if (p > 0.0f && p <= 1.0f) {
        if (flipped) Flip();
        SetPercentage(p);
        return;
    }
    if (p > 2.0f && !flipped) Flip();
    // Beyond either edge the card waits at its start point, spread out by how far it is.
    SetPercentage(0.0f);
    if (auto* rect = Owner()->GetComponent<eng::RectTransform>()) {
        const glm::vec3 start = transition[MOVING].StartPoint;
        // SetPercentage must run before this, as it captures rest and sets the turn; only the
        // position is replaced. At p = 2.5, a width of 25 and a flipped start of -420, the card
        // stands 12.5 - 420 = -407.5 from rest.
        rect->AnchoredPosition = rest + glm::vec2((p - 2.0f) * finalWidth + start.x, start.y);
    }
}

// Mirrors the start: x 420 becomes -420 and a turn of 90 becomes 270, so a second flip restores
// both.
void CarouselElement::Flip() {
    if (transition.size() <= ROTATING) return;
    transition[MOVING].StartPoint.x = -transition[MOVING].StartPoint.x;
    Transition& turn = transition[ROTATING];
    turn.IsReverseNegativeRotations = !turn.IsReverseNegativeRotations;
    turn.StartPoint.y = 360.0f - turn.StartPoint.y;
    flipped = !flipped;
}

float CarouselElement::InCards(const eng::PointerEventData& e) const {
    const auto* rect = Owner()->GetComponent<eng::RectTransform>();
    const eng::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    // At a canvas scale of 2 a 300 wide card counts as 600, so a delta of 150 gives 0.25. Without
    // a width the result is 0.
    const float width = (rect ? rect->SizeDelta.x : 0.0f) * (canvas ? canvas->ScaleFactor() : 1.0f);
    return width > 0.0f ? e.Delta.x / width : 0.0f;
}

void CarouselElement::OnBeginDrag(const eng::PointerEventData&) {
    if (isCarousel && carousel) carousel->OnDragStart();
}

void CarouselElement::OnDrag(const eng::PointerEventData& e) {
    if (isCarousel && carousel) carousel->DragBy(InCards(e));
}

void CarouselElement::OnEndDrag(const eng::PointerEventData& e) {
    if (isCarousel && carousel) carousel->OnDragEnd(InCards(e));
}

void CarouselElement::OnPointerClick(const eng::PointerEventData&) {
    if (isCarousel && carousel) carousel->ElementClicked(index);
}
