// Where an interface object is on the canvas, for game code, which sees
// the places of objects only through api/ui.h.
#include "engine/ui_geometry.h"
#include "api/ui.h"

namespace sino {

Rect canvasRect(const SceneObject& object) {
  ScreenRect r = frameOf(object).rect();
  return {r.x, r.y, r.w, r.h};
}

}  // namespace sino
