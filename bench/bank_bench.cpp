// Building the question bank from documents of 1,000 to 100,000 lines:
// cutting, questions with their photos looked up, in the play order,
// beside a build of the bank in document order with the order then
// matched piece by piece against every question.
#include <benchmark/benchmark.h>

#include "engine/file_resources.h"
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
      if (q.ID == piece) out.push_back(q);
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

}  // namespace

BENCHMARK(BuildBank<true>)->Name("bank/linear")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBank<false>)->Name("bank/quadratic")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
