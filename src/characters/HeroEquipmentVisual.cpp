/*
 * Compares what a hero wears with what its figure holds and changes only the hand that differs.
 * The worn cards are reduced to prefab names, and each name is checked against the one remembered
 * on the visual for that hand. On a difference the old model is destroyed before the new one is
 * instantiated and connected. A hand's remembered name and its model reference are set together
 * and cleared together, so an empty name stands for an empty hand.
 */
#include "characters/HeroEquipmentVisual.h"

#include <exception>

#include "board/LevelPrefabs.h"
#include "characters/CharacterModels.h"
#include "characters/CharacterMountPoints.h"
#include "characters/CharacterVisual.h"
#include "characters/Hero.h"
#include "characters/LevelCharacterVisual.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scenes/ObjectTemplates.h"

namespace {
using Category = GVConsts::EquipCategories;

constexpr std::size_t RIGHT_HAND = 0, LEFT_HAND = 1;

// Returns a reference, so callers can test the remembered name and also overwrite it through the
// same call.
std::string& SlotName(LevelCharacterVisual& visual, bool isLeftHand) {
    return isLeftHand ? visual.EquipLeftPrefabName : visual.EquipRightPrefabName;
}

// Without a worn weapon the lookup falls back to the default one, while a missing shield gives
// null. Null becomes an empty name here, which ShowInHand takes as an order to empty the hand.
std::string PrefabOf(const Hero& hero, Category category) {
    const auto card = hero.GetCurrentEquipmentByCategory(category);
    return card && card->EquipmentCategory == category ? card->PrefabName : std::string();
}

// When a LevelPrefabs instance exists its answer is final, even an empty one; the template path is
// tried only without an instance.
std::string EquipmentTemplate(const std::string& prefabName) {
    if (LevelPrefabs* prefabs = LevelPrefabs::Instance())
        return prefabs->GetEquipmentPrefab(prefabName).value_or(std::string());
    const std::string path = CharacterModels::EQUIPMENT + prefabName;
    return eng::ObjectTemplates::Exists(path) ? path : std::string();
}

// Shows `prefabName` in one hand unless that hand shows it already; an empty name empties the hand.
void ShowInHand(LevelCharacterVisual& visual, const std::string& prefabName, bool isLeftHand) {
    if (prefabName.empty()) {
        if (!SlotName(visual, isLeftHand).empty()) HeroEquipmentVisual::RemoveCurrentEquipVisual(visual, isLeftHand);
        return;
    }
    // The same name keeps the present model, so repeated calls do not destroy and rebuild it.
    if (SlotName(visual, isLeftHand) == prefabName) {
        eng::Log::Debug("Equips SAME EQUIPMENT: " + prefabName);
        return;
    }
    if (!SlotName(visual, isLeftHand).empty()) HeroEquipmentVisual::RemoveCurrentEquipVisual(visual, isLeftHand);
    eng::Log::Debug("Equips ADD: " + prefabName);
    HeroEquipmentVisual::EquipVisual(visual, prefabName, isLeftHand);
}
} // namespace

void HeroEquipmentVisual::InitEquipmentVisual(Hero& hero) {
    try {
        LevelCharacterVisual* visual = CharacterVisual::VisualOf(hero);
        if (hero.IsTransformed || !visual) return;
        const std::string weapon = PrefabOf(hero, Category::Weapon);
        const bool isAssassin = hero.HeroType == GVConsts::HeroesTypes::assassin;
        ShowInHand(*visual, weapon, false);
        // The assassin leaves before the shield is looked up, so the left hand takes the second
        // copy of the weapon.
        if (isAssassin) {
            ShowInHand(*visual, weapon, true);
            return;
        }
        ShowInHand(*visual, PrefabOf(hero, Category::Shield), true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("ERROR EQUIPMENT: ") + e.what());
    }
}

void HeroEquipmentVisual::RemoveCurrentEquipVisual(LevelCharacterVisual& visual, bool isLeftHand) {
    eng::Log::Debug("Equips REMOVE : " + SlotName(visual, isLeftHand));
    eng::Ref<eng::GameObject>& slot = isLeftHand ? visual.EquipLeftVisual : visual.EquipRightVisual;
    // The model may already be gone. The reference and the name are cleared even then, so that the
    // hand can be filled again.
    if (eng::GameObject* item = slot.Get()) eng::Destroy(item);
    slot.Reset();
    SlotName(visual, isLeftHand).clear();
}

void HeroEquipmentVisual::EquipVisual(LevelCharacterVisual& visual, const std::string& prefabName, bool isLeftHand) {
    const std::string path = EquipmentTemplate(prefabName);
    // The remembered name is not set on this path, so the next InitEquipmentVisual tries the same
    // card again.
    if (path.empty()) {
        eng::Log::Error("MOUNT EQUIP ERROR:  WEAPON PREFAB NOT FOUND: " + prefabName);
        return;
    }
    eng::GameObject* model = visual.Visual.Get();
    auto* figurePoints = model ? model->GetComponentInChildren<CharacterMountPoints>() : nullptr;
    eng::GameObject* item = eng::Instantiate(path);
    auto* itemPoints = item->GetComponentInChildren<CharacterMountPoints>();
    // The order of the tests matters: Connect may run only when both sets of mount points exist.
    // On failure the new object is destroyed, or it would stay in the world without a hand to hold
    // it.
    if (!figurePoints || !itemPoints || !figurePoints->Connect(item, isLeftHand ? LEFT_HAND : RIGHT_HAND)) {
        eng::Destroy(item);
        return;
    }
    (isLeftHand ? visual.EquipLeftVisual : visual.EquipRightVisual) = item;
    SlotName(visual, isLeftHand) = prefabName;
}
