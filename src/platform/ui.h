// The interface toolkit: the widget model. Widgets are components whose
// values describe what is on screen; the window backend draws them, headless
// nothing draws them, yet every value is there to read.
#pragma once

#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace sino {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Component {
 public:
  std::string text;
  float fontSize = 36;
  Color color{0.96f, 0.97f, 0.98f, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  // Shrinks the type, down to half its size, when the text would leave its box.
  bool bestFit = true;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  Picture sprite;  // drawn tinted by `color`; without a picture, a plain colour
  Color color{1, 1, 1, 1};
  float fillAmount = 1;  // 0..1, the part of the image drawn
  FillMethod fillMethod = FillMethod::Horizontal;
  bool filled = false;  // `fillAmount` applies only when set
  float cornerRadius = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 0};
  bool preserveAspect = false;
  bool raycastTarget = true;  // blocks the pointer from what lies under it
};

class RawImage : public Component {
 public:
  Picture texture;
  Color color{1, 1, 1, 1};
};

// A button: a tap raises `onClick`; code may raise it too (`Press`).
class Button : public Component {
 public:
  bool interactable = true;
  ActionList onClick;
  ActionList onPointerEnter;
  ActionList onPointerExit;
  Color hoverTint{1.08f, 1.08f, 1.08f, 1};
  float pressedScale = 0.95f;

  // Raises the press event as a tap would (nothing when not interactable).
  void Press();
  // Pointer state, set by the input side, read by the renderer.
  bool hovered = false;
  bool pressed = false;
  bool focused = false;
};

class Slider : public Component {
 public:
  float value = 0;  // 0..1
  bool interactable = true;
  ActionList onValueChanged;
  Color fillColor{0.99f, 0.64f, 0.07f, 1};
  Color backColor{0.12f, 0.18f, 0.30f, 1};
  // A child placed along the bar at the value (centred on it).
  Ref<GameObject> handle;
  void SetValue(float v);
  void Update() override;
};

class Scrollbar : public Component {
 public:
  float value = 0;  // 0..1
  float size = 0.2f;
  bool vertical = true;
};

class Toggle : public Component {
 public:
  bool isOn = false;
  bool interactable = true;
  ActionList onValueChanged;
  Ref<GameObject> graphic;  // shown while on
  void SetIsOn(bool on);
  void Flip() { SetIsOn(!isOn); }
};

// Places the children of its object in a grid of equal cells, in sibling order.
class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{16, 16};
  std::int32_t columns = 3;
  float padding = 0;
  void Update() override;  // lays out the children
};

// A scrolling view: its `content` child moves inside the view's rectangle.
class ScrollRect : public Component {
 public:
  Ref<GameObject> content;
  bool vertical = true;
  bool horizontal = false;
  Ref<Scrollbar> verticalScrollbar;
  // 1 at the top, 0 at the bottom, as scroll bars read.
  float verticalNormalizedPosition = 1;
  void ScrollBy(float canvasUnits);
  void Update() override;  // keeps content in range and the bar in step
};

// Named keyframe animations of scale, position and colour.
struct AnimationKey {
  static constexpr bool isRecord = true;
  float time = 0;
  Vec3 value;       // scale or position
  Color color;      // colour tracks
};
enum class AnimatedProperty { Scale, Position, Color, Alpha };
struct AnimationTrack {
  static constexpr bool isRecord = true;
  AnimatedProperty property = AnimatedProperty::Scale;
  std::vector<AnimationKey> keys;
};
struct AnimationClip {
  static constexpr bool isRecord = true;
  std::string name;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  float length() const;
};

class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string playAutomatically;  // clip started when enabled, if any

  void Play(std::string name);
  void Stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(const std::string& name) const;
  std::string current() const;

  void OnEnable() override;
  void Update() override;

 private:
  int playing_ = -1;
  float time_ = 0;
  void apply();
};

}  // namespace sino
