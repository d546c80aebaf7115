#include "services/ApareceBanner.h"

namespace sino {

void ApareceBanner::Aparece() {
  if (GameObject* b = banner.get(); b && !b->activeSelf()) b->SetActive(true);
  if (AudioSource* s = audioSource.get()) s->PlayOneShot(sonido);
}

}  // namespace sino
