#include "ui/UltimaPosicionScrollVertical.h"

#include <algorithm>

#include "api/describe.h"
#include "api/ui.h"

namespace sino {

namespace {
// The scrolling view that places `c`, if any.
ScrollView* vistaDe(SceneObject& c) {
  SceneObject* view = c.parent();
  ScrollView* s = view ? view->get<ScrollView>() : nullptr;
  return s && s->content.get() == &c ? s : nullptr;
}

// Units of the canvas per unit of `c`'s own rectangle, vertically.
float escala(const SceneObject& c, const Rect& enCanvas) {
  return c.rect.h > 0 && enCanvas.h > 0 ? enCanvas.h / c.rect.h : 1;
}

// The canvas y of `c` where its view puts it: a scroll since the last frame
// has moved the view's fraction, and the content follows on the next frame.
float posicionY(SceneObject& c) {
  Rect r = canvasRect(c);
  ScrollView* s = vistaDe(c);
  if (!s) return r.y;
  float range = std::max(0.0f, c.rect.h - s->object()->rect.h);
  float y = -(1 - std::clamp(s->scrollFraction, 0.0f, 1.0f)) * range;
  return r.y + (y - c.rect.y) * escala(c, r);
}
}  // namespace

void UltimaPosicionScrollVertical::beforeFirstFrame() {
  if (SceneObject* c = contentScroll.get()) ultimaPosY = posicionY(*c);
}

void UltimaPosicionScrollVertical::UltimaPosicionY() {
  SceneObject* c = contentScroll.get();
  if (!activarUltimaPos || !c) return;
  ultimaPosY = posicionY(*c);
  recordada_ = true;
}

void UltimaPosicionScrollVertical::ActualizaUltimaPos() {
  if (!activarUltimaPos || !recordada_) return;
  mover();
  stopRoutines();
  startRoutine(sostener());
}

Routine UltimaPosicionScrollVertical::sostener() {
  co_await nextFrame{};
  mover();
}

void UltimaPosicionScrollVertical::mover() {
  SceneObject* c = contentScroll.get();
  if (!c) return;
  Rect now = canvasRect(*c);
  c->rect.y += (ultimaPosY - now.y) / escala(*c, now);
  // A scrolling view places its content from its own fraction each frame.
  ScrollView* s = vistaDe(*c);
  if (!s) return;
  float range = c->rect.h - s->object()->rect.h;
  if (range <= 0) return;
  s->scrollFraction = 1 - std::clamp(-c->rect.y, 0.0f, range) / range;
  c->rect.y = -(1 - s->scrollFraction) * range;
}

void UltimaPosicionScrollVertical::describe(Describe<UltimaPosicionScrollVertical>& d) {
  d.field<&UltimaPosicionScrollVertical::contentScroll>("contentScroll")
      .field<&UltimaPosicionScrollVertical::ultimaPosY>("ultimaPosY")
      .field<&UltimaPosicionScrollVertical::activarUltimaPos>("activarUltimaPos")
      .op<&UltimaPosicionScrollVertical::UltimaPosicionY>("UltimaPosicionY")
      .op<&UltimaPosicionScrollVertical::ActualizaUltimaPos>("ActualizaUltimaPos");
}

}  // namespace sino
