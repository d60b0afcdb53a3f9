#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;

// Object templates: builder functions registered by resource path ("Common/Prefabs/SceneFader") that create an
// object tree under a given parent and return its root.
class ObjectTemplates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    // Registers (or replaces) a template. Registrations are shared by every runtime.
    static void Register(const std::string& path, Builder builder);
    static bool Exists(const std::string& path);
    static void Unregister(const std::string& path);
    // Builds the template under `parent` (nullptr: a root). A missing template, or a builder that fails, gives an
    // empty placeholder object named after the path's last part and one logged warning per path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
};

// Shorthand of ObjectTemplates::Instantiate.
GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

} // namespace eng
