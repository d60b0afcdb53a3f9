#pragma once
#include "engine/objects/Component.h"

// Marks the figures of a level that are no player's and no enemy's (bystanders of a scene); it has no behaviour
// of its own, so the board and the turns pass such figures by.
class LevelNpcs : public eng::Component {};
