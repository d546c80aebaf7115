/*
 * Publishes the `esCorrecto` flag to the describe system under its own name.
 */
#include "quiz/BotonComprueba.h"

#include "api/describe.h"

namespace sino {

void BotonComprueba::describe(Describe<BotonComprueba>& d) {
  d.field<&BotonComprueba::esCorrecto>("esCorrecto");
}

}  // namespace sino
