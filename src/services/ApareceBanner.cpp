/*
 * Shows the banner object if it is set and hidden, and plays the sound on every call, even when
 * the banner is already showing.
 */
#include "services/ApareceBanner.h"

#include "api/describe.h"

namespace sino {

void ApareceBanner::Aparece() {
  if (SceneObject* b = banner.get(); b && !b->shown()) b->show();
  if (AudioChannel* s = audioSource.get()) s->playOnce(sonido);
}

void ApareceBanner::describe(Describe<ApareceBanner>& d) {
  d.field<&ApareceBanner::banner>("banner")
      .field<&ApareceBanner::sonido>("sonido")
      .field<&ApareceBanner::audioSource>("audioSource")
      .op<&ApareceBanner::Aparece>("Aparece");
}

}  // namespace sino
