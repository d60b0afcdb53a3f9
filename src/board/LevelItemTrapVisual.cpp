#include "board/LevelItemTrapVisual.h"

#include "board/LevelItemVisual.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/time/Time.h"

void LevelItemTrapVisual::PlayAnimationAndDestroy() {
    if (auto* animator = Owner()->GetComponentInChildren<eng::Animator>(true)) animator->Play("Trap");
    destroyIn = ANIMTION_LENGTH_SEC;
}

void LevelItemTrapVisual::Update() {
    if (destroyIn < 0) return;
    destroyIn -= eng::Time::DeltaTime();
    if (destroyIn <= 0) {
        destroyIn = -1;
        DestroySelf();
    }
}

void LevelItemTrapVisual::DestroySelf() {
    if (auto* itemVisual = Owner()->GetComponentInParent<LevelItemVisual>()) eng::Destroy(itemVisual->Owner());
}
