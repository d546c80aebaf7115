/*
 * Compares two listed frames and reduces what differs to a few pixel rectangles. A frame runs
 * begin, an add for each thing drawn, then finish: begin turns the current commands into the
 * earlier frame's, and finish either takes the whole output or lets findDamage pair the commands
 * and collect the bounds of those that changed. The rectangles are then grown and joined until
 * they settle, and cut to the output.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace sino {

bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
  if (a.empty() || b.empty()) return false;
  // Right and bottom edges are exclusive: x 0 w 10 and x 10 w 5 give x0 = x1 = 10, a width of 0
  // and so no overlap.
  int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
  int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return !out.empty();
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b.empty() ? PixelRect{} : b;
  if (b.empty()) return a;
  int x0 = std::min(a.x, b.x), x1 = std::max(a.x + a.w, b.x + b.w);
  int y0 = std::min(a.y, b.y), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

PixelRect touchedPixels(const OutputRect& r, const PixelRect& clip) {
  int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
  // A negative size counts as zero. With x 10.2 and w 5 the span runs from 9 up to but not
  // including 18.
  int x1 = static_cast<int>(std::ceil(r.x + std::max(0.0f, r.w))) + 2;
  int y1 = static_cast<int>(std::ceil(r.y + std::max(0.0f, r.h))) + 2;
  PixelRect out;
  if (!intersect({x0, y0, x1 - x0, y1 - y0}, clip, out)) return {};
  return out;
}

bool DrawCommand::sameAs(const DrawCommand& o) const {
  if (changing || o.changing) return false;
  auto sameFrame = [](const UiFrame& a, const UiFrame& b) {
    return a.ox == b.ox && a.oy == b.oy && a.sx == b.sx && a.sy == b.sy && a.w == b.w && a.h == b.h &&
           a.clip == b.clip;
  };
  return kind == o.kind && who == o.who && sameFrame(frame, o.frame) && hover == o.hover &&
         std::equal(std::begin(colors), std::end(colors), std::begin(o.colors)) &&
         std::equal(std::begin(values), std::end(values), std::begin(o.values)) && pixels == o.pixels &&
         text == o.text;
}

void DrawList::begin() {
  // Swapping keeps both vectors' storage for reuse, since clear leaves the capacity alone.
  std::swap(previous_, commands_);
  commands_.clear();
}

const std::vector<PixelRect>& DrawList::finish(const FrameState& state, bool whole) {
  // Compared before state_ is overwritten, otherwise a resize or a new clear colour would go
  // unnoticed.
  whole_ = whole || !(state == state_);
  state_ = state;
  damage_.clear();
  if (whole_)
    damage_.push_back({0, 0, state.width, state.height});
  else
    findDamage();
  return damage_;
}

void DrawList::findDamage() {
  std::vector<PixelRect>& d = damage_;
  auto add = [&d](const PixelRect& r) {
    if (!r.empty()) d.push_back(r);
  };
  // The common case: the same commands in the same order.
  bool sameOrder = previous_.size() == commands_.size();
  for (std::size_t i = 0; sameOrder && i < commands_.size(); ++i)
    sameOrder = commands_[i].who == previous_[i].who && commands_[i].kind == previous_[i].kind;
  if (sameOrder) {
    for (std::size_t i = 0; i < commands_.size(); ++i)
      if (!commands_[i].sameAs(previous_[i])) add(previous_[i].bounds), add(commands_[i].bounds);
  } else {
    // Matched by identity: added and removed ones damage where they are and
    // were, changed ones both places, and a command drawn in another order
    // relative to one before it both its places (where two swapped ones
    // overlap lies inside the later one).
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(previous_.size() * 2);
    // The kind is added to the address as a byte offset, so one component can list several kinds.
    // Of commands sharing a key the last is kept; the others stay unmatched and count as removed.
    for (std::size_t i = 0; i < previous_.size(); ++i)
      before[reinterpret_cast<const char*>(previous_[i].who) + int(previous_[i].kind)] = i;
    std::vector<bool> matched(previous_.size(), false);
    std::size_t highest = 0;
    bool any = false;
    for (const DrawCommand& c : commands_) {
      auto it = before.find(reinterpret_cast<const char*>(c.who) + int(c.kind));
      // An address plus a kind can equal another address plus another kind, hence the second look
      // at who. An entry already matched makes this command count as new.
      if (it == before.end() || matched[it->second] || previous_[it->second].who != c.who) {
        add(c.bounds);
        continue;
      }
      std::size_t i = it->second;
      matched[i] = true;
      const DrawCommand& p = previous_[i];
      // highest is the furthest earlier position matched so far. If A B C becomes C A B, C matches
      // 2, then A at 0 and B at 1 lie below it and are damaged, while C is not.
      if (!c.sameAs(p) || (any && i < highest)) add(p.bounds), add(c.bounds);
      highest = any ? std::max(highest, i) : i;
      any = true;
    }
    for (std::size_t i = 0; i < previous_.size(); ++i)
      if (!matched[i]) add(previous_[i].bounds);
  }
  if (d.empty()) return;
  // Rectangles that meet are joined; a command that must be drawn whole
  // and meets one is taken into it; many are one.
  auto meets = [](const PixelRect& a, const PixelRect& b) {
    // Unlike intersect, this accepts rectangles that merely share an edge or a corner.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
  };
  // Joining can make a rectangle reach a whole command, and taking that in can make it meet
  // another rectangle, so both steps repeat until neither changes anything. Rectangles only grow
  // or merge, so this ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < d.size(); ++i)
      for (std::size_t j = i + 1; j < d.size();) {
        if (meets(d[i], d[j])) {
          d[i] = unite(d[i], d[j]);
          d.erase(d.begin() + std::ptrdiff_t(j));
          changed = true;
        } else {
          ++j;
        }
      }
    if (d.size() > kMostRects) {
      for (std::size_t j = 1; j < d.size(); ++j) d[0] = unite(d[0], d[j]);
      d.resize(1);
    }
    for (const DrawCommand& c : commands_) {
      if (!c.whole || c.bounds.w <= 0) continue;
      for (PixelRect& r : d) {
        PixelRect in;
        // A command already held entirely changes nothing, which is what lets the loop stop.
        if (intersect(c.bounds, r, in) && !contains(r, c.bounds)) {
          r = unite(r, c.bounds);
          changed = true;
        }
      }
    }
  }
  const PixelRect output{0, 0, state_.width, state_.height};
  for (PixelRect& r : d)
    if (!intersect(r, output, r)) r = {};
  std::erase_if(d, [](const PixelRect& r) { return r.empty(); });
}

}  // namespace sino
