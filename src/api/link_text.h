// Texts of links as the game checks and logs them: characters that must
// never reach an opener (controls, blanks, bidirectional controls that make
// a link read otherwise than it goes), and a link written into the log so
// that no character of it can split the line or turn it around.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sino {

// ASCII controls and space, and the UTF-8 forms of C1 controls, the common
// Unicode spaces and separators, and the bidirectional controls.
inline bool hasBlankOrControl(std::string_view url) {
  for (std::size_t i = 0; i < url.size(); ++i) {
    auto c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c == 0x7f) return true;
    auto next = [&](std::size_t k) {
      return i + k < url.size() ? static_cast<unsigned char>(url[i + k]) : 0;
    };
    if (c == 0xc2 && next(1) >= 0x80 && next(1) <= 0xa0) return true;  // C1 controls, no-break space
    if (c == 0xd8 && next(1) == 0x9c) return true;                     // Arabic letter mark
    if (c == 0xe1 && next(1) == 0x9a && next(2) == 0x80) return true;  // ogham space
    if (c == 0xe2 && next(1) == 0x80 && (next(2) <= 0x8f || (next(2) >= 0xa8 && next(2) <= 0xaf)))
      return true;  // en quad .. right-to-left mark, line/paragraph separators, embeddings and overrides
    if (c == 0xe2 && next(1) == 0x81 && (next(2) == 0x9f || (next(2) >= 0xa6 && next(2) <= 0xa9)))
      return true;                                                     // medium mathematical space, isolates
    if (c == 0xe3 && next(1) == 0x80 && next(2) == 0x80) return true;  // ideographic space
    if (c == 0xef && next(1) == 0xbb && next(2) == 0xbf) return true;  // zero-width no-break space
  }
  return false;
}

// `text` in double quotes, with quotes, backslashes and every byte outside
// printable ASCII written as an escape (\n, \t, \xNN): one line whatever the
// text holds.
inline std::string quotedForLog(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace sino
