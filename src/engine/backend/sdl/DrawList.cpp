/*
 * Empties a scene for refilling and folds its contents into one 64-bit number. Signature feeds
 * each HashBytes result into the next call, so the order of the fields and of the list entries
 * counts.
 */
#include "engine/backend/sdl/DrawList.h"

#include <string_view>

namespace eng {

// Empties only the lists; the camera, the directional light and the ambient light keep their
// values until they are overwritten.
void DrawScene::Clear() {
    pointLights.clear();
    materials.clear();
    instances.clear();
    particles.clear();
}

uint64_t HashBytes(uint64_t hash, const void* data, size_t size) {
    const uint64_t bytes = std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
    return hash ^ (bytes + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

uint64_t Signature(const DrawScene& scene) {
    // Members are hashed one by one: padding bytes between them hold no meaning.
    uint64_t hash = HashBytes(0, &scene.camera.view, sizeof(glm::mat4) * 2);
    hash = HashBytes(hash, &scene.camera.clearColor, sizeof(glm::vec4));
    hash = HashBytes(hash, &scene.lightDirection, sizeof(glm::vec3));
    hash = HashBytes(hash, &scene.lightColor, sizeof(glm::vec3));
    hash = HashBytes(hash, &scene.lightIntensity, sizeof(float));
    hash = HashBytes(hash, &scene.ambient, sizeof(glm::vec3));
    // A light is eight floats with no gaps, so it can be hashed whole.
    for (const DrawPointLight& light : scene.pointLights) hash = HashBytes(hash, &light, sizeof light);
    for (const DrawMaterial& material : scene.materials) {
        hash = HashBytes(hash, &material.color, sizeof(glm::vec4));
        hash = HashBytes(hash, material.texture.data(), material.texture.size());
        hash = HashBytes(hash, &material.tiling, sizeof(float));
        hash = HashBytes(hash, &material.emission, sizeof(glm::vec3));
        hash = HashBytes(hash, &material.raise, sizeof(float));
        hash = HashBytes(hash, &material.transparent, sizeof(bool));
    }
    for (const DrawInstance& instance : scene.instances) {
        // Takes 8 + 4 = 12 bytes in one read, which needs material to follow mesh directly in
        // DrawInstance.
        hash = HashBytes(hash, &instance.mesh, sizeof(uint64_t) + sizeof(uint32_t));
        hash = HashBytes(hash, &instance.model, sizeof(glm::mat4));
    }
    // Particles are plain floats without padding; a new field that brings padding would have to be
    // hashed apart.
    hash = HashBytes(hash, scene.particles.data(), scene.particles.size() * sizeof(DrawParticle));
    return hash;
}

} // namespace eng
