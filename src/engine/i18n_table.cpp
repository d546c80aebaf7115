/*
 * Builds a table of texts by key and slot from a slots file and one file per language. load clears
 * the earlier content, walks the languages in the order of the slots file and stops at the first
 * fault, leaving in place what it had read by then. The lookups read this table as it stands and
 * do not fill in a fallback text themselves.
 */
#include "engine/i18n_table.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "api/system.h"
#include "engine/json_text.h"
#include "engine/read_file.h"

namespace sino {

namespace {
std::optional<nlohmann::ordered_json> readJson(const std::filesystem::path& file, std::string& error) {
  std::string why;
  std::optional<std::string> text = readWholeFile(file.string(), &why);
  if (!text) {
    error = file.string() + ": " + why;
    return std::nullopt;
  }
  JsonTextError bad;
  auto doc = parseJsonText<nlohmann::ordered_json>(*text, JsonComments::Allowed, &bad);
  if (!doc) error = file.string() + " at " + bad.text();
  return doc;
}
}  // namespace

Result<> I18nTable::load(const std::string& folder) {
  languages_.clear();
  texts_.clear();
  namespace fs = std::filesystem;
  fs::path dir(folder);
  std::error_code ec;
  slotsFile_ = (dir / "slots.json").string();
  // A game without localised texts has no slots file.
  if (!fs::exists(slotsFile_, ec)) return succeeded();
  std::string error;
  auto slots = readJson(slotsFile_, error);
  if (!slots) return failed(error);
  if (!slots->is_object()) return failed(slotsFile_ + ": expected an object of language: slot");
  for (auto& [language, slot] : slots->items()) {
    // Dumping the name as JSON escapes quotes and control characters, so an odd name stays
    // readable in the message; the place uses it without the outer quotes.
    const std::string quoted =
        nlohmann::json(language).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string at = slotsFile_ + " at /" + quoted.substr(1, quoted.size() - 2);
    // The name of a language is the name of its file in this folder.
    if (language.empty() || language.find_first_of("/\\") != std::string::npos || language[0] == '.')
      return failed(at + ": expected a language name that is a file name, got " + quoted);
    if (!slot.is_string()) return failed(at + ": expected a slot field name");
    // Entered before its file is looked for, so a language without a file is still listed.
    languages_.emplace_back(language, slot.get<std::string>());
    fs::path file = dir / (language + ".json");
    if (!fs::exists(file, ec)) {
      // English is what every other language falls back on.
      if (language == kFallbackLanguage)
        return failed(file.string() + ": no such file, and " + language +
                      " is the language every text falls back on");
      logWarning(file.string() + ": no such file; the texts of " + language + " fall back on " +
                 kFallbackLanguage);
      continue;
    }
    auto texts = readJson(file, error);
    if (!texts) return failed(error);
    if (!texts->is_object()) return failed(file.string() + ": expected an object of key: text");
    for (auto& [key, text] : texts->items()) {
      if (!text.is_string()) return failed(file.string() + " at /" + key + ": expected a text");
      // A key gets no entry for a slot whose language lacks it. When two languages name the same
      // slot, the later file overwrites the earlier text.
      texts_[key][slot.get<std::string>()] = text.get<std::string>();
    }
  }
  // A missing English file has already failed above, so passing here means its texts were read. An
  // empty slots object fails here.
  if (std::none_of(languages_.begin(), languages_.end(),
                   [](auto& l) { return l.first == kFallbackLanguage; }))
    return failed(slotsFile_ + ": expected the language " + std::string(kFallbackLanguage) +
                  ", which every text falls back on");
  return succeeded();
}

std::vector<std::pair<std::string, std::string>> I18nTable::slotsOf(const std::string& key) const {
  std::vector<std::pair<std::string, std::string>> out;
  auto it = texts_.find(key);
  if (it == texts_.end()) return out;
  // The pairs come sorted by slot name, as the inner map is, not in the order of languages_.
  for (auto& [slot, text] : it->second) out.emplace_back(slot, text);
  return out;
}

}  // namespace sino
