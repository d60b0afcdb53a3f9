#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class Button;
class GameObject;
class Image;
}
class GameCardSpell;

// One of the action bar's spell slots: the picture of a spell the selected hero can cast, pressed to cast it.
class GameSpellSlotPanel : public BaseUI {
public:
    static constexpr float SIZE = 72.0f;

    eng::Ref<eng::Image> spellIcon;
    eng::Ref<eng::Button> button;
    std::shared_ptr<GameCardSpell> Spell;

    // An empty slot named `name` at `position` from the top left of `parent`.
    static GameSpellSlotPanel* Create(const std::string& name, eng::GameObject* parent, glm::vec2 position);

    // Keeps the spell; its picture shows exactly when there is one.
    void SetSpell(const SpellsDatabase* spellsDb, std::shared_ptr<GameCardSpell> spell);
};
