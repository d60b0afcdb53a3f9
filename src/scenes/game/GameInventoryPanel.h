#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/UIWindow.h"

namespace eng {
class GameObject;
class Text;
}
class GameCardItem;
class LevelCharacter;

// The items of the selected hero in play, one button each, with the chosen one's text and what can be done with
// it: Use (on the hero itself), Pass (to a character the board then highlights) and Drop (on the hero's square).
// The actions go through the live game scene.
class GameInventoryPanel : public eng::UIWindow {
public:
    static constexpr int MAX_ITEMS = 8;

    // A hidden window of that name on the canvas.
    static GameInventoryPanel* Create(const std::string& name, eng::GameObject* canvas);

    // Shows the hero's items; none for no hero.
    void SetHero(LevelCharacter* hero);
    void Select(const std::shared_ptr<GameCardItem>& item);
    const std::shared_ptr<GameCardItem>& Selected() const { return selected; }

    void UseClicked();
    void PassClicked();
    void DropClicked();

protected:
    // The window always shows the selected hero's items, also when the selection changes while it is open.
    void Update() override;

private:
    void Refresh();

    LevelCharacter* hero = nullptr;  // the selected hero while the window is open
    std::vector<eng::Ref<eng::GameObject>> slots;
    eng::Ref<eng::GameObject> useButton, passButton, dropButton;
    eng::Ref<eng::Text> description;
    std::shared_ptr<GameCardItem> selected;
};
