// The quiz controller: the question bank and the level in play. The single
// instance lives for the whole run.
#pragma once

#include "platform/scene.h"

namespace sino {

class MotorJuego : public Behaviour {
 public:
  static MotorJuego* instance;

  // Starts the quiz after consent: copies remote values, loads the player's
  // progress and builds the question bank.
  void JuegoStart();

  void OnDestroy() override;
};

}  // namespace sino
