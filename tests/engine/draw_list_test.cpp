// The draw list's damage: two frames listed as commands, and the
// rectangles of output pixels the second one must draw again. Commands are
// told apart by identity; only their bounds, values and flags matter here.
#include "engine/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace sino {
namespace {

constexpr int kW = 200, kH = 100;
// Stand-ins for the components whose addresses identify commands.
const int ids[12] = {};

struct Listed {
  int id;
  PixelRect bounds;
  float value = 0;
  bool whole = false;
  bool changing = false;
};

DrawCommand command(const Listed& l) {
  DrawCommand c;
  c.who = &ids[l.id];
  c.bounds = l.bounds;
  // Where a command is drawn is in its frame; its bounds follow from it.
  c.frame.ox = float(l.bounds.x);
  c.frame.oy = float(l.bounds.y);
  c.frame.w = float(l.bounds.w);
  c.frame.h = float(l.bounds.h);
  c.values[0] = l.value;
  c.whole = l.whole;
  c.changing = l.changing;
  return c;
}

// Lists `before`, then `after`, and returns the damage of `after`.
std::vector<PixelRect> damageBetween(const std::vector<Listed>& before, const std::vector<Listed>& after) {
  DrawList list;
  const FrameState state{kW, kH, {}, "English"};
  list.begin();
  for (const Listed& l : before) list.add(command(l));
  list.finish(state, false);
  list.begin();
  for (const Listed& l : after) list.add(command(l));
  return list.finish(state, false);
}

std::string show(const std::vector<PixelRect>& rects) {
  std::string s;
  for (const PixelRect& r : rects)
    s += "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
         std::to_string(r.h) + "} ";
  return s;
}

TEST(DrawListTest, DamageIsWhereTheFramesDiffer) {
  const PixelRect a{10, 10, 20, 20}, b{100, 50, 20, 20};
  std::vector<PixelRect> tenApart;
  std::vector<Listed> spread, spreadChanged;
  for (int i = 0; i < 10; ++i) {
    spread.push_back({i, {i * 20, 0, 5, 5}});
    spreadChanged.push_back({i, {i * 20, 0, 5, 5}, 1});
  }
  struct Case {
    const char* what;
    std::vector<Listed> before, after;
    std::vector<PixelRect> damage;
  } cases[] = {
      {"nothing differs", {{0, a}, {1, b}}, {{0, a}, {1, b}}, {}},
      {"a value differs: where it is", {{0, a}, {1, b}}, {{0, a}, {1, b, 1}}, {b}},
      {"a command moves: where it was and is", {{0, a}}, {{0, b}}, {a, b}},
      {"places that meet are joined", {{0, a}}, {{0, {30, 10, 20, 20}}}, {{10, 10, 40, 20}}},
      {"an added command", {{0, a}}, {{0, a}, {1, b}}, {b}},
      {"a removed command", {{0, a}, {1, b}}, {{1, b}}, {a}},
      // The later one of two swapped commands is drawn again in both its
      // places; the earlier one lies under it where they overlap.
      {"two commands swapped", {{0, a}, {1, b}}, {{1, b}, {0, a}}, {a}},
      {"in-memory pixels are never equal", {{0, a, 0, false, true}}, {{0, a, 0, false, true}}, {a}},
      {"a command drawn whole is taken whole into a rectangle it meets",
       {{0, a}, {1, {25, 25, 60, 30}, 0, true}},
       {{0, a, 1}, {1, {25, 25, 60, 30}, 0, true}},
       {{10, 10, 75, 45}}},
      {"one drawn whole that meets nothing stays out",
       {{0, a}, {1, b, 0, true}},
       {{0, a, 1}, {1, b, 0, true}},
       {a}},
      {"more than eight rectangles become one", spread, spreadChanged, {{0, 0, 185, 5}}},
      {"damage stays on the output",
       {{0, {190, 90, 30, 30}}},
       {{0, {190, 90, 30, 30}, 1}},
       {{190, 90, 10, 10}}},
  };
  for (const Case& c : cases) EXPECT_EQ(show(damageBetween(c.before, c.after)), show(c.damage)) << c.what;
}

TEST(DrawListTest, AFirstFrameANewStateOrAskingDrawsTheWholeOutput) {
  DrawList list;
  const FrameState english{kW, kH, {}, "English"};
  const std::vector<PixelRect> whole{{0, 0, kW, kH}};
  list.begin();
  list.add(command({0, {10, 10, 20, 20}}));
  EXPECT_EQ(show(list.finish(english, false)), show(whole)) << "first frame";
  EXPECT_TRUE(list.drawsWhole());
  struct Case {
    const char* what;
    FrameState state;
    bool asked;
    bool drawsWhole;
  } cases[] = {
      {"same state", english, false, false},
      {"asked", english, true, true},
      {"another language", {kW, kH, {}, "Japanese"}, false, true},
      {"another clear colour", {kW, kH, {9, 9, 9, 255}, "Japanese"}, false, true},
      {"another size", {kW, kH + 1, {9, 9, 9, 255}, "Japanese"}, false, true},
  };
  for (const Case& c : cases) {
    list.begin();
    list.add(command({0, {10, 10, 20, 20}}));
    list.finish(c.state, c.asked);
    EXPECT_EQ(list.drawsWhole(), c.drawsWhole) << c.what;
    if (c.drawsWhole)
      EXPECT_EQ(show(list.damage()), show({{0, 0, c.state.width, c.state.height}})) << c.what;
    else
      EXPECT_EQ(show(list.damage()), "") << c.what;
  }
}

TEST(DrawListTest, PixelRectangles) {
  PixelRect out;
  EXPECT_TRUE(intersect({0, 0, 10, 10}, {5, 5, 10, 10}, out));
  EXPECT_EQ(out, (PixelRect{5, 5, 5, 5}));
  EXPECT_FALSE(intersect({0, 0, 10, 10}, {10, 0, 10, 10}, out)) << "edges that touch share no pixel";
  EXPECT_FALSE(intersect({0, 0, 0, 10}, {0, 0, 10, 10}, out)) << "an empty one";
  EXPECT_EQ(unite({0, 0, 10, 10}, {20, 5, 5, 10}), (PixelRect{0, 0, 25, 15}));
  EXPECT_EQ(unite({}, {20, 5, 5, 10}), (PixelRect{20, 5, 5, 10})) << "an empty one counts for nothing";
  EXPECT_TRUE(contains({0, 0, 10, 10}, {0, 0, 10, 10}));
  EXPECT_FALSE(contains({0, 0, 10, 10}, {1, 0, 10, 10}));
  // A pixel of margin on every side, cut to whole pixels outwards.
  EXPECT_EQ(touchedPixels({10.5f, 20, 5, 5.2f}, {0, 0, kW, kH}), (PixelRect{9, 19, 9, 9}));
  EXPECT_EQ(touchedPixels({10, 20, 50, 50}, {0, 0, 40, 40}), (PixelRect{9, 19, 31, 21}));
  EXPECT_TRUE(touchedPixels({100, 100, 5, 5}, {0, 0, 40, 40}).empty()) << "outside the clip";
}

}  // namespace
}  // namespace sino
