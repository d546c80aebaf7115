// Numbers on the command line: the whole text is the number, decimals use a
// point, and nothing that is not a finite value in range is taken.
#include "app/options.h"

#include <gtest/gtest.h>

#include "app/parse_number.h"

namespace sino {
namespace {

TEST(ParseNumber, OnlyAWholeFiniteNumberCounts) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
    std::optional<std::int32_t> int32;
  } cases[] = {
      {"0", 0.0, 0},
      {"2.5", 2.5, std::nullopt},
      {"-1", std::nullopt, -1},
      {"10abc", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt},
      {"3000000000", 3e9, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"2147483647", 2147483647.0, 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNonNegative(c.text), c.seconds);
    EXPECT_EQ(parseInt32(c.text), c.int32);
  }
}

TEST(ParseOptions, BadNumbersAreRefusedAndAMissingOneLeavesTheDefault) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // part of the message; "" when the line is good
  } cases[] = {
      {{"--fps", "30"}, ""},
      {{"--fps", "0"}, "--fps"},
      {{"--fps", "30fps"}, "--fps"},
      {{"--fps"}, "--fps"},
      {{"--seed", "4294967295"}, ""},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--screenshot", "a.png", "--after", "nan"}, "--after"},
      {{"--screenshot", "a.png", "--after", "1.5"}, ""},
      {{"--today", "2024-02-29"}, ""},
      {{"--today", "2023-02-29"}, "--today"},
      {{"--today", "24/12/2026"}, "--today"},
      {{"--platform", "android"}, ""},
      {{"--platform", "Linux"}, ""},
      {{"--platform", "phone"}, "--platform"},
      // An empty name is no folder, not the default one.
      {{"--data-dir", ""}, "--data-dir needs a name"},
      {{"--headless", "--script", ""}, "--script needs a name"},
      {{"--assets", ""}, "--assets needs a name"},
      {{"--remote", ""}, "--remote needs a name"},
      {{"--screenshot", ""}, "--screenshot needs a name"},
      {{"--window-size", "1080x1920"}, ""},
      {{"--window-size", "1080"}, "--window-size"},
      {{"--window-size", "0x960"}, "--window-size"},
      {{"--window-size", "540x960px"}, "--window-size"},
      {{"--draw-whole"}, ""},
      {{"--headless", "--draw-whole"}, "are for the window"},
      {{"--headless", "--window-size", "540x960"}, "are for the window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args.back() : ""));
    ParsedOptions parsed = parseOptions(c.args);
    if (*c.error) {
      EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    } else {
      EXPECT_EQ(parsed.error, "");
    }
  }
  EXPECT_EQ(parseOptions({"--fps"}).options.fps, 60) << "a missing value changes nothing";
  EXPECT_EQ(parseOptions({"--window-size", "1080x1920"}).options.windowSize, std::pair(1080, 1920));
  EXPECT_TRUE(parseOptions({"--draw-whole"}).options.drawWhole);
}

}  // namespace
}  // namespace sino
