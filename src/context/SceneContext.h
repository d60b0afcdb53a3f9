#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/GameSettings.h"
#include "core/records/HelpMessages.h"
#include "core/StackList.h"

// The part of the game context the scene framework reads and writes: the scene stack, the interstitial request,
// the player's settings and the help pages already shown. The game context hands over its records and the
// start-up hook when it starts; until then fresh records serve (headless tests set them directly).
class SceneContext {
public:
    SceneContext() = delete;

    // Names of the scenes to return to, the last one on top.
    static inline StackList<std::string> ScenesStack;
    static inline bool IsInterstitialRequested = false;
    static inline bool IsAdsEnabled = true;
    // The player's settings (sound, music, links); a default record until one is set.
    static GameSettings& Settings();
    static inline std::shared_ptr<GameSettings> settings;
    // The help pages shown before; saved when pages are added.
    static HelpMessages& HelpMsgs();
    static inline std::shared_ptr<HelpMessages> helpMsgs;
    // Loads the game's stores once; run when a scene object is created.
    static inline std::function<void()> Initialize;

    // Width over height of the screen is 1.9 or more.
    static bool IsScreenHighRatio();
    // Back to the start values (tests).
    static void Reset();
};
