/*
 * Passes the flight to the engine's projectile component on the same object and turns that
 * component's arrival into this one's own event, explosion and destruction. Init can run again for
 * a new flight and then reuses the component.
 */
#include "characters/ParticleProjectile.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Projectile.h"
#include "engine/scenes/ObjectTemplates.h"

void ParticleProjectile::Init(const glm::vec3& from, const glm::vec3& to, float flightSpeed) {
    positionFrom = from;
    positionTo = to;
    speed = flightSpeed;
    isInitialized = true;
    hasArrived = false;
    // The engine's projectile flies the object; it lives and dies with this object, so its handler never
    // outlives this component.
    auto* flight = Owner()->GetComponent<eng::Projectile>();
    if (!flight) flight = Owner()->AddComponent<eng::Projectile>();
    // A repeated Init must not add the handler a second time.
    if (!isListening) {
        flight->Arrived.Add([this] { OnArrived(); });
        isListening = true;
    }
    flight->IsFacingTravel = IsArrow;
    flight->Launch(from, to, flightSpeed);
}

void ParticleProjectile::OnArrived() {
    if (hasArrived) return;
    hasArrived = true;
    // Listeners run while the object still exists, because its destruction is requested last, in
    // CreateExplosion.
    Arrived.Raise();
    CreateExplosion();
}

void ParticleProjectile::CreateExplosion() {
    if (!ExplosionPrefab.empty()) {
        if (eng::ObjectTemplates::Exists(ExplosionPrefab)) {
            eng::GameObject* explosion = eng::Instantiate(ExplosionPrefab);
            explosion->SetPosition(positionTo);
            explosion->SetRotation(Owner()->Rotation());
        } else {
            eng::Log::Warning("Projectile explosion not found: " + ExplosionPrefab);
        }
    }
    eng::Destroy(Owner());
}
