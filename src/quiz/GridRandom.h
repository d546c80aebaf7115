// Collects the answer buttons of a container when first enabled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/resources.h"
#include "api/scene.h"

namespace sino {

enum class TIPO_BOTON_JUEGO { BOTON_TEXTO = 0, BOTON_IMAGEN = 1 };

// A forward declaration is enough for the references in logos; the search by type in onEnabled
// needs the full class, which the .cpp includes.
class BotonJuego;

class GridRandom : public Behaviour {
 public:
  static void describe(Describe<GridRandom>& d);
  Ref<SceneObject> contenedorDeBotones;
  std::int32_t numeroDeBotones = 0;
  std::vector<Ref<BotonJuego>> logos;
  std::vector<std::string> textos;
  Ref<SceneObject> iconoVerdadero;
  std::vector<Picture> iconosJuego;
  TIPO_BOTON_JUEGO botonTipoJuego = TIPO_BOTON_JUEGO::BOTON_TEXTO;
  bool quitarTexto = false;
  bool quitarIcono = false;
  Ref<SceneObject> botonCorrecto;
  void onEnabled() override;

 private:
  // Set at the first enabling and not cleared, so enabling the object again keeps the buttons
  // already collected.
  bool collected_ = false;
};

}  // namespace sino
