// Where interface objects are on the 1080 x 1920 reference canvas. The
// renderer and the pointer input share these rules so that what is drawn is
// what is hit:
//  - an object's rectangle is its parent's rectangle origin + rect.x/y +
//    transform.position.x/y, of size rect.w/h;
//  - transform.scale scales the object about its rectangle's centre and is
//    inherited by its children (scales multiply) when drawn; the pointer and
//    the focus take every object where it rests, at scale 1, so a button
//    that grows in, pops or shrinks is hit on its layout rectangle;
//  - an object with rect.w == 0 and rect.h == 0 that has children is a plain
//    container and takes its parent's size (its offset still applies);
//  - a ScrollView clips its subtree to its own rectangle;
//  - draw order is depth first, siblings in order (later on top); inactive
//    objects and their subtrees are skipped.
// Rotation is not applied.
#pragma once

#include <functional>

#include "api/scene.h"

namespace sino {

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool covers(const ScreenRect& o) const {
    return o.x >= x - 0.5f && o.y >= y - 0.5f && o.x + o.w <= x + w + 0.5f && o.y + o.h <= y + h + 0.5f;
  }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  ScreenRect intersect(const ScreenRect& o) const;
  bool operator==(const ScreenRect&) const = default;
};

// The mapping of an object's local coordinates (0,0 = its rectangle's
// top-left corner) to the canvas, and the part of the canvas its subtree may
// draw on.
struct UiFrame {
  float ox = 0, oy = 0;  // canvas position of the local origin
  float sx = 1, sy = 1;  // canvas units per local unit
  float w = 0, h = 0;    // the rectangle's size in local units
  ScreenRect clip;       // where the subtree is visible
  ScreenRect rect() const { return {ox, oy, w * sx, h * sy}; }
};

// The frame of the scene root: the whole reference canvas.
UiFrame canvasFrame();

// The frame of `object` placed in its parent's frame. `extraScale` multiplies
// the object's own scale (the renderer uses it for a pressed button).
UiFrame childFrame(const UiFrame& parent, const SceneObject& object, float extraScale = 1);

// The frame of `object`, computed from the root down through its parents.
UiFrame frameOf(const SceneObject& object);

// The same with every transform scale taken as 1: where the object rests.
UiFrame restingChildFrame(const UiFrame& parent, const SceneObject& object);
UiFrame restingFrameOf(const SceneObject& object);

struct UiWalkOptions {
  // A pressed button shrinks by its pressedScale (drawing only; hit tests
  // use the resting geometry so that a press does not move the target).
  bool pressedScale = false;
  // Every transform scale taken as 1 (the pointer's and the focus's geometry).
  bool resting = false;
  // Inside a scrolling view, an object whose rectangle (not pressed) lies
  // wholly outside the view is skipped with its subtree (neither `enter`
  // nor `leave` sees them); an empty rectangle is never skipped.
  bool skipScrolledOut = false;
};

// Visits every active object under `root` (not `root` itself) in draw order
// with its frame. `enter` returns false to skip the object's children;
// `leave` (optional) runs after the children. Neither may release an object
// (destroyed objects stay in memory to the end of the frame, so destroying
// is safe); the child lists are read in place, not copied.
void walkUi(SceneObject& root, const UiWalkOptions& options,
            const std::function<bool(SceneObject&, const UiFrame&)>& enter,
            const std::function<void(SceneObject&, const UiFrame&)>& leave = {});

}  // namespace sino
