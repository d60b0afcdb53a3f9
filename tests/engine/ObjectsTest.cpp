/*
 * Checks the life cycle of game objects and components, the object tree, weak references and
 * scaled time, all driven by hand through Runtime::Step. A Journal component writes each life step
 * it receives into a vector, and the tests compare that vector with the exact order they expect.
 * Destroying takes effect for references and callbacks within the Destroy call, while the
 * components are counted as gone after a later step. Each test makes its own Runtime before it
 * creates objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

// Records its life steps into a shared journal as "name:Step".
class Journal : public eng::Component {
public:
    Journal(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { log_.push_back(tag_ + ":" + step); }
    std::vector<std::string>& log_;
    std::string tag_;
};

// Adds no behaviour of its own; it gives the lookup and reference tests a type to search for.
class Marker : public eng::Component {};

using Log = std::vector<std::string>;

TEST(GameObject, LifeStepsInOrder) {
    Log log;  // outlives the runtime, whose end destroys the objects that write to it
    eng::Runtime runtime;
    auto* object = eng::GameObject::Create("A");
    object->AddComponent<Journal>(log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    // Awake and OnEnable already ran inside AddComponent. Start waits for the first step, where it
    // comes just before the first Update, and does not repeat in the second.
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));

    log.clear();
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(true);  // no change, no second call
    runtime.SetApplicationPaused(false);
    runtime.Quit();
    EXPECT_EQ(log, (Log{"a:Pause", "a:Resume", "a:Quit"}));

    log.clear();
    // Both closing calls happen inside Destroy, without another step.
    eng::Destroy(object);
    EXPECT_EQ(log, (Log{"a:OnDisable", "a:OnDestroy"}));
}

TEST(GameObject, InactiveObjectsWaitForAwakeAndSkipUpdate) {
    Log log;  // outlives the runtime, whose end destroys the objects that write to it
    eng::Runtime runtime;
    auto* parent = eng::GameObject::Create("Parent");
    // The parent is switched off before the child exists, so the journal is added under an
    // inactive object and even its Awake is held back until the parent becomes active.
    parent->SetActive(false);
    auto* child = eng::GameObject::Create("Child", parent);
    EXPECT_FALSE(child->ActiveInHierarchy());
    auto* journal = child->AddComponent<Journal>(log, "c");
    runtime.Step(0.1f);
    EXPECT_TRUE(log.empty());

    parent->SetActive(true);
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));

    log.clear();
    // Disabling logs OnDisable at once and the step then adds no Update. Switching off the parent
    // logs nothing more, because the journal is already disabled, and enabling it again under an
    // inactive parent gives no OnEnable.
    journal->SetEnabled(false);
    runtime.Step(0.1f);
    parent->SetActive(false);
    journal->SetEnabled(true);  // still inactive through the parent
    EXPECT_EQ(log, (Log{"c:OnDisable"}));
}

TEST(GameObject, FindsChildrenAndComponents) {
    eng::Runtime runtime;
    auto* root = eng::GameObject::Create("Canvas");
    auto* panel = eng::GameObject::Create("Panel", root);
    auto* ok = eng::GameObject::Create("Ok", panel);
    auto* hidden = eng::GameObject::Create("Hidden", panel);
    hidden->SetActive(false);
    ok->AddComponent<Marker>();
    hidden->AddComponent<Marker>();

    EXPECT_EQ(root->Find("Panel/Ok"), ok);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->FindDescendant("Hidden"), hidden);
    EXPECT_EQ(runtime.GetWorld().Find("Canvas/Panel/Ok"), ok);
    // World lookups and component searches pass over inactive objects unless the extra argument is
    // true, whereas FindDescendant above returns the hidden object without being asked to.
    EXPECT_EQ(runtime.GetWorld().Find("Canvas/Panel/Hidden"), nullptr);
    EXPECT_EQ(runtime.GetWorld().Find("Canvas/Panel/Hidden", true), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search begins at the object itself: neither Panel nor Canvas has a Marker, so the
    // match can only be the one on the hidden object.
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), hidden->GetComponent<Marker>());
    EXPECT_EQ(runtime.GetWorld().FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(GameObject, ReparentingRefusesCyclesAndCanKeepWorldPlace) {
    eng::Runtime runtime;
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B", a);
    a->localPosition = {10, 0, 0};
    b->localPosition = {1, 2, 3};
    // B is already a child of A, so putting A under B would close a loop. The call reports false
    // and leaves the tree as it was.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_FALSE(a->SetParent(a));

    const glm::vec3 before = b->Position();
    EXPECT_FLOAT_EQ(before.x, 11.0f);
    // Keeping the world place rewrites the local position. As a root, B gets x = 10 + 1 = 11; back
    // under A it gets 11 - 10 = 1.
    ASSERT_TRUE(b->SetParent(nullptr, true));
    EXPECT_EQ(runtime.GetWorld().RootCount(), 2u);
    EXPECT_FLOAT_EQ(b->localPosition.x, 11.0f);
    ASSERT_TRUE(b->SetParent(a, true));
    EXPECT_FLOAT_EQ(b->localPosition.x, 1.0f);
}

TEST(Ref, ReadsEmptyOnceDestroyedWithChildrenAndComponents) {
    Log log;  // outlives the runtime, whose end destroys the objects that write to it
    eng::Runtime runtime;
    auto* parent = eng::GameObject::Create("Parent");
    auto* child = eng::GameObject::Create("Child", parent);
    eng::Ref<eng::GameObject> parentRef = parent, childRef = child;
    eng::Ref<Journal> journal = child->AddComponent<Journal>(log, "c");
    // A reference to a derived component converts to one of its base type and empties together
    // with it.
    eng::Ref<eng::Component> asBase = journal;
    eng::Ref<Marker> lone = parent->AddComponent<Marker>();

    // Destroying one component leaves its owner alive, yet the reference reads empty straight
    // away.
    eng::Destroy(lone.Get());
    EXPECT_FALSE(lone);
    EXPECT_TRUE(lone.IsGone());
    EXPECT_EQ(parent->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(parentRef);

    eng::Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(journal);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(runtime.GetWorld().RootCount(), 0u);
    // The child's component has had its last call before Destroy(parent) returns, so the end of a
    // parent runs through the whole subtree at once.
    EXPECT_EQ(log.back(), "c:OnDestroy");
    runtime.Step(0.1f);  // frees them
    EXPECT_EQ(runtime.GetWorld().ComponentCount(), 0u);
    EXPECT_FALSE(eng::Ref<Marker>());
}

// Destroys its own object from Update, and another object given to it.
class SelfDestroyer : public eng::Component {
public:
    eng::Ref<eng::GameObject> victim;
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        eng::Destroy(victim.Get());
        // Update is still running on this component when its own object is destroyed, so the
        // memory must outlast the call. That is why destroyed objects are freed in a later phase
        // and not inside Destroy.
        eng::Destroy(Owner());
    }
};

TEST(Ref, DestroyDuringUpdateIsSafeAndStopsLaterSteps) {
    Log log;  // outlives the runtime, whose end destroys the objects that write to it
    eng::Runtime runtime;
    // The killer is created before the victim, and the victim's log is expected to hold neither
    // Start nor Update. Its destruction therefore has to stop steps still due in the same frame.
    auto* killer = eng::GameObject::Create("Killer")->AddComponent<SelfDestroyer>();
    auto* victim = eng::GameObject::Create("Victim");
    victim->AddComponent<Journal>(log, "v");
    killer->victim = victim;
    eng::Ref<SelfDestroyer> ref = killer;
    runtime.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (Log{"v:Awake", "v:OnEnable", "v:OnDisable", "v:OnDestroy"}));  // never updated
    runtime.Step(0.1f);
    EXPECT_EQ(runtime.GetWorld().RootCount(), 0u);
}

TEST(GameObject, DestroyAfterDelayUsesScaledTime) {
    eng::Runtime runtime;
    eng::Ref<eng::GameObject> object = eng::GameObject::Create("Later");
    eng::Destroy(object.Get(), 1.0f);
    // Scaled time runs 0.5, then 0.5 + 0 = 0.5, then 1.1, which passes the delay of 1. Unscaled
    // time would already stand at 1.5 after the second step and destroy the object too early.
    runtime.Step(0.5f);
    EXPECT_TRUE(object);
    eng::Time::SetTimeScale(0.0f);
    runtime.Step(1.0f);
    EXPECT_TRUE(object);
    eng::Time::SetTimeScale(1.0f);
    runtime.Step(0.6f);
    EXPECT_FALSE(object);
}

TEST(Time, ScaledAndUnscaled) {
    eng::Runtime runtime;
    runtime.Step(0.5f);
    eng::Time::SetTimeScale(0.0f);
    runtime.Step(0.25f);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(eng::Time::UnscaledDeltaTime(), 0.25f);
    eng::Time::SetTimeScale(2.0f);
    runtime.Step(0.25f);
    // Scaled time is 0.5 * 1 + 0.25 * 0 + 0.25 * 2 = 1.0, and unscaled time is 0.5 + 0.25 + 0.25 =
    // 1.0.
    EXPECT_DOUBLE_EQ(eng::Time::ScaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(eng::Time::UnscaledTime(), 1.0);
    EXPECT_EQ(eng::Time::FrameCount(), 3);
}

} // namespace
