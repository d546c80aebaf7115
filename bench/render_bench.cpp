// Frame drawing cost with the software renderer at 540 x 960 (the window's
// default size) for a typical game screen built in code: background, HUD
// pills, a 512 x 512 photo card with rounded corners, a timer bar, two big
// answer buttons, a joker row and a few texts. Reported as the median of
// repetitions.
//
//   BM_DrawGameScreen      steady state: every picture, shape and text cached
//   BM_DrawChangingTexts   the HUD counter and timer text change every frame
//   BM_DrawColdFrame       a fresh renderer each frame (first frame of a screen)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "api/ui.h"
#include "backends/sdl/sdl_offscreen.h"
#include "engine/runtime.h"

namespace sino {
namespace {

struct GameScreen {
  Registry registry;
  Runtime runtime{registry};
  Text* coins = nullptr;
  Text* timer = nullptr;

  SceneObject* add(const char* name, SceneObject* parent, Rect r) {
    SceneObject* o = runtime.createObject(name, parent);
    o->rect = r;
    return o;
  }
  Image* image(const char* name, SceneObject* parent, Rect r, Color c, float radius = 0) {
    Image* img = add(name, parent, r)->add<Image>();
    img->color = c;
    img->cornerRadius = radius;
    return img;
  }
  Text* text(SceneObject* parent, Rect r, const char* s, float size, bool bold,
             Color c = {0.96f, 0.97f, 0.98f, 1}) {
    Text* t = add("Text", parent, r)->add<Text>();
    t->text = s;
    t->fontSize = size;
    t->bold = bold;
    t->color = c;
    return t;
  }

  GameScreen() {
    Color surface{0.12f, 0.18f, 0.30f, 1}, accent{0.99f, 0.64f, 0.07f, 1};
    SceneObject* canvas = image("Canvas", nullptr, {0, 0, 1080, 1920}, {0.08f, 0.13f, 0.24f, 1})->object();
    // HUD pills.
    const char* glyphs[] = {"♥", "●", "★"};
    const char* values[] = {"3", "1250", "12"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* pill = image("Pill", canvas, {48.0f + i * 340, 48, 300, 112}, surface, 56)->object();
      text(pill, {24, 0, 80, 112}, glyphs[i], 56, false, {1, 0.3f, 0.43f, 1});
      Text* t = text(pill, {104, 0, 172, 112}, values[i], 48, true);
      if (i == 1) coins = t;
    }
    // Timer bar.
    SceneObject* bar = image("TimerBack", canvas, {48, 200, 984, 32}, surface, 16)->object();
    Image* fill = image("TimerFill", bar, {0, 0, 984, 32}, accent, 16);
    fill->filled = true;
    fill->fill = 0.62f;
    timer = text(canvas, {48, 240, 984, 60}, "18 s", 36, false);
    // The photo card.
    auto pixels = std::make_shared<PixelData>();
    pixels->width = pixels->height = 512;
    pixels->rgba.resize(512 * 512 * 4);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        std::uint8_t* p = &pixels->rgba[(y * 512 + x) * 4];
        p[0] = std::uint8_t(x / 2), p[1] = std::uint8_t(y / 2), p[2] = 128, p[3] = 255;
      }
    SceneObject* card = image("Card", canvas, {96, 340, 888, 900}, surface, 48)->object();
    Image* photo = image("Photo", card, {188, 48, 512, 512}, {1, 1, 1, 1}, 32);
    photo->picture = Picture(pixels, "photo");
    text(card, {48, 600, 792, 100}, "Ada Example Person", 72, true);
    text(card, {48, 710, 792, 60}, "Born 1 January 1950 (74 years)", 36, false, {0.60f, 0.65f, 0.72f, 1});
    text(card, {48, 790, 792, 60}, "More about this person", 28, true, accent);
    // The two answers.
    struct Answer {
      const char* word;
      Color colour;
      float x;
    } answers[] = {{"✔ Alive", {0.17f, 0.71f, 0.45f, 1}, 96}, {"✖ Dead", {0.90f, 0.22f, 0.27f, 1}, 564}};
    for (auto& a : answers) {
      SceneObject* b = image("Answer", canvas, {a.x, 1300, 420, 180}, a.colour, 32)->object();
      b->add<Button>();
      text(b, {0, 0, 420, 180}, a.word, 48, true);
    }
    // Jokers.
    for (int i = 0; i < 4; ++i) {
      SceneObject* j = image("Joker", canvas, {120.0f + i * 220, 1600, 160, 160}, surface, 80)->object();
      j->add<Button>();
      Image* badge = image("Badge", j, {110, -10, 60, 60}, accent, 30);
      text(badge->object(), {0, 0, 60, 60}, "2", 28, true, {0.08f, 0.13f, 0.24f, 1});
      text(j, {0, 0, 160, 160}, "50:50", 36, true);
    }
  }
};

void BM_DrawGameScreen(benchmark::State& state) {
  GameScreen screen;
  OffscreenRenderer out(540, 960);
  out.draw(screen.runtime.root());
  for (auto _ : state) out.draw(screen.runtime.root());
}
BENCHMARK(BM_DrawGameScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawChangingTexts(benchmark::State& state) {
  GameScreen screen;
  OffscreenRenderer out(540, 960);
  int n = 0;
  for (auto _ : state) {
    ++n;
    screen.coins->text = std::to_string(1000 + n);
    screen.timer->text = std::to_string(n % 60) + " s";
    out.draw(screen.runtime.root());
  }
}
BENCHMARK(BM_DrawChangingTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawColdFrame(benchmark::State& state) {
  GameScreen screen;
  for (auto _ : state) {
    OffscreenRenderer out(540, 960);
    out.draw(screen.runtime.root());
  }
}
BENCHMARK(BM_DrawColdFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace sino

BENCHMARK_MAIN();
