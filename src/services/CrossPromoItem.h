// The cross-promotion document: `crossItems`, the promoted games in display
// order, each with its name, the address of its icon and its store link.
// Members are matched by exact name; any other member is not read.
#pragma once

#include <string>
#include <vector>

#include "api/scene.h"

namespace sino {

struct CrossPromoItem {
  struct Item {
    static void describe(Describe<Item>& d);
    std::string game;
    std::string urlIcon;
    std::string urlPlayStore;
  };
  static void describe(Describe<CrossPromoItem>& d);
  std::vector<Item> crossItems;

  // Reads a document; false (and the list left empty) when the text is not
  // a JSON object. Entries that are not objects are skipped; a member of
  // another type than text reads as empty.
  static bool read(const std::string& text, std::vector<Item>& out, std::string* why = nullptr);
};

}  // namespace sino
