#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/lang/DateTime.h"
#include "core/GVConsts.h"

namespace eng {
class Button;
class Component;
class GameObject;
class Light;
}

// Small interface operations shared by every scene: scene sounds by the sound setting, texts after a change of
// language, button texts, light kinds, colours and short dates.
class UIHelper {
public:
    UIHelper() = delete;

    // Destroys every child of the object (they go at the end of the frame).
    static void DestroyChildren(eng::GameObject* transform);
    // Sets the first text among the button's children.
    static void SetButtonText(eng::Button* btn, const std::string& text);

    static void InitSceneUI() { InitSceneSfx(); }
    // Every sound source of the active scene on or off by the sound setting.
    static void InitSceneSfx();
    static void InitSceneSfx(const std::vector<eng::GameObject*>& gameObjects);
    static void InitSceneSfx(eng::GameObject* go);
    // The objects of the sound sources under the component shown or hidden by the sound setting.
    static void InitComponentSfx(eng::Component* comp);

    static GVConsts::LevelLightTypes GetLevelLightType(const eng::Light* light);
    // "#RRGGBB", "0xRRGGBB", "RRGGBBAA"...: each channel a hexadecimal byte over 255, alpha 255 when absent.
    static glm::vec4 ParseColor(const std::string& hexstring);
    // In the current language's short date or time pattern.
    static std::string ToShortDateString(const DateTime& date);
    static std::string ToShortTimeString(const DateTime& date);
    // Every language text of the active scene loads its text again.
    static void LoadCurrentSceneLanguageResources();
};
