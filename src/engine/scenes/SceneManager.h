#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace eng {

// The progress of an asynchronous scene load.
class SceneLoad {
public:
    const std::string& SceneName() const { return scene_; }
    // 0 when asked, growing over the frames of the load, 1 once the new scene is built.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // False when no scene of that name is registered (or its builder failed).
    bool Succeeded() const { return succeeded_; }
    // Raised once, on the frame the load ends (after the new scene is built, or failed).
    Event<> Completed;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = false;
    int framesLeft_ = 0;
    int frames_ = 1;
};

// Scenes are builder functions registered by name; loading one destroys every object that does not survive scene
// loads, then runs the builder, which creates the scene's objects in the current world.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene. Registrations are shared by every runtime.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void Unregister(const std::string& name);
    // The current runtime's scene manager.
    static SceneManager& Current();

    // Loads a scene now; false, with a logged error and nothing changed, when no scene has that name.
    bool LoadScene(const std::string& name);
    // Loads a scene over the next frames (see SetAsyncFrames); the old scene stays until the last of them.
    // While a load runs, asking again returns the running load.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Frames an asynchronous load takes (at least 1; default 10).
    void SetAsyncFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }
    bool IsLoading() const { return loading_ != nullptr; }
    // The name of the last scene loaded ("" before the first).
    const std::string& ActiveSceneName() const { return active_; }
    // Raised with the scene's name after a scene was built.
    Event<const std::string&> SceneLoaded;

    // Advances an asynchronous load; the runtime calls it once per frame.
    void Step();

private:
    bool Build(const std::string& name);
    std::string active_;
    std::shared_ptr<SceneLoad> loading_;
    int asyncFrames_ = 10;
};

} // namespace eng
