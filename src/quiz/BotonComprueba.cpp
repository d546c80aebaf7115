/*
 * Exposes the flag esCorrecto by name through its description.
 */
#include "quiz/BotonComprueba.h"

#include "platform/describe.h"

namespace sino {

void BotonComprueba::describe(Describe<BotonComprueba>& d) {
  d.field<&BotonComprueba::esCorrecto>("esCorrecto");
}

}  // namespace sino
