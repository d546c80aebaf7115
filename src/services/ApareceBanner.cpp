#include "services/ApareceBanner.h"

namespace sino {

void ApareceBanner::Aparece() {
  if (SceneObject* b = banner.get(); b && !b->shown()) b->show();
  if (AudioChannel* s = audioSource.get()) s->playOnce(sonido);
}

}  // namespace sino
