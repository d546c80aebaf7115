// A level number label: the level about to be played on the before-level
// popup and the game screen, the level just played on the level-up and
// wrong-answer screens. It writes its text when first enabled and, once per
// frame, rewrites the label only when the number changed.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

enum class NIVEL_TIPO { NIVEL_ANTEPARTIDA = 0, NIVEL_LEVEL_UP = 1, NIVEL_PARTIDA = 2, NIVEL_FALLO = 3 };

class NivelActivo : public Behaviour {
 public:
  static void describe(Describe<NivelActivo>& d);
  NIVEL_TIPO tipoDeNivel = NIVEL_TIPO::NIVEL_PARTIDA;
  Ref<Text> numeroNivel;  // empty: the label on the own object
  std::string textoNivel;

  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  // The text of this kind now; false when this kind shows nothing now (no
  // quiz controller, or a kind of the yes-or-no mode in another mode).
  bool formaTexto(bool alEmpezar, std::string& texto) const;
  void escribe(const std::string& texto);
};

}  // namespace sino
