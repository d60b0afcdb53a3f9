#pragma once
#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace eng {

// What the renderer draws in one frame, in its own plain form. The scene adapter fills it from the scene
// objects; the renderer never looks at scene objects, so either side may change without the other.

struct DrawVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct DrawGeometry {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

// A material as drawn; pieces with the same material index and mesh batch together.
struct DrawMaterial {
    glm::vec4 color{1.0f};          // alpha used when transparent
    std::string texture;             // resource path of a picture, empty for none
    glm::vec3 emission{0.0f};
    float raise = 0.0f;              // moves the surface this far towards the camera, over coplanar ones
    bool transparent = false;        // drawn after opaque pieces, back to front, blended
    float tiling = 0.0f;             // world units per repeat of the picture; 0 for the mesh's own mapping
};

// One piece: a mesh (by a key that stays the same while its geometry does) in a material at a place.
struct DrawInstance {
    uint64_t mesh = 0;
    uint32_t material = 0;  // index into DrawScene::materials
    glm::mat4 model{1.0f};
};

struct DrawPointLight {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
};

struct DrawParticle {
    glm::vec3 position{0.0f};
    float size = 0.1f;
    glm::vec4 color{1.0f};
};

struct DrawCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec4 clearColor{0.05f, 0.05f, 0.07f, 1.0f};
};

struct DrawScene {
    DrawCamera camera;
    glm::vec3 lightDirection{-0.3f, -1.0f, -0.4f};  // the direction the light travels
    glm::vec3 lightColor{1.0f};
    float lightIntensity = 1.0f;
    glm::vec3 ambient{0.25f};
    std::vector<DrawPointLight> pointLights;
    std::vector<DrawMaterial> materials;
    std::vector<DrawInstance> instances;
    std::vector<DrawParticle> particles;

    void Clear();
};

// Folds bytes into a running hash.
uint64_t HashBytes(uint64_t hash, const void* data, size_t size);
// A hash of everything a scene draws: equal hashes, equal pictures (the frame need not be drawn again).
uint64_t Signature(const DrawScene& scene);

// Geometry of a mesh key, asked for only the first time a key is drawn.
using DrawGeometrySource = std::function<DrawGeometry(uint64_t mesh)>;

} // namespace eng
