#pragma once
#include <string>
#include <vector>

#include "engine/objects/Component.h"

class LevelSquare;

// The scene object of a board square: what a tap picks to find the square, and where its effects play.
class LevelSquareVisual : public eng::Component {
public:
    LevelSquare* Square = nullptr;  // cleared when the square goes

    int Row() const;
    int Col() const;
    // Plays the particles on this square after `delayTime` seconds.
    void CreateParticle(const std::string& particleName, float delayTime);

protected:
    void Update() override;

private:
    struct PendingParticle {
        std::string name;
        float remaining;  // seconds of scaled time
    };
    std::vector<PendingParticle> pending;
};
