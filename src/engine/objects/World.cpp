/*
 * Owns the root objects and drives the components through their frame steps in the order they were
 * made. Destroying runs the hooks at once but only moves the memory to the dead lists, so raw
 * pointers held during a frame stay valid until CollectGarbage. Three lists sorted by that order
 * hold the components: one of all that are registered, and one each for the Update and LateUpdate
 * steps, which idle components leave and rejoin. Removal from a list leaves a hole, which is
 * closed later, so that walks under way keep their indices.
 */
#include "engine/objects/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/Time.h"

namespace eng {
namespace {
World* current = nullptr;
} // namespace

World::World() : previous_(current) { current = this; }

World::~World() {
    World* before = current;
    // Hooks that run during the destruction may call the free Destroy functions or
    // GameObject::Create, which act on the current world; they must reach this one.
    current = this;
    DestroyAll(false);
    delayed_.clear();
    CollectGarbage();
    // If this world was the current one, the one before it takes over; otherwise the current one
    // stays as it was.
    current = before == this ? previous_ : before;
}

World& World::Current() {
    if (!current) throw std::logic_error("no current world: create a Runtime first");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }
void World::MakeCurrent() { current = this; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // A destroyed parent is treated as none, and the object becomes a root.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    // Set directly, as a new object has no components or children to refresh.
    raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    Adopt(std::move(object), parent);
    return raw;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> list;
    list.reserve(roots_.size());
    for (const auto& r : roots_) list.push_back(r.get());
    return list;
}

GameObject* World::Find(std::string_view path, bool includeInactive) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        // Roots may share a name: when the rest of the path fails under one, or leads to an
        // inactive object that is not wanted, the next namesake is tried.
        if (root->Name() != rootName) continue;
        GameObject* found =
            slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        if (found && (includeInactive || found->ActiveInHierarchy())) return found;
    }
    return nullptr;
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        delayed_.push_back({object, nullptr, Time::ScaledTime() + delaySeconds});
        return;
    }
    // A hook may destroy the very object being torn down; the outer call finishes the work.
    if (object->tearingDown_) return;
    // Teardown comes before Detach so that the hooks still see the object in its place in the
    // tree.
    Teardown(object);
    deadObjects_.push_back(Detach(object));
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component || component->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        delayed_.push_back({nullptr, component, Time::ScaledTime() + delaySeconds});
        return;
    }
    if (component->tearingDown_) return;
    component->Teardown();
    // Searched only after Teardown, since the hooks may have added or removed components.
    auto& list = component->owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DestroyAll(bool keepSurvivors) {
    // Roots() returns a copy, which is needed because Destroy takes entries out of roots_.
    for (GameObject* root : Roots())
        if (!keepSurvivors || !root->SurvivesSceneLoads()) Destroy(root);
}

void World::Teardown(GameObject* object) {
    if (object->tearingDown_) return;
    object->tearingDown_ = true;
    // Hooks may change the component list, so a copy is walked. One that a hook has destroyed
    // meanwhile is still in memory, and its Teardown returns at once.
    std::vector<Component*> components;
    for (const auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) c->Teardown();
    for (GameObject* child : object->Children()) Teardown(child);
    // Marked last, so that weak handles to the object still work in the hooks of its components
    // and descendants.
    object->MarkDestroyed();
}

// Leaves parent_ as it was; Adopt sets the new one. Returns null when the object is not in its
// list.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
}

// The index of the first entry whose order is not below `order`: among 2, 5, 9, order 5 gives 1
// and 6 gives 2. Holes keep their order number, so the list stays sorted for this search.
std::size_t World::ComponentList::Find(uint64_t order) const {
    return static_cast<std::size_t>(
        std::lower_bound(items.begin(), items.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; }) -
        items.begin());
}

// Appending keeps the list sorted only because Register hands out rising numbers; a returning
// component needs Insert.
void World::ComponentList::Add(Component* component) { items.push_back({component->order_, component}); }

void World::ComponentList::Insert(Component* component) {
    const std::size_t at = Find(component->order_);
    // A component parked and resumed before the next Compact lands in front of its own hole of the
    // same order, so Find meets the live entry first.
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), {component->order_, component});
    // A walk under way keeps its place; a component that comes back behind it waits for the next frame, as it
    // would have in its place in the order.
    if (!walking) return;
    // Take orders 2, 5, 9 with the walk at 5 (walkAt 1, walkEnd 3). Resuming 3 inserts at 1 and
    // moves walkAt to 2, still on 5. Resuming 7 inserts at 2 and leaves walkAt alone, so 7 is met
    // next. In both cases walkEnd becomes 4, so 9 is not lost.
    if (at <= walkAt) ++walkAt;
    if (at <= walkEnd) ++walkEnd;
}

void World::ComponentList::Remove(Component* component) {
    const std::size_t at = Find(component->order_);
    if (at < items.size() && items[at].component == component) {
        // Erasing here would shift the later entries under a walk in progress.
        items[at].component = nullptr;
        ++holes;
    }
}

void World::ComponentList::Compact() {
    if (holes == 0) return;
    // This shifts indices, so it must not run during a walk.
    std::erase_if(items, [](const Entry& e) { return e.component == nullptr; });
    holes = 0;
}

void World::Register(Component* component) {
    component->order_ = nextOrder_++;
    registry_.Add(component);
    // Entered in both step lists even if not running; the first walk that finds it idle parks it.
    updating_.Add(component);
    lateUpdating_.Add(component);
    component->isUpdating_ = component->isLateUpdating_ = true;
}

void World::Unregister(Component* component) {
    registry_.Remove(component);
    Park(component);
}

void World::Park(Component* component) {
    if (component->isUpdating_) updating_.Remove(component);
    if (component->isLateUpdating_) lateUpdating_.Remove(component);
    component->isUpdating_ = component->isLateUpdating_ = false;
}

void World::Resume(Component* component) {
    // hasUpdate_ is false once the empty base Update has run, so such a component is not brought
    // back. isUpdating_ prevents a second entry.
    if (component->hasUpdate_ && !component->isUpdating_) {
        updating_.Insert(component);
        component->isUpdating_ = true;
    }
    if (component->hasLateUpdate_ && !component->isLateUpdating_) {
        lateUpdating_.Insert(component);
        component->isLateUpdating_ = true;
    }
}

void World::CompactRegistry() {
    registry_.Compact();
    updating_.Compact();
    lateUpdating_.Compact();
}

// Walks the components the list held when the walk began, in the order they were made: one made during it waits
// for the next frame, one destroyed or parked during it has left its place empty, one resumed during it is met in
// its place.
template <class F>
void World::ForEachComponent(ComponentList& list, F&& f) {
    // The position is kept in the list rather than in locals so that Insert can correct it while
    // `f` runs. A list therefore carries one walk at a time.
    list.walking = true;
    list.walkEnd = list.items.size();
    for (list.walkAt = 0; list.walkAt < list.walkEnd; ++list.walkAt)
        if (Component* c = list.items[list.walkAt].component) f(c);
    list.walking = false;
}

void World::UpdateComponents() {
    ForEachComponent(updating_, [this](Component* c) {
        // One that is not running leaves the steps until it runs again (Resume).
        if (!c->running_) return Park(c);
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            // Start may have disabled or destroyed the component, in which case Update must not
            // follow.
            if (!c->running_ || c->IsDestroyed()) return;
        }
        c->Update();
        // The base Update has just cleared the flag, so the class has none of its own and leaves
        // the list after this single call. isUpdating_ may already be false if Update parked it.
        if (!c->hasUpdate_ && c->isUpdating_) {
            updating_.Remove(c);
            c->isUpdating_ = false;
        }
    });
}

void World::LateUpdateComponents() {
    ForEachComponent(lateUpdating_, [this](Component* c) {
        if (!c->running_) return Park(c);
        // Not started yet, for example because it was made after this frame's Update walk; it
        // keeps its entry and waits.
        if (!c->started_) return;
        c->LateUpdate();
        if (!c->hasLateUpdate_ && c->isLateUpdating_) {
            lateUpdating_.Remove(c);
            c->isLateUpdating_ = false;
        }
    });
}

void World::DestroyDue(double now) {
    if (delayed_.empty()) return;
    std::vector<DelayedDestroy> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= now || (!it->object && !it->component)) {
            // Due entries are taken out first, because a hook run by Destroy may add to delayed_
            // and invalidate the iterator. Entries whose target is already gone leave with them.
            due.push_back(*it);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) {
        // Read only now: an earlier entry may have destroyed this target, and the handle is then
        // empty.
        if (GameObject* o = d.object.Get()) Destroy(o);
        if (Component* c = d.component.Get()) Destroy(c);
    }
}

std::optional<double> World::NextDestroyDue() const {
    std::optional<double> soonest;
    for (const auto& d : delayed_)
        if ((d.object || d.component) && (!soonest || d.due < *soonest)) soonest = d.due;
    return soonest;
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachComponent(registry_, [paused](Component* c) {
        // Activity is not asked: a component that is now disabled still gets the call, while one
        // that never awoke does not.
        if (c->awoken_) c->OnApplicationPause(paused);
    });
}

void World::BroadcastApplicationQuit() {
    ForEachComponent(registry_, [](Component* c) {
        if (c->awoken_) c->OnApplicationQuit();
    });
}

void World::CollectGarbage() {
    // Freeing may run destructors that destroy more; loop until nothing is left.
    while (!deadObjects_.empty() || !deadComponents_.empty()) {
        // Moved to locals, which are freed at the end of each pass; anything a destructor destroys
        // goes into the emptied members and is taken by the next pass.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
    }
    CompactRegistry();
}

void Destroy(GameObject* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
void Destroy(Component* component, float delaySeconds) { World::Current().Destroy(component, delaySeconds); }

} // namespace eng
