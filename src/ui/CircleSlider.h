// A round slider: `OnHandleDrag` (bound to the handle's onDrag) turns the
// handle towards the pointer and fills the arc. Angles are measured at the
// handle's centre, y up, counterclockwise from the right (see angleYUp).
// The arc from 255 to 315 degrees is dead: the pointer there changes
// nothing. The scale runs clockwise from 225 degrees (fill 0, "0"), over
// the top (90: fill 0.375, "50") down to 315 degrees (fill 0.75, "100");
// from 225 to 255 the fill stays 0. `valTxt` shows fill × 100 / 0.75 as a
// whole number, halves to the even neighbour. `valor` is the fill over 0.75
// (0 to 1), what a volume reads; `PonValor` places the knob at a value.
#pragma once

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class CircleSlider : public Behaviour {
 public:
  static void describe(Describe<CircleSlider>& d);
  Ref<SceneObject> handle;
  Ref<Image> fill;
  Ref<Text> valTxt;
  Vec3 mousePos;    // the pointer on the canvas at the last drag
  float valor = 1;  // fill / 0.75

  void OnHandleDrag();
  // Turns the handle, fills the arc and writes the text for v (clamped to 0..1).
  void PonValor(float v);
  // What a pointer at angle `a` (in (0, 360]) does, or false in the dead arc.
  struct Paso {
    float rotacion;  // of the handle, counterclockwise
    float relleno;   // fill fraction, 0..0.75
    int porcentaje;  // the text
  };
  static bool paso(float a, Paso& out);
};

}  // namespace sino
