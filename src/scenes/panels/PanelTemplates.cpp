#include "scenes/panels/PanelTemplates.h"

#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "scenes/panels/CharsListPanel.h"
#include "scenes/panels/HeroIconPanel.h"

void PanelTemplates::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    eng::ObjectTemplates::Register(HeroIconPanel::TEMPLATE,
                                   [](eng::GameObject* parent) { return HeroIconPanel::Create(parent)->Owner(); });
    eng::ObjectTemplates::Register(CharsListPanel::TEMPLATE,
                                   [](eng::GameObject* parent) { return CharsListPanel::Create(parent)->Owner(); });
}
