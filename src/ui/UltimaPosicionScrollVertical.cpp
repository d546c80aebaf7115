#include "ui/UltimaPosicionScrollVertical.h"

#include <algorithm>

#include "platform/describe.h"
#include "platform/ui.h"

namespace sino {

void UltimaPosicionScrollVertical::beforeFirstFrame() {
  if (SceneObject* c = contentScroll.get()) ultimaPosY = canvasRect(*c).y;
}

void UltimaPosicionScrollVertical::UltimaPosicionY() {
  SceneObject* c = contentScroll.get();
  if (!activarUltimaPos || !c) return;
  ultimaPosY = canvasRect(*c).y;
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
  float scale = c->rect.h > 0 && now.h > 0 ? now.h / c->rect.h : 1;
  c->rect.y += (ultimaPosY - now.y) / scale;
  // A scrolling view places its content from its own fraction each frame.
  SceneObject* view = c->parent();
  ScrollView* s = view ? view->get<ScrollView>() : nullptr;
  if (!s || s->content.get() != c) return;
  float range = c->rect.h - view->rect.h;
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
