// One frame in its order: input gathered and latched, the step, what
// follows the model, drawing, the end of the frame; and no frame at all
// once input says quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/input_state.h"

namespace sino {
namespace {

TEST(FrameLoopTest, RunsInputStepDrawAndEndOfFrameInOrder) {
  Registry registry;
  Runtime runtime(registry);
  SceneObject* doomed = runtime.createObject("Doomed", nullptr);
  std::vector<std::string> order;
  runtime.addFrameSystem([&](double dt) {
    order.push_back("step " + std::to_string(dt) + (input::keyWentDown(Key::Back) ? " back" : ""));
  });
  FrameParts parts;
  parts.gatherInput = [&] {
    order.push_back("input");
    input::queueBackKey();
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
  input::reset();
}

TEST(FrameLoopTest, QuitInInputRunsNoFrame) {
  Registry registry;
  Runtime runtime(registry);
  bool stepped = false, drawn = false;
  runtime.addFrameSystem([&](double) { stepped = true; });
  FrameParts parts;
  parts.gatherInput = [] { return false; };
  parts.frameTime = [] { return 0.25; };
  parts.draw = [&] { drawn = true; };

  EXPECT_FALSE(runFrame(runtime, parts));
  EXPECT_FALSE(stepped);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(runtime.frameCount(), 0u);
}

}  // namespace
}  // namespace sino
