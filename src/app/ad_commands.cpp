// The driver's commands of the ad network: steering the local ad service
// (fill, latency, a failing show, watching or closing the card on screen)
// and expectations on what it shows. Documented in docs/automation.md,
// "Commands of the ad network".
#include <optional>

#include "app/parse_number.h"
#include "app/script_command.h"
#include "backends/local_services/local_ads.h"

namespace sino {

namespace {

// `out` is written only on a match, so a caller keeps its own value when the answer is false. The
// word must equal adFormatName exactly, case included.
bool parseFormat(const std::string& text, AdFormat& out) {
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    if (text == adFormatName(f)) {
      out = f;
      return true;
    }
  return false;
}

// a[0] is `ads` and a[1] picks the action; reading a[1] counts on badUsage not returning. Extra
// words after `watch`, `close` or `fail-show` end in the usage error.
void steer(Script& s, const Args& a) {
  LocalAds& ads = s.ads();
  if (a.size() < 2) s.badUsage();
  const std::string& what = a[1];
  // Read before anything is changed, so a failed `watch` or `close` reports what was on screen
  // when the command began.
  const char* showing = fullScreenName(ads.screen().showing);
  if (what == "fill" || what == "latency") {
    // A wrong word count and an unreadable number both leave `n` empty and give the same message.
    // `ads fill 1.5` is turned down because a rate stops at 1, while `ads latency 1.5` goes
    // through.
    auto n = a.size() == 3 ? parseNonNegative(a[2]) : std::nullopt;
    double v = n.value_or(0);
    if (!n || (what == "fill" && v > 1))
      s.bad(what == "fill" ? "expected ads fill N with N from 0 to 1"
                           : "expected ads latency SECONDS (0 or more)");
    (what == "fill" ? ads.config().fillRate : ads.config().loadLatency) = v;
  } else if (what == "watch" && a.size() == 2) {
    if (!ads.watchToEnd()) s.fail("a rewarded video on screen to watch", showing);
  } else if (what == "close" && a.size() == 2) {
    if (!ads.closeFullScreen()) s.fail("a full-screen ad on screen to close", showing);
  } else if (what == "fail-show" && a.size() == 2) {
    ads.failNextRewardedShow();
  } else {
    s.badUsage();
  }
}

// a[0] "expect", a[1] "ad"
void expectAd(Script& s, const Args& a) {
  LocalAds& ads = s.ads();
  if (a.size() < 3) s.badUsage();
  const std::string& what = a[2];
  const AdScreenState& screen = ads.screen();
  // Filled by parseFormat inside the conditions below, which test the word count first, so a[3]
  // and a[4] are read only when present.
  AdFormat format{};
  if (what == "showing" && a.size() == 4 &&
      (a[3] == "interstitial" || a[3] == "rewarded" || a[3] == "none")) {
    std::string got = fullScreenName(screen.showing);
    if (got != a[3]) s.fail("ad showing " + a[3], got);
  } else if (what == "banner" && a.size() == 4 && (a[3] == "shown" || a[3] == "hidden")) {
    std::string got = screen.bannerVisible ? "shown" : "hidden";
    if (got != a[3]) s.fail("ad banner " + a[3], got);
  } else if (what == "unit" && a.size() == 5 && parseFormat(a[3], format)) {
    std::string got = ads.lastUnit(format);
    // An empty unit reads as `none`, so a script can expect that word.
    if (got.empty()) got = "none";
    if (got != a[4]) s.fail("ad unit " + a[3] + " " + a[4], got);
  } else if (what == "loaded" && a.size() == 5 && parseFormat(a[3], format) &&
             (a[4] == "true" || a[4] == "false")) {
    std::string got = ads.lastLoaded(format) ? "true" : "false";
    if (got != a[4]) s.fail("ad loaded " + a[3] + " " + a[4], got);
  } else {
    // An unknown word, as in `expect ad banner visible`, lands here as a usage error, not as a
    // failed expectation.
    s.badUsage();
  }
}

const ScriptCommand kCommands[] = {
    {"ads", "ads fill N | ads latency SECONDS | ads watch | ads close | ads fail-show", steer},
};

const ScriptCommand kExpectations[] = {
    {"ad",
     "expect ad showing interstitial|rewarded|none | expect ad banner shown|hidden | "
     "expect ad unit banner|interstitial|rewarded ID|none | expect ad loaded interstitial|rewarded|banner "
     "true|false",
     expectAd},
};

}  // namespace

CommandFamily adCommands() {
  return {kCommands, kExpectations};
}

}  // namespace sino
