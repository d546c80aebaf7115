/*
 * Brings the game up in steps that lean on each other: assets folder, services, class registry and
 * languages, frame systems, layout loader, first scene. The first step that fails ends start()
 * with its error text.
 */
#include "app/game_app.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "api/system.h"
#include "app/registration.h"
#include "backends/local_services/local_ads.h"
#include "backends/sqlite/sqlite_settings.h"
#include "engine/file_resources.h"
#include "engine/frame_systems.h"

namespace sino {

namespace fs = std::filesystem;

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // The scene goes before the services its behaviours may still call.
  loader_.reset();
  // The runtime outlives both, being declared before them in the class.
  services_.reset();
}

std::string GameApp::findAssets(const std::string& option) {
  return option.empty() ? findAssetsFolder(SINO_SOURCE_ASSETS) : option;
}

bool GameApp::quitRequested() const {
  return runtime_.services().system().quitRequested();
}

bool GameApp::dataFolderInUse() const {
  // `services_` is still null when start() stopped at a missing assets folder.
  return services_ && services_->dataFolderInUse();
}

Result<> GameApp::start() {
  assets_ = findAssets(options_.assets);
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as no folder, where the
  // other one would throw.
  if (!fs::is_directory(assets_, ec)) return failed("the assets folder " + assets_ + " does not exist");

  services_ = std::make_unique<AppServices>(options_, assets_, runtime_);
  if (!services_->error().empty()) return failed(services_->error());

  describeAllClasses(registry_);
  if (auto loaded = i18n_.load((fs::path(assets_) / "i18n").string()); !loaded)
    return failed("language files: " + loaded.error());

  addStandardSystems(runtime_);
  // The lambdas given to the runtime here and below capture `this`, so they count on `services_`
  // and `loader_` being set whenever they run.
  runtime_.addFrameSystem([this](double) { services_->localAds().update(); });
  // A save that failed (a full disk) is tried again while it waits, not
  // only with the next change.
  runtime_.addFrameSystem([this](double) { services_->settingsStore().retryWhenDue(); });
  loader_ =
      std::make_unique<LayoutLoader>(runtime_, registry_, (fs::path(assets_) / "layout").string(), &i18n_);
  std::vector<std::string> order;
  if (auto read = loader_->buildOrder(order); !read) return failed(read.error().text());
  if (order.empty()) return failed("layout: scenes.json names no scene");
  runtime_.setSceneLoader(
      [this](const std::string& name) {
        if (auto loaded = loader_->loadScene(name); !loaded) {
          logError(loaded.error().text());
          return false;
        }
        // Set after a successful load, so a failed one leaves the previous scene name.
        runtime_.setSceneName(name);
        return true;
      },
      order);
  std::string first = options_.scene.empty() ? order.front() : options_.scene;
  // Checked before loading so that the message can list the scenes there are, as in "main,
  // classic".
  if (std::find(order.begin(), order.end(), first) == order.end()) {
    std::string names;
    for (const std::string& n : order) names += (names.empty() ? "" : ", ") + n;
    return failed("--scene: the build has no scene \"" + first + "\" (it has " + names + ")");
  }
  // Loaded directly, not through the hook above, so that a failure becomes start()'s error and not
  // just a log line.
  if (auto loaded = loader_->loadScene(first); !loaded) return failed(loaded.error().text());
  runtime_.setSceneName(first);
  return succeeded();
}

}  // namespace sino
