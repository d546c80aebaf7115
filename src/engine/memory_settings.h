// A settings store kept in memory only: the null form used when no device
// store is installed, and by tests.
#pragma once

#include <map>
#include <variant>

#include "api/settings.h"

namespace sino {

// Keeps each key's value in a map as either a number or a text, so the last write also decides the
// type. Writes and removals change the map first and then call noteChange, even when the removed
// key was absent. getInt and getText do not convert between the two types; textOf does.
class MemorySettings : public SettingsStore {
 public:
  bool has(const std::string& key) const override { return values_.count(key) > 0; }
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    // The key exists but holds a text: the fallback is for absent keys only, so after setText("n",
    // "5"), getInt("n", 7) gives 0.
    return 0;
  }
  std::string getText(const std::string& key, const std::string& fallback = "") const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return "";
  }
  void setInt(const std::string& key, std::int32_t value) override {
    values_[key] = value;
    noteChange();
  }
  void setText(const std::string& key, const std::string& value) override {
    values_[key] = value;
    noteChange();
  }
  void remove(const std::string& key) override {
    values_.erase(key);
    noteChange();
  }
  void clear() override {
    values_.clear();
    noteChange();
  }
  std::string textOf(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    // With the number ruled out only a text is left, so the std::get below cannot throw.
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return std::to_string(*v);
    return std::get<std::string>(it->second);
  }

 private:
  std::map<std::string, std::variant<std::int32_t, std::string>> values_;
};

}  // namespace sino
