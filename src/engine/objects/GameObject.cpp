/*
 * Keeps the object tree and what is derived from it: activity, lookups by name and world
 * transforms. An object's activity is cached and pushed down the tree, components first and then
 * children, whenever a flag or a parent changes. World transforms are not cached; each call works
 * them out by walking up through the parents. Moving an object between parents goes through the
 * world's Detach and Adopt, which hand over ownership.
 */
#include "engine/objects/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/objects/World.h"

namespace eng {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

namespace {

// Runs `step` on each of a list of owned objects as it stood when called: a step (an enable) may add to the list.
// Most objects have a few components and children, copied on the stack (showing or hiding a widget refreshes its
// whole subtree).
template <class List, class Step>
void ForEachOfCopy(const List& list, Step&& step) {
    using Raw = decltype(list.front().get());
    // With 8 items the array is enough; a ninth switches to the vector. In both branches all
    // pointers are copied before the first step runs, since a step that adds an item may
    // reallocate the list.
    constexpr std::size_t kOnStack = 8;
    const std::size_t count = list.size();
    if (count <= kOnStack) {
        Raw copy[kOnStack];
        for (std::size_t i = 0; i < count; ++i) copy[i] = list[i].get();
        for (std::size_t i = 0; i < count; ++i) step(copy[i]);
        return;
    }
    std::vector<Raw> copy;
    copy.reserve(count);
    for (const auto& item : list) copy.push_back(item.get());
    for (Raw item : copy) step(item);
}

} // namespace

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // Only the parent's cached flag is read, so a parent must be updated before its children. An
    // unchanged result ends the descent: a child switched off by itself stays off when its parent
    // is shown, and nothing below it is visited.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the components refresh, because they read it through ActiveInHierarchy().
    activeInHierarchy_ = now;
    ForEachOfCopy(components_, [](Component* c) { c->Refresh(); });
    ForEachOfCopy(children_, [](GameObject* child) {
        if (!child->IsDestroyed()) child->RefreshActivity();
    });
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // Register gives the component its place in the world's order, which the world's lists need to
    // find it again. Refresh comes last because it may run Awake and OnEnable at once, and these
    // may already use the owner and the world.
    world_->Register(raw);
    raw->Refresh();
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldTransform) {
    if (IsDestroyed() || parent == parent_) return parent == parent_;
    // The IsChildOf test keeps the tree free of cycles, without which the walks up the parents
    // would not end.
    if (parent && (parent == this || parent->IsDestroyed() || parent->IsChildOf(this) || parent->world_ != world_))
        return false;
    // Read before the move, since both depend on the present parents. Scale is not carried over:
    // under a parent of another scale the object's size in the world changes.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    // The object becomes the last child of its new parent, or the last root.
    world_->Adopt(world_->Detach(this), parent);
    if (keepWorldTransform) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    RefreshActivity();
    return true;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& c : children_) list.push_back(c.get());
    return list;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        // "Panel/Buttons/Ok" gives the part "Panel" and leaves "Buttons/Ok". Empty parts are
        // skipped, so "Panel//Ok" equals "Panel/Ok", and a path without names finds nothing. The
        // first child of a name is taken with no return to a later namesake.
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) at = at->FindChild(part);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameObject* deeper = c->FindDescendant(name)) return deeper;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    const int from = SiblingIndex();
    if (from < 0) return;
    // The index counts in the list after removal, so it is the final place: moving A to 2 in A, B,
    // C, D gives B, C, A, D. An index of 99 there is clamped to 3, the end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto moving = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
}

glm::mat4 GameObject::LocalMatrix() const {
    // Scale acts first, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 GameObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 GameObject::Position() const {
    return parent_ ? glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void GameObject::SetPosition(const glm::vec3& worldPosition) {
    // Undoes Position(): with an unrotated parent at x = 10 and scale 2, world x = 12 becomes
    // local x = 1. The parent's matrix must be invertible, so no scale above the object may be
    // zero.
    localPosition =
        parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(worldPosition, 1.0f)) : worldPosition;
}

glm::quat GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }

void GameObject::SetRotation(const glm::quat& worldRotation) {
    localRotation = parent_ ? glm::inverse(parent_->Rotation()) * worldRotation : worldRotation;
}

glm::vec3 GameObject::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, -1.0f); }
glm::vec3 GameObject::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 GameObject::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

} // namespace eng
