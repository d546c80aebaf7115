// Texts of links as the game checks and logs them: characters that must
// never reach an opener (controls, blanks, bidirectional controls that make
// a link read otherwise than it goes), the links an opener may be given
// (an http or https address on a plain DNS name), and a link written into
// the log so that no character of it can split the line or turn it around.
#pragma once

#include <array>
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

// Longer than any address the game opens; a longer one is no page to show.
inline constexpr std::size_t kMaxLinkLength = 2048;

namespace link_detail {

inline std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// One label of a DNS name: 1 to 63 ASCII letters, digits and hyphens, no
// hyphen at either end. A name in another script is written in its
// punycode form ("xn--..."), which is such a label too.
inline bool isDnsLabel(std::string_view label) {
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
  for (char c : label)
    if (!isDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-') return false;
  return true;
}

}  // namespace link_detail

// Why `url` may not be handed to an opener ("" when it may). Only an http or
// https address whose host is a plain DNS name of two labels or more is
// opened: no name and password before the host (a link that reads as one
// site and goes to another), no backslash (which browsers read as a slash),
// no letter outside ASCII in the host (a look-alike of another name), no IP
// address and no name of the local machine or network, a port of digits at
// most, and no more than kMaxLinkLength characters in all.
inline std::string linkRefusal(std::string_view url) {
  using namespace link_detail;
  if (url.size() > kMaxLinkLength) return "longer than " + std::to_string(kMaxLinkLength) + " characters";
  if (url.empty()) return "empty";
  if (hasBlankOrControl(url)) return "holds blanks or controls";
  if (url.find('\\') != std::string_view::npos) return "holds a backslash";
  const auto separator = url.find("://");
  if (separator == std::string_view::npos) return "not an http or https link";
  const std::string scheme = lowered(url.substr(0, separator));
  if (scheme != "http" && scheme != "https") return "not an http or https link";
  std::string_view authority = url.substr(separator + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return "a name or password before the host";
  std::string_view host = authority;
  if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return "not a port of digits";
    for (char c : port)
      if (!isDigit(c)) return "not a port of digits";
  }
  if (host.empty()) return "no host";
  if (host.size() > 253) return "a host longer than a DNS name";
  std::string_view last;
  int labels = 0;
  for (std::size_t start = 0; start <= host.size(); ++labels) {
    std::size_t end = host.find('.', start);
    if (end == std::string_view::npos) end = host.size();
    last = host.substr(start, end - start);
    if (!isDnsLabel(last))
      return "a host that is not a plain DNS name (ASCII letters, digits, hyphens, dots)";
    start = end + 1;
  }
  bool numeric = true;
  for (char c : last) numeric = numeric && isDigit(c);
  if (numeric) return "an IP address for a host";
  static constexpr std::array<std::string_view, 5> kLocalEnds = {"localhost", "local", "localdomain",
                                                                 "internal", "lan"};
  const std::string end = lowered(last);
  for (std::string_view local : kLocalEnds)
    if (end == local) return "a name of the local machine or network";
  if (labels < 2) return "a name of the local machine or network";
  return "";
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

// As above, cut after `limit` bytes of `text` with the length it had, so
// that one line of the log stays short whatever the text.
inline std::string quotedForLog(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return quotedForLog(text);
  return quotedForLog(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace sino
