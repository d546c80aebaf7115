#include "engine/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui.h"

namespace sino {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
  float l = std::max(x, o.x), t = std::max(y, o.y);
  float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

UiFrame canvasFrame() {
  Vec2 size = screenSize();
  UiFrame f;
  f.w = size.x;
  f.h = size.y;
  f.clip = {0, 0, size.x, size.y};
  return f;
}

namespace {
UiFrame placed(const UiFrame& parent, const SceneObject& o, float kx, float ky) {
  float w = o.rect.w, h = o.rect.h;
  if (w == 0 && h == 0 && o.childCount() > 0) {
    w = parent.w;
    h = parent.h;
  }
  float x = o.rect.x + o.transform.position.x;
  float y = o.rect.y + o.transform.position.y;
  UiFrame f;
  // Scaling about the centre: the local origin moves towards the centre by
  // (1 - k) of the half size.
  f.ox = parent.ox + parent.sx * (x + w * 0.5f * (1 - kx));
  f.oy = parent.oy + parent.sy * (y + h * 0.5f * (1 - ky));
  f.sx = parent.sx * kx;
  f.sy = parent.sy * ky;
  f.w = w;
  f.h = h;
  f.clip = parent.clip;
  if (o.get<ScrollView>()) f.clip = f.clip.intersect(f.rect());
  return f;
}
}  // namespace

UiFrame childFrame(const UiFrame& parent, const SceneObject& o, float extraScale) {
  return placed(parent, o, std::fabs(o.transform.scale.x) * extraScale, std::fabs(o.transform.scale.y) * extraScale);
}

UiFrame restingChildFrame(const UiFrame& parent, const SceneObject& o) { return placed(parent, o, 1, 1); }

UiFrame frameOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o && o->parent(); o = o->parent()) chain.push_back(o);
  UiFrame f = canvasFrame();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(f, **it);
  return f;
}

UiFrame restingFrameOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o && o->parent(); o = o->parent()) chain.push_back(o);
  UiFrame f = canvasFrame();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = restingChildFrame(f, **it);
  return f;
}

namespace {
float pressScale(const SceneObject& o, const UiWalkOptions& options) {
  if (!options.pressedScale) return 1;
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<Button*>(c.get()); b && !c->destroyed() && b->enabled() && b->pressed)
      return b->pressedScale;
  return 1;
}

void walk(SceneObject& o, const UiFrame& parent, const UiWalkOptions& options,
          const std::function<bool(SceneObject&, const UiFrame&)>& enter,
          const std::function<void(SceneObject&, const UiFrame&)>& leave) {
  if (o.destroyed() || !o.shown()) return;
  UiFrame f = options.resting ? restingChildFrame(parent, o) : childFrame(parent, o, pressScale(o, options));
  if (enter(o, f)) {
    // The children may be reordered by what runs in `enter`; walk a copy.
    auto kids = o.children();
    for (auto& k : kids) walk(*k, f, options, enter, leave);
  }
  if (leave) leave(o, f);
}
}  // namespace

void walkUi(SceneObject& root, const UiWalkOptions& options,
            const std::function<bool(SceneObject&, const UiFrame&)>& enter,
            const std::function<void(SceneObject&, const UiFrame&)>& leave) {
  UiFrame f = canvasFrame();
  auto kids = root.children();
  for (auto& k : kids) walk(*k, f, options, enter, leave);
}

}  // namespace sino
