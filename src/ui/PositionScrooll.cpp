#include "ui/PositionScrooll.h"

#include "api/describe.h"

namespace sino {

void PositionScrooll::onCreated() {
  if (!scrollVertcal) scrollVertcal = object()->get<Scrollbar>();
}

void PositionScrooll::beforeFirstFrame() {
  Scrollbar* bar = scrollVertcal.get();
  if (!bar) return;
  bar->value = 1;
  // A bar shows where its view is: the view goes to the top too, or the bar
  // would be set back on the next frame.
  for (Component* c : scene().liveComponents())
    if (auto* view = dynamic_cast<ScrollView*>(c); view && view->verticalScrollbar.get() == bar)
      view->scrollFraction = 1;
}

void PositionScrooll::describe(Describe<PositionScrooll>& d) {
  d.field<&PositionScrooll::scrollVertcal>("scrollVertcal");
}

}  // namespace sino
