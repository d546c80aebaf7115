/*
 * Gives scripts commands that steer the review flow and check logged events and review state. Each
 * factory returns a handler that answers false for a line that is not its own and true once it has
 * claimed one, even if the command then goes wrong. A badly written command sets the error text,
 * while an unmet expectation is reported through fail with the wanted and the found state. The
 * handlers hold a reference to their service, which must outlive them.
 */
#include "app/service_commands.h"

#include <string>
#include <vector>

#include "app/parse_number.h"
#include "backends/local_services/local_analytics.h"
#include "backends/local_services/local_review.h"

namespace sino {

namespace {

std::string describeEvent(const LoggedEvent& e) {
  std::string text = e.name;
  for (auto& [name, value] : e.parameters) text += " " + name + "=" + value;
  return text;
}

// One match anywhere in the log is enough, whatever its position or number of repeats. With PARAM
// VALUE, name, parameter and value must meet in the same event; an event of the right name without
// them does not end the search.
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
  // The failure text lists the whole log, so a misspelt name or a different value shows up at
  // once.
  std::string got = events.empty() ? "no events" : "";
  for (const LoggedEvent& e : events) got += (got.empty() ? "" : ", ") + describeEvent(e);
  fail(want, got);
}

const char* const kReviewUsage = "expected review fail request|launch | review rate N | review not-now";
const char* const kExpectReviewUsage = "expected expect review card shown|hidden | expect review requests N";

void steerReview(LocalReview& review, const std::vector<std::string>& a, const DriverHooks::Fail& fail,
                 std::string& error) {
  // Read before the command acts, so the failure texts describe the card as the command found it.
  std::string card = review.card().shown ? "a card shown" : "no card";
  if (a.size() == 3 && a[1] == "fail" && a[2] == "request") {
    review.failNextRequest();
  } else if (a.size() == 3 && a[1] == "fail" && a[2] == "launch") {
    review.failNextLaunch();
  } else if (a.size() == 3 && a[1] == "rate") {
    // The range test also keeps 0 out, because closeCard(0) is what not-now sends. closeCard
    // answering false is reported as a failed expectation, not as a badly written command.
    auto n = parseInt32(a[2]);
    if (!n || *n < 1 || *n > 5) error = "expected review rate N with N from 1 to 5";
    else if (!review.closeCard(*n)) fail("a review card to rate", card);
  } else if (a.size() == 2 && a[1] == "not-now") {
    if (!review.closeCard(0)) fail("a review card to close", card);
  } else {
    error = kReviewUsage;
  }
}

void expectReview(const LocalReview& review, const std::vector<std::string>& a, const DriverHooks::Fail& fail,
                  std::string& error) {
  // a[0] "expect", a[1] "review"
  if (a.size() == 4 && a[2] == "card" && (a[3] == "shown" || a[3] == "hidden")) {
    std::string got = review.card().shown ? "shown" : "hidden";
    if (got != a[3]) fail("review card " + a[3], got);
  } else if (a.size() == 4 && a[2] == "requests" && parseWhole<int>(a[3])) {
    if (std::to_string(review.requests()) != a[3]) fail(a[3] + " review requests", std::to_string(review.requests()));
  } else {
    error = kExpectReviewUsage;
  }
}

}  // namespace

DriverHooks::Command reviewCommands(LocalReview& review) {
  return [&review](const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
    if (a.empty()) return false;
    if (a[0] == "review") {
      steerReview(review, a, fail, error);
      return true;
    }
    if (a[0] == "expect" && a.size() >= 2 && a[1] == "review") {
      expectReview(review, a, fail, error);
      return true;
    }
    return false;
  };
}

DriverHooks::Command analyticsCommands(LocalAnalytics& analytics) {
  return [&analytics](const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
    if (a.size() < 2 || a[0] != "expect") return false;
    if (a[1] == "event") {
      expectEvent(analytics, a, fail, error);
      return true;
    }
    if (a[1] == "events") {
      // A missing or extra word gives the same empty result as a bad number, so one usage error
      // covers all three.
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
