/*
 * Keeps one process-wide map from path to builder function and runs the matching builder to create
 * an object tree. An unregistered path, a builder that returns null and one that throws a
 * std::exception all end in a placeholder object.
 */
#include "engine/scenes/ObjectTemplates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/objects/GameObject.h"

namespace eng {
namespace {
// The map is built on first use, so a Register call made during static initialisation finds it
// ready.
std::map<std::string, ObjectTemplates::Builder>& Builders() {
    static std::map<std::string, ObjectTemplates::Builder> builders;
    return builders;
}

GameObject* Placeholder(const std::string& path, GameObject* parent) {
    // "Common/Prefabs/SceneFader" gives "SceneFader"; a path without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    return GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1), parent);
}
} // namespace

void ObjectTemplates::Register(const std::string& path, Builder builder) { Builders()[path] = std::move(builder); }
bool ObjectTemplates::Exists(const std::string& path) { return Builders().count(path) > 0; }
void ObjectTemplates::Unregister(const std::string& path) { Builders().erase(path); }

GameObject* ObjectTemplates::Instantiate(const std::string& path, GameObject* parent) {
    const auto it = Builders().find(path);
    if (it == Builders().end()) {
        Resources::WarnMissing("object template", path);
        return Placeholder(path, parent);
    }
    // The copy keeps the callable alive while it runs, even if the builder unregisters or replaces
    // its own path.
    const Builder builder = it->second;
    try {
        if (GameObject* made = builder(parent)) return made;
        Log::Error("Object template \"" + path + "\" built nothing");
    } catch (const std::exception& e) {
        Log::Error("Error building object template \"" + path + "\": " + e.what());
    }
    return Placeholder(path, parent);
}

GameObject* Instantiate(const std::string& path, GameObject* parent) {
    return ObjectTemplates::Instantiate(path, parent);
}

} // namespace eng
