// SDL's game controllers as the game's navigation: the d-pad and the left
// stick move the focus as the arrow keys do, A presses the focused button
// (as Enter), B is the back key and Start presses the shown Settings button
// (the menu's, which opens the settings popup). Controllers are opened as
// they are plugged in and closed as they are pulled out.
#pragma once

#include <SDL.h>

#include <map>

#include "api/input.h"
#include "engine/ui_input.h"

namespace sino {

// What one controller event asks of the game.
struct GamepadAction {
  enum class Kind { None, Navigate, OpenSettings };
  Kind kind = Kind::None;
  UiInput::Nav nav = UiInput::Nav::Activate;
  bool operator==(const GamepadAction&) const = default;
};

// How far the stick leans (of 32767) before it counts as a push.
inline constexpr int kGamepadDeadZone = 16000;

// A button going down (SDL_CONTROLLERBUTTONDOWN's button).
GamepadAction gamepadButtonAction(Uint8 button);
// The stick axis `axis` moving from `before` to `now`: a push once it
// leaves the dead zone; nothing while it stays out or comes back.
GamepadAction gamepadAxisAction(Uint8 axis, Sint16 before, Sint16 now);

class SdlGamepad {
 public:
  ~SdlGamepad();
  // Handles a controller event, writing what it asks into `in` (true when
  // it was one).
  bool handle(const SDL_Event& e, FrameInput& in);

 private:
  static void apply(const GamepadAction& a, FrameInput& in);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<std::pair<SDL_JoystickID, Uint8>, Sint16> axes_;
};

}  // namespace sino
