#pragma once
#include "engine/objects/Component.h"

// One die picture of a row of dice on a card: lit (shown) or not (hidden).
class CombatDieImage : public eng::Component {
public:
    void Enable();
    void Disable();
};
