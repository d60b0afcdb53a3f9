/*
 * Shows a hero's spells as a column of buttons and raises an event when the chosen one is to be
 * cast. Create builds the window once, hidden and with a fixed set of slots; Init then fills it
 * for a hero and must run before the slots mean anything. Init and the slot buttons both end in
 * Select, which keeps the captions, the description and the Cast button in step with the choice.
 * Casting itself is left to whoever listens to the event.
 */
#include "scenes/game/GameSpellListPanel.h"

#include <algorithm>

#include "characters/LevelCharacter.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardSpell.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

GameSpellListPanel* GameSpellListPanel::Create(const std::string& name, eng::GameObject* canvas) {
    eng::GameObject* box = GameWidgets::Box(name, canvas, {0.5f, 0.5f}, {760.0f, 520.0f}, {0.0f, 0.0f});
    auto* panel = box->AddComponent<GameSpellListPanel>();
    for (int i = 0; i < MAX_SPELLS; ++i) {
        // Slots stand 52 units apart and are 46 high: the first starts at 20 and the ninth at 436,
        // ending at 482 inside the 520 high box.
        const float top = 20.0f + 52.0f * static_cast<float>(i);
        panel->slots.emplace_back(GameWidgets::Button("SpellSlot" + std::to_string(i), box, "", {0.0f, 0.0f},
                                                      {300.0f, 46.0f}, {20.0f, top}, [panel, i] {
                                                          // The list is read at the time of the click, so the
                                                          // same button serves each hero; the check covers a
                                                          // slot beyond the current list.
                                                          if (i < static_cast<int>(panel->spells.size()))
                                                              panel->Select(panel->spells[static_cast<std::size_t>(i)]);
                                                      }));
    }
    eng::GameObject* text = eng::GameObject::Create("SpellDescription", box);
    text->AddComponent<eng::RectTransform>()->SetAnchoredBox({1.0f, 0.0f}, {400.0f, 380.0f}, {-20.0f, 20.0f});
    panel->description = GameWidgets::Label(text, "", 24.0f);
    panel->castButton = GameWidgets::Button("SpellCast", box, GRes::GetString("gameCast"), {1.0f, 1.0f}, {180.0f, 56.0f},
                        {-220.0f, -20.0f}, [panel] {
                            // A copy of the pointer keeps the spell alive even if a listener
                            // changes the selection during the event.
                            const auto spell = panel->selected;
                            if (spell && spell->IsCastableInGame()) panel->OnSpellCastClicked.Raise(spell);
                        });
    GameWidgets::Button("SpellClose", box, GRes::GetString("stdCancel"), {1.0f, 1.0f}, {180.0f, 56.0f},
                        {-20.0f, -20.0f}, [panel] { panel->Hide(); });
    panel->HideImmediate();
    return panel;
}

void GameSpellListPanel::Init(const LevelCharacter& hero, const std::shared_ptr<GameCardSpell>& spell) {
    spells = hero.GetCastableSpells(true);
    // Spells past the last slot are dropped: of 12, the first 9 stay.
    if (spells.size() > MAX_SPELLS) spells.resize(MAX_SPELLS);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->SetActive(i < spells.size());
    }
    // The match is by pointer, so an equal spell held in another object does not count and the
    // first one is chosen.
    const bool listed = spell && std::find(spells.begin(), spells.end(), spell) != spells.end();
    Select(listed ? spell : (spells.empty() ? nullptr : spells.front()));
}

void GameSpellListPanel::Select(const std::shared_ptr<GameCardSpell>& spell) {
    selected = spell;
    // Each listed caption is rewritten, which also takes the "> " mark off the spell chosen
    // before.
    for (std::size_t i = 0; i < slots.size() && i < spells.size(); ++i)
        if (slots[i]) GameWidgets::SetCaption(slots[i].Get(), (spells[i] == spell ? "> " : "") + spells[i]->Name);
    if (description) description->Value = spell ? spell->Name + "\n\n" + spell->Description : std::string();
    GameWidgets::SetInteractable(castButton.Get(), spell && spell->IsCastableInGame());
}
