// A long session on the shipped game, drawn every frame by the software
// renderer at 540 x 960 as the window would draw it: 50 levels played from
// a fresh start (one wrong answer every twentieth level, a prize card whenever
// the game offers one), a screenshot of each level's question; --size draws
// at another output size (1080x1920: a phone's full resolution); --whole
// draws every frame whole instead of only what changed. Reports the
// peak resident memory (VmHWM) and the resident memory at the end, read
// from /proc/self/status.
//
//   sino_bench_session [--levels N] [--size WxH] [--shots DIR] [--whole]
//   sino_bench_session --screens DIR    the pictures of docs/screens, then exits
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "backends/sdl/sdl_offscreen.h"
#include "services/ShareScript.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"

namespace fs = std::filesystem;
using sino::testing_support::Session;

namespace {

// A "VmXXX:   1234 kB" line of /proc/self/status, in MB.
double statusMb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return -1;
}

int fail(const std::string& what) {
  std::cerr << "sino_bench_session: " << what << std::endl;
  return 1;
}

// What is shown on the canvas, for a session that got stuck.
std::string shownScreens(Session& s) {
  std::string out = "; shown:";
  if (sino::SceneObject* canvas = s.at("/Canvas"))
    for (auto& c : canvas->children())
      if (c->shownInTree()) {
        out += " " + c->name();
        for (auto& k : c->children())
          if (k->shownInTree()) out += "/" + k->name();
      }
  return out;
}

// The main screens at the window's default size, named as in docs/screens.
int screens(const fs::path& out) {
  Session s(fs::temp_directory_path() / "sino_bench_screens", false);
  if (!s.error().empty()) return fail(s.error());
  sino::OffscreenRenderer off(540, 960);
  if (!off.error().empty()) return fail(off.error());
  fs::create_directories(out);
  int failures = 0;
  auto shot = [&](const char* name) {
    off.draw(s.runtime().root());
    if (auto saved = off.savePng((out / (std::string(name) + ".png")).string()); !saved) {
      std::cerr << saved.error() << std::endl;
      ++failures;
    }
    std::cout << name << ".png" << std::endl;
  };
  sino::IniciandoApp* shell = sino::IniciandoApp::instance;
  auto popup = [&](const char* name, sino::SceneObject* p) {
    shell->PopupAbre(p);
    s.seconds(1.0);  // grown in, every button
    shot(name);
    shell->PopupCierra(p);
    s.frame();
  };
  s.seconds(1);
  shot("logo");
  s.seconds(2.2);
  shot("policy");
  if (!s.press(Session::kPolicyAccept)) return fail("no policy to accept");
  s.seconds(1.2);
  shot("loading");
  s.seconds(1.2);
  shot("menu");
  popup("settings", shell->popupSettingsMenu.get());
  popup("language", shell->popupIdiomas.get());
  popup("shop", shell->popupShop.get());
  popup("moregames", shell->popupMoreGames.get());
  if (auto* sharer = s.runtime().firstLive<sino::ShareScript>()) {
    sharer->ShareNormal();
    s.seconds(0.1);
    shot("share");
    s.seconds(3.2);  // the notice gone
  }
  shell->ActivaPantalla(shell->pantallaNiveles.get());
  s.seconds(0.3);
  shot("levels");
  shell->ActivaPantalla(shell->pantallaMenu.get());
  s.frame();
  s.press(Session::kPlay);
  s.seconds(1.0);  // the popup grown in
  shot("before");
  if (!s.toQuestion()) return fail("no question");
  s.seconds(0.5);
  shot("game");
  s.answer(true);
  shot("levelup");
  if (!s.toQuestion()) return fail("no question after the level");
  s.answer(false);
  shot("wrong");
  // The lives run out.
  for (int i = 0; i < 5 && !s.shown("/Canvas/GameOver"); ++i)
    if (s.toQuestion(5)) s.answer(false);
  s.seconds(0.6);
  shot("gameover");
  // The sound pads, a few pads playing: pressed looks and running bars.
  shell->ActivaPantalla(shell->pantallaMenu.get());
  s.frame();
  struct PadShot {
    const char* opener;
    const char* name;
    std::vector<const char*> presses;
  };
  const PadShot pads[] = {
      {"/Canvas/Menu/Buttons/Pad",
       "pad_drums",
       {"/Canvas/Pad/Area/DrumKit/Panel/PadVioleta", "/Canvas/Pad/Area/DrumKit/Panel/PadNaranja"}},
      {"/Canvas/Pad/Tabs/Reactions",
       "pad_reactions",
       {"/Canvas/Pad/Area/Reactions/Panel/PadVerde", "/Canvas/Pad/Area/Reactions/Panel/PadRosa"}},
      {"/Canvas/Pad/Tabs/Loops", "pad_loops", {"/Canvas/Pad/Area/Loops/Harmony/BOTON 3"}},
  };
  for (const PadShot& p : pads) {
    if (!s.press(p.opener)) return fail(std::string("no ") + p.opener);
    s.frame();
    for (const char* path : p.presses)
      if (!s.press(path)) return fail(std::string("no pad at ") + path);
    s.seconds(0.4);
    shot(p.name);
  }
  return failures == 0 ? 0 : fail(std::to_string(failures) + " picture(s) could not be written");
}

int session(int levels, int width, int height, const fs::path& shots, bool whole) {
  Session s(fs::temp_directory_path() / "sino_bench_session", true);
  if (!s.error().empty()) return fail(s.error());
  sino::OffscreenRenderer off(width, height);
  if (!off.error().empty()) return fail(off.error());
  std::vector<double> drawMs;
  double peakRss = 0;
  std::size_t nothingDrawn = 0;
  double pixelsDrawn = 0;
  s.afterFrame = [&] {
    auto t0 = std::chrono::steady_clock::now();
    if (whole) off.renderer().redrawWhole();
    off.draw(s.runtime().root());
    drawMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    nothingDrawn += off.renderer().lastDamage().empty();
    for (const sino::PixelRect& r : off.renderer().lastDamage()) pixelsDrawn += double(r.w) * r.h;
    if (drawMs.size() % 60 == 0) peakRss = std::max(peakRss, statusMb("VmRSS"));
  };
  if (!shots.empty()) fs::create_directories(shots);
  s.seconds(5.5);
  int played = 0, wrong = 0;
  for (; played < levels; ++played) {
    if (!s.toQuestion()) return fail("no question at level " + std::to_string(s.level()) + shownScreens(s));
    if (!shots.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "level_%03d.png", played + 1);
      if (auto saved = off.savePng((shots / name).string()); !saved) return fail(saved.error());
    }
    bool right = (played + 1) % 20 != 0;
    wrong += !right;
    if (!s.answer(right)) return fail("cannot answer at level " + std::to_string(s.level()));
  }
  double meanMs = drawMs.empty() ? 0 : std::accumulate(drawMs.begin(), drawMs.end(), 0.0) / drawMs.size();
  std::sort(drawMs.begin(), drawMs.end());
  std::printf("output                 %d x %d\n", width, height);
  std::printf("levels played          %d (%d answered wrong), level reached %d\n", played, wrong, s.level());
  std::printf("frames drawn           %zu, median draw %.2f ms, 99th percentile %.2f ms\n", drawMs.size(),
              drawMs.empty() ? 0 : drawMs[drawMs.size() / 2],
              drawMs.empty() ? 0 : drawMs[drawMs.size() * 99 / 100]);
  std::printf("mean draw              %.2f ms; %zu frames drew nothing, %.1f %% of the pixels redrawn\n",
              meanMs, nothingDrawn,
              drawMs.empty() ? 0 : 100 * pixelsDrawn / (double(width) * height * drawMs.size()));
  std::printf("peak resident memory   %.1f MB (VmHWM), sampled peak %.1f MB\n", statusMb("VmHWM"), peakRss);
  std::printf("resident at the end    %.1f MB\n", statusMb("VmRSS"));
  std::printf("cached in the renderer %zu pictures, %zu texts\n", off.renderer().pictureCount(),
              off.renderer().textCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int levels = 50, width = 540, height = 960;
  fs::path shots, screensDir;
  bool whole = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--levels" && i + 1 < argc)
      levels = std::stoi(argv[++i]);
    else if (a == "--shots" && i + 1 < argc)
      shots = argv[++i];
    else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 &&
             width > 0 && height > 0) {
    } else if (a == "--screens" && i + 1 < argc)
      screensDir = argv[++i];
    else if (a == "--whole")
      whole = true;
    else
      return fail(
          "usage: sino_bench_session [--levels N] [--size WxH] [--shots DIR] [--whole] | --screens DIR");
  }
  if (!screensDir.empty()) return screens(screensDir);
  return session(levels, width, height, shots, whole);
}
