#include "engine/backend/sdl/DrawList.h"

namespace eng {

uint32_t DrawScene::AddMaterial(const DrawMaterial& material) {
    for (uint32_t i = 0; i < materials.size(); ++i) {
        if (materials[i] == material) return i;
    }
    materials.push_back(material);
    return static_cast<uint32_t>(materials.size() - 1);
}

void DrawScene::Clear() {
    pointLights.clear();
    materials.clear();
    instances.clear();
    particles.clear();
}

} // namespace eng
