// A prize card of the level-up screen: covered until the player picks it,
// then it grants jokers, lives or coins.
#pragma once

#include <cstdint>
#include <string>

#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

enum class PREMIO { TIEMPO = 0, QUITAR = 1, VER = 2, VIDAS = 3, DINERO = 4, MONTON_MONEDAS = 5 };

class CartaPremio : public Behaviour {
 public:
  static void describe(Describe<CartaPremio>& d);
  PREMIO tipoPremio = PREMIO::DINERO;
  std::int32_t valorPremioTiempo = 2;
  std::int32_t valorPremioQuitar = 2;
  std::int32_t valorPremioVer = 2;
  std::int32_t valorPremioVidas = 3;
  std::int32_t valorPremioDinero = 250;
  std::int32_t valorPremioMonton = 350;
  Picture iconoPremioTiempo, iconoPremioQuitar, iconoPremioVer, iconoPremioVidas, iconoPremioDinero,
      iconoPremioMonton;
  Ref<Image> iconoPremio;
  Ref<Text> textoPremio;
  Ref<SceneObject> cubreCarta;
  Ref<SceneObject> cartaOscura;
  Ref<SceneObject> fx;
  Ref<SceneObject> colisionador;
  SoundClip sonidoPremio;
  std::string cartaPulsa;
  std::string cartaDespulsa;

  void beforeFirstFrame() override;
  void DescubreCarta();
  void EsteticaCarta();
  // Takes the cover off: the card shows what it gave (halfway through its turn).
  void MuestraCara();
};

}  // namespace sino
