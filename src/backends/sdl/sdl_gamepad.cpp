/*
 * Turns controller events into navigation steps and settings requests on the frame's input. Two
 * pure functions decide what a button or a stick movement means, and the class supplies what they
 * need: the open controllers and the last value of each axis. A decided action then goes through
 * one place that writes it into the input.
 */
#include "backends/sdl/sdl_gamepad.h"

#include "api/scene.h"

namespace sino {

namespace {
GamepadAction nav(UiInput::Nav n) {
  return {GamepadAction::Kind::Navigate, n};
}

// The limits count as a push: 16000 gives 1, 15999 gives 0 and -16000 gives -1.
int side(Sint16 v) {
  return v <= -kGamepadDeadZone ? -1 : v >= kGamepadDeadZone ? 1 : 0;
}
}  // namespace

GamepadAction gamepadButtonAction(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return nav(UiInput::Nav::Up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return nav(UiInput::Nav::Down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return nav(UiInput::Nav::Left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return nav(UiInput::Nav::Right);
    case SDL_CONTROLLER_BUTTON_A:
      return nav(UiInput::Nav::Activate);
    case SDL_CONTROLLER_BUTTON_B:
      return nav(UiInput::Nav::Back);
    case SDL_CONTROLLER_BUTTON_START:
      return {GamepadAction::Kind::OpenSettings};
    default:
      return {};
  }
}

// Only a change of side acts, so a held stick moves the focus once: 0 to 20000 on the X axis gives
// Right, 20000 to 30000 nothing. A jump from -20000 to 20000 is also a push, though no value in
// the dead zone was seen.
GamepadAction gamepadAxisAction(Uint8 axis, Sint16 before, Sint16 now) {
  int s = side(now);
  if (s == 0 || s == side(before)) return {};
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) return nav(s < 0 ? UiInput::Nav::Left : UiInput::Nav::Right);
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) return nav(s < 0 ? UiInput::Nav::Up : UiInput::Nav::Down);
  return {};
}

SdlGamepad::~SdlGamepad() {
  for (auto& [id, c] : open_) SDL_GameControllerClose(c);
}

bool SdlGamepad::handle(const SDL_Event& e, FrameInput& in) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is the instance id, so the
      // controller is stored under the latter.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      apply(gamepadButtonAction(e.cbutton.button), in);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      // An axis not seen before starts at 0, centred. The old value is replaced only after the
      // comparison.
      Sint16& before = axes_[{e.caxis.which, e.caxis.axis}];
      apply(gamepadAxisAction(e.caxis.axis, before, e.caxis.value), in);
      before = e.caxis.value;
      return true;
    }
    default:
      return false;
  }
}

void SdlGamepad::apply(const GamepadAction& a, FrameInput& in) {
  if (a.kind == GamepadAction::Kind::Navigate) in.navigate(a.nav);
  // Start presses the shown Settings button (UiInput::openSettings).
  if (a.kind == GamepadAction::Kind::OpenSettings) in.openSettings();
}

}  // namespace sino
