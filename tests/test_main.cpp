// The test binary's entry: every fault the game reports fails the test that
// caused it, so logic and data faults are loud in tests.
#include <gtest/gtest.h>

#include "engine/faults.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  sino::setFaultHandler([](std::string_view message) { ADD_FAILURE() << "fault: " << message; });
  return RUN_ALL_TESTS();
}
