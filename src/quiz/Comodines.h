// The joker displays: a joker button's look, the count, price and reward
// labels, the exchange popup's panel, and the remove joker's extra objects.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

enum class COMODIN_TIPO { TIEMPO = 0, QUITAR = 1, VER = 2 };

// Count, price, reward and key of a joker kind, read from the app shell.
struct DatosComodin {
  std::int32_t numero = 0;
  std::int32_t precio = 0;
  std::int32_t recompensa = 0;
  std::string key;
};
DatosComodin datosComodin(COMODIN_TIPO tipo);

class EsteticaComodin : public Behaviour {
 public:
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

class NumeroDeComodines : public Behaviour {
 public:
  Ref<Text> textoNumeroComodines;
  std::int32_t numerodeComodines = 0;
  COMODIN_TIPO tipoDeComodin = COMODIN_TIPO::TIEMPO;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  bool escrito_ = false;
};

class PrecioMonedasComodin : public Behaviour {
 public:
  Ref<Text> textoNumeroMonedas;
  std::int32_t numeroDeMonedas = 0;
  COMODIN_TIPO precioComodin = COMODIN_TIPO::TIEMPO;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  bool escrito_ = false;
};

class ComodinesExtra : public Behaviour {
 public:
  Ref<Text> textoNumComExtra;
  std::int32_t numeroDeComExtra = 0;
  COMODIN_TIPO comodinesExtras = COMODIN_TIPO::TIEMPO;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  bool escrito_ = false;
};

class PanelCanjearr : public Behaviour {
 public:
  Ref<SceneObject> botonCanjMonedasTiempo;
  Ref<SceneObject> botonCanjMonedasQuitar;
  Ref<SceneObject> botonCanjMonedasVer;
  void eachFrame(float dt) override;
};

// An object of the remove joker that this yes-or-no game does not show.
class QuitarElementoComodin : public Behaviour {
 public:
  void beforeFirstFrame() override { CompruebaQuitarComodines(); }
  void CompruebaQuitarComodines();
};

}  // namespace sino
