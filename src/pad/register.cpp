/*
 * Enters the pad's classes in a registry, pairing each name with the describe function that lists
 * its fields and operations.
 */
#include "pad/register.h"

#include "pad/BotonFxConmuta.h"
#include "pad/BotonFxDirect.h"
#include "pad/ColorBotonFxDirect.h"
#include "pad/ConfiguraBotonFXdirect.h"
#include "pad/ConfiguraPad.h"
#include "pad/ControladorPadManager.h"
#include "pad/PadManager.h"
#include "pad/ReiniciaPad.h"
#include "pad/SalirPantalla.h"
#include "pad/TecladoPad.h"

namespace sino {

// Run once per registry, as a second run would add the same names again and be refused.
void describePad(Registry& reg) {
  reg.add("BotonFxDirect", BotonFxDirect::describe);
  reg.add("BotonFxConmuta", BotonFxConmuta::describe);
  reg.add("ColorBotonFxDirect", ColorBotonFxDirect::describe);
  // The nested type has an entry of its own, under its short name without the enclosing class.
  reg.add("notInternetCase", ConfiguraBotonFXdirect::notInternetCase::describe);
  reg.add("ConfiguraBotonFXdirect", ConfiguraBotonFXdirect::describe);
  reg.add("PadManager", PadManager::describe);
  reg.add("ControladorPadManager", ControladorPadManager::describe);
  reg.add("ConfiguraPad", ConfiguraPad::describe);
  reg.add("ReiniciaPad", ReiniciaPad::describe);
  reg.add("SalirPantalla", SalirPantalla::describe);
  reg.add("TecladoPad", TecladoPad::describe);
}

}  // namespace sino
