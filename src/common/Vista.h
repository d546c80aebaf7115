// Small helpers the game's behaviours use on the scene objects they hold:
// each does nothing when the object is gone.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

inline void mostrar(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* g = o.get()) g->setShown(on);
}

// Writes only a text that changed, so the drawing of a label that stays
// the same is never made again.
inline void escribe(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get(); t && t->text != text) t->text = text;
}

inline Image* imagenDe(const Ref<SceneObject>& o) {
  return o ? o->get<Image>() : nullptr;
}

}  // namespace sino
