#include "app/options.h"

#include <charconv>

namespace sino {

namespace {
bool toInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
bool toDouble(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

std::string usage() {
  return "usage: sino [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--assets DIR]\n"
         "            [--remote FILE|URL|off] [--offline|--online] [--language NAME] [--fps N]\n"
         "            [--realtime] [--seed N] [--screenshot FILE --after SECONDS] [--version]\n";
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
      long long n = 0;
      if ((v = need(i, a)) && (!toInt(*v, n) || n < 1 || n > 1000)) r.error = "--fps needs a whole number from 1 to 1000";
      else o.fps = static_cast<int>(n);
    } else if (a == "--seed") {
      long long n = 0;
      if ((v = need(i, a)) && (!toInt(*v, n) || n < 0 || n > 0xFFFFFFFFLL)) r.error = "--seed needs a whole number from 0 to 4294967295";
      else o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--after") {
      double d = 0;
      if ((v = need(i, a)) && (!toDouble(*v, d) || d < 0)) r.error = "--after needs a number of seconds";
      else o.screenshotAfter = d;
    } else {
      r.error = "unknown option " + a;
    }
  }
  if (r.error.empty() && !o.script.empty() && !o.headless) r.error = "--script runs only with --headless";
  if (r.error.empty() && o.headless && !o.screenshot.empty()) r.error = "--screenshot is for the window; scripts use the screenshot command";
  return r;
}

}  // namespace sino
