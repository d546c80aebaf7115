// The run's device-side services, owned in one place and installed by it:
// made from the options (the Linux system, the SQLite store, the assets on
// disk, the local online services and, in the windowed build, capture),
// the diagnostic log sent to the system from the moment that exists, and
// the whole set handed to the runtime once it is complete. Going away, it
// hands the runtime null services first and the log back to stderr last,
// and it stops the services whose workers post to the runtime while the
// runtime still takes their work.
#pragma once

#include <memory>
#include <string>

#include "api/capture.h"
#include "api/services.h"
#include "app/options.h"
#include "engine/runtime.h"

namespace sino {

class DataFolderLock;
class FileResources;
class LinuxSystem;
class LocalAds;
class LocalAnalytics;
class LocalReview;
class LocalRemoteConfig;
class LocalShare;
class LocalWeb;
class SqliteSettings;

class AppServices {
 public:
  // Makes every service for a run on `assets` and hands them to `runtime`,
  // which must outlive this; `error()` says why not when the data folder
  // cannot be used or another game holds it (the runtime then keeps its
  // null services).
  AppServices(const Options& options, const std::string& assets, Runtime& runtime);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  const std::string& error() const { return error_; }
  // True when the run cannot start because another game uses its data folder.
  bool dataFolderInUse() const { return dataFolderInUse_; }
  const Services& services() const { return services_; }
  LinuxSystem& linuxSystem() { return *system_; }
  LocalAds& localAds() { return *ads_; }
  SqliteSettings& settingsStore() { return *settings_; }
  LocalAnalytics& localAnalytics() { return *analytics_; }
  LocalReview& localReview() { return *review_; }
  LocalShare& localShare() { return *share_; }

 private:
  Runtime& runtime_;
  std::string error_;
  bool dataFolderInUse_ = false;
  // Held for the whole run, before anything in the folder is touched.
  std::unique_ptr<DataFolderLock> folderLock_;
  Services services_;
  std::unique_ptr<LinuxSystem> system_;
  std::unique_ptr<SqliteSettings> settings_;
  std::unique_ptr<FileResources> resources_;
  std::unique_ptr<LocalRemoteConfig> remote_;
  std::unique_ptr<LocalWeb> web_;
  std::unique_ptr<LocalAds> ads_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<LocalReview> review_;
  std::unique_ptr<LocalShare> share_;
  std::unique_ptr<Capture> capture_;
};

}  // namespace sino
