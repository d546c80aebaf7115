// A frame listed as plain draw commands, and the damage between two frames.
//
// A backend's walk of the scene lists each thing it would draw as a plain
// value (what, where, clip, colours, picture and text identity); the backend
// then draws from the list. Where the output keeps its pixels from one frame
// to the next, the list is compared with the last frame's: when nothing
// differs nothing needs drawing; otherwise only the rectangles of the
// commands that differ are cleared and drawn again, every command meeting
// them in order, clipped to them. No device types here: rectangles are
// whole or fractional output pixels, colours 8-bit channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui_geometry.h"

namespace sino {

// A rectangle of whole output pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The overlap of `a` and `b` in `out`; false when either is empty or they
// do not overlap (then `out` is not to be used).
bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out);
// The smallest rectangle holding both; an empty one counts for nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b);
// Whether `outer` holds every pixel of `inner`.
bool contains(const PixelRect& outer, const PixelRect& inner);

// A rectangle in output pixels, not cut to whole ones.
struct OutputRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// The output pixels a drawing of `r` may touch, inside `clip`: a pixel of
// margin round it, since drawing cuts coordinates to whole pixels and blends
// edges. Empty when nothing of it lies inside the clip.
PixelRect touchedPixels(const OutputRect& r, const PixelRect& clip);

// A colour of 8-bit channels, as the output holds it.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};

enum class DrawKind : std::uint8_t { Image, RawPicture, Text, Slider, Scrollbar, Toggle, FocusRing };

// One thing drawn, as plain values: all that its pixels depend on, so that
// two equal commands draw the same pixels. The component and object
// pointers are its identity from frame to frame, and are followed only
// within the frame that listed it.
struct DrawCommand {
  DrawKind kind = DrawKind::Image;
  const void* who = nullptr;  // the component (the button's object for a focus ring)
  const Component* component = nullptr;
  const SceneObject* object = nullptr;
  UiFrame frame;
  Color hover{1, 1, 1, 1};
  Color colors[3];
  float values[6] = {};
  std::string text;  // a text's content, or a picture's file
  const void* pixels = nullptr;
  // An in-memory picture may change under the same identity: never equal.
  bool changing = false;
  // Output pixels it may touch, inside its clip.
  PixelRect bounds;
  PixelRect clip;
  // Drawn by a copy that scales (pictures, texts, partial fills): the
  // sampling of a scaled copy depends on how far it is clipped, so a
  // damaged rectangle must hold all of it or none.
  bool whole = false;
  // What the backend that listed it made ready for drawing it (a text's
  // rasterised lines) and where that goes; followed within the frame only.
  const void* prepared = nullptr;
  OutputRect placed;

  bool sameAs(const DrawCommand& o) const;
};

// What besides the commands decides every pixel of a frame.
struct FrameState {
  int width = 0, height = 0;
  Rgba8 clear;
  std::string language;
  bool operator==(const FrameState& o) const {
    return width == o.width && height == o.height && clear.r == o.clear.r && clear.g == o.clear.g &&
           clear.b == o.clear.b && language == o.language;
  }
};

// This frame's commands and the last listed frame's, and the rectangles of
// output pixels this frame draws.
class DrawList {
 public:
  // Starts listing a frame: the commands listed so far become the last
  // frame's.
  void begin();
  void add(DrawCommand&& c) { commands_.push_back(std::move(c)); }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  // Ends the listing and works out what to draw: the whole output when
  // `whole` or when `state` differs from the last frame's, else the
  // rectangles where this frame's commands differ from the last frame's
  // (none when nothing differs).
  const std::vector<PixelRect>& finish(const FrameState& state, bool whole);
  const std::vector<PixelRect>& damage() const { return damage_; }
  bool drawsWhole() const { return whole_; }

  // Rectangles that meet are joined, and beyond this many all become one.
  static constexpr std::size_t kMostRects = 8;

 private:
  void findDamage();

  std::vector<DrawCommand> commands_, previous_;
  FrameState state_;
  bool whole_ = true;
  std::vector<PixelRect> damage_;
};

}  // namespace sino
