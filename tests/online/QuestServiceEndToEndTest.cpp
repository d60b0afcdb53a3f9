/*
 * Runs the game's own online calls through its HTTP client against a local quest server, then
 * checks the parsed results, the shared PCContext and what the server recorded. Await turns each
 * callback request into a blocking call, and one small helper per page wraps it. LogIn has to come
 * first, since it puts the player's identity into PCContext for the calls that follow. One test
 * walks the whole successful path, another goes through faulty replies and compares a Snapshot
 * after each, and the last two cover dropped replies and size limits.
 */
#include <gtest/gtest.h>

#include <optional>

#include "LocalQuestService.h"
#include "OnlineTestSupport.h"
#include "context/QuestsHelper.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "context/QuestSystemQuest.h"
#include "engine/net/HttpClient.h"
#include "online/CommonParser.h"
#include "online/PCService.h"

using namespace std::chrono_literals;

namespace {

// The game against the local quest server, as the download scene drives it: log in, list, download, rename, rate.
class QuestServiceEndToEndTest : public testing::Test, public OnlineStoreFixture {
protected:
    void SetUp() override {
        server.SetInfoMessage(5, "Servers move on Friday");
        ASSERT_TRUE(service.Start("device-under-test", 800ms));
    }

    // Sends one request and waits for its parsed result (the frame loop's part, here by draining by hand).
    template <class R, class Send>
    R Await(Send send) {
        std::optional<R> result;
        auto operation = send([&](R r) { result = std::move(r); });
        // The wait is longer than a hanging server may hold up a request: the Hang case below must
        // come back as a connection error within these 5 seconds.
        EXPECT_TRUE(eng::HttpClient::Instance().WaitFor(*operation, 5s));
        EXPECT_TRUE(result.has_value());
        // Without a reply the failure is already noted above, and a default result lets the caller
        // go on. ASSERT macros cannot be used here, as they need a function that returns void.
        return result.value_or(R{});
    }

    LoginResult LogIn() {
        auto result = Await<LoginResult>([](auto done) { return PCService::Login(0, done); });
        // A failed login leaves PCContext alone. The fault test relies on this: after its failed
        // logins, the list, download and rename calls still go out as the player who logged in at
        // the start.
        if (result.IsOk) {
            PCContext::PlayerId = result.PlayerId;
            PCContext::PassCode = result.PassCode;
            PCContext::PlayerName = result.PlayerName;
        }
        return result;
    }
    ListLevelsResult List() {
        return Await<ListLevelsResult>([](auto done) { return PCService::ListLevels(done); });
    }
    GetLevelResult Download(const std::string& id) {
        return Await<GetLevelResult>([&](auto done) { return PCService::GetLevel(id, done); });
    }
    UpdatePlayerResult Rename(const std::string& name) {
        return Await<UpdatePlayerResult>([&](auto done) { return PCService::UpdatePlayer(name, done); });
    }
    RateLevelResult Rate(const std::string& id, int version, int value) {
        return Await<RateLevelResult>([&](auto done) { return PCService::RateLevel(id, version, value, done); });
    }

    LocalQuestService service;
    // A shorthand for the server inside service, which owns it.
    QuestServer& server = service.server;
};

std::string T(const char* key) {
    return CommonParser::Text(key);
}

} // namespace

TEST_F(QuestServiceEndToEndTest, LogInListDownloadOpenRenameAndRate) {
    EXPECT_TRUE(PCContext::IsExpired());
    const LoginResult login = LogIn();
    ASSERT_TRUE(login.IsOk) << login.ErrorMessage.value_or("");
    EXPECT_FALSE(PCContext::IsExpired());
    EXPECT_EQ(login.PlayerName, "Player1");
    ASSERT_TRUE(login.InfoMessage);
    EXPECT_EQ(login.InfoMessage->MessageNum, 5);
    InfoMessagesStorage::StoreMessage(*login.InfoMessage);
    EXPECT_EQ(InfoMessagesStorage::GetLastMessage()->MessageText, "Servers move on Friday");
    EXPECT_NE(server.LastQuery("gamelogin.php").find("z=device-under-test"), std::string::npos);

    const ListLevelsResult list = List();
    ASSERT_TRUE(list.IsOk) << list.ErrorMessage.value_or("");
    ASSERT_EQ(list.Results.size(), 2u);
    const ListLevelsSingleResult& crypt = list.Results[0];
    EXPECT_EQ(crypt.QuestTitle, "Crypte d'Émeraude");  // sent in ISO-8859-1
    EXPECT_TRUE(crypt.IsTestVersion());
    EXPECT_TRUE(crypt.IsLevelsAutoGen);
    const ListLevelsSingleResult& vault = list.Results[1];
    EXPECT_EQ(vault.QuestId, "SunkenVault-01");
    EXPECT_EQ(vault.QuestVersion, 3);
    // 13 / 3 is the mean of the ratings 4, 5 and 4 that the server starts with. The value travels
    // as decimal text, so it is compared with a tolerance.
    EXPECT_NEAR(vault.RatingsAvgValue, 13.0 / 3, 1e-4);

    const GetLevelResult download = Download(vault.QuestId);
    ASSERT_TRUE(download.IsOk) << download.ErrorMessage.value_or("");
    const auto stored = PCService::StoreDownloadedQuest(vault, download);
    // The file name is the quest id between "DL_" and ".gvs", which is why an id must not contain
    // path characters.
    EXPECT_EQ(stored->QuestFileName, "DL_SunkenVault-01.gvs");
    EXPECT_EQ(server.Downloads(vault.QuestId), 42);

    // Emptying the list and the loaded flag makes LoadAll start afresh, so the quest found next
    // comes from what was stored and not from the object that StoreDownloadedQuest returned.
    PCContext::Quests.clear();
    PCContext::IsLoaded = false;
    PCContext::LoadAll();
    const auto quest = QuestsHelper::GetQuestSystemQuest("DL_SunkenVault-01.gvs");
    ASSERT_TRUE(quest->QuestInfo);
    EXPECT_EQ(quest->QuestInfo->SuggestedTeamSize, 3);
    EXPECT_EQ(quest->QuestTitle(), "The Sunken Vault");
    EXPECT_TRUE(quest->DownloadedQuest->IsDownloaded);
    EXPECT_EQ(PCContext::OpenLevelFile(quest->FileName, 1)->LevelNumber, 1);

    EXPECT_TRUE(Rename("Nadia Q").IsOk);
    EXPECT_EQ(server.PlayerName(PCContext::PlayerId), "Nadia Q");
    // The recorded query is already decoded, so the space in the name appears as a plain space.
    EXPECT_NE(server.LastQuery("updateplayer.php").find("n=Nadia Q"), std::string::npos);

    EXPECT_TRUE(Rate(vault.QuestId, 3, 5).IsOk);
    // The new 5 is added behind the three ratings that were there, not put in place of one.
    EXPECT_EQ(server.Ratings(vault.QuestId), (std::vector<int>{4, 5, 4, 5}));
    // A rating is sent without the player's id.
    EXPECT_EQ(server.LastQuery("ratelevel.php").find("u="), std::string::npos);
}

TEST_F(QuestServiceEndToEndTest, FaultyRepliesGiveTheirMessagesAndLeaveTheStoreAsItWas) {
    ASSERT_TRUE(LogIn().IsOk);
    const ListLevelsResult list = List();
    ASSERT_EQ(list.Results.size(), 2u);
    const ListLevelsSingleResult vault = list.Results[1];
    // The first quest is stored so that the snapshot has something to lose. The vault, which the
    // faulty downloads below ask for, is deliberately not stored: the list must still hold one
    // quest after each refusal.
    PCService::StoreDownloadedQuest(list.Results[0], Download(list.Results[0].QuestId));
    const auto before = Snapshot();

    using Fault = QuestServer::Fault;
    const std::string connection = T("onlineConnectionError") + "\n(ERRER01)";
    const std::string oversized = T("onlineConnectionError") + "\n(ERREX01)";
    struct Case {
        const char* page;
        std::optional<std::string> reply;
        Fault fault;
        std::string message;
        std::optional<std::string> code;
    };
    // Each row sets either a fixed reply with Fault::None or a fault with no reply, and names the
    // page whose helper is called. An empty body, an error status and a hanging server all end in
    // the same connection message; only the replies 996 to 999 carry a code.
    const Case cases[] = {
        {"gamelogin.php", "7", Fault::None, T("onlineMaintenanceError"), {}},
        {"gamelogin.php", "8", Fault::None, T("onlineVersionError"), {}},
        {"gamelogin.php", "6", Fault::None, T("onlineErrorGeneric") + "\n" + T("onlineErrorRetry"), {}},
        {"gamelogin.php", "P1#only", Fault::None, T("onlineDataError") + "\n" + T("onlineErrorRetry"), {}},
        {"gamelogin.php", {}, Fault::Oversized, oversized, {}},
        {"listlevels.php", "998", Fault::None, T("onlineServerError") + "(998)", "998"},
        {"listlevels.php", "997", Fault::None, T("onlineServerError") + "(997)", "997"},
        {"listlevels.php", "996", Fault::None, T("onlineServerError") + "(996)", "996"},
        {"listlevels.php", "999", Fault::None, T("onlineParamsError"), "999"},
        {"listlevels.php", "XXX#Try again tonight", Fault::None, "Try again tonight", {}},
        {"listlevels.php", "XXX", Fault::None, T("onlineServerError") + "(!777!)", {}},
        {"listlevels.php", {}, Fault::Empty, connection, {}},
        {"listlevels.php", {}, Fault::Status, connection, {}},
        {"listlevels.php", {}, Fault::Hang, connection, {}},
        {"getlevel.php", "4", Fault::None, T("onlineQuestNotFoundError"), {}},
        {"getlevel.php", "5", Fault::None, T("onlineServerError"), {}},
        {"getlevel.php", {}, Fault::Oversized, oversized, {}},
        {"updateplayer.php", "8", Fault::None, T("onlineErrorAlreadyExist"), {}},
        {"updateplayer.php", "9", Fault::None, T("onlinePlayerNotFoundError"), {}},
        {"updateplayer.php", {}, Fault::Status, connection, {}},
        {"ratelevel.php", "0", Fault::None, T("onlineServerError"), {}},
        {"ratelevel.php", "5", Fault::None, T("onlineServerError"), {}},
        {"ratelevel.php", {}, Fault::Empty, connection, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.reply.value_or("fault " + std::to_string(int(c.fault))));
        // Faults are cleared first, so that a row meets only its own.
        server.ClearFaults();
        server.SetReply(c.page, c.reply);
        server.SetFault(c.page, c.fault);
        // The result of any page is sliced into the base type, which holds all that is compared
        // below. Exactly one of the conditions matches, as each row names one of these five pages.
        BaseResult result;
        const std::string page = c.page;
        if (page == "gamelogin.php") result = LogIn();
        if (page == "listlevels.php") result = List();
        if (page == "getlevel.php") result = Download(vault.QuestId);
        if (page == "updateplayer.php") result = Rename("Someone");
        if (page == "ratelevel.php") result = Rate(vault.QuestId, 3, 4);
        EXPECT_TRUE(result.HasError);
        EXPECT_FALSE(result.IsOk);
        EXPECT_EQ(result.ErrorMessage, c.message);
        EXPECT_EQ(result.ErrorCode, c.code);
        // Compared after every row, so a change is pinned to the reply that caused it.
        EXPECT_EQ(Snapshot(), before);
    }

    // Downloads that arrive but are no quest: the store refuses them.
    for (Fault fault : {Fault::BadBase64, Fault::ZipWithoutQuest}) {
        server.ClearFaults();
        server.SetFault("getlevel.php", fault);
        const GetLevelResult download = Download(vault.QuestId);
        // The parser passes the contents on unread, so a broken download still counts as a
        // successful reply. The refusal comes only from StoreDownloadedQuest, as an exception.
        ASSERT_TRUE(download.IsOk);
        EXPECT_THROW(PCService::StoreDownloadedQuest(vault, download), std::exception);
        EXPECT_EQ(PCContext::Quests.size(), 1u);
        // The refusal must also leave no partly stored quest behind.
        EXPECT_EQ(Snapshot(), before);
    }

    // A quest id that could name another file is refused before any request.
    server.ClearFaults();
    // The refusal still has to reach the callback, and GetLevel must still return an operation,
    // because Await dereferences it and waits for a result.
    const GetLevelResult refused = Download("../questslist");
    EXPECT_EQ(refused.ErrorMessage, T("onlineParamsError"));
    EXPECT_EQ(server.LastQuery("getlevel.php").find("questslist"), std::string::npos);
}

TEST_F(QuestServiceEndToEndTest, ReplyForAGoneOwnerIsDropped) {
    bool delivered = false;
    bool ownerAlive = true;
    auto operation = PCService::Login(0, [&](LoginResult) { delivered = true; }, [&] { return ownerAlive; });
    // The owner is alive when the request is sent and gone before WaitFor hands out replies, so
    // the check has to be made at delivery. Testing it only when sending would let this reply
    // through.
    ownerAlive = false;
    // The operation still completes when its reply is dropped; otherwise the wait would run out.
    ASSERT_TRUE(eng::HttpClient::Instance().WaitFor(*operation, 5s));
    EXPECT_FALSE(delivered);
}

TEST_F(QuestServiceEndToEndTest, ReplyLimitsCountCharactersNotBytes) {
    // 3,990 characters in 4,010 bytes: under the login page's limit of 4,000 characters.
    std::string name;
    for (int i = 0; i < 20; ++i) name += "\xC3\xA9";
    // The text is 7 characters of prefix, 20 accented ones and 3963 times 'n', which makes 3990.
    server.SetReply("gamelogin.php", "P1#PC1#" + name + std::string(3990 - 7 - 20, 'n'));
    const LoginResult accented = LogIn();
    EXPECT_TRUE(accented.IsOk) << accented.ErrorMessage.value_or("");
    // The accented letters must come through undamaged, not just be counted correctly.
    EXPECT_TRUE(accented.PlayerName.starts_with(name));

    // 4,001 characters (8,002 bytes) are one too many.
    server.ClearFaults();
    server.SetFault("gamelogin.php", QuestServer::Fault::Oversized);
    EXPECT_EQ(LogIn().ErrorMessage, T("onlineConnectionError") + "\n(ERREX01)");
}
