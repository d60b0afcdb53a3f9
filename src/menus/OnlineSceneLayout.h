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

// What the two quest service scenes add to the menus' shapes (MenuWidgets): captions from the general texts, and
// a shade across the screen that holds a message and buttons (the loading and error panels).
class OnlineSceneLayout {
public:
    OnlineSceneLayout() = delete;

    static constexpr glm::vec4 SHADE{0.0f, 0.0f, 0.0f, 0.8f};

    // The menus' title bar with its "ButtonBack", the title a text of the general texts.
    static void TitleBar(eng::GameObject* canvas, const std::string& titleKey, BaseUIScene* scene);
    // A button with a caption of the general texts calling `clicked`.
    static eng::Button* Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, const std::string& captionKey, std::function<void()> clicked);
    // A shade over the whole canvas, taking the pointer, with a message in its middle (child "Message").
    static eng::GameObject* ShadePanel(const std::string& name, eng::GameObject* canvas, eng::Text** message);
};
