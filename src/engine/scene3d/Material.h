#pragma once
#include <map>
#include <set>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace eng {

// How a surface looks. Shared by name: changing a library material changes every mesh that uses it.
struct Material {
    std::string Name;
    glm::vec4 Color{1.0f};         // base colour, multiplied with the texture; alpha used when Transparent
    std::string TexturePath;       // resource path of a picture, empty for none
    glm::vec3 Emission{0.0f};      // added light, unaffected by scene lights
    bool IsTransparent = false;    // drawn after opaque surfaces, blended by Color.a
    float Raise = 0.0f;            // drawn this far towards the camera to win over coplanar surfaces (highlights)
    float TextureTiling = 0.0f;    // > 0: the picture repeats every this many world units over each surface, laid
                                   // from the side the surface faces (floors, walls); 0: it follows the mesh once
};

// Materials by name. Asking for a missing name gives a fresh white material of that name, never a null one.
class MaterialLibrary {
public:
    static MaterialLibrary& Instance();

    std::shared_ptr<Material> Get(const std::string& name);
    std::shared_ptr<Material> Find(const std::string& name) const; // null when not defined
    std::shared_ptr<Material> Define(const Material& material);    // replaces the values of an existing one in place
    // Whether the name was given values by Define (a name only asked for is plain white).
    bool IsDefined(const std::string& name) const { return defined_.count(name) > 0; }
    void Clear();

private:
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::set<std::string> defined_;
};

} // namespace eng
