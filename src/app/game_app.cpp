#include "app/game_app.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "app/registration.h"

#include "backends/linux/linux_system.h"
#include "backends/local_services/local_ads.h"
#include "backends/local_services/local_analytics.h"
#include "backends/local_services/local_review.h"
#include "backends/local_services/local_remote_config.h"
#include "backends/local_services/local_share.h"
#include "backends/local_services/local_web.h"
#include "backends/sqlite/sqlite_settings.h"
#include "engine/frame_systems.h"
#ifdef SINO_HAVE_SDL
#include "backends/sdl/sdl_capture.h"
#endif
#include "api/resources.h"
#include "api/review.h"
#include "api/share.h"
#include "api/web.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

namespace fs = std::filesystem;

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // The scene goes before the services its behaviours may still call.
  loader_.reset();
  installAds(nullptr);
  installShare(nullptr);
  installCapture(nullptr);
  capture_.reset();
  installRemoteConfig(nullptr);
  installAnalytics(nullptr);
  installReview(nullptr);
  // Its workers' completions go to the runtime, so it goes while the
  // runtime still takes them.
  remote_.reset();
  analytics_.reset();
  installWeb(nullptr);
  web_.reset();
  installResources(nullptr);
  installSettings(nullptr);
  installSystem(nullptr);
}

std::string GameApp::findAssets(const std::string& option) {
  return option.empty() ? findAssetsFolder(SINO_SOURCE_ASSETS) : option;
}

bool GameApp::quitRequested() const { return system().quitRequested(); }

Result<> GameApp::start() {
  assets_ = findAssets(options_.assets);
  std::error_code ec;
  if (!fs::is_directory(assets_, ec)) return failed("the assets folder " + assets_ + " does not exist");

  LinuxSystemConfig sc;
  sc.dataFolder = options_.dataDir;
  sc.assetsFolder = assets_;
  sc.online = options_.online;
  if (!options_.language.empty()) sc.language = options_.language;
  sc.seed = options_.seed;
  sc.today = options_.today;
  sc.headless = options_.headless;
  sc.verbose = options_.verbose;
  sc.platform = options_.platform;
  system_ = std::make_unique<LinuxSystem>(sc);
  installSystem(system_.get());
  log("assets folder: " + assets_);

  std::string data = system_->dataFolder();
  if (auto made = system_->createFolder(data); !made) return failed("the data folder: " + made.error());
  if (int removed = LinuxSystem::removeStaleTemporaries(data); removed > 0)
    log("data folder: removed " + std::to_string(removed) + " temporary file(s) left by an earlier run");
  SqliteSettings::Options so;
  so.fresh = options_.fresh;
  settings_ = SqliteSettings::open((fs::path(data) / "settings.db").string(), {}, so);
  installSettings(settings_.get());

  resources_ = std::make_unique<FileResources>(assets_);
  installResources(resources_.get());

  std::string source = options_.remote.empty() ? (fs::path(assets_) / "remote" / "config.json").string() : options_.remote;
  if (options_.fresh) std::filesystem::remove(fs::path(data) / "remote_values.json", ec);
  remote_ = std::make_unique<LocalRemoteConfig>(RemoteSource::parse(source), (fs::path(data) / "remote_values.json").string(),
                                                [this](std::function<void()> work) { runtime_.post(std::move(work)); });
  installRemoteConfig(remote_.get());
  ads_ = std::make_unique<LocalAds>([this](std::function<void()> work) { runtime_.post(std::move(work)); },
                                    [this] { return runtime_.time(); });
  ads_->config().rewardedEndsByItself = !options_.headless;
  installAds(ads_.get());
  analytics_ = std::make_unique<LocalAnalytics>((fs::path(data) / "analytics.jsonl").string(),
                                                [this](std::function<void()> work) { runtime_.post(std::move(work)); });
  installAnalytics(analytics_.get());
  review_ = std::make_unique<LocalReview>([this](std::function<void()> work) { runtime_.post(std::move(work)); });
  installReview(review_.get());
  LocalWeb::Decodes decodes;
#ifdef SINO_HAVE_SDL
  decodes = sdlDecodesPicture;
#endif
  web_ = std::make_unique<LocalWeb>((fs::path(system_->cacheFolder()) / "icons").string(),
                                    [this](std::function<void()> work) { runtime_.post(std::move(work)); }, decodes);
  installWeb(web_.get());
  share_ = std::make_unique<LocalShare>();
  installShare(share_.get());
#ifdef SINO_HAVE_SDL
  capture_ = std::make_unique<SdlCapture>([this]() -> SceneObject& { return runtime_.root(); },
                                          [this](std::function<void()> work) { runtime_.post(std::move(work)); });
  installCapture(capture_.get());
#endif

  describeAllClasses(registry_);
  if (auto loaded = i18n_.load((fs::path(assets_) / "i18n").string()); !loaded) return failed("language files: " + loaded.error());

  addStandardSystems(runtime_);
  runtime_.addFrameSystem([this](double) { ads_->update(); });
  loader_ = std::make_unique<LayoutLoader>(runtime_, registry_, (fs::path(assets_) / "layout").string(), &i18n_);
  std::vector<std::string> order;
  if (auto read = loader_->buildOrder(order); !read) return failed(read.error().text());
  if (order.empty()) return failed("layout: scenes.json names no scene");
  runtime_.setSceneLoader(
      [this](const std::string& name) {
        if (auto loaded = loader_->loadScene(name); !loaded) {
          logError(loaded.error().text());
          return false;
        }
        runtime_.setSceneName(name);
        return true;
      },
      order);
  std::string first = options_.scene.empty() ? order.front() : options_.scene;
  if (std::find(order.begin(), order.end(), first) == order.end()) {
    std::string names;
    for (const std::string& n : order) names += (names.empty() ? "" : ", ") + n;
    return failed("--scene: the build has no scene \"" + first + "\" (it has " + names + ")");
  }
  if (auto loaded = loader_->loadScene(first); !loaded) return failed(loaded.error().text());
  runtime_.setSceneName(first);
  return succeeded();
}

}  // namespace sino
