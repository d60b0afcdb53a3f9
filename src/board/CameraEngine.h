#pragma once

class Level;
class LevelCharacter;

namespace eng {
class CameraInput;
class CameraModeConfig;
class CameraRig;
}  // namespace eng

// Which view the game camera takes and what it follows: the top-down strategy view (mode 1) in the player's turn,
// the view that follows a character (mode 2) for the enemies and for events. It keeps no state of its own: it
// works on the scene's camera rig and does nothing where there is none (a headless run without a camera).
class CameraEngine {
public:
    static constexpr int STRATEGY_MODE = 1;
    static constexpr int FOLLOW_MODE = 2;
    static constexpr const char* GAME_SECTION = "GameConfig";

    CameraEngine() = delete;

    // The scene's camera rig, or null.
    static eng::CameraRig* Rig();
    // The camera input the player's gestures and buttons feed, or null when there is no rig or it takes no input.
    static eng::CameraInput* PlayerInput();

    // --- modes
    // Every camera mode reads the game's section of its configuration.
    static void InitializeForGame();
    static void BeginPlayerTurn();
    // The follow view, or the strategy view when the player wants a static enemy camera.
    static void BeginCpuTurn();
    static void BeginEventCamera();
    // The configuration of mode 1 / mode 2; null when that mode is missing.
    static eng::CameraModeConfig* GetRTSConfig();
    static eng::CameraModeConfig* GetRPGConfig();
    static void ActivateDeadCamera() {}
    static void ActivateActionCamera(LevelCharacter&) {}

    // --- what the camera follows
    // The camera follows the character's figure; nothing when it has none.
    static void CenterOnCharacter(const LevelCharacter& character);
    // The camera lets go of the character if it follows it.
    static void StopFollowingCharacter(const LevelCharacter& character);
    static void StartFollowingEnemy(const Level& level);

private:
    // Switches mode unless the rig is in it already, so the player's zoom and turn survive a repeated request.
    static void SetMode(int mode);
};
