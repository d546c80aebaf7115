// Draws the widget model with an SDL_Renderer: the 1080 x 1920 reference
// canvas scaled to fit the output, black bars where the aspect differs.
// Every active object under the scene root is drawn in the order of
// engine/ui_geometry.h; per object its Image, RawPicture, Slider, Scrollbar,
// Toggle and Text components in component order, then its children, then the
// focus ring of a focused button.
//
// Pictures are decoded on first draw and released after kEvictFrames draws
// without them, so a bank of photos costs memory only while on screen. Text
// is rasterised once per text, size, box and style and tinted by its colour
// at draw time. Shapes (rounded corners, outlines) are coverage masks made
// once per size and tinted likewise.
//
// Only what shows is drawn: the last opaque plain fill that covers the whole
// canvas (a screen's background) hides everything drawn before it, which is
// skipped, and when it covers the whole output it is drawn as the clear; an
// object at scale 0 draws nothing; an object scrolled out of its view is
// skipped with its subtree. Drawing onto a software target, large blended
// fills (a popup's backdrop) are written straight into its pixels, the same
// pixels as the renderer's own blend.
//
// Each frame the walk first lists what it would draw as plain values (what,
// where, clip, colours, picture and text identity), then draws from that
// list. Drawing onto a software target, whose pixels stay from one frame to
// the next, the list is compared with the last frame's: when nothing differs
// nothing is drawn at all; otherwise only the rectangles of the commands that
// differ are cleared and drawn again, every command meeting them in order,
// clipped to them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_text.h"
#include "engine/ui_geometry.h"
#include "api/ui.h"

namespace sino {

// A text that shows wrong: a code point its font cannot draw, or a text that
// does not fit its box even at the smallest size its settings allow.
struct TextIssue {
  std::string objectPath;
  std::string text;
  std::string problem;
};

// The canvas placed on an output of some pixel size.
struct Letterbox {
  float scale = 1;            // output pixels per canvas unit
  float offsetX = 0, offsetY = 0;
  int outputWidth = 0, outputHeight = 0;
  static Letterbox fit(int outputWidth, int outputHeight);
  Vec2 toCanvas(float outX, float outY) const { return {(outX - offsetX) / scale, (outY - offsetY) / scale}; }
  SDL_FRect toOutput(const ScreenRect& r) const {
    return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
  }
};

class SdlRenderer {
 public:
  static constexpr std::uint64_t kEvictFrames = 120;
  // The focus ring: width in canvas units and colour.
  static constexpr float kFocusRing = 6;
  // The settings key under which the game keeps the language in play.
  static constexpr const char* kLanguageSetting = "IDIOMA";

  // Draws with `renderer`, which it does not own and which must outlive it.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the output and draws the tree under `root`. Does not present.
  void draw(SceneObject& root);
  // The surface the renderer draws on when it is a software renderer (an
  // off-screen one), so that large blended fills go straight into it. Null
  // (the default) leaves every fill to the renderer.
  void setSoftwareTarget(SDL_Surface* surface) { target_ = surface; }
  // On: every shown object drawn the plain way, covered or scrolled away,
  // and every fill left to the renderer; the reference the shortcuts above
  // are held to.
  // Also turns the redrawing of changed parts only off: every frame is
  // cleared and drawn whole.
  void setDrawEverything(bool on) { drawEverything_ = on; }
  // The next draw clears and draws the whole output (its pixels were
  // written by someone else, or a benchmark wants the cost of a full frame).
  void redrawWhole() { whole_ = true; }
  // The output pixels the last draw wrote: none for a frame like the one
  // before, all for a whole frame.
  const std::vector<SDL_Rect>& lastDamage() const { return damage_; }

  const Letterbox& letterbox() const { return box_; }
  // Problems of the texts drawn by the last `draw`.
  const std::vector<TextIssue>& textIssues() const { return issues_; }
  // Empty when the fonts were found.
  const std::string& fontError() const { return text_.error(); }
  TextEngine& textEngine() { return text_; }

  // Cached resources, for tests and statistics.
  std::size_t pictureCount() const;
  std::size_t textCount() const { return texts_.size(); }
  std::uint64_t frame() const { return frame_; }

 private:
  struct Cached {
    SDL_Texture* gpuImage = nullptr;
    int width = 0, height = 0;
    std::uint64_t used = 0;
    bool failed = false;
    std::shared_ptr<const PixelData> pixels;  // keeps the address of in-memory pixels unique
    // A shape's or a text's ARGB8888 pixels, kept when drawing onto a
    // software target, so that tinted copies can be blended straight into
    // it (pictures are drawn through the renderer and keep none).
    std::vector<Uint32> argb;
  };
  struct CachedText : Cached {
    TextLayout layout;
    std::string fontName;
    std::vector<char32_t> missing;
  };

  // The last opaque plain fill covering the whole canvas, in draw order.
  struct Cover {
    SceneObject* object = nullptr;
    const Component* image = nullptr;
    SDL_Color color{0, 0, 0, 255};
  };
  Cover findCover(SceneObject& root);

  // One thing drawn, as plain values: all that its pixels depend on, so
  // that two equal commands draw the same pixels. The component and object
  // pointers are its identity from frame to frame, and are followed only
  // within the frame that listed it.
  enum class Kind : std::uint8_t { Image, RawPicture, Text, Slider, Scrollbar, Toggle, FocusRing };
  struct Command {
    Kind kind = Kind::Image;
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
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_Rect clipPx{0, 0, 0, 0};
    // Drawn by a copy that scales (pictures, texts, partial fills): the
    // renderer's sampling of a scaled copy depends on how far it is clipped,
    // so a damaged rectangle must hold all of it or none.
    bool whole = false;
    CachedText* cachedText = nullptr;
    SDL_FRect textDst{0, 0, 0, 0};
    bool sameAs(const Command& o) const;
  };
  // What besides the commands decides every pixel of a frame.
  struct FrameState {
    int width = 0, height = 0;
    SDL_Color clear{0, 0, 0, 255};
    std::string language;
    bool operator==(const FrameState& o) const {
      return width == o.width && height == o.height && clear.r == o.clear.r && clear.g == o.clear.g &&
             clear.b == o.clear.b && language == o.language;
    }
  };
  SDL_Rect boundsOf(const SDL_FRect& r, const SDL_Rect& clip) const;
  void record(Command&& c);
  // The rectangles where this frame's list differs from the last one's.
  void findDamage();
  void drawCommand(const Command& c);
  // The canvas's clip rectangle in output pixels, as setClip sets it.
  SDL_Rect canvasPixels() const;
  bool blendDirect(const SDL_FRect& dst, SDL_Color c);
  // Writes an opaque colour over `filled` (output pixels, inside the clip)
  // straight into a software target; false when it is left to the renderer.
  bool fillDirect(const SDL_Rect& filled, SDL_Color c);
  // Copies the part `src` (all when null) of a cached texture tinted by
  // `color` into `dst`, as the renderer would; false when it is left to the
  // renderer (no software target, no kept pixels, a scaled or untinted copy).
  bool copyDirect(const Cached& c, const SDL_Rect* src, const SDL_FRect& dst, Color color);
  void keepPixels(Cached& c, SDL_Surface* s) const;
  // Draws a cached texture tinted by `color`: straight into a software
  // target where it can, else through the renderer.
  void copy(Cached& c, const SDL_Rect* src, const SDL_FRect& dst, Color color);

  bool enter(SceneObject& o, const UiFrame& f);
  void leave(SceneObject& o, const UiFrame& f);
  void setClip(const SDL_Rect& clip);
  void drawImage(const Image& img, const UiFrame& f, Color tint);
  void drawRawImage(const RawPicture& img, const UiFrame& f, Color tint);
  // Finds (or makes) a text's rasterised lines and where they go; notes its
  // problems.
  CachedText* prepareText(const Text& t, const UiFrame& f, SDL_FRect& dst);
  void drawSlider(const Slider& s, const UiFrame& f);
  void drawScrollbar(const Scrollbar& s, const UiFrame& f);
  void drawToggle(const Toggle& t, const UiFrame& f);
  void drawFocusRing(const SceneObject& o, const UiFrame& f);
  // Fills `dst` (output pixels) with `color`, a rounded rectangle when
  // radius > 0, an outline ring of `outline` pixels when outline > 0.
  void fillRect(const SDL_FRect& dst, SDL_Color color);
  void drawShape(const SDL_FRect& dst, Color color, float radius, float outline);
  // Draws `tex` (or a plain colour when null) into `dst`, the part given by
  // the fill settings.
  void drawFilled(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst, Color color, bool filled,
                  FillDirection method, float amount);

  Cached* picture(const Picture& p, int maskW = 0, int maskH = 0, float radius = 0);
  Cached* shape(int w, int h, float radius, float outline);
  void evict();

  SDL_Renderer* renderer_;
  TextEngine text_;
  Letterbox box_;
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipSet_ = false;
  // This frame's commands and the last drawn frame's, the state they were
  // drawn in, and the rectangles being drawn.
  std::vector<Command> commands_, previous_;
  FrameState state_;
  bool whole_ = true;
  std::vector<SDL_Rect> damage_;
  SDL_Surface* target_ = nullptr;
  bool drawEverything_ = false;
  // While drawing: the cover not yet reached, its object's ancestors, and
  // the component of its object after which drawing starts (when the clear
  // stood for its fill).
  bool underCover_ = false;
  Cover cover_;
  std::vector<const SceneObject*> coverChain_;
  const Component* skipThrough_ = nullptr;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::string, Cached> pictures_;
  std::unordered_map<std::string, Cached> shapes_;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, bool> reportedPictures_;
  std::vector<TextIssue> issues_;
};

// The coverage of a rounded rectangle of w x h pixels with corner `radius`
// (an outline ring `outline` pixels wide when outline > 0) as 8-bit alpha,
// row by row.
std::vector<std::uint8_t> roundedCoverage(int w, int h, float radius, float outline);

}  // namespace sino
