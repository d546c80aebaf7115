// One command of the headless driver as an entry of the command table: its
// name, its usage and the function that runs a line of it. Commands come in
// families, one file each; a family adds commands (named by the line's first
// word) and expectations (named by the word after `expect`).
#pragma once

#include <span>
#include <string_view>

#include "app/script.h"

namespace sino {

struct ScriptCommand {
  // The line's first word; for an expectation, the word after `expect`.
  std::string_view name;
  // Every form of the line, as the help lists it and "expected USAGE" reports a line of none of them.
  std::string_view usage;
  void (*run)(Script& script, const Args& args);
};

struct CommandFamily {
  std::span<const ScriptCommand> commands;
  std::span<const ScriptCommand> expectations;
};

// The clock, the settings store, fields, printing and screenshots (scene_commands.cpp).
CommandFamily sceneCommands();
// Presses of buttons and calls of operations (press_commands.cpp).
CommandFamily pressCommands();
// Keys, the gamepad, the pointer and the window (input_commands.cpp).
CommandFamily inputCommands();
// What the scene, the store and the log must hold (expect_commands.cpp).
CommandFamily sceneExpectations();
// The local ad network (ad_commands.cpp).
CommandFamily adCommands();
// The analytics and store review stand-ins (service_commands.cpp).
CommandFamily analyticsCommands();
CommandFamily reviewCommands();
// The local share sheet (share_commands.cpp).
CommandFamily shareCommands();

}  // namespace sino
