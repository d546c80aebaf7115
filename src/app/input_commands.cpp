// The driver's input as the window feeds it: keys, the gamepad (through the
// window's mapping), drags, the wheel and the pointer, and the window going
// to the background and back.
#include <cctype>
#include <cmath>
#include <optional>

#include "api/window_state.h"
#include "app/parse_number.h"
#include "app/script_command.h"
#ifdef SINO_HAVE_SDL
#include "backends/sdl/sdl_gamepad.h"
#endif
#include "engine/runtime.h"
#include "engine/ui_geometry.h"

namespace sino {

namespace {

void key(Script& s, const Args& a) {
  static const std::pair<const char*, UiInput::Nav> named[] = {
      {"tab", UiInput::Nav::Next},      {"up", UiInput::Nav::Up},
      {"down", UiInput::Nav::Down},     {"left", UiInput::Nav::Left},
      {"right", UiInput::Nav::Right},   {"enter", UiInput::Nav::Activate},
      {"pageup", UiInput::Nav::PageUp}, {"pagedown", UiInput::Nav::PageDown}};
  bool typed = a.size() == 2 && a[1].size() == 1 && std::isalnum(static_cast<unsigned char>(a[1][0]));
  if (a.size() == 2 && a[1] == "back") return s.nextInput().navigate(UiInput::Nav::Back);
  if (typed) return s.nextInput().type(a[1][0]);
  for (auto& [name, nav] : named)
    if (a.size() == 2 && a[1] == name) return s.ui.navigate(nav);
  s.badUsage();
}

#ifdef SINO_HAVE_SDL
// A controller event through the window's mapping: what it asks of the
// interface is done at once, the back key goes down in the next frame.
void padEvent(Script& s, const SDL_Event& e) {
  FrameInput in;
  s.gamepad->handle(e, in);
  if (in.back) s.nextInput().back = true;
  s.ui.take(in);
}
#endif

// `pad BUTTON` / `pad stick-x|stick-y VALUE`: a controller event as SDL
// delivers it, through the window's gamepad mapping.
void pad(Script& s, const Args& a) {
#ifdef SINO_HAVE_SDL
  static const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
      {"a", SDL_CONTROLLER_BUTTON_A},
      {"b", SDL_CONTROLLER_BUTTON_B},
      {"start", SDL_CONTROLLER_BUTTON_START}};
  SDL_Event e{};
  if (a.size() == 2)
    for (auto& [name, button] : buttons)
      if (a[1] == name) {
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = Uint8(button);
        return padEvent(s, e);
      }
  auto value = a.size() == 3 ? parseWhole<int>(a[2]) : std::nullopt;
  if (value && *value >= -32768 && *value <= 32767 && (a[1] == "stick-x" || a[1] == "stick-y")) {
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = Uint8(a[1] == "stick-x" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY);
    e.caxis.value = Sint16(*value);
    return padEvent(s, e);
  }
  s.badUsage();
#else
  (void)a;
  s.bad("pad needs the windowed build");
#endif
}

// Far beyond any screen is a mistyped number, and its steps would not be finite.
bool onCanvasRange(float v) {
  return std::fabs(v) <= 1e6f;
}

// A canvas point `X,Y`, or the centre of the object at a PATH; false (and
// a failed expectation) when that object is hidden.
bool placeOf(Script& s, const std::string& what, Vec2& at) {
  if (auto comma = what.find(','); comma != std::string::npos && !Script::isPath(what)) {
    auto x = parseWhole<float>(std::string_view(what).substr(0, comma));
    auto y = parseWhole<float>(std::string_view(what).substr(comma + 1));
    if (!x || !y || !onCanvasRange(*x) || !onCanvasRange(*y))
      s.bad("expected a canvas point X,Y, got " + what);
    at = {*x, *y};
    return true;
  }
  SceneObject* o = s.objectAt(what);
  if (!o->shownInTree()) {
    s.fail(what + " shown", "a hidden object");
    return false;
  }
  ScreenRect r = restingFrameOf(*o).rect();
  at = {r.x + r.w / 2, r.y + r.h / 2};
  return true;
}

// Down at `from`, eight steps to `to`, up there, and the pointer leaves.
void dragAlong(Script& s, Vec2 from, Vec2 to) {
  s.ui.pointerDown(from);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i)
    s.ui.pointerMove({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
  s.ui.pointerUp(to);
  s.ui.pointerLeave();
}

// `drag PATH DY`: the pointer goes down on the object's centre, moves DY
// canvas units down in steps and comes up. `drag FROM TO`: the same from
// one place to another, each a PATH (its centre) or a canvas point `X,Y`.
void drag(Script& s, const Args& a) {
  if (a.size() != 3) s.badUsage();
  Vec2 from, to;
  if (auto dy = parseWhole<float>(a[2])) {
    if (!onCanvasRange(*dy)) s.bad("expected drag by at most 1000000 either way, got " + a[2]);
    if (!placeOf(s, a[1], from)) return;
    to = {from.x, from.y + *dy};
  } else if (!placeOf(s, a[1], from) || !placeOf(s, a[2], to)) {
    return;
  }
  s.ui.pointerMove(from);
  dragAlong(s, from, to);
}

// `wheel PATH NOTCHES`: wheel notches at the object's centre (positive
// towards the top).
void wheel(Script& s, const Args& a) {
  auto notches = a.size() == 3 ? parseWhole<float>(a[2]) : std::nullopt;
  if (!notches) s.badUsage();
  if (!onCanvasRange(*notches)) s.bad("expected wheel by at most 1000000 either way, got " + a[2]);
  Vec2 at;
  if (!placeOf(s, a[1], at)) return;
  s.ui.pointerMove(at);
  s.ui.wheel(at, *notches);
}

// `pointer X Y`: the pointer moves to that canvas point, no button down.
void pointer(Script& s, const Args& a) {
  auto x = a.size() == 3 ? parseWhole<float>(a[1]) : std::nullopt;
  auto y = a.size() == 3 ? parseWhole<float>(a[2]) : std::nullopt;
  if (!x || !y || !onCanvasRange(*x) || !onCanvasRange(*y))
    s.bad("expected pointer X Y, each from -1000000 to 1000000");
  s.ui.pointerMove({*x, *y});
}

void window(Script& s, const Args& a) {
  if (a.size() != 2 || (a[1] != "focus-lost" && a[1] != "focus-gained")) s.badUsage();
  setWindowInBackground(a[1] == "focus-lost");
}

const ScriptCommand kCommands[] = {
    {"key", "key back | key LETTER-OR-DIGIT | key tab|up|down|left|right|enter|pageup|pagedown", key},
    {"pad", "pad up|down|left|right|a|b|start | pad stick-x|stick-y VALUE", pad},
    {"drag", "drag PATH DY | drag FROM TO", drag},
    {"pointer", "pointer X Y", pointer},
    {"wheel", "wheel PATH NOTCHES", wheel},
    {"window", "window focus-lost | window focus-gained", window},
};

}  // namespace

CommandFamily inputCommands() {
  return {kCommands, {}};
}

}  // namespace sino
