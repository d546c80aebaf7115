// The floors of the source tree: which includes each rule refuses, and which
// it lets through.
#include <gtest/gtest.h>

#include "floors.h"

namespace sino {
namespace {

TEST(Floors, EachRuleRefusesItsIncludesAndNoOther) {
  struct Case {
    const char* from;
    const char* header;
    const char* rule;  // a part of the rule broken; "" when allowed
  };
  const Case cases[] = {
      {"engine/runtime.cpp", "api/scene.h", ""},
      {"engine/runtime.cpp", "engine/runtime.h", ""},
      {"quiz/MotorJuego.cpp", "api/ui.h", ""},
      {"quiz/MotorJuego.cpp", "shell/IniciandoApp.h", ""},
      {"backends/sdl/sdl_renderer.cpp", "backends/sdl/sdl_text.h", ""},
      {"backends/sdl/sdl_renderer.cpp", "engine/runtime.h", ""},
      {"app/game_app.cpp", "backends/sdl/sdl_renderer.h", ""},
      {"app/game_app.cpp", "quiz/register.h", ""},
      {"quiz/MotorJuego.cpp", "nlohmann/json.hpp", ""},
      {"quiz/MotorJuego.cpp", "MotorJuego.h", ""},
      {"api/scene.h", "engine/runtime.h", "from a floor above its own (api/ is on the api floor"},
      {"engine/runtime.cpp", "quiz/MotorJuego.h", "floor above its own (engine/ is on the engine floor"},
      {"engine/runtime.cpp", "backends/sdl/sdl_text.h", "floor above its own"},
      {"services/AdScript.cpp", "app/driver.h", "floor above its own"},
      {"backends/sqlite/sqlite_settings.cpp", "app/options.h", "floor above its own"},
      {"shell/IniciandoApp.cpp", "engine/runtime.h", "game code includes only api/ headers"},
      {"ui/Panel.cpp", "backends/headless/headless_clock.h", "game code includes only api/ headers"},
      {"backends/headless/headless_clock.cpp", "backends/sdl/sdl_text.h", "no other backend's folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.header);
    auto rule = brokenFloorRule(c.from, c.header);
    if (*c.rule == '\0') {
      EXPECT_FALSE(rule) << *rule;
    } else {
      ASSERT_TRUE(rule);
      EXPECT_NE(rule->find(c.rule), std::string::npos) << *rule;
    }
  }
}

}  // namespace
}  // namespace sino
