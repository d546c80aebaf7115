/*
 * Turns the command line into Options, and holds the usage and help texts. parseOptions() walks
 * the words once from left to right, and options that take a value pull in the word after them.
 * Limits on a single value are tested on the spot, while conflicts between options wait until all
 * the words are read. A fault is reported as text in the result's `error`; an empty `error` means
 * the options can be used.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>

#include "app/parse_number.h"
#include "quiz/CaptionGrammar.h"

namespace sino {

namespace {

// A platform by its name, in any case: linux, android, ios, headless.
std::optional<Platform> platformNamed(std::string name) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold. "iOS" becomes "ios" and matches below.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "linux") return Platform::Linux;
  if (name == "android") return Platform::Android;
  if (name == "ios") return Platform::Ios;
  if (name == "headless") return Platform::Headless;
  return std::nullopt;
}

}  // namespace

// Also the opening of help(), so an option added here needs its own entry in the longer text there
// too.
std::string usage() {
  return "usage: sino [--headless] [--script FILE] [--data-dir DIR] [--fresh] [--assets DIR]\n"
         "            [--remote FILE|URL|off] [--offline|--online] [--language NAME] [--today YYYY-MM-DD]\n"
         "            [--scene NAME] [--fps N] [--realtime] [--seed N] [--platform NAME]\n"
         "            [--screenshot FILE --after SECONDS] [--window-size WxH] [--draw-whole]\n"
         "            [--verbose] [--version] [--help] [--help-script]\n";
}

std::string help() {
  return usage() +
         "\n"
         "Alive or dead? The quiz game. Without options it opens the window.\n"
         "\n"
         "  --headless           no window and no sound, on a fixed clock\n"
         "  --script FILE        run a script of driver commands, then exit (with --headless)\n"
         "  --data-dir DIR       the folder of the saves (settings.db), the log (sino.log)\n"
         "                       and the remote values; default $XDG_DATA_HOME/sino,\n"
         "                       that is ~/.local/share/sino\n"
         "  --fresh              start over: an empty save in the data folder\n"
         "  --assets DIR         the game's assets folder\n"
         "  --remote SOURCE      remote configuration: a JSON file, an http(s) address, or off\n"
         "  --offline, --online  report the internet as unreachable / reachable\n"
         "  --language NAME      the device's language, e.g. Spanish\n"
         "  --scene NAME         start in scene NAME of assets/layout/scenes.json: main\n"
         "                       (the quiz, the default) or classic (the classic menu)\n"
         "  --today YYYY-MM-DD   the date the game takes for today (ages of the living)\n"
         "  --fps N              frames per second of the headless clock (default 60)\n"
         "  --realtime           pace headless frames by the wall clock\n"
         "  --seed N             seed of the random source\n"
         "  --platform NAME      the platform the game says it runs on: linux, android, ios, headless\n"
         "  --screenshot FILE --after SECONDS\n"
         "                       in the window: save the frame as PNG after SECONDS, then quit\n"
         "  --window-size WxH    open the window at W x H pixels, not at the size it last had\n"
         "  --draw-whole         in the window: draw and present every frame whole (for comparison)\n"
         "  --verbose            print every log line on the terminal, not only warnings and errors\n"
         "  --version            print the version and exit\n"
         "  --help               print this help and exit\n"
         "  --help-script        print the commands a script may use and exit\n";
}

// A repeated option overwrites its earlier value, so `--offline --online` ends as online. `--help`
// and `--version` only set flags and parsing goes on: `--help --fps 0` is still an error.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  Options& o = r.options;
  // Takes `i` by reference and moves it onto the value, so that the loop's own step then passes
  // it. The next word is taken whatever it looks like, even when it starts with dashes. The
  // pointer returned is into `args`; null means `r.error` has been set.
  auto need = [&](std::size_t& i, const std::string& name) -> const std::string* {
    if (i + 1 >= args.size()) {
      r.error = "option " + name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  // A file or folder: an empty name would quietly mean the default (for the
  // data folder, the player's own saves) or nothing at all.
  auto needPath = [&](std::size_t& i, const std::string& name) -> const std::string* {
    const std::string* v = need(i, name);
    // A null `v` passes straight through, since need() has already written the message.
    if (v && v->empty()) {
      r.error = "option " + name + " needs a name, got \"\"";
      return nullptr;
    }
    return v;
  };
  // The loop ends at the first fault, so later words cannot replace its message.
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    const std::string& a = args[i];
    const std::string* v = nullptr;
    if (a == "--headless")
      o.headless = true;
    else if (a == "--fresh")
      o.fresh = true;
    else if (a == "--offline")
      o.online = false;
    else if (a == "--online")
      o.online = true;
    else if (a == "--realtime")
      o.realtime = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--help-script")
      o.helpScript = true;
    else if (a == "--draw-whole")
      o.drawWhole = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--script") {
      // The assignment inside the condition is meant: a null leaves the option as it was, and the
      // error set on the way ends the loop.
      if ((v = needPath(i, a))) o.script = *v;
    } else if (a == "--data-dir") {
      if ((v = needPath(i, a))) o.dataDir = *v;
    } else if (a == "--assets") {
      if ((v = needPath(i, a))) o.assets = *v;
    } else if (a == "--remote") {
      if ((v = needPath(i, a))) o.remote = *v;
    } else if (a == "--language") {
      if ((v = need(i, a))) o.language = *v;
    } else if (a == "--scene") {
      // The name is not checked here, because the scenes are known only once the layout is read;
      // GameApp::start() does that. An empty name is accepted and means the first scene of the
      // build.
      if ((v = need(i, a))) o.scene = *v;
    } else if (a == "--today") {
      if ((v = need(i, a))) {
        // Only the form is tested here; the date is kept as the text given.
        if (!isoDate(*v))
          r.error = "--today needs a date written YYYY-MM-DD";
        else
          o.today = *v;
      }
    } else if (a == "--screenshot") {
      if ((v = needPath(i, a))) o.screenshot = *v;
    } else if (a == "--window-size") {
      if ((v = need(i, a))) {
        // "540x960" splits at index 3 into 540 and 960. Without a lowercase x both halves stay
        // empty and the one test below reports it.
        std::size_t x = v->find('x');
        auto w = x == std::string::npos ? std::nullopt : parseWhole<long long>(v->substr(0, x));
        auto h = x == std::string::npos ? std::nullopt : parseWhole<long long>(v->substr(x + 1));
        // The limits are applied to the long long values first, so the casts to int below cannot
        // lose anything.
        if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
          r.error = "--window-size needs WIDTHxHEIGHT in pixels, e.g. 540x960";
        else
          o.windowSize = {static_cast<int>(*w), static_cast<int>(*h)};
      }
    } else if (a == "--fps") {
      if ((v = need(i, a))) {
        auto n = parseWhole<long long>(*v);
        if (!n || *n < 1 || *n > 1000)
          r.error = "--fps needs a whole number from 1 to 1000";
        else
          o.fps = static_cast<int>(*n);
      }
    } else if (a == "--seed") {
      if ((v = need(i, a))) {
        // Parsed straight into 32 bits, so the type sets the upper limit and no range test
        // follows, unlike `--fps`.
        auto n = parseWhole<std::uint32_t>(*v);
        if (!n)
          r.error = "--seed needs a whole number from 0 to 4294967295";
        else
          o.seed = *n;
      }
    } else if (a == "--platform") {
      if ((v = need(i, a))) {
        // An unknown name leaves `platform` empty, which is what the next line tests.
        o.platform = platformNamed(*v);
        if (!o.platform) r.error = "--platform needs linux, android, ios or headless";
      }
    } else if (a == "--after") {
      if ((v = need(i, a))) {
        auto d = parseNonNegative(*v);
        if (!d)
          r.error = "--after needs a number of seconds";
        else
          o.screenshotAfter = *d;
      }
    } else {
      // Words are compared whole, so `--fps=30` ends up here, as does a file name given without an
      // option.
      r.error = "unknown option " + a;
    }
  }
  // These checks follow the loop so that the order of the words does not matter: `--script FILE
  // --headless` is as good as the reverse. needPath() refuses empty names, so an empty `script`
  // here means that none was given. Each check first looks at `r.error`, which keeps the earliest
  // message.
  if (r.error.empty() && !o.script.empty() && !o.headless) r.error = "--script runs only with --headless";
  if (r.error.empty() && o.headless && (o.drawWhole || o.windowSize))
    r.error = "--draw-whole and --window-size are for the window";
  if (r.error.empty() && o.headless && !o.screenshot.empty())
    r.error = "--screenshot is for the window; scripts use the screenshot command";
  // After a fault the options hold whatever was read before it, so a caller has to look at `error`
  // first.
  return r;
}

}  // namespace sino
