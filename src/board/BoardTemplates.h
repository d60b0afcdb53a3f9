#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {
class GameObject;
struct Material;
}

// The object templates and materials the board loads by resource path: builder functions that create an object
// tree, and named materials.
class BoardTemplates {
public:
    using Builder = std::function<eng::GameObject*()>;

    BoardTemplates() = delete;

    static void Register(const std::string& path, Builder builder);
    static bool Exists(const std::string& path);
    // A new object tree from the template at `path`; null when there is none.
    static eng::GameObject* Instantiate(const std::string& path);
    static void RegisterMaterial(const std::string& path, std::shared_ptr<eng::Material> material);
    static std::shared_ptr<eng::Material> FindMaterial(const std::string& path);
    // Whether a sound clip file exists under the assets folder for the resource path.
    static bool ClipExists(const std::string& path);
    // Forgets every template and material (tests).
    static void Clear();
};
