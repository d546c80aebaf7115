// Keyboard play on the pad screen: each letter or digit of `teclas`, in
// order, plays the pad button of the same position in the pad shown under
// `zona` (as a tap would), and is written on that button's key label. The
// back key is the screen's own (its back-key behaviour presses the exit).
#pragma once

#include <string>
#include <vector>

#include "api/scene.h"

namespace sino {

class TecladoPad : public Behaviour {
 public:
  static void describe(Describe<TecladoPad>& d);
  Ref<SceneObject> zona;      // where the live pad is
  std::string teclas;         // the keys, one per button, in button order
  std::string etiquetaTecla;  // the child of each button that shows its key
  void eachFrame(float dt) override;

 private:
  // The buttons of the live pad, in order; relabelled when the pad changes.
  std::vector<SceneObject*> botones();
  Ref<SceneObject> padRotulado_;
};

}  // namespace sino
