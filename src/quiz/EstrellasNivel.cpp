/*
 * Copies the quiz controller's star count into its own field and paints it on its own three images
 * through muestraEstrellasGanadas, which is also handed two labels that belong to the controller.
 */
#include "quiz/EstrellasNivel.h"

#include "api/describe.h"
#include "quiz/MotorJuego.h"
#include "quiz/PintaEstrellas.h"

namespace sino {

void EstrellasNivel::CompruebaEstrellas() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  numeroEstrellasNivel = quiz->numeroEstrellasNivel;
  // The field already holds the new count here, but outside 1 to 3 the images and labels keep what
  // they showed before.
  if (numeroEstrellasNivel < 1 || numeroEstrellasNivel > 3) return;
  muestraEstrellasGanadas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel,
                          quiz->textEstrellasConseguidas, quiz->textNumeroMonedasLevel);
}

void EstrellasNivel::describe(Describe<EstrellasNivel>& d) {
  d.field<&EstrellasNivel::estrella1LevelUp>("estrella1LevelUp")
      .field<&EstrellasNivel::estrella2LevelUp>("estrella2LevelUp")
      .field<&EstrellasNivel::estrella3LevelUp>("estrella3LevelUp")
      .field<&EstrellasNivel::numeroEstrellasNivel>("numeroEstrellasNivel")
      .op<&EstrellasNivel::CompruebaEstrellas>("CompruebaEstrellas");
}

}  // namespace sino
