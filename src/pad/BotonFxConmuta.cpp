/*
 * Toggles one clip and times its bar. ActivaSonidoFxConmuta() sets or clears activaBoton, and
 * eachFrame() advances the bar while it is set, then clears it. Both empty the bar through
 * resetFill(), which keeps `time` and the fill in step.
 */
#include "pad/BotonFxConmuta.h"

#include <algorithm>

#include "api/describe.h"

namespace sino {

AudioChannel* BotonFxConmuta::canal() const {
  SceneObject* o = botonSonido ? botonSonido.get() : object();
  return o ? o->get<AudioChannel>() : nullptr;
}

void BotonFxConmuta::resetFill() {
  time = 0;
  if (Image* f = fillSonido.get()) f->fill = 0;
}

void BotonFxConmuta::onCreated() {
  if (!botonSonido) botonSonido = object();
  if (AudioChannel* c = canal()) c->loop = false;
  if (despulsado) despulsado->object()->show();
}

void BotonFxConmuta::beforeFirstFrame() {
  if (AudioChannel* c = canal()) c->clip = sonidoFxConmuta;
  tiempoSonido = sonidoFxConmuta.length;
  resetFill();
}

void BotonFxConmuta::eachFrame(float dt) {
  if (!activaBoton) {
    if (despulsado) despulsado->object()->show();
    return;
  }
  if (despulsado) despulsado->object()->hide();
  Image* f = fillSonido.get();
  // The frame that fills the bar leaves the button active; the following one empties the bar and
  // releases it, without touching the channel.
  if (f && f->fill < 1) {
    time += dt;
    // With a clip of 2 seconds, 0.5 seconds in fills a quarter. A clip of length 0 fills at once
    // instead of dividing by zero.
    f->fill = tiempoSonido > 0 ? std::min(1.0f, time / tiempoSonido) : 1.0f;
  } else {
    resetFill();
    activaBoton = false;
  }
}

void BotonFxConmuta::ActivaSonidoFxConmuta() {
  AudioChannel* c = canal();
  if (!activaBoton) {
    activaBoton = true;
    resetFill();
    if (c) c->play();
  } else {
    resetFill();
    if (c) c->stop();
    activaBoton = false;
  }
}

void BotonFxConmuta::ActivaFill() {}

void BotonFxConmuta::describe(Describe<BotonFxConmuta>& d) {
  d.field<&BotonFxConmuta::botonSonido>("botonSonido")
      .field<&BotonFxConmuta::sonidoFxConmuta>("sonidoFxConmuta")
      .field<&BotonFxConmuta::fillSonido>("fillSonido")
      .field<&BotonFxConmuta::despulsado>("despulsado")
      .field<&BotonFxConmuta::time>("time")
      .field<&BotonFxConmuta::tiempoSonido>("tiempoSonido")
      .field<&BotonFxConmuta::activaBoton>("activaBoton")
      .op<&BotonFxConmuta::ActivaSonidoFxConmuta>("ActivaSonidoFxConmuta")
      .op<&BotonFxConmuta::ActivaFill>("ActivaFill");
}

}  // namespace sino
