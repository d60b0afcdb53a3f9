#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace eng {

// The runtime's delayed calls (by name, per component) and routines. An entry whose owner component is destroyed
// is dropped without running; an entry with no owner runs until it ends or is stopped. The runtime steps it once
// per frame after the components' Update.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The current runtime's scheduler; Find gives nullptr when there is no runtime.
    static Scheduler& Current();
    static Scheduler* Find();

    // Calls `fn` once after `seconds` (repeatSeconds > 0: then again every repeatSeconds until cancelled), on
    // scaled time unless `unscaled`. Calls due in one frame run in order of due time, then of scheduling.
    void Invoke(Component* owner, std::string name, float seconds, std::function<void()> fn,
                float repeatSeconds = 0.0f, bool unscaled = false);
    // Cancels the owner's calls of that name (every one of the owner's calls when name is nullopt).
    void CancelInvoke(const Component* owner, const std::optional<std::string>& name = std::nullopt);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Starts a routine (it runs at once up to its first wait); 0 when it ended at once or was empty.
    RoutineId Start(Routine routine, Component* owner = nullptr);
    void Stop(RoutineId id);
    // Stops every routine of the owner (nullptr: the routines without owner).
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t RoutineCount() const;

    // Runs due calls, then resumes due routines.
    void Step();
    // Seconds of unscaled time until the next entry is due: 0 when one waits for a frame or a condition,
    // nullopt when none is waiting on time (or only on scaled time while the time scale is 0).
    std::optional<double> SecondsUntilDue() const;
    // Frees what was stopped or lost its owner (the runtime calls it before freeing destroyed objects, so a
    // routine's locals never outlive their component).
    void Prune();
    // Drops everything at once (a scene's exit).
    void Clear();

private:
    struct Call {
        uint64_t order;
        Ref<Component> owner;
        const Component* key;
        std::string name;
        double due;
        float repeat;
        bool unscaled;
        int64_t frame;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        const Component* key;
        Routine::Handle handle;
        bool stopped = false;
    };

    void RunCalls();
    void ResumeRoutines();
    // Resumes once; false when the routine has ended (its frame is then destroyed).
    bool Resume(Routine::Handle handle);
    static bool IsDue(const Routine::Wait& wait);

    std::vector<std::shared_ptr<Call>> calls_;
    std::vector<std::shared_ptr<Running>> routines_;
    uint64_t lastOrder_ = 0;
    RoutineId lastId_ = 0;
    // Routines being resumed right now (nested when one starts another); their frames must not be destroyed.
    std::vector<Routine::Handle> resuming_;
};

} // namespace eng
