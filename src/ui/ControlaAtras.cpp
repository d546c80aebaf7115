#include "ui/ControlaAtras.h"

#include "api/describe.h"
#include "api/input.h"

namespace sino {

bool ControlaAtras::arriba() const {
  const SceneObject* raiz = object();
  while (raiz->parent()) raiz = raiz->parent();
  // Below the root in drawing order, the last one shown is on top: a popup
  // whose way out is hidden for now (an ad before it may be closed) keeps
  // the back key from the screen under it.
  ControlaAtras* ultimo = nullptr;
  for (ControlaAtras* c : raiz->allBelow<ControlaAtras>())
    if (c->enabled()) ultimo = c;
  return ultimo == this;
}

void ControlaAtras::eachFrame(float) {
  Button* b = botonAtrasActivo.get();
  if (!b || !scene().input().keyWentDown(Key::Back) || !arriba()) return;
  AtrasMovil(b->object());
}

void ControlaAtras::AtrasMovil(SceneObject* boton) {
  Button* b = boton ? boton->get<Button>() : nullptr;
  if (b && boton->shownInTree() && b->enabled()) b->press();
}

void ControlaAtras::describe(Describe<ControlaAtras>& d) {
  d.field<&ControlaAtras::botonAtrasActivo>("botonAtrasActivo").op<&ControlaAtras::AtrasMovil>("AtrasMovil");
}

}  // namespace sino
