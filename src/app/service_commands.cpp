// The driver's commands of the analytics and store review stand-ins:
// expectations on the events logged, and steering of the review flow.
// Documented in docs/automation.md, "Commands of analytics" and "Commands
// of the store review".
#include <optional>

#include "app/parse_number.h"
#include "app/script_command.h"
#include "backends/local_services/local_analytics.h"
#include "backends/local_services/local_review.h"

namespace sino {

namespace {

// Gives the name and then each parameter, as in "level_up world=3 stars=2", for the failure text
// of expectEvent().
std::string describeEvent(const LoggedEvent& e) {
  std::string text = e.name;
  for (auto& [name, value] : e.parameters) text += " " + name + "=" + value;
  return text;
}

// a[0] "expect", a[1] "event"
void expectEvent(Script& s, const Args& a) {
  const LocalAnalytics& analytics = s.analytics();
  // Three words ask for a name alone, five for a name with one parameter. The reads of a[2] to
  // a[4] below count on badUsage() not returning.
  if (a.size() != 3 && a.size() != 5) s.badUsage();
  const auto& events = analytics.events();
  for (const LoggedEvent& e : events) {
    // One match anywhere in the log is enough: an event of the right name with another value is
    // passed over and the search goes on.
    if (e.name != a[2]) continue;
    if (a.size() == 3) return;
    for (auto& [name, value] : e.parameters)
      if (name == a[3] && value == a[4]) return;
  }
  std::string want = "an event " + a[2] + (a.size() == 5 ? " " + a[3] + "=" + a[4] : "");
  std::string got = events.empty() ? "no events" : "";
  for (const LoggedEvent& e : events) got += (got.empty() ? "" : ", ") + describeEvent(e);
  s.fail(want, got);
}

void expectEvents(Script& s, const Args& a) {
  const LocalAnalytics& analytics = s.analytics();
  // A wrong word count and a number that does not parse both leave n empty, so one check guards
  // the read of *n.
  auto n = a.size() == 3 ? parseWhole<std::size_t>(a[2]) : std::nullopt;
  if (!n) s.badUsage();
  if (analytics.events().size() != *n) s.fail(a[2] + " events", std::to_string(analytics.events().size()));
}

void steerReview(Script& s, const Args& a) {
  LocalReview& review = s.review();
  // Taken before any branch acts, so a failure tells the state the command found.
  std::string card = review.card().shown ? "a card shown" : "no card";
  if (a.size() == 3 && a[1] == "fail" && a[2] == "request") {
    review.failNextRequest();
  } else if (a.size() == 3 && a[1] == "fail" && a[2] == "launch") {
    review.failNextLaunch();
  } else if (a.size() == 3 && a[1] == "rate") {
    auto n = parseInt32(a[2]);
    // 0 is what not-now passes to closeCard(), so ratings start at 1.
    if (!n || *n < 1 || *n > 5) s.bad("expected review rate N with N from 1 to 5");
    if (!review.closeCard(*n)) s.fail("a review card to rate", card);
  } else if (a.size() == 2 && a[1] == "not-now") {
    if (!review.closeCard(0)) s.fail("a review card to close", card);
  } else {
    s.badUsage();
  }
}

// a[0] "expect", a[1] "review"
void expectReview(Script& s, const Args& a) {
  const LocalReview& review = s.review();
  if (a.size() == 4 && a[2] == "card" && (a[3] == "shown" || a[3] == "hidden")) {
    std::string got = review.card().shown ? "shown" : "hidden";
    if (got != a[3]) s.fail("review card " + a[3], got);
  } else if (a.size() == 4 && a[2] == "requests" && parseWhole<int>(a[3])) {
    // Compared as text, unlike the count of events: with 2 requests only "2" passes, whatever
    // other spellings parseWhole() accepts.
    if (std::to_string(review.requests()) != a[3])
      s.fail(a[3] + " review requests", std::to_string(review.requests()));
  } else {
    s.badUsage();
  }
}

const ScriptCommand kAnalyticsExpectations[] = {
    {"event", "expect event NAME [PARAM VALUE]", expectEvent},
    {"events", "expect events N", expectEvents},
};

const ScriptCommand kReviewCommands[] = {
    {"review", "review fail request|launch | review rate N | review not-now", steerReview},
};

const ScriptCommand kReviewExpectations[] = {
    {"review", "expect review card shown|hidden | expect review requests N", expectReview},
};

}  // namespace

CommandFamily analyticsCommands() {
  // The first list holds plain commands, the second those that follow "expect"; analytics has only
  // the latter.
  return {{}, kAnalyticsExpectations};
}

CommandFamily reviewCommands() {
  return {kReviewCommands, kReviewExpectations};
}

}  // namespace sino
