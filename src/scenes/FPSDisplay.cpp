/*
 * Deactivates its object and then asks for its destruction during Awake.
 */
#include "scenes/FPSDisplay.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

void FPSDisplay::Awake() {
    Owner()->SetActive(false);
    eng::Destroy(Owner());
}
