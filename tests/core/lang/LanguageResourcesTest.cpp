/*
 * Checks the plain-text language tables, first the parser on strings in memory, then lookups
 * through SampleRes over the fixture files. A lookup tries the table of the current culture, then
 * the English one, and GetString returns the key itself when both fail. Folder and culture are
 * static state, so the fixture sets them before each of its tests and resets them afterwards.
 */
#include <gtest/gtest.h>

#include "core/lang/BaseResourceManager.h"
#include "core/lang/CultureContext.h"

namespace {

// A table front over the fixture tables in this folder.
class SampleRes : public ResourceFront<SampleRes> {
public:
    static constexpr const char* FILE_NAME = "sample";
};

class LanguageResources : public ::testing::Test {
protected:
    void SetUp() override {
        BaseResourceManager::SetResourceFolder(std::filesystem::path(DEEPWARD_TEST_DIR) / "fixtures");
        CultureContext::SetCurrentCulture("");
        // With culture and device language both empty, lookups use English, which the tests that
        // set no culture rely on.
        CultureContext::SetDeviceLanguage("");
    }
    void TearDown() override {
        BaseResourceManager::SetResourceFolder(DEEPWARD_DEFAULT_ASSETS_DIR);
        CultureContext::SetCurrentCulture("");
        SampleRes::Reset();
    }
};

BaseResourceManager::Entries Parse(std::string_view text) {
    BaseResourceManager::Entries entries;
    BaseResourceManager::ParseTable(text, entries);
    return entries;
}

}  // namespace

TEST(LanguageTableText, ParsesEntriesAndContinuationLines) {
    using Entries = BaseResourceManager::Entries;
    // A line opens an entry only if there is text before its first =. Other lines are added to the
    // entry above, or dropped when there is none yet. Keys are trimmed and lower-cased, which
    // makes A a repeat of a, while a value keeps its leading blank.
    const struct {
        const char* name;
        std::string_view text;
        Entries expected;
    } cases[] = {
        {"continuation line", "Title=A text\nsecond line", {{"title", "A text\nsecond line"}}},
        {"blank before = and a second =", "KEY = a = b", {{"key", " a = b"}}},
        {"first definition wins", "a=first\nA=second", {{"a", "first"}}},
        {"lines before the first entry dropped", "comment\n=not a key\nk=v", {{"k", "v"}}},
        {"leading = continues the value", "k=v\n=w", {{"k", "v\n=w"}}},
        {"empty line continues the value", "k=v\n\nnext=x", {{"k", "v\n"}, {"next", "x"}}},
        {"CRLF lines", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"BOM stripped, final line feed ends the text", "\xEF\xBB\xBFk=v\n", {{"k", "v"}}},
        {"blank key not stored", "  =x\nk=v", {{"k", "v"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.name;
}

TEST_F(LanguageResources, EnglishLookupIsTrimmedAndCaseInsensitive) {
    EXPECT_EQ(SampleRes::GetString("  TiTLe "), "Quest");
    // English needs no second table, so the optional stays unset; for a language without a file,
    // such as de here, it is set but empty.
    EXPECT_FALSE(SampleRes::ResourceManager().LocalizedEntries.has_value());
}

TEST_F(LanguageResources, MissingKeyReturnsTheKeyAndFindReportsIt) {
    EXPECT_EQ(SampleRes::GetString("noSuchKey"), "noSuchKey");
    // FindString tells a missing text apart from one that equals its key, which GetString cannot.
    EXPECT_EQ(SampleRes::FindString("noSuchKey"), std::nullopt);
    EXPECT_EQ(SampleRes::FindString("greeting"), "Hello");
}

TEST_F(LanguageResources, LocalisedTableFallsBackToEnglish) {
    CultureContext::SetCurrentCulture("it-IT");
    EXPECT_EQ(SampleRes::ResourceManager().Culture, "it");
    EXPECT_EQ(SampleRes::GetString("title"), "Missione");           // BOM and CRLF of the Italian file
    EXPECT_EQ(SampleRes::GetString("onlyEnglish"), "Only in English");
    EXPECT_EQ(SampleRes::GetString("emptyInItalian"), "English text");  // an empty text counts as missing
}

TEST_F(LanguageResources, MissingLocalisedTableLeavesEnglish) {
    CultureContext::SetCurrentCulture("de");
    EXPECT_EQ(SampleRes::GetString("greeting"), "Hello");
    EXPECT_TRUE(SampleRes::ResourceManager().LocalizedEntries->empty());
}

TEST_F(LanguageResources, CultureChangeReloadsTheTable) {
    EXPECT_EQ(SampleRes::GetString("greeting"), "Hello");
    CultureContext::SetCurrentCulture("it");
    EXPECT_EQ(SampleRes::GetString("greeting"), "Ciao");
    // en-GB counts as English, so the Italian texts must no longer be used.
    CultureContext::SetCurrentCulture("en-GB");
    EXPECT_EQ(SampleRes::GetString("greeting"), "Hello");
}

TEST_F(LanguageResources, MissingBaseTableLeavesOnlyTheKey) {
    BaseResourceManager manager("nosuchtable");
    EXPECT_TRUE(manager.BaseEntries.empty());
    EXPECT_EQ(manager.GetString("anything"), "anything");
}
