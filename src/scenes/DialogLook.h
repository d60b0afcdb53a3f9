#pragma once
#include <glm/glm.hpp>

// The shared look of the game's dialogs and windows: colours, frame and the sizes of their parts.
namespace DialogLook {
constexpr glm::vec4 Panel{0.10f, 0.08f, 0.07f, 0.96f};
constexpr glm::vec4 Frame{0.62f, 0.48f, 0.25f, 1.0f};
constexpr glm::vec4 TitleText{0.96f, 0.84f, 0.52f, 1.0f};
constexpr glm::vec4 BodyText{0.92f, 0.90f, 0.86f, 1.0f};
constexpr glm::vec4 ConfirmButton{0.22f, 0.45f, 0.20f, 1.0f};
constexpr glm::vec4 CancelButton{0.45f, 0.16f, 0.13f, 1.0f};
constexpr glm::vec4 HelpShade{0.0f, 0.0f, 0.0f, 0.75f};
constexpr glm::vec4 Shade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr float ShadeReach = 4000.0f;  // beyond any screen edge, whatever the dialog's size
constexpr float FrameWidth = 4.0f;
constexpr float TitleHeight = 70.0f;
constexpr float ButtonRowHeight = 100.0f;
constexpr glm::vec2 ButtonSize{220.0f, 70.0f};
constexpr float Margin = 30.0f;
constexpr float DialogSideMargin = 0.22f;  // of the canvas width, each side
}  // namespace DialogLook
