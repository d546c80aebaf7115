// The ad network's local stand-in: a banner, interstitials and rewarded
// videos with the same contract as a real network. Loading takes game time
// and may come back empty (a fill rate drawn from the game's seeded random
// source, so a run with the same seed is repeatable). Every notification is
// handed to the main thread through `post` and so runs at the start of a
// later frame, never inside the caller's stack.
//
// What is on screen is kept as a model (`screen()`) that a window front end
// draws: the banner strip at the bottom, or one full-screen card (an
// interstitial with a close control from `closeAllowedAt` on, or a rewarded
// video with its countdown). The front end, or a script, ends a card with
// `closeFullScreen()` (closed early: no reward) or `watchToEnd()` (the
// reward, then the close). Headless, a card stays until one of them is
// called; with `rewardedEndsByItself` a video ends when its countdown does.
//
// Limits: one banner is modelled at a time (the last one created); the
// banner's opening and closing notifications (a tap on it) are never raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "api/ads.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

struct LocalAdsSettings {
  double loadLatency = 1;             // seconds of game time a load takes
  double fillRate = 1;                // share of loads that bring an ad, 0..1
  double closeAllowedAfter = 3;       // seconds before a card offers its close control
  double rewardedSeconds = 5;         // length of a rewarded video
  bool rewardedEndsByItself = false;  // the video ends when its countdown reaches zero
};

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* adFormatName(AdFormat format);

struct AdScreenState {
  enum class FullScreen { None, Interstitial, Rewarded };
  FullScreen showing = FullScreen::None;
  std::string unitId;          // the unit the card on screen was asked for
  double shownAt = 0;          // game time the card appeared
  double closeAllowedAt = 0;   // from this game time on the card offers its close control
  double endsAt = 0;           // rewarded: game time the video ends
  float secondsLeft = 0;       // rewarded: seconds of the countdown left, as of the last update
  bool bannerVisible = false;  // a loaded banner strip is on screen
  std::string bannerUnitId;
};
const char* fullScreenName(AdScreenState::FullScreen kind);

class LocalAds : public AdService {
 public:
  using Post = std::function<void(std::function<void()>)>;
  using Clock = std::function<double()>;

  // `post` hands work to the start of the next frame; `now` is game time;
  // `system` draws the fill, `store` keeps a reward earned; both outlive it.
  LocalAds(Post post, Clock now, SystemServices& system, SettingsStore& store);
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  void start(std::function<void()> onComplete) override;
  std::shared_ptr<Banner> makeBanner(const std::string& unitId, AdPosition position) override;
  std::shared_ptr<Interstitial> makeInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedVideo> makeRewardedVideo(const std::string& unitId) override;

  // Read when a load starts or a card appears, so a change applies from then on.
  LocalAdsSettings& config();

  // Once per frame, after the behaviours: finished loads are handed on,
  // the countdown advances.
  void update();

  const AdScreenState& screen() const;
  // The card on screen closes; false when none shows.
  bool closeFullScreen();
  // The rewarded video on screen plays to its end; false when none shows.
  bool watchToEnd();
  // The next rewarded show fails (its failure notification, no card).
  void failNextRewardedShow();

  // The unit of the last ad object created of that format ("" before any).
  std::string lastUnit(AdFormat format) const;
  // The last ad object created of that format is alive and loaded.
  bool lastLoaded(AdFormat format) const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace sino
