#include <gtest/gtest.h>

#include <thread>

#include "QuestServer.h"
#include "engine/net/CurlTransport.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/net/HttpClient.h"

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;
using Outcome = eng::HttpResponse::Outcome;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.Start(), 0);
        server.SetInfoMessage(3, "hello");
    }

    HttpRequest Request(const std::string& page, std::size_t maxBytes = 4000) {
        HttpRequest request;
        request.Url = server.BaseAddress() + page + "?z=dev&w=144&c=0";
        request.MaxBytes = maxBytes;
        request.ConnectTimeout = 500ms;
        request.TotalTimeout = 700ms;
        return request;
    }

    // Runs one GET to its end and returns what the callback received.
    HttpResponse Fetch(const HttpRequest& request) {
        HttpResponse received;
        auto operation = client.Get(request, [&](const HttpResponse& r) { received = r; });
        EXPECT_TRUE(client.WaitFor(*operation, 5s));
        return received;
    }

    QuestServer server;
    HttpClient client{std::make_shared<eng::CurlTransport>()};
};

} // namespace

TEST_F(HttpClientTest, ReplyArrivesOnTheDrainingThreadOnly) {
    bool called = false;
    std::thread::id callbackThread;
    auto operation = client.Get(Request("gamelogin.php"), [&](const HttpResponse& response) {
        called = true;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(response.IsOk());
        EXPECT_EQ(response.Status, 200);
        EXPECT_EQ(response.Body, "P1001#PC7013#Player1|IMSG#3#hello");
    });
    std::this_thread::sleep_for(100ms);  // the exchange is over by now, but nothing is delivered until drained
    EXPECT_FALSE(called);
    EXPECT_FALSE(operation->IsDone());
    ASSERT_TRUE(client.WaitFor(*operation, 5s));
    EXPECT_TRUE(called);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(operation->Response().Body, "P1001#PC7013#Player1|IMSG#3#hello");
}

TEST_F(HttpClientTest, FailuresAndTheSizeCap) {
    struct Case {
        QuestServer::Fault fault;
        std::size_t maxBytes;
        Outcome outcome;
        std::size_t bodySize;
        bool truncated;
    };
    const Case cases[] = {
        {QuestServer::Fault::Oversized, 500, Outcome::Ok, 501, true},
        {QuestServer::Fault::Oversized, 1'000'000, Outcome::Ok, 2 * 4001, false},  // 4,001 two-byte characters
        {QuestServer::Fault::Empty, 500, Outcome::Ok, 0, false},
        {QuestServer::Fault::Status, 4000, Outcome::HttpError, 0, false},
        {QuestServer::Fault::Hang, 500, Outcome::Timeout, 0, false},
        {QuestServer::Fault::Truncated, 4000, Outcome::TransportError, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        server.SetFault("gamelogin.php", c.fault);
        const HttpResponse response = Fetch(Request("gamelogin.php", c.maxBytes));
        EXPECT_EQ(response.Result, c.outcome);
        EXPECT_EQ(response.Body.size(), c.bodySize);
        EXPECT_EQ(response.IsTruncated, c.truncated);
        EXPECT_EQ(response.Error.find("z=dev"), std::string::npos) << "the query is never logged";
    }
    // A reply of exactly the limit is whole.
    server.SetFault("gamelogin.php", QuestServer::Fault::None);
    server.SetReply("gamelogin.php", std::string(500, 'a'));
    const HttpResponse atLimit = Fetch(Request("gamelogin.php", 500));
    EXPECT_EQ(atLimit.Body.size(), 500u);
    EXPECT_FALSE(atLimit.IsTruncated);
}

TEST_F(HttpClientTest, ClosedPortIsATransportError) {
    QuestServer other;
    const int port = other.Start();
    other.Stop();
    HttpRequest request = Request("gamelogin.php");
    request.Url = "http://127.0.0.1:" + std::to_string(port) + "/gamelogin.php";
    EXPECT_EQ(Fetch(request).Result, Outcome::TransportError);
}

TEST_F(HttpClientTest, CancelAndGoneOwnersDropTheCallback) {
    server.SetFault("gamelogin.php", QuestServer::Fault::Hang);
    bool called = false;
    HttpRequest request = Request("gamelogin.php");
    request.TotalTimeout = 20s;
    auto hanging = client.Get(request, [&](const HttpResponse&) { called = true; });
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    hanging->Cancel();
    EXPECT_TRUE(hanging->IsDone());
    EXPECT_TRUE(hanging->IsCancelled());

    server.SetFault("gamelogin.php", QuestServer::Fault::None);
    bool ownerAlive = false;
    auto orphan = client.Get(Request("gamelogin.php"), [&](const HttpResponse&) { called = true; },
                             [&] { return ownerAlive; });
    ASSERT_TRUE(client.WaitFor(*orphan, 5s));
    for (int i = 0; i < 50; ++i) {
        eng::MainThread::Drain();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(orphan->Response().IsOk());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(HttpClientTest, ReplyForADestroyedSceneObjectIsDropped) {
    eng::Runtime runtime;
    auto* scene = eng::GameObject::Create("DownloadScene");
    bool called = false;
    auto operation =
        client.Get(Request("gamelogin.php"), [&](const HttpResponse&) { called = true; }, HttpClient::OwnedBy(*scene));
    eng::Destroy(scene);
    ASSERT_TRUE(client.WaitFor(*operation, 5s));
    EXPECT_FALSE(called);
}

TEST(CurlTransportTest, OnlyHttpsOrPlainHttpToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://quests.deepward.invalid/gamelogin.php?z=1", true},
        {"HTTPS://Quests.Example.invalid/", true},
        {"http://127.0.0.1:8765/listlevels.php", true},
        {"http://localhost:8765/", true},
        {"http://[::1]:8765/", true},
        {"http://quests.deepward.invalid/", false},
        {"http://127.0.0.2/", false},
        {"http://127.0.0.1.example.invalid/", false},
        {"http://localhost.example.invalid/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(eng::CurlTransport::IsAllowedUrl(url), allowed) << url;

    // Refused before any connection is tried.
    eng::CurlTransport transport;
    std::atomic<bool> cancel{false};
    HttpRequest request;
    request.Url = "http://quests.deepward.invalid/gamelogin.php?z=secret";
    const HttpResponse response = transport.Fetch(request, cancel);
    EXPECT_EQ(response.Result, Outcome::Refused);
    EXPECT_EQ(response.Error.find("secret"), std::string::npos);
}

TEST(HttpClientFakeTransportTest, RefusedRequestsAreDeliveredLikeReplies) {
    struct Echo : eng::HttpTransport {
        HttpResponse Fetch(const HttpRequest& request, const std::atomic<bool>&) override {
            HttpResponse response;
            response.Result = Outcome::Ok;
            response.Body = request.Url;
            return response;
        }
    };
    HttpClient client(std::make_shared<Echo>());
    std::vector<std::string> seen;
    auto echoed = client.Get({"fake://a"}, [&](const HttpResponse& r) { seen.push_back(r.Body); });
    auto refused = client.Refuse("bad id", [&](const HttpResponse& r) { seen.push_back(r.Error); });
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(client.WaitFor(*echoed, 5s));
    ASSERT_TRUE(client.WaitFor(*refused, 5s));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(refused->Response().Result, Outcome::Refused);
}
