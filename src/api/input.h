// Input in two halves. `FrameInput` is what the device said since the last
// frame: the backend fills one while it polls its events (no game code runs
// then) and the frame takes it at its start, in one input step, before any
// behaviour runs. `Input` is what the game reads during the frame, through
// its scene (`scene().input()`): where the pointer is, whether it is down,
// and the keys that went down for this frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/scene.h"

namespace sino {

enum class Key { Back };

// What the keyboard's navigation keys and a gamepad ask of the interface.
// Back is the device's back key: the game's to read, not the interface's.
enum class NavKey { Next, Previous, Up, Down, Left, Right, Activate, Back, PageUp, PageDown };

struct FrameInput {
  // One pointer, navigation or gamepad event, in canvas units.
  struct Event {
    enum class Kind { PointerMove, PointerDown, PointerUp, PointerLeave, Wheel, Navigate, OpenSettings };
    Kind kind = Kind::PointerMove;
    Vec2 at;                        // the pointer events and the wheel
    float notches = 0;              // Wheel: positive scrolls towards the top
    NavKey nav = NavKey::Activate;  // Navigate
  };
  // In the order they came, for the interface (engine/ui_input.h).
  std::vector<Event> events;
  // The back key went down (the frame's behaviours see it in this frame).
  bool back = false;
  // The letters (lower case) and digits typed, in order.
  std::string typed;
  // The window went to the background (true) or came back (false).
  std::optional<bool> background;

  void pointerMove(Vec2 at) { add(Event::Kind::PointerMove, at); }
  void pointerDown(Vec2 at) { add(Event::Kind::PointerDown, at); }
  void pointerUp(Vec2 at) { add(Event::Kind::PointerUp, at); }
  void pointerLeave() { add(Event::Kind::PointerLeave); }
  void wheel(Vec2 at, float notches) { add(Event::Kind::Wheel, at, notches); }
  // NavKey::Back sets `back`; the others are events.
  void navigate(NavKey nav);
  void openSettings() { add(Event::Kind::OpenSettings); }
  // A letter or a digit key (either case); any other key is left out.
  void type(char key);

 private:
  void add(Event::Kind kind, Vec2 at = {}, float notches = 0, NavKey nav = NavKey::Activate) {
    Event e;
    e.kind = kind;
    e.at = at;
    e.notches = notches;
    e.nav = nav;
    events.push_back(e);
  }
};

class Input {
 public:
  // Pointer position on the reference canvas.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerDown() const { return down_; }
  // True during the frame whose input holds the key.
  bool keyWentDown(Key key) const { return key == Key::Back && back_; }
  // The letters (lower case) and digits whose keys went down for this
  // frame, in the order typed; empty without a keyboard.
  std::string_view keysTyped() const { return typed_; }

  // The engine's side: the pointer as the interface follows it, and the
  // keys of the frame's record at its start.
  void setPointer(Vec2 at, bool down) {
    pointer_ = at;
    down_ = down;
  }
  void beginFrame(const FrameInput& in) {
    back_ = in.back;
    typed_ = in.typed;
  }

 private:
  Vec2 pointer_;
  bool down_ = false;
  bool back_ = false;
  std::string typed_;
};

}  // namespace sino
