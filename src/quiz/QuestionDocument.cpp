#include "quiz/QuestionDocument.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "api/large_buffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sino {

namespace {
template <class Piece = std::string>
std::vector<Piece> cutAt(std::string_view text, auto isSeparator) {
  std::vector<Piece> out;
  // Counted first: a bank of 100,000 lines would otherwise be moved about
  // as the list grows.
  out.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isSeparator)) + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isSeparator(text[i])) {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  out.emplace_back(text.substr(start));
  return out;
}
}  // namespace

std::vector<std::string> cutLines(std::string_view document) {
  return cutAt(document, [](char c) { return c == '\n' || c == '\t'; });
}

namespace {
// Counts the commas of `line` until `need` are seen, and puts the first
// `keep` of them (keep <= need) into `at`; returns how many it saw, at most
// `need`. Sixteen bytes are
// compared at a time and the commas counted from the bit mask: a line's
// fields are some ten bytes, so a search call per comma would cost more in
// calls than in looking.
int scanCommas(std::string_view line, const char** at, int keep, int need) {
  const char* p = line.data();
  const char* const end = p + line.size();
  int count = 0, kept = 0;
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  for (; count < need && end - p >= 16; p += 16) {
    auto bits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), comma)));
    for (; bits && count < need; bits &= bits - 1, ++count)
      if (kept < keep) at[kept++] = p + __builtin_ctz(bits);
  }
#endif
  for (; count < need && p != end; ++p)
    if (*p == ',') {
      if (kept < keep) at[kept++] = p;
      ++count;
    }
  return count;
}

// Calls `line` with each line of `document`, cut as cutLines cuts it: by
// searching for line feeds, then for the rare tab within each line, two
// fast searches instead of a test per character.
template <class OnLine>
void eachLine(std::string_view document, OnLine line) {
  const char* p = document.data();
  const char* const end = p + document.size();
  for (;;) {
    const char* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* stop = feed ? feed : end;
    for (;;) {
      const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(stop - p)));
      if (!tab) break;
      line(std::string_view(p, static_cast<std::size_t>(tab - p)));
      p = tab + 1;
    }
    line(std::string_view(p, static_cast<std::size_t>(stop - p)));
    if (!feed) break;
    p = feed + 1;
  }
}

// Room for the lines of `document`: its lines are some 50 bytes or more.
std::size_t linesEstimate(std::string_view document) {
  return document.size() / 48 + 1;
}

// What a line is to the bank: 0 not a question (fewer than eight fields),
// 1 a living person, 2 a dead one.
std::uint8_t kindOfLine(std::string_view line) {
  const char* commas[3];
  if (scanCommas(line, commas, 3, 7) < 7) return 0;
  return std::string_view(commas[1] + 1, static_cast<std::size_t>(commas[2] - commas[1] - 1)) == "TRUE" ? 2
                                                                                                        : 1;
}

int bitCount(std::uint64_t m) {
  // Without a counting instruction in the baseline instruction set the
  // library's count is a call; this is a few operations and no branch.
  m = m - ((m >> 1) & 0x5555555555555555u);
  m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((m * 0x0101010101010101u) >> 56);
}

// The commas among the 64 bytes from `p`, bit i for p[i]; nothing at or
// past `readableEnd` is read (bytes there count as no comma).
std::uint64_t commaMask(const char* p, const char* readableEnd) {
  char padded[64];
  if (readableEnd - p < 64) {
    std::memset(padded, 0, sizeof padded);
    std::memcpy(padded, p, static_cast<std::size_t>(readableEnd - p));
    p = padded;
  }
  std::uint64_t m = 0;
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(',');
  for (int i = 0; i < 4; ++i)
    m |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(
             _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)), comma))))
         << (16 * i);
#else
  for (int i = 0; i < 64; ++i) m |= static_cast<std::uint64_t>(p[i] == ',') << i;
#endif
  return m;
}

// The same as kindOfLine for a line that lies in a buffer readable up to
// `readableEnd`: 64 bytes are looked at at a time and the commas past the
// third only counted, with few branches, so that a million lines are
// looked at while they are cut for little more than the cut.
std::uint8_t kindOfLineIn(std::string_view line, const char* readableEnd) {
  const char* p = line.data();
  const char* const end = p + line.size();
  const char* second = nullptr;
  const char* third = nullptr;
  int count = 0;
  for (; p < end; p += 64) {
    std::uint64_t m = commaMask(p, readableEnd);
    if (end - p < 64) m &= (std::uint64_t(1) << (end - p)) - 1;
    for (; count < 3 && m; ++count, m &= m - 1) {
      const char* at = p + __builtin_ctzll(m);
      if (count == 1) second = at;
      if (count == 2) third = at;
    }
    count += bitCount(m);
    if (count >= 7) return third - second == 5 && std::memcmp(second + 1, "TRUE", 4) == 0 ? 2 : 1;
  }
  return 0;
}
}  // namespace

std::vector<std::string_view> cutLineViews(std::string_view document) {
  std::vector<std::string_view> out;
  reserveLarge(out, linesEstimate(document));
  eachLine(document, [&](std::string_view line) { out.push_back(line); });
  return out;
}

CutDocument cutDocument(std::string_view document) {
  CutDocument cut;
  reserveLarge(cut.lines, linesEstimate(document));
  reserveLarge(cut.kinds, linesEstimate(document) + 1);
  cut.kinds.push_back(0);
  const char* readableEnd = document.data() + document.size();
  eachLine(document, [&](std::string_view line) {
    cut.lines.push_back(line);
    cut.kinds.push_back(kindOfLineIn(line, readableEnd));
  });
  return cut;
}

std::vector<std::string> cutFields(std::string_view line) {
  return cutAt(line, [](char c) { return c == ','; });
}

TextList cutOrder(std::string_view order) {
  TextList pieces;
  pieces.reserve(static_cast<std::size_t>(std::count(order.begin(), order.end(), ' ')) + 1, order.size());
  for (;;) {
    std::size_t space = order.find(' ');
    pieces.push_back(order.substr(0, space));
    if (space == std::string_view::npos) break;
    order.remove_prefix(space + 1);
  }
  return pieces;
}

std::string_view identifierOf(int number, char (&buffer)[16]) {
  // Padded to three digits in place: the digits are written after the
  // zeros they may need, then moved up against them.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
  std::size_t n = static_cast<std::size_t>(end - buffer);
  if (n >= 3 || number < 0) return std::string_view(buffer, n);
  std::memmove(buffer + (3 - n), buffer, n);
  std::memset(buffer, '0', 3 - n);
  return std::string_view(buffer, 3);
}

TextList identifiersOf(const std::vector<int>& numbers) {
  // Written straight into the list's buffer, of a size found first. Numbers
  // in a row (a document's usable lines mostly are) are counted up in the
  // digits of the last one rather than written afresh: a padded "099"
  // counts up to "100" as identifierOf(100) writes it.
  std::size_t room = 0;
  for (int n : numbers)
    room += n < 0 ? 11 : n < 1000 ? 3 : n < 10000 ? 4 : n < 100000 ? 5 : n < 1000000 ? 6 : 10;
  std::string text;
  reserveLarge(text, room, true);
  text.resize(room);
  std::vector<std::uint32_t> ends;
  reserveLarge(ends, numbers.size(), true);
  char digits[16];
  std::size_t length = 0;
  int last = -1;
  char* out = text.data();
  for (int n : numbers) {
    if (n > 0 && n - 1 == last) {
      std::size_t i = length;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i > 0) {
        ++digits[i - 1];
      } else {
        std::memmove(digits + 1, digits, length++);
        digits[0] = '1';
      }
    } else {
      length = identifierOf(n, digits).size();
    }
    last = n;
    std::memcpy(out, digits, length);
    out += length;
    ends.push_back(static_cast<std::uint32_t>(out - text.data()));
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return TextList(std::move(text), std::move(ends));
}

std::string identifierOf(int number) {
  char digits[16];
  return std::string(identifierOf(number, digits));
}

std::optional<Question> questionFromLine(std::string_view line, int number) {
  Question q;
  if (!fillQuestion(q, line, number)) return std::nullopt;
  return q;
}

bool fillQuestion(Question& q, std::string_view line, int number) {
  // Only the commas up to the eighth field are counted and those around the
  // "dead" field kept: the texts are made from the line when first read
  // (Question::texts).
  const char* commas[3];
  if (scanCommas(line, commas, 3, 7) < 7) return false;
  q.setLinea(line);
  q.numero = number;
  q.muerto = std::string_view(commas[1] + 1, static_cast<std::size_t>(commas[2] - commas[1] - 1)) == "TRUE";
  q.hechos.clear();
  return true;
}

void textsFromLine(QuestionTexts& t, std::string_view line, int number) {
  // One pass over the line: its fields are short, so a plain scan beats a
  // search call per field.
  std::string_view f[8];
  const char* p = line.data();
  const char* const end = p + line.size();
  const char* start = p;
  int count = 0;
  for (; p != end && count < 7; ++p)
    if (*p == ',') {
      f[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
      start = p + 1;
    }
  if (count == 7) {
    const char* comma = std::find(start, end, ',');
    f[7] = std::string_view(start, static_cast<std::size_t>(comma - start));
  }
  t.ID = identifierOf(number);
  t.nivel = t.ID;
  t.nombre = f[1];
  t.fechaMuerte = f[3];
  t.urlInfo = f[4];
  t.categoria = f[5];
  t.reto = f[6];
  std::string_view edad = f[7];
  if (!edad.empty() && edad.back() == '\r') edad.remove_suffix(1);
  t.edad = edad;
}

namespace {
// The line number an identifier names, or 0: the identifier of line n is
// exactly identifierOf(n), so "7" or "0007" name nothing.
int lineNamedBy(std::string_view piece) {
  if (piece.size() < 3 || piece.size() > 9 || (piece.size() > 3 && piece[0] == '0')) return 0;
  int n = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string photoPath(std::string_view id) {
  return "FOTOS/FOTO_" + std::string(id);
}

std::vector<int> questionLines(const std::vector<std::string>& lines, int count,
                               const std::function<void(int)>& skipped) {
  return questionLines(std::vector<std::string_view>(lines.begin(), lines.end()), count, skipped);
}

std::vector<int> questionLines(const std::vector<std::string_view>& lines, int count,
                               const std::function<void(int)>& skipped) {
  return findUsableLines(lines, count, skipped).numbers;
}

UsableLines findUsableLines(const std::vector<std::string_view>& lines, int count,
                            const std::function<void(int)>& skipped) {
  UsableLines found;
  std::size_t n = std::min(lines.size(), static_cast<std::size_t>(std::max(0, count)));
  reserveLarge(found.numbers, n, true);
  reserveLarge(found.state, n + 1, true);
  found.state.assign(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    int number = static_cast<int>(i + 1);
    if (std::uint8_t kind = kindOfLine(lines[i])) {
      found.numbers.push_back(number);
      found.state[i + 1] = kind;
    } else if (skipped) {
      skipped(number);
    }
  }
  return found;
}

UsableLines findUsableLines(const CutDocument& cut, int count, const std::function<void(int)>& skipped) {
  UsableLines found;
  std::size_t n = std::min(cut.lines.size(), static_cast<std::size_t>(std::max(0, count)));
  reserveLarge(found.numbers, n, true);
  reserveLarge(found.state, n + 1, true);
  found.state.assign(cut.kinds.begin(), cut.kinds.begin() + static_cast<std::ptrdiff_t>(n + 1));
  for (std::size_t number = 1; number <= n; ++number) {
    if (found.state[number])
      found.numbers.push_back(static_cast<int>(number));
    else if (skipped)
      skipped(static_cast<int>(number));
  }
  return found;
}

std::vector<int> linesInOrder(const TextList& pieces, const std::vector<int>& usable) {
  std::vector<bool> isUsable(usable.empty() ? 0 : static_cast<std::size_t>(usable.back()) + 1, false);
  for (int n : usable) isUsable[static_cast<std::size_t>(n)] = true;
  std::vector<int> picks;
  picks.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    int line = lineNamedBy(piece);
    if (line > 0 && static_cast<std::size_t>(line) < isUsable.size() &&
        isUsable[static_cast<std::size_t>(line)])
      picks.push_back(line);
  }
  return picks;
}

std::vector<int> linesInOrder(const TextList& pieces, const UsableLines& usable) {
  std::vector<int> picks;
  picks.reserve(pieces.size());
  for (std::string_view piece : pieces)
    if (int line = lineNamedBy(piece); usable.usable(line)) picks.push_back(line);
  return picks;
}

std::vector<Question> questionsOf(const std::vector<std::string_view>& lines, const std::vector<int>& numbers,
                                  const UsableLines& usable) {
  std::vector<Question> built;
  reserveLarge(built, numbers.size(), true);
  for (int number : numbers) {
    std::size_t i = static_cast<std::size_t>(number - 1);
    if (!usable.usable(number) || i >= lines.size()) continue;
    Question& q = built.emplace_back();
    q.setLinea(lines[i]);
    q.numero = number;
    q.muerto = usable.dead(number);
  }
  return built;
}

std::vector<Question> questionsOf(const std::vector<std::string>& lines, const std::vector<int>& numbers,
                                  Resources& photos) {
  std::vector<Question> built =
      questionsOf(std::vector<std::string_view>(lines.begin(), lines.end()), numbers);
  for (Question& q : built) photoOf(q, photos);
  return built;
}

std::vector<Question> questionsOf(const std::vector<std::string_view>& lines,
                                  const std::vector<int>& numbers) {
  std::vector<Question> built;
  built.reserve(numbers.size());
  for (int number : numbers) {
    std::size_t i = static_cast<std::size_t>(number - 1);
    if (number < 1 || i >= lines.size()) continue;
    Question& q = built.emplace_back();
    if (!fillQuestion(q, lines[i], number)) built.pop_back();
  }
  return built;
}

const Picture& photoOf(Question& q, Resources& photos) {
  if (q.foto) return q.foto;
  // The identifier without making the question's texts, unless made already.
  const QuestionTexts* t = q.hechos.get();
  q.foto = photos.picture(photoPath(t ? t->ID : identifierOf(q.numero)));
  return q.foto;
}

}  // namespace sino
