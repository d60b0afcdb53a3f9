#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace eng {

class World;

// A scene object: a name, an active flag, a place in the object tree, a transform and components. Objects are
// created through World (or GameObject::Create) and owned by their parent or, for roots, by the world.
class GameObject final : public Object {
public:
    // Creates an object in the current world, under `parent` when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    World& GetWorld() const { return *world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Kept when a scene is loaded (meaningful on roots; a child goes with its root).
    bool SurvivesSceneLoads() const { return survivesSceneLoads_; }
    void SetSurvivesSceneLoads(bool survives) { survivesSceneLoads_ = survives; }

    // --- tree
    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root). With keepWorldTransform the object stays where it is in the
    // world. Refused (false) when `parent` is this object or one of its descendants, or is destroyed.
    bool SetParent(GameObject* parent, bool keepWorldTransform = false);
    GameObject* Root();
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return children_[index].get(); }
    // A copy of the child list, safe to walk while children are destroyed or moved.
    std::vector<GameObject*> Children() const;
    // The first direct child of that name, inactive ones included.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by a path of child names ("Panel/Buttons/Ok"), inactive ones included.
    GameObject* Find(std::string_view path) const;
    // The first descendant of that name at any depth (depth first), inactive ones included.
    GameObject* FindDescendant(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // --- transform (local to the parent)
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    // Directions of the object's local axes in the world (forward is -Z, as in OpenGL).
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // --- components
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyed()) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyed()) found.push_back(match);
        return found;
    }
    // On this object or a descendant (depth first); inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // On this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

private:
    friend class World;
    friend class Component;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) found.push_back(c);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    // Recomputes activeInHierarchy below this object and runs the components' enable steps.
    void RefreshActivity();

    World* world_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneLoads_ = false;
    bool tearingDown_ = false;
};

} // namespace eng
