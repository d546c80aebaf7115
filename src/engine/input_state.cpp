#include "engine/input_state.h"

namespace sino::input {

namespace {
Vec2 g_pointer;
bool g_down = false;
bool g_backQueued = false;
bool g_backThisFrame = false;
}  // namespace

Vec2 pointerPosition() { return g_pointer; }
bool pointerDown() { return g_down; }
bool keyWentDown(Key key) { return key == Key::Back && g_backThisFrame; }

void setPointer(Vec2 position, bool down) {
  g_pointer = position;
  g_down = down;
}
void queueBackKey() { g_backQueued = true; }
void beginFrame() {
  g_backThisFrame = g_backQueued;
  g_backQueued = false;
}
void reset() {
  g_pointer = {};
  g_down = g_backQueued = g_backThisFrame = false;
}

}  // namespace sino::input
