// 2D trigger contacts: each frame, every pair of active box colliders whose
// boxes overlap and did not overlap on the frame before is a new contact;
// the behaviours on both objects hear onContact with the other.
#include "api/contacts2d.h"

#include <algorithm>
#include <set>
#include <utility>

#include "api/describe.h"
#include "engine/components_of.h"
#include "engine/frame_systems.h"
#include "engine/ui_geometry.h"

namespace sino {

namespace {

// The box on the canvas where the object is drawn (the same placement
// rules as drawing and pointer input), then the collider's own offset and
// size in the object's units.
Rect boxOf(const ContactBox& c) {
  const SceneObject* o = c.object();
  UiFrame f = frameOf(*o);
  float w = c.size.x > 0 ? c.size.x : f.w;
  float h = c.size.y > 0 ? c.size.y : f.h;
  return {f.ox + c.offset.x * f.sx, f.oy + c.offset.y * f.sy, w * f.sx, h * f.sy};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void tell(SceneObject* target, SceneObject* other) {
  std::vector<Component*> listeners;
  for (auto& c : target->components())
    if (!c->destroyed()) listeners.push_back(c.get());
  for (Component* c : listeners)
    if (c->runsEachFrame()) c->onContact(*other);
}

}  // namespace

void ContactBox::describe(Describe<ContactBox>& d) {
  d.field<&ContactBox::offset>("offset").field<&ContactBox::size>("size");
}

void addContactSystem(Runtime& runtime) {
  auto touching = std::make_shared<std::set<std::pair<const void*, const void*>>>();
  auto contacts = [&runtime, touching, colliders = ComponentsOf<ContactBox>()](double) mutable {
    std::vector<ContactBox*> boxes;
    std::vector<Rect> placed;  // each box placed once per frame
    for (ContactBox* b : colliders.in(runtime))
      if (!b->destroyed() && b->runsEachFrame()) {
        boxes.push_back(b);
        placed.push_back(boxOf(*b));
      }
    std::set<std::pair<const void*, const void*>> now;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> began;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (boxes[i]->object() == boxes[j]->object()) continue;
        if (!overlap(placed[i], placed[j])) continue;
        const void* a = boxes[i];
        const void* b = boxes[j];
        std::pair<const void*, const void*> key = a < b ? std::pair{a, b} : std::pair{b, a};
        now.insert(key);
        if (!touching->count(key)) began.emplace_back(boxes[i]->object(), boxes[j]->object());
      }
    *touching = std::move(now);
    for (auto& [a, b] : began) {
      if (a && b) tell(a.get(), b.get());
      if (a && b) tell(b.get(), a.get());
    }
  };
  // Boxes move only by other work of the frame: the system has none of its own.
  runtime.addFrameSystem(std::move(contacts), [] { return false; });
}

}  // namespace sino
