/*
 * Looks up the app shell's record for one joker kind and copies four values from it.
 */
#include "quiz/DatosComodin.h"

#include "shell/IniciandoApp.h"

namespace sino {

DatosComodin datosComodin(COMODIN_TIPO tipo) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return {};
  IniciandoApp::Comodin c = app->comodin(tipo);
  return {c.numero, c.valor, c.reward, c.key};
}

}  // namespace sino
