#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/DrawList.h"

namespace eng {

class Camera;
class Mesh;
class World;
struct Material;

// Reads the world's 3D scene objects into the renderer's draw list: mesh components, lights, particle
// emitters, projectiles and the camera. Meshes are known by the address of their shared data, kept alive here
// while their geometry may be on the GPU, so a key never names two meshes.
class SceneAdapter {
public:
    // The scene as the main camera sees it on a screen of `size` pixels; false when there is no camera.
    bool Collect(World& world, glm::ivec2 size, DrawScene& scene);
    // The scene as `camera` sees it into a picture of `size` pixels (a 3D view inside a panel).
    void CollectFor(World& world, const Camera& camera, glm::ivec2 size, DrawScene& scene);
    // Geometry of a mesh key handed out by Collect.
    DrawGeometry Geometry(uint64_t key) const;
    // Lets go of meshes no scene object holds any more and returns their keys, so their GPU copies can go too.
    std::vector<uint64_t> ReleaseUnusedMeshes();

    // Where particle `index` of an emitter is at `age` seconds: rising at `speed` with a spread of its own.
    static glm::vec3 ParticleOffset(uint32_t index, float age, float speed, float size);

private:
    uint64_t KeyOf(const std::shared_ptr<const Mesh>& mesh);
    uint32_t MaterialOf(const Material* material, DrawScene& scene);
    void CollectMeshes(World& world, DrawScene& scene);
    void CollectLights(World& world, DrawScene& scene);
    void CollectParticles(World& world, DrawScene& scene);

    std::unordered_map<uint64_t, std::shared_ptr<const Mesh>> meshes_;
    std::unordered_map<const Material*, uint32_t> frameMaterials_;
    std::shared_ptr<const Mesh> projectileMesh_;
};

} // namespace eng
