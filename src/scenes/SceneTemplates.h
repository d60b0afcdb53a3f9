#pragma once

// The object templates of the scene framework, built in code: the scene fader, the confirm and alert windows,
// the help panel and the music manager. Every dialog shares one look (title, body, a row of buttons) laid out
// for a canvas of REFERENCE_WIDTH x REFERENCE_HEIGHT.
class SceneTemplates {
public:
    SceneTemplates() = delete;

    static constexpr const char* SCENE_FADER = "Common/Prefabs/SceneFader";
    static constexpr const char* WINDOW_CONFIRM = "Common/Prefabs/WindowConfirm";
    static constexpr const char* WINDOW_ALERT = "Common/Prefabs/WindowAlert";
    static constexpr const char* HELP_PANEL = "Common/Prefabs/HelpPanel";
    static constexpr const char* MUSIC_MANAGER = "Common/Prefabs/MusicManager";

    static constexpr float REFERENCE_WIDTH = 1280.0f;
    static constexpr float REFERENCE_HEIGHT = 720.0f;

    // Registers every template; later calls do nothing.
    static void Register();
};
