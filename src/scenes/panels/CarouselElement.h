#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "scenes/BaseUI.h"

class CharacterCarousel;

// One card of the hero carousel. Its look between entering and centred is a transition driven by a percentage:
// the card moves from the moving transition's start point and turns from the rotating one's as the percentage
// goes from 0 to 1. Cards past the centre show their flipped side. Drags and taps on it move the carousel.
class CarouselElement : public BaseUI, public eng::PointerHandler {
public:
    // One transition of the card: where it starts, and for a rotation whether negative angles turn the other way.
    struct Transition {
        glm::vec3 StartPoint{0.0f};
        bool IsReverseNegativeRotations = false;
    };
    static constexpr int MOVING = 1;
    static constexpr int ROTATING = 2;

    eng::Ref<CharacterCarousel> carousel;
    std::vector<Transition> transition;  // [MOVING] and [ROTATING]; none: not a carousel card
    bool flipped = false;
    int index = 0;
    bool isCarousel = false;

    virtual void Initialise(CharacterCarousel* owner, int elementIndex);
    // Places the card for the carousel position p (1: centred), beyond the edges `finalWidth` apart.
    void UpdatePosition(float currentPosition, float finalWidth);
    void Flip();
    // 0: the entering state, 1: the card centred.
    float Percentage() const { return percentage; }
    void SetPercentage(float value);

    bool WantsDrag() const override { return isCarousel; }
    void OnBeginDrag(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnEndDrag(const eng::PointerEventData& e) override;
    void OnPointerClick(const eng::PointerEventData& e) override;

protected:
    void Start() override;

private:
    // A pointer move in the carousel's units: the card's width.
    float InCards(const eng::PointerEventData& e) const;
    float percentage = 0.0f;
    glm::vec2 rest{0.0f};
    bool hasRest = false;
};
