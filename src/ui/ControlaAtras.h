// The device's back key (Escape on the desktop) on a screen or popup: when
// it goes down, `botonAtrasActivo` is pressed as a tap would press it. Of
// several screens and popups shown at once, only the one drawn on top acts,
// so the back key closes an open popup and leaves the screen under it alone.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ControlaAtras : public Behaviour {
 public:
  static void describe(Describe<ControlaAtras>& d);
  Ref<Button> botonAtrasActivo;  // may be empty: the back key does nothing here
  void eachFrame(float dt) override;
  // Presses the button on `boton` (nothing when it is hidden or not usable).
  void AtrasMovil(SceneObject* boton);

 private:
  // Whether this is the last drawn shown back-key behaviour.
  bool arriba() const;
  // The frame (plus one) whose back key a back-key behaviour has acted on.
  static std::uint64_t atendidoEnFrame_;
};

}  // namespace sino
