// The local ad network on its own: a hand-driven clock and a post queue
// stand in for the frame loop, so each test shows when a notification
// becomes due and that it never runs inside the caller's stack.
#include "backends/local_services/local_ads.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/settings.h"
#include "engine/memory_settings.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Stands in for the game's random source: a test sets the fraction the next draws return, and the
// counter shows whether the service asked for one at all.
class RandomSystem : public testing_support::FixedSystem {
 public:
  float next = 0;
  int draws = 0;
  float randomFraction() override {
    ++draws;
    return next;
  }
};

// Gives each test a LocalAds whose time, posted work, randomness and storage are all plain
// members. Time moves only when a test calls frameAt or sets now.
class LocalAdsTest : public ::testing::Test {
 protected:
  // Both lambdas capture this, so the service reads now afresh on each call and its work lands in
  // posted, where it waits until a test runs a frame.
  LocalAdsTest()
      : ads([this](std::function<void()> w) { posted.push_back(std::move(w)); }, [this] { return now; },
            system, store) {}
  // One frame at game time `t`: what was posted runs first, then the service's update.
  void frameAt(double t) {
    now = t;
    // The queue is moved out before it runs, so a callback that posts more work neither disturbs
    // this loop nor runs in the same frame. The clear is needed because a moved-from vector has no
    // guaranteed content.
    auto work = std::move(posted);
    posted.clear();
    for (auto& w : work) w();
    // Updating last means that whatever update posts waits for the next frameAt, which is why the
    // tests run two frames to hear about one load.
    ads.update();
  }

  RandomSystem system;
  MemorySettings store;
  double now = 0;
  std::vector<std::function<void()>> posted;
  // Declared after system, store, now and posted so that it is built after them and destroyed
  // before them; it holds on to them through its constructor arguments.
  LocalAds ads;
  std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, ALoadTakesItsLatencyAndIsDeliveredAtTheStartOfALaterFrame) {
  ads.config().loadLatency = 1;
  auto ad = ads.makeRewardedVideo("test-rewarded");
  ad->onLoaded = [&] { heard.push_back("loaded"); };
  ad->load();
  EXPECT_TRUE(posted.empty()) << "nothing is handed on inside the call";
  frameAt(0.5);
  // The load began at 0 with a latency of 1, so 0.99 is still too early.
  frameAt(0.99);
  EXPECT_FALSE(ad->isReady());
  frameAt(1.0);  // due: handed on at the end of this frame
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ad->isReady());
  frameAt(1.02);
  EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad->isReady());
  EXPECT_TRUE(ads.lastLoaded(AdFormat::Rewarded));
}

TEST_F(LocalAdsTest, FillIsDrawnFromTheGameRandomSourceOnlyWhenInDoubt) {
  // A fill rate of 1 or 0 settles the outcome without a draw. At 0.5 a draw of 0.49 fills and a
  // draw of exactly 0.5 does not, so the draw must be strictly below the rate.
  struct Case {
    double fill;
    float draw;
    bool filled;
    int draws;
  } cases[] = {{1, 0.99f, true, 0}, {0, 0.0f, false, 0}, {0.5, 0.49f, true, 1}, {0.5, 0.5f, false, 1}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << "fill " << c.fill << " draw " << c.draw);
    ads.config().fillRate = c.fill;
    ads.config().loadLatency = 0;
    system.next = c.draw;
    system.draws = 0;
    auto ad = ads.makeInterstitial("test-interstitial");
    std::string outcome;
    ad->onLoaded = [&] { outcome = "loaded"; };
    ad->onLoadFailed = [&](const AdError& e) { outcome = "failed: " + e.text(); };
    ad->load();
    // Zero latency still takes two frames: the first one's update hands the result on, the second
    // delivers it. Stepping from now keeps the clock rising from case to case, as they share one
    // fixture.
    frameAt(now + 0.02);
    frameAt(now + 0.02);
    EXPECT_EQ(outcome, c.filled ? "loaded" : "failed: No fill.");
    EXPECT_EQ(ad->isReady(), c.filled);
    EXPECT_EQ(system.draws, c.draws);
  }
}

TEST_F(LocalAdsTest, AWatchedVideoRecordsTheRewardBeforeHandingOnRewardThenClose) {
  ads.config().loadLatency = 0;
  auto ad = ads.makeRewardedVideo("test-rewarded");
  // The store is read while the handler runs, so the text heard proves the record was already
  // there when the reward was announced.
  ad->onRewardEarned = [&](const Reward&) { heard.push_back("reward, record " + store.textOf("PENDIENTE")); };
  ad->onClosed = [&] { heard.push_back("closed"); };
  ad->pendingRewardKey = "PENDIENTE";
  ad->pendingRewardValue = "BOTON_A";
  ad->load();
  frameAt(0.02);
  frameAt(0.04);
  ASSERT_TRUE(ad->isReady());
  ad->show();
  const AdScreenState& s = ads.screen();
  EXPECT_EQ(s.showing, AdScreenState::FullScreen::Rewarded);
  EXPECT_EQ(s.unitId, "test-rewarded");
  // The clock still stands at the last frame, 0.04, so the countdown starts there; at 2.04 exactly
  // two seconds have gone.
  EXPECT_DOUBLE_EQ(s.endsAt, 0.04 + ads.config().rewardedSeconds);
  EXPECT_FALSE(ad->isReady()) << "an ad object is shown once";
  frameAt(2.04);
  EXPECT_FLOAT_EQ(ads.screen().secondsLeft, static_cast<float>(ads.config().rewardedSeconds - 2));
  EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::Rewarded)
      << "headless, the video waits for the script";

  ASSERT_TRUE(ads.watchToEnd());
  EXPECT_EQ(store.textOf("PENDIENTE"), "BOTON_A") << "recorded before the notification leaves";
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::None);
  frameAt(2.06);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward, record BOTON_A", "closed"}));
  EXPECT_FALSE(ads.watchToEnd());
  EXPECT_FALSE(ads.closeFullScreen());
}

TEST_F(LocalAdsTest, EndingAFullScreenAdEarlyOrFailingToShowIt) {
  struct Case {
    const char* name;
    bool interstitial;
    bool failShow;
    std::vector<std::string> heard;
  } cases[] = {
      {"interstitial closed", true, false, {"closed"}},
      {"rewarded closed early", false, false, {"closed"}},
      {"rewarded failing to show", false, true, {"failed: The video could not be played."}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    ads.config().loadLatency = 0;
    // Both pointers live outside the branches so that the ad survives until its notifications have
    // been delivered.
    std::shared_ptr<Interstitial> inter;
    std::shared_ptr<RewardedVideo> rewarded;
    if (c.interstitial) {
      inter = ads.makeInterstitial("test-interstitial");
      inter->onClosed = [&] { heard.push_back("closed"); };
      inter->load();
    } else {
      rewarded = ads.makeRewardedVideo("test-rewarded");
      rewarded->onClosed = [&] { heard.push_back("closed"); };
      rewarded->onRewardEarned = [&](const Reward&) { heard.push_back("reward"); };
      rewarded->onShowFailed = [&](const AdError& e) { heard.push_back("failed: " + e.text()); };
      // With a key set, a reward recorded by mistake would leave an entry for the store check
      // below to find.
      rewarded->pendingRewardKey = "PENDIENTE";
      rewarded->load();
    }
    frameAt(now + 0.02);
    frameAt(now + 0.02);
    // Has to be armed before show, which is where the failure takes effect: nothing appears on the
    // screen.
    if (c.failShow) ads.failNextRewardedShow();
    double shownAt = now;
    if (inter)
      inter->show();
    else
      rewarded->show();
    if (c.failShow) {
      EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::None);
    } else {
      EXPECT_EQ(ads.screen().showing, c.interstitial ? AdScreenState::FullScreen::Interstitial
                                                     : AdScreenState::FullScreen::Rewarded);
      EXPECT_DOUBLE_EQ(ads.screen().closeAllowedAt, shownAt + ads.config().closeAllowedAfter);
      // The clock has not moved since show, so the close is expected to succeed at once, whatever
      // wait closeAllowedAt announces.
      EXPECT_TRUE(ads.closeFullScreen());
    }
    EXPECT_TRUE(heard.empty());
    frameAt(now + 0.02);
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(store.has("PENDIENTE")) << "nothing earned, nothing recorded";
    EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::None);
  }
}

TEST_F(LocalAdsTest, InTheWindowAVideoEndsWithItsCountdown) {
  ads.config().loadLatency = 0;
  ads.config().rewardedEndsByItself = true;
  auto ad = ads.makeRewardedVideo("test-rewarded");
  ad->onRewardEarned = [&](const Reward&) { heard.push_back("reward"); };
  ad->onClosed = [&] { heard.push_back("closed"); };
  ad->load();
  frameAt(0.02);
  frameAt(0.04);
  ad->show();
  frameAt(0.04 + ads.config().rewardedSeconds - 0.1);
  EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::Rewarded);
  // The same sum that gives endsAt, so this checks the boundary itself: a video ends when the
  // clock reaches endsAt, not only once it has passed.
  frameAt(0.04 + ads.config().rewardedSeconds);
  EXPECT_EQ(ads.screen().showing, AdScreenState::FullScreen::None);
  frameAt(0.06 + ads.config().rewardedSeconds);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(LocalAdsTest, TheBannerStripShowsOnceLoadedAndFollowsShowAndHide) {
  ads.config().loadLatency = 0.5;
  auto banner = ads.makeBanner("test-banner", AdPosition::Bottom);
  banner->onLoaded = [&] { heard.push_back("loaded"); };
  banner->onPaidImpression = [&](const PaidImpression&) { heard.push_back("paid"); };
  banner->load();
  EXPECT_FALSE(ads.screen().bannerVisible) << "nothing shows until it is loaded";
  EXPECT_EQ(ads.screen().bannerUnitId, "test-banner");
  frameAt(0.5);
  frameAt(0.52);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "paid"}));
  EXPECT_TRUE(ads.screen().bannerVisible);
  // Hiding, showing and letting go change the screen state directly, with no frame in between,
  // unlike the notifications.
  banner->hide();
  EXPECT_FALSE(ads.screen().bannerVisible);
  banner->show();
  EXPECT_TRUE(ads.screen().bannerVisible);
  banner.reset();
  EXPECT_FALSE(ads.screen().bannerVisible) << "a banner let go is gone from the screen";
}

TEST_F(LocalAdsTest, AdObjectsOutlivingTheServiceDoNothing) {
  // A separate service on the heap, so that it can be destroyed while its ad objects live on. It
  // shares the fixture's queue, which outlasts it.
  auto service =
      std::make_unique<LocalAds>([this](std::function<void()> w) { posted.push_back(std::move(w)); },
                                 [this] { return now; }, system, store);
  service->config().loadLatency = 0;
  auto ad = service->makeRewardedVideo("test-rewarded");
  auto banner = service->makeBanner("test-banner", AdPosition::Bottom);
  ad->load();
  // With no latency the load is due now, so this update puts its delivery in posted before the
  // service goes.
  service->update();
  service.reset();
  // Set after the delivery was queued and still heard, so the handler is looked up when the work
  // runs, not when it is posted.
  ad->onLoaded = [&] { heard.push_back("loaded"); };
  frameAt(0.02);  // the load handed on before the service went still arrives
  ad->show();
  ad->load();
  banner->load();
  banner->show();
  EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
}

}  // namespace
}  // namespace sino
