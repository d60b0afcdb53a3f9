/*
 * Feeds literal reply strings to the ParseResult functions of six online pages and checks the
 * flags, error code, message and parsed fields that come back. Most tests are tables of a reply
 * and what it must yield, compared by ExpectResult. CommonReplies holds the replies that each page
 * must answer alike, and the tests after it cover size limits and the grammar of single pages.
 * Expected messages are looked up by text key, so the tables stay valid when the wording changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/CommonParser.h"
#include "online/DeleteDownloadParser.h"
#include "online/GetLevelParser.h"
#include "online/ListLevelsParser.h"
#include "online/LoginParser.h"
#include "online/RateLevelParser.h"
#include "online/UpdatePlayerParser.h"

namespace {

std::string T(const char* key) {
    return CommonParser::Text(key);
}

// The optionals tell an absent value from an empty one: a success expects no message at all, while
// the reply "XXX#" expects a message that is present but empty.
struct Expected {
    bool ok;
    bool error;
    std::optional<std::string> code;
    std::optional<std::string> message;
};

// Takes the base type by reference, so one helper serves the result types of all pages.
// IsCancelled has no place in Expected because it must be false for every reply here.
void ExpectResult(const BaseResult& result, const Expected& expected, const std::string& reply) {
    SCOPED_TRACE("reply: \"" + reply.substr(0, 60) + "\"");
    EXPECT_EQ(result.IsOk, expected.ok);
    EXPECT_EQ(result.HasError, expected.error);
    EXPECT_EQ(result.ErrorCode, expected.code);
    EXPECT_EQ(result.ErrorMessage, expected.message);
    EXPECT_FALSE(result.IsCancelled);
}

// The message for a reply over its page's limit. It shares its text with the answer to an empty
// reply, so only the suffix tells them apart: ERREX01 here, ERRER01 there.
std::string Oversized() {
    return T("onlineConnectionError") + "\n(ERREX01)";
}

// The common error replies, in the order they are tried, answered alike by every page.
std::vector<std::pair<std::string, Expected>> CommonReplies() {
    // The numeric replies also fill the error code, while an empty reply and the "XXX" replies
    // leave it absent. After "XXX" the message is the second '#' field: "XXX#" has an empty one
    // and gives "", a bare "XXX" has none and falls back on the general server text.
    return {
        {"", {false, true, std::nullopt, T("onlineConnectionError") + "\n(ERRER01)"}},
        {"998", {false, true, "998", T("onlineServerError") + "(998)"}},
        {"997", {false, true, "997", T("onlineServerError") + "(997)"}},
        {"996", {false, true, "996", T("onlineServerError") + "(996)"}},
        {"999", {false, true, "999", T("onlineParamsError")}},
        {"XXX#The vault is closed for cleaning.", {false, true, std::nullopt, "The vault is closed for cleaning."}},
        {"XXX#", {false, true, std::nullopt, ""}},
        {"XXX", {false, true, std::nullopt, T("onlineServerError") + "(!777!)"}},
        // "XXX" wins over the pages' grammars, also over what would read as a record.
        {"XXXq1#RELEASE#t#en#a#d#4#1#0#0#1#2026-01-01 00:00:00#0#0#0#0#0#0#0", {false, true, std::nullopt, "RELEASE"}},
    };
}

// A template because each page's ParseResult returns its own type. The temporary result lives
// until ExpectResult returns.
template <class Parse>
void ExpectCommonReplies(Parse parse) {
    for (const auto& [reply, expected] : CommonReplies()) ExpectResult(parse(reply), expected, reply);
}

} // namespace

TEST(ParsersTest, EveryPageAnswersTheCommonErrorReplies) {
    ExpectCommonReplies(LoginParser::ParseResult);
    ExpectCommonReplies(ListLevelsParser::ParseResult);
    ExpectCommonReplies(GetLevelParser::ParseResult);
    ExpectCommonReplies(UpdatePlayerParser::ParseResult);
    ExpectCommonReplies(RateLevelParser::ParseResult);
    ExpectCommonReplies(DeleteDownloadParser::ParseResult);
}

TEST(ParsersTest, SizeLimitOfEachPageLetsTheLimitPassAndStopsOneMore) {
    struct Case {
        const char* page;
        std::size_t limit;
        std::function<BaseResult(const std::string&)> parse;
    };
    // Each lambda slices its result down to BaseResult so that one function type fits all pages.
    // Nothing needed is lost, as the checks below read base fields only.
    const Case cases[] = {
        {"login", 4000, [](const std::string& s) { return BaseResult(LoginParser::ParseResult(s)); }},
        {"list", 1000000, [](const std::string& s) { return BaseResult(ListLevelsParser::ParseResult(s)); }},
        {"download", 1000000, [](const std::string& s) { return BaseResult(GetLevelParser::ParseResult(s)); }},
        {"player", 500, [](const std::string& s) { return BaseResult(UpdatePlayerParser::ParseResult(s)); }},
        {"rating", 500, [](const std::string& s) { return BaseResult(RateLevelParser::ParseResult(s)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // A login record padded to the limit; the other pages take it as their own kind of reply.
        std::string atLimit = "P1#PC1#" + std::string(c.limit - 7, 'n');
        // The prefix "P1#PC1#" is 7 characters, so the login text is 7 + 3993 = 4000 long, exactly
        // the limit. The check is only that the size message is absent, because the padded text is
        // no success on every page: the rating page, for one, accepts nothing but "1".
        EXPECT_NE(c.parse(atLimit).ErrorMessage, Oversized());
        EXPECT_EQ(c.parse(atLimit + "n").ErrorMessage, Oversized());
        EXPECT_FALSE(c.parse(atLimit + "n").ErrorCode);
    }
    // Characters are counted, not bytes: 4,000 two-byte characters still pass the login limit.
    std::string accented = "P1#PC1#";
    while (accented.size() < 7 + 2 * 3993) accented += "\xC3\xA9";
    // The loop stops at 7 + 2 * 3993 = 7993 bytes, which is 7 + 3993 = 4000 characters. A limit
    // counted in bytes would refuse this text.
    EXPECT_TRUE(LoginParser::ParseResult(accented).IsOk);
}

TEST(ParsersTest, LoginReplies) {
    const Expected dataError{false, true, std::nullopt, T("onlineDataError") + "\n" + T("onlineErrorRetry")};
    // A login needs three '#' fields, and the third may be empty: "P7#ABC#" passes with an empty
    // name, "P7#ABC" has only two fields and is a data error.
    const std::pair<std::string, Expected> cases[] = {
        {"7", {false, true, std::nullopt, T("onlineMaintenanceError")}},
        {"8", {false, true, std::nullopt, T("onlineVersionError")}},
        {"6", {false, true, std::nullopt, T("onlineErrorGeneric") + "\n" + T("onlineErrorRetry")}},
        {"P7#ABC#", {true, false, std::nullopt, std::nullopt}},
        {"P7#ABC", dataError},
        {"P7", dataError},
        {"|||", dataError},
    };
    for (const auto& [reply, expected] : cases) ExpectResult(LoginParser::ParseResult(reply), expected, reply);

    // A failed login hands out nothing it had read so far: the id P7 stays out of the result, and
    // so does the well-formed message after it.
    const LoginResult twoFields = LoginParser::ParseResult("P7#ABC|IMSG#4#hello");
    EXPECT_EQ(twoFields.PlayerId, "");
    EXPECT_FALSE(twoFields.InfoMessage);
    EXPECT_EQ(LoginParser::ParseResult("|||").PlayerName, "");
}

TEST(ParsersTest, LoginKeepsPlayerFieldsAndTheLastMessage) {
    // Sections are split at '|'. The empty first one is skipped, the fourth player field and the
    // section "other" are ignored, and "IMSG#6" has no text, so it does not replace message 5.
    const LoginResult result =
        LoginParser::ParseResult("|P42#K9Z#Mirelle#extra|IMSG#4#Old news|IMSG#5#Server moves on Friday|IMSG#6|other");
    ASSERT_TRUE(result.IsOk);
    EXPECT_EQ(result.PlayerId, "P42");
    EXPECT_EQ(result.PassCode, "K9Z");
    EXPECT_EQ(result.PlayerName, "Mirelle");
    ASSERT_TRUE(result.InfoMessage);
    EXPECT_EQ(result.InfoMessage->MessageNum, 5);
    EXPECT_EQ(result.InfoMessage->MessageText, "Server moves on Friday");
    EXPECT_FALSE(result.InfoMessage->IsRead);
    // A message number that is not a number reads as 0.
    EXPECT_EQ(LoginParser::ParseResult("P#C#N|IMSG#x#t").InfoMessage->MessageNum, 0);
}

TEST(ParsersTest, ListRecordsAndTheirFields) {
    // A record has 19 fields, and the twentieth, "ignored", is dropped. The C++ literal holds a
    // single backslash before the apostrophe, which the parser must leave in the title.
    const std::string full =
        "Vault_1#TEST#It\\'s deep#en,it#Mirelle#Hard#3#2#1#1#7#2026-03-02 18:45:10#41#3#4.25#2#1#0#1#ignored";
    // The blank record between the bars gives no entry, hence two results from three records. The
    // last record also has exactly 19 fields, counting the empty ones: ",5" is the fifteenth and
    // "2" the nineteenth. Were empty fields skipped, it would be too short.
    const ListLevelsResult result = ListLevelsParser::ParseResult(full + "| |" + "q-2#R#t#c#a#d#x#y#0#0#z####,5####2|");
    ASSERT_TRUE(result.IsOk);
    ASSERT_EQ(result.Results.size(), 2u);
    const ListLevelsSingleResult& e = result.Results[0];
    EXPECT_EQ(e.QuestId, "Vault_1");
    EXPECT_TRUE(e.IsTestVersion());
    EXPECT_EQ(e.QuestTitle, "It\\'s deep");
    EXPECT_EQ(e.QuestSupportedCultures, "en,it");
    EXPECT_EQ(e.QuestAuthor, "Mirelle");
    EXPECT_EQ(e.QuestDifficulty, "Hard");
    EXPECT_EQ(e.QuestSuggestedTeamSize, 3);
    EXPECT_EQ(e.QuestLevelsCount, 2);
    EXPECT_TRUE(e.IsMakerQuest);
    EXPECT_EQ(e.QuestVersion, 7);
    EXPECT_EQ(e.QuestVersionDate, "2026-03-02 18:45:10");
    EXPECT_EQ(e.DownloadsCount, 41);
    EXPECT_EQ(e.RatingsCount, 3);
    EXPECT_DOUBLE_EQ(e.RatingsAvgValue, 4.25);
    EXPECT_EQ(e.RatingIndicator, 2);
    EXPECT_TRUE(e.IsMakerVerified);
    EXPECT_FALSE(e.IsLevelsAutoGen);
    EXPECT_TRUE(e.IsMakerFeatured);

    // Fields that do not parse stay 0 or false; a comma is no decimal separator; "2" is a true flag.
    const ListLevelsSingleResult& bad = result.Results[1];
    EXPECT_EQ(bad.QuestId, "q-2");
    EXPECT_FALSE(bad.IsTestVersion());
    EXPECT_EQ(bad.QuestSuggestedTeamSize, 0);
    EXPECT_EQ(bad.QuestVersion, 0);
    EXPECT_EQ(bad.QuestVersionDate, "");
    // A missing date turns into the minimum value, so callers can test for it instead of handling
    // a failure.
    EXPECT_TRUE(bad.QuestVersionDateLocal().IsMinValue());
    EXPECT_EQ(bad.RatingsAvgValue, 0);
    EXPECT_TRUE(bad.IsMakerFeatured);
}

TEST(ParsersTest, ListRepliesWithoutUsableEntries) {
    // Supplies the 18 fields after the id, so in the cases built with it the id alone decides
    // whether the entry is kept.
    const std::string tail = "#R#t#c#a#d#1#1#0#0#1#2026-01-01 00:00:00#0#0#0#0#0#0#0";
    // An id may have up to 64 characters: 64 are kept, 65 drop the entry. Path characters and
    // spaces drop it too.
    const std::pair<std::string, std::size_t> cases[] = {
        {"5", 0},
        {"|||", 0},
        // A short record (18 fields) has no id, and an entry without a usable id names no file: both left out.
        {"a#b#c#d#e#f#1#1#0#0#1#2026-01-01 00:00:00#0#0#0#0#0#0", 0},
        {"../etc" + tail, 0},
        {std::string(65, 'x') + tail, 0},
        {std::string(64, 'x') + tail + "|ok" + tail, 2},
        {"with space" + tail, 0},
    };
    for (const auto& [reply, count] : cases) {
        SCOPED_TRACE(reply.substr(0, 30));
        const ListLevelsResult result = ListLevelsParser::ParseResult(reply);
        // A list with no usable entry is still a success with zero results, not an error. Even "5"
        // counts as an empty list here, though the download page reads the same digit as a server
        // error.
        EXPECT_TRUE(result.IsOk);
        EXPECT_FALSE(result.HasError);
        EXPECT_EQ(result.Results.size(), count);
    }
}

TEST(ParsersTest, DownloadPlayerNameAndRatingReplies) {
    const Expected ok{true, false, std::nullopt, std::nullopt};
    const Expected serverError{false, true, std::nullopt, T("onlineServerError")};
    ExpectResult(GetLevelParser::ParseResult("4"), {false, true, std::nullopt, T("onlineQuestNotFoundError")}, "4");
    ExpectResult(GetLevelParser::ParseResult("5"), serverError, "5");
    const GetLevelResult quest = GetLevelParser::ParseResult("UEsDBAo=");
    ExpectResult(quest, ok, "UEsDBAo=");
    // The contents stay in the Base64 form they arrived in; the parser does not look inside them.
    EXPECT_EQ(quest.LevelContents, "UEsDBAo=");

    // Both "0" and "1" are successes on this page, unlike the rating page below, where "0" is an
    // error.
    const std::pair<std::string, Expected> playerCases[] = {
        {"8", {false, true, std::nullopt, T("onlineErrorAlreadyExist")}},
        {"9", {false, true, std::nullopt, T("onlinePlayerNotFoundError")}},
        {"0", ok},
        {"1", ok},
    };
    for (const auto& [reply, expected] : playerCases) ExpectResult(UpdatePlayerParser::ParseResult(reply), expected, reply);

    // The match is exact: "1" with a trailing space is already a server error. Deleting a download
    // follows the same table.
    const std::pair<std::string, Expected> ratingCases[] = {{"1", ok}, {"0", serverError}, {"5", serverError}, {"1 ", serverError}};
    for (const auto& [reply, expected] : ratingCases) {
        ExpectResult(RateLevelParser::ParseResult(reply), expected, reply);
        ExpectResult(DeleteDownloadParser::ParseResult(reply), expected, reply);
    }
}
