/*
 * Reads the time joker's seconds from the shell each frame rather than once, so a changed tuning
 * value shows without a notification; without a shell it does nothing.
 */
#include "shell/ValorTiempo.h"

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "shell/IniciandoApp.h"

namespace sino {

void ValorTiempo::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refreshLabel(textoNumeroTiempo, app->tiempoExtraComodin, mostrado_,
               formatAtLeastZero(app->tiempoExtraComodin));
}

void ValorTiempo::describe(Describe<ValorTiempo>& d) {
  d.field<&ValorTiempo::textoNumeroTiempo>("textoNumeroTiempo");
}

}  // namespace sino
