/*
 * Joins the command families into one table, built on first use, and runs script lines through it.
 * A line's first word picks an entry of the command list. `expect` is one of those entries, and
 * its handler picks a second entry from the expectation list by the next word. The help text walks
 * the same two lists, so their order is also the order of the help.
 */
#include "app/command_table.h"

#include <algorithm>

namespace sino {

namespace {

// Returns a pointer into `entries`, so the vector must not change while the pointer is in use.
// Where two entries share a name, the first wins.
const ScriptCommand* find(const std::vector<ScriptCommand>& entries, std::string_view name) {
  auto it =
      std::find_if(entries.begin(), entries.end(), [&](const ScriptCommand& c) { return c.name == name; });
  return it == entries.end() ? nullptr : &*it;
}

// `expect KIND ...`: the expectation of that kind.
void expect(Script& s, const Args& a) {
  if (a.size() < 2) s.bad("expect needs a kind");
  const ScriptCommand* e = commandTable().expectation(a[1]);
  if (!e) s.bad("unknown expectation " + a[1]);
  // runLine() has set `current` to kExpect; the entry of the kind replaces it before its handler
  // runs.
  s.current = e;
  e->run(s, a);
}

const ScriptCommand kExpect = {"expect", "expect KIND ... (one of the expectations below)", expect};

// A usage's forms, one a line: " | " starts a new form where the words after
// it name the command again ("key back | key tab"), and separates choices
// within one form otherwise ("print screen | store KEY").
void appendForms(std::string& text, std::string_view usage, const std::string& lead) {
  constexpr std::string_view kOr = " | ";
  text += "  ";
  for (std::size_t at = 0;;) {
    std::size_t bar = usage.find(kOr, at);
    text += usage.substr(at, bar == std::string_view::npos ? bar : bar - at);
    if (bar == std::string_view::npos) break;
    at = bar + kOr.size();
    // With lead "key", "key back | key tab" breaks because the rest starts with "key "; with lead
    // "print", "store KEY" does not, so the bar stays.
    text += usage.substr(at).starts_with(lead + " ") ? "\n  " : kOr;
  }
  text += "\n";
}

CommandTable build() {
  CommandTable t;
  for (const CommandFamily& f : {sceneCommands(), pressCommands(), inputCommands(), sceneExpectations(),
                                 adCommands(), analyticsCommands(), reviewCommands(), shareCommands()}) {
    t.commands.insert(t.commands.end(), f.commands.begin(), f.commands.end());
    t.expectations.insert(t.expectations.end(), f.expectations.begin(), f.expectations.end());
  }
  t.commands.push_back(kExpect);
  return t;
}

}  // namespace

const ScriptCommand* CommandTable::command(std::string_view name) const {
  return find(commands, name);
}

const ScriptCommand* CommandTable::expectation(std::string_view name) const {
  return find(expectations, name);
}

const CommandTable& commandTable() {
  // Built once and const from then on, which keeps the entry pointers held in `Script::current`
  // valid.
  static const CommandTable table = build();
  return table;
}

void runLine(Script& s, const Args& a) {
  const ScriptCommand* c = commandTable().command(a[0]);
  if (!c) s.bad("unknown command " + a[0]);
  s.current = c;
  c->run(s, a);
}

std::string scriptHelp() {
  const CommandTable& t = commandTable();
  std::string text =
      "usage: sino --headless --script FILE [options]\n"
      "\n"
      "A script holds one command a line; blank lines and lines starting with # are\n"
      "skipped, and an argument in double quotes may hold spaces.\n"
      "\n"
      "Commands:\n";
  for (const ScriptCommand& c : t.commands) appendForms(text, c.usage, std::string(c.name));
  text += "\nExpectations (a failed one prints \"line N: expected ..., got ...\" and the script goes on):\n";
  for (const ScriptCommand& e : t.expectations) appendForms(text, e.usage, "expect " + std::string(e.name));
  return text;
}

}  // namespace sino
