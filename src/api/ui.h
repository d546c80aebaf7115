// The interface toolkit: the widget model. Widgets are components whose
// values describe what is on screen; the window backend draws them, headless
// nothing draws them, yet every value is there to read.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "api/actions.h"
#include "api/resources.h"
#include "api/scene.h"

namespace sino {

enum class Align {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

class Text : public Component {
 public:
  Text() : Component(Kind::Text) {}
  static void describe(Describe<Text>& d);
  std::string text;
  float fontSize = 36;
  Color color{0.96f, 0.97f, 0.98f, 1};
  Align alignment = Align::Center;
  bool wrap = true;
  bool bold = false;
  // Shrinks the type, down to half its size, when the text would leave its box.
  bool shrinkToFit = true;
};
template <>
inline constexpr Component::Kind kindOf<Text> = Component::Kind::Text;

enum class FillDirection { Horizontal, Vertical, Round };

class Image : public Component {
 public:
  Image() : Component(Kind::Image) {}
  static void describe(Describe<Image>& d);
  Picture picture;  // drawn tinted by `color`; without a picture, a plain colour
  Color color{1, 1, 1, 1};
  float fill = 1;  // 0..1, the part of the image drawn
  FillDirection fillDirection = FillDirection::Horizontal;
  bool filled = false;  // `fill` applies only when set
  float cornerRadius = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 0};
  bool keepAspect = false;
  bool catchesPointer = true;  // blocks the pointer from what lies under it
  // Drawn this far (canvas units) inside its object's rectangle on every
  // side: a tile drawn smaller than the cell it is tapped in. The pointer
  // still meets the whole rectangle.
  float inset = 0;
};
template <>
inline constexpr Component::Kind kindOf<Image> = Component::Kind::Image;

class RawPicture : public Component {
 public:
  RawPicture() : Component(Kind::RawPicture) {}
  static void describe(Describe<RawPicture>& d);
  Picture picture;
  Color color{1, 1, 1, 1};
};
template <>
inline constexpr Component::Kind kindOf<RawPicture> = Component::Kind::RawPicture;

// A button: a tap raises `onPress`; code may raise it too (`press`).
class Button : public Component {
 public:
  Button() : Component(Kind::Button) {}
  static void describe(Describe<Button>& d);
  bool usable = true;
  ActionList onPress;
  ActionList onPointerEnter;
  ActionList onPointerExit;
  // Raised when the pointer goes down on the button and each time it moves
  // until it comes up (`scene().input().pointerPosition()` says where): a button with
  // such calls is dragged, not tapped, and never scrolls the view around it.
  ActionList onDrag;
  Color hoverTint{1.08f, 1.08f, 1.08f, 1};
  float pressedScale = 0.95f;

  // Raises the press event as a tap would (nothing when not usable).
  void press();
  // Pointer state, set by the input side, read by the renderer.
  bool hovered = false;
  bool pressed = false;
  bool focused = false;
};
template <>
inline constexpr Component::Kind kindOf<Button> = Component::Kind::Button;

// A bar with a value. A usable slider follows the pointer pressed on it (or
// on its handle) along its width; `onChange` hands each new value on.
class Slider : public Component {
 public:
  Slider() : Component(Kind::Slider) {}
  static void describe(Describe<Slider>& d);
  float value = 0;  // 0..1
  bool usable = true;
  ActionList onChange{HandsValue{}};
  Color fillColor{0.99f, 0.64f, 0.07f, 1};
  Color backColor{0.12f, 0.18f, 0.30f, 1};
  // A child placed along the bar at the value (centred on it).
  Ref<SceneObject> handle;
  void setValue(float v);
  void eachFrame(float dt) override;
};
template <>
inline constexpr Component::Kind kindOf<Slider> = Component::Kind::Slider;

class Scrollbar : public Component {
 public:
  static void describe(Describe<Scrollbar>& d);
  float value = 0;  // 0..1
  float size = 0.2f;
  bool vertical = true;
};

class Toggle : public Component {
 public:
  static void describe(Describe<Toggle>& d);
  bool on = false;
  bool usable = true;
  ActionList onChange;
  Ref<SceneObject> onMark;  // shown while on
  void setOn(bool value);
  void flip() { setOn(!on); }
};

// Places the shown children of its object in a grid of equal cells, in
// sibling order. The grid owns its cells' rectangles: it places them again
// when the children change (added, removed, moved, shown or hidden), when
// its own fields or rectangle change, and when asked to.
class Grid : public Component {
 public:
  static void describe(Describe<Grid>& d);
  Vec2 cellSize{200, 200};
  Vec2 spacing{16, 16};
  std::int32_t columns = 3;
  float padding = 0;
  void eachFrame(float dt) override;  // lays out the children if anything changed since
  void layOut();                      // lays out the children now

 private:
  // What the last layout was made from.
  struct Made {
    const SceneObject* object = nullptr;
    std::uint64_t children = 0;
    Vec2 cellSize, spacing;
    std::int32_t columns = 0;
    float padding = 0;
    Rect rect;
    bool operator==(const Made&) const = default;
  };
  Made made() const;
  Made made_;
};

// A scrolling view: its `content` child moves inside the view's rectangle.
class ScrollView : public Component {
 public:
  ScrollView() : Component(Kind::ScrollView) {}
  static void describe(Describe<ScrollView>& d);
  Ref<SceneObject> content;
  bool vertical = true;
  bool horizontal = false;
  Ref<Scrollbar> verticalScrollbar;
  // 1 at the top, 0 at the bottom, as scroll bars read.
  float scrollFraction = 1;
  void scrollBy(float canvasUnits);
  void eachFrame(float dt) override;  // keeps content in range and the bar in step
};
template <>
inline constexpr Component::Kind kindOf<ScrollView> = Component::Kind::ScrollView;

// Named keyframe animations of scale, position and colour.
struct AnimationKey {
  static void describe(Describe<AnimationKey>& d);
  float time = 0;
  Vec3 value;   // scale or position
  Color color;  // colour tracks
};
enum class AnimatedProperty { Scale, Position, Color, Alpha };
struct AnimationTrack {
  static void describe(Describe<AnimationTrack>& d);
  AnimatedProperty property = AnimatedProperty::Scale;
  std::vector<AnimationKey> keys;
};
struct NamedAnimation {
  static void describe(Describe<NamedAnimation>& d);
  std::string name;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  float length() const;
};

class Animation : public Component {
 public:
  static void describe(Describe<Animation>& d);
  std::vector<NamedAnimation> clips;
  std::string playWhenShown;  // clip started when enabled, if any

  void play(std::string name);
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(const std::string& name) const;
  std::string current() const;

  void onEnabled() override;
  void eachFrame(float dt) override;

 private:
  int playing_ = -1;
  float time_ = 0;
  void apply();
};

// ---- places and angles on the canvas ----

// Where an interface object is on the canvas (y grows downwards): its
// rectangle with its parents' places and scales applied, as it is drawn.
Rect canvasRect(const SceneObject& object);
inline Vec2 canvasCentre(const SceneObject& object) {
  Rect r = canvasRect(object);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Angles with y up: degrees counterclockwise from the +x axis, the way a dial
// is described. The canvas's y grows downwards, so "above" is a smaller y.
// The direction from `from` to `to`, in (-180, 180]; 0 when they coincide.
inline float angleYUp(Vec2 from, Vec2 to) {
  return std::atan2(-(to.y - from.y), to.x - from.x) * 57.29578f;
}
// An object's rotation counterclockwise, in [0, 360) (transform.rotation
// turns clockwise), and setting it so.
inline float rotationYUp(const SceneObject& object) {
  float a = std::fmod(-object.transform.rotation, 360.0f);
  return a < 0 ? a + 360 : a + 0.0f;
}
inline void setRotationYUp(SceneObject& object, float degrees) {
  object.transform.rotation = -degrees;
}

}  // namespace sino
