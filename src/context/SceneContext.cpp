/*
 * Creates the settings and help records on first use, resets the shared scene state and measures
 * the screen's shape.
 */
#include "context/SceneContext.h"

#include "engine/ui/Canvas.h"

bool SceneContext::IsScreenHighRatio() {
    const glm::vec2 screen = eng::Canvas::ScreenSize();
    // The height test avoids a division by zero. For example, 2000 x 1000 gives 2.0 and passes;
    // 1920 x 1080 gives about 1.78 and does not.
    return screen.y > 0.0f && screen.x / screen.y >= 1.9f;
}

void SceneContext::Reset() {
    ScenesStack.Clear();
    IsInterstitialRequested = false;
    IsAdsEnabled = true;
    settings.reset();
    helpMsgs.reset();
    Initialize = nullptr;
}

GameSettings& SceneContext::Settings() {
    if (!settings) settings = std::make_shared<GameSettings>();
    return *settings;
}

HelpMessages& SceneContext::HelpMsgs() {
    if (!helpMsgs) helpMsgs = std::make_shared<HelpMessages>();
    return *helpMsgs;
}
