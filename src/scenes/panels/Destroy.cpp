/*
 * Schedules its owner's destruction as it awakes, with lifetime as the delay.
 */
#include "scenes/panels/Destroy.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

void Destroy::Awake() { eng::Destroy(Owner(), lifetime); }
