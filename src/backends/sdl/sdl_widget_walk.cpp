#include "backends/sdl/sdl_widget_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backends/sdl/sdl_command_painter.h"
#include "backends/sdl/sdl_pixels.h"

namespace sino {

namespace {

Color mul(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The hover tint a hovered usable button gives its object's pictures.
Color hoverOf(const SceneObject& o) {
  if (auto* b = o.get<Button>(); b && b->enabled() && b->hovered && b->usable) return b->hoverTint;
  return {1, 1, 1, 1};
}

std::string hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

Rgba8 WidgetWalk::list(SceneObject& root, const Letterbox& box, bool everything, DrawList& list) {
  box_ = &box;
  list_ = &list;
  everything_ = everything;
  issues_.clear();
  // Everything drawn before the cover is hidden by it; when it spans the
  // whole output (no bars), the clear is made in its colour and stands for
  // its fill, so the output is written once before any content.
  cover_ = everything ? Cover{} : findCover(root);
  coverChain_.clear();
  for (const SceneObject* o = cover_.object; o && o != &root; o = o->parent()) coverChain_.push_back(o);
  underCover_ = cover_.object != nullptr;
  PixelRect canvas = box.clipPixels(canvasFrame().clip);
  bool wholeOutput = underCover_ && contains(canvas, {0, 0, box.outputWidth, box.outputHeight});
  skipThrough_ = wholeOutput ? cover_.image : nullptr;

  list.begin();
  UiWalkOptions options;
  options.pressedScale = true;
  options.skipScrolledOut = !everything;
  walkUi(
      root, options, [this](SceneObject& o, const UiFrame& f) { return enter(o, f); },
      [this](SceneObject& o, const UiFrame& f) { leave(o, f); });
  return wholeOutput ? cover_.color : Rgba8{};
}

WidgetWalk::Cover WidgetWalk::findCover(SceneObject& root) const {
  // Only objects that span the canvas outside every scrolling view are
  // looked into (a cover missed costs time, never pixels). A cover must
  // fill every pixel that anything before it can draw on (all drawing is
  // clipped to the canvas) with one opaque colour: an Image of a plain
  // colour, square-cornered, whole (not partly filled), without outline,
  // opaque after the hover tint, at the scale it is drawn at.
  Cover found;
  const Letterbox& box = *box_;
  const ScreenRect canvas = canvasFrame().clip;
  const PixelRect all = box.clipPixels(canvas);
  UiWalkOptions options;
  options.pressedScale = true;
  walkUi(root, options, [&](SceneObject& o, const UiFrame& f) {
    if (!(f.clip == canvas) || f.sx == 0 || f.sy == 0) return false;
    SDL_FRect r = box.toOutput(f.rect());
    if (r.w <= 0 || r.h <= 0 || !contains(pixelRect(filledPixels(r)), all)) return false;
    Color hover = hoverOf(o);
    float unit = box.scale * std::min(f.sx, f.sy);
    for (auto& c : o.components()) {
      auto* img = dynamic_cast<const Image*>(c.get());
      if (!img || c->destroyed() || !c->enabled()) continue;
      if (img->picture || (img->filled && img->fill < 1) || img->outlineWidth * unit > 0 || img->inset > 0)
        continue;
      if (std::min(img->cornerRadius * unit, std::min(r.w, r.h) / 2) > 0.5f) continue;
      SDL_Color color = toSdl(mul(img->color, hover));
      if (color.a == 255) found = {&o, img, rgba8(color)};
    }
    return true;
  });
  return found;
}

void WidgetWalk::record(DrawCommand&& c) {
  c.clip = box_->clipPixels(c.frame.clip);
  list_->add(std::move(c));
}

bool WidgetWalk::enter(SceneObject& o, const UiFrame& f) {
  // Nothing of a subtree outside every enclosing scrolling view shows, nor
  // of one at scale 0, which has no size.
  if (f.clip.empty() || f.sx == 0 || f.sy == 0) return false;
  bool isCover = false;
  if (underCover_) {
    // Under the cover: only the way down to it is walked, drawing nothing.
    if (&o != cover_.object)
      return std::find(coverChain_.begin(), coverChain_.end(), &o) != coverChain_.end();
    underCover_ = false;
    isCover = true;
  }
  if (ScreenRect r = f.rect(); !r.empty() && r.intersect(f.clip).empty()) {
    // Out of its scrolling view, an object is skipped with all it holds.
    // Outside the canvas alone its children are still visited: they may
    // reach into it.
    return everything_ || f.clip == canvasFrame().clip;
  }
  Color hover = hoverOf(o);
  for (auto& c : o.components()) {
    if (isCover) {
      // The cover's own earlier components lie under it; its fill is
      // already on the output when the clear was made in its colour.
      if (c.get() != cover_.image) continue;
      isCover = false;
      if (skipThrough_) continue;
    }
    if (c->destroyed() || !c->enabled()) continue;
    const Component* p = c.get();
    DrawCommand cmd;
    cmd.who = p;
    cmd.component = p;
    cmd.object = &o;
    cmd.frame = f;
    PixelRect clip = box_->clipPixels(f.clip);
    SDL_FRect r = box_->toOutput(f.rect());
    auto picture = [&cmd](const Picture& pic) {
      cmd.text = pic.file().empty() ? pic.path() : pic.file();
      cmd.pixels = pic.pixels().get();
      cmd.changing = pic.pixels() != nullptr;
    };
    if (auto* img = dynamic_cast<const Image*>(p)) {
      cmd.kind = DrawKind::Image;
      cmd.hover = hover;
      cmd.colors[0] = img->color;
      cmd.colors[1] = img->outlineColor;
      cmd.values[0] = img->cornerRadius;
      cmd.values[1] = img->outlineWidth;
      cmd.values[2] = img->filled ? img->fill : 2;
      cmd.values[3] = float(static_cast<int>(img->fillDirection));
      cmd.values[4] = img->keepAspect;
      if (img->picture) picture(img->picture);
      cmd.whole = img->picture || (img->filled && img->fill < 1);
    } else if (auto* raw = dynamic_cast<const RawPicture*>(p)) {
      cmd.kind = DrawKind::RawPicture;
      cmd.hover = hover;
      cmd.colors[0] = raw->color;
      picture(raw->picture);
      cmd.whole = true;
    } else if (auto* text = dynamic_cast<const Text*>(p)) {
      cmd.kind = DrawKind::Text;
      SDL_FRect placed;
      cmd.prepared = prepareText(*text, f, placed);
      if (!cmd.prepared) continue;
      cmd.placed = outputRect(placed);
      cmd.text = text->text;
      cmd.colors[0] = text->color;
      cmd.values[0] = text->fontSize;
      cmd.values[1] = text->bold;
      cmd.values[2] = text->wrap;
      cmd.values[3] = text->shrinkToFit;
      cmd.values[4] = float(static_cast<int>(text->alignment));
      cmd.whole = true;
      r = placed;
    } else if (auto* slider = dynamic_cast<const Slider*>(p)) {
      cmd.kind = DrawKind::Slider;
      cmd.colors[0] = slider->backColor;
      cmd.colors[1] = slider->fillColor;
      cmd.values[0] = slider->value;
      cmd.whole = true;
    } else if (auto* bar = dynamic_cast<const Scrollbar*>(p)) {
      cmd.kind = DrawKind::Scrollbar;
      cmd.values[0] = bar->size;
      cmd.values[1] = bar->value;
      cmd.values[2] = bar->vertical;
      // The thumb is at least as long as the bar is thick, which may reach
      // past a short bar's ends.
      r = {r.x - r.h, r.y - r.w, r.w + 2 * r.h, r.h + 2 * r.w};
    } else if (auto* toggle = dynamic_cast<const Toggle*>(p)) {
      if (toggle->onMark) continue;
      cmd.kind = DrawKind::Toggle;
      cmd.values[0] = toggle->on;
    } else {
      continue;
    }
    cmd.bounds = touchedPixels(outputRect(r), clip);
    record(std::move(cmd));
  }
  return true;
}

void WidgetWalk::leave(SceneObject& o, const UiFrame& f) {
  if (f.clip.empty() || f.sx == 0 || f.sy == 0 || underCover_) return;
  if (auto* b = o.get<Button>(); b && b->enabled() && b->focused) {
    DrawCommand cmd;
    cmd.kind = DrawKind::FocusRing;
    cmd.who = &o;
    cmd.object = &o;
    cmd.frame = f;
    if (auto* img = o.get<Image>()) cmd.values[0] = img->cornerRadius;
    // The three bands reach this far outside the button.
    float reach = CommandPainter::focusRingReach(box_->scale);
    SDL_FRect r = box_->toOutput(f.rect());
    cmd.bounds =
        touchedPixels({r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach}, box_->clipPixels(f.clip));
    record(std::move(cmd));
  }
}

const CachedText* WidgetWalk::prepareText(const Text& t, const UiFrame& f, SDL_FRect& dst) {
  // A transparent text (one fading in) is still laid out and checked.
  if (t.text.empty()) return nullptr;
  float L = box_->scale;
  TextRequest req;
  req.text = t.text;
  // Laid out at the resting size; transform scales (animations, a pressed
  // button) scale the rasterised text, so the lines never re-wrap.
  req.pixelSize = std::max(1, static_cast<int>(std::lround(t.fontSize * L)));
  req.bold = t.bold;
  req.wrap = t.wrap;
  req.shrinkToFit = t.shrinkToFit;
  req.alignment = t.alignment;
  req.boxWidth = static_cast<int>(std::lround(f.w * L));
  req.boxHeight = static_cast<int>(std::lround(f.h * L));
  const CachedText& e = pictures_.text(req);
  // Problems are rare: the object's path is only worked out for one.
  auto pathOf = [&t] { return t.object() ? t.object()->path() : std::string(); };
  if (!e.missing.empty()) {
    std::string list;
    for (char32_t c : e.missing) list += (list.empty() ? "" : ", ") + hex(c);
    issues_.push_back({pathOf(), t.text, "no glyph for " + list + " in " + e.fontName});
  }
  if (!e.layout.fits && req.boxWidth > 0 && req.boxHeight > 0)
    issues_.push_back({pathOf(), t.text,
                       t.shrinkToFit ? "does not fit its box even at half size"
                                     : "does not fit its box (shrinkToFit is off)"});
  if (!e.gpuImage) return nullptr;
  float lw = e.width / L, lh = e.height / L;
  int a = static_cast<int>(t.alignment);
  float u = (f.w - lw) * (a % 3) / 2, v = (f.h - lh) * (a / 3) / 2;
  dst = box_->toOutput({f.ox + f.sx * u, f.oy + f.sy * v, lw * f.sx, lh * f.sy});
  return &e;
}

}  // namespace sino
