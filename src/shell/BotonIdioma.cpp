#include "shell/BotonIdioma.h"

#include "shell/CambiaIdioma.h"

namespace sino {

void BotonIdioma::compruebaMarca() {
  if (GameObject* ok = objetoOk.get()) ok->SetActive(idiomaGuardado() == idiomaBoton);
}

// The list is a popup, hidden while the language may change: the mark is
// right at the moment it appears.
void BotonIdioma::OnEnable() { compruebaMarca(); }

// Hidden before the first frame; the per-frame check of the same frame shows
// it again when this is the language in force.
void BotonIdioma::Start() {
  if (GameObject* ok = objetoOk.get()) ok->SetActive(false);
}

void BotonIdioma::Update() { compruebaMarca(); }

}  // namespace sino
