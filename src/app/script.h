// What every command of the headless driver works with: the running
// script's state (the game, its hooks, the output, the failures so far,
// the log lines seen) and the script's ways of naming things: CLASS.FIELD
// paths into live behaviours, PATHs of objects, CLASS.OP operations and
// their arguments. A name that leads nowhere stops the script (`bad`); a
// value that differs from the expected one is a failure (`fail`) and the
// script goes on.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "api/actions.h"
#include "app/driver.h"
#include "app/log_window.h"
#include "engine/field_traits.h"
#include "engine/ui_input.h"

namespace sino {

class SdlGamepad;
struct ScriptCommand;

// The words of one script line; the first names the command.
using Args = std::vector<std::string>;

// Raised when the script cannot go on: exit status 2.
struct ScriptError {
  std::string message;
};

// A value reached through CLASS.FIELD[N].MEMBER...
struct Resolved {
  ValueView view;
  bool isList = false;
  std::size_t count = 0;  // the elements of a list
};

// A registered class's operation named as CLASS.OP.
struct ResolvedOp {
  std::string className;
  const ClassInfo* info;
  const OpInfo* op;
  std::string opName;
};

struct Script {
  Script(Runtime& runtime, const Registry& registry, DriverHooks hooks, std::ostream& out);
  ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  Runtime& rt;
  const Registry& registry;
  DriverHooks hooks;
  std::ostream& out;
  int failures = 0;
  int line = 0;
  // The table entry running the current line, for its usage.
  const ScriptCommand* current = nullptr;
  // The diagnostic lines written since the previous `expect log`.
  LogWindow logWindow;
  // Pointer and keyboard as the window feeds them (drag, wheel, navigation
  // keys), at once, between frames.
  UiInput ui;
  // Where the back key and typed keys go when no frame takes them.
  FrameInput nowhere;
#ifdef SINO_HAVE_SDL
  // The window's gamepad mapping, which remembers where each stick was.
  std::unique_ptr<SdlGamepad> gamepad;
#endif

  // ---- outcome ----
  [[noreturn]] void bad(const std::string& message) const;
  // The current line does not have one of its command's forms: "expected USAGE".
  [[noreturn]] void badUsage() const;
  void fail(const std::string& expected, const std::string& got);

  // The input record the next frame takes.
  FrameInput& nextInput() {
    return hooks.nextInput ? hooks.nextInput() : nowhere;
  }

  // ---- time ----
  void runFrames(long long n);

  // ---- names ----
  // The live instance of a registered class (null when there is none).
  Component* instanceOf(const std::string& className);
  Resolved resolve(const std::string& fieldPath);
  SceneObject* objectAt(const std::string& path);
  // The object a PATH or CLASS.FIELD names (null for an empty field).
  SceneObject* target(const std::string& what);
  static bool isPath(const std::string& s) {
    return !s.empty() && (s[0] == '/' || s[0] == '#');
  }
  static std::string describe(SceneObject* o);
  // The script cannot run when either the class or its operation is unknown.
  ResolvedOp resolveOp(const std::string& name);
  // Argument `at` of the line as the operation's argument kind.
  Arg parseArg(ArgKind kind, const Args& a, std::size_t at, const std::string& opName);

  // ---- the local stand-ins of the online services ----
  LocalAds& ads() const;
  LocalAnalytics& analytics() const;
  LocalReview& review() const;
  LocalShare& share() const;

 private:
  int logObserver_ = 0;
};

}  // namespace sino
