#include "shell/AvisoGuardado.h"

#include "api/describe.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

void AvisoGuardado::onCreated() {
  if (SceneObject* a = aviso.get()) a->hide();
}

void AvisoGuardado::eachFrame(float) {
  SceneObject* a = aviso.get();
  if (!a) return;
  if (!avisado_) {
    if (scene().services().settings().savesChanges()) return;
    avisado_ = true;
    ocultarEn_ = scene().time() + segundos;
    log("AvisoGuardado: el progreso no se puede guardar");
    a->show();
  } else if (a->shown() && scene().time() >= ocultarEn_) {
    a->hide();
  }
}

void AvisoGuardado::describe(Describe<AvisoGuardado>& d) {
  d.field<&AvisoGuardado::aviso>("aviso").field<&AvisoGuardado::segundos>("segundos");
}

}  // namespace sino
