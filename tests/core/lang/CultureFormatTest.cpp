/*
 * Checks how texts, numbers, dates and times come out for a language code passed in directly, so
 * no current culture has to be set.
 */
#include <gtest/gtest.h>

#include "core/lang/CultureFormat.h"

TEST(CultureFormat, CompositeFormatting) {
    const std::vector<std::string> params = {"3", "two"};
    // A text is formatted as a whole or left alone: one bad placeholder, such as {2} with two
    // parameters, returns it unchanged.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{0} damage, {1} turns", "3 damage, two turns"},
        {"{1}{0}{1}", "two3two"},
        {"no placeholders", "no placeholders"},
        {"{{0}} is literal", "{0} is literal"},
        {"{2} has no parameter", "{2} has no parameter"},  // malformed: the text unchanged
        {"{0", "{0"},
        {"{x}", "{x}"},
        {"a } alone", "a } alone"},
    };
    for (const auto& c : cases) EXPECT_EQ(CultureFormat::FormatString(c.text, params), c.expected) << c.text;
}

TEST(CultureFormat, NumbersByLanguage) {
    const struct {
        const char* language;
        long long value;
        // Digits are grouped in threes from the right, with the minus sign kept outside. The
        // unknown language xx gets the English comma.
        const char* expected;
    } cases[] = {
        {"en", 1234, "1,234"},        {"it", 1234, "1.234"},         {"de", 1234567, "1.234.567"},
        {"es", 1234, "1.234"},        {"fr", 1234, "1\u00a0234"},    {"en", 999, "999"},
        {"en", -1234567, "-1,234,567"}, {"xx", 1000, "1,000"},       {"en", 0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CultureFormat::FormatNumber(c.value, c.language), c.expected) << c.value;
}

TEST(CultureFormat, DecimalsShowOnlyWhenNotWhole) {
    EXPECT_EQ(CultureFormat::FormatDecimal(25.0f, "en"), "25");
    EXPECT_EQ(CultureFormat::FormatDecimal(2.5f, "en"), "2.5");
    EXPECT_EQ(CultureFormat::FormatDecimal(2.5f, "de"), "2,5");
    // Rounding to two decimals comes first: 0.126 becomes 0.13, and 2.999 becomes 3.00, which is
    // whole and shown as 3.
    EXPECT_EQ(CultureFormat::FormatDecimal(0.126f, "fr"), "0,13");
    EXPECT_EQ(CultureFormat::FormatDecimal(2.999f, "en"), "3");
}

TEST(CultureFormat, ShortDatesAndTimes) {
    EXPECT_EQ(CultureFormat::FormatShortDate(2026, 3, 7, "en"), "3/7/2026");
    EXPECT_EQ(CultureFormat::FormatShortDate(2026, 3, 7, "de"), "07.03.2026");
    for (const char* language : {"it", "fr", "es"})
        EXPECT_EQ(CultureFormat::FormatShortDate(2026, 3, 7, language), "07/03/2026") << language;
    // In English, hour 0 is 12 AM and hour 13 is 1 PM; Italian keeps 24 hours with a leading zero.
    EXPECT_EQ(CultureFormat::FormatShortTime(0, 5, "en"), "12:05 AM");
    EXPECT_EQ(CultureFormat::FormatShortTime(13, 30, "en"), "1:30 PM");
    EXPECT_EQ(CultureFormat::FormatShortTime(9, 5, "it"), "09:05");
}
