// Text layout and rasterising over SDL2_ttf for the renderer: one font per
// text, chosen by the script the text is written in and the language in
// play (DejaVu Sans for Latin, Greek and Cyrillic; VL Gothic for Japanese,
// Lexi Gulim for Korean, cwTeX Q Hei for Traditional Chinese and WenQuanYi
// Micro Hei for Simplified Chinese; Loma for Thai, shaped as Thai), line breaking at word boundaries (Thai
// words found by libthai when the build has it; Chinese and Japanese between
// any two characters but never before closing punctuation nor after opening
// punctuation), and shrinking to fit down to half the size.
//
// Texts are rasterised white on transparent so that the renderer tints them
// by colour without rasterising again.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/ui.h"

namespace sino {

// Cjk is Simplified Chinese and the face of any Han text the others do not take.
enum class TextScript { Latin, Cjk, Thai, Japanese, Korean, ChineseTraditional };

// The script whose font draws `text`: Thai when it holds Thai letters, else
// CJK when it holds Han, kana, Hangul or CJK punctuation, else Latin.
TextScript scriptOf(std::string_view utf8);
// The face that draws `text` while `language` is in play (a language name,
// "Japanese"): a CJK text with kana is Japanese, one with Hangul Korean;
// other CJK texts take the language's face (Japanese, ChineseTraditional),
// else the Simplified Chinese one. Han characters are drawn in the glyph
// forms of the language that reads them.
TextScript scriptFor(std::string_view utf8, std::string_view language);
// UTF-8 to code points; malformed bytes read as U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

struct TextRequest {
  std::string text;
  int pixelSize = 36;  // type size in output pixels
  bool bold = false;
  bool wrap = true;
  bool shrinkToFit = true;
  Align alignment = Align::Center;
  int boxWidth = 0;  // output pixels; 0 = no box: one line per paragraph
  int boxHeight = 0;
};

struct TextLayout {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int pixelSize = 0;  // the size chosen (smaller than asked when shrunk)
  int lineSkip = 0;
  int width = 0, height = 0;
  bool fits = true;  // the lines fit the box at the chosen size
};

struct RenderedText {
  SDL_Surface* surface = nullptr;  // white glyphs, owned by the caller; null for an empty text
  TextLayout layout;
  std::string fontName;           // e.g. "DejaVu Sans Bold"
  std::vector<char32_t> missing;  // code points the chosen font has no glyph for
};

// What one text lays out at most: more than any label shows, few enough
// that a text of any length costs one frame little. The rest is cut and an
// ellipsis ends what is shown.
inline constexpr std::size_t kMaxLaidOutCharacters = 2000;

class TextEngine {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Empty when the fonts were found; else what is missing.
  const std::string& error() const { return error_; }

  // The language in play: it picks the face of Chinese, Japanese and Korean texts.
  void setLanguage(std::string_view language) { language_ = language; }
  const std::string& language() const { return language_; }

  TextLayout layout(const TextRequest& request);
  TextLayout layoutInner(const TextRequest& request);
  RenderedText render(const TextRequest& request);
  // The code points of `text` that the font chosen for it lacks.
  std::vector<char32_t> missingGlyphs(const std::string& text, bool bold);
  // The face that draws `text` in the language in play: scriptFor's choice,
  // or the Simplified Chinese face when that one lacks a glyph the Chinese
  // face has (a Simplified name such as 简体中文 in a Japanese list).
  TextScript faceFor(const std::string& text, bool bold);
  // The font file and name used for a script.
  std::string fontName(TextScript script, bool bold) const;

 private:
  struct Face {
    std::string name;
    std::string file;
    long index = 0;
    // Read on first use: most players never need the large CJK faces.
    mutable std::shared_ptr<const std::vector<std::uint8_t>> data;
    bool syntheticBold = false;
  };
  const Face* face(TextScript script, bool bold) const;
  TTF_Font* font(TextScript script, bool bold, int pixelSize);
  int measure(TTF_Font* f, const std::string& s);
  TextLayout layoutAt(const TextRequest& r, const std::u32string& cps, const std::vector<bool>& breakBefore,
                      TTF_Font* f, int pixelSize, bool forceBreaks);
  std::vector<bool> breakOpportunities(const std::u32string& cps);

  std::string error_;
  std::string language_;
  std::map<std::pair<int, bool>, Face> faces_;  // (script, bold)
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  void* thaiBreaker_ = nullptr;
  bool started_ = false;
};

}  // namespace sino
