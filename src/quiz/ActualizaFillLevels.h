// A progress bar of the levels: how far the player has come through the
// questions of the bank, as a bar of 0..1 and a text "reached/questions".
// It waits until the quiz controller lets the bars be written
// (`activaFills`), writes itself once, and from then on follows every change
// of the stored level. Bars of the other kinds show the numbers the layout
// gives them.
#pragma once

#include <cstdint>
#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

enum class TIPO_FILL { EASY = 0, MEDIUM = 1, HARD = 2, NORMAL = 3, BRELOKAN = 4 };

// The settings-store key of the level reached for bars of kind `tipo`.
std::string claveNivelDeFill(TIPO_FILL tipo);

// Writes `valor` into the bar carried by `objeto`: a slider's value, or the
// fill fraction of an image. Either shows at most full and at least empty.
void escribeBarra(SceneObject* objeto, float valor);

class ActualizaFillLevels : public Behaviour {
 public:
  static void describe(Describe<ActualizaFillLevels>& d);
  TIPO_FILL tipoFill = TIPO_FILL::BRELOKAN;
  Ref<SceneObject> fill;  // empty: the own object
  Ref<Text> objetoTextoNivel;
  std::string textoNivel;
  float valorFill = 0;
  std::int32_t numeroNivel = 0;
  std::int32_t numeroPreguntas = 0;
  std::int32_t numeroNivelTemporal = 0;
  bool puedeCambiar = false;

  void onCreated() override;
  void eachFrame(float dt) override;

  // Writes the bar and the text from the numbers of its kind.
  void CambiaFills();

 private:
  std::int32_t nivelGuardado() const;
};

}  // namespace sino
