#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/GameObject.h"

namespace eng {

// The registry of scene objects: the root objects (which own their trees), the components that receive the
// per-frame steps, and the objects destroyed this frame, whose memory is kept until the frame ends so no pointer
// taken during the frame dangles. One world is current at a time (the runtime's).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();
    void MakeCurrent();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> Roots() const;
    size_t RootCount() const { return roots_.size(); }
    // An object by a path from a root ("Canvas/Panel/Ok"); inactive ones only when includeInactive.
    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    // Every component of type T in the world, in tree order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_)
            for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

    // Destroys now (delay 0) or after `delaySeconds` of scaled time. Children and components go with the object.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    // Destroys every root; with keepSurvivors the roots marked as surviving scene loads stay.
    void DestroyAll(bool keepSurvivors);

    // --- frame steps, called by the runtime
    // Start (when due) and Update of every active, enabled component that existed when the step began, in the
    // order they were made. A component whose class has no Update (or LateUpdate) of its own leaves that step's
    // list the first time it is reached, so frames cost only what moves.
    void UpdateComponents();
    void LateUpdateComponents();
    // Runs the destroys whose delay has passed at the scaled time `now`.
    void DestroyDue(double now);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Frees what was destroyed. Only between frames: pointers taken during a frame stay valid until then.
    void CollectGarbage();

    bool HasPendingDestroys() const { return !delayed_.empty(); }
    // The scaled time of the earliest delayed destroy, if any.
    std::optional<double> NextDestroyDue() const;
    size_t ComponentCount() const { return registry_.Count(); }
    // Components still reached by the per-frame Update (those without one leave after their first frame).
    size_t UpdatingCount() const { return updating_.Count(); }

private:
    friend class GameObject;
    friend class Component;

    // Components in the order they were made; one that leaves empties its place, and the list closes up between
    // frames. A walk keeps its place in the list while components leave, come back (in their place) and are made
    // (at the end, after the walk).
    struct ComponentList {
        struct Entry {
            uint64_t order;
            Component* component;
        };
        std::vector<Entry> items;
        size_t holes = 0;
        bool walking = false;
        size_t walkAt = 0, walkEnd = 0;
        size_t Find(uint64_t order) const;
        void Add(Component* component);
        void Insert(Component* component);
        void Remove(Component* component);
        void Compact();
        size_t Count() const { return items.size() - holes; }
    };

    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void Register(Component* component);
    void Unregister(Component* component);
    // Takes a component out of the per-frame steps while it does not run, and puts it back (in its place) when it
    // runs again.
    void Park(Component* component);
    void Resume(Component* component);
    // Takes the object out of its parent's (or the roots') list.
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void Teardown(GameObject* object);
    void CompactRegistry();
    template <class F>
    void ForEachComponent(ComponentList& list, F&& f);

    std::vector<std::unique_ptr<GameObject>> roots_;
    ComponentList registry_, updating_, lateUpdating_;
    uint64_t nextOrder_ = 0;
    std::vector<DelayedDestroy> delayed_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    World* previous_ = nullptr;
};

// Shorthands for the current world's Destroy.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);

} // namespace eng
