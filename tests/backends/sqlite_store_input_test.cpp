// A settings database that looks whole but would lose what is written to
// it is set aside at open, so the run's changes reach the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backends/sqlite/sqlite_settings.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

TEST(SqliteStoreInput, AStoreThatWouldLoseWritesIsSetAside) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("sino_store_input_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string file = (dir / "settings.db").string();
  std::vector<std::string> lines;
  auto log = [&lines](std::string_view l) { lines.emplace_back(l); };
  SqliteSettings::open(file, log)->setInt("MONEDAS", 3);
  {
    // The header's write version: above 2, the library opens the file read-only.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(18);
    f.put(char(3));
  }
  SqliteSettings::open(file, log)->setInt("MONEDAS", 7);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("is damaged (a file format this game cannot write); moved it aside"),
            std::string::npos)
      << lines.front();
  EXPECT_EQ(SqliteSettings::open(file, log)->getInt("MONEDAS"), 7)
      << "the change made after the set-aside stays";
  EXPECT_EQ(lines.size(), 1u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sino
