/*
 * Runs a script's text line by line through the command table and turns the outcome into an exit
 * status. The text is read twice: first to collect the `expect log` texts for the log window, then
 * to run the commands. Both passes split lines with splitArguments(), so the texts come out as the
 * commands will see them.
 */
#include "app/driver.h"

#include <ostream>
#include <sstream>

#include "app/command_table.h"
#include "app/script.h"

namespace sino {

// A quote counts only at the start of an argument: `"a b" c` gives `a b` and `c`, while `a"b c"`
// gives `a"b` and `c"`. An empty pair of quotes gives an empty argument.
bool splitArguments(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string arg;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash escapes just a quote or another backslash; before other characters it stays
        // in the text.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          arg += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          arg += line[i++];
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg += line[i++];
    }
    out.push_back(std::move(arg));
  }
  return true;
}

Driver::Driver(Runtime& runtime, const Registry& registry, DriverHooks hooks, std::ostream& out,
               std::ostream& err)
    : script_(std::make_unique<Script>(runtime, registry, std::move(hooks), out)), err_(err) {}

// Defined here because driver.h only declares Script, and the unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

namespace {

// The texts of a script's `expect log` lines, in order.
std::vector<std::string> logExpectations(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> texts;
  Args args;
  while (std::getline(in, line)) {
    args.clear();
    if (splitArguments(line, args) && args.size() == 3 && args[0] == "expect" && args[1] == "log")
      texts.push_back(args[2]);
  }
  return texts;
}

}  // namespace

std::size_t Driver::heldLogLines() const {
  return script_->logWindow.held();
}

int Driver::run(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  Script& s = *script_;
  // Must come before the first command, so that log lines are matched as they are written and not
  // stored.
  s.logWindow.expectTexts(logExpectations(text));
  while (std::getline(in, line)) {
    ++s.line;
    Args args;
    if (!splitArguments(line, args)) {
      err_ << name << ": line " << s.line << ": unterminated quote" << std::endl;
      return 2;
    }
    if (args.empty() || args[0][0] == '#') continue;
    try {
      runLine(s, args);
    } catch (const ScriptError& e) {
      err_ << name << ": line " << s.line << ": " << e.message << std::endl;
      return 2;
    }
    if (s.hooks.quitRequested()) break;
  }
  return s.failures > 0 ? 1 : 0;
}

}  // namespace sino
