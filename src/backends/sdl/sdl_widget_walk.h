// The walk that turns the widget model into draw commands: every active
// object under the scene root in the order of engine/ui_geometry.h; per
// object its Image, RawPicture, Slider, Scrollbar, Toggle and Text
// components in component order, then its children, then the focus ring of
// a focused button. Texts are laid out and rasterised here (through the
// picture cache), and the texts that show wrong are noted.
//
// Only what shows is listed: the last opaque plain fill that covers the
// whole canvas (a screen's background) hides everything before it, which is
// skipped, and when it covers the whole output it becomes the clear; an
// object at scale 0 lists nothing; an object scrolled out of its view is
// skipped with its subtree.
#pragma once

#include <string>
#include <vector>

#include "backends/sdl/sdl_letterbox.h"
#include "backends/sdl/sdl_picture_cache.h"
#include "engine/draw_list.h"

namespace sino {

// A text that shows wrong: a code point its font cannot draw, or a text that
// does not fit its box even at the smallest size its settings allow.
struct TextIssue {
  std::string objectPath;
  std::string text;
  std::string problem;
};

class WidgetWalk {
 public:
  explicit WidgetWalk(PictureCache& pictures) : pictures_(pictures) {}

  // Lists into `list` what the tree under `root` draws on `box` and returns
  // the colour the output is cleared to (a cover's, when its fill stands for
  // it). With `everything`, every shown object is listed, covered or
  // scrolled away.
  Rgba8 list(SceneObject& root, const Letterbox& box, bool everything, DrawList& list);
  // Problems of the texts listed by the last `list`.
  const std::vector<TextIssue>& issues() const { return issues_; }

 private:
  // The last opaque plain fill covering the whole canvas, in draw order.
  struct Cover {
    SceneObject* object = nullptr;
    const Component* image = nullptr;
    Rgba8 color;
  };
  Cover findCover(SceneObject& root) const;
  bool enter(SceneObject& o, const UiFrame& f);
  void leave(SceneObject& o, const UiFrame& f);
  // Finds (or makes) a text's rasterised lines and where they go; notes its
  // problems.
  const CachedText* prepareText(const Text& t, const UiFrame& f, SDL_FRect& dst);
  void record(DrawCommand&& c);

  PictureCache& pictures_;
  // While listing: the output, the list, whether everything is listed, the
  // cover not yet reached, its object's ancestors, and the component of its
  // object after which listing starts (when the clear stood for its fill).
  const Letterbox* box_ = nullptr;
  DrawList* list_ = nullptr;
  bool everything_ = false;
  bool underCover_ = false;
  Cover cover_;
  std::vector<const SceneObject*> coverChain_;
  const Component* skipThrough_ = nullptr;
  std::vector<TextIssue> issues_;
};

}  // namespace sino
