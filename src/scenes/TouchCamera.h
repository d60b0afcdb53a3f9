#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "scenes/BaseUI.h"

// Touch control of a camera seen as orthographic (orthographicSize is half the height it shows, in world
// units): one finger pans, two fingers pan by their midpoint and pinch to zoom.
class TouchCamera : public BaseUI {
public:
    std::array<std::optional<glm::vec2>, 2> oldTouchPositions;
    glm::vec2 oldTouchVector{0.0f};
    float oldTouchDistance = 0.0f;
    float orthographicSize = 5.0f;

    // One frame with these finger positions (screen pixels); Update feeds it the fingers held now.
    void Step(const std::vector<glm::vec2>& touches, float pixelHeight);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Pan(glm::vec2 oldPoint, glm::vec2 newPoint, float pixelHeight);

    std::vector<std::pair<int, glm::vec2>> fingers_;  // finger id, position
    uint64_t inputToken_ = 0;
};
