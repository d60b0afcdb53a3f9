/*
 * Hangs an item's model under this object and removes its shadow on request, looking the shadow up
 * by child name on waking if none was set.
 */
#include "board/LevelItemVisual.h"

#include "engine/objects/World.h"

void LevelItemVisual::Awake() {
    if (!Shadow) Shadow = Owner()->FindChild("Shadow");
}

void LevelItemVisual::Init(eng::GameObject* model) {
    if (!model) return;
    model->SetParent(Owner(), true);
    Visual = model;
}

void LevelItemVisual::RemoveShadow() {
    if (eng::GameObject* shadow = Shadow.Get()) eng::Destroy(shadow);
    Shadow.Reset();
}
