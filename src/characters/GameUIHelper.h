#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/FloatingTextEmitter.h"

namespace eng {
class GameObject;
}

// The kinds of floating texts shown over the figures.
enum class HudEffectTextTypes { Damage = 0, Gold, Heal, RestoreMagic, Stun, Trap, Miss, Dodge, Critical, LevelUp };

// In-game interface helpers the characters call: the floating hit texts over a figure.
class GameUIHelper {
public:
    GameUIHelper() = delete;

    // The emitter of the floating texts; the game scene sets it when it builds its interface.
    static inline eng::Ref<eng::FloatingTextEmitter> HudText;

    // Shows the text of the kind over the figure on the HudText emitter; nothing without an emitter or a figure. Numbers above 0 get a leading "+"; the fixed kinds show their language text.
    static void CreateHudTextEffect(HudEffectTextTypes textType, eng::GameObject* charVisual, int value);
    // The text a kind shows for a value.
    static std::string HudEffectText(HudEffectTextTypes textType, int value);
};
