// A joker button's look: its held count when the player has the joker, else
// its price when the coins pay it, else its video offer.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "common/Enumeraciones.h"

namespace sino {

class EsteticaComodin : public Behaviour {
 public:
  static void describe(Describe<EsteticaComodin>& d);
  COMODIN_TIPO tipocomodin = COMODIN_TIPO::TIEMPO;
  Ref<SceneObject> objetoConComodines;
  Ref<SceneObject> objetoPrecioComodines;
  Ref<SceneObject> objetoVerVideoComodin;
  std::int32_t numeroComodines = 0;
  std::int32_t monedasJuego = 0;
  std::int32_t precioComodin = 0;
  void beforeFirstFrame() override { CompruebaComodin(); }
  void CompruebaComodin();
};

}  // namespace sino
