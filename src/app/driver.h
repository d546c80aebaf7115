// The headless driver: runs a script of commands against the game on the
// fixed clock and reports what held. Exit status: 0 when every expectation
// held, 1 when one or more failed, 2 when the script could not run.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "api/input.h"
#include "api/result.h"

namespace sino {

class Registry;
class Runtime;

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
  // Commands of other parts of the game (the ad network's, for example).
  // Returns false when it does not know the command; may report a failed
  // expectation through `fail(expected, got)` or a script error by
  // returning true with `error` set.
  using Fail = std::function<void(const std::string& expected, const std::string& got)>;
  using Command = std::function<bool(const std::vector<std::string>& args, const Fail& fail, std::string& error)>;
  std::vector<Command> commands;
};

class Driver {
 public:
  Driver(Runtime& runtime, const Registry& registry, DriverHooks hooks, std::ostream& out, std::ostream& err);
  ~Driver();
  // Runs the script text; `name` is used in messages.
  int run(const std::string& script, const std::string& name);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Splits a script line into arguments; a double-quoted argument may hold
// spaces (and \" for a quote). Returns false on an unterminated quote.
bool splitArguments(const std::string& line, std::vector<std::string>& out);

}  // namespace sino
