// The kept window place is the frame's: placing a window moves its frame
// under a window manager, so a client place kept would move the window down
// (and right) by the frame's borders at every launch.
#include "backends/sdl/sdl_window_habits.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

TEST(SdlWindowHabits, TheKeptPlaceIsTheFramesPlace) {
  struct Case {
    SDL_Point client;
    int top, left;
    SDL_Point frame;
  };
  const Case cases[] = {
      {{100, 120}, 20, 0, {100, 100}},  // a title bar only
      {{104, 124}, 24, 4, {100, 100}},  // title bar and side borders
      {{50, 60}, 0, 0, {50, 60}},       // no window manager: no frame
  };
  for (const Case& c : cases) {
    SDL_Point got = SdlWindowHabits::framePlace(c.client, c.top, c.left);
    EXPECT_EQ(got.x, c.frame.x);
    EXPECT_EQ(got.y, c.frame.y);
  }
}

}  // namespace
}  // namespace sino
