#include "ui/register.h"

#include "ui/CanvasScaleScreen.h"
#include "ui/ControlaAtras.h"
#include "ui/InitCanvas.h"

namespace sino {

void describeUi(Registry& reg) {
  reg.add("ControlaAtras", ControlaAtras::describe);
  reg.add("InitCanvas", InitCanvas::describe);
  reg.add("CanvasScaleScreen", CanvasScaleScreen::describe);
}

}  // namespace sino
