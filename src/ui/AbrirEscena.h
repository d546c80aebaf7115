// Opens the next scene: `AbreEscena` waits `tiempo` seconds, then the scene
// at position 1 of the build's list (assets/layout/scenes.json) replaces the
// current one. The wait dies with the behaviour's object.
#pragma once

#include "api/scene.h"

namespace sino {

class AbrirEscena : public Behaviour {
 public:
  static void describe(Describe<AbrirEscena>& d);
  float tiempo = 2;

  void AbreEscena();

 private:
  Routine esperaYAbre();
};

}  // namespace sino
