// The question document as the bank and the maker's checker read it: lines,
// fields, the play order (the first line of the input), the questions and
// the captions made from their dates and ages.
#include "engine/file_resources.h"
#include "fuzz_support.h"
#include "quiz/CaptionGrammar.h"
#include "quiz/DocumentCheck.h"
#include "quiz/QuestionDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  static FileResources noPhotos("/nonexistent");
  std::string_view document = fuzz::textOf(data, size);
  std::string_view order = document.substr(0, document.find('\n'));
  std::vector<std::string> lines = cutLines(document);
  std::vector<int> usable = questionLines(lines, 2000);
  std::vector<int> played = linesInOrder(cutOrder(order), usable);
  for (const Question& q : questionsOf(lines, played, noPhotos)) {
    std::string age =
        ageCaption(q.edad(), q.fechaMuerte(), "one={n} year|other={n} years", "English", "2026-12-24");
    if (auto day = isoDate(q.fechaMuerte()))
      (void)writeDate("{d} {month} {y}|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec", *day);
    (void)answerSentence("{name} ({age})|{name}|{name}, {date}|{name}", q.muerto, q.nombre(), q.fechaMuerte(),
                         age);
  }
  // The one-pass cut finds what cutting and then looking at each line finds.
  CutDocument cut = cutDocument(document);
  std::vector<std::string_view> views = cutLineViews(document);
  if (cut.lines != views || findUsableLines(cut, 2000).state != findUsableLines(views, 2000).state)
    __builtin_trap();
  (void)checkDocument(document, [](const std::string&) { return true; });
  return 0;
}
