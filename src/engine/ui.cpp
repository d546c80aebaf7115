// The widget model of api/ui.h apart from drawing: presses, values, grid
// placement, scrolling and named animations; how each widget class
// describes itself to the registry; and where an interface object is on the
// canvas, for game code, which sees the places of objects only through
// api/ui.h.
#include "api/ui.h"

#include <algorithm>
#include <cmath>

#include "api/describe.h"
#include "engine/ui_geometry.h"

namespace sino {

// The strings are registered separately from the C++ names, so renaming a member leaves its
// registered name as it was.
void Text::describe(Describe<Text>& d) {
  d.enumeration<Align>({{"TopLeft", Align::TopLeft},
                        {"TopCenter", Align::TopCenter},
                        {"TopRight", Align::TopRight},
                        {"CenterLeft", Align::CenterLeft},
                        {"Center", Align::Center},
                        {"CenterRight", Align::CenterRight},
                        {"BottomLeft", Align::BottomLeft},
                        {"BottomCenter", Align::BottomCenter},
                        {"BottomRight", Align::BottomRight}})
      .field<&Text::text>("text")
      .field<&Text::fontSize>("fontSize")
      .field<&Text::color>("color")
      .field<&Text::alignment>("alignment")
      .field<&Text::wrap>("wrap")
      .field<&Text::bold>("bold")
      .field<&Text::shrinkToFit>("shrinkToFit");
}

void Image::describe(Describe<Image>& d) {
  d.enumeration<FillDirection>({{"Horizontal", FillDirection::Horizontal},
                                {"Vertical", FillDirection::Vertical},
                                {"Round", FillDirection::Round}})
      .field<&Image::picture>("picture")
      .field<&Image::color>("color")
      .field<&Image::fill>("fill")
      .field<&Image::fillDirection>("fillDirection")
      .field<&Image::filled>("filled")
      .field<&Image::cornerRadius>("cornerRadius")
      .field<&Image::inset>("inset")
      .field<&Image::outlineWidth>("outlineWidth")
      .field<&Image::outlineColor>("outlineColor")
      .field<&Image::keepAspect>("keepAspect")
      .field<&Image::catchesPointer>("catchesPointer");
}

void RawPicture::describe(Describe<RawPicture>& d) {
  d.field<&RawPicture::picture>("picture").field<&RawPicture::color>("color");
}

void Button::describe(Describe<Button>& d) {
  d.field<&Button::usable>("usable")
      .field<&Button::onPress>("onPress")
      .field<&Button::onPointerEnter>("onPointerEnter")
      .field<&Button::onPointerExit>("onPointerExit")
      .field<&Button::onDrag>("onDrag")
      .field<&Button::hoverTint>("hoverTint")
      .field<&Button::pressedScale>("pressedScale")
      .op<&Button::press>("press");
}

// Pointer releases and the Activate key both end here, so this test stops either from running
// onPress on a button that is not usable.
void Button::press() {
  if (!usable || !runsEachFrame()) return;
  onPress.run();
}

void Slider::describe(Describe<Slider>& d) {
  d.field<&Slider::value>("value")
      .field<&Slider::usable>("usable")
      .field<&Slider::onChange>("onChange")
      .field<&Slider::fillColor>("fillColor")
      .field<&Slider::backColor>("backColor")
      .field<&Slider::handle>("handle");
}

// Clamping comes before the comparison: at value 1, setValue(1.7) becomes 1 and onChange does not
// run. The new value is stored first, so a handler that reads the slider sees it.
void Slider::setValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value) return;
  value = v;
  onChange.run(value);
}

// Centres the handle on the value: a bar 200 wide with a handle 20 wide at value 0.5 puts it at x
// = 90. The value is clamped again because the field can be written without setValue.
void Slider::eachFrame(float) {
  if (SceneObject* h = handle.get())
    h->rect.x = std::clamp(value, 0.0f, 1.0f) * object()->rect.w - h->rect.w / 2;
}

void Scrollbar::describe(Describe<Scrollbar>& d) {
  d.field<&Scrollbar::value>("value").field<&Scrollbar::size>("size").field<&Scrollbar::vertical>("vertical");
}

void Toggle::describe(Describe<Toggle>& d) {
  d.field<&Toggle::on>("on")
      .field<&Toggle::usable>("usable")
      .field<&Toggle::onChange>("onChange")
      .field<&Toggle::onMark>("onMark")
      .op<&Toggle::flip>("flip");
}

// Setting the same state again does nothing, so a handler that repeats the call does not loop. The
// mark is updated before onChange runs.
void Toggle::setOn(bool value) {
  if (value == on) return;
  on = value;
  if (auto* mark = onMark.get()) mark->setShown(on);
  onChange.run();
}

void Grid::describe(Describe<Grid>& d) {
  d.field<&Grid::cellSize>("cellSize")
      .field<&Grid::spacing>("spacing")
      .field<&Grid::columns>("columns")
      .field<&Grid::padding>("padding");
}

// A snapshot of what the layout depends on; eachFrame compares it with the one kept by the last
// layOut and does the work again only on a difference.
Grid::Made Grid::made() const {
  const SceneObject* o = object();
  return {o, o->childrenChanges(), cellSize, spacing, columns, padding, o->rect};
}

void Grid::eachFrame(float) {
  if (made() != made_) layOut();
}

void Grid::layOut() {
  // Zero or negative columns count as one, which also keeps the divisions below away from zero.
  int cols = std::max(1, columns);
  int i = 0;
  for (auto& child : object()->children()) {
    // Skipped children do not advance i, so the following ones close the gap instead of leaving an
    // empty cell.
    if (child->destroyed() || !child->shown()) continue;
    // With 3 columns, the fifth placed child has i = 4 and goes to row 1, column 1.
    int row = i / cols, col = i % cols;
    // With padding 10, cells 100 wide and spacing 5, column 1 starts at x = 115.
    child->rect.x = padding + col * (cellSize.x + spacing.x);
    child->rect.y = padding + row * (cellSize.y + spacing.y);
    child->rect.w = cellSize.x;
    child->rect.h = cellSize.y;
    ++i;
  }
  // Rounds up, so 7 cells in 3 columns make 3 rows.
  int rows = (i + cols - 1) / cols;
  // With padding 10, 3 rows of 100 and spacing 5 this is 20 + 300 + 10 = 330. The max keeps a grid
  // without rows from subtracting a spacing. The object is only ever made taller here, not
  // shorter.
  float height = 2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  // A grid that is the content of a scrolling view grows with its cells.
  if (object()->rect.h < height) object()->rect.h = height;
  // Taken after the height may have grown; an earlier snapshot would hold the old rectangle and
  // cause another layout on the next frame.
  made_ = made();
}

void ScrollView::describe(Describe<ScrollView>& d) {
  d.field<&ScrollView::content>("content")
      .field<&ScrollView::vertical>("vertical")
      .field<&ScrollView::horizontal>("horizontal")
      .field<&ScrollView::verticalScrollbar>("verticalScrollbar")
      .field<&ScrollView::scrollFraction>("scrollFraction");
}

// Positive amounts show what lies further down. scrollFraction is 1 at the top and 0 at the
// bottom: content 1000 high in a view of 400 has a range of 600, so scrolling 150 from the top
// gives 1 - 150 / 600 = 0.75. The content itself moves when eachFrame next runs.
void ScrollView::scrollBy(float canvasUnits) {
  SceneObject* c = content.get();
  if (!c || !vertical) return;
  float range = std::max(0.0f, c->rect.h - object()->rect.h);
  // Content that fits has nothing to scroll, and the division below needs a range above zero.
  if (range <= 0) return;
  float offset = (1 - scrollFraction) * range + canvasUnits;
  scrollFraction = 1 - std::clamp(offset, 0.0f, range) / range;
}

// Derives the content's position from scrollFraction, so a y written to the content elsewhere is
// replaced. With a range of 600, a fraction of 0.75 puts it at y = -150.
void ScrollView::eachFrame(float) {
  SceneObject* c = content.get();
  if (!c) return;
  scrollFraction = std::clamp(scrollFraction, 0.0f, 1.0f);
  float range = std::max(0.0f, c->rect.h - object()->rect.h);
  c->rect.y = -(1 - scrollFraction) * range;
  if (auto* bar = verticalScrollbar.get()) {
    bar->value = scrollFraction;
    // The bar shows the visible share, 400 / 1000 = 0.4, but no less than 0.05 so that it does not
    // vanish beside long content.
    bar->size = c->rect.h > 0 ? std::clamp(object()->rect.h / c->rect.h, 0.05f, 1.0f) : 1.0f;
  }
}

void AnimationKey::describe(Describe<AnimationKey>& d) {
  d.field<&AnimationKey::time>("time").field<&AnimationKey::value>("value").field<&AnimationKey::color>(
      "color");
}

void AnimationTrack::describe(Describe<AnimationTrack>& d) {
  d.enumeration<AnimatedProperty>({{"Scale", AnimatedProperty::Scale},
                                   {"Position", AnimatedProperty::Position},
                                   {"Color", AnimatedProperty::Color},
                                   {"Alpha", AnimatedProperty::Alpha}})
      .field<&AnimationTrack::property>("property")
      .field<&AnimationTrack::keys>("keys");
}

void NamedAnimation::describe(Describe<NamedAnimation>& d) {
  d.field<&NamedAnimation::name>("name").field<&NamedAnimation::loop>("loop").field<&NamedAnimation::tracks>(
      "tracks");
}

// Takes the last key of each track as its latest, so keys must be in ascending time. Without any
// keys the length is 0.
float NamedAnimation::length() const {
  float len = 0;
  for (auto& t : tracks)
    if (!t.keys.empty()) len = std::max(len, t.keys.back().time);
  return len;
}

void Animation::describe(Describe<Animation>& d) {
  d.field<&Animation::clips>("clips")
      .field<&Animation::playWhenShown>("playWhenShown")
      .op<&Animation::play>("play")
      .op<&Animation::stop>("stop");
}

// Starts the first clip of that name from its beginning, even if it is already playing. An unknown
// name reports a fault and leaves the current clip running.
void Animation::play(std::string name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) {
      playing_ = static_cast<int>(i);
      time_ = 0;
      // Puts the object in the clip's first pose at once instead of on the next frame.
      apply();
      return;
    }
  reportFault("Animation on " + object()->path() + " has no clip named \"" + name + "\"");
}

// The object keeps the values last applied; nothing is put back.
void Animation::stop() {
  playing_ = -1;
}

// playing_ is an index into clips, or -1 when nothing plays, so the sign is tested before it is
// used. The list must keep that index valid while a clip plays.
bool Animation::isPlaying(const std::string& name) const {
  return playing_ >= 0 && clips[playing_].name == name;
}

std::string Animation::current() const {
  return playing_ >= 0 ? clips[playing_].name : "";
}

void Animation::onEnabled() {
  if (!playWhenShown.empty()) play(playWhenShown);
}

void Animation::eachFrame(float dt) {
  if (playing_ < 0) return;
  time_ += dt;
  const NamedAnimation& clip = clips[playing_];
  float len = clip.length();
  bool finished = false;
  if (time_ >= len) {
    // The remainder keeps the overshoot: a clip of length 2 at time 2.3 goes on from 0.3. A
    // looping clip of length 0 takes the other branch, since fmod needs a divisor above zero.
    if (clip.loop && len > 0)
      time_ = std::fmod(time_, len);
    else {
      // A clip that does not loop stops exactly on its last keys, however long the frame was.
      time_ = len;
      finished = true;
    }
  }
  apply();
  // Cleared after apply, which does nothing once playing_ is negative; otherwise the final pose
  // would be lost.
  if (finished) playing_ = -1;
}

namespace {
// Linear interpolation between the two keys around t, holding the first value before the first key
// and the last value after the last. The keys must not be empty and must be in ascending time. Two
// keys at the same time make a jump: the earlier one counts at that time, the later one just after
// it.
template <class T, class Get>
T sample(const std::vector<AnimationKey>& keys, float t, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float span = b.time - a.time;
      // Between keys at 1 and 3, t = 1.5 gives k = 0.25.
      float k = span > 0 ? (t - a.time) / span : 1;
      T va = get(a), vb = get(b);
      return va + (vb - va) * k;
    }
  return get(keys.back());
}
// Gives Vec3 the three operators that sample needs; C4 does the same for Color, alpha included.
struct V3 {
  Vec3 v;
  V3 operator+(const V3& o) const { return {{v.x + o.v.x, v.y + o.v.y, v.z + o.v.z}}; }
  V3 operator-(const V3& o) const { return {{v.x - o.v.x, v.y - o.v.y, v.z - o.v.z}}; }
  V3 operator*(float k) const { return {{v.x * k, v.y * k, v.z * k}}; }
};
struct C4 {
  Color c;
  C4 operator+(const C4& o) const { return {{c.r + o.c.r, c.g + o.c.g, c.b + o.c.b, c.a + o.c.a}}; }
  C4 operator-(const C4& o) const { return {{c.r - o.c.r, c.g - o.c.g, c.b - o.c.b, c.a - o.c.a}}; }
  C4 operator*(float k) const { return {{c.r * k, c.g * k, c.b * k, c.a * k}}; }
};
}  // namespace

// Tracks are applied in list order, so a later track overwrites what an earlier one set for the
// same property.
void Animation::apply() {
  if (playing_ < 0) return;
  SceneObject* o = object();
  for (auto& track : clips[playing_].tracks) {
    // sample reads the first key without a check.
    if (track.keys.empty()) continue;
    switch (track.property) {
      case AnimatedProperty::Scale:
        o->transform.scale = sample<V3>(track.keys, time_, [](auto& k) { return V3{k.value}; }).v;
        break;
      case AnimatedProperty::Position:
        o->transform.position = sample<V3>(track.keys, time_, [](auto& k) { return V3{k.value}; }).v;
        break;
      case AnimatedProperty::Color:
      case AnimatedProperty::Alpha: {
        // An Alpha track writes just the alpha and leaves the other channels to the widget or to
        // an earlier Color track. A Color track writes alpha too, so placed after an Alpha track
        // it replaces its result. An image and a text on the same object both take the result.
        Color c = sample<C4>(track.keys, time_, [](auto& k) { return C4{k.color}; }).c;
        if (auto* img = o->get<Image>()) {
          if (track.property == AnimatedProperty::Alpha)
            img->color.a = c.a;
          else
            img->color = c;
        }
        if (auto* txt = o->get<Text>()) {
          if (track.property == AnimatedProperty::Alpha)
            txt->color.a = c.a;
          else
            txt->color = c;
        }
        break;
      }
    }
  }
}

// Uses the scales in force now, the parents' included, so an object that is growing in reports its
// current size, not its resting one. The shrink of a pressed button is not counted.
Rect canvasRect(const SceneObject& object) {
  ScreenRect r = frameOf(object).rect();
  return {r.x, r.y, r.w, r.h};
}

}  // namespace sino
