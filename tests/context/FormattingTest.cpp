/*
 * Pins down how numbers, dates, times, templates and colours are turned into text or values in the
 * five languages of the game. Each test selects a culture through CultureContext and compares the
 * results of GVHelper with literal expectations. Culture and device language are process-wide, so
 * the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include "core/lang/CultureContext.h"
#include "core/lang/DateTime.h"
#include "core/lang/GVHelper.h"

namespace {

class FormattingTest : public ::testing::Test {
protected:
    ~FormattingTest() override {
        CultureContext::SetCurrentCulture({});
        CultureContext::SetDeviceLanguage({});
    }
};

TEST_F(FormattingTest, FormatValueInTheFiveLanguages) {
    struct Case {
        const char* language;
        int value;
        const char* text;
    };
    // French groups digits with a no-break space (U+00A0), so a number is not split at a line end.
    // The minus sign stays outside the grouping, and values below 1000 get no separator.
    const Case cases[] = {
        {"en", 1234567, "1,234,567"}, {"it", 1234567, "1.234.567"},          {"de", 1234567, "1.234.567"},
        {"es", 1234567, "1.234.567"}, {"fr", 1234567, "1\u00a0234\u00a0567"}, {"en", 999, "999"},
        {"de", -47510, "-47.510"},    {"en", 0, "0"},
    };
    for (const auto& c : cases) {
        CultureContext::SetCurrentCulture(c.language);
        EXPECT_EQ(GVHelper::FormatValue(c.value), c.text) << c.language;
        EXPECT_EQ(GVHelper::FormatCost(c.value, true), c.text) << c.language;
    }
}

TEST_F(FormattingTest, ShortDateAndTimeFollowTheLanguage) {
    // Single-digit day and month and an afternoon hour show the differences: English writes no
    // leading zeros and a 12-hour time, the others pad to two digits and write 18:04.
    const DateTime date = DateTime::FromCivil(2026, 3, 7, 18, 4, 5, 0, DateTime::Kind::Local, 60);
    struct Case {
        const char* language;
        const char* date;
        const char* time;
    };
    const Case cases[] = {{"en", "3/7/2026", "6:04 PM"}, {"de", "07.03.2026", "18:04"}, {"it", "07/03/2026", "18:04"},
                          {"fr", "07/03/2026", "18:04"}, {"es", "07/03/2026", "18:04"}};
    for (const auto& c : cases) {
        CultureContext::SetCurrentCulture(c.language);
        EXPECT_EQ(GVHelper::DateToShortDateString(date), c.date) << c.language;
        EXPECT_EQ(GVHelper::DateToShortTimeString(date), c.time) << c.language;
    }
}

TEST_F(FormattingTest, LanguageFromTheDeviceUnlessChosen) {
    // Only the language part counts, whether "_" or "-" separates the region: "de-AT" gives "de".
    // A language without a translation, such as "pt_BR", and an empty setting both fall back to
    // English.
    const std::pair<const char*, const char*> devices[] = {
        {"it_IT.UTF-8", "it"}, {"fr", "fr"}, {"de-AT", "de"}, {"es_MX", "es"}, {"pt_BR", "en"}, {"", "en"}};
    for (const auto& [device, language] : devices) {
        CultureContext::SetDeviceLanguage(device);
        // The previous round left "de" chosen, which would hide the device's language from
        // GetCurrentLanguage.
        CultureContext::SetCurrentCulture({});
        EXPECT_EQ(GVHelper::GetApplicationLanguage(), language) << device;
        EXPECT_EQ(GVHelper::GetCurrentLanguage(), language) << device;
        CultureContext::SetCurrentCulture("de");
        EXPECT_EQ(GVHelper::GetCurrentLanguage(), "de");
        EXPECT_EQ(GVHelper::GetApplicationLanguage(), language) << "the chosen language does not hide the device's";
    }
}

TEST_F(FormattingTest, RoundingFormatsAndColours) {
    // Rounds up to the next multiple of the second argument: 7 becomes 10, while 10 and 0 are
    // multiples of 5 already and stay.
    EXPECT_EQ(GVHelper::RoundValueUp(7, 5), 10);
    EXPECT_EQ(GVHelper::RoundValueUp(10, 5), 10);
    EXPECT_EQ(GVHelper::RoundValueUp(0, 5), 0);
    EXPECT_FLOAT_EQ(GVHelper::RoundValueUp(7.0f, 5.0f), 10.0f);
    EXPECT_EQ(GVHelper::FormatString("{0} of {1}", {"2", "5"}), "2 of 5");
    // With an argument missing the template comes back untouched, not half filled as "2 of {1}".
    EXPECT_EQ(GVHelper::FormatString("{0} of {1}", {"2"}), "{0} of {1}") << "too few arguments";
    // Channels are scaled from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2, and alpha is 1 when
    // not given.
    const glm::vec4 colour = GVHelper::GetColor(255, 0, 51);
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    EXPECT_FLOAT_EQ(colour.b, 0.2f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
}

} // namespace
