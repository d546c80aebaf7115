#include "floors.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace sino {
namespace {

const char* const kGameFolders[] = {"common", "quiz", "shell", "services", "pad", "ui"};

struct Place {
  int floor;
  std::string folder;  // "engine", "quiz", "backends/sdl", ...
  bool game = false;
  bool backend = false;
};

std::optional<Place> placeOf(std::string_view path) {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view top = path.substr(0, slash);
  if (top == "api") return Place{0, "api"};
  if (top == "engine") return Place{1, "engine"};
  if (top == "app") return Place{3, "app"};
  for (const char* g : kGameFolders)
    if (top == g) return Place{2, std::string(top), true};
  if (top == "backends") {
    std::string_view rest = path.substr(slash + 1);
    auto next = rest.find('/');
    if (next == std::string_view::npos || next == 0) return std::nullopt;
    return Place{2, "backends/" + std::string(rest.substr(0, next)), false, true};
  }
  return std::nullopt;
}

const char* floorName(int floor) {
  static const char* const names[] = {"api", "engine", "game and backends", "app"};
  return names[floor];
}

}  // namespace

bool onAFloor(std::string_view path) { return placeOf(path).has_value(); }

std::optional<std::string> brokenFloorRule(std::string_view from, std::string_view header) {
  auto a = placeOf(from);
  auto b = placeOf(header);
  if (!a || !b) return std::nullopt;
  if (a->game && (b->folder == "engine" || b->backend))
    return "game code includes only api/ headers, other game code and the standard library";
  if (a->backend && b->backend && a->folder != b->folder) return "a backend includes no other backend's folder";
  if (b->floor > a->floor)
    return "a file includes no header from a floor above its own (" + a->folder + "/ is on the " +
           floorName(a->floor) + " floor, " + b->folder + "/ on the " + floorName(b->floor) + " floor)";
  return std::nullopt;
}

std::string FloorFault::text() const {
  return "src/" + file + (line ? ":" + std::to_string(line) : "") + ": " + message;
}

std::vector<FloorFault> checkFloors(const std::filesystem::path& srcFolder) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(srcFolder)) {
    static const std::string sources[] = {".h", ".hpp", ".cpp", ".cc"};
    if (entry.is_regular_file() && std::count(std::begin(sources), std::end(sources), entry.path().extension()))
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<FloorFault> faults;
  for (auto& path : files) {
    std::string file = path.lexically_relative(srcFolder).generic_string();
    if (!onAFloor(file)) {
      faults.push_back({file, 0, "lies in a folder on no floor (api/, engine/, quiz/, shell/, services/, pad/, "
                                 "ui/, backends/<name>/, app/)"});
      continue;
    }
    std::ifstream in(path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      if (auto rule = brokenFloorRule(file, m[1].str()))
        faults.push_back({file, n, "includes \"" + m[1].str() + "\": " + *rule});
    }
  }
  return faults;
}

}  // namespace sino
