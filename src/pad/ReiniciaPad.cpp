#include "pad/ReiniciaPad.h"

#include "api/describe.h"
#include "pad/ConfiguraPad.h"

namespace sino {

// Before any pad has wired this button there is nothing to restart.
void ReiniciaPad::Reinicia() {
  if (ConfiguraPad* p = botonMenuPad.get()) p->ReiniciaPad();
}

void ReiniciaPad::describe(Describe<ReiniciaPad>& d) {
  d.field<&ReiniciaPad::botonMenuPad>("botonMenuPad").op<&ReiniciaPad::Reinicia>("Reinicia");
}

}  // namespace sino
