#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameCard;
class GameCharInfoEffectPanel;
class GameHealthBar;
class LevelCharacter;

enum class CharIconPanelModes { HeroesManagement = 0, TeamSelection = 1, Game = 2, ShopFilters = 3 };

// The icon of one character: its picture with a selection highlight, and by mode the dead mark, the disabled
// cover, and in the game its health bar, the action icons with the steps left, the turns left of a creature or
// a form, and its effect icons on the right.
class HeroIconPanel : public BaseUI {
public:
    static constexpr const char* TEMPLATE = "Common/Prefabs/HeroIcon";
    static constexpr float ICON_SIZE = 128.0f;
    static constexpr float EFFECTS_WIDTH = 36.0f;  // the effect icons' column beside the icon
    static constexpr int EFFECTS_COUNT = 4;
    static constexpr float SELECTED_SCALE = 1.1f;  // "ZoomIn" grows a selected icon this much

    // The icon template: a hidden-extras icon of ICON_SIZE under `parent`.
    static HeroIconPanel* Create(eng::GameObject* parent);

    eng::Event<HeroIconPanel*> CharIconClicked;
    // The character, whether the card is a spell, and the card of a pressed effect icon.
    eng::Event<LevelCharacter*, bool, const std::shared_ptr<GameCard>&> CharIconEffectClicked;

    eng::Ref<eng::Image> iconHighlight, iconDisabled, iconDead, icon;
    eng::Ref<eng::Text> txtDisabled, txtStepsCount, txtDurationTurns, txtCharName, txtCharRace;
    eng::Ref<GameHealthBar> hpBar;
    eng::Ref<eng::GameObject> stepsPanel, durationPanel, namePanel, CharEffectsRightPanel, ActionAttackIcon,
        ActionMoveIcon, ClickAudio;
    std::vector<eng::Ref<GameCharInfoEffectPanel>> effectsIcons;

    std::shared_ptr<LevelCharacter> CurrentChar;
    const SpellsDatabase* spellsDb = nullptr;
    const ItemsDatabase* itemsDb = nullptr;

    CharIconPanelModes Mode() const { return mode; }
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool value);
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value);
    // Whether the selection animation plays (heroes management and shop filters).
    bool IsAnimatorEnabled() const { return isAnimatorEnabled; }

    void SetMode(CharIconPanelModes mode);
    void SetCharacter(const CharIconDatabase* iconsDb, std::shared_ptr<LevelCharacter> character);
    void InitGUI(const CharIconDatabase* iconsDb);
    // Health bar, effect icons and the turns left.
    void UpdateStats();
    void UpdateActionIcons();
    void UpdateIsDisabled();
    void UpdateIsSelected();
    // "ZoomIn" when selected, "ZoomOut" when not, while the animator is on.
    void PlaySelectionAnimation();
    void ButtonClicked();
    void EffectsIconClicked(GameCharInfoEffectPanel& effect);

private:
    CharIconPanelModes mode = CharIconPanelModes::HeroesManagement;
    bool _isDisabled = false;
    bool _isSelected = false;
    bool isAnimatorEnabled = true;
    eng::Tween selectionTween;
};
