// Opens a scene by name: at once with `AbreEscena`, or `tiempoAbre` seconds
// after the first frame when `seActivaAutomaticamente` (the scene named in
// `nombreEscenaAbrir`). A name the build does not list is reported in the
// log and the current scene stays.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class OpenScene : public Behaviour {
 public:
  static void describe(Describe<OpenScene>& d);
  bool seActivaAutomaticamente = false;
  float tiempoAbre = 3;
  std::string nombreEscenaAbrir = "QUELDER";

  void beforeFirstFrame() override;
  void AbreEscena(std::string nombre);
  void AbreEscenaAuto();
};

}  // namespace sino
