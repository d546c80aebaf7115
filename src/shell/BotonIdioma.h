// One item of the language list: its check mark shows exactly while the
// stored language is this item's language.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class BotonIdioma : public Behaviour {
 public:
  static void describe(Describe<BotonIdioma>& d);
  Ref<SceneObject> objetoOk;  // the check mark
  std::string idiomaBoton;    // this item's language name

  void onEnabled() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  void compruebaMarca();
};

}  // namespace sino
