#include "core/lang/GVHelper.h"

#include <cmath>
#include <exception>

#include "core/lang/CultureContext.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/DateTime.h"
#include "engine/time/Clock.h"

std::string GVHelper::GetApplicationLanguage() { return CultureContext::DeviceGameLanguage(); }

std::string GVHelper::GetCurrentLanguage() { return CultureContext::CurrentLanguage(); }

std::string GVHelper::FormatValue(int value) { return CultureFormat::FormatNumber(value, GetCurrentLanguage()); }

std::string GVHelper::FormatCost(int value) { return FormatValue(value); }

std::string GVHelper::FormatCost(int value, bool) { return FormatValue(value); }

std::string GVHelper::SignedNumber(int value) {
    // Appended, not "+" + text: that form inserts before the text, which GCC 12's optimiser takes for an
    // overlapping copy (a false -Wrestrict warning).
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

float GVHelper::RoundValueUp(float value, float round) {
    const float sum = value + round - 1;
    return sum - std::fmod(sum, round);
}

int GVHelper::RoundValueUp(int value, int round) { return ((value + round - 1) / round) * round; }

// The engine keeps no asset cache that could be purged on request, so there is nothing to unload.
void GVHelper::CleanupMemory() {}

std::string GVHelper::FormatString(const std::string& value, const std::vector<std::string>& objs) {
    try {
        return CultureFormat::FormatString(value, objs);
    } catch (const std::exception&) {
        return value;
    }
}

std::string GVHelper::DateToShortDateString(const DateTime& date) {
    const auto fields = eng::Clock::Split(date.Ticks());
    return CultureFormat::FormatShortDate(fields.year, fields.month, fields.day, GetCurrentLanguage());
}

std::string GVHelper::DateToShortTimeString(const DateTime& date) {
    const auto fields = eng::Clock::Split(date.Ticks());
    return CultureFormat::FormatShortTime(fields.hour, fields.minute, GetCurrentLanguage());
}

glm::vec4 GVHelper::GetColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
