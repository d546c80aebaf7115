// A bound call written as one text in the layout:
//
//   "TARGET Class.Operation"  or  "TARGET Class.Operation ARGUMENT"
//
// TARGET is an object path as everywhere in the layout ("/AppShell", ".",
// "./Child", "../Sibling"). The argument is the rest of the text; one that
// holds spaces is written in double quotes, with JSON escapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sino {

struct CallText {
  std::string target;
  std::string className;
  std::string op;
  std::optional<std::string> arg;  // unquoted
  bool quoted = false;             // the argument was written in double quotes
};

// The parts of `text`, or what was expected instead.
std::variant<CallText, std::string> parseCallText(std::string_view text);

}  // namespace sino
