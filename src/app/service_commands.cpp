#include "app/service_commands.h"

#include <string>
#include <vector>

#include "app/parse_number.h"
#include "backends/local_services/local_analytics.h"

namespace sino {

namespace {

std::string describeEvent(const LoggedEvent& e) {
  std::string text = e.name;
  for (auto& [name, value] : e.parameters) text += " " + name + "=" + value;
  return text;
}

void expectEvent(const LocalAnalytics& analytics, const std::vector<std::string>& a, const DriverHooks::Fail& fail,
                 std::string& error) {
  // a[0] "expect", a[1] "event"
  if (a.size() != 3 && a.size() != 5) {
    error = "expected expect event NAME [PARAM VALUE]";
    return;
  }
  const auto& events = analytics.events();
  for (const LoggedEvent& e : events) {
    if (e.name != a[2]) continue;
    if (a.size() == 3) return;
    for (auto& [name, value] : e.parameters)
      if (name == a[3] && value == a[4]) return;
  }
  std::string want = "an event " + a[2] + (a.size() == 5 ? " " + a[3] + "=" + a[4] : "");
  std::string got = events.empty() ? "no events" : "";
  for (const LoggedEvent& e : events) got += (got.empty() ? "" : ", ") + describeEvent(e);
  fail(want, got);
}

}  // namespace

DriverHooks::Command analyticsCommands(LocalAnalytics& analytics) {
  return [&analytics](const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
    if (a.size() < 2 || a[0] != "expect") return false;
    if (a[1] == "event") {
      expectEvent(analytics, a, fail, error);
      return true;
    }
    if (a[1] == "events") {
      auto n = a.size() == 3 ? parseWhole<std::size_t>(a[2]) : std::nullopt;
      if (!n) {
        error = "expected expect events N";
      } else if (analytics.events().size() != *n) {
        fail(a[2] + " events", std::to_string(analytics.events().size()));
      }
      return true;
    }
    return false;
  };
}

}  // namespace sino
