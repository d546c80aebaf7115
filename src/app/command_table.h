// The headless driver's command table: every family's commands and
// expectations in one place, looked up by name to run a line and listed in
// order by the driver's help (`sino --help-script`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script_command.h"

namespace sino {

struct CommandTable {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptCommand> expectations;
  const ScriptCommand* command(std::string_view name) const;
  const ScriptCommand* expectation(std::string_view name) const;
};

const CommandTable& commandTable();

// Runs one line of a script (at least one word); a ScriptError when it cannot.
void runLine(Script& script, const Args& args);

// Every command and expectation with its usage, one a line.
std::string scriptHelp();

}  // namespace sino
