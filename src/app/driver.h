// The headless driver: runs a script of commands against the game on the
// fixed clock and reports what held. Exit status: 0 when every expectation
// held, 1 when one or more failed, 2 when the script could not run. The
// commands themselves are the entries of the command table
// (`app/command_table.h`).
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "api/input.h"
#include "api/result.h"

namespace sino {

class LocalAds;
class LocalAnalytics;
class LocalReview;
class LocalShare;
class Registry;
class Runtime;
struct Script;

struct DriverHooks {
  // Runs one frame.
  std::function<void()> frame;
  // The input record the next frame takes: `key back` and `key CHAR` write
  // there. Without it those keys reach no frame.
  std::function<FrameInput&()> nextInput;
  int fps = 60;
  bool quitRequested() const { return quit && quit(); }
  std::function<bool()> quit;
  // Renders the current frame to a PNG; an error text when it cannot.
  std::function<Result<>(const std::string& file)> screenshot;
  // The local stand-ins of the online services that the commands of the ad
  // network, analytics, the review and the share sheet steer and read; a
  // run without one cannot run those commands.
  LocalAds* ads = nullptr;
  LocalAnalytics* analytics = nullptr;
  LocalReview* review = nullptr;
  LocalShare* share = nullptr;
};

class Driver {
 public:
  Driver(Runtime& runtime, const Registry& registry, DriverHooks hooks, std::ostream& out, std::ostream& err);
  ~Driver();
  // Runs the script text; `name` is used in messages.
  int run(const std::string& script, const std::string& name);
  // How many diagnostic lines the driver holds for `expect log`.
  std::size_t heldLogLines() const;

 private:
  std::unique_ptr<Script> script_;
  std::ostream& err_;
};

// Splits a script line into arguments; a double-quoted argument may hold
// spaces (and \" for a quote). Returns false on an unterminated quote.
bool splitArguments(const std::string& line, std::vector<std::string>& out);

}  // namespace sino
