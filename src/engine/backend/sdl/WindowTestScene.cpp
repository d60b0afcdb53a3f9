/*
 * Builds a small fixed world in code and makes it available by name. A static initialiser calls
 * Register, which hands Build to the scene manager; Build then creates the 3D objects first and
 * the canvas with its widgets second. TestSpinner animates one box for a limited time and keeps
 * the loop awake only while it does.
 */
#include "engine/backend/sdl/WindowTestScene.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

// The last step is cut to the time left, so the end pose does not depend on the frame rate: at
// 0.95 s a frame of 0.1 s counts as 0.05 s. With the defaults the object ends half a turn round
// and 0.4 higher. Once finished it returns before KeepAwake, which lets the loop go idle.
void TestSpinner::Update() {
    if (elapsed_ >= seconds) return;
    const float step = std::min(Time::DeltaTime(), seconds - elapsed_);
    elapsed_ += step;
    GameObject* owner = Owner();
    // Multiplying from the left turns the object about its parent's vertical axis, not its own
    // tilted one.
    owner->localRotation =
        glm::angleAxis(glm::two_pi<float>() * turnsPerSecond * step, glm::vec3(0, 1, 0)) * owner->localRotation;
    owner->localPosition.y += risePerSecond * step;
    Runtime::Current().KeepAwake();
}

namespace {

std::shared_ptr<Material> Colored(const std::string& name, glm::vec3 color) {
    Material material;
    material.Name = name;
    material.Color = glm::vec4(color, 1.0f);
    return MaterialLibrary::Instance().Define(material);
}

// Returns the new object so a caller can add further components, as the spinner does.
GameObject* Piece(const std::string& name, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                  glm::vec3 position) {
    GameObject* object = GameObject::Create(name);
    object->localPosition = position;
    object->AddComponent<MeshComponent>(std::move(mesh), std::move(material));
    return object;
}

void BuildWorld() {
    GameObject* camera = GameObject::Create("Camera");
    camera->localPosition = {0.0f, 7.0f, 9.0f};
    // The direction is the negated position, so the camera looks straight at the origin.
    camera->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(0.0f, -7.0f, -9.0f)), glm::vec3(0, 1, 0));
    camera->AddComponent<Camera>()->ClearColor = {0.05f, 0.05f, 0.1f, 1.0f};

    GameObject* sun = GameObject::Create("Sun");
    sun->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(-0.3f, -1.0f, -0.5f)), glm::vec3(0, 1, 0));
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->Type = Light::Kind::Directional;
    sunLight->Intensity = 0.8f;
    GameObject* torch = GameObject::Create("Torch");
    torch->localPosition = {-3.0f, 1.5f, 1.0f};
    auto* torchLight = torch->AddComponent<Light>();
    torchLight->Color = {1.0f, 0.7f, 0.4f};
    torchLight->Range = 5.0f;
    auto* sparks = torch->AddComponent<ParticleEmitter>();
    sparks->Duration = 0.8f;
    sparks->Lifetime = 0.6f;

    Piece("Floor", Mesh::Plane(20.0f, 20.0f), Colored("TestFloor", WindowTestScene::FloorColor), {0, 0, 0});
    auto boxMaterial = Colored("TestBox", {0.6f, 0.55f, 0.5f});
    // The boxes share one material and stand at z = -2, 0 and 2.
    for (int i = 0; i < 3; ++i)
        Piece("Box" + std::to_string(i), Mesh::Box(), boxMaterial, {3.0f, 0.5f, -2.0f + 2.0f * i});
    Piece("Spinner", Mesh::Box({0.8f, 0.8f, 0.8f}), Colored("TestSpinner", {0.3f, 0.4f, 0.9f}), {-3.0f, 0.5f, -1.0f})
        ->AddComponent<TestSpinner>();
}

void BuildWidgets() {
    EventSystem::Instance();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Matches the size ButtonRect is given for, so on a 1280 x 720 screen one canvas unit is one
    // pixel.
    canvas->AddComponent<CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};

    const float* r = WindowTestScene::ButtonRect;
    GameObject* button = GameObject::Create("Button", canvas);
    // ButtonRect holds the position first, but the size goes in before it here: 320 x 100 at (80,
    // 560), covering x 80 to 400 and y 560 to 660.
    button->AddComponent<RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {r[2], r[3]}, {r[0], r[1]});
    button->AddComponent<Image>()->Color = glm::vec4(WindowTestScene::ButtonColor, 1.0f);
    button->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label", button);
    label->AddComponent<RectTransform>()->SetStretched();
    auto* labelText = label->AddComponent<Text>();
    // The letters outside ASCII only show when the text passes through as UTF-8 and the font has
    // their glyphs.
    labelText->Value = "Käse & Crème: 5 €";
    labelText->FontSize = 30.0f;
    labelText->Alignment = TextAlignment::Center;
    labelText->Color = {1.0f, 1.0f, 1.0f, 1.0f};

    GameObject* title = GameObject::Create("Title", canvas);
    title->AddComponent<RectTransform>()->SetAnchoredBox({0.5f, 0.0f}, {900.0f, 80.0f}, {0.0f, 24.0f});
    auto* titleText = title->AddComponent<Text>();
    titleText->Value = "Deepward – window test";
    titleText->FontSize = 56.0f;
    titleText->Alignment = TextAlignment::Top;
}

} // namespace

namespace {
// The comma expression exists to run Register before main. SceneManager must therefore be usable
// during static initialisation, whatever order the files' statics start in.
const bool registered = (WindowTestScene::Register(), true);
}

// The check lets Register be called again after the start without registering the name twice.
void WindowTestScene::Register() {
    if (!SceneManager::IsRegistered(Name)) SceneManager::Register(Name, &WindowTestScene::Build);
}

void WindowTestScene::Build() {
    BuildWorld();
    BuildWidgets();
}

} // namespace eng
