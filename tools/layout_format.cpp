/*
 * Rewrites JSON text with comments in one fixed layout while keeping its data, spellings and
 * comments. Parser turns the text into a Document, a tree of Node and Item that stores comments
 * next to the values they belong to, and Printer walks that tree, choosing between one line and a
 * broken form by width and comments. Inside the parser, gap gathers comments in pending_ and the
 * next take hands them on, so the order of these calls decides where a comment ends up. Syntax
 * errors travel as a thrown Failure, which formatLayout turns into a message.
 */
#include "layout_format.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "engine/json_text.h"

namespace sino {
namespace {

using json = nlohmann::ordered_json;

struct Item;

// One value as written: a plain value (number, text, true, false, null)
// keeps its spelling; a list or an object keeps its items and the comments
// before its closing bracket.
struct Node {
  // Plain uses only `text`; List and Object use only `items` and `closing`.
  enum class Kind { Plain, List, Object };
  Kind kind = Kind::Plain;
  std::string text;
  std::vector<Item> items;
  std::vector<std::string> closing;  // "" stands for a blank line
};

struct Item {
  std::vector<std::string> before;  // comments on lines of their own; "" stands for a blank line
  // Empty means a list item. A member's key is never empty, since even the name "" is stored with
  // its two quotes.
  std::string key;                  // members only: the name as written, quotes included
  Node value;
  std::string after;  // a comment at the end of the item's line
};

struct Document {
  std::vector<std::string> head;
  Node root;
  std::vector<std::string> tail;
};

struct Failure {
  std::string message;
};

void dropBlanksAtFront(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
}
void dropBlanksAtBack(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

// Recursive descent over a view, so the input text must outlive the parser. One instance reads one
// document.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  Document document() {
    Document d;
    gap();
    d.head = take();
    dropBlanksAtFront(d.head);
    d.root = value();
    gap();
    // Only one root value is allowed. A comment beside its closing bracket goes to the tail and so
    // is printed on a line of its own.
    if (pos_ < s_.size()) fail("the end of the file");
    d.tail = take();
    dropBlanksAtBack(d.tail);
    return d;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  std::vector<std::string> pending_;  // comments read since the last item

  [[noreturn]] void fail(std::string_view expected) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string got = "the end of the file";
    if (pos_ < s_.size()) {
      std::string_view rest = s_.substr(pos_, 20);
      got = "\"" + std::string(rest.substr(0, rest.find('\n'))) + "\"";
    }
    throw Failure{"line " + std::to_string(line) + " column " + std::to_string(column) + ": expected " +
                  std::string(expected) + ", got " + got};
  }

  bool at(std::string_view text) const { return s_.substr(pos_, text.size()) == text; }
  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(pending_);
    return out;
  }

  // Runs of blank lines shrink to one, because a second "" is not added after a first.
  void blankLine() {
    if (pending_.empty() || !pending_.back().empty()) pending_.push_back("");
  }

  // Skips white space and comments up to the next token; the comments, and
  // blank lines between them, wait in pending_ for the item they go with.
  void gap() {
    // Two line breaks with only white space between them make a blank line. A "//" comment stops
    // before its own line break, so that break counts towards the gap after it.
    int newlines = 0;
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') {
        ++newlines;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (at("//") || at("/*")) {
        if (newlines >= 2) blankLine();
        pending_.push_back(comment());
        newlines = 0;
      } else {
        break;
      }
    }
    if (newlines >= 2) blankLine();
  }

  std::string comment() {
    std::size_t start = pos_;
    if (at("//")) {
      std::size_t end = s_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? s_.size() : end;
      std::string text(s_.substr(start, pos_ - start));
      while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
      return text;
    }
    std::size_t end = s_.find("*/", pos_ + 2);
    if (end == std::string_view::npos) fail("\"*/\" closing the comment");
    pos_ = end + 2;
    return std::string(s_.substr(start, pos_ - start));
  }

  // A comment that starts on the line where an item ends goes with that item.
  void endOfLine(Item& item) {
    if (!item.after.empty()) return;
    std::size_t p = pos_;
    while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t' || s_[p] == '\r')) ++p;
    std::string_view next = s_.substr(p, 2);
    if (next == "//" || next == "/*") {
      pos_ = p;
      item.after = comment();
    }
  }

  Node value() {
    // At the end of the text peek gives '\0', which matches no bracket, so plain reports the
    // missing value.
    if (peek() == '{') return container(Node::Kind::Object);
    if (peek() == '[') return container(Node::Kind::List);
    Node n;
    n.text = plain();
    return n;
  }

  // Returns the exact spelling, so 1.50 stays 1.50. The scan is only rough; json::accept then
  // decides whether the piece is valid, which also rejects an empty one.
  std::string plain() {
    std::size_t start = pos_;
    if (peek() == '"') {
      ++pos_;
      while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\n') pos_ += s_[pos_] == '\\' ? 2 : 1;
      if (peek() != '"') fail("\" closing the text on its line");
      ++pos_;
    } else {
      while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '+' ||
                                  s_[pos_] == '-' || s_[pos_] == '.'))
        ++pos_;
    }
    std::string text(s_.substr(start, pos_ - start));
    if (!json::accept(text)) {
      // Goes back to the start so that the message points at the whole value.
      pos_ = start;
      fail("a value (an object, a list, a number, a text in double quotes, true, false or null)");
    }
    return text;
  }

  Node container(Node::Kind kind) {
    // Each level is a call of its own: the limit keeps the stack.
    if (depth_ >= kJsonMaxDepth) fail("at most " + std::to_string(kJsonMaxDepth) + " levels of nesting");
    // The destructor lowers the depth on each way out of the function, whether by return or by a
    // thrown Failure.
    struct Level {
      std::size_t& depth;
      explicit Level(std::size_t& d) : depth(++d) {}
      ~Level() { --depth; }
    } level(depth_);
    const bool isObject = kind == Node::Kind::Object;
    const char close = isObject ? '}' : ']';
    Node n;
    n.kind = kind;
    ++pos_;
    gap();
    if (peek() == close) {
      n.closing = take();
      dropBlanksAtBack(n.closing);
      ++pos_;
      return n;
    }
    std::set<std::string> names;
    for (;;) {
      Item item;
      item.before = take();
      if (n.items.empty()) dropBlanksAtFront(item.before);
      if (isObject) {
        if (peek() != '"') fail("a member name in double quotes");
        std::size_t start = pos_;
        item.key = plain();
        if (!names.insert(json::parse(item.key).get<std::string>()).second) {
          pos_ = start;
          fail("a member name not written before in this object");
        }
        gap();
        if (peek() != ':') fail("\":\" after the member name");
        ++pos_;
        gap();
        // Comments around the colon move above the member, since the printed form has no place for
        // them between name and value.
        for (auto& c : take()) item.before.push_back(std::move(c));
      }
      item.value = value();
      // Called both before and after the comma, because the comment may stand on either side: "1
      // // one" and "1, // one" both give it to the 1.
      endOfLine(item);
      gap();
      bool comma = peek() == ',';
      if (comma) {
        ++pos_;
        endOfLine(item);
        gap();
      }
      n.items.push_back(std::move(item));
      if (comma) {
        // A trailing comma is an error, not something to drop silently.
        if (peek() == close) fail("a value after \",\"");
        continue;
      }
      if (peek() != close) fail(isObject ? "\",\" or \"}\"" : "\",\" or \"]\"");
      n.closing = take();
      dropBlanksAtBack(n.closing);
      ++pos_;
      return n;
    }
  }
};

// Columns a text takes: one per character, not per byte.
std::size_t columns(std::string_view text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é" count
  // as one column.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

bool plainItems(const Node& n) {
  for (auto& i : n.items)
    if (i.value.kind != Node::Kind::Plain) return false;
  return true;
}

// Plain values short enough to share a line when their list breaks.
bool fillable(const Node& n) {
  for (auto& i : n.items)
    if (i.value.kind != Node::Kind::Plain || columns(i.value.text) > kLayoutFillWidth || !i.before.empty() ||
        !i.after.empty())
      return false;
  return true;
}

// Looks at the direct items only; oneLine reaches deeper ones through its own recursion.
bool itemComments(const Node& n) {
  for (auto& i : n.items)
    if (!i.before.empty() || !i.after.empty()) return true;
  return false;
}

// The value on one line, or nothing when it holds a comment.
std::optional<std::string> oneLine(const Node& n) {
  if (n.kind == Node::Kind::Plain) return n.text;
  // A "//" comment runs to the end of its line and would swallow whatever followed, so a value
  // holding comments has to be broken.
  if (!n.closing.empty() || itemComments(n)) return std::nullopt;
  const bool isList = n.kind == Node::Kind::List;
  if (n.items.empty()) return isList ? "[]" : "{}";
  std::string inner;
  for (auto& i : n.items) {
    auto v = oneLine(i.value);
    if (!v) return std::nullopt;
    if (!inner.empty()) inner += ", ";
    if (!i.key.empty()) inner += i.key + ": ";
    inner += *v;
  }
  // Spaces inside the brackets mark nesting: [1, 2] for plain items, but [ [1, 2], [3] ] once an
  // item is a container.
  if (isList) return plainItems(n) ? "[" + inner + "]" : "[ " + inner + " ]";
  return "{ " + inner + " }";
}

class Printer {
 public:
  std::string out;

  void document(const Document& d) {
    lines(d.head, 0);
    value(d.root, 0, 0, 0);
    out += '\n';
    lines(d.tail, 0);
  }

 private:
  static std::string pad(int indent) { return std::string(static_cast<std::size_t>(indent), ' '); }

  // Blank lines get no padding, which avoids trailing spaces. A block comment over several lines
  // is indented on its first line only; the others stay as written.
  void lines(const std::vector<std::string>& comments, int indent) {
    for (auto& c : comments) out += c.empty() ? "\n" : pad(indent) + c + "\n";
  }

  // `used`: columns already taken on the line; `after`: columns that follow.
  void value(const Node& n, int indent, std::size_t used, std::size_t after) {
    auto one = oneLine(n);
    // With the lead `  "a": ` (7 columns), the value [1, 2] (6) and a comma (1), 14 columns are
    // compared with kLayoutWidth. A plain value cannot be broken, so it is written even when too
    // wide.
    if (one && (n.kind == Node::Kind::Plain || used + columns(*one) + after <= kLayoutWidth)) {
      out += *one;
      return;
    }
    const bool isList = n.kind == Node::Kind::List;
    out += isList ? "[\n" : "{\n";
    if (isList && fillable(n)) {
      fill(n, indent + 2);
    } else {
      for (std::size_t i = 0; i < n.items.size(); ++i) item(n.items[i], indent + 2, i + 1 == n.items.size());
    }
    lines(n.closing, indent + 2);
    // Uses the indent of the item, not of its contents, so the closing bracket lines up with the
    // start of the line that opened it.
    out += pad(indent) + (isList ? "]" : "}");
  }

  void item(const Item& it, int indent, bool last) {
    lines(it.before, indent);
    std::string lead = pad(indent) + (it.key.empty() ? "" : it.key + ": ");
    out += lead;
    value(it.value, indent, columns(lead), last ? 0 : 1);
    // The comma has to precede the comment, or a "//" comment would hide it from the next parse.
    // The comment itself is not counted in the width.
    if (!last) out += ',';
    if (!it.after.empty()) out += " " + it.after;
    out += '\n';
  }

  // Plain values, as many to a line as fit.
  void fill(const Node& n, int indent) {
    std::string line = pad(indent);
    bool empty = true;
    for (std::size_t i = 0; i < n.items.size(); ++i) {
      std::string piece = n.items[i].value.text + (i + 1 == n.items.size() ? "" : ",");
      // The 1 is the space before the piece, and the piece includes its comma. The test is skipped
      // on an empty line, so a piece always lands somewhere and the loop moves on.
      if (!empty && columns(line) + 1 + columns(piece) > kLayoutWidth) {
        out += line + "\n";
        line = pad(indent);
        empty = true;
      }
      if (!empty) line += ' ';
      line += piece;
      empty = false;
    }
    out += line + "\n";
  }
};

std::string print(const Document& d) {
  Printer p;
  p.document(d);
  return p.out;
}

// Collects in the order Printer writes: before, value, after, then closing. Blank markers are left
// out because the parser may drop them, and that is no loss of a comment.
void collectComments(const Node& n, std::vector<std::string>& out) {
  for (auto& i : n.items) {
    for (auto& c : i.before)
      if (!c.empty()) out.push_back(c);
    collectComments(i.value, out);
    if (!i.after.empty()) out.push_back(i.after);
  }
  for (auto& c : n.closing)
    if (!c.empty()) out.push_back(c);
}

std::vector<std::string> commentsOf(const Document& d) {
  std::vector<std::string> out;
  for (auto& c : d.head)
    if (!c.empty()) out.push_back(c);
  collectComments(d.root, out);
  for (auto& c : d.tail)
    if (!c.empty()) out.push_back(c);
  return out;
}

}  // namespace

// Either `error` is empty and `text` holds the result, or `text` is empty and `error` says why.
// The input itself is never changed.
FormatResult formatLayout(std::string_view input) {
  try {
    Document doc = Parser(input).document();
    std::string out = print(doc);
    // Guards against a fault of the formatter itself: the same data, the
    // same comments, and nothing left to change on a second pass.
    Document again = Parser(out).document();
    // The last argument makes the library ignore comments, so only the data is compared here; the
    // next check covers the comments.
    if (json::parse(input, nullptr, true, true) != json::parse(out, nullptr, true, true))
      return {"", "the formatted file holds other data (a fault of the formatter)"};
    if (commentsOf(doc) != commentsOf(again))
      return {"", "the formatted file lost a comment (a fault of the formatter)"};
    if (print(again) != out) return {"", "a second pass changes the file (a fault of the formatter)"};
    return {out, ""};
  } catch (const Failure& f) {
    return {"", f.message};
  } catch (const json::exception& e) {
    return {"", std::string("expected valid JSON (") + e.what() + ")"};
  }
}

}  // namespace sino
