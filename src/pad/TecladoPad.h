// Keyboard play on the pad screen: each letter or digit of `teclas`, in
// order, plays the pad button of the same position in the pad shown under
// `zona` (as a tap would), and is written on that button's key label; the
// back key (Escape) presses the exit button.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace sino {

class TecladoPad : public Behaviour {
 public:
  static void describe(Describe<TecladoPad>& d);
  Ref<SceneObject> zona;           // where the live pad is
  std::string teclas;              // the keys, one per button, in button order
  std::string etiquetaTecla;       // the child of each button that shows its key
  Ref<SceneObject> botonSalir;     // pressed by the back key
  void eachFrame(float dt) override;

 private:
  // The buttons of the live pad, in order; relabelled when the pad changes.
  std::vector<SceneObject*> botones();
  Ref<SceneObject> padRotulado_;
};

}  // namespace sino
