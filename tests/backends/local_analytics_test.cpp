// The local analytics service: one JSON line per event, appended across
// runs; a file that cannot be written is reported once and play goes on.
#include "backends/local_services/local_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace sino {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, removed after it.
struct Folder {
  fs::path path =
      fs::path(::testing::TempDir()) /
      ("analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::vector<nlohmann::json> readLines(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(LocalAnalytics, AppendsOneLinePerEventAcrossRuns) {
  Folder dir;
  fs::path file = dir.path / "analytics.jsonl";
  std::vector<std::function<void()>> posted;
  auto post = [&](std::function<void()> f) { posted.push_back(std::move(f)); };
  {
    LocalAnalytics a(file.string(), post);
    a.logEvent("Game_Shared", {{"item_name", "Compartir \"Juego\" ñ"}});
    a.logEvent("bare", {});
  }
  {
    LocalAnalytics b(file.string(), post);
    b.logEvent("ad_view", {{"level_name", "Menu"}});
    b.flush();
    ASSERT_EQ(b.events().size(), 1u) << "the memory holds this run's events only";
  }
  auto lines = readLines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "Game_Shared");
  EXPECT_EQ(lines[0]["parameter"], "item_name");
  EXPECT_EQ(lines[0]["value"], "Compartir \"Juego\" ñ");
  EXPECT_FALSE(lines[0]["time"].get<std::string>().empty());
  EXPECT_EQ(lines[1]["parameter"], "");
  EXPECT_EQ(lines[2]["value"], "Menu");
  EXPECT_TRUE(posted.empty()) << "nothing to report";
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsReportedOnce) {
  Folder dir;
  fs::path file = dir.path / "taken";
  fs::create_directory(file);  // a folder where the file should be
  std::vector<std::function<void()>> posted;
  LocalAnalytics a(file.string(), [&](std::function<void()> f) { posted.push_back(std::move(f)); });
  for (int i = 0; i < 3; ++i) a.logEvent("ad_view", {{"level_name", "Menu"}});
  a.flush();
  EXPECT_EQ(posted.size(), 1u);
  EXPECT_EQ(a.events().size(), 3u);
}

}  // namespace
}  // namespace sino
