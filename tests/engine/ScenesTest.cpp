/*
 * Checks how scenes replace each other, how object templates are built and how assets are found,
 * with most weight on what happens when a name is unknown. Scenes and templates are registered as
 * functions under a name, and loading or instantiating runs the function against the current
 * runtime. Registrations, the asset folder and the log listener are global, so the helpers here
 * put the last two back when a test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/scenes/SceneManager.h"

namespace {

// Counts the warnings logged while it lives.
struct WarningCounter {
    std::vector<std::string> warnings;
    WarningCounter() {
        // The listener keeps a pointer to this counter, so the destructor has to remove it before
        // the object goes; otherwise the next log line would reach a dead object.
        eng::Log::SetListener([this](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Warning) warnings.push_back(text);
        });
    }
    ~WarningCounter() { eng::Log::SetListener(nullptr); }
};

// Registering creates nothing yet: the functions run at load time and build their objects in the
// world of that moment.
void RegisterScenes() {
    eng::SceneManager::Register("Menu", [] {
        eng::GameObject::Create("MenuCanvas");
        eng::GameObject::Create("MenuCamera");
    });
    eng::SceneManager::Register("Dungeon", [] { eng::GameObject::Create("Board"); });
}

TEST(Scenes, LoadKeepsOnlySurvivingObjects) {
    eng::Runtime runtime;
    RegisterScenes();
    auto& scenes = eng::SceneManager::Current();
    ASSERT_TRUE(scenes.LoadScene("Menu"));
    auto* music = eng::GameObject::Create("Music");
    music->SetSurvivesSceneLoads(true);
    // Carries no survival flag of its own; it stays because its root does.
    eng::GameObject::Create("Child", music);
    eng::Ref<eng::GameObject> canvas = runtime.GetWorld().Find("MenuCanvas");
    ASSERT_TRUE(canvas);

    ASSERT_TRUE(scenes.LoadScene("Dungeon"));
    // The old scene is gone as soon as LoadScene returns, with no step in between.
    EXPECT_FALSE(canvas);
    std::vector<std::string> names;
    for (auto* root : runtime.GetWorld().Roots()) names.push_back(root->Name());
    // The survivor keeps its place ahead of the objects the new scene creates.
    EXPECT_EQ(names, (std::vector<std::string>{"Music", "Board"}));
    EXPECT_NE(music->FindChild("Child"), nullptr);
    EXPECT_EQ(scenes.ActiveSceneName(), "Dungeon");

    EXPECT_FALSE(scenes.LoadScene("Nowhere"));  // nothing changes
    EXPECT_EQ(runtime.GetWorld().RootCount(), 2u);
    EXPECT_EQ(scenes.ActiveSceneName(), "Dungeon");
}

TEST(Scenes, AsyncLoadReportsProgressOverFramesThenCompletes) {
    eng::Runtime runtime;
    RegisterScenes();
    auto& scenes = eng::SceneManager::Current();
    scenes.LoadScene("Menu");
    // Spreads the load over four steps, so each adds a quarter to the progress.
    scenes.SetAsyncFrames(4);
    auto load = scenes.LoadSceneAsync("Dungeon");
    int completed = 0;
    load->Completed.Add([&] {
        ++completed;
        // The handler runs after the new scene has been built, so it can already look up its
        // objects.
        EXPECT_NE(runtime.GetWorld().Find("Board"), nullptr);
    });
    // While a load is running, a second request returns the running one and its own scene name is
    // not used: the result is still the Dungeon.
    EXPECT_EQ(scenes.LoadSceneAsync("Menu"), load);  // one load at a time
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.016f);
        progress.push_back(load->Progress());
        // During the first three steps the old scene stays whole. The swap comes in the fourth,
        // together with progress 1.0, and the fifth step changes nothing and does not raise
        // Completed again.
        if (i < 3) {
            EXPECT_NE(runtime.GetWorld().Find("MenuCanvas"), nullptr);
        }
    }
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Succeeded());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.GetWorld().Find("MenuCanvas"), nullptr);

    auto failed = scenes.LoadSceneAsync("Nowhere");
    // A handler that holds the load to read its result leaves no cycle behind: it is dropped once raised.
    failed->Completed.Add([failed] { EXPECT_FALSE(failed->Succeeded()); });
    // An unknown name fails in the first step, without waiting out the four frames set above.
    runtime.Step(0.016f);
    EXPECT_TRUE(failed->IsDone());
    EXPECT_FALSE(failed->Succeeded());
    // Only the local variable still holds the load, so both the handler's copy and the manager's
    // are released.
    EXPECT_EQ(failed.use_count(), 1);
    EXPECT_NE(runtime.GetWorld().Find("Board"), nullptr);
}

TEST(ObjectTemplates, InstantiateBuildsUnderTheParentOrAPlaceholderWithOneWarning) {
    eng::Runtime runtime;
    eng::Resources::ClearCache();
    eng::ObjectTemplates::Register("Common/Prefabs/Door", [](eng::GameObject* parent) {
        auto* door = eng::GameObject::Create("Door", parent);
        eng::GameObject::Create("Hinge", door);
        return door;
    });
    auto* board = eng::GameObject::Create("Board");
    auto* door = eng::Instantiate("Common/Prefabs/Door", board);
    EXPECT_EQ(door->Parent(), board);
    EXPECT_NE(door->FindChild("Hinge"), nullptr);

    // Created after the registered template was used, so it counts just the warnings of the two
    // failed calls below.
    WarningCounter counter;
    auto* first = eng::Instantiate("Common/Prefabs/Missing", board);
    auto* second = eng::Instantiate("Common/Prefabs/Missing");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The placeholder takes the last part of the path as its name and still goes under the
    // requested parent, so callers get a usable object.
    EXPECT_EQ(first->Name(), "Missing");
    EXPECT_EQ(first->Parent(), board);
    EXPECT_EQ(counter.warnings.size(), 1u);
}

// Points the global asset folder at the test fixtures and restores the default afterwards, so
// other tests do not load from the fixtures.
struct ResourcesTest : ::testing::Test {
    void SetUp() override { eng::Resources::SetFolder(std::string(DEEPWARD_TEST_DIR) + "/fixtures/assets"); }
    void TearDown() override { eng::Resources::SetFolder(DEEPWARD_DEFAULT_ASSETS_DIR); }
};

TEST_F(ResourcesTest, LoadsByResourcePathWithOrWithoutExtension) {
    EXPECT_EQ(eng::Resources::LoadText("Configs/greeting"), "hello=world\n");  // byte-order mark removed
    EXPECT_EQ(eng::Resources::LoadText("Configs/greeting.txt"), "hello=world\n");
    const auto camera = eng::Resources::LoadJson("Configs/camera");
    EXPECT_EQ(camera.value("mode", ""), "Top");
    const auto picture = eng::Resources::LoadPicture("Pictures/red");
    EXPECT_FALSE(picture.isPlaceholder);
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_GT(picture.bytes->size(), 24u);
}

TEST_F(ResourcesTest, MissingOrUnsafeGivesPlaceholderAndOneWarningPerPath) {
    WarningCounter counter;
    for (int i = 0; i < 3; ++i) {
        const auto picture = eng::Resources::LoadPicture("Pictures/none");
        EXPECT_TRUE(picture.isPlaceholder);
        EXPECT_EQ(picture.width, 1);
        EXPECT_TRUE(picture.bytes->empty());
        EXPECT_EQ(eng::Resources::LoadText("Texts/none"), "");
    }
    // Three rounds over two missing paths give 2 warnings, not 6: a path is reported once. The
    // missing JSON file below brings the third, while the malformed one adds none.
    EXPECT_EQ(counter.warnings.size(), 2u);
    EXPECT_TRUE(eng::Resources::LoadJson("Configs/broken").is_null());  // an error, not a warning
    EXPECT_TRUE(eng::Resources::LoadJson("Configs/none").is_null());
    EXPECT_EQ(counter.warnings.size(), 3u);
    // These leave the asset folder in three ways: a leading parent step, an absolute path, and one
    // that goes down one folder and then up two.
    for (const char* unsafe : {"../ScenesTest.cpp", "/etc/passwd", "Configs/../../ScenesTest.cpp"})
        EXPECT_FALSE(eng::Resources::Resolve(unsafe).has_value()) << unsafe;
    EXPECT_TRUE(eng::Resources::Exists("Configs/camera"));
}

} // namespace
