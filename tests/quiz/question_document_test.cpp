// The question document: cutting, questions from lines, the maker's checker,
// and the shipped documents.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/describe.h"
#include "engine/file_resources.h"
#include "quiz/DocumentCheck.h"
#include "quiz/QuestionDocument.h"
#include "support/files.h"

namespace sino {
namespace {

using testing_support::readBytes;

// Follows a question document from raw text to playable questions. Text is cut into lines, usable
// lines are found by number, a play order picks among those numbers, and questions are built that
// make their texts and look up their photo later. Identifiers are line numbers padded to three
// digits and tie order, level and photo together. The faster paths are compared with the plain
// ones, and the checker is run on made-up documents and then on the shipped one.
TEST(QuestionDocument, LinesFieldsAndIdentifiers) {
  // The break at the end yields a last empty line; the checker later reports such a line.
  EXPECT_EQ(cutLines("a\nb\tc\n"), (std::vector<std::string>{"a", "b", "c", ""}));
  // Two blanks in a row give an empty piece instead of being merged.
  EXPECT_EQ(cutOrder("1 2  3"), (TextList{"1", "2", "", "3"}));
  EXPECT_EQ(identifierOf(7), "007");
  EXPECT_EQ(identifierOf(1000), "1000");
  // The identifier comes from the line number 12, not from the first field "x". The carriage
  // return must be dropped, or the age would read "85\r".
  auto q = questionFromLine("x,Ana,TRUE,1 de enero de 2000,wiki/Ana,Cine,R1,85\r", 12);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->ID(), "012");
  EXPECT_EQ(q->nivel(), "012");
  EXPECT_TRUE(q->muerto);
  EXPECT_EQ(q->edad(), "85");
  EXPECT_FALSE(questionFromLine("x,Ana,TRUE,,wiki/Ana,Cine,R1", 1)) << "seven fields are too few";
}

// A play order picks usable lines by identifier: "7" and "0007" name no
// line, a short line is never picked, and a line named twice plays twice.
TEST(QuestionDocument, APlayOrderPicksUsableLinesByIdentifier) {
  std::vector<std::string> lines = {"1,A,TRUE,,u,c,r,1", "short", "3,C,FALSE,,u,c,r,3", "4,D,FALSE,,u,c,r,4"};
  std::vector<int> skipped;
  std::vector<int> usable = questionLines(lines, 3, [&](int n) { skipped.push_back(n); });
  EXPECT_EQ(usable, (std::vector<int>{1, 3})) << "line 4 is past the count";
  EXPECT_EQ(skipped, (std::vector<int>{2}));
  // Of the eight pieces three survive: "003", "001" and "003" again. "002" is the short line, "7"
  // and "0001" are padded wrongly, "004" lies past the count and "x" is no number.
  EXPECT_EQ(linesInOrder(cutOrder("003 002 7 0001 001 003 004 x"), usable), (std::vector<int>{3, 1, 3}));
  FileResources none(::testing::TempDir());
  auto played = questionsOf(lines, {3, 1, 3}, none);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].ID(), "003");
  EXPECT_EQ(played[1].nombre(), "A");
  EXPECT_EQ(played[2].edad(), "3");
}

// The one look at each line finds the same usable lines and dead people as
// cutting every line into its fields: fields of every length put the
// commas at every place of the sixteen-byte steps the look takes, lines end
// on a comma, at the seventh comma and just short of it.
TEST(QuestionDocument, OneLookAtEachLineAgreesWithCuttingItIntoFields) {
  std::vector<std::string> owned;
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int i = 0; i < 3000; ++i) {
    int fields = 5 + static_cast<int>(next() % 6);  // five to ten
    std::string line;
    for (int f = 0; f < fields; ++f) {
      if (f > 0) line += ',';
      if (f == 2)
        line += next() % 2 ? "TRUE" : (next() % 2 ? "FALSE" : "TRUEX");
      else
        line.append(next() % 24, static_cast<char>('a' + f));
    }
    if (next() % 5 == 0) line += ',';
    owned.push_back(line);
  }
  std::vector<std::string_view> lines(owned.begin(), owned.end());
  UsableLines found = findUsableLines(lines, static_cast<int>(lines.size()));
  std::vector<int> expected;
  for (std::size_t i = 0; i < owned.size(); ++i) {
    auto f = cutFields(owned[i]);
    int number = static_cast<int>(i + 1);
    EXPECT_EQ(found.usable(number), f.size() >= 8) << owned[i];
    if (f.size() < 8) continue;
    expected.push_back(number);
    EXPECT_EQ(found.dead(number), f[2] == "TRUE") << owned[i];
  }
  EXPECT_EQ(found.numbers, expected);
  EXPECT_EQ(questionLines(lines, static_cast<int>(lines.size())), expected);

  // The questions made from the look are those made from their lines.
  auto quick = questionsOf(lines, expected, found);
  auto plain = questionsOf(lines, expected);
  ASSERT_EQ(quick.size(), plain.size());
  for (std::size_t i = 0; i < quick.size(); ++i) {
    EXPECT_EQ(quick[i].numero, plain[i].numero);
    EXPECT_EQ(quick[i].muerto, plain[i].muerto);
    EXPECT_EQ(quick[i].linea(), plain[i].linea());
  }
  EXPECT_EQ(linesInOrder(cutOrder("003 002 x 001"), found),
            linesInOrder(cutOrder("003 002 x 001"), expected));
  EXPECT_TRUE(questionsOf(lines, {0, -4, static_cast<int>(lines.size()) + 1}, found).empty())
      << "numbers that are no line make nothing";

  // Cut from one document, each line looked at as it is cut: the same lines
  // and the same finding, to the document's last byte.
  std::string document;
  for (const std::string& line : owned) document += line + (next() % 7 == 0 ? '\t' : '\n');
  document.pop_back();
  CutDocument cut = cutDocument(document);
  EXPECT_EQ(cut.lines, cutLineViews(document));
  ASSERT_EQ(cut.lines.size(), owned.size());
  UsableLines fromCut = findUsableLines(cut, static_cast<int>(owned.size()));
  EXPECT_EQ(fromCut.numbers, expected);
  EXPECT_EQ(fromCut.state, found.state);
  std::vector<int> skipped;
  UsableLines firstTen = findUsableLines(cut, 10, [&](int n) { skipped.push_back(n); });
  EXPECT_EQ(firstTen.state, findUsableLines(lines, 10).state);
  for (int n : skipped) EXPECT_FALSE(found.usable(n));
  EXPECT_TRUE(findUsableLines(cutDocument(""), 5).numbers.empty());
}

// Identifiers packed into one list read as the identifiers one by one.
TEST(QuestionDocument, PackedIdentifiersReadAsTheirTexts) {
  TextList ids = identifiersOf({1, 42, 999, 1000, 123456789});
  EXPECT_EQ(ids, (TextList{"001", "042", "999", "1000", "123456789"}));
  // Runs of numbers counted up, across every change of width.
  std::vector<int> runs = {-3, -2, -1, 7, 0};
  for (int n = 1; n <= 1100; ++n) runs.push_back(n);
  for (int n : {9998, 9999, 10000, 99999, 100000, 5, 6}) runs.push_back(n);
  TextList counted = identifiersOf(runs);
  ASSERT_EQ(counted.size(), runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(counted[i], identifierOf(runs[i])) << runs[i];
  TextList both = ids;
  both.append(TextList{"x", ""});
  ASSERT_EQ(both.size(), 7u);
  EXPECT_EQ(both[4], "123456789");
  EXPECT_EQ(both[5], "x");
  EXPECT_EQ(both[6], "");
  EXPECT_EQ(ids.size(), 5u) << "a copy is a list of its own";
  TextList shared;
  shared.append(ids);
  shared.push_back("7");
  EXPECT_EQ(ids, (TextList{"001", "042", "999", "1000", "123456789"}))
      << "a change leaves the list it came from";
  EXPECT_EQ(shared[5], "7");
  EXPECT_EQ(cutOrder(""), (TextList{""})) << "an empty order is one empty piece";
}

// Photos are found by the identifier the question carries, looked up once
// as the question is shown; numbered names that are not an identifier's own
// writing ("FOTO_7", "FOTO_0007") stay names of their own.
TEST(QuestionDocument, APhotoIsFoundByItsIdentifierWhenAsked) {
  auto root = std::filesystem::path(::testing::TempDir()) / "photos_by_number";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "FOTOS");
  for (const char* file :
       {"FOTO_007.png", "FOTO_1000.jpg", "FOTO_7.png", "FOTO_0012.png", "FOTO_013.webp", "FOTO_014"})
    testing_support::writeBytes(root / "FOTOS" / file, "x");
  FileResources photos(root.string());
  struct Case {
    const char* path;
    const char* file;  // "" when there is no picture
  } cases[] = {
      {"FOTOS/FOTO_007", "FOTO_007.png"},
      {"FOTOS/FOTO_1000", "FOTO_1000.jpg"},
      {"FOTOS/FOTO_7", "FOTO_7.png"},
      {"FOTOS/FOTO_0012", "FOTO_0012.png"},
      {"FOTOS/FOTO_012", ""},
      {"FOTOS/FOTO_013", ""},
      {"FOTOS/FOTO_014", ""},
      {"FOTOS/FOTO_008", ""},
      {"FOTOS/FOTO_9999999", ""},
  };
  for (const Case& c : cases) {
    Picture p = photos.picture(c.path);
    EXPECT_EQ(p ? std::filesystem::path(p.file()).filename().string() : "", c.file) << c.path;
  }
  EXPECT_EQ(photos.loadText("FOTOS/FOTO_014"), "x") << "a file without extension is still text";

  std::vector<std::string_view> lines = {"1,A,TRUE,,u,c,r,1",  "short",
                                         "3,C,FALSE,,u,c,r,3", "4,D,FALSE,,u,c,r,4",
                                         "5,E,FALSE,,u,c,r,5", "6,F,FALSE,,u,c,r,6",
                                         "7,G,FALSE,,u,c,r,7"};
  auto bank = questionsOf(lines, {7, 3});
  ASSERT_EQ(bank.size(), 2u);
  EXPECT_FALSE(bank[0].foto) << "not looked up while the bank is built";
  EXPECT_EQ(photoOf(bank[0], photos).name(), "FOTO_007");
  EXPECT_EQ(bank[0].foto.name(), "FOTO_007") << "kept in the question";
  EXPECT_FALSE(photoOf(bank[1], photos));
}

// The bank is built without the questions' texts: they are made from the
// line when first read, through the question or through the registry; a
// text set through the registry stays, and a copy keeps it.
TEST(QuestionDocument, TextsAreMadeFromTheLineWhenFirstRead) {
  std::vector<std::string_view> lines = {"1,Ana,TRUE,1 de enero de 2000,wiki/Ana,Cine,R1,85\r"};
  auto bank = questionsOf(lines, {1});
  ASSERT_EQ(bank.size(), 1u);
  EXPECT_FALSE(bank[0].hechos.get()) << "no texts made while the bank is built";
  EXPECT_TRUE(bank[0].muerto);
  EXPECT_TRUE(bank[0].esDelNivel("001"));
  EXPECT_FALSE(bank[0].esDelNivel("1"));
  EXPECT_FALSE(bank[0].hechos.get()) << "the level tag is told without making the texts";

  Registry reg;
  reg.add("Question", Question::describe);
  const ClassInfo* info = reg.find("Question");
  ASSERT_TRUE(info);
  auto text = [&](Question& q, const char* field) -> std::string& {
    return *static_cast<std::string*>(info->field(field)->address(&q));
  };
  struct Case {
    const char* field;
    const char* value;
  } cases[] = {{"ID", "001"},           {"nivel", "001"},
               {"nombre", "Ana"},       {"fechaMuerte", "1 de enero de 2000"},
               {"urlInfo", "wiki/Ana"}, {"categoria", "Cine"},
               {"reto", "R1"},          {"edad", "85"}};
  for (const Case& c : cases) EXPECT_EQ(text(bank[0], c.field), c.value) << c.field;
  text(bank[0], "nombre") = "Bea";
  Question copy = bank[0];
  EXPECT_EQ(bank[0].nombre(), "Bea");
  EXPECT_EQ(copy.nombre(), "Bea");
  EXPECT_EQ(copy.edad(), "85");
}

TEST(DocumentCheck, SaysWhatTheGameWillDoWithEachLine) {
  std::string doc =
      "1,Ana,TRUE,01/01/2000,wikipedia.org/wiki/Ana,Art,R1,80\n"
      "2,Bea,true,,wiki/Bea,Art,R1,30\n"
      "3,Cid,FALSE,02/02/2002,wiki/Cid,Art,R1,30\n"
      "4,Dan,FALSE,,wiki/Dan,Art,R1,30,extra\r\n"
      "short\n";
  // The second argument stands in for the photo lookup; it denies a photo to 003 alone.
  auto report = checkDocument(doc, [](const std::string& id) { return id != "003"; });
  // Five written lines and the empty one after the last break make six.
  ASSERT_EQ(report.lines.size(), 6u);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.questions, 4);
  EXPECT_TRUE(report.lines[0].problems.empty());
  auto has = [&](int line, const std::string& text) {
    for (auto& p : report.lines[line - 1].problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(2, "neither TRUE nor FALSE"));
  EXPECT_TRUE(has(3, "date of death"));
  EXPECT_TRUE(has(3, "no photo FOTOS/FOTO_003"));
  EXPECT_TRUE(has(4, "9 fields"));
  EXPECT_TRUE(has(4, "CR LF"));
  EXPECT_FALSE(report.lines[4].becomesQuestion);
  EXPECT_TRUE(has(6, "empty line"));
}

TEST(DocumentCheck, ReportsDatesThatAreNotRealDays) {
  // Here the last field is a date of birth instead of an age. Each line changes one thing:
  // impossible days, a date with slashes, a birth after the death, and a living person. There is
  // no final break, so no sixth line appears.
  std::string doc =
      "1,Ana,TRUE,1924-06-03,wiki/Ana,Art,R1,1883-01-01\n"
      "2,Bea,TRUE,1924-02-30,wiki/Bea,Art,R1,1883-13-01\n"
      "3,Cid,TRUE,03/06/1924,wiki/Cid,Art,R1,1883-01-01\n"
      "4,Dan,TRUE,1924-06-03,wiki/Dan,Art,R1,1930-01-01\n"
      "5,Eva,FALSE,,wiki/Eva,Art,R1,1990-05-17";
  auto report = checkDocument(doc, [](const std::string&) { return true; });
  ASSERT_EQ(report.lines.size(), 5u);
  auto problems = [&](int line) {
    std::string all;
    // Joined into one text, so an empty result proves that the line has no problem at all.
    for (auto& p : report.lines[static_cast<std::size_t>(line - 1)].problems) all += p + "; ";
    return all;
  };
  EXPECT_EQ(problems(1), "");
  // Fields are numbered from 0 in the messages: 3 is the date of death and 7 the last field.
  EXPECT_NE(problems(2).find("field 3 \"1924-02-30\" is not a real day"), std::string::npos);
  EXPECT_NE(problems(2).find("field 7 \"1883-13-01\" is not a real day"), std::string::npos);
  EXPECT_NE(problems(3).find("not written YYYY-MM-DD: no age"), std::string::npos);
  EXPECT_NE(problems(4).find("comes after the date of death"), std::string::npos);
  EXPECT_EQ(problems(5), "");
  // Date problems are listed but do not make the report fail, so ok() is weaker than having no
  // problems.
  EXPECT_TRUE(report.ok());
}

TEST(ShippedQuestions, TheDocumentIsCleanAndTheRemoteCopyHoldsTheSamePeople) {
  std::string assets = SINO_SOURCE_ASSETS;
  std::string own = readBytes(assets + "/TXTs/preguntasTarlo.txt");
  FileResources resources(assets);
  auto report = checkDocument(
      own, [&](const std::string& id) { return static_cast<bool>(resources.picture("FOTOS/FOTO_" + id)); });
  EXPECT_TRUE(report.ok());
  EXPECT_GE(report.questions, 150);
  for (auto& line : report.lines)
    for (auto& p : line.problems) ADD_FAILURE() << "line " << line.number << ": " << p;
  auto remote = nlohmann::json::parse(readBytes(assets + "/remote/config.json"));
  EXPECT_EQ(remote["preguntasTxtTarlo"].get<std::string>(), own);
  EXPECT_FALSE(remote["order"].get<std::string>().empty());
}

}  // namespace
}  // namespace sino
