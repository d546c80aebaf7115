// The window's keys as SDL delivers them, through the mapping into the
// frame's input record, on the dummy video driver: Escape and the phone's
// back key are the back key, which the game sees in the very frame that
// takes the record; letters and digits are typed; the navigation keys are
// the interface's.
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/sdl_offscreen.h"
#include "engine/frame_loop.h"

namespace sino {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ADD_FAILURE() << SDL_GetError();
    window_ = SDL_CreateWindow("keys", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
    if (!window_) ADD_FAILURE() << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  ~SdlInputTest() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  // A key going down, as the window's event queue hands it on.
  static void press(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  SDL_Window* window_ = nullptr;
  OffscreenRenderer drawer_{108, 192};
};

TEST_F(SdlInputTest, KeysMapIntoTheRecord) {
  ASSERT_TRUE(window_);
  struct Case {
    const char* what;
    SDL_Keycode key;
    Uint16 mod;
    bool repeat;
    bool back;
    std::string typed;
    std::vector<NavKey> nav;
  } cases[] = {
      {"Escape", SDLK_ESCAPE, KMOD_NONE, false, true, "", {}},
      {"the phone's back key", SDLK_AC_BACK, KMOD_NONE, false, true, "", {}},
      {"a letter", SDLK_q, KMOD_NONE, false, false, "q", {}},
      {"a digit", SDLK_7, KMOD_NONE, false, false, "7", {}},
      {"a letter held down", SDLK_q, KMOD_NONE, true, false, "", {}},
      {"Tab", SDLK_TAB, KMOD_NONE, false, false, "", {NavKey::Next}},
      {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, false, false, "", {NavKey::Previous}},
      {"Enter", SDLK_RETURN, KMOD_NONE, false, false, "", {NavKey::Activate}},
      {"Enter held down", SDLK_RETURN, KMOD_NONE, true, false, "", {}},
      {"Alt+Enter: fullscreen, not a press", SDLK_RETURN, KMOD_LALT, false, false, "", {}},
      {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, false, false, "", {NavKey::PageDown}},
      {"another key", SDLK_F5, KMOD_NONE, false, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SdlInput input(window_, drawer_.renderer());
    press(c.key, c.mod, c.repeat);
    FrameInput in;
    EXPECT_TRUE(input.pollEvents(in));
    EXPECT_EQ(in.back, c.back);
    EXPECT_EQ(in.typed, c.typed);
    std::vector<NavKey> nav;
    for (const FrameInput::Event& e : in.events)
      if (e.kind == FrameInput::Event::Kind::Navigate) nav.push_back(e.nav);
    EXPECT_EQ(nav, c.nav);
  }
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyOfTheFrameThatPollsIt) {
  ASSERT_TRUE(window_);
  Registry registry;
  Runtime runtime(registry);
  std::vector<bool> backSeen;
  runtime.addFrameSystem([&](double) { backSeen.push_back(runtime.input().keyWentDown(Key::Back)); });
  SdlInput input(window_, drawer_.renderer());
  FrameParts parts;
  parts.gatherInput = [&](FrameInput& in) { return input.pollEvents(in); };
  parts.frameTime = [] { return 1.0 / 60; };
  press(SDLK_ESCAPE);
  runFrame(runtime, parts);
  runFrame(runtime, parts);
  EXPECT_EQ(backSeen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace sino
