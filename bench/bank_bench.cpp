// Building the question bank from documents of 1,000 to 100,000 lines:
// cutting, questions with their photos looked up, in the play order,
// beside a build of the bank in document order with the order then
// matched piece by piece against every question.
//
// bank/read_and_cut and bank/build, from 1,000 to 1,000,000 lines: the
// document read from a file and cut into lines, beside the quiz
// controller's whole build from the same file (mapped, cut, usable lines,
// the questions in document order as a first run plays them, the order's
// identifiers); photos are looked up only when a question is shown; and
// bank/read_and_split, the read with a text made per line; and
// bank/map_and_cut, the file mapped and cut with nothing else, the least a
// build can cost. The build should stay within 3 times the mapped cut, and
// grow linearly. Each round
// works in fresh memory, as the one build of a run does (see main).
//
//   sino_bench_bank [--warm-heap] [benchmark flags]
//   sino_bench_bank --once-build LINES | --once-read LINES | --once-mapped LINES
//
// The second form makes one build (or one read or mapping and cut) of a document of
// LINES lines in a fresh process and prints its milliseconds: the build as
// a start makes it. bench/bank_build.sh runs it many times per size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/file_resources.h"
#include "engine/mapped_file.h"
#include "engine/read_file.h"
#include "quiz/QuestionDocument.h"

namespace {

std::string document(int lines) {
  std::string doc;
  for (int i = 1; i <= lines; ++i) {
    std::string n = std::to_string(i);
    if (i > 1) doc += '\n';
    doc += n;
    doc += ",Person ";
    doc += n;
    doc += i % 2 ? ",TRUE,01/01/1990" : ",FALSE,";
    doc += ",wikipedia.org/wiki/Person_";
    doc += n;
    doc += ",Cinema,R1,";
    doc += std::to_string(20 + i % 70);
  }
  return doc;
}

std::string reversedOrder(int lines) {
  std::string order;
  for (int i = lines; i >= 1; --i) {
    if (i != lines) order += ' ';
    order += sino::identifierOf(i);
  }
  return order;
}

std::vector<sino::Question> orderQuadratic(const std::vector<sino::Question>& bank,
                                           const sino::TextList& pieces) {
  std::vector<sino::Question> out;
  for (std::string_view piece : pieces)
    for (auto& q : bank)
      if (q.ID() == piece) out.push_back(q);
  return out;
}

template <bool Linear>
void BuildBank(benchmark::State& state) {
  int lines = static_cast<int>(state.range(0));
  std::string doc = document(lines);
  std::string order = reversedOrder(lines);
  sino::FileResources resources(SINO_SOURCE_ASSETS);
  for (auto _ : state) {
    // The same steps as the quiz controller's bank build.
    std::vector<std::string> cut = sino::cutLines(doc);
    std::vector<int> usable = sino::questionLines(cut, static_cast<int>(cut.size()));
    auto pieces = sino::cutOrder(order);
    std::vector<sino::Question> played;
    if (Linear) {
      played = sino::questionsOf(cut, sino::linesInOrder(pieces, usable), resources);
    } else {
      // The bank in document order, then each piece matched against every question.
      played = orderQuadratic(sino::questionsOf(cut, usable, resources), pieces);
    }
    benchmark::DoNotOptimize(played.data());
  }
  state.SetComplexityN(lines);
}

// The document of `lines` lines in a file of the temporary folder.
std::string documentFile(int lines) {
  auto path = std::filesystem::temp_directory_path() / ("sino_bench_bank_" + std::to_string(lines) + ".txt");
  if (!std::filesystem::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    out << document(lines);
  }
  return path.string();
}

// The same read, cut into a text per line, as the bank was cut before it
// was cut into views.
void ReadAndSplit(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = sino::readWholeFile(file, nullptr, sino::kMaxAssetFileBytes).value_or("");
    auto lines = sino::cutLines(text);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetComplexityN(state.range(0));
}

// The quiz controller's build of a first run from the document in `file`:
// read, cut, usable lines, the identifiers of the document order, the
// questions, and the identifiers of the questions in play order (the same
// ones, appended). Returns the questions made.
std::size_t buildFromFile(const std::string& file) {
  sino::SharedText text =
      sino::mapWholeFile(file, nullptr, sino::kMaxAssetFileBytes).value_or(sino::SharedText());
  sino::CutDocument cut = sino::cutDocument(text.view());
  sino::UsableLines usable = sino::findUsableLines(cut, static_cast<int>(cut.lines.size()));
  sino::TextList newOrder = sino::identifiersOf(usable.numbers);
  std::vector<sino::Question> bank = sino::questionsOf(cut.lines, usable.numbers, usable);
  sino::TextList order;
  order.append(newOrder);
  benchmark::DoNotOptimize(bank.data());
  benchmark::DoNotOptimize(order.size());
  return bank.size();
}

std::size_t readAndCut(const std::string& file) {
  std::string text = sino::readWholeFile(file, nullptr, sino::kMaxAssetFileBytes).value_or("");
  auto lines = sino::cutLineViews(text);
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
}

// The baseline of the build: the file mapped with nothing around it, and
// cut into lines.
std::size_t mapAndCut(const std::string& file) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || fstat(fd, &status) != 0 || status.st_size == 0) std::abort();
  auto size = static_cast<std::size_t>(status.st_size);
  void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (at == MAP_FAILED) std::abort();
  auto lines = sino::cutLineViews(std::string_view(static_cast<const char*>(at), size));
  benchmark::DoNotOptimize(lines.data());
  munmap(at, size);
  return lines.size();
}

void MapAndCut(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) mapAndCut(file);
  state.SetComplexityN(state.range(0));
}

void ReadAndCut(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) readAndCut(file);
  state.SetComplexityN(state.range(0));
}

void BuildFromFile(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) buildFromFile(file);
  state.SetComplexityN(state.range(0));
}

// One build (or one read and cut) in a process of its own, as at a start:
// every page it writes is fresh. Prints milliseconds and lines.
enum class Once { build, read, mapped };
int once(Once what, int lines) {
  std::string file = documentFile(lines);
  auto t0 = std::chrono::steady_clock::now();
  std::size_t made = what == Once::build  ? buildFromFile(file)
                     : what == Once::read ? readAndCut(file)
                                          : mapAndCut(file);
  auto t1 = std::chrono::steady_clock::now();
  std::printf("%.4f %zu\n", std::chrono::duration<double, std::milli>(t1 - t0).count(), made);
  return 0;
}

}  // namespace

BENCHMARK(ReadAndCut)
    ->Name("bank/read_and_cut")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MapAndCut)
    ->Name("bank/map_and_cut")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSplit)
    ->Name("bank/read_and_split")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFromFile)
    ->Name("bank/build")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBank<true>)
    ->Name("bank/linear")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBank<false>)
    ->Name("bank/quadratic")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The game builds its bank once per run, into memory the process has not
// used before: every page of the document, the lines and the questions is
// a fresh one. A benchmark loop instead gets back the memory of its last
// round, for buffers below the C library's adaptive limit (up to 32 MiB)
// and not above it, which made banks of up to 100,000 lines look cheaper
// per line than a bank of a million. Large buffers are therefore taken
// fresh from the system in every round, as at a start; --warm-heap keeps
// the library's reuse, for comparison.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--once-build") == 0) return once(Once::build, std::atoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--once-read") == 0) return once(Once::read, std::atoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--once-mapped") == 0) return once(Once::mapped, std::atoi(argv[2]));
  std::vector<char*> rest;
  bool warm = false;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--warm-heap") == 0)
      warm = true;
    else
      rest.push_back(argv[i]);
  }
  if (!warm) {
    mallopt(M_MMAP_THRESHOLD, 4096);
    mallopt(M_TRIM_THRESHOLD, 4096);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
