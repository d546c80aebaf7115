#include "quiz/BotonJuego.h"

#include "quiz/MotorJuego.h"

namespace sino {

void BotonJuego::AccionPulsar() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  quiz->botonPulsado = gameObject();
  quiz->CompruebaCorrecto();
}

void BotonJuego::OnPointerEnter() {
  if (haPulsado) return;
  if (Image* img = gameObject()->GetComponent<Image>()) img->color.a = 150.0f / 255;
}

void BotonJuego::InitButtonSettingsImage(const Picture& picture) {
  if (Text* t = objetoTexto.get()) t->gameObject()->SetActive(false);
  if (Image* img = objetoIcono.get()) img->sprite = picture;
}

}  // namespace sino
