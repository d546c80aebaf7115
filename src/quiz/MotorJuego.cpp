#include "quiz/MotorJuego.h"

namespace sino {

MotorJuego* MotorJuego::instance = nullptr;

void MotorJuego::JuegoStart() {}

void MotorJuego::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace sino
