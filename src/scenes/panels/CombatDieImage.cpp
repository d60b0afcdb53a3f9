/*
 * Shows or hides the owning object by switching its active state.
 */
#include "scenes/panels/CombatDieImage.h"

#include "engine/objects/GameObject.h"

void CombatDieImage::Enable() { Owner()->SetActive(true); }

void CombatDieImage::Disable() { Owner()->SetActive(false); }
