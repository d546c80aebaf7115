// The driver's commands of the share sheet: which target apps count as
// installed, and expectations on the last share request. Documented in
// docs/automation.md, "Commands of the share sheet".
#include <filesystem>
#include <optional>

#include "app/parse_number.h"
#include "app/script_command.h"
#include "backends/local_services/local_share.h"

namespace sino {

namespace {

// Both expectations of the share sheet answer a line of neither form with
// both forms.
const char* const kExpectUsage = "expected expect share text|subject|file|target VALUE | expect shares N";

// "\n" in an expected text stands for a line break, so a script can name a
// text of several lines on one line.
std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a backslash followed by n is replaced; other backslashes, including one at the very
    // end, are copied unchanged.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

void steer(Script& s, const Args& a) {
  LocalShare& sheet = s.share();
  if (a.size() != 3 || (a[1] != "installed" && a[1] != "removed")) s.badUsage();
  sheet.setInstalled(a[2], a[1] == "installed");
}

void expectShares(Script& s, const Args& a) {
  LocalShare& sheet = s.share();
  auto n = a.size() == 3 ? parseWhole<std::size_t>(a[2]) : std::nullopt;
  if (!n) s.bad(kExpectUsage);
  if (sheet.requests().size() != *n) s.fail("shares " + a[2], std::to_string(sheet.requests().size()));
}

// a[0] "expect", a[1] "share"
void expectShare(Script& s, const Args& a) {
  // `expect share` alone names no property of the request.
  if (a.size() < 3) s.bad("unknown expectation share");
  LocalShare& sheet = s.share();
  const std::string& what = a[2];
  if (a.size() != 4 || (what != "text" && what != "subject" && what != "file" && what != "target"))
    s.bad(kExpectUsage);
  if (sheet.requests().empty()) return s.fail("share " + what + " " + a[3], "no share");
  const ShareRequest& r = sheet.requests().back();
  std::string want = unescape(a[3]);
  std::string got;
  bool same = false;
  if (what == "text") {
    got = r.text;
    same = got == want;
  } else if (what == "subject") {
    got = r.subject;
    same = got == want;
  } else if (what == "target") {
    got = r.target.empty() ? "none" : r.target;
    same = got == want;
  } else {
    // A file is named by its whole path or by its file name alone.
    got = r.files.empty() ? "none" : r.files.front();
    same = got == want || (!r.files.empty() && std::filesystem::path(got).filename() == want);
  }
  if (!same) s.fail("share " + what + " " + a[3], "\"" + escape(got) + "\"");
}

const ScriptCommand kCommands[] = {
    {"share", "share installed|removed PACKAGE", steer},
};

const ScriptCommand kExpectations[] = {
    {"shares", "expect shares N", expectShares},
    {"share", "expect share text|subject|file|target VALUE", expectShare},
};

}  // namespace

CommandFamily shareCommands() {
  return {kCommands, kExpectations};
}

}  // namespace sino
