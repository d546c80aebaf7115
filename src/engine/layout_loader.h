// The screen layout loader. A scene is a JSON file (comments allowed) under
// the layout folder:
//
//   { "objects":   [ OBJECT, ... ],      // the scene's root objects
//     "templates": [ OBJECT, ... ] }     // objects copied at run time ("#name")
//
//   OBJECT = { "name": "Menu", "tag": "", "shown": true,
//              "rect": [x, y, w, h], "position": [x, y, z], "rotation": 0, "scale": [x, y, z],
//              "components": [ { "class": "Image", "color": "#14213D" }, ... ],
//              "children": [ OBJECT | { "include": "screens/menu.json" }, ... ] }
//
// An include names a file relative to the including one, holding one
// OBJECT or a list of them. An include of one object may override its
// members and, under "with", members of its descendants and fields of their
// components ("Class", "./Path", "./Path Class"; see docs/layout.md).
// Bound calls are "TARGET Class.Operation [ARGUMENT]" texts or
// {"target", "class", "op", "arg"} objects. A component's members other
// than "class", "enabled" and "i18n" set its fields by registered name;
// "i18n" fills the language slots of a localised text from the
// language-slot table.
// Everything is checked against the registry while loading; the first fault
// is reported with its file, JSON path and what was expected, and nothing of
// the faulty scene is kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/describe.h"
#include "api/result.h"
#include "engine/i18n_table.h"
#include "engine/runtime.h"

namespace sino {

struct LayoutError {
  std::string file;      // relative to the layout folder
  std::string jsonPath;  // a JSON pointer, e.g. /objects/0/components/1/tiempoLogo
  std::string message;   // "expected ..., got ..."
  std::string text() const;
};

class LayoutLoader {
 public:
  LayoutLoader(Runtime& runtime, const Registry& registry, std::string layoutFolder,
               const I18nTable* i18n = nullptr);

  // The build order of scenes into `order`, from "scenes.json"
  // ({"scenes": ["main", ...]}); just "main" when there is no such file.
  Result<LayoutError> buildOrder(std::vector<std::string>& order) const;

  // Loads scene `name` ("<name>.json") into the runtime and runs the hooks of
  // its shown objects. On a fault nothing of the scene stays.
  Result<LayoutError> loadScene(const std::string& name);
  // The same for a file path relative to the layout folder.
  Result<LayoutError> loadFile(const std::string& file);

 private:
  Runtime& runtime_;
  const Registry& registry_;
  std::string folder_;
  const I18nTable* i18n_;
};

}  // namespace sino
