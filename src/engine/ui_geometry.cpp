#include "engine/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "api/ui.h"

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
// The frame of `o` in its parent's at scales kx and ky, its clip still the
// parent's.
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
  return f;
}

// The frame of `o` at its own scale times `extraScale`, its clip still the
// parent's.
UiFrame scaled(const UiFrame& parent, const SceneObject& o, float extraScale) {
  return placed(parent, o, std::fabs(o.transform.scale.x) * extraScale,
                std::fabs(o.transform.scale.y) * extraScale);
}

UiFrame clipped(UiFrame f, const SceneObject& o) {
  if (o.get<ScrollView>()) f.clip = f.clip.intersect(f.rect());
  return f;
}
}  // namespace

UiFrame childFrame(const UiFrame& parent, const SceneObject& o, float extraScale) {
  return clipped(scaled(parent, o, extraScale), o);
}

UiFrame restingChildFrame(const UiFrame& parent, const SceneObject& o) {
  return clipped(placed(parent, o, 1, 1), o);
}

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
// A rectangle that is not empty and shares no part with `clip`.
bool outside(const ScreenRect& r, const ScreenRect& clip) {
  return !r.empty() &&
         !(r.x < clip.right() && clip.x < r.right() && r.y < clip.bottom() && clip.y < r.bottom());
}

float pressScale(const SceneObject& o, const UiWalkOptions& options) {
  if (!options.pressedScale || !o.mayHave(Component::Kind::Button)) return 1;
  for (auto& c : o.components())
    if (auto* b = componentAs<Button>(c.get()); b && !c->destroyed() && b->enabled() && b->pressed)
      return b->pressedScale;
  return 1;
}

struct Walk {
  const UiWalkOptions& options;
  const std::function<bool(SceneObject&, const UiFrame&)>& enter;
  const std::function<void(SceneObject&, const UiFrame&)>& leave;
  ScreenRect canvas;

  void visit(SceneObject& o, const UiFrame& parent) const {
    if (o.destroyed() || !o.shown()) return;
    // Inside a scrolling view (its clip narrower than the canvas), an object
    // whose rectangle (at its own scale, not pressed) lies outside the view
    // goes with its subtree before any of its components is looked at: a
    // long list costs little more than the rows in view.
    bool test = options.skipScrolledOut && !(parent.clip == canvas);
    UiFrame f;
    if (options.resting) {
      // The frame tested is the frame used, so it is placed once.
      f = placed(parent, o, 1, 1);
      if (test && outside(f.rect(), parent.clip)) return;
      f = clipped(f, o);
    } else {
      if (test && outside(scaled(parent, o, 1).rect(), parent.clip)) return;
      f = childFrame(parent, o, pressScale(o, options));
    }
    // No copy of the child list: indices are read afresh, so a list that
    // grows or is reordered on the way is still read safely.
    if (enter(o, f))
      for (std::size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i], f);
    if (leave) leave(o, f);
  }
};
}  // namespace

void walkUi(SceneObject& root, const UiWalkOptions& options,
            const std::function<bool(SceneObject&, const UiFrame&)>& enter,
            const std::function<void(SceneObject&, const UiFrame&)>& leave) {
  UiFrame f = canvasFrame();
  Walk walk{options, enter, leave, f.clip};
  for (std::size_t i = 0; i < root.children().size(); ++i) walk.visit(*root.children()[i], f);
}

}  // namespace sino
