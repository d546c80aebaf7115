#include "ui/ControlaAtras.h"

#include "api/describe.h"
#include "api/input.h"

namespace sino {

std::uint64_t ControlaAtras::atendidoEnFrame_ = 0;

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
  // One key press acts once: a popup its press opened again may run later in
  // the same frame, find itself on top and close at once.
  std::uint64_t frame = scene().frameCount() + 1;
  if (atendidoEnFrame_ == frame) return;
  atendidoEnFrame_ = frame;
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
