// One view of the person in play: the question view made for each level,
// and the same person on the wrong-answer, level-up and share views. A
// holder of references and values; it has no behaviour of its own.
#pragma once

#include <cstdint>
#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ConfiguraPregunta : public Behaviour {
 public:
  static void describe(Describe<ConfiguraPregunta>& d);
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
  // A hidden localised caption: how the language writes a date out (a
  // pattern and the twelve month names, separated by "|").
  Ref<Text> formatoFecha;
  Ref<SceneObject> padreBotones;
  Ref<SceneObject> padreInformacion;
  Ref<SceneObject> botonTarlo;
  bool tarloEsElCorrecto = false;
  Ref<SceneObject> botonMuerto;
  bool muertoEsElCorrecto = false;
  Ref<SceneObject> botonLink;
  Ref<SceneObject> padreContinuar;
  Ref<SceneObject> padreComodines;
  // Shows the person's field (cinema, music...): a hint that keeps the
  // answer to itself while the question is asked.
  Ref<Text> categoria;
  // A hidden localised caption: the forms of the sentence that says the
  // answer (see answerSentence), and the label that shows it.
  Ref<Text> formatoRespuesta;
  Ref<Text> respuesta;
};

}  // namespace sino
