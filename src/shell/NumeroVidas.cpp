/*
 * Polls the shell's life count each frame and leaves the label alone while there is no shell; a
 * negative count keeps its minus sign.
 */
#include "shell/NumeroVidas.h"

#include "api/describe.h"
#include "shell/IniciandoApp.h"

namespace sino {

void NumeroVidas::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  std::string text = std::to_string(app->numeroVidas);
  refreshLabel(numeroVidas, text, mostrado_, text);
}

void NumeroVidas::describe(Describe<NumeroVidas>& d) {
  d.field<&NumeroVidas::numeroVidas>("numeroVidas");
}

}  // namespace sino
