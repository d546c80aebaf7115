/*
 * Gives scripts commands that mark share targets as installed or removed and check the recorded
 * share requests. The handler answers false for lines it does not claim; for the others it sets an
 * error when the wording is wrong and calls fail when an expectation does not hold. Apart from the
 * count, expectations look only at the latest request. The handler keeps a reference to the sheet,
 * which must outlive it.
 */
#include "app/share_commands.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/parse_number.h"
#include "backends/local_services/local_share.h"

namespace sino {

namespace {

const char* const kUsage = "expected share installed|removed PACKAGE";
const char* const kExpectUsage =
    "expected expect share text|subject|file|target VALUE | expect shares N";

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

// Relies on the handler below for at least two words, which is why a[1] is read without a size
// test.
void expectShare(LocalShare& sheet, const std::vector<std::string>& a, const DriverHooks::Fail& fail,
                 std::string& error) {
  if (a[1] == "shares") {
    auto n = a.size() == 3 ? parseWhole<std::size_t>(a[2]) : std::nullopt;
    if (!n) {
      error = kExpectUsage;
      return;
    }
    if (sheet.requests().size() != *n) fail("shares " + a[2], std::to_string(sheet.requests().size()));
    return;
  }
  if (a.size() != 4) {
    error = kExpectUsage;
    return;
  }
  const std::string& what = a[2];
  if (what != "text" && what != "subject" && what != "file" && what != "target") {
    error = kExpectUsage;
    return;
  }
  // Has to come before back(), which is undefined on an empty list.
  if (sheet.requests().empty()) return fail("share " + what + " " + a[3], "no share");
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
    // The word "none" lets a script expect that no target was set.
    got = r.target.empty() ? "none" : r.target;
    same = got == want;
  } else {
    // A file is named by its whole path or by its file name alone.
    got = r.files.empty() ? "none" : r.files.front();
    same = got == want || (!r.files.empty() && std::filesystem::path(got).filename() == want);
  }
  // Line breaks are escaped again so that the message stays on one line and matches the script's
  // own spelling.
  if (!same) fail("share " + what + " " + a[3], "\"" + escape(got) + "\"");
}

}  // namespace

DriverHooks::Command shareCommands(LocalShare& sheet) {
  return [&sheet](const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
    if (a.empty()) return false;
    if (a[0] == "share") {
      if (a.size() == 3 && (a[1] == "installed" || a[1] == "removed")) sheet.setInstalled(a[2], a[1] == "installed");
      else error = kUsage;
      return true;
    }
    if (a[0] == "expect" && a.size() >= 2 && (a[1] == "shares" || (a[1] == "share" && a.size() >= 3))) {
      expectShare(sheet, a, fail, error);
      return true;
    }
    return false;
  };
}

}  // namespace sino
