#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "characters/CharacterServices.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/lang/BaseResourceManager.h"
#include "core/GVGameContext.h"

// Characters with no board, scene or save slot around them: every service empty, a fixed seed, the game's texts.
class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearServices();
        GVGameContext::Rnd.Seed(1234);
        BaseResourceManager::SetResourceFolder(DEEPWARD_DEFAULT_ASSETS_DIR);
    }
    void TearDown() override { ClearServices(); }

    static void ClearServices() {
        CharacterServices::IsHardcoreMode = nullptr;
        CharacterServices::IsNextToEvokedCreature = nullptr;
        CharacterServices::UpdateCharacterActions = nullptr;
        CharacterServices::UpdateSelectionMarker = nullptr;
        CharacterServices::BuildFigure = nullptr;
        CharacterServices::ShowFigure = nullptr;
    }

    // A spell card of the type whose effect values a test then sets; passive when asked.
    static std::shared_ptr<GameCardSpell> Spell(GVConsts::SpellCardTypes type = GVConsts::SpellCardTypes::Fire1,
                                                bool isPassive = false) {
        auto spell = std::make_shared<GameCardSpell>(type);
        spell->Effect = {};
        if (isPassive) spell->Target = GameCardSpell::SpellTargets::Passive;
        return spell;
    }
    static std::shared_ptr<GameCardEquipment> Equip(GVConsts::EquipCardTypes type) {
        return std::make_shared<GameCardEquipment>(type);
    }
};
