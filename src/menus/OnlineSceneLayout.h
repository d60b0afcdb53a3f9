#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace eng {
class Button;
class GameObject;
class Text;
}
class BaseUIScene;

// The shapes the two quest service scenes share, on the 1280 x 720 reference canvas: the scene's object with its
// canvas, background and help panel, the title bar with its Back button, and a shade across the screen that
// holds a message and buttons (the loading and error panels).
class OnlineSceneLayout {
public:
    OnlineSceneLayout() = delete;

    static constexpr glm::vec4 BACKGROUND{0.07f, 0.06f, 0.05f, 1.0f};
    static constexpr glm::vec4 TITLE_TEXT{0.96f, 0.84f, 0.52f, 1.0f};
    static constexpr glm::vec4 SHADE{0.0f, 0.0f, 0.0f, 0.8f};

    // The scene's root object named after it and its canvas (returned in `canvas`).
    static eng::GameObject* SceneRoot(const std::string& sceneName, eng::GameObject*& canvas);
    // Gives the controller its canvas once it is added to the root.
    static void Attach(BaseUIScene* controller, eng::GameObject* canvas);
    // The title across the top (a language text) and the "ButtonBack" at its left.
    static void TitleBar(eng::GameObject* canvas, const std::string& titleKey, BaseUIScene* scene);
    // A button with a caption of the general texts calling `clicked`.
    static eng::Button* Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, const std::string& captionKey, std::function<void()> clicked);
    // A shade over the whole canvas, taking the pointer, with a message in its middle (child "Message").
    static eng::GameObject* ShadePanel(const std::string& name, eng::GameObject* canvas, eng::Text** message);
};
