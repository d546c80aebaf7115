/*
 * Plays pad buttons from typed characters by matching positions: a character's index in teclas
 * picks the button with the same index. The button list is collected anew each frame, so no
 * pointer outlives a replaced pad.
 */
#include "pad/TecladoPad.h"

#include "api/describe.h"
#include "api/input.h"
#include "api/ui.h"
#include "pad/BotonFxDirect.h"

namespace sino {

namespace {

void pulsa(SceneObject* o) {
  if (Button* b = o ? o->get<Button>() : nullptr) b->press();
}

}  // namespace

std::vector<SceneObject*> TecladoPad::botones() {
  std::vector<SceneObject*> out;
  SceneObject* z = zona.get();
  if (!z) return out;
  for (BotonFxDirect* b : z->allBelow<BotonFxDirect>()) out.push_back(b->object());
  return out;
}

void TecladoPad::eachFrame(float) {
  SceneObject* z = zona.get();
  SceneObject* pad = z && z->childCount() > 0 ? z->children().back().get() : nullptr;
  std::vector<SceneObject*> lista = botones();
  // An empty list postpones the labelling to a later frame. Buttons beyond the last key get a
  // blank label.
  if (pad && pad != padRotulado_.get() && !lista.empty()) {
    // A fresh pad: write each button's key on it.
    for (std::size_t i = 0; i < lista.size(); ++i)
      for (auto& hijo : lista[i]->children())
        if (hijo->name() == etiquetaTecla)
          if (Text* t = hijo->get<Text>()) t->text = i < teclas.size() ? std::string(1, teclas[i]) : "";
    padRotulado_ = pad;
  }
  // With teclas "abc", typing c gives index 2 and presses the third button, or nothing if the pad
  // has only two.
  for (char c : scene().input().keysTyped())
    if (auto i = teclas.find(c); i != std::string::npos && i < lista.size()) pulsa(lista[i]);
}

void TecladoPad::describe(Describe<TecladoPad>& d) {
  d.field<&TecladoPad::zona>("zona").field<&TecladoPad::teclas>("teclas").field<&TecladoPad::etiquetaTecla>(
      "etiquetaTecla");
}

}  // namespace sino
