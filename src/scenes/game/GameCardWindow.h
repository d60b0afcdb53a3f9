#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class GameCard;

// A window showing one card during play: an item or equipment found, a spell an enemy casts, or a spell shown for
// information. OK hides it.
class GameCardWindow : public eng::UIWindow {
public:
    enum class Modes { GamePickup, GameEnemySpell, GameInfoSpell };
    // An enemy's spell card closes by itself after this time.
    static constexpr float SHOW_TIME_SEC = 2.5f;

    // A hidden window of that name on the canvas.
    static GameCardWindow* Create(const std::string& name, eng::GameObject* canvas);

    void SetCard(const GameCard& card, Modes mode);
    void Show() override;

    Modes Mode = Modes::GamePickup;
    // The name of the card shown last.
    const std::string& CardName() const { return cardName; }

private:
    eng::Ref<eng::Text> heading, title, description;
    std::string cardName;
};
