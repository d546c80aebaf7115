// Remembers where a scrolling list was: `UltimaPosicionY` notes the canvas
// y of `contentScroll` (bound where the list is left), `ActualizaUltimaPos`
// puts it back there (bound where the list is opened again). A list that was
// never left keeps its own first scroll. The scrolling view around the
// content is moved with it, so the place holds; it is held once more after
// the next frame's behaviours have run, so a list that scrolls itself when
// shown still opens where the player left it. The value lives in memory only.
#pragma once

#include "api/scene.h"

namespace sino {

class UltimaPosicionScrollVertical : public Behaviour {
 public:
  static void describe(Describe<UltimaPosicionScrollVertical>& d);
  Ref<SceneObject> contentScroll;  // the content of a scrolling view
  float ultimaPosY = 0;            // canvas y of the content
  bool activarUltimaPos = false;

  void beforeFirstFrame() override;
  void UltimaPosicionY();
  void ActualizaUltimaPos();

 private:
  void mover();
  Routine sostener();
  bool recordada_ = false;  // UltimaPosicionY has noted a place
};

}  // namespace sino
