/*
 * Links a scene object to its board square and plays delayed particles on it. Without a square,
 * Row and Col give 0, the same as for the first row or column.
 */
#include "board/LevelSquareVisual.h"

#include <exception>

#include "board/LevelSquare.h"
#include "board/ParticlesPrefabs.h"
#include "engine/core/Log.h"

int LevelSquareVisual::Row() const { return Square ? Square->Row : 0; }

int LevelSquareVisual::Col() const { return Square ? Square->Col : 0; }

void LevelSquareVisual::CreateParticle(const std::string& particleName, float delayTime) {
    StartRoutine(CreateParticleEffect(particleName, delayTime));
}

// The name is taken by value because the routine outlives the call that started it.
eng::Routine LevelSquareVisual::CreateParticleEffect(std::string particleName, float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    try {
        if (ParticlesPrefabs* particles = ParticlesPrefabs::Instance()) particles->CreateParticles(particleName, Owner());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error creating particle effect: ") + e.what());
    }
}
