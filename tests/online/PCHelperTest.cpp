#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "online/PCHelper.h"

TEST(PCHelperTest, IntegersAndFlags) {
    const std::pair<std::string, int64_t> cases[] = {
        {"", 0}, {"42", 42}, {" 42 ", 42}, {"-7", -7}, {"+7", 7}, {"4x", 0}, {"x", 0},
        {"4.5", 0}, {"+-1", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", -2147483648LL},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PCHelper::ConvertServerToInt(text), value);
    }
    EXPECT_EQ(PCHelper::ConvertServerToLong("2147483648"), 2147483648LL);
    EXPECT_EQ(PCHelper::ConvertServerToLong("9223372036854775808"), 0);

    for (const char* yes : {"1", "true"}) EXPECT_TRUE(PCHelper::ConvertServerToBool(std::string(yes))) << yes;
    for (const char* no : {"", "0", "True", "yes", " 1", "2"}) EXPECT_FALSE(PCHelper::ConvertServerToBool(std::string(no))) << no;
}

TEST(PCHelperTest, FloatsIgnoreTheMachineLocale) {
    // A locale with a decimal comma, when the machine has one, must change nothing.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::pair<const char*, double> cases[] = {
        {"4.25", 4.25}, {" 4.25 ", 4.25}, {"-1.5", -1.5}, {"+2", 2}, {"1e2", 100}, {"2.5E-1", 0.25}, {".5", 0.5},
        {"4,25", 0}, {"1,234.5", 0}, {"", 0}, {"abc", 0}, {"inf", 0}, {"nan", 0}, {"1e400", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(PCHelper::ConvertServerToDouble(text), value) << text;
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(PCHelperTest, ServerDatesAreUtcShownInLocalTime) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime winter = PCHelper::ConvertServerToLocalDate("2026-03-02 18:45:10");
    EXPECT_EQ(winter, DateTime::FromCivil(2026, 3, 2, 19, 45, 10, 0, DateTime::Kind::Local, 60));
    const DateTime summer = PCHelper::ConvertServerToLocalDate("2026-07-01 23:30:00");
    EXPECT_EQ(summer, DateTime::FromCivil(2026, 7, 2, 1, 30, 0, 0, DateTime::Kind::Local, 120));
    for (const char* bad : {"", "2026-03-02", "2026-03-02T18:45:10", "2026-02-30 10:00:00", "2026-03-02 24:00:00",
                            "2026-3-2 18:45:10", "2026-03-02 18:45:10Z", "abcd-ef-gh ij:kl:mn", "0000-01-01 00:00:00"})
        EXPECT_TRUE(PCHelper::ConvertServerToLocalDate(bad).IsMinValue()) << bad;
    if (previous) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST(PCHelperTest, SafeValuesAndDeviceIcons) {
    const std::pair<std::string, std::string> safe[] = {
        {"", ""}, {"Anna_B 2", "Anna_B 2"}, {"a#b|c", "a*b*c"}, {"l'été", "l**t*"},
        {"x&y=z", "x*y*z"},
    };
    for (const auto& [value, expected] : safe) EXPECT_EQ(PCHelper::GetSafeValue(value), expected);

    const std::pair<std::optional<std::string>, std::string> icons[] = {
        {std::nullopt, "device_wp7"}, {"WP.7.5", "device_wp7"}, {"wp8", "device_wp8"}, {"Android 14", "device_android"},
        {"iOS", "device_ios"}, {"", "device_ios"}, {"Linux 6.1", "device_ios"},
    };
    for (const auto& [type, icon] : icons) EXPECT_EQ(PCHelper::GetDeviceTypeIcon(type), icon);
}

TEST(PCHelperTest, EscapingAndTextDecoding) {
    EXPECT_EQ(PCHelper::UrlEscape("a 1"), "a+1");
    EXPECT_EQ(PCHelper::UrlEscape("x&u=P1#|/?%+"), "x%26u%3DP1%23%7C%2F%3F%25%2B");
    EXPECT_EQ(PCHelper::UrlEscape("é-_.*"), "%C3%A9-_.*");

    EXPECT_EQ(PCHelper::DecodeBase64("UEsDBA=="), std::string("PK\x03\x04", 4));
    EXPECT_EQ(PCHelper::DecodeBase64("UEsD\nBA==\n"), std::string("PK\x03\x04", 4));
    EXPECT_EQ(PCHelper::DecodeBase64(""), std::string());
    for (const char* bad : {"@@ not Base64 @@", "UEsDBA=x", "UEsDB"}) EXPECT_FALSE(PCHelper::DecodeBase64(bad)) << bad;

    EXPECT_EQ(PCHelper::Latin1ToUtf8("Crypte d'\xC9meraude \xFF"), "Crypte d'Émeraude ÿ");
    EXPECT_EQ(PCHelper::CharacterCount("Émeraude"), 8u);
}

TEST(PCHelperTest, QuestIds) {
    for (const char* good : {"a", "Vault_1", "x-Y_9", "0123456789012345678901234567890123456789012345678901234567890123"})
        EXPECT_TRUE(PCHelper::IsValidQuestId(good)) << good;
    for (const char* bad : {"", "a b", "../x", "a/b", "a.b", "é", "01234567890123456789012345678901234567890123456789012345678901234"})
        EXPECT_FALSE(PCHelper::IsValidQuestId(bad)) << bad;
    EXPECT_FALSE(PCHelper::IsValidQuestId(std::string("a\0b", 3)));
}
