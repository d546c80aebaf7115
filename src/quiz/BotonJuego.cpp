#include "quiz/BotonJuego.h"

#include "quiz/MotorJuego.h"

namespace sino {

void BotonJuego::AccionPulsar() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  quiz->botonPulsado = object();
  quiz->CompruebaCorrecto();
}

void BotonJuego::OnPointerEnter() {
  if (haPulsado) return;
  if (Image* img = object()->get<Image>()) img->color.a = 150.0f / 255;
}

void BotonJuego::InitButtonSettingsImage(const Picture& picture) {
  if (Text* t = objetoTexto.get()) t->object()->hide();
  if (Image* img = objetoIcono.get()) img->picture = picture;
}

}  // namespace sino
