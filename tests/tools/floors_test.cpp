// The floors of the source tree: which includes each rule refuses and which
// it lets through, where an include lands, and a small tree checked whole.
#include "floors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace sino {
namespace {

// Hands brokenFloorRule two path strings for each case and looks at the rule it gives back.
// Direction matters: ui/ may include src/quiz/MotorJuego.h, while quiz/ is refused
// src/ui/InitCanvas.h. Between pad/ and ui/ both directions are refused.
TEST(Floors, EachRuleRefusesItsIncludesAndNoOther) {
  struct Case {
    const char* from;
    const char* header;  // resolved, from the top of the tree
    // Looked for inside the rule's full text, so the rest of the wording may change without
    // touching the table.
    const char* rule;    // a part of the rule broken; "" when allowed
  };
  // A test is held to the floor of the folder it tests: tests/shell/iniciando_app_test.cpp is
  // refused src/quiz/MotorJuego.h in the same words as src/shell/IniciandoApp.cpp. tests/backends/
  // is looser than its source folder, since it may include a services/ header while src/backends/
  // may include no game header. Keep allowed pairs beside the refused ones: without them a
  // function that refused everything would pass.
  const Case cases[] = {
      {"src/engine/runtime.cpp", "src/api/scene.h", ""},
      {"src/engine/runtime.cpp", "src/engine/runtime.h", ""},
      {"src/quiz/MotorJuego.cpp", "src/api/ui.h", ""},
      {"src/quiz/MotorJuego.cpp", "src/shell/IniciandoApp.h", ""},
      {"src/quiz/MotorJuego.cpp", "src/services/AdScript.h", ""},
      {"src/quiz/MotorJuego.cpp", "src/common/Vista.h", ""},
      {"src/quiz/MotorJuego.cpp", "src/quiz/MotorJuego.h", ""},
      {"src/ui/CanvasScaleScreen.cpp", "src/quiz/MotorJuego.h", ""},
      {"src/pad/ConfiguraPad.cpp", "src/shell/IniciandoApp.h", ""},
      {"src/backends/sdl/sdl_renderer.cpp", "src/backends/sdl/sdl_text.h", ""},
      {"src/backends/sdl/sdl_renderer.cpp", "src/engine/runtime.h", ""},
      {"src/app/game_app.cpp", "src/backends/sdl/sdl_renderer.h", ""},
      {"src/app/game_app.cpp", "src/quiz/register.h", ""},
      // Up a floor.
      {"src/api/scene.h", "src/engine/runtime.h", "from a floor above its own (api/ is on the api floor"},
      {"src/engine/runtime.cpp", "src/quiz/MotorJuego.h",
       "floor above its own (engine/ is on the engine floor"},
      {"src/engine/runtime.cpp", "src/backends/sdl/sdl_text.h", "floor above its own"},
      {"src/services/AdScript.cpp", "src/app/driver.h", "floor above its own"},
      {"src/backends/sqlite/sqlite_settings.cpp", "src/app/options.h", "floor above its own"},
      // Game into the engine or a backend.
      {"src/shell/IniciandoApp.cpp", "src/engine/runtime.h", "game code includes only api/ headers"},
      {"src/common/Vista.h", "src/engine/runtime.h", "game code includes only api/ headers"},
      {"src/ui/Panel.cpp", "src/backends/headless/headless_clock.h", "game code includes only api/ headers"},
      // The game's own order.
      {"src/shell/IniciandoApp.cpp", "src/quiz/MotorJuego.h", "shell/ includes nothing from quiz/"},
      {"src/shell/IniciandoApp.cpp", "src/services/AdScript.h", "shell/ includes nothing from services/"},
      {"src/services/BotonReward.cpp", "src/quiz/MotorJuego.h", "services/ includes nothing from quiz/"},
      {"src/common/Vista.h", "src/shell/IniciandoApp.h", "common/ includes nothing from shell/"},
      {"src/quiz/MotorJuego.cpp", "src/ui/InitCanvas.h", "quiz/ includes nothing from ui/"},
      {"src/pad/ConfiguraPad.cpp", "src/ui/InitCanvas.h", "side by side: pad/ includes nothing from ui/"},
      {"src/ui/InitCanvas.cpp", "src/pad/PadManager.h", "side by side: ui/ includes nothing from pad/"},
      // Backends.
      {"src/backends/headless/headless_clock.cpp", "src/backends/sdl/sdl_text.h",
       "no other backend's folder"},
      {"src/backends/local_services/ad_overlay.cpp", "src/quiz/MotorJuego.h",
       "a backend includes no game header"},
      {"src/quiz/MotorJuego.cpp", "tests/support/scene_fixture.h", "no header of tests/"},
      // Tests follow the floor they test, with test support.
      {"tests/quiz/jokers_test.cpp", "tests/support/scene_fixture.h", ""},
      {"tests/quiz/jokers_test.cpp", "src/shell/IniciandoApp.h", ""},
      {"tests/quiz/caption_grammar_test.cpp", "src/engine/i18n_table.h", ""},
      {"tests/services/rewards_test.cpp", "tests/services/ad_fixture.h", ""},
      {"tests/services/ad_fixture.h", "src/backends/local_services/local_ads.h", ""},
      {"tests/shell/iniciando_app_test.cpp", "src/quiz/MotorJuego.h", "shell/ includes nothing from quiz/"},
      {"tests/pad/pad_groups_test.cpp", "src/ui/InitCanvas.h", "pad/ includes nothing from ui/"},
      {"tests/quiz/jokers_test.cpp", "tests/services/ad_fixture.h", "test headers of its own folder"},
      {"tests/engine/runtime_test.cpp", "src/engine/runtime.h", ""},
      {"tests/api/single_instance_test.cpp", "src/engine/runtime.h", ""},
      {"tests/engine/runtime_test.cpp", "src/quiz/MotorJuego.h", "floor above its own"},
      {"tests/engine/runtime_test.cpp", "src/backends/headless/headless_clock.h", "floor above its own"},
      // Programs: test support, whole-game tests, benchmarks, tools.
      {"tests/support/game_session.h", "src/app/game_app.h", ""},
      {"tests/backends/sdl_capture_test.cpp", "src/services/ShareScript.h", ""},
      {"bench/frame_bench.cpp", "tests/support/game_session.h", ""},
      {"tools/play_order.cpp", "src/quiz/QuestionDocument.h", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.header);
    auto rule = brokenFloorRule(c.from, c.header);
    if (*c.rule == '\0') {
      // The streamed text is evaluated only when the check fails, which is when a rule was
      // returned, so an empty result is not dereferenced here.
      EXPECT_FALSE(rule) << *rule;
    } else {
      // An ASSERT leaves the whole test, not just this case: the next line reads through rule,
      // which must hold a text by then.
      ASSERT_TRUE(rule);
      EXPECT_NE(rule->find(c.rule), std::string::npos) << *rule;
    }
  }
}

// Resolves includes against a set of names instead of a disk. A quoted include tries its own
// file's folder first, then src/, then tests/; an angled one skips the first step.
TEST(Floors, AnIncludeLandsBesideItsFileThenUnderSrcThenUnderTests) {
  // engine/odd.h exists only below src/quiz/, which tells the steps apart: quoted from
  // src/quiz/X.cpp it lands there, angled it would have to be src/engine/odd.h and lands nowhere.
  // Adding that second file would change the angled case.
  const std::set<std::string> tree = {"src/quiz/MotorJuego.h",       "src/engine/runtime.h",
                                      "src/quiz/engine/odd.h",       "tests/support/scene_fixture.h",
                                      "tests/services/ad_fixture.h", "tools/floors.h"};
  // Names are compared letter by letter, so "src/quiz/../engine/runtime.h" would not be found. The
  // resolver has to fold "." and ".." before it asks.
  auto exists = [&tree](const std::string& p) { return tree.count(p) > 0; };
  struct Case {
    const char* from;
    const char* written;
    bool angled;
    const char* lands;  // "" when it names no file of the tree
  };
  // "floors.h" shows that tools/ is not searched from elsewhere. From tools/check_floors.cpp it
  // lies beside the file; from tests/tools/floors_test.cpp neither that folder, src/ nor tests/
  // holds it, so the result is empty.
  const Case cases[] = {
      {"src/quiz/X.cpp", "MotorJuego.h", false, "src/quiz/MotorJuego.h"},
      {"src/quiz/X.cpp", "../engine/runtime.h", false, "src/engine/runtime.h"},
      {"src/quiz/sub/X.cpp", "../../engine/runtime.h", false, "src/engine/runtime.h"},
      {"src/quiz/X.cpp", "engine/runtime.h", false, "src/engine/runtime.h"},
      {"src/quiz/X.cpp", "engine/odd.h", false, "src/quiz/engine/odd.h"},
      {"src/quiz/X.cpp", "engine/odd.h", true, ""},
      {"src/quiz/X.cpp", "quiz/./MotorJuego.h", true, "src/quiz/MotorJuego.h"},
      {"tests/quiz/x_test.cpp", "support/scene_fixture.h", false, "tests/support/scene_fixture.h"},
      {"tests/services/x_test.cpp", "services/ad_fixture.h", false, "tests/services/ad_fixture.h"},
      {"tests/tools/floors_test.cpp", "floors.h", false, ""},
      {"tools/check_floors.cpp", "floors.h", false, "tools/floors.h"},
      {"src/quiz/X.cpp", "vector", true, ""},
      {"src/quiz/X.cpp", "../../../etc/passwd", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " includes " + c.written);
    auto lands = resolveInclude(c.from, c.written, c.angled, exists);
    // An include that lands nowhere gives no value, which becomes "" here to match the table.
    EXPECT_EQ(lands.value_or(""), c.lands);
  }
}

// A small tree on disk: the check names the file, the line and the rule of
// each include that breaks one, relative ones included.
TEST(Floors, TheCheckNamesEachBadIncludeOfATree) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() /
                  ("sino-floors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // The folder name can come up again in a later run, so files left by a run that stopped early
  // are cleared before they can add faults.
  fs::remove_all(root);
  // An output stream does not create folders, so the parents are made first. The temporary stream
  // closes at the end of its statement, which puts the text on disk before the check reads it.
  auto write = [&root](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  write("src/engine/runtime.h", "#pragma once\n");
  write("src/api/scene.h", "#pragma once\n");
  write("src/quiz/MotorJuego.h", "#pragma once\n#include \"api/scene.h\"\n");
  write("src/shell/IniciandoApp.cpp", "#include <vector>\n#include \"quiz/MotorJuego.h\"\n");
  // The first include lands beside the file and is allowed. The second has spaces around the # and
  // a relative path, and must still be recognised and resolved to src/engine/runtime.h.
  write("src/quiz/MotorJuego.cpp", "#include \"MotorJuego.h\"\n  #  include \"../engine/runtime.h\"\n");
  // An allowed include: test support may reach the engine, so this file must add no fault.
  write("tests/support/scene_fixture.h", "#include \"engine/runtime.h\"\n");
  write("tests/shell/app_test.cpp", "#include \"support/scene_fixture.h\"\n#include \"quiz/MotorJuego.h\"\n");
  // Empty on purpose: the fault comes from the folder, not from an include.
  write("src/stray/x.cpp", "");
  std::vector<std::string> texts;
  // The texts are copied out so that the tree can be deleted before the first assertion, which
  // would otherwise leave it behind on failure.
  for (const FloorFault& f : checkFloors(root)) texts.push_back(f.text());
  fs::remove_all(root);
  // Must stop the test on a wrong count, because the lines below index texts[0] to texts[3]. An
  // extra fault fails here too, so the allowed includes are covered as well.
  ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
  // The faults are expected in path order: src/quiz, src/shell, src/stray, then tests/shell. The 2
  // after the file name is the line of the include.
  EXPECT_NE(texts[0].find("src/quiz/MotorJuego.cpp:2: includes \"../engine/runtime.h\": game code"),
            std::string::npos)
      << texts[0];
  EXPECT_NE(texts[1].find("src/shell/IniciandoApp.cpp:2: includes \"quiz/MotorJuego.h\": the game's folders"),
            std::string::npos)
      << texts[1];
  // No line number follows the path, since the fault belongs to the whole file.
  EXPECT_NE(texts[2].find("src/stray/x.cpp: lies in a folder on no floor"), std::string::npos) << texts[2];
  EXPECT_NE(texts[3].find("tests/shell/app_test.cpp:2: includes \"quiz/MotorJuego.h\""), std::string::npos)
      << texts[3];
}

}  // namespace
}  // namespace sino
