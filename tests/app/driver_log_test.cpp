// `expect log` on a small scene whose every frame writes one log line: it
// sees the lines since the previous `expect log`, and the driver keeps no
// line, so a long run holds no growing log.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "api/system.h"
#include "app/driver.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class DriverLogTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    writeLayout("main.json", R"({ "objects": [ { "name": "Empty" } ] })");
    load();
  }
  // Runs the script; each frame logs "frame N" and samples the lines held.
  int run(const std::string& script) {
    DriverHooks hooks;
    hooks.frame = [this] {
      frames(1);
      log("frame " + std::to_string(++frame_));
      mostHeld_ = std::max(mostHeld_, driver_->heldLogLines());
    };
    hooks.nextInput = [this]() -> FrameInput& { return nextInput(); };
    Driver driver(scene(), registry_, hooks, out_, err_);
    driver_ = &driver;
    int status = driver.run(script, "test.sino");
    held_ = driver.heldLogLines();
    driver_ = nullptr;
    return status;
  }
  std::ostringstream out_, err_;
  Driver* driver_ = nullptr;
  int frame_ = 0;
  std::size_t mostHeld_ = 0, held_ = 0;
};

TEST_F(DriverLogTest, ExpectLogSeesTheLinesSinceThePreviousOne) {
  EXPECT_EQ(run("frames 3\n"
                "expect log \"frame 2\"\n"
                "expect log \"frame 2\"\n"  // read already
                "frames 2\n"
                "expect log \"frame 5\"\n"
                "expect log \"frame 9\"\n"  // not written yet
                "frames 5\n"
                "# expect log \"frame 10\"\n"
                "expect log \"frame 9\"\n"),
            1);
  EXPECT_EQ(out_.str(),
            "line 3: expected a log line containing \"frame 2\", got none\n"
            "line 6: expected a log line containing \"frame 9\", got none\n");
}

// However long the run and wherever its checks stand, the driver holds no
// log lines: each is checked against the next `expect log` as it is written.
TEST_F(DriverLogTest, TheDriverHoldsNoLogLines) {
  std::string script;
  for (int i = 1; i <= 5; ++i)
    script += "frames 100\nexpect log \"frame " + std::to_string(i * 100 - 50) + "\"\n";
  script += "frames 2000\nexpect log \"frame 2100\"\nframes 500\n";
  EXPECT_EQ(run(script), 0) << out_.str() << err_.str();
  EXPECT_EQ(mostHeld_, 0u);
  EXPECT_EQ(held_, 0u);
}

}  // namespace
}  // namespace sino
