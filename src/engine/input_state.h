// Input state written by the front end (window or script) and read by the
// game through api/input.h.
#pragma once

#include "api/input.h"

namespace sino::input {

void setPointer(Vec2 position, bool down);
// The back key goes down in the next frame.
void queueBackKey();
// A letter or digit key goes down in the next frame (others are ignored).
void queueTypedKey(char key);
// Called at the start of each frame: queued keys become "down this frame".
void beginFrame();
void reset();

}  // namespace sino::input
