/*
 * Builds the services of one run in dependency order and hands them to the runtime as one set. The
 * system comes first, since the folders and the log depend on it; the data folder is then created
 * and locked before the store is opened in it. If either step fails, the constructor records an
 * error and returns before the hand-over. The destructor takes the set down while the runtime is
 * still alive.
 */
#include "app/app_services.h"

#include <filesystem>

#include "backends/linux/data_folder_lock.h"
#include "backends/linux/linux_system.h"
#include "backends/local_services/local_ads.h"
#include "backends/local_services/local_analytics.h"
#include "backends/local_services/local_remote_config.h"
#include "backends/local_services/local_review.h"
#include "backends/local_services/local_share.h"
#include "backends/local_services/local_web.h"
#include "backends/sqlite/sqlite_settings.h"
#include "engine/file_resources.h"
#include "engine/log_sink.h"
#include "services/RemoteConfigMain.h"
#ifdef SINO_HAVE_SDL
#include "backends/sdl/sdl_capture.h"
#endif

namespace sino {

namespace fs = std::filesystem;

AppServices::AppServices(const Options& options, const std::string& assets, Runtime& runtime)
    : runtime_(runtime) {
  LinuxSystemConfig sc;
  sc.dataFolder = options.dataDir;
  sc.assetsFolder = assets;
  sc.online = options.online;
  if (!options.language.empty()) sc.language = options.language;
  sc.seed = options.seed;
  sc.today = options.today;
  sc.headless = options.headless;
  sc.verbose = options.verbose;
  sc.platform = options.platform;
  system_ = std::make_unique<LinuxSystem>(sc);
  setLogSink(system_.get());
  log("assets folder: " + assets);

  std::string data = system_->dataFolder();
  // After this return, or the one for the lock, the members made later are still null, so check
  // error() before using an accessor such as localAds(), which dereferences its pointer.
  if (auto made = system_->createFolder(data); !made) {
    error_ = "the data folder: " + made.error();
    return;
  }
  folderLock_ = std::make_unique<DataFolderLock>();
  if (!folderLock_->take(data)) {
    dataFolderInUse_ = true;
    error_ = folderLock_->why();
    return;
  }
  // The lock can be taken and still have something to say; that is logged and the run goes on.
  if (!folderLock_->why().empty()) logWarning(folderLock_->why());
  // A kill mid-write leaves its temporary beside the target: in the data
  // folder (the store, kept values) or the cache folder (a shared picture).
  for (auto [what, folder] :
       {std::pair{"data folder", data}, std::pair{"cache folder", system_->cacheFolder()}})
    if (int removed = LinuxSystem::removeStaleTemporaries(folder); removed > 0)
      log(std::string(what) + ": removed " + std::to_string(removed) +
          " temporary file(s) left by an earlier run");
  SqliteSettings::Options so;
  so.fresh = options.fresh;
  settings_ = SqliteSettings::open((fs::path(data) / "settings.db").string(), {}, so);
  resources_ = std::make_unique<FileResources>(assets);

  auto post = [&runtime](std::function<void()> work) { runtime.post(std::move(work)); };
  std::error_code ec;
  std::string bundled = (fs::path(assets) / "remote" / "config.json").string();
  std::string source = options.remote.empty() ? bundled : options.remote;
  // Values kept by an earlier run go before LocalRemoteConfig is given their path. The overload
  // with an error code keeps a failed removal from throwing.
  if (options.fresh) fs::remove(fs::path(data) / "remote_values.json", ec);
  remote_ = std::make_unique<LocalRemoteConfig>(
      RemoteSource::parse(source), (fs::path(data) / "remote_values.json").string(), post, *system_);
  const std::vector<std::string>& read = RemoteConfigMain::keysRead();
  remote_->keepOnly(RemoteKeys(read.begin(), read.end()));
  remote_->useBundled(bundled);
  ads_ = std::make_unique<LocalAds>(
      post, [&runtime] { return runtime.time(); }, *system_, *settings_);
  ads_->config().rewardedEndsByItself = !options.headless;
  analytics_ = std::make_unique<LocalAnalytics>((fs::path(data) / "analytics.jsonl").string(), post);
  review_ = std::make_unique<LocalReview>(post, system_->platform());
  LocalWeb::Decodes decodes;
#ifdef SINO_HAVE_SDL
  decodes = sdlDecodesPicture;
#endif
  web_ = std::make_unique<LocalWeb>((fs::path(system_->cacheFolder()) / "icons").string(), post, decodes);
  share_ = std::make_unique<LocalShare>();
  services_.withSystem(*system_)
      .withSettings(*settings_)
      .withResources(*resources_)
      .withRemoteConfig(*remote_)
      .withAds(*ads_)
      .withAnalytics(*analytics_)
      .withReview(*review_)
      .withWeb(*web_)
      .withShare(*share_);
#ifdef SINO_HAVE_SDL
  // The return type is spelled out because a deduced one would drop the reference. The root is
  // asked for at each call, not fixed here.
  capture_ = std::make_unique<SdlCapture>([&runtime]() -> SceneObject& { return runtime.root(); }, post);
  services_.withCapture(*capture_);
#endif
  runtime_.setServices(services_);
}

// Also runs after an early return in the constructor, when resetting the pointers still null does
// nothing.
AppServices::~AppServices() {
  // The scene keeps running its last hooks on null services.
  runtime_.setServices(Services{});
  capture_.reset();
  // Their workers' completions go to the runtime, so they go while the
  // runtime still takes them.
  remote_.reset();
  analytics_.reset();
  web_.reset();
  share_.reset();
  review_.reset();
  ads_.reset();
  resources_.reset();
  // Goes after the ads, which were given a reference to the store, and before the folder lock, so
  // the folder stays held while the store is open.
  settings_.reset();
  folderLock_.reset();
  // system_ is destroyed with the members after this body, so the log must let go of it first.
  setLogSink(nullptr);
}

}  // namespace sino
