#include "scenes/SceneFixture.h"

namespace {

using Ads = SceneFixture;

eng::LocalAdvertisements& Network() { return static_cast<eng::LocalAdvertisements&>(eng::Advertisements::Instance()); }

TEST_F(Ads, RequestedLoadedAndShownBetweenScenes) {
    Load<MenuTestScene>();
    Load<ListTestScene>();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("ADS - Creating new AdsEngine") != std::string::npos; }),
              1)
        << "one engine for every scene";
    EXPECT_TRUE(AdsEngine::Instance().IsInitialized);
    EXPECT_TRUE(Network().IsInterstitialReady()) << "loaded once the network is ready";
    EXPECT_TRUE(Logged("ADS - Interstitial loaded: "));

    // A scene requested an ad: the next scene to start shows it, and the next one loads.
    SceneContext::IsInterstitialRequested = true;
    Load<MenuTestScene>();
    EXPECT_FALSE(SceneContext::IsInterstitialRequested);
    driver.Step(2);
    EXPECT_EQ(Network().ShownCount(), 1);
    EXPECT_TRUE(Logged("ADS - Interstitial closed, loading next.."));
    EXPECT_TRUE(Network().IsInterstitialReady());

    // Without a request, or with ads disabled, nothing is shown; the request is cleared either way.
    Load<ListTestScene>();
    SceneContext::IsInterstitialRequested = true;
    SceneContext::IsAdsEnabled = false;
    Load<MenuTestScene>();
    driver.Step(2);
    EXPECT_EQ(Network().ShownCount(), 1);
    EXPECT_FALSE(SceneContext::IsInterstitialRequested);
}

TEST_F(Ads, AShowWithoutAReadyAdOnlyStartsALoad) {
    AdsEngine& ads = AdsEngine::Instance();
    ads.Initialize();
    ads.ShowInterstitial();  // the network has not even answered yet
    EXPECT_TRUE(Logged("INTERSTITIAL AD NOT AVAILABLE"));
    driver.Step(2);
    EXPECT_EQ(Network().ShownCount(), 0);
    EXPECT_TRUE(Network().IsInterstitialReady());
}

} // namespace
