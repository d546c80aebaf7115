#include "quiz/GridRandom.h"

#include "quiz/BotonJuego.h"

namespace sino {

void GridRandom::onEnabled() {
  if (collected_) return;
  collected_ = true;
  if (SceneObject* c = contenedorDeBotones.get()) {
    numeroDeBotones = c->childCount();
    logos.clear();
    for (BotonJuego* b : c->allBelow<BotonJuego>(true)) logos.push_back(b);
  }
}

}  // namespace sino
