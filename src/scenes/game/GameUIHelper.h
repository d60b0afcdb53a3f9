#pragma once
#include <string>

namespace eng {
class GameObject;
}

// The kinds of floating texts shown over the figures.
enum class HudEffectTextTypes { Damage = 0, Gold, Heal, RestoreMagic, Stun, Trap, Miss, Dodge, Critical, LevelUp };

// In-game interface helpers the characters call: the floating hit texts over a figure.
class GameUIHelper {
public:
    GameUIHelper() = delete;

    // Shows the text of the kind over the figure on the game scene's HudText emitter; nothing without a scene
    // or a figure. Numbers above 0 get a leading "+"; the fixed kinds show their language text.
    static void CreateHudTextEffect(HudEffectTextTypes textType, eng::GameObject* charVisual, int value);
    // The text a kind shows for a value.
    static std::string HudEffectText(HudEffectTextTypes textType, int value);
};
