/*
 * Builds display text for numbers, dates, times and numbered patterns. Where the language matters,
 * it is looked up through FormatOf, whose fallback makes an unknown code behave as English.
 * FormatString takes another path: Compose gives either the finished text or nothing, and for
 * nothing the input comes back whole.
 */
#include "core/lang/CultureFormat.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct LanguageFormat {
    std::string_view Language;
    std::string_view GroupSeparator;
    char DecimalMark;
};

constexpr LanguageFormat kFormats[] = {
    {"en", ",", '.'},
    {"it", ".", ','},
    {"de", ".", ','},
    {"es", ".", ','},
    {"fr", "\u00a0", ','},
};

const LanguageFormat& FormatOf(std::string_view language) {
    for (const auto& format : kFormats)
        if (format.Language == language) return format;
    // English has to stay first in the table, because this entry answers for each code not found.
    return kFormats[0];
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The text with its placeholders replaced, or nothing when the text is malformed.
std::optional<std::string> Compose(std::string_view text, const std::vector<std::string>& parameters) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 >= text.size() || text[i + 1] != '}') return std::nullopt;
            result += '}';
            ++i;
        } else if (c != '{') {
            result += c;
        } else if (i + 1 < text.size() && text[i + 1] == '{') {
            result += '{';
            ++i;
        } else {
            const size_t close = text.find('}', i);
            if (close == std::string_view::npos || close == i + 1) return std::nullopt;
            size_t index = 0;
            for (size_t d = i + 1; d < close; ++d) {
                if (text[d] < '0' || text[d] > '9') return std::nullopt;
                index = index * 10 + static_cast<size_t>(text[d] - '0');
                // Checking after each digit keeps index small, so a long run of digits cannot
                // overflow it: with two parameters "{12}" passes at 1 and is refused at 12.
                if (index >= parameters.size()) return std::nullopt;
            }
            result += parameters[index];
            // Jumping to the closing brace skips the placeholder. The inserted parameter is not
            // scanned again, so braces inside it stay as they are.
            i = close;
        }
    }
    return result;
}

}  // namespace

std::string CultureFormat::FormatString(std::string_view text, const std::vector<std::string>& parameters) {
    return Compose(text, parameters).value_or(std::string(text));
}

std::string CultureFormat::FormatNumber(long long value, std::string_view language) {
    // Negating as unsigned also gives the right magnitude for the smallest long long, whose
    // positive value does not fit the signed type.
    const std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                        : static_cast<unsigned long long>(value));
    std::string result = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the count of digits left is a multiple of three: in 1234567
        // before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) result += FormatOf(language).GroupSeparator;
        result += digits[i];
    }
    return result;
}

std::string CultureFormat::FormatDecimal(float value, std::string_view language) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // The two decimals make the trimming stop at the point, so zeros of the whole part survive:
    // 2.50 becomes 2.5, and 0.001 goes from 0.00 to 0.
    std::string result = text;
    while (result.ends_with('0')) result.pop_back();
    if (result.ends_with('.')) result.pop_back();
    for (char& c : result)
        if (c == '.') c = FormatOf(language).DecimalMark;
    return result;
}

std::string CultureFormat::FormatShortDate(int year, int month, int day, std::string_view language) {
    const std::string y = std::to_string(year);
    if (FormatOf(language).Language == "en") return std::to_string(month) + "/" + std::to_string(day) + "/" + y;
    const std::string separator = language == "de" ? "." : "/";
    return TwoDigits(day) + separator + TwoDigits(month) + separator + y;
}

std::string CultureFormat::FormatShortTime(int hour, int minute, std::string_view language) {
    if (FormatOf(language).Language != "en") return TwoDigits(hour) + ":" + TwoDigits(minute);
    // Hours 0 and 12 both show as 12: 0:05 gives 12:05 AM and 13:05 gives 1:05 PM.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(twelve) + ":" + TwoDigits(minute) + (hour < 12 ? " AM" : " PM");
}
