// The floors of the source tree, and the rules an include must keep. Paths
// are from the top of the tree ("src/quiz/MotorJuego.cpp").
//
// Under src/, low to high: api/; engine/; the game and the backends
// (backends/<name>/) side by side; app/. The game's folders have an order
// of their own: common/ < shell/ < services/ < quiz/ < pad/, ui/ (pad/ and
// ui/ side by side). A file includes headers from its own floor or below,
// and besides:
// - game code includes only api/ headers, headers of its own or a lower
//   game folder and the standard library: no engine/, no backends/;
// - a backend includes no game header and no other backend's folder;
// - nothing under src/ includes a header of tests/.
//
// The programs around it:
// - tests/<floor>/ (api, engine, common, shell, services, quiz, pad, ui)
//   tests that floor: it follows the floor's rules, and may include test
//   support (tests/support/); tests of the api/ are tests of the engine
//   that implements it. A game floor's test drives its floor through the
//   same runtime the app builds, so it may include engine/, backends/ and
//   app/ headers too, but never a higher or a sibling game folder.
// - tests/support/, tests/backends/ (backends are tested wired to each
//   other and to the game, as the app wires them), the other tests/
//   folders, bench/ and tools/ are programs on the app floor: any header of
//   src/ and of tests/support/.
//
// An include is looked for first beside the including file (so a relative
// "../engine/runtime.h" counts as what it reaches), then under src/, then
// under tests/; one found in none of them is no project header.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sino {

// The rule broken by `from` including the file `header` (both from the top
// of the tree, `header` already resolved), or nothing when it is allowed.
std::optional<std::string> brokenFloorRule(std::string_view from, std::string_view header);

// The file of the tree an include written as `written` in `from` names, as
// a path from the top of the tree; `exists` says whether a tree path is a
// file. Nothing when it names no file of the tree (the standard library, a
// system header, a file of the include path outside src/ and tests/).
std::optional<std::string> resolveInclude(std::string_view from, std::string_view written, bool angled,
                                          const std::function<bool(const std::string&)>& exists);

// Whether a path from the top of the tree lies on a floor or in a program
// folder.
bool onAFloor(std::string_view path);

struct FloorFault {
  std::string file;  // from the top of the tree
  int line = 0;      // 0: the file itself
  std::string message;
  std::string text() const;  // "src/quiz/X.cpp:12: includes \"engine/runtime.h\": rule"
};

// Every include of every source file under src/, tests/, bench/ and tools/
// of the tree at `root` that breaks a rule.
std::vector<FloorFault> checkFloors(const std::filesystem::path& root);

}  // namespace sino
