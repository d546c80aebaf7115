// Whether the game's window is in the background (it lost the focus or was
// minimised): the game then pauses its music and its level clock, as a phone
// game does when it goes to the background, and resumes on return.
#pragma once

namespace sino {

bool windowInBackground();
void setWindowInBackground(bool background);

}  // namespace sino
