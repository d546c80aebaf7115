// Building the question bank from documents of 1,000 to 100,000 lines:
// cutting, questions with their photos looked up, in the play order,
// beside a build of the bank in document order with the order then
// matched piece by piece against every question.
//
// bank/read_and_cut and bank/build, from 1,000 to 1,000,000 lines: the
// document read from a file and cut into lines, beside the quiz
// controller's whole build from the same file (read, cut, usable lines,
// the questions in document order as a first run plays them, the order's
// identifiers); photos are looked up only when a question is shown; and
// bank/read_and_split, the read with a text made per line. The build should
// stay within 2.5 times the read and cut, and grow linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/file_resources.h"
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
                                           const std::vector<std::string>& pieces) {
  std::vector<sino::Question> out;
  for (auto& piece : pieces)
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

void ReadAndCut(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = sino::readWholeFile(file, nullptr, sino::kMaxAssetFileBytes).value_or("");
    auto lines = sino::cutLineViews(text);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetComplexityN(state.range(0));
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

void BuildFromFile(benchmark::State& state) {
  std::string file = documentFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = sino::readWholeFile(file, nullptr, sino::kMaxAssetFileBytes).value_or("");
    auto lines = sino::cutLineViews(text);
    std::vector<int> usable = sino::questionLines(lines, static_cast<int>(lines.size()));
    std::vector<std::string> newOrder;
    newOrder.reserve(usable.size());
    for (int n : usable) newOrder.push_back(sino::identifierOf(n));
    std::vector<sino::Question> bank = sino::questionsOf(lines, usable);
    std::vector<std::string> order;
    order.reserve(bank.size());
    for (auto& q : bank) order.push_back(sino::identifierOf(q.numero));
    benchmark::DoNotOptimize(bank.data());
    benchmark::DoNotOptimize(order.data());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(ReadAndCut)->Name("bank/read_and_cut")->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSplit)->Name("bank/read_and_split")->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFromFile)->Name("bank/build")->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBank<true>)->Name("bank/linear")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBank<false>)->Name("bank/quadratic")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
