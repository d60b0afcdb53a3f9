/*
 * Switches scenes by clearing the world and running a registered builder. LoadScene does so at
 * once, while LoadSceneAsync only records a pending load that Step counts down before calling
 * LoadScene itself. Builders are shared by the whole process; the active name and pending load
 * belong to each manager.
 */
#include "engine/scenes/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {
namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }
void SceneManager::Unregister(const std::string& name) { Builders().erase(name); }
SceneManager& SceneManager::Current() { return Runtime::Current().GetScenes(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Cannot load scene " + name + ": no such scene");
        return false;
    }
    return Build(name);
}

bool SceneManager::Build(const std::string& name) {
    const Builder builder = Builders()[name];  // a copy: the builder may register scenes
    // The old objects go before the builder runs, so a builder that throws does not bring the old
    // scene back, and active_ already holds the new name.
    Runtime::Current().GetWorld().DestroyAll(true);
    active_ = name;
    try {
        builder();
    } catch (const std::exception& e) {
        Log::Error("Error building scene " + name + ": " + e.what());
        return false;
    }
    SceneLoaded.Raise(name);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (loading_) {
        Log::Warning("Scene " + name + " asked while " + loading_->scene_ + " is loading");
        return loading_;
    }
    auto load = std::make_shared<SceneLoad>();
    load->scene_ = name;
    // An unknown name still gets a load, cut to one frame, so the next Step reports the failure
    // through Completed.
    load->frames_ = IsRegistered(name) ? asyncFrames_ : 1;
    load->framesLeft_ = load->frames_;
    loading_ = load;
    return load;
}

void SceneManager::Step() {
    if (!loading_) return;
    auto load = loading_;
    // With 10 frames the first Step leaves 9 and sets progress to 0.1, the ninth sets 0.9, and the
    // tenth builds the scene.
    if (--load->framesLeft_ > 0) {
        load->progress_ = static_cast<float>(load->frames_ - load->framesLeft_) / static_cast<float>(load->frames_);
        return;
    }
    // Released before building, so the builder or a handler can start another asynchronous load;
    // the local pointer keeps this one alive.
    loading_.reset();
    load->succeeded_ = LoadScene(load->scene_);
    load->progress_ = 1.0f;
    load->done_ = true;
    load->Completed.Raise();
    // Raised once: the handlers go with it, so one that holds the load (to read its result) leaves no cycle.
    load->Completed.Clear();
}

} // namespace eng
