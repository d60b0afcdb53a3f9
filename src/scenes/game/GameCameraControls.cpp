/*
 * Lays out a column of four camera buttons at the right edge and turns their presses into camera
 * input. Create builds them from one table, whose entries name the handler to call. The handlers
 * all end in RotateOrZoom, which feeds the player's camera input rather than moving the camera
 * itself.
 */
#include "scenes/game/GameCameraControls.h"

#include <exception>
#include <string>

#include "board/CameraEngine.h"
#include "board/Level.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// One row of the button table; clicked is a member function pointer, called on the component that
// Create makes.
struct ButtonSpec {
    const char* name;
    const char* label;
    glm::vec2 position;  // from the right edge's middle
    void (GameCameraControls::*clicked)();
};
constexpr float SIZE = 72.0f;
// The vertical offsets work out as -120, -40, 40 and 120: a step of 80, made of the 72 button and
// a gap of 8, centred on the edge's middle. A fifth button would need all of them shifted to stay
// centred.
const ButtonSpec BUTTONS[] = {
    {"btnCameraZoomIn", "+", {-20.0f - SIZE * 0.5f, -SIZE * 1.5f - 12.0f}, &GameCameraControls::CameraZoomInClicked},
    {"btnCameraZoomOut", "-", {-20.0f - SIZE * 0.5f, -SIZE * 0.5f - 4.0f}, &GameCameraControls::CameraZoomOutClicked},
    {"btnCameraRotateLeft", "<", {-20.0f - SIZE * 0.5f, SIZE * 0.5f + 4.0f},
     &GameCameraControls::CameraRotateLeftClicked},
    {"btnCameraRotateRight", ">", {-20.0f - SIZE * 0.5f, SIZE * 1.5f + 12.0f},
     &GameCameraControls::CameraRotateRightClicked},
};
}  // namespace

GameCameraControls* GameCameraControls::Create(eng::GameObject* canvas) {
    eng::GameObject* root = eng::GameObject::Create("GameCameraControls", canvas);
    root->AddComponent<eng::RectTransform>()->SetStretched();
    auto* controls = root->AddComponent<GameCameraControls>();
    for (const ButtonSpec& spec : BUTTONS) {
        eng::GameObject* button = eng::GameObject::Create(spec.name, root);
        button->AddComponent<eng::RectTransform>()->SetAnchoredBox({1.0f, 0.5f}, {SIZE, SIZE}, spec.position);
        button->AddComponent<eng::Image>()->Color = {0.2f, 0.15f, 0.1f, 0.8f};
        // The lambda outlives this loop, so it captures copies of the pointers and not the loop's
        // spec.
        const auto clicked = spec.clicked;
        button->AddComponent<eng::Button>()->Clicked.Add(controls, [controls, clicked] { (controls->*clicked)(); });
        eng::GameObject* label = eng::GameObject::Create("Label", button);
        label->AddComponent<eng::RectTransform>()->SetStretched();
        auto* text = label->AddComponent<eng::Text>();
        text->Value = spec.label;
        text->FontSize = 40.0f;
        text->Alignment = eng::TextAlignment::Center;
        text->Color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return controls;
}

// The factor is degrees for a rotation and a zoom step otherwise, with its sign giving the
// direction. A press without a level or camera input is dropped.
void GameCameraControls::RotateOrZoom(bool rotate, bool zoom, float factor) {
    try {
        Level* level = Level::Instance();
        eng::CameraInput* input = CameraEngine::PlayerInput();
        if (!level || !input) return;
        if (rotate) input->Rotate({factor, 0.0f});
        if (zoom) input->Zoom(factor);
        // Marked only after input was really fed; the early return above leaves the level
        // untouched.
        level->SetInputDirty();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
