// The floors of the source tree, and the rules an include must keep. Low to
// high: api/; engine/; the game (quiz/ shell/ services/ pad/ ui/) and the
// backends (backends/<name>/); app/. A file includes headers from its own
// floor or below, and besides:
// - game code includes no engine/ or backends/ header (only api/, other
//   game code and the standard library);
// - a backend includes no other backend's folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sino {

// The rule broken by `from` (a path under src/, e.g. "quiz/MotorJuego.cpp")
// including `header` (as written, e.g. "engine/runtime.h"), or nothing when
// the include is allowed or names no project header.
std::optional<std::string> brokenFloorRule(std::string_view from, std::string_view header);

// Whether a path under src/ lies on a floor.
bool onAFloor(std::string_view path);

struct FloorFault {
  std::string file;  // relative to the source folder
  int line = 0;      // 0: the file itself
  std::string message;
  std::string text() const;  // "src/quiz/X.cpp:12: includes \"engine/runtime.h\": rule"
};

// Every include of every source file under `srcFolder` that breaks a rule.
std::vector<FloorFault> checkFloors(const std::filesystem::path& srcFolder);

}  // namespace sino
