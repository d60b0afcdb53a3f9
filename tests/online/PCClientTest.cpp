#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/RemoteConfig.h"
#include "online/PCClient.h"
#include "online/PCContext.h"

namespace {

class PCClientTest : public testing::Test {
protected:
    void SetUp() override {
        PCContext::SetDeviceIdSource([] { return std::string("dev 1&z"); });
        PCContext::Init();
        PCContext::OsVersion = "Linux 6.1";
        PCContext::PlayerId = "P7";
        PCClient::SetBaseAddress("https://quests.example.invalid/api/");
    }
    void TearDown() override {
        PCClient::SetBaseAddress(std::nullopt);
        PCContext::PlayerId.clear();
    }

    // The address with the cache breaker's value cut out, which changes with the clock.
    static std::string WithoutTicks(const std::string& url) {
        const auto start = url.find("&xxx=") + 5;
        const auto end = url.find('&', start);
        return url.substr(0, start) + "T" + (end == std::string::npos ? "" : url.substr(end));
    }
};

} // namespace

TEST_F(PCClientTest, EveryRequestAddress) {
    const std::string common = "?z=dev+1%26z&x=Linux+6.1&w=144&t=en";
    const std::string base = "https://quests.example.invalid/api/";
    const std::pair<std::string, std::string> cases[] = {
        {PCClient::GetLoginUrl(12), base + "gamelogin.php" + common + "&xxx=T&c=12"},
        {PCClient::GetListLevelsUrl(), base + "listlevels.php" + common + "&u=P7&xxx=T"},
        {PCClient::GetLevelUrl("Vault_1"), base + "getlevel.php" + common + "&u=P7&xxx=T&j=Vault_1"},
        {PCClient::GetUpdatePlayerUrl("Anna & Bo"), base + "updateplayer.php" + common + "&u=P7&xxx=T&n=Anna+%26+Bo"},
        {PCClient::GetRatingUrl("a 1", 3, 5), base + "ratelevel.php" + common + "&xxx=T&g=a+1&h=3&v=5"},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(WithoutTicks(url), expected);
}

TEST_F(PCClientTest, PlayerIdFromTheServiceIsEscapedToo) {
    PCContext::PlayerId = "P7&j=other";
    EXPECT_NE(PCClient::GetListLevelsUrl().find("&u=P7%26j%3Dother&"), std::string::npos);
}

TEST_F(PCClientTest, CacheBreakerIsLocalTicksSinceYearOne) {
    const std::string url = PCClient::GetListLevelsUrl();
    const long long ticks = std::stoll(url.substr(url.find("&xxx=") + 5));
    // Between 2020 and 2100 in 100-ns units since the start of year 1.
    EXPECT_GT(ticks, 637134336000000000LL);
    EXPECT_LT(ticks, 662380416000000000LL);
}

TEST_F(PCClientTest, BaseAddressSources) {
    struct Config : eng::RemoteConfig {
        void Fetch() override {}
        std::string GetString(const std::string& key, const std::string& fallback) const override {
            return key == PCClient::BASE_ADDRESS_CONFIG_KEY ? "https://remote.example.invalid/q" : fallback;
        }
    };
    PCClient::SetBaseAddress(std::nullopt);
    unsetenv(PCClient::BASE_ADDRESS_ENV);
    EXPECT_EQ(PCClient::GetBaseAddress(), PCClient::DEFAULT_BASE_ADDRESS);
    eng::RemoteConfig::SetInstance(std::make_unique<Config>());
    EXPECT_EQ(PCClient::GetBaseAddress(), "https://remote.example.invalid/q/");
    setenv(PCClient::BASE_ADDRESS_ENV, "http://127.0.0.1:9000", 1);
    EXPECT_EQ(PCClient::GetBaseAddress(), "http://127.0.0.1:9000/");
    PCClient::SetBaseAddress("https://a.invalid/");
    EXPECT_EQ(PCClient::GetBaseAddress(), "https://a.invalid/");
    unsetenv(PCClient::BASE_ADDRESS_ENV);
    eng::RemoteConfig::SetInstance(std::make_unique<eng::LocalRemoteConfig>());
}

TEST(PCContextTest, ExpiredUntilALoginGaveAPlayerIdAndTheDeviceIdIsNeverShown) {
    PCContext::SetDeviceIdSource([] { return std::string("secret-device"); });
    PCContext::PlayerId.clear();
    EXPECT_TRUE(PCContext::IsExpired());
    EXPECT_EQ(PCContext::DeviceId, "secret-device");
    EXPECT_EQ(PCContext::AppVersionNumber, 144);
    PCContext::PlayerId = "P1";
    EXPECT_FALSE(PCContext::IsExpired());
    PCContext::PlayerId.clear();
    const std::string properties = PCContext::GetPropertiesString();
    EXPECT_EQ(properties.find("secret-device"), std::string::npos);
    EXPECT_TRUE(properties.starts_with("DeviceID=")) << properties;
    EXPECT_NE(properties.find(",AppVersion=144,OsVersion="), std::string::npos);
}
