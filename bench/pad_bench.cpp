// Sound pad latency: from a press (a tap, or a key of the keyboard) to the
// sound device playing the pad's clip, counted in frames and timed, on the
// shipped pads, one pad at a time, several at once, and the loop sequencer
// (every part starts in the frame of the first press). The window's frame
// runs input, the step, then the mixer; this program runs the same frame
// with the mixer on the machine's sound device, or its dummy driver.
//
//   sino_bench_pad
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_audio.h"
#include "engine/frame_loop.h"
#include "pad/BotonFxDirect.h"
#include "pad/ConfiguraBotonFXdirect.h"
#include "support/game_session.h"

namespace fs = std::filesystem;
using sino::testing_support::Session;

namespace {

int fail(const std::string& what) {
  std::cerr << "sino_bench_pad: " << what << std::endl;
  return 1;
}

struct Bench {
  Session& s;
  sino::SdlMixer mixer;
  std::function<void()> onInput;  // what the player does in the next frame
  sino::FrameInput next;          // the keys of the next frame
  double lastUpdateMs = 0;
  double worstUpdateMs = 0;  // since the last reset
  sino::FrameParts parts;

  explicit Bench(Session& session) : s(session) {
    parts.gatherInput = [this](sino::FrameInput& in) {
      if (onInput) onInput();
      onInput = nullptr;
      in = std::exchange(next, {});
      return true;
    };
    parts.frameTime = [] { return 1.0 / 60; };
    parts.afterStep = [this](double) {
      auto t0 = std::chrono::steady_clock::now();
      mixer.update(s.runtime());
      lastUpdateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      worstUpdateMs = std::max(worstUpdateMs, lastUpdateMs);
    };
  }
  void frame() { sino::runFrame(s.runtime(), parts); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool sounding(sino::BotonFxDirect* b) {
    sino::AudioChannel* c = b->canal();
    return c && mixer.channelOf(*c) >= 0;
  }
  // Frames from the press to every button sounding (0: the frame of the
  // press), or -1 when one is still silent after 10 frames.
  int latency(std::function<void()> press, const std::vector<sino::BotonFxDirect*>& buttons) {
    onInput = std::move(press);
    for (int f = 0; f < 10; ++f) {
      frame();
      if (std::all_of(buttons.begin(), buttons.end(), [&](auto* b) { return sounding(b); })) return f;
    }
    return -1;
  }
};

std::vector<sino::BotonFxDirect*> padButtons(Session& s) {
  std::vector<sino::BotonFxDirect*> out;
  if (sino::SceneObject* area = s.at("/Canvas/Pad/Area"))
    for (auto* b : area->allBelow<sino::BotonFxDirect>()) out.push_back(b);
  return out;
}

void tap(sino::BotonFxDirect* b) {
  if (auto* button = b->object()->get<sino::Button>()) button->press();
}

}  // namespace

int main() {
  Session s(fs::temp_directory_path() / "sino_bench_pad", true);
  if (!s.error().empty()) return fail(s.error());
  Bench bench(s);
  std::printf("sound device           %s\n", bench.mixer.open() ? bench.mixer.status().c_str() : "none");
  if (!bench.mixer.open()) return fail("no sound device, not even the dummy driver: " + bench.mixer.status());
  bench.frames(330);  // logo, loading, main menu
  int worst = 0;
  double worstMs = 0;
  const char* tabs[] = {"/Canvas/Pad/Tabs/Drums", "/Canvas/Pad/Tabs/Reactions"};
  bench.onInput = [&] { s.press("/Canvas/Menu/Buttons/Pad"); };
  bench.frames(2);
  for (const char* tab : tabs) {
    bench.onInput = [&] { s.press(tab); };
    bench.worstUpdateMs = 0;
    bench.frames(2);
    double opening = bench.worstUpdateMs;
    auto buttons = padButtons(s);
    if (buttons.empty()) return fail(std::string("no pad after ") + tab);
    // One pad at a time, tapped, and the second again by its key.
    for (auto* b : buttons) {
      int f = bench.latency([b] { tap(b); }, {b});
      if (f < 0) return fail("a pad never sounded: " + b->sonidoFxDirect.name);
      worst = std::max(worst, f);
      worstMs = std::max(worstMs, bench.lastUpdateMs);
      bench.frames(3);
    }
    int key = bench.latency([&] { bench.next.type('2'); }, {buttons[1]});
    // Four pads in the same frame, of those that a press always starts.
    bench.frames(180);
    std::vector<sino::BotonFxDirect*> four;
    for (auto* b : buttons)
      if (b->botonTipo == sino::TIPO_BOTON_FX::NORMAL && four.size() < 4) four.push_back(b);
    int together = bench.latency(
        [&] {
          for (auto* b : four) tap(b);
        },
        four);
    std::printf(
        "%-22s %zu pads: worst %d frame(s) from tap to sound, by key %d, four at once %d;"
        " mixer %.2f ms in the opening frames\n",
        tab + 17, buttons.size(), worst, key, together, opening);
    worst = std::max({worst, key < 0 ? 99 : key, together < 0 ? 99 : together});
    bench.frames(120);
  }
  // The sequencer: the first press starts every part.
  bench.onInput = [&] { s.press("/Canvas/Pad/Tabs/Loops"); };
  bench.frames(2);
  auto loops = padButtons(s);
  std::erase_if(loops, [](auto* b) { return !b->object()->shownInTree(); });
  int all = bench.latency([&] { tap(loops[2]); }, loops);
  std::printf("Loops                  %zu parts: all sounding %d frame(s) after the first press\n",
              loops.size(), all);
  worst = std::max(worst, all < 0 ? 99 : all);
  std::printf("mixer update that starts a pad: at most %.3f ms\n", worstMs);
  std::printf("worst latency          %d frame(s) (target: at most 1)\n", worst);
  return worst <= 1 ? 0 : 1;
}
