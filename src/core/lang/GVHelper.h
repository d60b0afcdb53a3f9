#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

class DateTime;

// Language detection, number and date formatting in the game's five languages, and small helpers the scenes share.
class GVHelper {
public:
    GVHelper() = delete;

    // The device language mapped to "it", "fr", "de", "es", else "en".
    static std::string GetApplicationLanguage();
    // The game context's culture when set, otherwise the device language.
    static std::string GetCurrentLanguage();

    // The value in the current language's "#,##0" pattern: groups of thousands, no decimals.
    static std::string FormatValue(int value);
    static std::string FormatCost(int value);
    // addSymbol adds nothing: costs are shown beside a gold icon.
    static std::string FormatCost(int value, bool addSymbol);

    // The value with a "+" before a gain ("+3", "0", "-2").
    static std::string SignedNumber(int value);

    // (value + round - 1) minus its remainder by round.
    static float RoundValueUp(float value, float round);
    // The value rounded up to a multiple of round (integer division truncating toward zero).
    static int RoundValueUp(int value, int round);

    // Asks the platform to unload assets nothing uses; errors are logged, never raised.
    static void CleanupMemory();

    // "{0}" style composite format; any error returns the pattern unchanged.
    static std::string FormatString(const std::string& value, const std::vector<std::string>& objs);

    // The date or the time of day in the current language's short pattern.
    static std::string DateToShortDateString(const DateTime& date);
    static std::string DateToShortTimeString(const DateTime& date);

    // An opaque colour from components given in 0 to 255.
    static glm::vec4 GetColor(float r, float g, float b);
};
