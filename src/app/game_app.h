// The game as one object: the backends wired to the platform interfaces,
// the registry, the language table, the runtime and the loaded layout. The
// headless driver and the window both run frames on it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/app_services.h"
#include "app/options.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "engine/runtime.h"

namespace sino {

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();

  // Wires the services and loads the first scene; an error text when the
  // game cannot start (a faulty layout, an unusable data folder).
  Result<> start();
  // True when start() failed because another game uses the data folder.
  bool dataFolderInUse() const;

  Runtime& runtime() { return runtime_; }
  const Registry& registry() const { return registry_; }
  const Options& options() const { return options_; }
  const I18nTable& i18n() const { return i18n_; }
  std::string assetsFolder() const { return assets_; }
  bool quitRequested() const;
  // The concrete services, for the commands and the window that drive them.
  LinuxSystem& linuxSystem() { return services_->linuxSystem(); }
  LocalAds& localAds() { return services_->localAds(); }
  LocalAnalytics& localAnalytics() { return services_->localAnalytics(); }
  LocalReview& localReview() { return services_->localReview(); }
  LocalShare& localShare() { return services_->localShare(); }

  // The assets folder to use: the option, the installed copy, or the source tree's.
  static std::string findAssets(const std::string& option);

 private:
  Options options_;
  std::string assets_;
  I18nTable i18n_;
  Registry registry_;
  Runtime runtime_{registry_};
  // Made by start(); goes after the scene and before the runtime.
  std::unique_ptr<AppServices> services_;
  std::unique_ptr<LayoutLoader> loader_;
};

}  // namespace sino
