// The command line of the `sino` binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/system.h"

namespace sino {

struct Options {
  bool headless = false;
  std::string script;
  std::string dataDir;
  bool fresh = false;
  std::string assets;
  std::string remote;  // a file, an http(s) address, "off", or empty for the bundled one
  std::optional<bool> online;
  std::string language;
  std::string scene;  // the scene to start in; empty: the first of the build's list
  std::string today;  // a fixed date for the device calendar, YYYY-MM-DD
  int fps = 60;
  bool realtime = false;
  std::optional<std::uint32_t> seed;
  bool version = false;
  bool help = false;
  bool helpScript = false;           // print the script commands of the headless driver
  bool verbose = false;              // every log line on stderr, not only warnings and errors
  std::optional<Platform> platform;  // the platform the game says it runs on; unset: the real one
  std::string screenshot;            // window only: write the frame to this PNG...
  double screenshotAfter = 0;        // ...after this many seconds, then quit
  // Window only: its size at start, in place of the one it last had.
  std::optional<std::pair<int, int>> windowSize;
  bool drawWhole = false;  // window only: every frame drawn and presented whole
};

struct ParsedOptions {
  Options options;
  std::string error;  // non-empty when the command line is bad
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();
std::string help();  // usage() and what each option does

}  // namespace sino
