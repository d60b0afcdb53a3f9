#pragma once
#include <string>

class Hero;
class LevelCharacterVisual;

// The weapon and shield a hero shows on its figure: the worn weapon in the right hand (an assassin holds it in
// both hands and never a shield), the worn shield in the left. Each held item hangs by its grip point from a
// hand point of the figure. Nothing is shown while the hero is transformed or has no figure.
class HeroEquipmentVisual {
public:
    HeroEquipmentVisual() = delete;

    // Brings both hands in line with what the hero wears; failures are logged.
    static void InitEquipmentVisual(Hero& hero);
    // Takes the item out of one hand.
    static void RemoveCurrentEquipVisual(LevelCharacterVisual& visual, bool isLeftHand);
    // Hangs the equipment template of that name in one hand; a missing template is logged.
    static void EquipVisual(LevelCharacterVisual& visual, const std::string& prefabName, bool isLeftHand);
};
