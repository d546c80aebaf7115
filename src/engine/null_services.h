// The null forms of the services (api/services.h): what a scene reaches
// until the app, or a test, hands in real ones. No network, no ads, no
// device store; folders are the working directory, the log goes to
// stderr, the random source is seeded with a fixed number.
#pragma once

#include <random>

#include "api/services.h"
#include "api/system.h"

namespace sino {

// System services with fixed answers and no device behind them. Tests
// build their fakes on it and replace only what they need.
class NullSystem : public SystemServices {
 public:
  std::string dataFolder() const override { return "."; }
  std::string cacheFolder() const override { return "."; }
  std::string assetsFolder() const override { return "assets"; }
  std::string deviceLanguage() const override { return "English"; }
  std::string appVersion() const override { return "0"; }
  Platform platform() const override { return Platform::Headless; }
  bool internetReachable() const override { return false; }
  bool openLink(const std::string&) override { return false; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void log(LogLevel level, std::string_view line) override;
  std::int32_t randomInt(std::int32_t lo, std::int32_t hi) override;
  float randomFraction() override;
  Result<> writeFile(const std::string& path, std::string_view bytes) override;
  Result<> createFolder(const std::string& path) override;

 protected:
  bool quit_ = false;

 private:
  std::mt19937 rng_{12345};
};

// One process-wide instance of each null form; the settings one keeps
// what is written to it in memory.
SettingsStore& nullSettings();
SystemServices& nullSystem();
Resources& nullResources();
RemoteConfigService& nullRemoteConfig();
AdService& nullAds();
AnalyticsService& nullAnalytics();
ReviewService& nullReview();
ShareService& nullShare();
Web& nullWeb();
Capture& nullCapture();

}  // namespace sino
