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
struct PaidImpression {
  std::int64_t micros = 0;
  std::string currency = "USD";
};
struct Reward {
  std::string type = "coins";
  double amount = 1;
};

enum class AdPosition { Bottom, Top };

class Banner {
 public:
  virtual ~Banner() = default;
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void release() = 0;
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const PaidImpression&)> onPaidImpression;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void load() = 0;
  virtual bool isReady() const = 0;
  virtual void show() = 0;  // covers the screen; returns at once
  virtual void release() = 0;
  std::function<void()> onLoaded;
  std::function<void()> onClosed;
  // The load ended without an ad (no fill, no network).
  std::function<void(const AdError&)> onLoadFailed;
};

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void load() = 0;
  virtual bool isReady() const = 0;
  virtual void show() = 0;
  virtual void release() = 0;
  std::function<void()> onLoaded;
  std::function<void(const Reward&)> onRewardEarned;
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onShowFailed;
  // The load ended without an ad (no fill, no network).
  std::function<void(const AdError&)> onLoadFailed;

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
  virtual void start(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<Banner> makeBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::shared_ptr<Interstitial> makeInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedVideo> makeRewardedVideo(const std::string& unitId) = 0;
};

}  // namespace sino
