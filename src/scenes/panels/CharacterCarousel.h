#pragma once
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}
class CarouselElement;

// A horizontal carousel of cards that the player drags, flings or taps: it glides and brakes after a fling, snaps
// to the nearest card when slow, and jumps to a tapped card. Its position counts cards in units of
// offsetBetweenElements, 1 being the first card centred.
class CharacterCarousel : public BaseUI {
public:
    // The card template: a builder registered by this path that returns an object holding a CarouselElement.
    static constexpr const char* EXAMPLE_ELEMENT = "Common/Prefabs/CarouselExampleElement";

    std::string elementTemplate = EXAMPLE_ELEMENT;
    int screensToSpawn = 10;
    float currentPosition = 0.0f;
    float offsetBetweenElements = 0.5f;
    float edgeWidth = 25.0f;
    float brakingTime = 0.5f;
    float minSpeedThreshold = 0.01f;
    float snappingPercentage = 0.025f;
    float jumpingTime = 0.2f;
    float jumpingAccelerationTime = 0.05f;
    std::vector<eng::Ref<CarouselElement>> elementList;

    void JumpToView(int elementIndex) { JumpTo(elementIndex); }
    void OnDragStart();
    void OnDragEnd(float delta);
    // A drag moved by `cards` card widths.
    void DragBy(float cards) { currentPosition += cards; }
    void ElementClicked(int elementIndex) { JumpTo(elementIndex); }
    int currentScreenIndex() const;
    CarouselElement* currentScreen() const;
    bool IsJumping() const { return jumpIndex > -1.0f; }
    bool IsSnapped() const { return snapped; }
    // Registers the sample card's template.
    static void RegisterTemplates();

protected:
    void Start() override;
    void Update() override;

private:
    void JumpTo(int elementIndex);
    void StepJump(float dt);
    void StepGlide(float dt);
    void PlaceElements();

    float lastDelta = 0.0f, startingDelta = 0.0f, currentTime = 0.0f;
    float jumpingRatio = 0.0f, targetJumpingRatio = 0.0f, currentJumpingAccelerationTime = 0.0f;
    bool snapped = false;
    bool ignoreClicks = false;
    float jumpIndex = -1.0f;
};
