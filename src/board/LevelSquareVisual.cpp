#include "board/LevelSquareVisual.h"

#include <exception>

#include "board/LevelSquare.h"
#include "board/ParticlesPrefabs.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

int LevelSquareVisual::Row() const { return Square ? Square->Row : 0; }

int LevelSquareVisual::Col() const { return Square ? Square->Col : 0; }

void LevelSquareVisual::CreateParticle(const std::string& particleName, float delayTime) {
    pending.push_back({particleName, delayTime});
}

void LevelSquareVisual::Update() {
    if (pending.empty()) return;
    const float step = eng::Time::DeltaTime();
    auto due = pending;  // a copy: playing one may queue another
    pending.clear();
    for (auto& particle : due) {
        particle.remaining -= step;
        if (particle.remaining > 0) {
            pending.push_back(particle);
            continue;
        }
        try {
            if (ParticlesPrefabs* particles = ParticlesPrefabs::Instance()) {
                particles->CreateParticles(particle.name, Owner());
            }
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("Error creating particle effect: ") + e.what());
        }
    }
}
