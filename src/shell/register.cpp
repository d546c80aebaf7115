/*
 * Enters the shell's behaviours in the registry, pairing each class name with that class's static
 * describe function. Only the function is handed over, and no behaviour is created here.
 */
#include "shell/register.h"

#include "common/Enumeraciones.h"
#include "shell/AvisoGuardado.h"
#include "shell/BotonConmutaIdioma.h"
#include "shell/BotonIdioma.h"
#include "shell/BuscaSoundSource.h"
#include "shell/CambiaIdioma.h"
#include "shell/ControladorDePantallas.h"
#include "shell/IniciandoApp.h"
#include "shell/NumeroMonedas.h"
#include "shell/NumeroVidas.h"
#include "shell/ValorMonedasShop.h"
#include "shell/ValorTiempo.h"

namespace sino {

// The names are plain strings, so renaming a class leaves its entry as it was. A new shell
// behaviour needs its header above and a line here.
void describeShell(Registry& reg) {
  reg.add("IniciandoApp", IniciandoApp::describe);
  reg.add("NumeroMonedas", NumeroMonedas::describe);
  reg.add("NumeroVidas", NumeroVidas::describe);
  reg.add("ValorTiempo", ValorTiempo::describe);
  reg.add("ValorMonedasShop", ValorMonedasShop::describe);
  reg.add("BuscaSoundSource", BuscaSoundSource::describe);
  reg.add("CambiaIdioma", CambiaIdioma::describe);
  reg.add("BotonConmutaIdioma", BotonConmutaIdioma::describe);
  reg.add("BotonIdioma", BotonIdioma::describe);
  reg.add("ControladorDePantallas", ControladorDePantallas::describe);
  reg.add("AvisoGuardado", AvisoGuardado::describe);
}

}  // namespace sino
