/*
 * Turns the world's objects into a flat DrawScene. Gather walks the active hierarchy once and
 * sorts components into found_; Fill then sets the camera and turns those lists into mesh
 * instances, lights and particles. The lists hold plain pointers, so each collection gathers again
 * before it fills. Meshes live longer than a frame: meshes_ shares their ownership under the keys
 * put into the instances, Geometry looks them up by key, and ReleaseUnusedMeshes lets go of those
 * nobody else holds.
 */
#include "engine/backend/sdl/SceneAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/Projectile.h"
#include "engine/ui/FloatingTextEmitter.h"

namespace eng {
namespace {

// What the quality levels (Low, Medium, High) draw: point lights nearest the camera, and every n-th particle.
constexpr size_t kPointLightsByLevel[] = {2, 4, 8};
constexpr uint32_t kParticleStrideByLevel[] = {2, 1, 1};

// The clamp keeps the level a valid index into the tables above, whatever the setting holds.
int QualityLevel() { return std::clamp(QualitySettings::Level(), 0, 2); }
constexpr float kProjectileSize = 0.25f;

// A small integer hash, so each particle keeps its own spread without any stored state.
uint32_t Hash(uint32_t x) {
    // Xor-shifts and multiplications by odd numbers can each be undone, so different indexes never
    // share a hash. The shifts also carry high bits down, which matters because ParticleOffset
    // uses both halves.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

bool SceneAdapter::Collect(World& world, glm::ivec2 size, DrawScene& scene) {
    Gather(world);
    mainCamera_ = Camera::MainOf(found_.cameras);
    // Done before the camera check, so the emitters found are handed over even when there is no
    // picture to draw. The old list lands in found_ and is cleared by the next Gather.
    floatingTexts_.swap(found_.floatingTexts);
    if (!mainCamera_) {
        scene.Clear();
        return false;
    }
    Fill(*mainCamera_, size, scene);
    return true;
}

// Draws through a given camera and leaves mainCamera_ and floatingTexts_ as the last Collect set
// them.
void SceneAdapter::CollectFor(World& world, const Camera& camera, glm::ivec2 size, DrawScene& scene) {
    Gather(world);
    Fill(camera, size, scene);
}

void SceneAdapter::Gather(World& world) {
    found_.Clear();
    for (GameObject* root : world.Roots()) Gather(*root, glm::mat4(1.0f));
}

void SceneAdapter::Fill(const Camera& camera, glm::ivec2 size, DrawScene& scene) {
    scene.Clear();
    // The stored indexes point into the scene's material list, so they are worthless once a scene
    // is started afresh.
    frameMaterials_.clear();
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    scene.camera.view = camera.ViewMatrix();
    scene.camera.projection = camera.ProjectionMatrix(aspect);
    // Must be set before CollectLights, which measures distances from it.
    scene.camera.position = camera.Owner()->Position();
    scene.camera.clearColor = camera.ClearColor;
    CollectMeshes(scene);
    CollectLights(scene);
    CollectParticles(scene);
}

void SceneAdapter::Found::Clear() {
    meshes.clear();
    projectiles.clear();
    lights.clear();
    emitters.clear();
    cameras.clear();
    floatingTexts.clear();
}

void SceneAdapter::Gather(GameObject& object, const glm::mat4& parentMatrix) {
    // Returning here leaves out the whole subtree, not only this object.
    if (!object.ActiveInHierarchy()) return;
    // The same product GameObject::WorldMatrix makes, once for each object instead of once for each descendant.
    const glm::mat4 world = parentMatrix * object.LocalMatrix();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        const uint8_t kind = KindOf(*component);
        if (!kind) continue;
        // Separate tests rather than a chain, because the bits are independent and one component
        // may carry several. The static_casts rely on KindOf having proved the type with
        // dynamic_cast.
        if (kind & kMesh) found_.meshes.push_back({static_cast<MeshComponent*>(component), world});
        if (kind & kProjectile) found_.projectiles.push_back(static_cast<Projectile*>(component));
        // The fourth column of the matrix is the world position: an unrotated, unscaled parent at
        // x = 5 with a child at local x = 2 gives 7.
        if (kind & kLight) found_.lights.push_back({static_cast<Light*>(component), glm::vec3(world[3])});
        if (kind & kEmitter) {
            found_.emitters.push_back({static_cast<ParticleEmitter*>(component), glm::vec3(world[3])});
        }
        if (kind & kCamera) found_.cameras.push_back(static_cast<Camera*>(component));
        if (kind & kFloatingTexts) found_.floatingTexts.push_back(static_cast<FloatingTextEmitter*>(component));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), world);
}

// Asks the dynamic_casts once per concrete class and remembers the answer, including 0 for classes
// that draw nothing. Derived classes get the bits of their bases. A new drawable kind needs a bit
// here and a branch in Gather.
uint8_t SceneAdapter::KindOf(Component& component) {
    const std::type_info* type = &typeid(component);
    if (const auto found = kinds_.find(type); found != kinds_.end()) return found->second;
    Component* c = &component;
    const uint8_t kind = (dynamic_cast<MeshComponent*>(c) ? kMesh : 0) |
                         (dynamic_cast<Projectile*>(c) ? kProjectile : 0) |
                         (dynamic_cast<Light*>(c) ? kLight : 0) |
                         (dynamic_cast<ParticleEmitter*>(c) ? kEmitter : 0) |
                         (dynamic_cast<Camera*>(c) ? kCamera : 0) |
                         (dynamic_cast<FloatingTextEmitter*>(c) ? kFloatingTexts : 0);
    kinds_.emplace(type, kind);
    return kind;
}

uint64_t SceneAdapter::KeyOf(const std::shared_ptr<const Mesh>& mesh) {
    const auto key = reinterpret_cast<uint64_t>(mesh.get());
    // Holding the shared pointer keeps the mesh alive, so no other mesh can take its address while
    // the key is in use.
    if (!meshes_.count(key)) meshes_.emplace(key, mesh);
    return key;
}

// Gives the material's index in this scene, adding it at first use. A null material is a key like
// any other and gets one entry with DrawMaterial's defaults.
uint32_t SceneAdapter::MaterialOf(const Material* material, DrawScene& scene) {
    if (auto found = frameMaterials_.find(material); found != frameMaterials_.end()) return found->second;
    DrawMaterial drawn;
    if (material) {
        drawn.color = material->Color;
        drawn.texture = material->TexturePath;
        drawn.tiling = material->TextureTiling;
        drawn.emission = material->Emission;
        drawn.raise = material->Raise;
        drawn.transparent = material->IsTransparent;
    }
    // Materials are told apart by address: equal-looking ones of different names stay separate batches.
    scene.materials.push_back(drawn);
    const auto index = static_cast<uint32_t>(scene.materials.size() - 1);
    frameMaterials_.emplace(material, index);
    return index;
}

void SceneAdapter::CollectMeshes(DrawScene& scene) {
    for (const auto& [mesh, matrix] : found_.meshes) {
        if (!mesh->IsActiveAndEnabled() || !mesh->IsVisible || !mesh->MeshData) continue;
        scene.instances.push_back({KeyOf(mesh->MeshData), MaterialOf(mesh->SharedMaterial.get(), scene), matrix});
    }
    // A flying projectile without a mesh of its own still shows, as a small glowing ball.
    for (Projectile* projectile : found_.projectiles) {
        if (!projectile->IsActiveAndEnabled() || !projectile->IsFlying()) continue;
        // The loop above deals with projectiles that have a mesh, so a ball here would be drawn on
        // top of it.
        if (projectile->Owner()->GetComponentInChildren<MeshComponent>()) continue;
        if (!projectileMesh_) projectileMesh_ = Mesh::Sphere(kProjectileSize * 0.5f);
        // Static, so that its address stays the same and all such projectiles share one material
        // entry.
        static Material glow{"Projectile", glm::vec4(1.0f, 0.85f, 0.5f, 1.0f), "", glm::vec3(0.9f, 0.6f, 0.2f)};
        scene.instances.push_back(
            {KeyOf(projectileMesh_), MaterialOf(&glow, scene), projectile->Owner()->WorldMatrix()});
    }
}

void SceneAdapter::CollectLights(DrawScene& scene) {
    bool anyLight = false, directional = false;
    for (const auto& [light, position] : found_.lights) {
        if (!light->IsActiveAndEnabled()) continue;
        // Counts lights of zero intensity too, so a scene whose lights are turned down stays dark
        // instead of getting the plain lighting below.
        anyLight = true;
        if (light->Type == Light::Kind::Directional) {
            if (directional) continue;  // one sun; the first one found
            directional = true;
            scene.lightDirection = light->Owner()->Forward();
            scene.lightColor = light->Color;
            scene.lightIntensity = light->Intensity;
        } else if (light->Intensity > 0.0f) {
            scene.pointLights.push_back({position, light->Color, light->Intensity, light->Range});
        }
    }
    // With point lights only, the sun is switched off, or the scene's own default intensity would
    // remain.
    if (anyLight && !directional) scene.lightIntensity = 0.0f;
    if (!anyLight) {  // a scene without lights is shown plainly lit rather than black
        scene.lightDirection = glm::vec3(-0.3f, -1.0f, -0.4f);
        scene.lightColor = glm::vec3(1.0f);
        scene.lightIntensity = 1.0f;
    }
    // The shader takes as many point lights as the quality level allows: the ones nearest the camera.
    const size_t maxPointLights = kPointLightsByLevel[QualityLevel()];
    if (scene.pointLights.size() > maxPointLights) {
        const glm::vec3 eye = scene.camera.position;
        std::partial_sort(scene.pointLights.begin(), scene.pointLights.begin() + maxPointLights,
                          scene.pointLights.end(), [&](const DrawPointLight& a, const DrawPointLight& b) {
                              // Compares the distance to the edge of each light's reach: one 10
                              // away with range 8 scores 2 and goes before one 5 away with range
                              // 1, which scores 4.
                              return glm::length(a.position - eye) - a.range < glm::length(b.position - eye) - b.range;
                          });
        scene.pointLights.resize(maxPointLights);
    }
}

// Computes the offset from index and age alone, so a particle moves smoothly with nothing stored.
// The low 16 bits choose a direction around the vertical axis, the high 16 a spread factor from
// 0.5 to just under 1.5. With factor 1, size 0.2, speed 3 and age 1, it is 0.4 from the axis and 3
// up.
glm::vec3 SceneAdapter::ParticleOffset(uint32_t index, float age, float speed, float size) {
    const uint32_t h = Hash(index);
    const float angle = static_cast<float>(h & 0xffff) / 65536.0f * 6.2831853f;
    const float spread = (0.5f + static_cast<float>(h >> 16) / 65536.0f) * size * (1.0f + age);
    return {std::cos(angle) * spread, speed * age, std::sin(angle) * spread};
}

void SceneAdapter::CollectParticles(DrawScene& scene) {
    const uint32_t stride = kParticleStrideByLevel[QualityLevel()];
    for (const auto& [emitter, origin] : found_.emitters) {
        if (!emitter->IsActiveAndEnabled() || emitter->Rate <= 0.0f || emitter->Lifetime <= 0.0f) continue;
        const int live = emitter->LiveParticles();
        if (live <= 0) continue;
        // Particle n is born at n / Rate of the emitter's time; the live ones are the newest births.
        const float elapsed = emitter->Elapsed();
        const float firstBirth = std::max(0.0f, elapsed - emitter->Lifetime);
        // With Rate 10, Lifetime 2 and 5 seconds elapsed, the first live particle is 30; particle
        // 45 has age 0.5 and is a quarter of the way to EndColor.
        const auto first = static_cast<uint32_t>(std::ceil(firstBirth * emitter->Rate));
        for (uint32_t n = first; n < first + static_cast<uint32_t>(live); ++n) {
            // Tests the particle's own number, not its place in the loop, so the same particles
            // stay visible as older ones die.
            if (n % stride != 0) continue;
            const float age = elapsed - static_cast<float>(n) / emitter->Rate;
            // The live count and the rounded first birth may disagree slightly with the ages; this
            // keeps t between 0 and 1.
            if (age < 0.0f || age > emitter->Lifetime) continue;
            const float t = age / emitter->Lifetime;
            scene.particles.push_back({origin + ParticleOffset(n, age, emitter->Speed, emitter->Size), emitter->Size,
                                       glm::mix(emitter->StartColor, emitter->EndColor, t)});
        }
    }
}

// Forgets meshes held only by meshes_ and returns their keys. A later mesh may get the same
// address and so the same key, so anything stored under a returned key must be dropped before the
// next collection.
std::vector<uint64_t> SceneAdapter::ReleaseUnusedMeshes() {
    std::vector<uint64_t> released;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // Held only here: no object can draw it again, and its address may be reused once it is freed.
        if (it->second.use_count() == 1 && it->second != projectileMesh_) {
            released.push_back(it->first);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    return released;
}

// Copies the vertices of a mesh registered by KeyOf; an unknown or released key gives empty
// geometry.
DrawGeometry SceneAdapter::Geometry(uint64_t key) const {
    DrawGeometry geometry;
    auto found = meshes_.find(key);
    if (found == meshes_.end()) return geometry;
    const Mesh& mesh = *found->second;
    geometry.vertices.reserve(mesh.Vertices.size());
    for (const Vertex& v : mesh.Vertices) geometry.vertices.push_back({v.Position, v.Normal, v.Uv});
    geometry.indices = mesh.Indices;
    return geometry;
}

} // namespace eng
