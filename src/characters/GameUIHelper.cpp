/*
 * Turns a game event over a figure into a coloured floating text. The kind of text selects a row
 * of the looks table, which decides the colour, the size and whether a fixed language text or the
 * number is shown. CreateHudTextEffect sets up the shared emitter and hands it the finished text.
 */
#include "characters/GameUIHelper.h"

#include <exception>

#include <glm/glm.hpp>

#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/core/Log.h"
#include "engine/ui/FloatingTextEmitter.h"

namespace {

struct HudTextLook {
    HudEffectTextTypes Type;
    const char* TextKey;  // null: the number
    int R, G, B;
    float Size;
};

const HudTextLook kLooks[] = {
    {HudEffectTextTypes::Damage, nullptr, 245, 0, 0, 40},
    {HudEffectTextTypes::Gold, nullptr, 255, 255, 0, 35},
    {HudEffectTextTypes::Heal, nullptr, 63, 235, 241, 35},
    {HudEffectTextTypes::RestoreMagic, nullptr, 18, 61, 148, 35},
    {HudEffectTextTypes::Stun, "gameEffectStunned", 50, 255, 70, 35},
    {HudEffectTextTypes::Trap, "gameEffectTrap", 180, 10, 10, 35},
    {HudEffectTextTypes::Miss, "gameEffectMiss", 255, 132, 0, 35},
    {HudEffectTextTypes::Dodge, "gameEffectDodge", 10, 251, 33, 35},
    {HudEffectTextTypes::Critical, "gameEffectCritical", 255, 3, 245, 35},
    {HudEffectTextTypes::LevelUp, "gameEffectLevelUp", 0, 255, 255, 35},
};
// Used for a kind without a row: the number in white at size 35.
constexpr HudTextLook kOther{HudEffectTextTypes::Damage, nullptr, 255, 255, 255, 35};

const HudTextLook& LookOf(HudEffectTextTypes type) {
    for (const auto& look : kLooks)
        if (look.Type == type) return look;
    return kOther;
}

} // namespace

std::string GameUIHelper::HudEffectText(HudEffectTextTypes textType, int value) {
    const HudTextLook& look = LookOf(textType);
    // A kind with a text key ignores the value altogether.
    if (look.TextKey) return GRes::GetString(look.TextKey);
    return GVHelper::SignedNumber(value);
}

void GameUIHelper::CreateHudTextEffect(HudEffectTextTypes textType, eng::GameObject* charVisual, int value) {
    try {
        eng::FloatingTextEmitter* emitter = HudText.Get();
        if (!emitter || !charVisual) return;
        // The emitter is shared, so its settings are written again before each text and do not
        // depend on earlier use.
        emitter->IsReusingTexts = false;
        emitter->FadeSpeed = 75;
        emitter->StayDelay = 0.4f;
        emitter->Speed = 0.4f;
        emitter->VerticalAcceleration = 0.3f;
        emitter->AccelerationScale = 0.9f;
        const HudTextLook& look = LookOf(textType);
        // The table holds 0 to 255 and the emitter gets 0 to 1: the damage red of 245 becomes
        // about 0.96.
        const glm::vec4 colour{look.R / 255.0f, look.G / 255.0f, look.B / 255.0f, 1.0f};
        emitter->Show(HudEffectText(textType, value), colour, look.Size, charVisual);
    } catch (const std::exception& e) {
        // The error ends here, so a text that cannot be shown does not interrupt the action that
        // asked for it.
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}
