/*
 * Keeps the pointer and key state. Keys wait in a queue until beginFrame() moves them into the
 * state the readers see, where they last one frame; the pointer has no queue and changes at once.
 */
#include "engine/input_state.h"

#include <string>

namespace sino::input {

namespace {
Vec2 g_pointer;
bool g_down = false;
bool g_backQueued = false;
bool g_backThisFrame = false;
std::string g_typedQueued;
std::string g_typedThisFrame;
}  // namespace

Vec2 pointerPosition() { return g_pointer; }
bool pointerDown() { return g_down; }
bool keyWentDown(Key key) { return key == Key::Back && g_backThisFrame; }
std::string_view keysTyped() { return g_typedThisFrame; }

void setPointer(Vec2 position, bool down) {
  g_pointer = position;
  g_down = down;
}
void queueBackKey() { g_backQueued = true; }
void queueTypedKey(char key) {
  // Letters are stored in lower case: 'Q' is queued as 'q', while '-' is dropped by the next test.
  if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
  if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) g_typedQueued += key;
}
void beginFrame() {
  g_backThisFrame = g_backQueued;
  g_backQueued = false;
  g_typedThisFrame = std::move(g_typedQueued);
  // A moved-from string has no specified content, so it is emptied explicitly before new keys are
  // added.
  g_typedQueued.clear();
}
void reset() {
  g_pointer = {};
  g_down = g_backQueued = g_backThisFrame = false;
  g_typedQueued.clear();
  g_typedThisFrame.clear();
}

}  // namespace sino::input
