/*
 * Chooses the camera rig's mode for turns and events and, separately, the figure it targets. The
 * rig is looked up anew on each call, so no pointer to it outlives a change of world. Switching
 * the mode here does not set the target; callers do that through the character methods.
 */
#include "board/CameraEngine.h"

#include <exception>
#include <string>

#include "board/Level.h"
#include "characters/CharacterVisual.h"
#include "characters/Enemy.h"
#include "core/GVGameContext.h"
#include "core/records/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"

eng::CameraRig* CameraEngine::Rig() {
    return eng::World::HasCurrent() ? eng::World::Current().FindObjectOfType<eng::CameraRig>(true) : nullptr;
}

eng::CameraInput* CameraEngine::PlayerInput() {
    eng::CameraRig* rig = Rig();
    // The pointer leads into the rig itself, so it must not be kept longer than the rig lives.
    return rig && rig->IsInputEnabled ? &rig->Input : nullptr;
}

// Sections are switched first, then the mode is set again on the rig directly, because this
// class's own SetMode returns early when the mode is already current.
void CameraEngine::InitializeForGame() {
    for (eng::CameraModeConfig* config : {GetRTSConfig(), GetRPGConfig()})
        if (config) config->UseSection(GAME_SECTION);
    // The current mode takes the game's distance and angles at once.
    if (eng::CameraRig* rig = Rig(); rig && rig->CurrentConfig()) rig->SetMode(rig->CurrentMode());
}

void CameraEngine::SetMode(int mode) {
    eng::CameraRig* rig = Rig();
    if (!rig || rig->CurrentMode() == mode) return;
    if (!rig->SetMode(mode)) eng::Log::Warning("Camera mode " + std::to_string(mode) + " is missing");
}

void CameraEngine::BeginPlayerTurn() { SetMode(STRATEGY_MODE); }

void CameraEngine::BeginCpuTurn() {
    // Without settings this is false, so the follow view is used.
    const bool isStatic = GVGameContext::Settings && GVGameContext::Settings->IsEnemyCameraStaticGet();
    SetMode(isStatic ? STRATEGY_MODE : FOLLOW_MODE);
}

void CameraEngine::BeginEventCamera() { SetMode(FOLLOW_MODE); }

eng::CameraModeConfig* CameraEngine::GetRTSConfig() {
    eng::CameraRig* rig = Rig();
    return rig ? rig->Config(STRATEGY_MODE) : nullptr;
}

eng::CameraModeConfig* CameraEngine::GetRPGConfig() {
    eng::CameraRig* rig = Rig();
    return rig ? rig->Config(FOLLOW_MODE) : nullptr;
}

void CameraEngine::CenterOnCharacter(const LevelCharacter& character) {
    try {
        eng::GameObject* figure = CharacterVisual::FigureOf(character);
        eng::CameraRig* rig = Rig();
        // A character without a figure leaves the previous target in place.
        if (figure && rig) rig->Target = figure;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error in CenterOnCharacter: ") + e.what());
    }
}

void CameraEngine::StopFollowingCharacter(const LevelCharacter& character) {
    eng::CameraRig* rig = Rig();
    eng::GameObject* figure = CharacterVisual::FigureOf(character);
    // The comparison keeps a late release harmless: if the camera has moved on from A to B,
    // letting go of A does not drop B.
    if (rig && figure && rig->Target.Get() == figure) rig->Target.Reset();
}

void CameraEngine::StartFollowingEnemy(const Level& level) {
    if (level.CurrentEnemy) CenterOnCharacter(*level.CurrentEnemy);
}
