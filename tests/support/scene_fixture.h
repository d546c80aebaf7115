// A fresh scene for one test: a runtime, a registry of every class of its
// own, an in-memory settings store, a system with fixed answers (which also
// takes the log while the fixture lives), and a layout written by the test
// into a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "api/settings.h"
#include "api/system.h"
#include "backends/headless/headless_clock.h"
#include "engine/file_resources.h"
#include "engine/frame_systems.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "engine/memory_settings.h"
#include "engine/null_services.h"
#include "engine/runtime.h"

namespace sino::testing_support {

// System services with answers a test can set, on the null system: links
// and log lines are recorded, files are not written, and the random
// source gives what the test says.
class FixedSystem : public NullSystem {
 public:
  std::string language = "English";
  std::string version = "1.0.0";
  bool online = false;
  using NullSystem::quit_;
  std::vector<std::string> opened;
  std::vector<std::string> lines;
  // randomInt(lo, hi) gives lo + draw, kept inside [lo, hi); randomFraction gives fraction.
  std::int32_t draw = 0;
  float fraction = 0;

  std::string assetsFolder() const override { return SINO_SOURCE_ASSETS; }
  std::string deviceLanguage() const override { return language; }
  std::string appVersion() const override { return version; }
  bool internetReachable() const override { return online; }
  bool openLink(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void log(LogLevel, std::string_view line) override { lines.emplace_back(line); }
  std::int32_t randomInt(std::int32_t lo, std::int32_t hi) override {
    if (hi <= lo) return lo;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{lo} + draw, lo, std::int64_t{hi} - 1));
  }
  float randomFraction() override { return fraction; }
  Result<> writeFile(const std::string&, std::string_view) override { return succeeded(); }
  Result<> createFolder(const std::string&) override { return succeeded(); }
  bool logged(std::string_view text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture();
  ~SceneFixture() override;

  // Writes `text` as file `name` of the test's layout folder.
  void writeLayout(const std::string& name, const std::string& text);
  // Loads scene file `name` from the layout folder; fails the test on a layout error.
  void load(const std::string& name = "main.json");
  std::optional<LayoutError> tryLoad(const std::string& name = "main.json");
  // Runs whole frames of 1/60 s.
  void frames(int n);
  // The input record the next frame takes (the back key, typed keys).
  FrameInput& nextInput() { return clock_.nextInput(); }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  SceneObject* at(const std::string& path);
  Runtime& scene() { return *runtime_; }
  // Hands `services_` to the runtime, as it is now.
  void useServices() { runtime_->setServices(services_); }
  template <class T>
  T* the() {
    return scene().firstLive<T>();
  }

  std::filesystem::path folder_;
  FixedSystem system_;
  MemorySettings store_;
  std::unique_ptr<FileResources> resources_;
  // What the fixture's scenes reach: its system, store and resources, and
  // the null form of the rest. A fixture that adds a fake sets it here and
  // hands the value to the runtime again (`useServices`).
  Services services_;
  Registry registry_;
  std::unique_ptr<Runtime> runtime_;
  HeadlessClock clock_{60, false};
};

}  // namespace sino::testing_support
