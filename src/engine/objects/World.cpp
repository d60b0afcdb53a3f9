#include "engine/objects/World.h"

#include <stdexcept>

#include "engine/time/Time.h"

namespace eng {
namespace {
World* current = nullptr;
} // namespace

World::World() : previous_(current) { current = this; }

World::~World() {
    World* before = current;
    current = this;
    DestroyAll(false);
    delayed_.clear();
    CollectGarbage();
    current = before == this ? previous_ : before;
}

World& World::Current() {
    if (!current) throw std::logic_error("no current world: create a Runtime first");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }
void World::MakeCurrent() { current = this; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->IsDestroyed()) parent = nullptr;
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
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
    if (object->tearingDown_) return;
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
    for (GameObject* root : Roots())
        if (!keepSurvivors || !root->SurvivesSceneLoads()) Destroy(root);
}

void World::Teardown(GameObject* object) {
    if (object->tearingDown_) return;
    object->tearingDown_ = true;
    std::vector<Component*> components;
    for (const auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) c->Teardown();
    for (GameObject* child : object->Children()) Teardown(child);
    object->MarkDestroyed();
}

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

void World::ComponentList::Add(Component* component, size_t& slot) {
    slot = items.size();
    items.push_back(component);
}

void World::ComponentList::Remove(Component* component, size_t& slot) {
    if (slot < items.size() && items[slot] == component) {
        items[slot] = nullptr;
        ++holes;
    }
}

void World::ComponentList::Compact(size_t Component::*slot) {
    if (holes == 0) return;
    size_t kept = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*slot = kept;
        items[kept++] = c;
    }
    items.resize(kept);
    holes = 0;
}

void World::Register(Component* component) {
    registry_.Add(component, component->slot_);
    updating_.Add(component, component->updateSlot_);
    lateUpdating_.Add(component, component->lateUpdateSlot_);
}

void World::Unregister(Component* component) {
    registry_.Remove(component, component->slot_);
    updating_.Remove(component, component->updateSlot_);
    lateUpdating_.Remove(component, component->lateUpdateSlot_);
}

void World::CompactRegistry() {
    registry_.Compact(&Component::slot_);
    updating_.Compact(&Component::updateSlot_);
    lateUpdating_.Compact(&Component::lateUpdateSlot_);
}

// Walks the components the list held when the walk began: one made during it waits for the next frame, one
// destroyed during it has left its place empty.
template <class F>
void World::ForEachComponent(ComponentList& list, F&& f) {
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = list.items[i]) f(c);
}

void World::UpdateComponents() {
    ForEachComponent(updating_, [this](Component* c) {
        if (!c->running_) return;
        if (!c->started_) {
            c->started_ = true;
            c->Start();
            if (!c->running_ || c->IsDestroyed()) return;
        }
        c->Update();
        if (!c->hasUpdate_) updating_.Remove(c, c->updateSlot_);
    });
}

void World::LateUpdateComponents() {
    ForEachComponent(lateUpdating_, [this](Component* c) {
        if (!c->running_ || !c->started_) return;
        c->LateUpdate();
        if (!c->hasLateUpdate_) lateUpdating_.Remove(c, c->lateUpdateSlot_);
    });
}

void World::DestroyDue(double now) {
    if (delayed_.empty()) return;
    std::vector<DelayedDestroy> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= now || (!it->object && !it->component)) {
            due.push_back(*it);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due) {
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
