/*
 * Dragging and setting a value reach the same outputs from opposite ends: OnHandleDrag turns the
 * pointer into an angle and has paso derive the turn, fill and text, while PonValor works back
 * from a value to the angle. Without a handle a drag records just the pointer, but PonValor still
 * updates the rest.
 */
#include "ui/CircleSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "api/describe.h"
#include "api/input.h"

namespace sino {

bool CircleSlider::paso(float a, Paso& out) {
  if (a > 255 && a < 315) return false;
  // Past 315 the scale goes on below 0 degrees: 315 is -45.
  float desde = a >= 315 ? a - 360 : a;
  out.rotacion = a + 135;
  // At 240 degrees this is 0.75 - 285 / 360, below zero, so the fill is held at 0.
  out.relleno = std::max(0.0f, 0.75f - (desde + 45) / 360);
  out.porcentaje = static_cast<int>(std::nearbyint(double(out.relleno) * 100 / 0.75));
  return true;
}

void CircleSlider::OnHandleDrag() {
  Vec2 p = scene().input().pointerPosition();
  mousePos = {p.x, p.y, 0};
  SceneObject* h = handle.get();
  if (!h) return;
  float a = angleYUp(canvasCentre(*h), p);
  if (a <= 0) a += 360;
  Paso s;
  if (!paso(a, s)) return;
  setRotationYUp(*h, s.rotacion);
  if (Image* f = fill.get()) f->fill = s.relleno;
  if (Text* t = valTxt.get()) t->text = std::to_string(s.porcentaje);
  valor = s.relleno / 0.75f;
}

void CircleSlider::PonValor(float v) {
  // NaN and infinities count as full, as clamp cannot bring a NaN into range.
  v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
  valor = v;
  // The angle whose fill is v × 0.75: 225 degrees for 0, round clockwise to
  // -45 (315) for 1.
  float a = 225 - v * 270;
  // A v of 0.9 gives -18, which becomes 342.
  if (a <= 0) a += 360;
  float relleno = v * 0.75f;
  if (SceneObject* h = handle.get()) setRotationYUp(*h, a + 135);
  if (Image* f = fill.get()) f->fill = relleno;
  if (Text* t = valTxt.get())
    t->text = std::to_string(static_cast<int>(std::nearbyint(double(relleno) * 100 / 0.75)));
}

void CircleSlider::describe(Describe<CircleSlider>& d) {
  d.field<&CircleSlider::handle>("handle")
      .field<&CircleSlider::fill>("fill")
      .field<&CircleSlider::valTxt>("valTxt")
      .field<&CircleSlider::mousePos>("mousePos")
      .field<&CircleSlider::valor>("valor")
      .op<&CircleSlider::OnHandleDrag>("OnHandleDrag")
      .op<&CircleSlider::PonValor>("PonValor");
}

}  // namespace sino
