/*
 * Creates particle effects from named templates and decides how long they live. Ordinary and
 * projectile effects look their template up through GetPrefab, which remembers the answer, while
 * event effects use a folder of their own and skip that cache. All of them end in CreateAt, which
 * places the object and schedules its removal. Failures are logged and come back as null, so
 * callers must expect it.
 */
#include "board/ParticlesPrefabs.h"

#include <algorithm>
#include <exception>

#include "board/LevelPrefabs.h"
#include "characters/ParticleProjectile.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/World.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {

eng::Ref<ParticlesPrefabs> live;

// A burst of particles is gone once its last particle is; looping effects and projectiles stay until their
// owner ends them.
eng::GameObject* CreateAt(const std::string& templatePath, const glm::vec3& position) {
    eng::GameObject* object = eng::ObjectTemplates::Instantiate(templatePath);
    if (!object) return nullptr;
    object->localPosition = position;
    float lifetime = 0;
    for (const eng::ParticleEmitter* emitter : object->GetComponentsInChildren<eng::ParticleEmitter>(true)) {
        // One looping emitter is enough to keep the whole object, whatever the others do.
        if (emitter->IsLooping) return object;
        // The last particle can be born at the end of Duration and then live for Lifetime.
        // Emitters of 1 + 2 and 0.5 + 4 seconds give 4.5, the longer of the two.
        lifetime = std::max(lifetime, emitter->Duration + emitter->Lifetime);
    }
    // An object without emitters has a lifetime of 0 and gets no timed removal.
    if (lifetime > 0) eng::Destroy(object, lifetime);
    return object;
}

} // namespace

ParticlesPrefabs* ParticlesPrefabs::Instance() { return live.Get(); }

void ParticlesPrefabs::Awake() { live = this; }

void ParticlesPrefabs::OnDestroy() {
    // A newer instance may have registered itself already, and its reference must stay.
    if (live.Get() == this) live.Reset();
}

std::optional<std::string> ParticlesPrefabs::GetPrefab(const std::string& particleName) {
    if (auto found = Particles.find(particleName); found != Particles.end()) return found->second;
    std::optional<std::string> path = "Particles/" + particleName;
    if (!eng::ObjectTemplates::Exists(*path)) path.reset();
    // Misses are stored too, as an empty value, so a name without a template is looked for once.
    Particles.emplace(particleName, path);
    return path;
}

eng::GameObject* ParticlesPrefabs::CreateParticles(const std::string& particleName, eng::GameObject* visual) {
    try {
        if (!visual) return nullptr;
        const auto path = GetPrefab(particleName);
        // Caught below in this same method: the caller gets null and the log an error.
        if (!path) throw std::runtime_error("particles not found: " + particleName);
        return CreateAt(*path, visual->Position());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error creating particles: ") + e.what());
        return nullptr;
    }
}

eng::GameObject* ParticlesPrefabs::CreateProjectileParticles(const std::string& particleName,
                                                             const glm::vec3& sourcePosition,
                                                             const glm::vec3& targetPositon) {
    try {
        const auto path = GetPrefab(particleName);
        if (!path) throw std::runtime_error("particles not found: " + particleName);
        eng::GameObject* object = CreateAt(*path, sourcePosition);
        if (!object) return nullptr;
        if (auto* projectile = object->GetComponent<ParticleProjectile>()) {
            projectile->Init(sourcePosition, targetPositon, PROJECTILE_SPEED);
        } else {
            // The object is still returned, but it stays at the source because nothing here sets
            // it moving.
            eng::Log::Warning("This particle has no ParticleProjectile component: " + particleName);
        }
        return object;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error creating projectile particles: ") + e.what());
        return nullptr;
    }
}

eng::GameObject* ParticlesPrefabs::CreateEventParticles(const std::string& particleName,
                                                        eng::GameObject* transform) {
    try {
        if (!transform) return nullptr;
        const std::string path = "ParticlesEvents/" + particleName;
        if (!eng::ObjectTemplates::Exists(path)) {
            // A missing event effect is an ordinary case, noted at debug level and not as an
            // error.
            eng::Log::Debug("EVENT PARTICLES NOT FOUND: " + particleName);
            return nullptr;
        }
        return CreateAt(path, transform->Position());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error creating event particles: ") + e.what());
        return nullptr;
    }
}
