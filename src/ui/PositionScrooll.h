// Puts a vertical scroll bar (and the scrolling view it follows) at the top
// before the first frame.
#pragma once

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

// "Scrooll": the layout's spelling, kept; the plain word is "Scroll".
class PositionScrooll : public Behaviour {
 public:
  static void describe(Describe<PositionScrooll>& d);
  // "Vertcal": the layout's spelling, kept; the plain word is "Vertical".
  Ref<Scrollbar> scrollVertcal;  // empty: the scroll bar on this object
  void onCreated() override;
  void beforeFirstFrame() override;
};

}  // namespace sino
