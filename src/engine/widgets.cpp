// Behaviour of the widget model that does not depend on drawing: presses,
// values, grid placement, scrolling and named animations.
#include <algorithm>
#include <cmath>

#include "platform/ui.h"

namespace sino {

// Does nothing on a button that is not interactable or not active and enabled, so onClick is
// raised only for usable ones.
void Button::Press() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Slider::SetValue(float v) {
  // Clamped before the comparison: asking for 1.3 on a slider already at 1 is no change and raises
  // no event.
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value) return;
  value = v;
  onValueChanged.Invoke();
}

// Centres the handle on the value: on a slider 200 wide with a handle 20 wide, 0.5 gives x = 90
// and 0 gives -10, half the handle out. The value is clamped again in case it was not set through
// SetValue().
void Slider::Update() {
  if (GameObject* h = handle.get()) h->rect.x = std::clamp(value, 0.0f, 1.0f) * gameObject()->rect.w - h->rect.w / 2;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  if (auto* g = graphic.get()) g->SetActive(on);
  onValueChanged.Invoke();
}

void GridLayoutGroup::Update() {
  int cols = std::max(1, columns);
  int i = 0;
  for (auto& child : gameObject()->children()) {
    // Destroyed and inactive children take no cell, so the ones after them close up.
    if (child->destroyed() || !child->activeSelf()) continue;
    int row = i / cols, col = i % cols;
    child->rect.x = padding + col * (cellSize.x + spacing.x);
    child->rect.y = padding + row * (cellSize.y + spacing.y);
    child->rect.w = cellSize.x;
    child->rect.h = cellSize.y;
    ++i;
  }
  // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows, and no cells make 0.
  int rows = (i + cols - 1) / cols;
  float height = 2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  // A grid that is the content of a scrolling view grows with its cells.
  if (gameObject()->rect.h < height) gameObject()->rect.h = height;
}

// Position 1 is the top and 0 the bottom, so the sum is done on the distance from the top. With
// content 1000 high in a view of 400 the range is 600; from 0.5 (offset 300), scrolling by 150
// gives 450, position 0.25. The content itself moves in Update().
void ScrollRect::ScrollBy(float canvasUnits) {
  GameObject* c = content.get();
  if (!c || !vertical) return;
  float range = std::max(0.0f, c->rect.h - gameObject()->rect.h);
  // Content that fits has nothing to scroll, and the division below would be by zero.
  if (range <= 0) return;
  float offset = (1 - verticalNormalizedPosition) * range + canvasUnits;
  verticalNormalizedPosition = 1 - std::clamp(offset, 0.0f, range) / range;
}

void ScrollRect::Update() {
  GameObject* c = content.get();
  if (!c) return;
  verticalNormalizedPosition = std::clamp(verticalNormalizedPosition, 0.0f, 1.0f);
  float range = std::max(0.0f, c->rect.h - gameObject()->rect.h);
  c->rect.y = -(1 - verticalNormalizedPosition) * range;
  if (auto* bar = verticalScrollbar.get()) {
    bar->value = verticalNormalizedPosition;
    bar->size = c->rect.h > 0 ? std::clamp(gameObject()->rect.h / c->rect.h, 0.05f, 1.0f) : 1.0f;
  }
}

float AnimationClip::length() const {
  float len = 0;
  // Takes each track's last key as its latest, so keys must be in time order.
  for (auto& t : tracks)
    if (!t.keys.empty()) len = std::max(len, t.keys.back().time);
  return len;
}

// Starts the clip over even if it is the one playing, and shows its first pose at once. An unknown
// name is reported and leaves the current clip running.
void Animation::Play(std::string name) {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) {
      playing_ = static_cast<int>(i);
      time_ = 0;
      apply();
      return;
    }
  reportFault("Animation on " + gameObject()->path() + " has no clip named \"" + name + "\"");
}

void Animation::Stop() { playing_ = -1; }

bool Animation::isPlaying(const std::string& name) const {
  return playing_ >= 0 && clips[playing_].name == name;
}

std::string Animation::current() const { return playing_ >= 0 ? clips[playing_].name : ""; }

void Animation::OnEnable() {
  if (!playAutomatically.empty()) Play(playAutomatically);
}

void Animation::Update() {
  if (playing_ < 0) return;
  time_ += deltaTime();
  const AnimationClip& clip = clips[playing_];
  float len = clip.length();
  bool finished = false;
  if (time_ >= len) {
    // Keeps the overshoot, so a loop of length 2 at time 2.1 goes on from 0.1. A looping clip
    // without length ends instead, as fmod by zero gives no number.
    if (clip.loop && len > 0) time_ = std::fmod(time_, len);
    else {
      time_ = len;
      finished = true;
    }
  }
  // Must come before playing_ is cleared, since apply() does nothing without a clip and the last
  // pose would be lost.
  apply();
  if (finished) playing_ = -1;
}

namespace {
// Needs at least one key, in time order. Times outside the keys hold the nearest end; between them
// it is linear: keys of 10 at time 1 and 20 at time 3 give 12.5 at 1.5.
template <class T, class Get>
T sample(const std::vector<AnimationKey>& keys, float t, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float span = b.time - a.time;
      float k = span > 0 ? (t - a.time) / span : 1;
      T va = get(a), vb = get(b);
      return va + (vb - va) * k;
    }
  return get(keys.back());
}
// Gives Vec3 the operators sample() works with, as C4 does for Color.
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

void Animation::apply() {
  if (playing_ < 0) return;
  GameObject* o = gameObject();
  for (auto& track : clips[playing_].tracks) {
    // sample() reads the first key, so a track without keys has to be skipped here.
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
        // Alpha tracks are also sampled from the key's colour, but only `a` is written, leaving
        // the widget's own red, green and blue.
        Color c = sample<C4>(track.keys, time_, [](auto& k) { return C4{k.color}; }).c;
        if (auto* img = o->GetComponent<Image>()) {
          if (track.property == AnimatedProperty::Alpha) img->color.a = c.a;
          else img->color = c;
        }
        if (auto* txt = o->GetComponent<Text>()) {
          if (track.property == AnimatedProperty::Alpha) txt->color.a = c.a;
          else txt->color = c;
        }
        break;
      }
    }
  }
}

}  // namespace sino
