// A colour tag on a pad button: names the button's colour family.
#pragma once

#include "pad/Enumeraciones.h"
#include "api/scene.h"

namespace sino {

class ColorBotonFxDirect : public Behaviour {
 public:
  static void describe(Describe<ColorBotonFxDirect>& d);
  COLOR_BOTON colorDelBoton = COLOR_BOTON::AMARILLO;
};

}  // namespace sino
