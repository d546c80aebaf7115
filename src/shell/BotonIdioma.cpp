#include "shell/BotonIdioma.h"

#include "api/describe.h"
#include "shell/CambiaIdioma.h"

namespace sino {

void BotonIdioma::compruebaMarca() {
  if (SceneObject* ok = objetoOk.get())
    ok->setShown(idiomaGuardado(scene().services().settings()) == idiomaBoton);
}

// The list is a popup, hidden while the language may change: the mark is
// right at the moment it appears.
void BotonIdioma::onEnabled() {
  compruebaMarca();
}

// Hidden before the first frame; the per-frame check of the same frame shows
// it again when this is the language in force.
void BotonIdioma::beforeFirstFrame() {
  if (SceneObject* ok = objetoOk.get()) ok->hide();
}

void BotonIdioma::eachFrame(float) {
  compruebaMarca();
}

void BotonIdioma::describe(Describe<BotonIdioma>& d) {
  d.field<&BotonIdioma::objetoOk>("objetoOk").field<&BotonIdioma::idiomaBoton>("idiomaBoton");
}

}  // namespace sino
