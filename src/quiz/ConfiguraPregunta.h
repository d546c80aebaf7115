// One view of the person in play: the question view made for each level,
// and the same person on the wrong-answer, level-up and share views. A
// holder of references and values; it has no behaviour of its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

class ConfiguraPregunta : public Behaviour {
 public:
  std::string ID;
  std::int32_t nivel = 0;
  Ref<Image> foto;
  Ref<Text> nombre;
  std::string textoNombre;
  Ref<Text> fecha;
  std::string textoFecha;
  Ref<Text> fechaTarlo;
  std::string edad;
  Ref<Text> textoEdad;
  Ref<SceneObject> padreBotones;
  Ref<SceneObject> padreInformacion;
  Ref<SceneObject> botonTarlo;
  bool tarloEsElCorrecto = false;
  Ref<SceneObject> botonMuerto;
  bool muertoEsElCorrecto = false;
  Ref<SceneObject> botonLink;
  Ref<SceneObject> padreContinuar;
  Ref<SceneObject> padreComodines;
};

// Companions of the question views without behaviour of their own.
class BotonComprueba : public Behaviour {
 public:
  bool esCorrecto = false;
};

class ShareText : public Behaviour {
 public:
  Ref<Text> textoRespuestaBoton;
  Ref<SceneObject> iconoJuego;
  Ref<SceneObject> iconoShare;
  Ref<SceneObject> objetoManeger;
  std::int32_t estadoPantallaPartida = 0;
};

class shareWindow : public Behaviour {
 public:
  static shareWindow* instance;
  void onCreated() override { instance = this; }
  void onDestroyed() override {
    if (instance == this) instance = nullptr;
  }
  void SetUp() {}
  void SiguientePregunta() {}

 private:
  Ref<Text> nombre;
  Ref<Text> equipo;
  Ref<SceneObject> imagenPregunta;
  Ref<SceneObject> soccer;
};

enum class TIPO_BOTON_JUEGO { BOTON_TEXTO = 0, BOTON_IMAGEN = 1 };

class BotonJuego;

// Collects the answer buttons of a container when first active.
class GridRandom : public Behaviour {
 public:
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
  bool collected_ = false;
};

// A link button: opens its address with the system.
class OpenUrl : public Behaviour {
 public:
  std::string urlLink;
  void AbrirUrl();
};

}  // namespace sino
