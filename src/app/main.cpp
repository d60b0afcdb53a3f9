// Deepward: the command line, the back end choice and the start scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "core/lang/BaseResourceManager.h"
#include "core/GVGameContext.h"
#include "core/storage/StorageEngine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Tasks.h"
#include "engine/scenes/SceneManager.h"
#include "generator/GenerateCommand.h"
#include "board/LevelHelper.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "context/GVContext.h"
#include "menus/MenuScenes.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameSceneBuilder.h"
#ifdef DEEPWARD_HAS_WINDOW
#include "engine/backend/sdl/SdlBackend.h"
#endif

namespace {

void ApplyOptions(const CommandLine& options) {
    if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Root() / "logs" / "deepward.log");
    eng::Log::Info("Deepward starting, data folder " + eng::DataFolder::Root().string());
    StorageEngine::RemoveStaleTemporaryFiles();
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
    auto backend = std::make_unique<eng::HeadlessBackend>();
    // A headless run without an end keeps to the clock: one fixed step per step of wall time.
    if (options.frames < 0) backend->SetPacing(options.FrameDelta(true));
    return backend;
}

// Automatic play runs in a fresh temporary data folder unless one is given, so it never touches a player's saves.
int RunAutoPlay(const CommandLine& options) {
    eng::Runtime runtime;
    AutoPlayStats stats;
    if ((options.quest.empty() && !options.continueGame) || options.generated) {
        stats = AutoPlayRun::PlayGenerated(runtime, options.hasSeed ? options.seed : 0);
    } else if (options.continueGame) {
        if (!GameSceneBuilder::LoadLastPlayingSlot()) {
            std::cout << "autoplay: no saved game to resume" << std::endl;
            return 1;
        }
        stats = AutoPlayRun::PlayCurrentSlot(runtime);
    } else {
        if (!GameSceneBuilder::CreateFreshSlot(options.quest, options.level)) {
            std::cout << "autoplay: no level " << options.level << " in quest " << options.quest << std::endl;
            return 1;
        }
        stats = AutoPlayRun::PlayCurrentSlot(runtime);
    }
    std::cout << stats.Line() << std::endl;
    // A level that never came into play is a failure, whatever the line says.
    return stats.Outcome == AutoPlayStats::Outcomes::StartFailed ? 1 : 0;
}

// A generated level of the default options in the game scene, with the default party; false when none came out.
bool PrepareGeneratedLevel() {
    EditorLevelInfo levelInfo;
    LevelHelper::LoadRandomLevel(levelInfo);
    if (levelInfo.MapItems.empty()) return false;
    GameSceneBuilder::Register();
    GameSceneBuilder::SetLevel(nullptr, std::move(levelInfo), AutoPlayRun::CreateDefaultParty(), false);
    return true;
}

// A quest's level (built-in or downloaded) is played as the game plays it: from a fresh save slot in the data
// folder, or from the slot saved last when resuming.
bool PrepareQuestLevel(const CommandLine& options) {
    const bool ready = options.continueGame ? GameSceneBuilder::LoadLastPlayingSlot()
                                            : GameSceneBuilder::CreateFreshSlot(options.quest, options.level);
    if (!ready) return false;
    GameSceneBuilder::Register();
    return true;
}

// A fresh data folder for one run, removed with everything in it when the run ends, whichever way main returns.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deepward-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryDataFolder() {
        if (path_.empty()) return;
        eng::Tasks::WaitAll();  // nothing may still write there
        eng::Log::CloseFile();
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        if (error) std::cerr << "Cannot remove the temporary data folder " << path_ << ": " << error.message() << "\n";
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    CLI::App app{"Deepward: a turn-based fantasy dungeon-crawler"};
    options.Register(app);
    CLI11_PARSE(app, argc, argv);
    if (options.hasGenerate) return RunGenerateCommand(options.generateSeed, std::cout);
    // Automatic play and generated levels use a fresh temporary folder, removed when the run ends; every game a
    // player plays (the menus, a quest's level started directly, a resumed game) is the player's own, in the data
    // folder.
    const bool isThrowaway = options.autoplay || options.generated;
    std::optional<TemporaryDataFolder> temporary;
    if (isThrowaway && !options.continueGame && options.dataDir.empty()) {
        temporary.emplace();
        options.dataDir = temporary->Path().string();
    }
    ApplyOptions(options);
    eng::Runtime::QuitOnSignals();
    if (options.autoplay) return RunAutoPlay(options);

    eng::Runtime runtime;
    bool headless = true;
    auto backend = ChooseBackend(options, runtime, headless);
    if (headless && !options.screenshot.empty()) {
        // A headless run draws nothing, so there is no picture to write.
        std::cerr << "deepward: --screenshot needs a window, and this run is headless ("
                  << (options.headless ? "--headless was given" : "no window could be opened") << ")" << std::endl;
        return 1;
    }
    if (headless && !options.headless && options.frames < 0) {
        // Headless with nothing that ends it would run unseen for ever.
        std::cerr << "deepward: the game's window needs a display, and none could be opened; use --headless with "
                     "--frames N, or --autoplay"
                  << std::endl;
        return 2;
    }
    MenuScenes::Register();
    std::string start = options.scene.empty() ? MenuScenes::START_SCENE : options.scene;
    if (options.scene.empty() && (options.generated || !options.quest.empty() || options.continueGame)) {
        if (!(options.generated ? PrepareGeneratedLevel() : PrepareQuestLevel(options))) return 1;
        start = GameSceneBuilder::SCENE_NAME;
    }
    // Whatever the game starts in, going back from it leads to the main menu.
    if (start != MenuScenes::START_SCENE) GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
    eng::Log::Info("Start scene " + start);
    if (!eng::SceneManager::Current().LoadScene(start)) return 2;

    const long frames = runtime.Run(*backend, options.frames, options.FrameDelta(headless));
    eng::Log::Info("Deepward ends after " + std::to_string(frames) + " frames");
    eng::Tasks::WaitAll();
    return 0;
}
