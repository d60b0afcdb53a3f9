/*
 * Builds a square button with a spell's picture on it and swaps that picture when the slot gets
 * another spell.
 */
#include "scenes/game/GameSpellSlotPanel.h"

#include "core/cards/GameCardSpell.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

GameSpellSlotPanel* GameSpellSlotPanel::Create(const std::string& name, eng::GameObject* parent, glm::vec2 position) {
    eng::GameObject* o = PanelWidgets::Box(name, parent, {0.0f, 0.0f}, {SIZE, SIZE}, position);
    PanelWidgets::AddImage(o, PanelWidgets::HOLDER_COLOUR);
    auto* slot = o->AddComponent<GameSpellSlotPanel>();
    slot->spellIcon = PanelWidgets::AddImage(PanelWidgets::Fill("SpellIcon", o, 3.0f), glm::vec4(1.0f));
    // The picture covers the button, so it must let presses through to it.
    slot->spellIcon->IsRaycastTarget = false;
    slot->button = PanelWidgets::MakeButton(o);
    slot->SetSpell(nullptr, nullptr);
    return slot;
}

void GameSpellSlotPanel::SetSpell(const SpellsDatabase* spellsDb, std::shared_ptr<GameCardSpell> spell) {
    Spell = std::move(spell);
    // An emptied slot keeps its old sprite path, but the icon is hidden below. Without a database
    // the sprite is looked up with null.
    if (Spell && spellIcon)
        spellIcon->SpritePath =
            PanelIcons::SpriteOf(spellsDb ? spellsDb->GetByImageName(Spell->GetImageFileNameNoPath()) : nullptr);
    SetActive(spellIcon.Get(), Spell != nullptr);
}
