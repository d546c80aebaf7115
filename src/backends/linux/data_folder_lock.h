// One game per data folder: an advisory lock on `sino.lock` in the folder,
// held for as long as the process lives. Two games writing one store would
// each write from the copy they loaded and roll the other's progress back.
// The lock belongs to the process, so the system drops it when the process
// ends in any way (a kill included): no stale lock is ever left behind.
#pragma once

#include <string>

namespace sino {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of `folder` (which must exist). False only when another
  // process holds it: `why()` then says so in one line naming the folder
  // and, where the system tells, the holder's PID. A folder where no lock
  // can be made (read-only, or no locks on its file system) is used without
  // one, and `why()` says that for the log.
  bool take(const std::string& folder);
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  std::string why_;
};

}  // namespace sino
