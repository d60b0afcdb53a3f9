#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/DrawList.h"

namespace eng {

class Camera;
class Component;
class FloatingTextEmitter;
class GameObject;
class Light;
class Mesh;
class MeshComponent;
class ParticleEmitter;
class Projectile;
class World;
struct Material;

// Reads the world's 3D scene objects into the renderer's draw list: mesh components, lights, particle
// emitters, projectiles and the camera. Meshes are known by the address of their shared data, kept alive here
// while their geometry may be on the GPU, so a key never names two meshes.
class SceneAdapter {
public:
    // The scene as the main camera sees it on a screen of `size` pixels; false when there is no camera.
    bool Collect(World& world, glm::ivec2 size, DrawScene& scene);
    // What the last Collect found on the way: the main camera (Camera::Main's choice, nullptr for none) and the
    // floating text emitters of the active part of the world, in tree order.
    const Camera* MainCamera() const { return mainCamera_; }
    const std::vector<FloatingTextEmitter*>& FloatingTexts() const { return floatingTexts_; }
    // The scene as `camera` sees it into a picture of `size` pixels (a 3D view inside a panel).
    void CollectFor(World& world, const Camera& camera, glm::ivec2 size, DrawScene& scene);
    // Geometry of a mesh key handed out by Collect.
    DrawGeometry Geometry(uint64_t key) const;
    // Lets go of meshes no scene object holds any more and returns their keys, so their GPU copies can go too.
    std::vector<uint64_t> ReleaseUnusedMeshes();

    // Where particle `index` of an emitter is at `age` seconds: rising at `speed` with a spread of its own.
    static glm::vec3 ParticleOffset(uint32_t index, float age, float speed, float size);

private:
    // The scene objects of the active part of the world, in the order FindObjectsOfType gives them, with where
    // their objects are: gathered in one walk rather than one for each kind.
    struct Found {
        std::vector<std::pair<MeshComponent*, glm::mat4>> meshes;
        std::vector<Projectile*> projectiles;
        std::vector<std::pair<Light*, glm::vec3>> lights;
        std::vector<std::pair<ParticleEmitter*, glm::vec3>> emitters;
        std::vector<Camera*> cameras;
        std::vector<FloatingTextEmitter*> floatingTexts;
        void Clear();
    };

    // What a component's class is to the scene, one bit for each kind Found holds.
    enum Kind : uint8_t {
        kMesh = 1,
        kProjectile = 2,
        kLight = 4,
        kEmitter = 8,
        kCamera = 16,
        kFloatingTexts = 32,
    };
    uint8_t KindOf(Component& component);
    void Gather(World& world);
    void Gather(GameObject& object, const glm::mat4& parentMatrix);
    void Fill(const Camera& camera, glm::ivec2 size, DrawScene& scene);
    uint64_t KeyOf(const std::shared_ptr<const Mesh>& mesh);
    uint32_t MaterialOf(const Material* material, DrawScene& scene);
    void CollectMeshes(DrawScene& scene);
    void CollectLights(DrawScene& scene);
    void CollectParticles(DrawScene& scene);

    std::unordered_map<uint64_t, std::shared_ptr<const Mesh>> meshes_;
    std::unordered_map<const Material*, uint32_t> frameMaterials_;
    // Found once for each class by casting, as six casts for every component of every frame cost more. Keyed by
    // the class's type_info: a class with two of them only gets two entries.
    std::unordered_map<const std::type_info*, uint8_t> kinds_;
    std::shared_ptr<const Mesh> projectileMesh_;
    Found found_;
    const Camera* mainCamera_ = nullptr;
    std::vector<FloatingTextEmitter*> floatingTexts_;
};

} // namespace eng
