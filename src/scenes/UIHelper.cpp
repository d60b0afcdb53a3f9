/*
 * Stateless helpers that scenes call to bring their objects in line with the settings and the
 * language. The scene-wide calls start from the root objects of the current world and search the
 * components below them, reading the sound setting afresh for each source. Several of them catch
 * standard exceptions and log them, so a failure there does not reach the caller. The rest turn
 * lights, colour strings and tick counts into values that scenes can use.
 */
#include "scenes/UIHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>

#include "core/lang/CultureContext.h"
#include "core/lang/CultureFormat.h"
#include "core/LogHelper.h"
#include "core/lang/ResourceText.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "context/SceneContext.h"

namespace {

// Days from 0001-01-01 (tick 0) to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719162;
constexpr int64_t kTicksPerDay = DateTime::TicksPerSecond * 86400;

struct Civil {
    int year, month, day, hour, minute;
};

// Splits a tick count into calendar date and time of day, dropping the seconds. For 719163 days
// and 3700 seconds, the day count less the epoch offset is 1, giving 1970-01-02, and the time is
// 01:01. Ticks must not be negative, because the divisions round towards zero.
Civil ToCivil(const DateTime& date) {
    const int64_t days = date.Ticks() / kTicksPerDay;
    const int64_t secondsOfDay = (date.Ticks() % kTicksPerDay) / DateTime::TicksPerSecond;
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days - kDaysToUnixEpoch}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(secondsOfDay / 3600),
            static_cast<int>(secondsOfDay / 60 % 60)};
}

// With no current world the list is empty, so the scene-wide calls simply do nothing.
std::vector<eng::GameObject*> SceneRoots() {
    return eng::World::HasCurrent() ? eng::World::Current().Roots() : std::vector<eng::GameObject*>{};
}

} // namespace

void UIHelper::DestroyChildren(eng::GameObject* transform) {
    if (!transform) return;
    for (eng::GameObject* child : transform->Children()) eng::Destroy(child);
}

void UIHelper::SetButtonText(eng::Button* btn, const std::string& text) {
    try {
        if (!btn) return;
        if (auto* label = btn->Owner()->GetComponentInChildren<eng::Text>(true)) label->Value = text;
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error setting button text: ") + error.what());
    }
}

void UIHelper::InitSceneSfx() { InitSceneSfx(SceneRoots()); }

// The pointers in the list must not be null; the single-object overload checks its own. The try
// block surrounds the whole loop, so an exception leaves the remaining sources as they were.
void UIHelper::InitSceneSfx(const std::vector<eng::GameObject*>& gameObjects) {
    try {
        for (eng::GameObject* go : gameObjects)
            for (auto* source : go->GetComponentsInChildren<eng::AudioSource>(true))
                // Music has its own switch and its own managers.
                if (!source->IsMusic) source->SetEnabled(SceneContext::Settings().IsSoundOn);
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void UIHelper::InitSceneSfx(eng::GameObject* go) {
    if (go) InitSceneSfx(std::vector<eng::GameObject*>{go});
}

void UIHelper::InitComponentSfx(eng::Component* comp) {
    try {
        if (!comp) return;
        // Unlike InitSceneSfx, this switches whole objects and not just their sources, and it does
        // not test IsMusic.
        for (auto* source : comp->Owner()->GetComponentsInChildren<eng::AudioSource>(true))
            // The component's own object stays as it is: only objects that carry just the sound go.
            if (source->Owner() != comp->Owner()) source->Owner()->SetActive(SceneContext::Settings().IsSoundOn);
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

// Point lights are told apart only by the start of their parent's name, ignoring case: a parent
// called "Torch_01" gives Torch. Renaming such a parent therefore changes the kind. A point light
// with no parent, or with some other name above it, is General.
GVConsts::LevelLightTypes UIHelper::GetLevelLightType(const eng::Light* light) {
    using T = GVConsts::LevelLightTypes;
    if (!light) return T::Unknown;
    if (light->Type != eng::Light::Kind::Point)
        return light->Type == eng::Light::Kind::Directional ? T::Directonal : T::Unknown;
    const eng::GameObject* parent = light->Owner()->Parent();
    std::string name = parent ? parent->Name() : std::string();
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.starts_with("torc")) return T::Torch;
    if (name.starts_with("furn")) return T::Furnace;
    if (name.starts_with("fix")) return T::Fixed;
    return T::General;
}

// "#FF8000" loses its prefix and gives 1, 128/255 (about 0.5), 0 and alpha 1. Alpha is read only
// when at least eight digits remain after the prefix.
glm::vec4 UIHelper::ParseColor(const std::string& hexstring) {
    std::string_view hex = hexstring;
    if (hex.starts_with("#")) hex.remove_prefix(1);
    if (hex.starts_with("0x")) hex.remove_prefix(2);
    auto channel = [&](size_t at) -> float {
        // A missing or malformed pair reads as 0 rather than failing.
        unsigned value = 0;
        if (hex.size() >= at + 2) std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        return static_cast<float>(value) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), hex.size() > 7 ? channel(6) : 1.0f};
}

std::string UIHelper::ToShortDateString(const DateTime& date) {
    const Civil c = ToCivil(date);
    return CultureFormat::FormatShortDate(c.year, c.month, c.day, CultureContext::CurrentLanguage());
}

std::string UIHelper::ToShortTimeString(const DateTime& date) {
    const Civil c = ToCivil(date);
    return CultureFormat::FormatShortTime(c.hour, c.minute, CultureContext::CurrentLanguage());
}

void UIHelper::LoadCurrentSceneLanguageResources() {
    try {
        // Texts reload in the language current at the time of the call, so the language has to be
        // changed first.
        for (eng::GameObject* root : SceneRoots())
            for (auto* text : root->GetComponentsInChildren<ResourceText>(true)) text->LoadLanguageResource();
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}
