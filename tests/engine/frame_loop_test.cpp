// One frame in its order: input gathered into one record and taken, the
// step, what follows the model, drawing, the end of the frame; and no frame
// at all once input says quit.
#include "engine/frame_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ui.h"
#include "api/window_state.h"
#include "engine/ui_input.h"

namespace sino {
namespace {

TEST(FrameLoopTest, RunsInputStepDrawAndEndOfFrameInOrder) {
  Registry registry;
  Runtime runtime(registry);
  SceneObject* doomed = runtime.createObject("Doomed", nullptr);
  std::vector<std::string> order;
  runtime.addFrameSystem([&](double dt) {
    order.push_back("step " + std::to_string(dt) + (runtime.input().keyWentDown(Key::Back) ? " back" : ""));
  });
  FrameParts parts;
  parts.gatherInput = [&](FrameInput& in) {
    order.push_back("input");
    in.back = true;
    return true;
  };
  parts.frameTime = [&] {
    order.push_back("time");
    return 0.25;
  };
  parts.afterStep = [&](double dt) { order.push_back("after step " + std::to_string(dt)); };
  parts.draw = [&] {
    order.push_back(std::string("draw") + (runtime.findByPath("/Doomed") ? " doomed" : ""));
    runtime.destroyAtFrameEnd(doomed);
  };

  EXPECT_TRUE(runFrame(runtime, parts));
  EXPECT_EQ(order, (std::vector<std::string>{"input", "time", "step 0.250000 back", "after step 0.250000",
                                             "draw doomed"}));
  // The end of the frame ran after drawing: the object destroyed there is gone.
  EXPECT_EQ(runtime.findByPath("/Doomed"), nullptr);
  EXPECT_DOUBLE_EQ(runtime.time(), 0.25);
  EXPECT_EQ(runtime.frameCount(), 1u);
  // The back key was the one frame's.
  FrameParts quiet;
  quiet.frameTime = [] { return 0.25; };
  runFrame(runtime, quiet);
  EXPECT_FALSE(runtime.input().keyWentDown(Key::Back));
}

// The record's events reach the interface, its keys and the window's state
// the game, all before the step of the same frame.
TEST(FrameLoopTest, TheRecordIsTakenBeforeTheStep) {
  Registry registry;
  Runtime runtime(registry);
  SceneObject* o = runtime.createObject("Tap", nullptr);
  o->rect = {0, 0, 200, 200};
  o->add<Image>();
  std::vector<std::string> order;
  o->add<Button>()->onPress.add([&] { order.push_back("press"); });
  runtime.addFrameSystem([&](double) {
    order.push_back(std::string("step ") + std::string(runtime.input().keysTyped()) +
                    (windowInBackground() ? " away" : ""));
  });
  UiInput ui(runtime);
  FrameParts parts;
  parts.ui = &ui;
  parts.gatherInput = [](FrameInput& in) {
    in.pointerMove({100, 100});
    in.pointerDown({100, 100});
    in.pointerUp({100, 100});
    in.type('Q');
    in.type('-');
    in.background = true;
    return true;
  };
  parts.frameTime = [] { return 0.25; };
  EXPECT_TRUE(runFrame(runtime, parts));
  setWindowInBackground(false);
  EXPECT_EQ(order, (std::vector<std::string>{"press", "step q away"}));
}

TEST(FrameLoopTest, QuitInInputRunsNoFrame) {
  Registry registry;
  Runtime runtime(registry);
  bool stepped = false, drawn = false;
  runtime.addFrameSystem([&](double) { stepped = true; });
  FrameParts parts;
  parts.gatherInput = [](FrameInput&) { return false; };
  parts.frameTime = [] { return 0.25; };
  parts.draw = [&] { drawn = true; };

  EXPECT_FALSE(runFrame(runtime, parts));
  EXPECT_FALSE(stepped);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(runtime.frameCount(), 0u);
}

}  // namespace
}  // namespace sino
