#include "quiz/EstrellasNivel.h"

#include "quiz/MotorJuego.h"
#include "quiz/PintaEstrellas.h"

namespace sino {

void EstrellasNivel::CompruebaEstrellas() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  numeroEstrellasNivel = quiz->numeroEstrellasNivel;
  if (numeroEstrellasNivel < 1 || numeroEstrellasNivel > 3) return;
  muestraEstrellasGanadas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel,
                          quiz->textEstrellasConseguidas, quiz->textNumeroMonedasLevel);
}

}  // namespace sino
