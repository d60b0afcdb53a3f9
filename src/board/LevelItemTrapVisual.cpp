/*
 * Starts the trap's animation on a model below this component, inactive children included, and two
 * seconds later destroys the board item that an enclosing LevelItemVisual belongs to.
 */
#include "board/LevelItemTrapVisual.h"

#include "board/LevelItemVisual.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"

void LevelItemTrapVisual::PlayAnimationAndDestroy() {
    if (auto* animator = Owner()->GetComponentInChildren<eng::Animator>(true)) animator->Play("Trap");
    Invoke("DestroySelf", ANIMTION_LENGTH_SEC, [this] { DestroySelf(); });
}

void LevelItemTrapVisual::DestroySelf() {
    if (auto* itemVisual = Owner()->GetComponentInParent<LevelItemVisual>()) eng::Destroy(itemVisual->Owner());
}
