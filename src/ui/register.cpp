#include "ui/register.h"

#include "ui/AbrirEscena.h"
#include "ui/CanvasScaleScreen.h"
#include "ui/ControlaAtras.h"
#include "ui/InitCanvas.h"
#include "ui/OpenScene.h"

namespace sino {

void describeUi(Registry& reg) {
  reg.add("ControlaAtras", ControlaAtras::describe);
  reg.add("InitCanvas", InitCanvas::describe);
  reg.add("CanvasScaleScreen", CanvasScaleScreen::describe);
  reg.add("OpenScene", OpenScene::describe);
  reg.add("AbrirEscena", AbrirEscena::describe);
}

}  // namespace sino
