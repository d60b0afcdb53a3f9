/*
 * Keeps one position for the whole row and derives the place of each card from it on every update.
 * Update runs a jump while jumpIndex is above -1, otherwise a glide until snapped, then clamps the
 * position and places the cards. A drag moves the position directly and leaves its last delta for
 * the glide to brake, while a tap sets a jump target. With an offset of 0.5, card i is centred at
 * 0.5 * i + 1.
 */
#include "scenes/panels/CharacterCarousel.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "scenes/panels/CarouselElement.h"
#include "scenes/panels/ExampleElement.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

// The sample card: a frame of 300 x 420 centred in the carousel, entering from the right with a quarter turn.
eng::GameObject* BuildExampleElement(eng::GameObject* parent) {
    eng::GameObject* root = PanelWidgets::Box("ExampleElement", parent, {0.5f, 0.5f}, {300.0f, 420.0f});
    eng::GameObject* panel = PanelWidgets::Frame(root);
    PanelWidgets::AddText(PanelWidgets::Fill("Number", panel, 20.0f), 120.0f);
    auto* element = root->AddComponent<ExampleElement>();
    // Entry 0 is an empty filler: moving is read at 1 and rotating at 2, and Initialise needs all
    // three entries to treat the card as a carousel one.
    element->transition = {{}, {{420.0f, 0.0f, 0.0f}, false}, {{0.0f, 90.0f, 0.0f}, false}};
    return root;
}

} // namespace

void CharacterCarousel::RegisterTemplates() {
    // The check lets each carousel's Start call this without registering the path twice.
    if (!eng::ObjectTemplates::Exists(EXAMPLE_ELEMENT)) eng::ObjectTemplates::Register(EXAMPLE_ELEMENT, BuildExampleElement);
}

void CharacterCarousel::Start() {
    if (screensToSpawn < 0) {
        SetEnabled(false);
        return;
    }
    RegisterTemplates();
    for (int i = 0; i < screensToSpawn; ++i) {
        eng::GameObject* o = eng::Instantiate(elementTemplate, Owner());
        auto* element = o ? o->GetComponent<CarouselElement>() : nullptr;
        if (!element) continue;
        o->localScale = glm::vec3(1.0f);
        o->SetName("Element " + std::to_string(i));
        element->Initialise(this, i);
        elementList.emplace_back(element);
    }
    // Ten cards give index 11 / 2 = 5, so the row opens by running from position 0 to 3.5.
    JumpTo((screensToSpawn + 1) / 2);
}

void CharacterCarousel::JumpTo(int elementIndex) {
    // Set between the start and the end of a drag, so a tap cannot start a jump while the player
    // holds the row.
    if (ignoreClicks) return;
    currentTime = 0.0f;
    jumpingRatio = 0.0f;
    currentJumpingAccelerationTime = 0.0f;
    jumpIndex = offsetBetweenElements * static_cast<float>(elementIndex) + 1.0f;
    // The way in cards: from position 1 to card 4 at 3 it is 2 / 0.5 = 4.
    targetJumpingRatio = std::abs(currentPosition - jumpIndex) / offsetBetweenElements;
}

void CharacterCarousel::OnDragStart() {
    lastDelta = 0.0f;
    jumpIndex = -1.0f;
    ignoreClicks = true;
}

void CharacterCarousel::OnDragEnd(float delta) {
    lastDelta = startingDelta = delta;
    currentTime = 0.0f;
    // Clearing snapped lets Update glide again. startingDelta stays fixed during the braking,
    // while lastDelta shrinks.
    snapped = false;
    ignoreClicks = false;
    jumpIndex = -1.0f;
}

int CharacterCarousel::currentScreenIndex() const {
    // Position 3.5 gives card 5; 3.4 gives 4.8, cut to 4. Before the first update position 0 gives
    // -2, for which currentScreen returns null.
    return static_cast<int>(std::trunc((currentPosition - 1.0f) / offsetBetweenElements));
}

CarouselElement* CharacterCarousel::currentScreen() const {
    const int i = currentScreenIndex();
    return i >= 0 && i < static_cast<int>(elementList.size()) ? elementList[i].Get() : nullptr;
}

void CharacterCarousel::Update() {
    const float dt = eng::Time::DeltaTime();
    if (jumpIndex > -1.0f)
        StepJump(dt);
    else if (!snapped)
        StepGlide(dt);
    // Ten cards at an offset of 0.5 give the range 1 to 5.5, from the first card centred to the
    // last.
    currentPosition = std::clamp(currentPosition, 1.0f, offsetBetweenElements * static_cast<float>(screensToSpawn + 1));
    PlaceElements();
}

void CharacterCarousel::StepJump(float dt) {
    // The jump speeds up over jumpingAccelerationTime, then runs at the speed that crosses the way in jumpingTime.
    if (jumpingRatio < targetJumpingRatio) {
        currentJumpingAccelerationTime += dt / jumpingAccelerationTime;
        jumpingRatio = std::min(targetJumpingRatio * currentJumpingAccelerationTime, targetJumpingRatio);
    }
    // With 4 cards to cross, a jumpingTime of 0.2 and a dt of 0.01, the full-speed step is 4 * 0.5
    // * 0.01 / 0.2 = 0.1.
    const float step = jumpingRatio * offsetBetweenElements * dt / jumpingTime;
    if (currentPosition < jumpIndex) {
        currentPosition += step;
        if (currentPosition >= jumpIndex) currentPosition = jumpIndex;
    } else {
        currentPosition -= step;
        if (currentPosition <= jumpIndex) currentPosition = jumpIndex;
    }
    // The equality holds because an overshoot was set to exactly jumpIndex above.
    if (currentPosition == jumpIndex) jumpIndex = -1.0f;
}

void CharacterCarousel::StepGlide(float dt) {
    if (std::abs(lastDelta) < minSpeedThreshold) {
        // Slow: creep to the nearest card and snap once close.
        const float r = std::fmod(currentPosition, offsetBetweenElements);
        if (r == 0.0f) {
            snapped = true;
            return;
        }
        // At 3.03 the remainder 0.03 is below half the offset, so the row creeps back to 3.02; the
        // 0.02 left is within 0.025 and it snaps to 3.0.
        currentPosition += r < offsetBetweenElements / 2.0f ? -minSpeedThreshold : minSpeedThreshold;
        const float left = std::fmod(currentPosition, offsetBetweenElements);
        if (left < snappingPercentage) {
            currentPosition -= left;
            snapped = true;
        } else if (left > offsetBetweenElements - snappingPercentage) {
            currentPosition += offsetBetweenElements - left;
            snapped = true;
        }
    } else if (std::abs(lastDelta) > 0.001f) {
        currentPosition += lastDelta;
        currentTime += dt / brakingTime;
        // The brake is linear: a delta of 0.1 is down to 0.05 after half of brakingTime. Once
        // below minSpeedThreshold, the creeping branch takes over.
        lastDelta = currentTime > 1.0f ? 0.0f : (1.0f - currentTime) * startingDelta;
    }
}

void CharacterCarousel::PlaceElements() {
    // Cards past the centre go under the ones still to come, so the coming cards are drawn on top.
    std::deque<CarouselElement*> order;
    for (size_t i = 0; i < elementList.size(); ++i) {
        CarouselElement* element = elementList[i].Get();
        if (!element) continue;
        // The card's own position: card 5 at 3.5 gets 1, the centre, and later cards get less.
        const float p = currentPosition - offsetBetweenElements * static_cast<float>(i);
        element->UpdatePosition(p, edgeWidth);
        if (p > 1.0f)
            order.push_back(element);
        else
            order.push_front(element);
    }
    for (size_t i = 0; i < order.size(); ++i) order[i]->Owner()->SetSiblingIndex(static_cast<int>(i));
}
