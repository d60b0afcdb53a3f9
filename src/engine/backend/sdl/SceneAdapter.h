#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>

#include "engine/backend/sdl/DrawList.h"

namespace eng {

class World;

// Reads the world's 3D scene objects into the renderer's draw list: mesh renderers, lights, particle
// emitters and the camera. Meshes are known by the address of their shared data, kept alive here while their
// geometry is on the GPU, so a key never names two meshes.
class SceneAdapter {
public:
    // The scene as the main camera sees it on a screen of `size` pixels; false when there is no camera.
    bool Collect(World& world, glm::ivec2 size, DrawScene& scene);
    // Geometry of a mesh key handed out by Collect.
    DrawGeometry Geometry(uint64_t key) const;
};

} // namespace eng
