/*
 * Builds the one command handler through which a driver script steers a LocalAds and checks its
 * state. The handler looks at the first words of the split line and passes it to steer or
 * expectAd, which work on the same LocalAds object. Both answer in two ways: a wrong state goes to
 * the fail callback as expected and actual text, while a malformed line fills error with a usage
 * text.
 */
#include "app/ad_commands.h"

#include <string>
#include <vector>

#include "app/parse_number.h"
#include "backends/local_services/local_ads.h"

namespace sino {

namespace {


// Compares text with adFormatName of each format, so scripts use those names; out is left alone
// when none fits.
bool parseFormat(const std::string& text, AdFormat& out) {
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    if (text == adFormatName(f)) {
      out = f;
      return true;
    }
  return false;
}

const char* const kUsage =
    "expected ads fill N | ads latency SECONDS | ads watch | ads close | ads fail-show";
const char* const kExpectUsage =
    "expected expect ad showing interstitial|rewarded|none | expect ad banner shown|hidden | "
    "expect ad unit banner|interstitial|rewarded ID|none | expect ad loaded interstitial|rewarded|banner true|false";

void steer(LocalAds& ads, const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
  if (a.size() < 2) {
    error = kUsage;
    return;
  }
  const std::string& what = a[1];
  // Read before anything is done, so a failed watch or close reports what was on screen at that
  // moment.
  const char* showing = fullScreenName(ads.screen().showing);
  if (what == "fill" || what == "latency") {
    auto n = a.size() == 3 ? parseNonNegative(a[2]) : std::nullopt;
    double v = n.value_or(0);
    // A fill of 1 is accepted and 1.5 refused, while a latency has no upper bound here.
    if (!n || (what == "fill" && v > 1)) {
      error = what == "fill" ? "expected ads fill N with N from 0 to 1" : "expected ads latency SECONDS (0 or more)";
      return;
    }
    (what == "fill" ? ads.config().fillRate : ads.config().loadLatency) = v;
  } else if (what == "watch" && a.size() == 2) {
    if (!ads.watchToEnd()) fail("a rewarded video on screen to watch", showing);
  } else if (what == "close" && a.size() == 2) {
    if (!ads.closeFullScreen()) fail("a full-screen ad on screen to close", showing);
  } else if (what == "fail-show" && a.size() == 2) {
    ads.failNextRewardedShow();
  } else {
    error = kUsage;
  }
}

// The allowed words are part of each condition, so a misspelt one gives the usage text, not a
// failed expectation.
void expectAd(LocalAds& ads, const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
  // a[0] "expect", a[1] "ad"
  if (a.size() < 3) {
    error = kExpectUsage;
    return;
  }
  const std::string& what = a[2];
  const AdScreenState& s = ads.screen();
  AdFormat format{};
  if (what == "showing" && a.size() == 4 && (a[3] == "interstitial" || a[3] == "rewarded" || a[3] == "none")) {
    std::string got = fullScreenName(s.showing);
    if (got != a[3]) fail("ad showing " + a[3], got);
  } else if (what == "banner" && a.size() == 4 && (a[3] == "shown" || a[3] == "hidden")) {
    std::string got = s.bannerVisible ? "shown" : "hidden";
    if (got != a[3]) fail("ad banner " + a[3], got);
  } else if (what == "unit" && a.size() == 5 && parseFormat(a[3], format)) {
    std::string got = ads.lastUnit(format);
    // An empty unit is compared as the word none, so "expect ad unit banner none" passes while
    // lastUnit is empty.
    if (got.empty()) got = "none";
    if (got != a[4]) fail("ad unit " + a[3] + " " + a[4], got);
  } else if (what == "loaded" && a.size() == 5 && parseFormat(a[3], format) && (a[4] == "true" || a[4] == "false")) {
    std::string got = ads.lastLoaded(format) ? "true" : "false";
    if (got != a[4]) fail("ad loaded " + a[3] + " " + a[4], got);
  } else {
    error = kExpectUsage;
  }
}

}  // namespace

// The returned command keeps a reference to ads, so ads must outlive it.
DriverHooks::Command adCommands(LocalAds& ads) {
  return [&ads](const std::vector<std::string>& a, const DriverHooks::Fail& fail, std::string& error) {
    if (a.empty()) return false;
    if (a[0] == "ads") {
      steer(ads, a, fail, error);
      return true;
    }
    if (a[0] == "expect" && a.size() >= 2 && a[1] == "ad") {
      expectAd(ads, a, fail, error);
      return true;
    }
    return false;
  };
}

}  // namespace sino
