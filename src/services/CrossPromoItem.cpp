/*
 * Parses the promotion document into a list of items, keeping their order. The list is cleared
 * first, so a failed read never leaves old entries behind.
 */
#include "services/CrossPromoItem.h"

#include "api/describe.h"
#include "api/json.h"

namespace sino {

bool CrossPromoItem::read(const std::string& text, std::vector<Item>& out, std::string* why) {
  out.clear();
  JsonValue doc = parseJson(text, why);
  if (!doc.isObject()) {
    // Text that fails to parse keeps the parser's own message; this one is for valid JSON of
    // another kind, such as a top-level array.
    if (why && doc.valid()) *why = "the document is not a JSON object";
    return false;
  }
  JsonValue items = doc.member("crossItems");
  for (std::size_t i = 0; i < items.size(); ++i) {
    JsonValue e = items.at(i);
    if (!e.isObject()) continue;
    out.push_back({e.member("game").text(), e.member("urlIcon").text(), e.member("urlPlayStore").text()});
  }
  return true;
}

void CrossPromoItem::Item::describe(Describe<Item>& d) {
  d.field<&Item::game>("game").field<&Item::urlIcon>("urlIcon").field<&Item::urlPlayStore>("urlPlayStore");
}

void CrossPromoItem::describe(Describe<CrossPromoItem>& d) {
  d.field<&CrossPromoItem::crossItems>("crossItems");
}

}  // namespace sino
