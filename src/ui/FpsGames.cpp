/*
 * Handles the toggle key before the label, so a key press shows or hides the readout in the same
 * frame. The rate is that of the single frame, without averaging.
 */
#include "ui/FpsGames.h"

#include <charconv>

#include "api/describe.h"
#include "api/input.h"

namespace sino {

void FpsGames::eachFrame(float dt) {
  if (teclaConmuta.size() == 1 && scene().input().keysTyped().find(teclaConmuta[0]) != std::string_view::npos)
    ConmutaFPS();
  Text* label = fps.get();
  if (!label) return;
  if (!activarFPS) {
    label->object()->hide();
    return;
  }
  label->object()->show();
  // A frame of no length has no rate: the last one stays.
  if (!(dt > 0)) return;
  char buf[32];
  // to_chars writes no terminating zero, so the text is built from the range up to `end`.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, 1.0f / dt);
  if (ec == std::errc()) label->text = "FPS: " + std::string(buf, end);
}

void FpsGames::ConmutaFPS() {
  activarFPS = !activarFPS;
}

void FpsGames::describe(Describe<FpsGames>& d) {
  d.field<&FpsGames::activarFPS>("activarFPS")
      .field<&FpsGames::fps>("fps")
      .field<&FpsGames::teclaConmuta>("teclaConmuta")
      .op<&FpsGames::ConmutaFPS>("ConmutaFPS");
}

}  // namespace sino
