#include "quiz/ConfiguraPregunta.h"

#include "platform/system.h"
#include "quiz/BotonJuego.h"

namespace sino {

shareWindow* shareWindow::instance = nullptr;

void GridRandom::OnEnable() {
  if (collected_) return;
  collected_ = true;
  if (GameObject* c = contenedorDeBotones.get()) {
    numeroDeBotones = c->childCount();
    logos.clear();
    for (BotonJuego* b : c->GetComponentsInChildren<BotonJuego>(true)) logos.push_back(b);
  }
}

void OpenUrl::AbrirUrl() { system().openURL(urlLink); }

}  // namespace sino
