/*
 * Simulates an ad network inside the process: loads that succeed or fail after a delay, a banner,
 * and full-screen ads that run against a clock. The service and the ad objects it makes meet in
 * one Core, which holds the screen state, the queue of timed work and the settings. A load queues
 * its outcome there, update() takes out what is due, and the post function carries it to the ad's
 * callbacks. A shown ad writes the screen state, which the front end reads through screen(). Loads
 * complete and videos end by themselves only while update() keeps being called.
 */
#include "backends/local_services/local_ads.h"

#include <algorithm>
#include <vector>

#include "api/settings.h"
#include "api/system.h"

namespace sino {

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "banner";
}

const char* fullScreenName(AdScreenState::FullScreen kind) {
  switch (kind) {
    case AdScreenState::FullScreen::None:
      return "none";
    case AdScreenState::FullScreen::Interstitial:
      return "interstitial";
    case AdScreenState::FullScreen::Rewarded:
      return "rewarded";
  }
  return "none";
}

namespace {

// A load goes from Idle through Loading to Loaded or Empty. Used marks a full-screen ad that was
// shown, or a ready video that failed to show. Only the banner returns to Idle, so a full-screen
// ad object serves one load and at most one show.
enum class LoadState { Idle, Loading, Loaded, Empty, Used };

class LocalBanner;
class LocalInterstitial;
class LocalRewarded;

}  // namespace

// State shared by the service and its ad objects. Ad objects hold it weakly,
// so an ad object that outlives the service does nothing.
struct LocalAds::Core {
  Post post;
  Clock now;
  SystemServices* system = nullptr;
  SettingsStore* store = nullptr;
  LocalAdsSettings settings;
  AdScreenState screen;
  bool failNextShow = false;

  // Work waiting for update(): `at` is a clock time, not a delay, and `seq` orders entries with
  // the same time by when they were queued.
  struct Due {
    double at;
    std::uint64_t seq;
    std::function<void()> fire;
  };
  std::vector<Due> due;
  std::uint64_t seq = 0;

  // Weak, because the caller owns the ad objects: one dropped without release() simply expires
  // here.
  std::weak_ptr<LocalBanner> banner;
  std::weak_ptr<LocalInterstitial> lastInterstitial;
  std::weak_ptr<LocalRewarded> lastRewarded;
  std::string lastUnit[3];
  // The card on screen keeps its ad object alive until its last notification is out.
  std::shared_ptr<LocalInterstitial> shownInterstitial;
  std::shared_ptr<LocalRewarded> shownRewarded;

  double time() const { return now ? now() : 0; }
  // With the clock at 10, a delay of 0.5 is due at 10.5. A negative delay counts as 0, and even
  // then the work waits for update() rather than running here.
  void after(double seconds, std::function<void()> fire) {
    due.push_back({time() + std::max(0.0, seconds), seq++, std::move(fire)});
  }
  // Whether a load starting now brings an ad. The random source is only
  // drawn when the outcome is in doubt, so the game's own draws are the same
  // at the usual fill of 1 as without the ad network.
  bool drawFill() const {
    double fill = settings.fillRate;
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    return system->randomFraction() < fill;
  }
  void refreshBanner();
  void finishRewarded(bool earned);
};

namespace {

using Core = LocalAds::Core;

// Starts a load for `self` and hands its outcome to the main thread when due.
template <class Ad>
void startLoad(const std::shared_ptr<Core>& core, const std::shared_ptr<Ad>& self, const char* format) {
  if (self->state != LoadState::Idle) {
    log(std::string("ad network: a ") + format + " ad object loads once (" + self->unit + ")");
    return;
  }
  self->state = LoadState::Loading;
  // Drawn when the load starts, not when it is due, so the order of random draws follows the order
  // of the load calls.
  bool filled = core->drawFill();
  // Weak on both sides, so a load under way keeps neither the ad nor the service alive. The
  // outcome is dropped if the service is gone when it comes due, or the ad when it is delivered.
  std::weak_ptr<Ad> weak = self;
  std::weak_ptr<Core> weakCore = core;
  core->after(core->settings.loadLatency, [weak, weakCore, filled] {
    auto c = weakCore.lock();
    if (!c) return;
    c->post([weak, filled] {
      auto ad = weak.lock();
      if (!ad || ad->destroyed) return;
      ad->loadFinished(filled);
    });
  });
}

class LocalBanner : public Banner, public std::enable_shared_from_this<LocalBanner> {
 public:
  LocalBanner(std::weak_ptr<Core> core, std::string unitId)
      : core_(std::move(core)), unit(std::move(unitId)) {}

  void load() override {
    auto c = core_.lock();
    if (!c || destroyed) return;
    // A banner may be loaded again (a fresh request); only one load runs at a time.
    if (state == LoadState::Loading) return;
    // startLoad accepts only Idle. loadedOnce stays set, so the strip keeps showing through the
    // new request, even if that one is not filled.
    if (state != LoadState::Idle) state = LoadState::Idle;
    startLoad(c, shared_from_this(), "banner");
  }
  void show() override {
    hidden = false;
    refresh();
  }
  void hide() override {
    hidden = true;
    refresh();
  }
  void release() override {
    destroyed = true;
    refresh();
  }

  void loadFinished(bool filled) {
    if (filled) {
      state = LoadState::Loaded;
      loadedOnce = true;
      log("ad network: banner " + unit + " filled");
      // The screen state is brought up to date before onLoaded runs. `hidden` is read after it, so
      // a handler that hides the banner also stops the paid impression.
      refresh();
      if (onLoaded) onLoaded();
      if (!hidden && onPaidImpression) onPaidImpression(PaidImpression{1000, "USD"});
    } else {
      state = LoadState::Empty;
      log("ad network: banner " + unit + " not filled");
      if (onLoadFailed) onLoadFailed(AdError{"No fill."});
    }
  }
  bool visible() const { return !destroyed && !hidden && loadedOnce; }

  std::weak_ptr<Core> core_;
  std::string unit;
  LoadState state = LoadState::Idle;
  bool loadedOnce = false;  // a banner that once had an ad keeps showing it
  bool hidden = false;
  bool destroyed = false;

 private:
  void refresh() {
    if (auto c = core_.lock()) c->refreshBanner();
  }
};

// What an interstitial and a rewarded video share: one load, and a card
// that covers the screen once shown.
template <class Interface, class Self>
class FullScreenAd : public Interface, public std::enable_shared_from_this<Self> {
 public:
  FullScreenAd(std::weak_ptr<Core> core, std::string unitId, const char* format)
      : core_(std::move(core)), unit(std::move(unitId)), format_(format) {}

  void load() override {
    if (auto c = core_.lock(); c && !destroyed) startLoad(c, this->shared_from_this(), format_);
  }
  bool isReady() const override { return state == LoadState::Loaded && !destroyed; }
  void release() override { destroyed = true; }

  void loadFinished(bool filled) {
    if (filled) {
      state = LoadState::Loaded;
      log(std::string("ad network: ") + format_ + " " + unit + " filled");
      if (this->onLoaded) this->onLoaded();
    } else {
      state = LoadState::Empty;
      log(std::string("ad network: ") + format_ + " " + unit + " not filled");
      if (this->onLoadFailed) this->onLoadFailed(AdError{"No fill."});
    }
  }

  std::weak_ptr<Core> core_;
  std::string unit;
  LoadState state = LoadState::Idle;
  bool destroyed = false;

 protected:
  // Covers the screen with this ad's card; `seconds` until a video ends
  // (0: no end of its own).
  void putOnScreen(Core& c, AdScreenState::FullScreen what, double seconds) {
    state = LoadState::Used;
    double now = c.time();
    c.screen.showing = what;
    c.screen.unitId = unit;
    c.screen.shownAt = now;
    // With the clock at 20, a close delay of 5 and a 30 second video, closing is allowed at 25 and
    // the end falls at 50. An interstitial passes 0 seconds and gets endsAt 0, which update() does
    // not look at.
    c.screen.closeAllowedAt = now + c.settings.closeAllowedAfter;
    c.screen.endsAt = seconds > 0 ? now + seconds : 0;
    c.screen.secondsLeft = static_cast<float>(seconds);
    log(std::string("ad network: ") + format_ + " " + unit + " on screen");
  }

 private:
  const char* format_;
};

class LocalInterstitial : public FullScreenAd<Interstitial, LocalInterstitial> {
 public:
  LocalInterstitial(std::weak_ptr<Core> core, std::string unitId)
      : FullScreenAd(std::move(core), std::move(unitId), "interstitial") {}

  void show() override {
    auto c = core_.lock();
    if (!c || !isReady()) {
      log("ad network: interstitial " + unit + " shown before it loaded");
      return;
    }
    if (c->screen.showing != AdScreenState::FullScreen::None) {
      log("ad network: interstitial " + unit + " not shown, another ad is on screen");
      return;
    }
    c->shownInterstitial = shared_from_this();
    putOnScreen(*c, AdScreenState::FullScreen::Interstitial, 0);
  }
};

class LocalRewarded : public FullScreenAd<RewardedVideo, LocalRewarded> {
 public:
  LocalRewarded(std::weak_ptr<Core> core, std::string unitId)
      : FullScreenAd(std::move(core), std::move(unitId), "rewarded") {}

  void show() override {
    auto c = core_.lock();
    if (!c) return;
    std::string why;
    // The tests run in order and the first that fits gives the reason, so a requested failure
    // waits for a show that would otherwise succeed.
    if (!isReady())
      why = "The ad is not ready.";
    else if (c->screen.showing != AdScreenState::FullScreen::None)
      why = "Another ad is on screen.";
    else if (c->failNextShow) {
      why = "The video could not be played.";
      c->failNextShow = false;  // used up only when it was the reason
    }
    if (!why.empty()) {
      // A ready video is spent by a failed show and needs a new ad object, while an interstitial
      // turned away because of another ad stays Loaded and can be shown later.
      if (isReady()) state = LoadState::Used;
      log("ad network: rewarded " + unit + " failed to show: " + why);
      auto self = shared_from_this();
      c->post([self, why] {
        if (!self->destroyed && self->onShowFailed) self->onShowFailed(AdError{why});
      });
      return;
    }
    c->shownRewarded = shared_from_this();
    putOnScreen(*c, AdScreenState::FullScreen::Rewarded, c->settings.rewardedSeconds);
  }
};

}  // namespace

// Recomputed from the banner made last; if that one has expired, the strip is off and the unit
// empty.
void Core::refreshBanner() {
  auto b = banner.lock();
  screen.bannerVisible = b && b->visible();
  screen.bannerUnitId = b ? b->unit : "";
}

// The one way a video ends, reached from update(), closeFullScreen() and watchToEnd(). The screen
// is cleared before the notification is posted, so an onClosed handler finds it free for another
// ad.
void Core::finishRewarded(bool earned) {
  auto ad = std::move(shownRewarded);
  shownRewarded.reset();
  screen.showing = AdScreenState::FullScreen::None;
  screen.secondsLeft = 0;
  if (!ad) return;
  if (earned && !ad->pendingRewardKey.empty()) {
    // Written before the notification leaves, so a reward earned just before
    // the process dies is still known on the next start.
    store->setText(ad->pendingRewardKey, ad->pendingRewardValue);
  }
  log("ad network: rewarded " + ad->unit + (earned ? " watched to the end" : " closed early"));
  post([ad, earned] {
    if (ad->destroyed) return;
    if (earned && ad->onRewardEarned) ad->onRewardEarned(Reward{});
    if (ad->onClosed) ad->onClosed();
  });
}

// `system` and `store` are kept as plain pointers, so both must outlive the service.
LocalAds::LocalAds(Post post, Clock now, SystemServices& system, SettingsStore& store)
    : core_(std::make_shared<Core>()) {
  core_->post = std::move(post);
  core_->now = std::move(now);
  core_->system = &system;
  core_->store = &store;
}

LocalAds::~LocalAds() = default;

// These are the live settings: a change to loadLatency or fillRate counts from the next load, one
// to rewardedSeconds or closeAllowedAfter from the next show, and one to rewardedEndsByItself from
// the next update().
LocalAdsSettings& LocalAds::config() {
  return core_->settings;
}

void LocalAds::start(std::function<void()> onComplete) {
  if (onComplete) core_->post(std::move(onComplete));
}

std::shared_ptr<Banner> LocalAds::makeBanner(const std::string& unitId, AdPosition) {
  // The standard strip at the bottom; the position is kept by the front end's drawing.
  auto b = std::make_shared<LocalBanner>(core_, unitId);
  core_->banner = b;
  core_->lastUnit[static_cast<int>(AdFormat::Banner)] = unitId;
  core_->refreshBanner();
  return b;
}

std::shared_ptr<Interstitial> LocalAds::makeInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<LocalInterstitial>(core_, unitId);
  core_->lastInterstitial = ad;
  core_->lastUnit[static_cast<int>(AdFormat::Interstitial)] = unitId;
  return ad;
}

std::shared_ptr<RewardedVideo> LocalAds::makeRewardedVideo(const std::string& unitId) {
  auto ad = std::make_shared<LocalRewarded>(core_, unitId);
  core_->lastRewarded = ad;
  core_->lastUnit[static_cast<int>(AdFormat::Rewarded)] = unitId;
  return ad;
}

void LocalAds::update() {
  Core& c = *core_;
  double now = c.time();
  if (c.screen.showing == AdScreenState::FullScreen::Rewarded) {
    c.screen.secondsLeft = static_cast<float>(std::max(0.0, c.screen.endsAt - now));
    if (c.settings.rewardedEndsByItself && now >= c.screen.endsAt) c.finishRewarded(true);
  }
  // Hand on what came due, oldest first; what firing schedules waits for a later update.
  std::vector<Core::Due> ready;
  // Entries still in the future keep the front and the due ones move to the back: at time 2,
  // entries due at 1, 3 and 2 leave 3 in the queue and hand on 1 and 2. They are moved out before
  // any of them fires because firing may lead to after(), which can invalidate iterators into the
  // queue.
  auto split =
      std::stable_partition(c.due.begin(), c.due.end(), [now](const Core::Due& d) { return d.at > now; });
  ready.assign(std::make_move_iterator(split), std::make_move_iterator(c.due.end()));
  c.due.erase(split, c.due.end());
  std::sort(ready.begin(), ready.end(), [](const Core::Due& a, const Core::Due& b) {
    return a.at != b.at ? a.at < b.at : a.seq < b.seq;
  });
  for (auto& d : ready) d.fire();
}

const AdScreenState& LocalAds::screen() const {
  // Refreshed on reading because a banner dropped without release() reports nothing; only its
  // expired weak pointer shows that it is gone.
  core_->refreshBanner();
  return core_->screen;
}

bool LocalAds::closeFullScreen() {
  Core& c = *core_;
  switch (c.screen.showing) {
    case AdScreenState::FullScreen::None:
      return false;
    case AdScreenState::FullScreen::Rewarded:
      c.finishRewarded(false);
      return true;
    case AdScreenState::FullScreen::Interstitial: {
      auto ad = std::move(c.shownInterstitial);
      c.shownInterstitial.reset();
      c.screen.showing = AdScreenState::FullScreen::None;
      if (ad) {
        log("ad network: interstitial " + ad->unit + " closed");
        c.post([ad] {
          if (!ad->destroyed && ad->onClosed) ad->onClosed();
        });
      }
      return true;
    }
  }
  return false;
}

bool LocalAds::watchToEnd() {
  // Counts as fully watched whatever time is left, so the reward is given; false when no video is
  // up.
  if (core_->screen.showing != AdScreenState::FullScreen::Rewarded) return false;
  core_->finishRewarded(true);
  return true;
}

void LocalAds::failNextRewardedShow() {
  core_->failNextShow = true;
}

std::string LocalAds::lastUnit(AdFormat format) const {
  return core_->lastUnit[static_cast<int>(format)];
}

bool LocalAds::lastLoaded(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner: {
      auto b = core_->banner.lock();
      // A banner still counts while it reloads or is hidden; the full-screen formats below count
      // only between filling and showing.
      return b && !b->destroyed && b->loadedOnce;
    }
    case AdFormat::Interstitial: {
      auto a = core_->lastInterstitial.lock();
      return a && a->isReady();
    }
    case AdFormat::Rewarded: {
      auto a = core_->lastRewarded.lock();
      return a && a->isReady();
    }
  }
  return false;
}

}  // namespace sino
