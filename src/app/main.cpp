// Deepward: the command line, the back end choice and the start scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "core/BaseResourceManager.h"
#include "core/GVGameContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Tasks.h"
#include "engine/scenes/SceneManager.h"
#ifdef DEEPWARD_HAS_WINDOW
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace {

constexpr const char* kBootScene = "Boot";

void ApplyOptions(const CommandLine& options) {
    if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Root() / "logs" / "deepward.log");
    eng::Log::Info("Deepward starting, data folder " + eng::DataFolder::Root().string());
    if (!options.assetsDir.empty()) {
        eng::Resources::SetFolder(options.assetsDir);
        BaseResourceManager::SetResourceFolder(options.assetsDir);
    }
    if (options.hasSeed) {
        GVGameContext::Rnd.Seed(options.seed);
        eng::Random::SeedLooks(options.seed);
    }
}

// The window when the build has one and it is wanted; headless otherwise, or when the window cannot open
// (no display).
std::unique_ptr<eng::Backend> ChooseBackend(const CommandLine& options, eng::Runtime& runtime, bool& headless) {
    headless = true;
#ifdef DEEPWARD_HAS_WINDOW
    if (!options.headless) {
        eng::SdlBackendOptions window;
        std::sscanf(options.windowSize.c_str(), "%dx%d", &window.width, &window.height);
        window.fullscreen = options.fullscreen;
        window.antiAliasing = options.antiAliasing;
        window.screenshotFile = options.screenshot;
        window.screenshotFrame = options.frames > 0 ? options.frames : 1;
        if (auto backend = eng::CreateSdlBackend(window); backend && backend->Start(runtime)) {
            headless = false;
            return backend;
        }
        eng::Log::Warning("No window could be opened; running headless");
    }
#else
    (void)options;
    (void)runtime;
#endif
    return std::make_unique<eng::HeadlessBackend>();
}

} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    CLI::App app{"Deepward: a turn-based fantasy dungeon-crawler"};
    options.Register(app);
    CLI11_PARSE(app, argc, argv);
    ApplyOptions(options);

    eng::Runtime runtime;
    if (!eng::SceneManager::IsRegistered(kBootScene)) eng::SceneManager::Register(kBootScene, [] {});
    const std::string start = options.scene.empty() ? kBootScene : options.scene;
    if (!eng::SceneManager::Current().LoadScene(start)) return 2;

    bool headless = true;
    auto backend = ChooseBackend(options, runtime, headless);
    const long frames = runtime.Run(*backend, options.frames, options.FrameDelta(headless));
    eng::Log::Info("Deepward ends after " + std::to_string(frames) + " frames");
    eng::Tasks::WaitAll();
    return 0;
}
