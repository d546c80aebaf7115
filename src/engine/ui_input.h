// Pointer and keyboard input on the widget model, without any device: the
// window front end feeds pointer events in canvas coordinates and navigation
// keys; this finds the button under the pointer, keeps the hover, press and
// focus flags of the buttons, raises their events, scrolls scrolling views
// and moves the keyboard focus.
//
// Hit test: the topmost (last drawn) shown object under the pointer that
// catches it (an enabled Image with catchesPointer, an enabled RawPicture,
// or a Button) takes the pointer; from it the nearest enabled, usable
// Button up the parents is the one hit. Texts never block. An object outside
// the rectangle of an enclosing ScrollView cannot be hit.
//
// Focus: usable buttons shown in the tree, not covered by a later drawn
// object that catches the pointer, outside their own subtree, spanning the whole button
// (a popup's backdrop covers everything under it, so focus stays inside an
// open popup), in reading order: rows top to bottom, each row left to right.
//
// When no button has the focus (at the start, after the screen or popup
// under the focus went away), the first button of what is shown takes it,
// so Enter works without Tab: the first in reading order among the large
// ones (at least half the area of the largest), so that a small bar button
// along the top (music, leave the game) is not the one Enter presses; only
// buttons seen whole count, so a list scrolled down keeps its place.
//
// Dragging: a press on a usable Slider (or its handle) moves its value to
// the pointer along its width, and on while the pointer moves; a press on a
// button with `onDrag` calls raises them at once and at each move until the
// pointer comes up (no tap, no scrolling). Neither scrolls a view. A
// slider that carries a button takes the focus like one; focused, Left and
// Right move it to the next tenth.
//
// Keyboard scrolling: Page Up / Page Down move the scrolling view around the
// focused button (else the last drawn one shown) by most of its height; Up /
// Down scroll that view by a wheel step where no button lies beyond the
// focus in that direction (locked level tiles cannot take the focus).
#pragma once

#include <vector>

#include "api/input.h"
#include "api/ui.h"
#include "engine/runtime.h"
#include "engine/ui_geometry.h"

namespace sino {

class UiInput {
 public:
  using Nav = NavKey;

  // Canvas units the pointer travels before a press inside a scrolling view
  // becomes a drag that scrolls it.
  static constexpr float kDragThreshold = 24;
  // Canvas units one wheel notch scrolls.
  static constexpr float kWheelStep = 160;
  // How far Left / Right move a focused slider.
  static constexpr float kSliderStep = 0.1f;

  explicit UiInput(Runtime& runtime) : runtime_(runtime) {}

  void pointerMove(Vec2 canvas);
  void pointerDown(Vec2 canvas);
  void pointerUp(Vec2 canvas);
  // The pointer left the window, or a touch ended: nothing is hovered.
  void pointerLeave();
  // Wheel notches at the pointer; positive scrolls towards the top.
  void wheel(Vec2 canvas, float notches);
  // Back is not the interface's: the frame's record carries it to the game
  // (FrameInput::back), so here it does nothing.
  void navigate(Nav nav);
  // Presses the usable Settings button the focus may visit now (the
  // menu's), moving the focus onto it first so the ring shows what was
  // pressed; nothing when none is shown.
  void openSettings();
  // The record's events, in order (the frame's input step).
  void take(const FrameInput& in);

  // Once per frame after the frame step: drops hover, press and focus from
  // buttons that went away or cannot be used, gives the focus to the first
  // button when none has it, and hovers what moved under a still pointer.
  void update();

  Button* hovered() const { return hovered_.get(); }
  Button* focused() const { return focused_.get(); }
  // Moves the focus onto `b` (a button of focusOrder()).
  void focusOn(Button* b) { setFocused(b); }
  // The object that takes the pointer at `canvas` (see above), or null.
  SceneObject* hitObject(Vec2 canvas) const;
  // The button hit at `canvas`, or null.
  Button* buttonAt(Vec2 canvas) const;
  // The buttons the keyboard focus may visit, in reading order.
  std::vector<Button*> focusOrder() const;

 private:
  struct Drawn {
    SceneObject* object;
    ScreenRect rect;
    ScreenRect clip;
    bool blocks;
    Button* button;          // a usable button on this object
    std::size_t subtreeEnd;  // index after the last descendant
  };
  using DrawList = std::vector<Drawn>;
  // What is drawn now, in drawing order, rows scrolled out of view left out
  // as the renderer leaves them out. Within one input step (the record's
  // events, or the update) the list is made once and kept until something
  // the step does may move or change the tree (a raised event, a scroll, a
  // slider's value), so the next event sees what that changed; outside a
  // step every call makes it afresh.
  const DrawList& drawList() const;
  // The same with every row of a scrolling list, in view or not.
  DrawList wholeList() const;
  void build(DrawList& out, bool skipScrolledOut) const;
  void changed() { listValid_ = false; }
  // Marks an input step while it lives.
  class Step {
   public:
    explicit Step(const UiInput& ui);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    const UiInput& ui_;
  };
  // Whether the entry at `i` is covered by an object drawn later that
  // takes the pointer.
  static bool coveredIn(const DrawList& list, std::size_t i);
  // Whether `b` is among the buttons focusOrderIn(list) would give.
  static bool inFocusOrder(const DrawList& list, const Button* b);
  static SceneObject* hitIn(const DrawList& list, Vec2 canvas);
  static Button* buttonIn(const DrawList& list, Vec2 canvas);
  static ScrollView* scrollIn(const DrawList& list, Vec2 canvas);
  // The usable slider that takes the pointer at `canvas`, or null.
  static Slider* sliderIn(const DrawList& list, Vec2 canvas);
  // Moves the slider being dragged to the pointer.
  void slideTo(Vec2 canvas);
  static std::vector<Button*> focusOrderIn(const DrawList& list);
  // The button that takes the focus when none has it (see above).
  static Button* firstButtonIn(const DrawList& list);
  void setHovered(Button* b);
  void setFocused(Button* b);
  void release();
  void scrollIntoView(Button& b);
  // The scrolling view the keyboard moves (see above), or null.
  ScrollView* keyboardScroll() const;
  // Scrolls `s` by `canvasUnits` (positive shows what lies further down).
  void scrollCanvas(ScrollView& s, float canvasUnits);
  // The scrolling view a drag or the wheel at `canvas` moves: one drawn
  // above the object hit (over a gap between its rows), else the one around
  // the object hit.
  ScrollView* scrollAt(Vec2 canvas) const;

  Runtime& runtime_;
  mutable DrawList list_;
  mutable std::vector<std::size_t> open_;  // entries whose subtree is being walked
  mutable bool inStep_ = false;
  mutable bool listValid_ = false;
  Ref<Button> hovered_;
  Ref<Button> pressed_;
  Ref<Button> focused_;
  Ref<ScrollView> dragScroll_;
  Ref<Slider> sliding_;     // a slider pressed and not yet let go
  Ref<Button> dragButton_;  // a button with onDrag calls pressed and not yet let go
  bool down_ = false;
  bool dragging_ = false;
  bool pointerInside_ = false;
  Vec2 pointer_;
  Vec2 downAt_;
};

}  // namespace sino
