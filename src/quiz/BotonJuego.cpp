/*
 * Hands the press of an answer button to the quiz controller, and changes the button's look for
 * hovering and for answers shown as a picture. Without a controller a press does nothing.
 */
#include "quiz/BotonJuego.h"

#include "api/describe.h"
#include "quiz/MotorJuego.h"

namespace sino {

void BotonJuego::AccionPulsar() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  // Stored before the check starts, so the controller already holds the pressed object while
  // `CompruebaCorrecto` runs.
  quiz->botonPulsado = object();
  quiz->CompruebaCorrecto();
}

void BotonJuego::OnPointerEnter() {
  // Once `haPulsado` is set, the image keeps whatever colour it has.
  if (haPulsado) return;
  if (Image* img = object()->get<Image>()) img->color.a = 150.0f / 255;
}

// Switches the button from text to picture; either reference may be empty and is then skipped.
void BotonJuego::InitButtonSettingsImage(const Picture& picture) {
  if (Text* t = objetoTexto.get()) t->object()->hide();
  if (Image* img = objetoIcono.get()) img->picture = picture;
}

void BotonJuego::describe(Describe<BotonJuego>& d) {
  d.field<&BotonJuego::idBoton>("idBoton")
      .field<&BotonJuego::nivelBoton>("nivelBoton")
      .field<&BotonJuego::muerto>("muerto")
      .field<&BotonJuego::objetoMarcado>("objetoMarcado")
      .field<&BotonJuego::objetoTexto>("objetoTexto")
      .field<&BotonJuego::objetoIcono>("objetoIcono")
      .field<&BotonJuego::spriteIcono>("spriteIcono")
      .field<&BotonJuego::esElCorrecto>("esElCorrecto")
      .field<&BotonJuego::haPulsado>("haPulsado")
      .field<&BotonJuego::iconoEsBoton>("iconoEsBoton")
      .field<&BotonJuego::yaHasPulsadoEsteBoton>("yaHasPulsadoEsteBoton")
      .field<&BotonJuego::objetoAcierto>("objetoAcierto")
      .op<&BotonJuego::AccionPulsar>("AccionPulsar")
      .op<&BotonJuego::OnPointerEnter>("OnPointerEnter")
      .op<&BotonJuego::OnPointerExit>("OnPointerExit");
}

}  // namespace sino
