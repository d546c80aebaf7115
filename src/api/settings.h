// The per-device settings store of integers and texts by key. Every change
// is persisted when it is made; reads cost no I/O.
#pragma once

#include <cstdint>
#include <string>

namespace sino {

// A store found at start that could not be taken as it was: set aside as
// damaged (play starts over), its latest changes set aside as damaged, or
// written by a newer version of the game (read, never written).
enum class StoreTrouble { None, SetAside, LogSetAside, Newer };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool has(const std::string& key) const = 0;
  // An absent key reads as `fallback`; a key that holds the other type
  // reads as 0 or as the empty text.
  virtual std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const = 0;
  virtual std::string getText(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual void setText(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
  virtual void clear() = 0;
  // Changes made between these two calls reach the disk together or not at
  // all, for steps whose writes must not be split by a killed process.
  // Nested calls join the outermost one. Use `SettingsBatch`.
  virtual void beginBatch() {}
  virtual void endBatch() {}
  // False while changes stay in memory because the disk cannot take them
  // (full or read-only); the store keeps trying.
  virtual bool savesChanges() const { return true; }
  // What the store had to do with the file it found at start, for a notice
  // to the player.
  virtual StoreTrouble troubleAtStart() const { return StoreTrouble::None; }
  // The stored value as text ("" when absent), for diagnostics and scripts.
  virtual std::string textOf(const std::string& key) const = 0;
  // Moves with every change of a value: a reader that keeps what it read
  // reads again only when this has moved (see `SettingsWatch`).
  std::uint64_t changes() const { return changes_; }

 protected:
  // Every store calls this when a value is set, removed or cleared.
  void noteChange() { ++changes_; }

 private:
  std::uint64_t changes_ = 0;
};

// Holds the changes made during its lifetime together.
class SettingsBatch {
 public:
  explicit SettingsBatch(SettingsStore& store) : store_(store) { store_.beginBatch(); }
  ~SettingsBatch() { store_.endBatch(); }
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  SettingsStore& store_;
};

// Says whether the store may hold other values than when it was last
// asked: true on the first call, after any change, and when it is asked of
// another store than the last time.
class SettingsWatch {
 public:
  bool moved(const SettingsStore& store) {
    std::uint64_t now = store.changes();
    bool moved = &store != store_ || now != seen_;
    store_ = &store;
    seen_ = now;
    return moved;
  }

 private:
  const SettingsStore* store_ = nullptr;
  std::uint64_t seen_ = 0;
};

}  // namespace sino
