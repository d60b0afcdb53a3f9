#pragma once
#include "engine/objects/Component.h"

// On a trap model: plays the trap's animation when it springs, then removes the trap's board item.
class LevelItemTrapVisual : public eng::Component {
public:
    static constexpr float ANIMTION_LENGTH_SEC = 2;

    void PlayAnimationAndDestroy();
    // Destroys the board item's scene object that holds this model.
    void DestroySelf();
};
