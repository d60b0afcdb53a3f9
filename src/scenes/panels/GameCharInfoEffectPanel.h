#pragma once
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
class Image;
}
class GameCard;

// One effect icon of a character (a spell or an item whose effect is active), pressed to read its card.
class GameCharInfoEffectPanel : public eng::Component {
public:
    eng::Ref<eng::Image> Icon;
    bool IsSpell = false;
    std::shared_ptr<GameCard> Card;
    int CardIdx = -1;  // the card's place in its own list (spell effects or item effects)

    // The icon was pressed.
    eng::Event<GameCharInfoEffectPanel&> Clicked;

    // A hidden, pressable icon of `size` at `position` from the top left of `parent`.
    static GameCharInfoEffectPanel* Create(const std::string& name, eng::GameObject* parent, float size,
                                           float x, float y);

    // Keeps the four values and shows the icon with the picture (a plain colour without one).
    void SetEffect(const std::string& sprite, bool isSpell, std::shared_ptr<GameCard> card, int cardIdx);
    // Forgets the card and hides the icon.
    void ClearEffect();
};
