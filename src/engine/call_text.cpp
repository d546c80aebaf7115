/*
 * Cuts a call at its first two spaces into target, Class.Operation and argument. The answer is
 * either the parts or a text saying what was expected, which readCallText passes on to fail.
 */
#include "engine/call_text.h"

#include "engine/json_text.h"

namespace sino {

std::variant<CallText, std::string> parseCallText(std::string_view text) {
  const std::string shape = "a call \"TARGET Class.Operation [ARGUMENT]\"";
  CallText call;
  auto space = text.find(' ');
  if (space == 0 || space == std::string_view::npos) return shape;
  call.target = std::string(text.substr(0, space));
  std::string_view rest = text.substr(space + 1);
  space = rest.find(' ');
  // Without a second space, space is npos and substr takes the whole rest; the call then returns
  // below with no argument.
  std::string_view name = rest.substr(0, space);
  auto dot = name.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot + 1 == name.size()) return shape;
  call.className = std::string(name.substr(0, dot));
  call.op = std::string(name.substr(dot + 1));
  if (space == std::string_view::npos) return call;
  std::string_view arg = rest.substr(space + 1);
  // A space after the operation promises an argument, so "/A B.c " is refused.
  if (arg.empty()) return shape;
  if (arg.front() == '"') {
    // A quoted argument is a JSON text that ends the call.
    auto parsed = parseJsonText<nlohmann::json>(arg, JsonComments::Refused, nullptr);
    if (!parsed || !parsed->is_string()) return "an argument in double quotes that ends the call";
    call.arg = parsed->get<std::string>();
    call.quoted = true;
  } else {
    if (arg.find(' ') != std::string_view::npos) return "an argument that holds spaces in double quotes";
    call.arg = std::string(arg);
  }
  return call;
}

}  // namespace sino
