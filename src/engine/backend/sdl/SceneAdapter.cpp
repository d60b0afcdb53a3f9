#include "engine/backend/sdl/SceneAdapter.h"

namespace eng {

bool SceneAdapter::Collect(World&, glm::ivec2, DrawScene& scene) {
    scene.Clear();
    return false;
}

DrawGeometry SceneAdapter::Geometry(uint64_t) const { return {}; }

} // namespace eng
