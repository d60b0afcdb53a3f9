#pragma once
#include <string>
#include <string_view>
#include <vector>

// Numbers, dates and composite texts in the tables of the five game languages, never the machine's locale.
// Every function takes the two-letter language code; an unknown code formats as English.
class CultureFormat {
public:
    CultureFormat() = delete;

    // Composite formatting: "{0}", "{1}"... replaced by the parameters, "{{" and "}}" give braces. A malformed
    // text or an index without a parameter gives the text unchanged.
    static std::string FormatString(std::string_view text, const std::vector<std::string>& parameters);

    // A whole number with the language's grouping ("#,##0"): en "1,234"; it, de, es "1.234"; fr "1 234" with a
    // no-break space.
    static std::string FormatNumber(long long value, std::string_view language);
    // A number as a text parameter: no decimals when whole, else up to two with the language's decimal mark.
    static std::string FormatDecimal(float value, std::string_view language);
    // Short date: en "M/d/yyyy", de "dd.MM.yyyy", it, fr, es "dd/MM/yyyy".
    static std::string FormatShortDate(int year, int month, int day, std::string_view language);
    // Short time: en "h:mm AM", the others "HH:mm".
    static std::string FormatShortTime(int hour, int minute, std::string_view language);
};
