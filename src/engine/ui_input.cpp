/*
 * Turns a frame's pointer, wheel and navigation events into hovering, presses, slider values,
 * scrolling and keyboard focus. The tree is flattened into a list in draw order, and hit tests
 * search it from the end so that the topmost object wins. take handles the events in order, while
 * update drops held widgets that can no longer be used and refreshes hover and focus. Both open a
 * Step, within which a valid list is reused; outside one, drawList builds it afresh. The pointer's
 * list leaves out rows scrolled out of view, while the focus order is taken from the whole tree.
 */
#include "engine/ui_input.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace sino {

namespace {

// The same conditions as in Button::press, with null allowed, so a button that passes here is one
// whose press would run.
bool usable(const Button* b) {
  return b && b->usable && b->runsEachFrame();
}

// The first live, enabled component of kind K on `o`.
template <class K>
K* enabledOn(const SceneObject& o) {
  // A quick refusal before the components are searched.
  if (!o.mayHave(kindOf<K>)) return nullptr;
  for (auto& c : o.components())
    if (c->kind() == kindOf<K> && !c->destroyed() && c->enabled()) return static_cast<K*>(c.get());
  return nullptr;
}

Button* buttonOn(const SceneObject& o) {
  return enabledOn<Button>(o);
}

// Unlike enabledOn, this passes over a slider that is not usable and goes on to the next one on
// the object.
Slider* sliderOn(const SceneObject& o) {
  if (!o.mayHave(Component::Kind::Slider)) return nullptr;
  for (auto& c : o.components())
    if (c->kind() == Component::Kind::Slider && !c->destroyed() && c->enabled())
      if (auto* s = static_cast<Slider*>(c.get()); s->usable) return s;
  return nullptr;
}

// One pass over the components: the enabled button on `o` (usable or
// not), and whether `o` takes the pointer.
struct PointerRole {
  Button* button = nullptr;
  bool blocks = false;
};
PointerRole pointerRoleOf(const SceneObject& o) {
  using Kind = Component::Kind;
  PointerRole role;
  // An object with none of these kinds can neither hold a button nor take the pointer.
  if (!o.mayHave(Kind::Button) && !o.mayHave(Kind::Slider) && !o.mayHave(Kind::Image) &&
      !o.mayHave(Kind::RawPicture))
    return role;
  for (auto& c : o.components()) {
    if (c->destroyed() || !c->enabled()) continue;
    switch (c->kind()) {
      case Kind::Button:
        // The first enabled button wins, as in buttonOn.
        if (!role.button) role.button = static_cast<Button*>(c.get());
        // A button that is not usable still blocks, so a press on it does not reach what lies
        // beneath.
        role.blocks = true;
        break;
      case Kind::Slider:
        // A slider that is not usable lets the pointer through, unless another component blocks
        // it.
        if (static_cast<const Slider*>(c.get())->usable) role.blocks = true;
        break;
      case Kind::Image:
        if (static_cast<const Image*>(c.get())->catchesPointer) role.blocks = true;
        break;
      case Kind::RawPicture:
        role.blocks = true;
        break;
      default:
        break;
    }
  }
  return role;
}

// The search starts at the object itself, so an object that carries a view finds its own.
ScrollView* scrollAbove(SceneObject* o) {
  for (; o; o = o->parent())
    if (ScrollView* s = enabledOn<ScrollView>(*o)) return s;
  return nullptr;
}

float centreX(const ScreenRect& r) {
  return r.x + r.w / 2;
}
float centreY(const ScreenRect& r) {
  return r.y + r.h / 2;
}

}  // namespace

void UiInput::build(DrawList& out, bool skipScrolledOut) const {
  out.clear();
  // open_ is a stack of the entries whose subtrees are still being walked. It holds indices, since
  // pointers into the list would break when it grows.
  open_.clear();
  UiWalkOptions resting;
  resting.resting = true;
  resting.skipScrolledOut = skipScrolledOut;
  walkUi(
      runtime_.root(), resting,
      [&](SceneObject& o, const UiFrame& f) {
        // Must come before the push_back, while the size is still the index the new entry will
        // get.
        open_.push_back(out.size());
        PointerRole role = pointerRoleOf(o);
        // A button that is not usable is stored as null, though it may still block. The final 0
        // stands until the subtree has been walked.
        out.push_back({&o, f.rect(), f.clip, role.blocks, usable(role.button) ? role.button : nullptr, 0});
        return true;
      },
      [&](SceneObject&, const UiFrame&) {
        // One past the last descendant: an entry at index 2 with three descendants gets 6.
        // coveredIn relies on this to pass over an object's own subtree.
        out[open_.back()].subtreeEnd = out.size();
        open_.pop_back();
      });
}

const UiInput::DrawList& UiInput::drawList() const {
  if (!inStep_ || !listValid_) {
    build(list_, true);
    // Outside a Step the list stays marked invalid, so the next call builds it again.
    listValid_ = inStep_;
  }
  return list_;
}

// Builds into a list of its own and leaves the pointer's stored list as it is.
UiInput::DrawList UiInput::wholeList() const {
  DrawList out;
  build(out, false);
  return out;
}

// Starts with an invalid list, so nothing from before the step is reused. Steps must not nest: the
// end of an inner one would switch off reuse for the outer one.
UiInput::Step::Step(const UiInput& ui) : ui_(ui) {
  ui_.inStep_ = true;
  ui_.listValid_ = false;
}

UiInput::Step::~Step() {
  ui_.inStep_ = false;
  ui_.listValid_ = false;
}

// The clip is tested as well as the rectangle, so the part of a row cut off by its scrolling view
// cannot be hit.
SceneObject* UiInput::hitIn(const DrawList& list, Vec2 p) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->blocks && it->rect.contains(p) && it->clip.contains(p)) return it->object;
  return nullptr;
}

SceneObject* UiInput::hitObject(Vec2 p) const {
  return hitIn(drawList(), p);
}

ScrollView* UiInput::scrollIn(const DrawList& list, Vec2 p) {
  // From the top down to the object that takes the pointer: a scrolling view
  // drawn above it moves (the gaps between its rows catch nothing, and the
  // screen behind them must not swallow the drag or the wheel); else the
  // view around the object hit.
  SceneObject* hit = hitIn(list, p);
  // If nothing was hit, the whole list is searched, so a view over an empty background can still
  // be scrolled.
  for (auto it = list.rbegin(); it != list.rend() && it->object != hit; ++it)
    if (it->rect.contains(p) && it->clip.contains(p))
      if (ScrollView* s = scrollAbove(it->object); s && s->object() == it->object) return s;
  return hit ? scrollAbove(hit) : nullptr;
}

ScrollView* UiInput::scrollAt(Vec2 p) const {
  return scrollIn(drawList(), p);
}

Slider* UiInput::sliderIn(const DrawList& list, Vec2 p) {
  // The slider itself, or the bar whose handle was hit; a button on the way
  // up keeps the press for itself.
  for (SceneObject* o = hitIn(list, p); o; o = o->parent()) {
    // Tested before the button, so an object with both acts as a slider for the pointer.
    if (Slider* s = sliderOn(*o)) return s;
    if (buttonOn(*o)) return nullptr;
  }
  return nullptr;
}

void UiInput::slideTo(Vec2 p) {
  Slider* s = sliding_.get();
  if (!s || !s->usable || !s->runsEachFrame()) return;
  // Measured with the current scales, not at rest. On a bar drawn from x = 100 and 400 wide, a
  // pointer at 300 gives 0.5; positions beyond the ends are clamped by setValue.
  ScreenRect r = frameOf(*s->object()).rect();
  if (r.w > 0) {
    s->setValue((p.x - r.x) / r.w);
    changed();
  }
}

// The nearest button at or above the hit object decides. If it is not usable the answer is null,
// and buttons further up are not tried.
Button* UiInput::buttonIn(const DrawList& list, Vec2 p) {
  for (SceneObject* o = hitIn(list, p); o; o = o->parent())
    if (Button* b = buttonOn(*o)) return usable(b) ? b : nullptr;
  return nullptr;
}

Button* UiInput::buttonAt(Vec2 p) const {
  return buttonIn(drawList(), p);
}

void UiInput::setHovered(Button* b) {
  Button* old = hovered_.get();
  if (old == b) return;
  // Stored before the handlers run, so code they call sees the new state.
  hovered_ = b;
  changed();
  if (old) {
    old->hovered = false;
    old->onPointerExit.run();
  }
  // The exit handler may have changed what is hovered, so b is touched only if it is still the
  // current one.
  if (b && hovered_.get() == b) {
    b->hovered = true;
    b->onPointerEnter.run();
  }
}

// What the press took hold of decides what a move does: a slider comes first, then a button with
// drag handlers, then a scrolling view. Hover is refreshed when none of these is being dragged.
void UiInput::pointerMove(Vec2 p) {
  Vec2 last = pointer_;
  pointer_ = p;
  pointerInside_ = true;
  runtime_.input().setPointer(p, down_);
  if (down_ && sliding_) return slideTo(p);
  if (down_ && dragButton_) {
    if (Button* b = dragButton_.get(); b && usable(b)) {
      b->onDrag.run();
      changed();
    }
    return;
  }
  if (down_ && !dragging_ && dragScroll_) {
    float dx = p.x - downAt_.x, dy = p.y - downAt_.y;
    // The straight distance from the press, so 3 across and 4 down count as 5. Smaller movements
    // leave the press intact.
    if (std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
      dragging_ = true;
      // Once the drag scrolls, the button under it loses its press, and the release will not run
      // it.
      if (Button* b = pressed_.get()) b->pressed = false;
      pressed_.reset();
      setHovered(nullptr);
      // The first scroll step covers the whole way from the press, so the content does not lag
      // behind by the threshold.
      last = downAt_;
    }
  }
  if (dragging_) {
    if (ScrollView* s = dragScroll_.get()) {
      float scale = restingFrameOf(*s->object()).sy;
      // Content follows the finger: dragging up shows what lies further down.
      if (scale > 0) {
        // Canvas units become the view's own units: at scale 0.5, moving up by 10 scrolls by 20.
        s->scrollBy(-(p.y - last.y) / scale);
        changed();
      }
    }
    return;
  }
  Button* under = buttonAt(p);
  // pressed_ is kept while the pointer is off the button, so coming back shows it pressed again.
  if (Button* b = pressed_.get()) b->pressed = under == b;
  setHovered(under);
}

void UiInput::pointerDown(Vec2 p) {
  pointer_ = downAt_ = p;
  pointerInside_ = true;
  down_ = true;
  dragging_ = false;
  runtime_.input().setPointer(p, true);
  const DrawList& list = drawList();
  // A slider claims the press before scrolling and buttons are considered, so dragging it inside a
  // list does not move the list.
  if (Slider* s = sliderIn(list, p)) {
    sliding_ = s;
    return slideTo(p);
  }
  // Only remembered here. Scrolling begins in pointerMove past the threshold, so the same press
  // can still end on a button.
  dragScroll_ = scrollIn(list, p);
  Button* b = buttonIn(list, p);
  // A button with drag handlers gets the drag instead of the list around it. onDrag runs at once
  // and again on moves; pressed_ is not set, so the release does not call press.
  if (b && !b->onDrag.empty()) {
    dragScroll_.reset();
    dragButton_ = b;
    setHovered(b);
    b->pressed = true;
    b->onDrag.run();
    changed();
    return;
  }
  setHovered(b);
  pressed_ = b;
  if (b) b->pressed = true;
}

void UiInput::pointerUp(Vec2 p) {
  pointer_ = p;
  runtime_.input().setPointer(p, false);
  Button* b = pressed_.get();
  // A press counts if the pointer is released over the button it went down on and did not turn
  // into a scroll. This is worked out before release clears that state.
  bool press = b && !dragging_ && buttonAt(p) == b;
  release();
  if (press) {
    // Runs last, so a handler finds no press or drag still held.
    b->press();
    changed();
  }
}

// Lets go of whatever is held without running any handler; update also uses it to cancel. Hover
// and focus are left alone.
void UiInput::release() {
  if (Button* b = pressed_.get()) b->pressed = false;
  if (Button* b = dragButton_.get()) b->pressed = false;
  pressed_.reset();
  sliding_.reset();
  dragButton_.reset();
  dragScroll_.reset();
  down_ = false;
  dragging_ = false;
}

// While the pointer is down the hover is kept, since the drag may go on outside.
void UiInput::pointerLeave() {
  pointerInside_ = false;
  if (!down_) setHovered(nullptr);
}

void UiInput::scrollCanvas(ScrollView& s, float canvasUnits) {
  float scale = restingFrameOf(*s.object()).sy;
  if (scale > 0) {
    s.scrollBy(canvasUnits / scale);
    changed();
  }
}

// Positive notches scroll towards the top, hence the minus sign.
void UiInput::wheel(Vec2 p, float notches) {
  if (ScrollView* s = scrollAt(p)) scrollCanvas(*s, -notches * kWheelStep);
}

// The view around the focused button comes first; otherwise it is the topmost view in the list
// whose rectangle is not empty.
ScrollView* UiInput::keyboardScroll() const {
  if (Button* b = focused_.get(); usable(b))
    if (ScrollView* s = scrollAbove(b->object())) return s;
  const DrawList& list = drawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (ScrollView* s = scrollAbove(it->object); s && s->object() == it->object && !it->rect.empty())
      return s;
  return nullptr;
}

std::vector<Button*> UiInput::focusOrder() const {
  // Every row of a scrolling list counts, those out of view too: the focus
  // moves onto them and scrolls them into view.
  return focusOrderIn(wholeList());
}

// Searches only what is drawn after the object and its subtree. One blocking object must hide the
// whole rectangle by itself, measured by its visible part; partial cover or two objects side by
// side do not count.
bool UiInput::coveredIn(const DrawList& list, std::size_t i) {
  const Drawn& d = list[i];
  for (std::size_t j = d.subtreeEnd; j < list.size(); ++j)
    if (list[j].blocks && list[j].rect.intersect(list[j].clip).covers(d.rect)) return true;
  return false;
}

bool UiInput::inFocusOrder(const DrawList& list, const Button* b) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].button == b) return !list[i].rect.empty() && !coveredIn(list, i);
  return false;
}

std::vector<Button*> UiInput::focusOrderIn(const DrawList& list) {
  struct Entry {
    Button* button;
    ScreenRect rect;
  };
  std::vector<Entry> found;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Drawn& d = list[i];
    if (!d.button || d.rect.empty()) continue;
    if (!coveredIn(list, i)) found.push_back({d.button, d.rect});
  }
  // Sorting by height on the canvas first puts the members of a row next to each other for the
  // grouping below.
  std::stable_sort(found.begin(), found.end(),
                   [](const Entry& a, const Entry& b) { return centreY(a.rect) < centreY(b.rect); });
  // Rows: a button whose centre lies within half the height of the row's
  // first button joins that row; each row reads left to right.
  std::vector<Button*> out;
  for (std::size_t start = 0; start < found.size();) {
    std::size_t end = start + 1;
    // The row is measured from its first button, not from the previous one, so a slanting line of
    // buttons does not merge into one row. With a head 100 high centred at 200, centres below 250
    // join. The reference must not be read after the sort below, which may move another button
    // into that place.
    const ScreenRect& head = found[start].rect;
    while (end < found.size() && centreY(found[end].rect) - centreY(head) < head.h / 2) ++end;
    std::stable_sort(found.begin() + start, found.begin() + end,
                     [](const Entry& a, const Entry& b) { return centreX(a.rect) < centreX(b.rect); });
    for (std::size_t i = start; i < end; ++i) out.push_back(found[i].button);
    start = end;
  }
  return out;
}

Button* UiInput::firstButtonIn(const DrawList& list) {
  // Only buttons seen whole: a tile scrolled out of its list is not the
  // first button of the screen (giving it the focus would scroll the list).
  // A button's rectangle in the list is where it rests.
  std::unordered_map<const Button*, ScreenRect> seen;
  for (const Drawn& d : list)
    if (d.button && d.clip.covers(d.rect)) seen.emplace(d.button, d.rect);
  std::vector<Button*> order;
  for (Button* b : focusOrderIn(list))
    if (seen.count(b)) order.push_back(b);
  float largest = 0;
  std::vector<float> areas;
  for (Button* b : order) {
    const ScreenRect& r = seen.at(b);
    areas.push_back(r.w * r.h);
    largest = std::max(largest, areas.back());
  }
  // Takes the first button in reading order with at least half the largest area: of 1000, 6000 and
  // 10000 the second is chosen, since 12000 reaches 10000 and 2000 does not.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (areas[i] * 2 >= largest) return order[i];
  return nullptr;
}

void UiInput::setFocused(Button* b) {
  Button* old = focused_.get();
  if (old == b) return;
  if (old) old->focused = false;
  focused_ = b;
  if (b) {
    b->focused = true;
    scrollIntoView(*b);
    changed();
  }
}

// Scrolls just far enough: a button ending at 1300 in a view ending at 1200 needs 100 canvas
// units, divided by the view's scale. A button above the top gives a negative amount.
void UiInput::scrollIntoView(Button& b) {
  ScrollView* s = scrollAbove(b.object());
  if (!s) return;
  UiFrame view = restingFrameOf(*s->object());
  ScreenRect r = restingFrameOf(*b.object()).rect(), v = view.rect();
  if (view.sy <= 0) return;
  if (r.bottom() > v.bottom())
    s->scrollBy((r.bottom() - v.bottom()) / view.sy);
  else if (r.y < v.y)
    s->scrollBy((r.y - v.y) / view.sy);
}

void UiInput::take(const FrameInput& in) {
  using Kind = FrameInput::Event::Kind;
  Step step(*this);
  for (const FrameInput::Event& e : in.events) {
    switch (e.kind) {
      case Kind::PointerMove:
        pointerMove(e.at);
        break;
      case Kind::PointerDown:
        pointerDown(e.at);
        break;
      case Kind::PointerUp:
        pointerUp(e.at);
        break;
      case Kind::PointerLeave:
        pointerLeave();
        break;
      case Kind::Wheel:
        wheel(e.at, e.notches);
        break;
      case Kind::Navigate:
        navigate(e.nav);
        break;
      case Kind::OpenSettings:
        openSettings();
        break;
    }
  }
}

// Looks in the focus order, so a button that is covered by something else is not found and nothing
// happens.
void UiInput::openSettings() {
  for (Button* b : focusOrder())
    if (b->object()->name() == "Settings") {
      focusOn(b);
      navigate(Nav::Activate);
      return;
    }
}

void UiInput::navigate(Nav nav) {
  if (nav == Nav::Back) return;
  if (nav == Nav::PageUp || nav == Nav::PageDown) {
    if (ScrollView* s = keyboardScroll()) {
      // Four fifths of the view, so part of the old page stays visible: a view 1000 high moves by
      // 800.
      float page = restingFrameOf(*s->object()).rect().h * 0.8f;
      scrollCanvas(*s, nav == Nav::PageDown ? page : -page);
    }
    return;
  }
  if (nav == Nav::Activate) {
    if (Button* b = focused_.get(); usable(b)) {
      b->press();
      changed();
    }
    return;
  }
  // The slider must sit on the same object as the focused button; otherwise Left and Right move
  // the focus.
  if (nav == Nav::Left || nav == Nav::Right)
    if (Button* b = focused_.get(); usable(b))
      if (Slider* s = sliderOn(*b->object())) {
        // To the next tenth, so that the values stay round.
        float steps = std::round(s->value / kSliderStep) + (nav == Nav::Right ? 1 : -1);
        // From 0.34, Right rounds to 3 steps, adds one and gives 0.4. setValue clamps at both
        // ends.
        s->setValue(steps * kSliderStep);
        changed();
        return;
      }
  auto order = focusOrder();
  if (order.empty()) return setFocused(nullptr);
  auto it = std::find(order.begin(), order.end(), focused_.get());
  bool forward = nav == Nav::Next || nav == Nav::Down || nav == Nav::Right;
  // Without a focused button in the order, forward keys start at the first and the others at the
  // last.
  if (it == order.end()) return setFocused(forward ? order.front() : order.back());
  std::size_t i = static_cast<std::size_t>(it - order.begin());
  switch (nav) {
    case Nav::Next:
      return setFocused(order[(i + 1) % order.size()]);
    case Nav::Previous:
      // The size is added before subtracting so that the unsigned index does not go below zero:
      // from 0 of 5 this gives 4.
      return setFocused(order[(i + order.size() - 1) % order.size()]);
    case Nav::Right:
      if (i + 1 < order.size()) setFocused(order[i + 1]);
      return;
    case Nav::Left:
      if (i > 0) setFocused(order[i - 1]);
      return;
    case Nav::Up:
    case Nav::Down: {
      // The nearest row beyond this one, then the button in it closest horizontally.
      ScreenRect here = restingFrameOf(*order[i]->object()).rect();
      struct Candidate {
        Button* button;
        float row, dx;
      };
      std::vector<Candidate> beyond;
      for (Button* b : order) {
        ScreenRect r = restingFrameOf(*b->object()).rect();
        float dy = centreY(r) - centreY(here);
        // With the sign turned, both directions look for positive distances.
        if (nav == Nav::Up) dy = -dy;
        // Centres less than half this button's height away belong to its own row and are left out.
        if (dy >= here.h / 2) beyond.push_back({b, dy, std::fabs(centreX(r) - centreX(here))});
      }
      // At the last row the key scrolls instead, so content without buttons can still be reached.
      if (beyond.empty()) {
        if (ScrollView* s = keyboardScroll()) scrollCanvas(*s, nav == Nav::Down ? kWheelStep : -kWheelStep);
        return;
      }
      float nearest = beyond.front().row;
      for (auto& c : beyond) nearest = std::min(nearest, c.row);
      Button* best = nullptr;
      float bestDx = 0;
      // With a height of 100 and the nearest row at 120, buttons up to 170 away count as that row,
      // and the smallest sideways distance wins.
      for (auto& c : beyond)
        if (c.row <= nearest + here.h / 2 && (!best || c.dx < bestDx)) {
          best = c.button;
          bestDx = c.dx;
        }
      if (best) setFocused(best);
      return;
    }
    default:
      return;
  }
}

void UiInput::update() {
  Step step(*this);
  // Cleared directly, not through setHovered, so onPointerExit does not run for a button that
  // cannot be used.
  if (Button* b = hovered_.get(); b && !usable(b)) {
    b->hovered = false;
    hovered_.reset();
  }
  // A button or slider that stops being usable while held ends the whole gesture, so a later
  // release cannot press it.
  if (Button* b = pressed_.get(); b && !usable(b)) release();
  if (Button* b = dragButton_.get(); b && !usable(b)) release();
  if (Slider* s = sliding_.get(); s && (!s->usable || !s->runsEachFrame())) release();
  const DrawList& list = drawList();
  // The stored list is tried first, and the whole tree is walked only when the button is not found
  // there or is covered.
  if (Button* b = focused_.get()) {
    // A focused row scrolled out of view is not in the list the pointer
    // uses; the whole tree says whether it keeps the focus.
    bool keep = usable(b) && (inFocusOrder(list, b) || inFocusOrder(wholeList(), b));
    if (!keep) {
      b->focused = false;
      focused_.reset();
    }
  }
  // Covers both a focus just dropped and a screen that never had one; with no suitable button the
  // focus stays null.
  if (!focused_.get()) setFocused(firstButtonIn(list));
  // Repeated without pointer events because buttons can move or appear under a pointer that stays
  // still.
  if (pointerInside_ && !dragging_) {
    Button* under = buttonIn(list, pointer_);
    if (Button* b = pressed_.get()) b->pressed = under == b;
    setHovered(under);
  }
}

}  // namespace sino
