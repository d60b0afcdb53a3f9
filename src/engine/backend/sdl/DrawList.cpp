#include "engine/backend/sdl/DrawList.h"

namespace eng {

void DrawScene::Clear() {
    pointLights.clear();
    materials.clear();
    instances.clear();
    particles.clear();
}

} // namespace eng
