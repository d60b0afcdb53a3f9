/*
 * Shows a character's icon, name, numbers and active effects in a small panel. Create lays out the
 * widgets once and leaves the panel hidden. SetCharacter stores the character and its index and
 * fills everything through InitGUI, which ends in UpdateStats for the numbers and effects. A click
 * on an effect icon runs back through the panel, which raises CharIconEffectClicked with the
 * stored character and index.
 */
#include "scenes/game/EnemyInfoPanel.h"

#include <exception>

#include "board/IGameSceneCallbacks.h"
#include "characters/LevelCharacter.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/lang/GUIRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/panels/GameCharInfoEffectPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
constexpr float kIcon = 96.0f;
constexpr float kMargin = 8.0f;
constexpr float kStatIcon = 30.0f;
constexpr float kStatWidth = 56.0f;
constexpr float kEffect = 36.0f;

// One number with its picture: "health 12".
eng::Text* Stat(const std::string& name, eng::GameObject* panel, int column, const std::string& picture) {
    // Each column is 30 + 56 + 4 = 90 wide, so the three numbers start at 112, 202 and 292.
    const float left = kIcon + kMargin * 2 + (kStatIcon + kStatWidth + 4.0f) * static_cast<float>(column);
    // The picture is 30 high at 54 and the label 38 high at 50, so both are centred on 69.
    W::Picture(name + "Icon", panel, {0.0f, 0.0f}, {kStatIcon, kStatIcon}, {left, 54.0f}, picture);
    return W::Label(name, panel, {0.0f, 0.0f}, {kStatWidth, 38.0f}, {left + kStatIcon + 2.0f, 50.0f}, 28.0f,
                    eng::TextAlignment::Left);
}
}  // namespace

EnemyInfoPanel* EnemyInfoPanel::Create(eng::GameObject* parent, glm::vec2 anchor, glm::vec2 position) {
    eng::GameObject* root = W::Box("EnemyInfoPanel", parent, anchor, SIZE, position);
    W::AddImage(root, {0.06f, 0.05f, 0.04f, 0.85f});
    auto* panel = root->AddComponent<EnemyInfoPanel>();
    panel->charIcon = W::Picture("CharIcon", root, {0.0f, 0.0f}, {kIcon, kIcon}, {kMargin, kMargin});
    const float left = kIcon + kMargin * 2;
    panel->txtCharName = W::Label("TxtCharName", root, {0.0f, 0.0f}, {SIZE.x - left - kMargin, 40.0f},
                                  {left, kMargin}, 30.0f, eng::TextAlignment::Left);
    panel->txtHpValue = Stat("TxtHpValue", root, 0, PanelIcons::HEALTH);
    panel->txtAttackValue = Stat("TxtAttackValue", root, 1, PanelIcons::ATTACK_DIE);
    panel->txtDefenseValue = Stat("TxtDefenseValue", root, 2, PanelIcons::DEFENSE_DIE);
    // Movement sits under the icon's column of numbers, beside the effects.
    W::Picture("TxtMovementValueIcon", root, {0.0f, 0.0f}, {kStatIcon, kStatIcon}, {kMargin, kIcon + kMargin * 2 + 4.0f},
               PanelIcons::MOVEMENT_DIE);
    panel->txtMovementValue = W::Label("TxtMovementValue", root, {0.0f, 0.0f}, {kIcon - kStatIcon - 2.0f, 38.0f},
                                       {kMargin + kStatIcon + 2.0f, kIcon + kMargin * 2}, 28.0f,
                                       eng::TextAlignment::Left);
    for (int i = 0; i < EFFECTS_COUNT; ++i) {
        // The effects share the left edge of the name, 112, and follow each other in steps of 44.
        auto* effect = GameCharInfoEffectPanel::Create("EnemyEffect" + std::to_string(i), root, kEffect,
                                                       left + (kEffect + 8.0f) * static_cast<float>(i), 100.0f);
        // The handler keeps a plain pointer to the panel, so the panel has to live as long as its
        // effect icons can be clicked.
        effect->Clicked.Add(panel, [panel](GameCharInfoEffectPanel& e) { panel->EffectsIconClicked(e); });
        panel->effectsIcons.emplace_back(effect);
    }
    panel->spellsDb = &PanelIcons::Spells();
    panel->itemsDb = &PanelIcons::Items();
    // Nothing in this class turns the panel on again: SetCharacter only fills it, and showing it
    // is left to the caller.
    root->SetActive(false);
    return panel;
}

// The index is not checked or used here; it is kept to be handed out with a click. A null
// character is stored as well, but the widgets then keep what they showed before.
void EnemyInfoPanel::SetCharacter(const CharIconDatabase* iconsDb, int idx, LevelCharacter* character) {
    CurrentIdx = idx;
    CurrentChar = character;
    InitGUI(iconsDb);
}

void EnemyInfoPanel::InitGUI(const CharIconDatabase* iconsDb) {
    try {
        if (!CurrentChar) return;
        if (charIcon)
            charIcon->SpritePath =
                PanelIcons::SpriteOf(iconsDb ? iconsDb->GetByImageName(CurrentChar->GetIconFileNoPath()) : nullptr);
        std::string name = CurrentChar->Name;
        if (CurrentChar->IsEnemyBoss) name += " (" + GUIRes::GetString("enemyboss") + ")";
        SetText(txtCharName.Get(), name);
        // UpdateStats catches and logs its own standard exceptions, so a failure there does not
        // reach the handler below, and the icon and name already set remain.
        UpdateStats();
    } catch (const std::exception& e) {
        IGameSceneCallbacks::Current().HandleException(e.what());
    }
}

// Reads the numbers afresh from the stored character, so it can be run again without setting the
// icon and name. Without a character it changes nothing.
void EnemyInfoPanel::UpdateStats() {
    try {
        const LevelCharacter* c = CurrentChar;
        if (!c) return;
        SetText(txtMovementValue.Get(), std::to_string(c->GetMaxMovementPoints()));
        SetText(txtHpValue.Get(), std::to_string(c->CurrentHealthPoints()));
        SetText(txtAttackValue.Get(), std::to_string(c->GetCurrentAttackDices()));
        // The number shown is the defence against melee attacks, whatever the character is facing.
        SetText(txtDefenseValue.Get(), std::to_string(c->GetCurrentDefenseDices(GVConsts::AttackTypes::Melee)));
        // Both loops share this index: spells fill the icons first and items follow without a gap,
        // so two spells and one item take icons 0, 1 and 2. Effects that find no icon left are not
        // shown.
        std::size_t next = 0;
        for (std::size_t i = 0; i < c->SpellEffects.size() && next < effectsIcons.size(); ++i) {
            const auto& spell = c->SpellEffects[i];
            if (!spell || !effectsIcons[next]) continue;
            const auto* item = spellsDb ? spellsDb->GetByImageName(spell->GetImageFileNameNoPath()) : nullptr;
            // The index passed on is the place in SpellEffects, not the icon's number. With an
            // empty first entry, the second spell sits on icon 0 but carries index 1.
            effectsIcons[next++]->SetEffect(PanelIcons::SpriteOf(item), true, spell, static_cast<int>(i));
        }
        for (std::size_t i = 0; i < c->ItemEffects.size() && next < effectsIcons.size(); ++i) {
            const auto& card = c->ItemEffects[i];
            if (!card || !effectsIcons[next]) continue;
            const auto* item = itemsDb ? itemsDb->GetByImageName(card->GetImageFileNameNoPath()) : nullptr;
            effectsIcons[next++]->SetEffect(PanelIcons::SpriteOf(item), false, card, static_cast<int>(i));
        }
        // Clears the icons left over, or effects that have ended since the last update would stay
        // on show.
        for (; next < effectsIcons.size(); ++next)
            if (effectsIcons[next]) effectsIcons[next]->ClearEffect();
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void EnemyInfoPanel::EffectsIconClicked(GameCharInfoEffectPanel& effect) {
    // The card index counts within SpellEffects or ItemEffects, so a listener needs IsSpell to
    // know which of the two it refers to.
    CharIconEffectClicked.Raise(CurrentIdx, CurrentChar, effect.IsSpell, effect.Card, effect.CardIdx);
}
