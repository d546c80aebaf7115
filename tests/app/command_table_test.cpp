// The driver's help is made from its command table: every command and
// expectation is listed with each form of its usage, each entry's usage
// starts with the entry's own name (so a line of that form finds it), and
// no name is in the table twice (the first would hide the second).
#include "app/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sino {
namespace {

TEST(CommandTable, HelpListsEveryEntryWithItsUsage) {
  const std::string help = scriptHelp();
  const CommandTable& table = commandTable();
  const struct {
    const std::vector<ScriptCommand>& entries;
    std::string prefix;
  } parts[] = {{table.commands, ""}, {table.expectations, "expect "}};
  for (const auto& part : parts) {
    std::set<std::string_view> names;
    for (const ScriptCommand& c : part.entries) {
      SCOPED_TRACE(c.usage);
      EXPECT_TRUE(names.insert(c.name).second) << c.name << " is in the table twice";
      const std::string lead = part.prefix + std::string(c.name) + " ";
      EXPECT_TRUE(std::string(c.usage).starts_with(lead));
      // Each form of the usage begins a line of the help; the choices within
      // a form ("print screen | store KEY") are on its line.
      std::string_view rest = c.usage;
      for (std::size_t bar; !rest.empty(); rest = bar == rest.npos ? "" : rest.substr(bar + 3)) {
        bar = rest.find(" | ");
        std::string piece(rest.substr(0, bar));
        std::string where = piece.starts_with(lead) ? "\n  " + piece : piece;
        EXPECT_NE(help.find(where), std::string::npos) << piece;
      }
    }
  }
}

}  // namespace
}  // namespace sino
