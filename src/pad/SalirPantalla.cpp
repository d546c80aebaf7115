/*
 * Leaves the pad screen: destroys the copy that ConfiguraPad stored in prefabTemporal, then asks
 * the app shell, if there is one, to go back.
 */
#include "pad/SalirPantalla.h"

#include "api/describe.h"
#include "shell/IniciandoApp.h"

namespace sino {

void SalirPantalla::SalirSequenciador() {
  if (SceneObject* copia = prefabTemporal.get()) scene().destroyNow(copia);
  if (IniciandoApp* app = IniciandoApp::instance) app->SalirDePartida();
}

void SalirPantalla::describe(Describe<SalirPantalla>& d) {
  d.field<&SalirPantalla::prefabTemporal>("prefabTemporal")
      .op<&SalirPantalla::SalirSequenciador>("SalirSequenciador");
}

}  // namespace sino
