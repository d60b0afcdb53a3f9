/*
 * Asks for its own object's destruction as soon as it awakes.
 */
#include "scenes/DestroyOnAwake.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

void DestroyOnAwake::Awake() { eng::Destroy(Owner()); }
