// A colour tag on a pad button: names the button's colour family.
#pragma once

#include "api/scene.h"
#include "pad/Enumeraciones.h"

namespace sino {

class ColorBotonFxDirect : public Behaviour {
 public:
  static void describe(Describe<ColorBotonFxDirect>& d);
  COLOR_BOTON colorDelBoton = COLOR_BOTON::AMARILLO;
};

}  // namespace sino
