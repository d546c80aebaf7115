// The language-slot table: interface texts by key, one text per language
// slot, read from assets/i18n/. `slots.json` names the slot field of each
// language file ("Spanish": "textEsp"); `<Language>.json` holds that
// language's texts by key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/result.h"

namespace sino {

class I18nTable {
 public:
  // The language whose texts stand in for a missing one; its file must exist.
  static constexpr const char* kFallbackLanguage = "English";

  // Loads the folder; returns an error text when a file is malformed.
  Result<> load(const std::string& folder);

  // The (slot field, text) pairs of `key`; empty when no language has it.
  std::vector<std::pair<std::string, std::string>> slotsOf(const std::string& key) const;
  bool has(const std::string& key) const { return texts_.count(key) > 0; }
  // Language name -> slot field, in the order of slots.json.
  const std::vector<std::pair<std::string, std::string>>& languages() const { return languages_; }
  const std::map<std::string, std::map<std::string, std::string>>& texts() const { return texts_; }
  // The file that names the slots, for faults of a slot.
  const std::string& slotsFile() const { return slotsFile_; }

 private:
  std::string slotsFile_;
  std::vector<std::pair<std::string, std::string>> languages_;
  std::map<std::string, std::map<std::string, std::string>> texts_;  // key -> slot -> text
};

}  // namespace sino
