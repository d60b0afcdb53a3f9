/*
 * Speaks plain HTTP to a quest server started inside the test and compares the reply bodies byte
 * for byte, without going through the game's parsers for results. SetUp seeds one quest and an
 * info message whose texts are full of separator characters, then starts the server and connects a
 * client to its port. Most tests log a device in first, because the list, download and rename
 * pages check the player id against the device that sends it.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <string>
#include <vector>

#include "QuestServer.h"
#include "online/CommonParser.h"

namespace {

// The local quest server as a peer of the game: what it sends and what it refuses, spoken to directly.
class QuestServerProtocolTest : public testing::Test {
protected:
    void SetUp() override {
        QuestServer::Quest quest;
        quest.Id = "Tale-01";
        quest.Title = "Bob's #1 | Tale of Émile";
        quest.Author = "Bob|#Builder";
        quest.Cultures = "en|fr";
        // 20:45:10 at +02:00 is 18:45:10 in UTC, the value the list page is expected to send.
        quest.VersionTime = *QuestServer::ParseDate("2026-03-02 20:45:10+02:00");
        server.AddQuest(quest);
        server.SetInfoMessage(2, "Maintenance #3 | tonight");
        ASSERT_GT(server.Start(), 0);
        // Scheme, loopback host and colon take 7 + 9 + 1 = 17 characters, so what is left of the
        // address starts with the port.
        client = std::make_unique<httplib::Client>("127.0.0.1", std::stoi(server.BaseAddress().substr(17)));
        client->set_read_timeout(2, 0);
    }

    std::string Get(const std::string& page, const std::string& query) {
        const auto reply = client->Get("/" + page + "?" + query);
        // A failed request gives a text that no expected reply equals, so it shows up as a
        // mismatch and is not taken for an empty body.
        return reply ? reply->body : "<no reply>";
    }
    // Logs a device in and returns its player id.
    std::string LogIn(const std::string& device) {
        // The id is what stands before the first '#'. A reply without one, such as an error code,
        // comes back whole.
        const std::string reply = Get("gamelogin.php", "z=" + device + "&w=144&c=9");
        return reply.substr(0, reply.find('#'));
    }

    QuestServer server;
    std::unique_ptr<httplib::Client> client;
};

} // namespace

TEST_F(QuestServerProtocolTest, StoredTextsCannotSplitARecordAndDatesGoOutInUtc) {
    const std::string player = LogIn("dev-a");
    const auto fields = CommonParser::Split(Get("listlevels.php", "z=dev-a&w=144&u=" + player), '#', false);
    // A '#' let through from the title or author would add fields, and a '|' would start a second
    // record. Both go out as '*', so "Bob|#Builder" arrives as "Bob**Builder" and the count stays
    // at 19.
    ASSERT_EQ(fields.size(), 19u);
    EXPECT_EQ(fields[2], "Bob's *1 * Tale of \xC9mile");  // ISO-8859-1 on the list page; apostrophe and accent stay
    EXPECT_EQ(fields[3], "en*fr");
    EXPECT_EQ(fields[4], "Bob**Builder");
    EXPECT_EQ(fields[11], "2026-03-02 18:45:10");
    EXPECT_EQ(Get("gamelogin.php", "z=dev-a&w=144&c=0"), player + "#PC7013#Player1|IMSG#2#Maintenance *3 * tonight");

    struct DateCase {
        const char* text;
        std::optional<std::string> utc;
    };
    // A time without a zone counts as UTC. Offsets are taken off and may cross a date: 01:30 at
    // +02:00 is 23:30 of the previous year, 22:00 at -0500 is 03:00 of the next day. Other date
    // orders and zone names give no value.
    const DateCase dates[] = {{"2026-03-02 18:45:10", "2026-03-02 18:45:10"},
                              {"2026-03-02 18:45:10Z", "2026-03-02 18:45:10"},
                              {"2026-01-01 01:30:00+02:00", "2025-12-31 23:30:00"},
                              {"2026-06-30 22:00:00-0500", "2026-07-01 03:00:00"},
                              {"02/03/2026 18:45", std::nullopt},
                              {"2026-03-02 18:45:10 CET", std::nullopt}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.text);
        const auto seconds = QuestServer::ParseDate(d.text);
        EXPECT_EQ(seconds ? std::optional(QuestServer::FormatUtc(*seconds)) : std::nullopt, d.utc);
    }
}

TEST_F(QuestServerProtocolTest, PlayersAreKnownByTheirDevice) {
    const std::string a = LogIn("dev-a");
    EXPECT_EQ(LogIn("dev-a"), a);
    const std::string b = LogIn("dev-b");
    EXPECT_NE(b, a);
    EXPECT_NE(Get("listlevels.php", "z=dev-a&w=144&u=" + a), "999");
    // Another device's player id, or a player id without its device, is refused.
    EXPECT_EQ(Get("listlevels.php", "z=dev-b&w=144&u=" + a), "999");
    EXPECT_EQ(Get("getlevel.php", "z=dev-c&w=144&j=Tale-01&u=" + a), "999");
    // The rename page answers a foreign player id with "9", not "999", and the name must stay
    // untouched.
    EXPECT_EQ(Get("updateplayer.php", "z=dev-b&w=144&n=Thief&u=" + a), "9");
    EXPECT_EQ(server.PlayerName(a), "Player1");
}

TEST_F(QuestServerProtocolTest, RefusesNamesAndParametersTheGameWouldNeverSend) {
    const std::string a = LogIn("dev-a");
    LogIn("dev-b");  // Player2
    const std::string rename = "updateplayer.php?z=dev-a&w=144&u=" + a + "&n=";
    struct Case {
        std::string request;
        std::string reply;
    };
    // The rows run in order against one server, so each meets the state left by those before it.
    // "player1" has to come while the player still bears that name, and "PLAYER2" needs the login
    // of dev-b above. Separators in a name, sent as %23 and %7C, are refused, not replaced as in
    // quest texts.
    const Case cases[] = {
        {rename, "999"},
        {rename + "%20%20%20", "999"},
        {rename + std::string(21, 'n'), "999"},
        {rename + "Bob%23Builder", "999"},
        {rename + "Bob%7CBuilder", "999"},
        {rename + "PLAYER2", "8"},
        {rename + "player1", "1"},  // its own name in another case
        {rename + std::string(20, 'n'), "1"},
        {rename + "%C3%89milie%20d'Arc%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9%C3%A9", "1"},  // 20 characters, 27 bytes
        {"gamelogin.php?z=dev-a&w=144", "999"},
        {"gamelogin.php?z=dev-a&w=144&c=", "999"},
        {"gamelogin.php?z=dev-a&w=144&c=two", "999"},
        {"gamelogin.php?z=dev-a&c=0", "999"},
        {"gamelogin.php?z=dev-a&w=1.4.4&c=0", "999"},
        {"gamelogin.php?w=144&c=0", "999"},
        {"getlevel.php?z=dev-a&w=144&j=&u=" + a, "999"},
        {"getlevel.php?z=dev-a&w=144&j=Nowhere&u=" + a, "4"},
        {"ratelevel.php?z=dev-a&w=144&g=Tale-01&v=4", "999"},
        {"ratelevel.php?z=dev-a&w=144&g=Tale-01&h=v1&v=4", "999"},
        {"ratelevel.php?z=dev-a&w=144&g=Tale-01&h=1&v=x", "999"},
        {"ratelevel.php?z=dev-a&w=144&g=Tale-01&h=1&v=4", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const auto at = c.request.find('?');
        EXPECT_EQ(Get(c.request.substr(0, at), c.request.substr(at + 1)), c.reply);
    }
    // The last accepted rename stands. Only the final rating row was accepted, so the refused ones
    // must have left no rating behind.
    EXPECT_EQ(server.PlayerName(a), "\xC3\x89milie d'Arc\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(server.Ratings("Tale-01"), std::vector<int>{4});
}

TEST_F(QuestServerProtocolTest, OversizedFaultSendsTheLimitAndOneCharacterMore) {
    const std::string player = LogIn("dev-a");
    struct Case {
        const char* page;
        std::size_t limit;
        std::size_t bytesPerCharacter;
    };
    // The list page goes out in ISO-8859-1 with one byte per character, the others with two here:
    // the login page sends (4000 + 1) * 2 = 8002 bytes. The limits are the ones the parsers
    // enforce, so both sides must change together.
    const Case cases[] = {{"gamelogin.php", 4000, 2}, {"listlevels.php", 1'000'000, 1}, {"getlevel.php", 1'000'000, 2},
                          {"updateplayer.php", 500, 2}, {"ratelevel.php", 500, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(QuestServer::PageLimit(c.page), c.limit);
        server.SetFault(c.page, QuestServer::Fault::Oversized);
        EXPECT_EQ(Get(c.page, "z=dev-a&w=144&c=0&u=" + player).size(), (c.limit + 1) * c.bytesPerCharacter);
    }
}
