/*
 * Finds the font for a text, breaks it into lines that fit a box and draws them white on a
 * transparent surface. The constructor only locates font files; font() loads them and opens sizes
 * on demand into a cache that the measuring, glyph checks and drawing share. render() is the full
 * path: faceFor picks the script's face, layout tries sizes and calls layoutAt for each, and the
 * lines are then drawn at the size the layout settled on. Layout works on code points and goes
 * back to UTF-8 only to measure or draw. The language set on the engine matters only for Chinese
 * characters that could belong to several scripts.
 */
#include "backends/sdl/sdl_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#ifdef SINO_HAVE_LIBTHAI
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

namespace sino {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- code points

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence's length; 0 marks a byte that cannot start
    // one. The bytes E2 80 A6 have length 3 and add up to 0x2026.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only one byte is skipped, so a good character behind it survives: C3 41
    // gives U+FFFD and then 'A'.
    i += ok ? len : 1;
  }
  return out;
}

namespace {

// The reverse of decodeUtf8: 0xE9 becomes C3 A9, its upper bits going into the first byte and the
// low six into the second.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Encodes the half-open range [from, to).
std::string encode(const std::u32string& cps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) appendUtf8(out, cps[i]);
  return out;
}

bool isThai(char32_t c) {
  return c >= 0x0E00 && c <= 0x0E7F;
}

// Deliberately wide: it takes in kana, Hangul syllables, CJK punctuation and full-width forms as
// well as ideographs. It steers both the choice of font and the places where a line may break
// without a space.
bool isCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isKana(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF);
}

// The no-break space 0xA0 is left out, so no line breaks at it. Newlines are absent because
// layoutAt splits on them first.
bool isSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

// Marks that join the character before them: never a line start.
bool isCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x20D0 && c <= 0x20FF);
}

// Punctuation that may not start a line.
bool isClosing(char32_t c) {
  static const std::u32string set =
      U"、。，．：；！？）」』】〉》〕］｝〗〙〛・ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％”’)]},.!?"
      U":;%";
  return set.find(c) != std::u32string::npos;
}

// Punctuation that may not end a line.
bool isOpening(char32_t c) {
  static const std::u32string set = U"（「『【〈《〔［｛〖〘〚“‘([{";
  return set.find(c) != std::u32string::npos;
}

// Characters that have no glyph of their own to check.
bool isIgnorable(char32_t c) {
  return c < 0x20 || c == ' ' || c == 0xA0 || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// Tries the usual path first and searches the font directories by file name only when that fails.
// An empty result means not found; the error_code overloads report trouble without throwing, and
// an error ends the search of that directory.
std::string findFontFile(const std::string& known, const std::string& fileName) {
  std::error_code ec;
  if (fs::exists(known, ec)) return known;
  for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == fileName) return it->path().string();
  }
  return "";
}

// Font files are read once per process and shared by every engine.
std::shared_ptr<const std::vector<std::uint8_t>> fontData(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>> cache;
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  auto data = std::make_shared<std::vector<std::uint8_t>>();
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (in) {
    data->resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(data->size()));
    if (!in) data->clear();
  }
  // A file that could not be read is remembered as empty data, so it is not tried again and font()
  // returns null for it.
  cache[file] = data;
  return data;
}

}  // namespace

// Tells only Thai, CJK and the rest apart. One Thai character decides at once, whatever else the
// text holds.
TextScript scriptOf(std::string_view utf8) {
  bool cjk = false;
  for (char32_t c : decodeUtf8(utf8)) {
    if (isThai(c)) return TextScript::Thai;
    if (isCjk(c)) cjk = true;
  }
  return cjk ? TextScript::Cjk : TextScript::Latin;
}

// Characters decide before the language does: kana means Japanese, and failing that Hangul means
// Korean. Only CJK text with neither asks the language, so the same ideographs come out as
// Japanese under "Japanese", as ChineseTraditional under that setting and as Cjk under any other.
TextScript scriptFor(std::string_view utf8, std::string_view language) {
  bool cjk = false, kana = false, hangul = false;
  for (char32_t c : decodeUtf8(utf8)) {
    if (isThai(c)) return TextScript::Thai;
    if (isCjk(c)) cjk = true;
    kana = kana || isKana(c);
    hangul = hangul || isHangul(c);
  }
  if (!cjk) return TextScript::Latin;
  if (kana) return TextScript::Japanese;
  if (hangul) return TextScript::Korean;
  if (language == "Japanese") return TextScript::Japanese;
  if (language == "ChineseTraditional") return TextScript::ChineseTraditional;
  return TextScript::Cjk;
}

// ---------------------------------------------------------------- fonts

TextEngine::TextEngine() {
  if (TTF_Init() != 0) {
    error_ = std::string("the font library did not start: ") + TTF_GetError();
    // started_ stays false, so the destructor does not call TTF_Quit for a start that failed.
    return;
  }
  struct Wanted {
    TextScript script;
    bool bold;
    const char* name;
    const char* known;
    const char* file;
    bool syntheticBold;
  };
  // Where a script has no bold file of its own listed, its bold row names the regular file and
  // asks for synthetic bold, which font() sets as a style.
  const Wanted wanted[] = {
      {TextScript::Latin, false, "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
       "DejaVuSans.ttf", false},
      {TextScript::Latin, true, "DejaVu Sans Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
       "DejaVuSans-Bold.ttf", false},
      {TextScript::Cjk, false, "WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
       "wqy-microhei.ttc", false},
      {TextScript::Cjk, true, "WenQuanYi Micro Hei (bold)", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
       "wqy-microhei.ttc", true},
      {TextScript::Japanese, false, "VL Gothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
       "VL-Gothic-Regular.ttf", false},
      {TextScript::Japanese, true, "VL Gothic (bold)",
       "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", "VL-Gothic-Regular.ttf", true},
      {TextScript::Korean, false, "Lexi Gulim", "/usr/share/fonts/truetype/lexi/LexiGulim.ttf",
       "LexiGulim.ttf", false},
      {TextScript::Korean, true, "Lexi Gulim (bold)", "/usr/share/fonts/truetype/lexi/LexiGulim.ttf",
       "LexiGulim.ttf", true},
      // The package has the bold weight only; it serves both.
      {TextScript::ChineseTraditional, false, "cwTeX Q Hei Bold",
       "/usr/share/fonts/truetype/cwtex/cwheib.ttf", "cwheib.ttf", false},
      {TextScript::ChineseTraditional, true, "cwTeX Q Hei Bold", "/usr/share/fonts/truetype/cwtex/cwheib.ttf",
       "cwheib.ttf", false},
      {TextScript::Thai, false, "Loma", "/usr/share/fonts/truetype/tlwg/Loma.ttf", "Loma.ttf", false},
      {TextScript::Thai, true, "Loma Bold", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", "Loma-Bold.ttf",
       false},
  };
  started_ = true;
  for (auto& w : wanted) {
    std::string file = findFontFile(w.known, w.file);
    // A missing face is no error here: face() falls back to another. Only the regular Latin face,
    // the last fallback, is reported when absent.
    if (file.empty()) continue;
    Face f;
    f.name = w.name;
    f.file = file;
    f.syntheticBold = w.syntheticBold;
    faces_[{static_cast<int>(w.script), w.bold}] = std::move(f);
  }
  if (!faces_.count({static_cast<int>(TextScript::Latin), false}))
    error_ = "the DejaVu Sans font was not found under /usr/share/fonts";
#ifdef SINO_HAVE_LIBTHAI
  thaiBreaker_ = th_brk_new(nullptr);
#endif
}

// Fonts are closed before TTF_Quit, and while the faces still hold the bytes the fonts read from.
TextEngine::~TextEngine() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
#ifdef SINO_HAVE_LIBTHAI
  if (thaiBreaker_) th_brk_delete(static_cast<ThBrk*>(thaiBreaker_));
#endif
  if (started_) TTF_Quit();
}

const TextEngine::Face* TextEngine::face(TextScript script, bool bold) const {
  // Each script falls back to its regular face, a Japanese, Korean or
  // Traditional Chinese one to the Simplified Chinese face, then to the Latin one.
  bool han = script == TextScript::Japanese || script == TextScript::Korean ||
             script == TextScript::ChineseTraditional;
  TextScript second = han ? TextScript::Cjk : script;
  // The script counts more than the weight: bold Japanese tries bold and regular Japanese, then
  // bold and regular Cjk, then bold and regular Latin.
  for (auto key : {std::pair{static_cast<int>(script), bold}, std::pair{static_cast<int>(script), false},
                   std::pair{static_cast<int>(second), bold}, std::pair{static_cast<int>(second), false},
                   std::pair{static_cast<int>(TextScript::Latin), bold},
                   std::pair{static_cast<int>(TextScript::Latin), false}})
    if (auto it = faces_.find(key); it != faces_.end()) return &it->second;
  return nullptr;
}

std::string TextEngine::fontName(TextScript script, bool bold) const {
  const Face* f = face(script, bold);
  return f ? f->name : "no font";
}

// Returns an open font owned by the cache, or null when no face exists or its file cannot be read
// or opened. The key holds the script asked for, not the face found, because the Thai shaping set
// below depends on the script.
TTF_Font* TextEngine::font(TextScript script, bool bold, int px) {
  // Clamped before the key is built, so all sizes beyond a limit share one entry.
  px = std::clamp(px, 4, 1000);
  auto key = std::tuple{static_cast<int>(script), bold, px};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const Face* f = face(script, bold);
  if (!f) return nullptr;
  if (!f->data) f->data = fontData(f->file);
  if (f->data->empty()) return nullptr;
  // A handful of sizes is typical; a window resized many times would
  // otherwise keep every size it passed through.
  if (fonts_.size() >= 64) {
    // Empties the whole cache, so fonts handed out earlier are closed by this. The one asked for
    // is opened afterwards and stays valid.
    for (auto& [k, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }
  // The stream does not copy the bytes; the face's shared data keeps them alive as long as the
  // font. The 1 in the next call hands the stream itself to SDL_ttf to close.
  SDL_RWops* rw = SDL_RWFromConstMem(f->data->data(), static_cast<int>(f->data->size()));
  TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, px, f->index);
  if (!font) return nullptr;
  if (f->syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (script == TextScript::Thai) TTF_SetFontScriptName(font, "Thai");
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  // Only fonts that opened are stored, so a failed open is tried again on the next call.
  fonts_[key] = font;
  return font;
}

// Width in pixels of the shaped line, which can differ from the sum of its advances. A failed
// measurement counts as 0.
int TextEngine::measure(TTF_Font* f, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Starts from scriptFor, but moves a Japanese, Korean or Traditional Chinese text as a whole to
// the Cjk face when its own face lacks a character that Cjk has. This keeps one face for the
// entire text. A character missing from both does not cause the move.
TextScript TextEngine::faceFor(const std::string& text, bool bold) {
  TextScript script = scriptFor(text, language_);
  if (script != TextScript::Japanese && script != TextScript::Korean &&
      script != TextScript::ChineseTraditional)
    return script;
  // The size plays no part in the answer: 16 is used merely to have a font open for asking which
  // glyphs exist.
  TTF_Font* own = font(script, bold, 16);
  TTF_Font* chinese = font(TextScript::Cjk, bold, 16);
  if (!own || !chinese) return script;
  for (char32_t c : decodeUtf8(text))
    if (!isIgnorable(c) && !TTF_GlyphIsProvided32(own, c) && TTF_GlyphIsProvided32(chinese, c))
      return TextScript::Cjk;
  return script;
}

// Lists each character without a glyph once, in order of first appearance, checked against the
// face that render() uses. With no font at all, everything but the ignorable characters is
// missing.
std::vector<char32_t> TextEngine::missingGlyphs(const std::string& text, bool bold) {
  std::vector<char32_t> out;
  TTF_Font* f = font(faceFor(text, bold), bold, 16);
  std::set<char32_t> seen;
  for (char32_t c : decodeUtf8(text)) {
    if (isIgnorable(c) || !seen.insert(c).second) continue;
    if (!f || !TTF_GlyphIsProvided32(f, c)) out.push_back(c);
  }
  return out;
}

// ---------------------------------------------------------------- line breaks

std::vector<bool> TextEngine::breakOpportunities(const std::u32string& cps) {
  // can[i] says whether a line may start at cps[i]. The first and last entries stay false;
  // layoutAt treats the ends of a paragraph as breaks by itself.
  std::vector<bool> can(cps.size() + 1, false);
  for (std::size_t i = 1; i < cps.size(); ++i) {
    char32_t a = cps[i - 1], b = cps[i];
    if (isCombining(b)) continue;
    // The break falls after the last of several spaces, so the spaces stay at the end of the line,
    // where they are trimmed.
    if (isSpace(a) && !isSpace(b))
      can[i] = true;
    else if (a == '-' && !isSpace(b) && i >= 2 && !isSpace(cps[i - 2]))
      can[i] = true;
    else if ((isCjk(a) || isCjk(b)) && !isSpace(a) && !isSpace(b) && !isClosing(b) && !isOpening(a))
      can[i] = true;
  }
#ifdef SINO_HAVE_LIBTHAI
  if (auto* brk = static_cast<ThBrk*>(thaiBreaker_)) {
    // Thai is written without spaces between words, so each run of Thai characters goes to
    // libthai's dictionary breaker on its own.
    for (std::size_t i = 0; i < cps.size();) {
      if (!isThai(cps[i])) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < cps.size() && isThai(cps[j])) ++j;
      std::vector<thwchar_t> run(cps.begin() + i, cps.begin() + j);
      // libthai expects a string ended by zero.
      run.push_back(0);
      std::vector<int> pos(j - i + 1);
      int n = th_brk_wc_find_breaks(brk, run.data(), pos.data(), pos.size());
      for (int k = 0; k < n; ++k)
        if (pos[k] > 0 && static_cast<std::size_t>(pos[k]) < j - i && !isCombining(cps[i + pos[k]]))
          can[i + pos[k]] = true;
      i = j;
    }
  }
#endif
  return can;
}

namespace {

// Where a word wider than the box is cut, [start, end) being the word: after
// as many characters as fit (never between a character and its combining
// marks), at least one. The cut is estimated from the summed advances and
// then measured exactly, a few characters either way, so a word costs its
// length once however many lines it takes.
template <typename Wider>
std::size_t forcedBreak(const std::u32string& cps, const std::vector<int>& advanced, std::size_t start,
                        std::size_t end, int boxWidth, const Wider& wider) {
  // Steps to the next allowed cut, taking a character's combining marks along with it.
  auto next = [&](std::size_t p) {
    ++p;
    while (p < end && isCombining(cps[p])) ++p;
    return p;
  };
  // The earliest cut allowed. The result is never before it, so every forced line takes at least
  // one character and layoutAt always moves on.
  std::size_t first = start + 1;
  while (first < end && isCombining(cps[first])) ++first;
  auto previous = [&](std::size_t p) {
    --p;
    while (p > first && isCombining(cps[p])) --p;
    return std::max(p, first);
  };
  // The estimate: with advances of 10 each and a box of 35 it stops after 3 characters, since 30
  // fits and 40 does not.
  std::size_t k = first;
  while (k < end && advanced[next(k)] - advanced[start] <= boxWidth) k = next(k);
  // The estimate may be off through kerning or shaping. If the measured piece is too wide, cuts
  // are taken back until it fits or only the first is left; otherwise the cut moves on while the
  // next one still fits.
  if (k > first && wider(k)) {
    do k = previous(k);
    while (k > first && wider(k));
  } else {
    while (k < end && !wider(next(k))) k = next(k);
  }
  return k;
}

}  // namespace

// Lays the text out at one given size. A word wider than the box is cut into pieces with
// forceBreaks and otherwise left sticking out on a line of its own; both count as overflow and
// make fits false. The shrinking search in layout relies on this to prefer smaller text to cut
// words.
TextLayout TextEngine::layoutAt(const TextRequest& r, const std::u32string& cps,
                                const std::vector<bool>& breakBefore, TTF_Font* f, int px, bool forceBreaks) {
  TextLayout out;
  out.pixelSize = px;
  out.lineSkip = TTF_FontLineSkip(f);
  // Without a positive box width there is nothing to wrap to, and lines end only at newlines.
  bool wrap = r.wrap && r.boxWidth > 0;
  bool overflow = false;
  auto emit = [&](std::size_t a, std::size_t b) {
    while (b > a && isSpace(cps[b - 1])) --b;
    std::string line = encode(cps, a, b);
    int w = measure(f, line);
    out.lines.push_back(std::move(line));
    out.widths.push_back(w);
  };
  // Each code point's advance at this size, summed from the start: where a
  // line of a long word ends is first estimated from them, then measured.
  std::vector<int> advanced(cps.size() + 1, 0);
  if (wrap)
    for (std::size_t i = 0; i < cps.size(); ++i) {
      int advance = 0;
      if (TTF_GlyphMetrics32(f, cps[i], nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
      // Negative advances count as 0 so that the sums never decrease, which the searches along
      // them rely on.
      advanced[i + 1] = advanced[i] + std::max(advance, 0);
    }
  // Trailing spaces do not count, since emit removes them from the finished line.
  auto wider = [&](std::size_t a, std::size_t b) {
    while (b > a && cps[b - 1] == ' ') --b;
    return measure(f, encode(cps, a, b)) > r.boxWidth;
  };
  // Whether [a, b) without its trailing spaces fits the box. A text is never
  // narrower than its start, so a start twice the box's width by advances
  // that is already too wide answers for the rest of a long word.
  auto fits = [&](std::size_t a, std::size_t b) {
    // For a box of 300, head stops once the advances pass 600. If that start is already too wide,
    // the rest of a very long word need not be measured.
    std::size_t head = a;
    while (head < b && advanced[head] - advanced[a] <= 2 * r.boxWidth) ++head;
    if (head < b && wider(a, head)) return false;
    return !wider(a, b);
  };
  std::size_t ps = 0;
  // The <= lets an empty text, or one ending in a newline, still produce an empty last line.
  while (ps <= cps.size()) {
    std::size_t pe = ps;
    while (pe < cps.size() && cps[pe] != '\n') ++pe;
    if (!wrap) {
      emit(ps, pe);
    } else {
      // start is where the current line begins, accepted the furthest break known to fit, and c
      // the break being tried. Lines are filled greedily: c moves on while [start, c) fits, and
      // the line is emitted at accepted when it no longer does.
      std::size_t start = ps, accepted = ps;
      std::size_t c = ps + 1;
      auto nextCandidate = [&](std::size_t from) {
        std::size_t k = from;
        while (k < pe && !breakBefore[k]) ++k;
        return std::min(k, pe);
      };
      c = nextCandidate(ps + 1);
      while (start < pe) {
        if (fits(start, c)) {
          accepted = c;
          if (c >= pe) break;
          c = nextCandidate(c + 1);
          continue;
        }
        // c is kept, so the word that did not fit is tried again from the start of the new line.
        if (accepted > start) {
          emit(start, accepted);
          start = accepted;
        } else if (forceBreaks) {
          std::size_t k = forcedBreak(cps, advanced, start, c, r.boxWidth, [&](std::size_t end) {
            return measure(f, encode(cps, start, end)) > r.boxWidth;
          });
          emit(start, k);
          start = k;
          overflow = true;
        } else {
          emit(start, c);
          start = c;
          overflow = true;
        }
        while (start < pe && isSpace(cps[start])) ++start;
        accepted = start;
        if (start >= pe) break;
        // A forced piece or the skipped spaces can bring start up to c; the candidate has to lie
        // beyond start again for the loop to progress.
        if (c <= start) c = nextCandidate(start + 1);
      }
      // Emits the last line of the paragraph, or an empty line for an empty paragraph. When the
      // loop has already emitted everything, accepted has moved past ps and nothing is added.
      if (start < pe || accepted == ps) emit(start, pe);
    }
    ps = pe + 1;
  }
  for (int w : out.widths) out.width = std::max(out.width, w);
  out.height = static_cast<int>(out.lines.size()) * out.lineSkip;
  // A box side of 0 or less sets no limit in that direction.
  out.fits = !overflow && (r.boxWidth <= 0 || out.width <= r.boxWidth) &&
             (r.boxHeight <= 0 || out.height <= r.boxHeight);
  return out;
}

// Tries the requested size first, then smaller ones if the request allows it, and cuts words only
// as a last resort. A layout that did not fit is still returned for drawing, with fits false.
TextLayout TextEngine::layout(const TextRequest& r) {
  std::u32string cps = decodeUtf8(r.text);
  // Bounds the work for very long texts; the ellipsis shows that the text was cut.
  if (cps.size() > kMaxLaidOutCharacters) {
    cps.resize(kMaxLaidOutCharacters);
    cps.push_back(U'\u2026');
  }
  TextScript script = faceFor(r.text, r.bold);
  int full = std::clamp(r.pixelSize, 4, 1000);
  TTF_Font* f = font(script, r.bold, full);
  if (!f) {
    TextLayout none;
    none.fits = false;
    return none;
  }
  // Breaks depend on the characters alone, so one list serves every size tried.
  auto breaks = breakOpportunities(cps);
  TextLayout best = layoutAt(r, cps, breaks, f, full, false);
  if (best.fits) return best;
  bool boxed = r.boxWidth > 0 && r.boxHeight > 0;
  if (r.shrinkToFit && boxed) {
    // Binary search for the largest fitting size from half the requested one, rounded up and at
    // least 4, to one below it. For 40 it covers 20 to 39 and tries 29 first; if that fits it goes
    // on with 30 to 39, otherwise with 20 to 28.
    int lo = std::max(4, (full + 1) / 2), hi = full - 1, found = 0;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      TTF_Font* fm = font(script, r.bold, mid);
      if (fm && layoutAt(r, cps, breaks, fm, mid, false).fits) {
        found = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    // The font is asked for again because opening sizes during the search may have emptied the
    // cache.
    if (found) return layoutAt(r, cps, breaks, font(script, r.bold, found), found, false);
    int smallest = std::max(4, (full + 1) / 2);
    TextLayout shrunk = layoutAt(r, cps, breaks, font(script, r.bold, smallest), smallest, true);
    shrunk.fits = false;
    return shrunk;
  }
  // Reached when shrinking is not asked for or the box lacks a side: the text keeps its size and
  // words too wide are cut.
  TextLayout forced = layoutAt(r, cps, breaks, f, full, true);
  forced.fits = false;
  return forced;
}

// Fills in the font name, missing glyphs and layout even when there is nothing to draw or a step
// fails; surface is then left unset by this function.
RenderedText TextEngine::render(const TextRequest& r) {
  RenderedText out;
  TextScript script = faceFor(r.text, r.bold);
  out.fontName = fontName(script, r.bold);
  out.missing = missingGlyphs(r.text, r.bold);
  out.layout = layout(r);
  const TextLayout& l = out.layout;
  if (l.width <= 0 || l.height <= 0) return out;
  // Uses the size the layout chose, not the requested one, so that the drawn lines match the
  // measured widths.
  TTF_Font* f = font(script, r.bold, l.pixelSize);
  if (!f) return out;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, l.width, l.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return out;
  // White with no alpha, so that blending glyph edges keeps them white.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  int h = static_cast<int>(r.alignment) % 3;  // 0 left, 1 centre, 2 right
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    // An empty line draws nothing but keeps its place, since the position comes from its index.
    if (l.lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(f, l.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    SDL_Rect at{0, static_cast<int>(i) * l.lineSkip, line->w, line->h};
    // Lines are aligned within the widest line, not within the box: a line of 60 in a layout 100
    // wide starts at 20 when centred and at 40 when set right.
    if (h == 1)
      at.x = (l.width - line->w) / 2;
    else if (h == 2)
      at.x = l.width - line->w;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, s, &at);
    SDL_FreeSurface(line);
  }
  out.surface = s;
  return out;
}

}  // namespace sino
