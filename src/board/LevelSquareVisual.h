#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

class LevelSquare;

// The scene object of a board square: what a tap picks to find the square, and where its effects play.
class LevelSquareVisual : public eng::Component {
public:
    LevelSquare* Square = nullptr;  // cleared when the square goes

    int Row() const;
    int Col() const;
    // Plays the particles on this square after `delayTime` seconds.
    void CreateParticle(const std::string& particleName, float delayTime);

private:
    eng::Routine CreateParticleEffect(std::string particleName, float delayTime);
};
