// The pad screen's exit button: throws the live pad away and goes back to
// the main menu with the menu music.
#pragma once

#include "api/scene.h"

namespace sino {

class SalirPantalla : public Behaviour {
 public:
  static void describe(Describe<SalirPantalla>& d);
  Ref<SceneObject> prefabTemporal;
  void SalirSequenciador();  // the layout's spelling of "SalirSecuenciador"
};

}  // namespace sino
