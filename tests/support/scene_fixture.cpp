/*
 * Builds and tears down the scene that a test runs in. The constructor joins the services, makes
 * the runtime over the filled registry and hands it those services, all before a layout can be
 * loaded. A test then writes layout files into its own temporary folder, loads them into the
 * runtime and steps the clock frame by frame.
 */
#include "support/scene_fixture.h"

#include <atomic>

#include "api/audio.h"
#include "api/resources.h"
#include "app/registration.h"
#include "engine/log_sink.h"

namespace sino::testing_support {

namespace fs = std::filesystem;

SceneFixture::SceneFixture() {
  // The counter separates the folders of fixtures in one process, and the process id separates
  // those of test processes running side by side.
  static std::atomic<int> counter{0};
  folder_ = fs::path(::testing::TempDir()) /
            ("sino_scene_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(folder_);
  resources_ = std::make_unique<FileResources>(SINO_SOURCE_ASSETS);
  services_.withSystem(system_).withSettings(store_).withResources(*resources_);
  setLogSink(&system_);
  describeAllClasses(registry_);
  runtime_ = std::make_unique<Runtime>(registry_);
  useServices();
  addStandardSystems(*runtime_);
  playHistory().clear();
}

SceneFixture::~SceneFixture() {
  // The runtime goes first, while the services and registry it was given still exist.
  runtime_.reset();
  // system_ dies with the fixture, so the log must stop pointing to it.
  setLogSink(nullptr);
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void SceneFixture::writeLayout(const std::string& name, const std::string& text) {
  fs::path p = folder_ / name;
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

std::optional<LayoutError> SceneFixture::tryLoad(const std::string& name) {
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  auto loaded = loader.loadFile(name);
  if (loaded) return std::nullopt;
  return loaded.error();
}

void SceneFixture::load(const std::string& name) {
  auto error = tryLoad(name);
  ASSERT_FALSE(error) << error->text();
}

void SceneFixture::frames(int n) {
  for (int i = 0; i < n; ++i) clock_.frame(*runtime_);
}

SceneObject* SceneFixture::at(const std::string& path) {
  return runtime_->findByPath(path);
}

}  // namespace sino::testing_support
