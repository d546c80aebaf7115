// What a start clears away: files a killed run left half-written in the
// data folder and in the cache folder (a share killed while it wrote its
// picture leaves "shared img.png.part" in the cache).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

TEST(StartCleanup, LeftoversOfAKilledRunAreRemovedFromTheDataAndCacheFolders) {
  fs::path data = fs::path(testing::TempDir()) / ("sino_start_cleanup_" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data / "cache");
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const fs::path leftovers[] = {
      data / "cache" / "shared img.png.part",
      data / "cache" / ("shared img.png.tmp-" + std::to_string(dead) + "-0"),
      data / ("remote_values.json.tmp-" + std::to_string(dead) + "-1"),
  };
  for (const fs::path& p : leftovers) std::ofstream(p) << "half a file";
  std::ofstream(data / "cache" / "shared img.png") << "a whole picture";
  {
    Options o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = data.string();
    o.assets = SINO_SOURCE_ASSETS;
    o.remote = "off";
    o.online = false;
    GameApp app(o);
    ASSERT_TRUE(app.start());
  }
  for (const fs::path& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(data / "cache" / "shared img.png")) << "a whole file stays";
  fs::remove_all(data);
}

}  // namespace
}  // namespace sino
