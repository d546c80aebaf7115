// The looping clips of the sound pad: the sequencer's parts are all of one
// length, so parts started together stay in step, and every loop joins its
// end to its start without a step larger than the clip's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The samples of a mono 16-bit WAV file (empty when it cannot be read).
std::vector<std::int16_t> samples(const std::string& path, std::uint32_t& rate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> out;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return out;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) std::memcpy(&rate, bytes.data() + at + 12, 4);
    if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      out.resize(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
      std::memcpy(out.data(), bytes.data() + at + 8, out.size() * 2);
      return out;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

TEST(PadSounds, LoopsJoinWithoutASeamAndTheSequencersPartsShareOneLength) {
  // The sequencer's five parts; the groove also loops on the drum kit.
  for (const char* clip : {"loop_beat", "loop_bass", "loop_keys", "loop_lead", "pad_groove"}) {
    SCOPED_TRACE(clip);
    std::uint32_t rate = 0;
    auto x = samples(std::string(SINO_SOURCE_ASSETS) + "/audio/" + clip + ".wav", rate);
    ASSERT_GT(x.size(), 1000u);
    EXPECT_EQ(x.size(), 4u * rate) << "four seconds, to the sample";
    std::vector<int> steps;
    for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
    std::sort(steps.begin(), steps.end());
    int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(x.front() - x.back()), typical) << "the join is no rougher than the clip itself";
  }
}

}  // namespace
