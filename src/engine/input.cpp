/*
 * Records keys for the frame: Back sets a flag outside the event list, and typed letters are kept
 * in lower case.
 */
#include "api/input.h"

namespace sino {

void FrameInput::navigate(NavKey nav) {
  if (nav == NavKey::Back)
    back = true;
  else
    add(Event::Kind::Navigate, {}, 0, nav);
}

void FrameInput::type(char key) {
  if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
  if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) typed += key;
}

}  // namespace sino
