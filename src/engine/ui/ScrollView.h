#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class RectTransform;

// A viewport (its own rectangle, clipping what is inside) over a larger Content rectangle, moved by dragging
// and the wheel. Content should be anchored and pivoted at the top left; ContentOffset is how far it is
// scrolled (canvas units, 0 at the top left), kept between 0 and the amount the content is larger.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> Content;
    bool IsHorizontal = false;
    bool IsVertical = true;
    float ScrollSensitivity = 40.0f; // canvas units per wheel step

    glm::vec2 ContentOffset() const { return offset_; }
    void SetContentOffset(glm::vec2 offset);
    // The largest offset the content allows.
    glm::vec2 MaxOffset() const;
    // Scrolled position 0..1 per axis (0 at the top left).
    glm::vec2 NormalizedPosition() const;

    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override;
    bool WantsScroll() const override { return true; }
    void OnScroll(const PointerEventData& e) override;

protected:
    void LateUpdate() override { SetContentOffset(offset_); } // content size may have changed

private:
    float CanvasScale() const;
    glm::vec2 offset_{0.0f};
};

} // namespace eng
