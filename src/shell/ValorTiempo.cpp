#include "shell/ValorTiempo.h"

#include "shell/IniciandoApp.h"
#include "shell/NumberFormat.h"

namespace sino {

void ValorTiempo::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refreshLabel(textoNumeroTiempo, app->tiempoExtraComodin, mostrado_, formatAtLeastZero(app->tiempoExtraComodin));
}

}  // namespace sino
