/*
 * Tells the registry the names its six colour values go by, then the one field that holds such a
 * value; the tag has no behaviour of its own.
 */
#include "pad/ColorBotonFxDirect.h"

#include "api/describe.h"

namespace sino {

void ColorBotonFxDirect::describe(Describe<ColorBotonFxDirect>& d) {
  d.enumeration<COLOR_BOTON>({{"AMARILLO", COLOR_BOTON::AMARILLO},
                              {"AZUL", COLOR_BOTON::AZUL},
                              {"NARANJA", COLOR_BOTON::NARANJA},
                              {"ROSA", COLOR_BOTON::ROSA},
                              {"VERDE", COLOR_BOTON::VERDE},
                              {"VIOLETA", COLOR_BOTON::VIOLETA}})
      .field<&ColorBotonFxDirect::colorDelBoton>("colorDelBoton");
}

}  // namespace sino
