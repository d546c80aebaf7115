#include "quiz/ConfiguraPregunta.h"

#include "platform/system.h"
#include "quiz/BotonJuego.h"

namespace sino {

shareWindow* shareWindow::instance = nullptr;

void GridRandom::onEnabled() {
  if (collected_) return;
  collected_ = true;
  if (SceneObject* c = contenedorDeBotones.get()) {
    numeroDeBotones = c->childCount();
    logos.clear();
    for (BotonJuego* b : c->allBelow<BotonJuego>(true)) logos.push_back(b);
  }
}

void OpenUrl::AbrirUrl() { system().openLink(urlLink); }

}  // namespace sino
