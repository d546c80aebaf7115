// The mobile advertising service: a banner, interstitials and rewarded
// videos, with their notifications delivered on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sino {

struct AdError {
  std::string message;
  std::string text() const { return message; }
};
struct AdValue {
  std::int64_t micros = 0;
  std::string currency = "USD";
};
struct Reward {
  std::string type = "coins";
  double amount = 1;
};

enum class AdPosition { Bottom, Top };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdValue&)> OnAdPaid;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;  // covers the screen; returns at once
  virtual void Destroy() = 0;
  std::function<void()> OnAdLoaded;
  std::function<void()> OnAdClosed;
  // The load ended without an ad (no fill, no network).
  std::function<void(const AdError&)> OnAdFailedToLoad;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  std::function<void()> OnAdLoaded;
  std::function<void(const Reward&)> OnUserEarnedReward;
  std::function<void()> OnAdClosed;
  std::function<void(const AdError&)> OnAdFailedToShow;
  // The load ended without an ad (no fill, no network).
  std::function<void(const AdError&)> OnAdFailedToLoad;

  // A reward must survive the process dying between the moment the service
  // learns of it and the moment the game has granted it. When
  // `pendingRewardKey` is not empty, the service writes `pendingRewardValue`
  // as a text under that settings-store key as soon as the reward is earned,
  // before it hands the notification on; the game deletes the key once the
  // reward is granted, and grants a reward it finds recorded at start-up.
  std::string pendingRewardKey;
  std::string pendingRewardValue;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
};

AdService& ads();
void installAds(AdService* service);

}  // namespace sino
