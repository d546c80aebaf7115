// A window that does nothing but clear and present at 60 frames a second:
// the floor the game's window is held to while something animates.
//
//   sino_bench_bare_present [WIDTHxHEIGHT] [SECONDS]
//
// Opens the window the way the game does (accelerated with vsync, else
// accelerated, else software), changes the clear colour every frame so
// every frame is new, and paces itself to 60 Hz without vsync.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

int main(int argc, char** argv) {
  int w = 540, h = 960;
  double seconds = 0;  // 0: until the window is closed
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT] [SECONDS]\n", argv[0]);
    return 2;
  }
  if (argc > 2) seconds = std::atof(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("bare present", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = nullptr;
  for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                       Uint32(SDL_RENDERER_ACCELERATED), Uint32(SDL_RENDERER_SOFTWARE)})
    if (window && (renderer = SDL_CreateRenderer(window, -1, flags))) break;
  if (!renderer) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 2;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  const Uint64 start = SDL_GetTicks64();
  for (Uint64 frame = 0;; ++frame) {
    Uint64 frameStart = SDL_GetTicks64();
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) return 0;
    if (seconds > 0 && (frameStart - start) / 1000.0 >= seconds) break;
    SDL_SetRenderDrawColor(renderer, Uint8(frame), 40, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Uint64 spent = SDL_GetTicks64() - frameStart;
    if (!vsync && spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
