// The game as one object: the backends wired to the platform interfaces,
// the registry, the language table, the runtime and the loaded layout. The
// headless driver and the window both run frames on it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/file_resources.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "engine/runtime.h"
#include "api/capture.h"

namespace sino {

class LinuxSystem;
class LocalAds;
class LocalAnalytics;
class LocalReview;
class LocalRemoteConfig;
class LocalShare;
class LocalWeb;
class SqliteSettings;

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();

  // Wires the services and loads the first scene; an error text when the
  // game cannot start (a faulty layout, an unusable data folder).
  Result<> start();

  Runtime& runtime() { return runtime_; }
  const Registry& registry() const { return registry_; }
  const Options& options() const { return options_; }
  const I18nTable& i18n() const { return i18n_; }
  std::string assetsFolder() const { return assets_; }
  bool quitRequested() const;
  LocalAds& localAds() { return *ads_; }
  LocalAnalytics& localAnalytics() { return *analytics_; }
  LocalReview& localReview() { return *review_; }
  LocalShare& localShare() { return *share_; }

  // The assets folder to use: the option, the installed copy, or the source tree's.
  static std::string findAssets(const std::string& option);

 private:
  Options options_;
  std::string assets_;
  std::unique_ptr<LinuxSystem> system_;
  std::unique_ptr<SqliteSettings> settings_;
  std::unique_ptr<FileResources> resources_;
  // Reset first in the destructor, while the runtime it posts to lives.
  std::unique_ptr<LocalRemoteConfig> remote_;
  std::unique_ptr<LocalWeb> web_;
  std::unique_ptr<LocalAds> ads_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<LocalReview> review_;
  std::unique_ptr<LocalShare> share_;
  std::unique_ptr<Capture> capture_;
  I18nTable i18n_;
  Registry registry_;
  Runtime runtime_{registry_};
  std::unique_ptr<LayoutLoader> loader_;
};

}  // namespace sino
