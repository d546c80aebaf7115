/*
 * Reads the shell's coin count each frame, so code that changes the coins need not notify the
 * label; without a shell instance the label is left as it is.
 */
#include "shell/NumeroMonedas.h"

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "shell/IniciandoApp.h"

namespace sino {

void NumeroMonedas::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refreshLabel(textoNumeroMonedas, app->numeroMonedas, mostrado_, formatAtLeastZero(app->numeroMonedas));
}

void NumeroMonedas::describe(Describe<NumeroMonedas>& d) {
  d.field<&NumeroMonedas::textoNumeroMonedas>("textoNumeroMonedas");
}

}  // namespace sino
