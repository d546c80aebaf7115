#include "ui/register.h"

#include "ui/ControlaAtras.h"
#include "ui/InitCanvas.h"

namespace sino {

void describeUi(Registry& reg) {
  reg.add("ControlaAtras", ControlaAtras::describe);
  reg.add("InitCanvas", InitCanvas::describe);
}

}  // namespace sino
