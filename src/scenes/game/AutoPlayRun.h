#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "scenes/game/AutoPlayStats.h"

class EditorLevelInfo;
class EditorQuestInfo;
class GameScene;
class LevelCharacter;

namespace eng {
class Runtime;
}

// Plays one level by the automatic play mode from start to result, in the caller's runtime with fixed steps.
// Nothing is drawn, so a wait in which only the looks would move (no walk, no tween, nothing due) is run through
// as one step standing for its frames: the clock reads as it would after them, so every call and routine falls
// due on the frame it always did, and every rule and random draw stays as it was.
class AutoPlayRun {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    // A run that has not ended by then stops with the turn-limit outcome.
    static constexpr long MAX_FRAMES = 200000;

    // The default party of four, their statistics set.
    static std::vector<std::shared_ptr<LevelCharacter>> CreateDefaultParty();
    // A generated level of the default options; the seed feeds the rules' random sources.
    static AutoPlayStats PlayGenerated(eng::Runtime& runtime, uint32_t seed);
    static AutoPlayStats Play(eng::Runtime& runtime, const EditorLevelInfo& levelInfo,
                              std::shared_ptr<EditorQuestInfo> quest = nullptr);
    // The current save slot's dungeon, as the game starts it.
    static AutoPlayStats PlayCurrentSlot(eng::Runtime& runtime);

private:
    // How many frames the next step may stand for (at least 1, at most framesLeft).
    static int FramesToRunThrough(const eng::Runtime& runtime, const GameScene& scene, long framesLeft);
    // Runs a game scene given its level by `prepare` (nothing: the slot's) to its result.
    static AutoPlayStats Run(eng::Runtime& runtime, const std::function<void(GameScene&)>& prepare);
};
