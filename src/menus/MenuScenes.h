#pragma once
#include <string>

// The menu scenes by name: every scene the menus navigate to, registered with the engine's scene manager.
class MenuScenes {
public:
    MenuScenes() = delete;

    // The scene the game starts in.
    static constexpr const char* START_SCENE = "MainMenuScene";

    // Registers every menu scene and the game scene; later calls do nothing.
    static void Register();
    // Whether a menu scene has that name.
    static bool IsMenuScene(const std::string& name);
};
