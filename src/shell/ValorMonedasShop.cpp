#include "shell/ValorMonedasShop.h"

#include "shell/IniciandoApp.h"
#include "shell/NumberFormat.h"

namespace sino {

void ValorMonedasShop::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refreshLabel(textoNumeroMonedas, app->valorMonedasRewardShop, mostrado_,
               "+" + formatAtLeastZero(app->valorMonedasRewardShop));
}

}  // namespace sino
