/*
 * Ties the shared panels' template paths to the functions that build them. Each registered lambda
 * calls the panel's Create under the given parent and returns the object that owns the component,
 * because a template yields a GameObject and not a panel. Register has to run before a panel is
 * instantiated by its path.
 */
#include "scenes/panels/PanelTemplates.h"

#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"

void PanelTemplates::Register() {
    // The flag lives as long as the program, so several scenes may each call this without
    // registering twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    eng::ObjectTemplates::Register(HeroIconPanel::TEMPLATE,
                                   [](eng::GameObject* parent) { return HeroIconPanel::Create(parent)->Owner(); });
    eng::ObjectTemplates::Register(CharsListPanel::TEMPLATE,
                                   [](eng::GameObject* parent) { return CharsListPanel::Create(parent)->Owner(); });
    // The true asks for the window form, which starts hidden; a list cell has to come from Create
    // with false instead.
    eng::ObjectTemplates::Register(ItemDetailsPanel::TEMPLATE, [](eng::GameObject* parent) {
        return ItemDetailsPanel::Create(parent, true)->Owner();
    });
    eng::ObjectTemplates::Register(SpellDetailsPanel::TEMPLATE, [](eng::GameObject* parent) {
        return SpellDetailsPanel::Create(parent, true)->Owner();
    });
    eng::ObjectTemplates::Register(ItemSelectableIconPanel::TEMPLATE, [](eng::GameObject* parent) {
        return ItemSelectableIconPanel::Create(parent)->Owner();
    });
}
