// Input as the game sees it: the pointer and the device's back key.
#pragma once

#include "platform/scene.h"

namespace sino {

enum class Key { Back };

namespace input {
// Pointer position on the reference canvas.
Vec2 pointerPosition();
bool pointerDown();
// True during the one frame after the key went down.
bool keyWentDown(Key key);
}  // namespace input

}  // namespace sino
