// An object of the remove joker that this yes-or-no game does not show.
#pragma once

#include "api/scene.h"

namespace sino {

class QuitarElementoComodin : public Behaviour {
 public:
  static void describe(Describe<QuitarElementoComodin>& d);
  void beforeFirstFrame() override { CompruebaQuitarComodines(); }
  void CompruebaQuitarComodines();
};

}  // namespace sino
