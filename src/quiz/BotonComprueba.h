// A companion of the question views that marks an answer as right; it has
// no behaviour of its own.
#pragma once

#include "api/scene.h"

namespace sino {

class BotonComprueba : public Behaviour {
 public:
  static void describe(Describe<BotonComprueba>& d);
  bool esCorrecto = false;
};

}  // namespace sino
