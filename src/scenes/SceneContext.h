#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/StackList.h"

// The part of the game context the scene framework reads and writes: the scene stack, the interstitial request,
// the sound and music switches and the help pages already shown. The game context fills the hooks when it
// starts; until then these plain values serve (headless tests set them directly).
class SceneContext {
public:
    SceneContext() = delete;

    // Names of the scenes to return to, the last one on top.
    static inline StackList<std::string> ScenesStack;
    static inline bool IsInterstitialRequested = false;
    static inline bool IsAdsEnabled = true;
    static inline bool IsSoundOn = true;
    static inline bool IsMusicOn = true;
    // Help codes shown before; SaveHelpMessages stores them.
    static inline std::vector<std::string> DisplayedHelpCodes;
    static inline std::function<void()> SaveHelpMessages;
    // Loads the game's stores once; run when a scene object is created.
    static inline std::function<void()> Initialize;

    // Width over height of the screen is 1.9 or more.
    static bool IsScreenHighRatio();
    // Back to the start values (tests).
    static void Reset();
};
