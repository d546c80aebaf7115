// The gamepad's mapping: the d-pad and the left stick move the focus as the
// arrow keys do (the stick once per push past the dead zone), A presses, B
// goes back, Start opens the settings.
#include "backends/sdl/sdl_gamepad.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

using K = GamepadAction::Kind;
using N = UiInput::Nav;

TEST(SdlGamepad, ButtonsMap) {
  struct Case {
    Uint8 button;
    GamepadAction want;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {K::Navigate, N::Up}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {K::Navigate, N::Down}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {K::Navigate, N::Left}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {K::Navigate, N::Right}},
      {SDL_CONTROLLER_BUTTON_A, {K::Navigate, N::Activate}},
      {SDL_CONTROLLER_BUTTON_B, {K::Navigate, N::Back}},
      {SDL_CONTROLLER_BUTTON_START, {K::OpenSettings}},
      {SDL_CONTROLLER_BUTTON_Y, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(gamepadButtonAction(c.button), c.want) << int(c.button);
}

TEST(SdlGamepad, StickPushesOncePastTheDeadZone) {
  const Sint16 in = kGamepadDeadZone - 1, out = kGamepadDeadZone, full = 32767;
  struct Case {
    Uint8 axis;
    Sint16 before, now;
    GamepadAction want;
  } cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 0, in, {}},                         // inside: nothing
      {SDL_CONTROLLER_AXIS_LEFTX, in, out, {K::Navigate, N::Right}},  // leaves it: one push
      {SDL_CONTROLLER_AXIS_LEFTX, out, full, {}},                     // stays out: no repeat
      {SDL_CONTROLLER_AXIS_LEFTX, full, 0, {}},                       // back: nothing
      {SDL_CONTROLLER_AXIS_LEFTX, 0, Sint16(-out), {K::Navigate, N::Left}},
      {SDL_CONTROLLER_AXIS_LEFTX, full, Sint16(-full), {K::Navigate, N::Left}},  // across
      {SDL_CONTROLLER_AXIS_LEFTY, 0, Sint16(-out), {K::Navigate, N::Up}},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, out, {K::Navigate, N::Down}},
      {SDL_CONTROLLER_AXIS_RIGHTX, 0, full, {}},  // right stick unused
  };
  for (const Case& c : cases)
    EXPECT_EQ(gamepadAxisAction(c.axis, c.before, c.now), c.want)
        << int(c.axis) << " " << c.before << "->" << c.now;
}

}  // namespace
}  // namespace sino
