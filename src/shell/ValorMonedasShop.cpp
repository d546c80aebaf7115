/*
 * Polls the shell's shop reward each frame, so a later change of the value reaches the label. The
 * sign is added after formatting: -3 becomes "0" and then "+0".
 */
#include "shell/ValorMonedasShop.h"

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "shell/IniciandoApp.h"

namespace sino {

void ValorMonedasShop::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refreshLabel(textoNumeroMonedas, app->valorMonedasRewardShop, mostrado_,
               "+" + formatAtLeastZero(app->valorMonedasRewardShop));
}

void ValorMonedasShop::describe(Describe<ValorMonedasShop>& d) {
  d.field<&ValorMonedasShop::textoNumeroMonedas>("textoNumeroMonedas");
}

}  // namespace sino
