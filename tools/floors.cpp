/*
 * Finds the includes that break the layering of a source tree. checkFloors collects the source
 * files under a root, reads them line by line, turns an include into a tree path with
 * resolveInclude and hands the pair to brokenFloorRule. That function reduces both paths to a
 * Place through placeOf and compares the two, so the rules work on kinds, folder names and levels
 * and never touch the disk. Paths must start at the top of the tree and use '/', because placeOf
 * splits them there.
 */
#include "floors.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace sino {
namespace {

// The game's folders, low to high; pad/ and ui/ share the top level.
struct GameFolder {
  const char* name;
  int level;
};
// A folder under src/ that is missing here has no place, so checkFloors reports its files. Equal
// levels mark siblings that may not include each other.
constexpr GameFolder kGameFolders[] = {{"common", 0}, {"shell", 1}, {"services", 2},
                                       {"quiz", 3},   {"pad", 4},   {"ui", 4}};

enum class Kind { Api, Engine, Game, Backend, App, Program, TestSupport };

// A test takes the kind of the floor it tests, so the same rules apply to it; `test` then unlocks
// the exceptions in brokenFloorRule.
struct Place {
  Kind kind;
  std::string folder;  // "engine", "quiz", "backends/sdl", ...; for a test, the floor it tests
  int level = 0;       // a game folder's level
  bool test = false;   // under tests/<floor>/
};

// Game and backends share floor 2, so comparing floors cannot keep them apart; brokenFloorRule has
// separate rules for that.
int floorOf(Kind kind) {
  switch (kind) {
    case Kind::Api:
      return 0;
    case Kind::Engine:
      return 1;
    case Kind::Game:
    case Kind::Backend:
      return 2;
    default:
      return 3;
  }
}

const char* floorName(int floor) {
  static const char* const names[] = {"api", "engine", "game and backends", "app"};
  return names[floor];
}

// "quiz/X.cpp" gives "quiz" and leaves "X.cpp" in `rest`. A path without a slash gives two empty
// views, which is why a file directly under src/ gets no place.
std::string_view firstPart(std::string_view path, std::string_view& rest) {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest = path.substr(slash + 1);
  return path.substr(0, slash);
}

// The place of a path under src/ ("quiz/X.cpp"), or nothing.
std::optional<Place> sourcePlace(std::string_view path) {
  std::string_view rest;
  std::string_view top = firstPart(path, rest);
  if (top.empty()) return std::nullopt;
  if (top == "api") return Place{Kind::Api, "api"};
  if (top == "engine") return Place{Kind::Engine, "engine"};
  if (top == "app") return Place{Kind::App, "app"};
  for (const GameFolder& g : kGameFolders)
    if (top == g.name) return Place{Kind::Game, g.name, g.level};
  // The backend's own name becomes part of the folder, so that "backends/sdl" and another backend
  // compare as different.
  if (top == "backends") {
    std::string_view after;
    std::string_view name = firstPart(rest, after);
    if (name.empty()) return std::nullopt;
    return Place{Kind::Backend, "backends/" + std::string(name)};
  }
  return std::nullopt;
}

std::optional<Place> placeOf(std::string_view path) {
  std::string_view rest;
  std::string_view top = firstPart(path, rest);
  if (top == "src") return sourcePlace(rest);
  if (top == "bench" || top == "tools") return Place{Kind::Program, std::string(top)};
  if (top != "tests") return std::nullopt;
  std::string_view after;
  std::string_view folder = firstPart(rest, after);
  if (folder == "support") return Place{Kind::TestSupport, "tests/support"};
  // Kind Engine, not Api, lets the tests of api/ include engine/ headers, while the folder "api"
  // keeps their test headers apart from those of tests/engine/.
  if (folder == "api") return Place{Kind::Engine, "api", 0, true};
  if (folder == "engine") return Place{Kind::Engine, "engine", 0, true};
  for (const GameFolder& g : kGameFolders)
    if (folder == g.name) return Place{Kind::Game, g.name, g.level, true};
  return Place{Kind::Program, "tests/" + std::string(folder)};
}

bool underTests(std::string_view path) {
  return path.substr(0, 6) == "tests/";
}

// Expects different folders with b.level >= a.level, as the caller has checked; what is left after
// the first test is the pair of equal levels.
std::string gameOrderRule(const Place& a, const Place& b) {
  if (b.level > a.level)
    return "the game's folders go common/ < shell/ < services/ < quiz/ < pad/, ui/: " + a.folder +
           "/ includes nothing from " + b.folder + "/";
  return "pad/ and ui/ stand side by side: " + a.folder + "/ includes nothing from " + b.folder + "/";
}

}  // namespace

bool onAFloor(std::string_view path) {
  return placeOf(path).has_value();
}

// The order of the checks matters: exceptions return before the stricter rules that would refuse
// them. A path without a place on either side breaks no rule here.
std::optional<std::string> brokenFloorRule(std::string_view from, std::string_view header) {
  auto a = placeOf(from);
  auto b = placeOf(header);
  if (!a || !b) return std::nullopt;
  bool program = a->kind == Kind::Program || a->kind == Kind::TestSupport;
  // Headers of tests/ are settled first, because their Place carries the kind of the tested floor
  // and would pass below as a source header of that floor.
  if (underTests(header)) {
    if (!program && !a->test) return "a source file includes no header of tests/";
    if (program || b->kind == Kind::TestSupport || (b->test && b->folder == a->folder)) return std::nullopt;
    return "a test includes only test support and the test headers of its own folder";
  }
  if (program) return std::nullopt;
  // A game floor's test drives it with the runtime, the backends and the app's wiring.
  bool harness = a->test && a->kind == Kind::Game &&
                 (b->kind == Kind::Engine || b->kind == Kind::Backend || b->kind == Kind::App);
  // This must come before the next rule, which refuses engine/ and backends/ to game code. Game
  // headers are not covered, so a test of quiz/ that includes ui/ still fails on the folder order.
  if (harness) return std::nullopt;
  if (a->kind == Kind::Game && (b->kind == Kind::Engine || b->kind == Kind::Backend))
    return "game code includes only api/ headers, headers of its own or a lower game folder and the standard "
           "library";
  // From quiz/ (3), services/ (2) passes and ui/ (4) does not. The folder names are compared too,
  // since headers of the same folder have equal levels.
  if (a->kind == Kind::Game && b->kind == Kind::Game && b->folder != a->folder && b->level >= a->level)
    return gameOrderRule(*a, *b);
  if (a->kind == Kind::Backend && b->kind == Kind::Game) return "a backend includes no game header";
  if (a->kind == Kind::Backend && b->kind == Kind::Backend && a->folder != b->folder)
    return "a backend includes no other backend's folder";
  // An engine/ file (1) including an app/ header (3) is refused; equal floors pass.
  int fa = floorOf(a->kind), fb = floorOf(b->kind);
  if (fb > fa)
    return "a file includes no header from a floor above its own (" + a->folder + "/ is on the " +
           floorName(fa) + " floor, " + b->folder + "/ on the " + floorName(fb) + " floor)";
  return std::nullopt;
}

std::optional<std::string> resolveInclude(std::string_view from, std::string_view written, bool angled,
                                          const std::function<bool(const std::string&)>& exists) {
  namespace fs = std::filesystem;
  std::vector<fs::path> bases;
  // Only the quoted form looks beside the including file. From "src/app/main.cpp",
  // "../engine/runtime.h" normalizes to "src/engine/runtime.h".
  if (!angled) bases.push_back(fs::path(from).parent_path());
  bases.push_back("src");
  bases.push_back("tests");
  for (const fs::path& base : bases) {
    fs::path p = (base / fs::path(written)).lexically_normal();
    std::string text = p.generic_string();
    // An absolute name replaces the base when joined, and a leading ".." has climbed out of the
    // tree; neither can be a tree path.
    if (p.is_absolute() || text.empty() || text.substr(0, 2) == "..") continue;
    if (exists(text)) return text;
  }
  return std::nullopt;
}

std::string FloorFault::text() const {
  return file + (line ? ":" + std::to_string(line) : "") + ": " + message;
}

std::vector<FloorFault> checkFloors(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // Group 1 is the opening mark, which tells angled from quoted, and group 2 the name. The anchor
  // leaves out lines that start with "//".
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<fs::path> files;
  for (const char* top : {"src", "tests", "bench", "tools"}) {
    // A tree may lack some of these folders, and the iterator below would throw on a missing one.
    if (!fs::is_directory(root / top)) continue;
    for (auto& entry : fs::recursive_directory_iterator(root / top)) {
      static const std::string sources[] = {".h", ".hpp", ".cpp", ".cc"};
      if (entry.is_regular_file() &&
          std::count(std::begin(sources), std::end(sources), entry.path().extension()))
        files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the report the same on each run.
  std::sort(files.begin(), files.end());
  auto exists = [&root](const std::string& path) { return fs::is_regular_file(root / path); };
  std::vector<FloorFault> faults;
  for (auto& path : files) {
    std::string file = path.lexically_relative(root).generic_string();
    if (!onAFloor(file)) {
      faults.push_back({file, 0,
                        "lies in a folder on no floor (api/, engine/, common/, shell/, services/, quiz/, "
                        "pad/, ui/, backends/<name>/, app/)"});
      continue;
    }
    std::ifstream in(path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      auto header = resolveInclude(file, m[2].str(), m[1].str() == "<", exists);
      if (!header) continue;
      if (auto rule = brokenFloorRule(file, *header))
        faults.push_back({file, n, "includes \"" + m[2].str() + "\": " + *rule});
    }
  }
  return faults;
}

}  // namespace sino
