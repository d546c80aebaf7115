// Input as the game sees it: the pointer, the device's back key and the
// letters and digits of a keyboard.
#pragma once

#include <string_view>

#include "api/scene.h"

namespace sino {

enum class Key { Back };

namespace input {
// Pointer position on the reference canvas.
Vec2 pointerPosition();
bool pointerDown();
// True during the one frame after the key went down.
bool keyWentDown(Key key);
// The letters (lower case) and digits whose keys went down during the last
// frame, in the order typed; empty without a keyboard.
std::string_view keysTyped();
}  // namespace input

}  // namespace sino
