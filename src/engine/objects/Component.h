#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"

namespace eng {

class GameObject;

// A behaviour attached to a GameObject. The life steps run as the runtime reaches them:
//   Awake      once, when the owner is first active in the hierarchy (at once when added to an active object);
//   OnEnable   each time the component becomes active and enabled; OnDisable when it stops being so;
//   Start      once, before its first Update;
//   Update     every frame while active and enabled; LateUpdate after the frame's routines and tweens;
//   OnApplicationPause(paused), OnApplicationQuit   reach every component of every object;
//   OnDestroy  once, when it or its owner is destroyed (only if Awake ran).
// Delayed calls and routines of a component stop when it is destroyed or disabled (see Invoke, StartRoutine).
class Component : public Object {
public:
    ~Component() override = default;

    // The object this component is attached to (valid until the end of the frame it was destroyed in).
    GameObject* Owner() const { return owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its owner active in the hierarchy: the state in which it receives Update.
    bool IsActiveAndEnabled() const { return running_; }

    // --- delayed calls by name (scaled time); they keep running while the component is disabled or inactive,
    // and are dropped when it is destroyed
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    // First after `seconds`, then every `repeatSeconds`, until cancelled.
    void InvokeRepeating(std::string name, float seconds, float repeatSeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    // Cancels every delayed call of this component.
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // --- routines; they stop when the component is destroyed or its object becomes inactive. Starting one on an
    // inactive object is refused (0, logged).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Reached only when a class has none of its own: the world stops calling it.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    // Brings Awake/OnEnable/OnDisable in line with the owner's activity and the enabled flag.
    void Refresh();
    // Runs OnDisable and OnDestroy as due and marks the component destroyed.
    void Teardown();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool tearingDown_ = false;
    bool hasUpdate_ = true, hasLateUpdate_ = true;
    // In the world's lists of the Update and LateUpdate steps (a component that does not run is parked).
    bool isUpdating_ = false, isLateUpdating_ = false;
    uint64_t order_ = 0;  // when it was made, in the world's order
};

} // namespace eng
