#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/objects/World.h"
#include "engine/routines/Scheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/time/Time.h"

namespace eng {

class Backend;

// The game loop. One runtime is current at a time; it owns the world and steps one frame in this order:
//   1. time advances; tasks posted to the main thread run;
//   2. input: the back end's events are raised through InputReceived (focus and minimise become application
//      pause, a quit request quits);
//   3. Start/Update of every active component;
//   4. due delayed calls and routines;  5. asynchronous scene loads;  6. tweens;  7. LateUpdate;
//   8. destroys whose delay has passed; what was destroyed this frame is freed;
//   9. the back end draws and plays the frame's audio.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    World& GetWorld() { return world_; }
    Scheduler& GetScheduler() { return scheduler_; }
    TweenEngine& GetTweens() { return tweens_; }
    SceneManager& GetScenes() { return scenes_; }
    // The back end that feeds input and draws; none (tests) means no input and no drawing.
    void SetBackend(Backend* backend) { backend_ = backend; }
    Backend* GetBackend() const { return backend_; }
    // The screen size of the back end (1280 x 720 without one).
    glm::ivec2 ScreenSize() const;

    // Runs one frame of `deltaSeconds` of unscaled time; with `frames` > 1, one frame standing for that many: the
    // clock advances exactly as by them (SecondsUntilDue says how many can be run through so).
    void Step(float deltaSeconds, int frames = 1);
    // Runs frames until Quit or `maxFrames` (negative: no limit). fixedDelta > 0 steps every frame by it;
    // otherwise by the real time since the last frame (at most 0.25 s). Between frames the back end sleeps until
    // NextWakeTime, except in a run bounded by maxFrames. Returns the frames run.
    long Run(Backend& backend, long maxFrames = -1, float fixedDelta = 0.0f);

    // The events of the current frame, in arrival order.
    const std::vector<InputEvent>& FrameInput() const { return frameInput_; }
    // Raised for each input event of the frame, before the component steps.
    Event<const InputEvent&> InputReceived;

    // Application pause (focus lost, minimised, phone in the background): OnApplicationPause reaches every
    // component when the state changes.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    // OnApplicationQuit reaches every component once; Run stops after the frame.
    void Quit();
    bool IsQuitting() const { return quitting_; }
    // From then on SIGINT and SIGTERM make the current runtime quit at its next frame, so the program ends as it
    // ends by itself (its temporary folders removed); a second signal ends it at once.
    static void QuitOnSignals();

    // Asks for another frame soon: a component whose Update changes what is seen calls it every frame it does, so
    // a window that sleeps while nothing moves keeps drawing.
    void KeepAwake() { keepAwake_ = true; }
    // When the next frame is needed, in Clock::MonotonicSeconds: now while something animates, the earliest due
    // delayed call or routine otherwise, nullopt when nothing is due (sleep until input).
    std::optional<double> NextWakeTime() const;
    // Seconds of unscaled time until a delayed call, a routine or a destroy is due, whatever keeps a window
    // drawing: 0 while a tween runs, a scene loads or a task waits for the main thread, nullopt when nothing is due.
    std::optional<double> SecondsUntilDue() const;

private:
    void HandleInput();

    // Declared before the world, so they outlive the objects whose calls, routines and tweens they hold.
    Scheduler scheduler_;
    TweenEngine tweens_;
    SceneManager scenes_;
    World world_;
    Backend* backend_ = nullptr;
    std::vector<InputEvent> frameInput_;
    bool paused_ = false;
    bool quitting_ = false;
    bool keepAwake_ = false;
    double lastInputAt_ = -1.0;
    Runtime* previous_ = nullptr;
};

} // namespace eng
