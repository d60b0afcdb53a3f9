#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class GameCardSpell;
class LevelCharacter;

// The spells a hero can cast in play and its passive abilities, one button each, with the chosen one's text and a
// Cast button (idle for a passive ability).
class GameSpellListPanel : public eng::UIWindow {
public:
    static constexpr int MAX_SPELLS = 9;

    // A hidden window of that name on the canvas.
    static GameSpellListPanel* Create(const std::string& name, eng::GameObject* canvas);

    // Raised by Cast with the chosen spell.
    eng::Event<const std::shared_ptr<GameCardSpell>&> OnSpellCastClicked;

    // The hero's castable spells, `spell` chosen (the first when it is not among them).
    void Init(const LevelCharacter& hero, const std::shared_ptr<GameCardSpell>& spell);
    void Select(const std::shared_ptr<GameCardSpell>& spell);
    const std::shared_ptr<GameCardSpell>& Selected() const { return selected; }
    const std::vector<std::shared_ptr<GameCardSpell>>& Spells() const { return spells; }

private:
    std::vector<eng::Ref<eng::GameObject>> slots;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::GameObject> castButton;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    std::shared_ptr<GameCardSpell> selected;
};
