#include "app/options.h"

#include <algorithm>
#include <cctype>

#include "app/parse_number.h"

namespace sino {

namespace {

// A platform by its name, in any case: linux, android, ios, headless.
std::optional<Platform> platformNamed(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "linux") return Platform::Linux;
  if (name == "android") return Platform::Android;
  if (name == "ios") return Platform::Ios;
  if (name == "headless") return Platform::Headless;
  return std::nullopt;
}

}  // namespace

std::string usage() {
  return "usage: sino [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--assets DIR]\n"
         "            [--remote FILE|URL|off] [--offline|--online] [--language NAME] [--fps N]\n"
         "            [--realtime] [--seed N] [--platform NAME] [--screenshot FILE --after SECONDS]\n"
         "            [--version]\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  Options& o = r.options;
  auto need = [&](std::size_t& i, const std::string& name) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = "option " + name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    const std::string* v = nullptr;
    if (a == "--headless") o.headless = true;
    else if (a == "--fresh") o.fresh = true;
    else if (a == "--offline") o.online = false;
    else if (a == "--online") o.online = true;
    else if (a == "--realtime") o.realtime = true;
    else if (a == "--version") o.version = true;
    else if (a == "--script") { if ((v = need(i, a))) o.script = *v; }
    else if (a == "--data-dir") { if ((v = need(i, a))) o.dataDir = *v; }
    else if (a == "--assets") { if ((v = need(i, a))) o.assets = *v; }
    else if (a == "--remote") { if ((v = need(i, a))) o.remote = *v; }
    else if (a == "--language") { if ((v = need(i, a))) o.language = *v; }
    else if (a == "--screenshot") { if ((v = need(i, a))) o.screenshot = *v; }
    else if (a == "--fps") {
      if ((v = need(i, a))) {
        auto n = parseWhole<long long>(*v);
        if (!n || *n < 1 || *n > 1000) r.error = "--fps needs a whole number from 1 to 1000";
        else o.fps = static_cast<int>(*n);
      }
    } else if (a == "--seed") {
      if ((v = need(i, a))) {
        auto n = parseWhole<std::uint32_t>(*v);
        if (!n) r.error = "--seed needs a whole number from 0 to 4294967295";
        else o.seed = *n;
      }
    } else if (a == "--platform") {
      if ((v = need(i, a))) {
        o.platform = platformNamed(*v);
        if (!o.platform) r.error = "--platform needs linux, android, ios or headless";
      }
    } else if (a == "--after") {
      if ((v = need(i, a))) {
        auto d = parseNonNegative(*v);
        if (!d) r.error = "--after needs a number of seconds";
        else o.screenshotAfter = *d;
      }
    } else {
      r.error = "unknown option " + a;
    }
  }
  if (r.error.empty() && !o.script.empty() && !o.headless) r.error = "--script runs only with --headless";
  if (r.error.empty() && o.headless && !o.screenshot.empty()) r.error = "--screenshot is for the window; scripts use the screenshot command";
  return r;
}

}  // namespace sino
