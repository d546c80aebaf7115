#include "backends/linux/data_folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sino {

namespace {

// A whole-file write lock; fcntl locks tell who holds them, unlike flock.
struct flock wholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return lock;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

bool DataFolderLock::take(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / "sino.lock").string();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    // A folder that cannot take the lock file (read-only) cannot be written
    // by a second game either; the store says what it can do with it.
    why_ = "cannot lock the data folder " + folder + ": " + std::strerror(errno);
    return true;
  }
  struct flock lock = wholeFile(F_WRLCK);
  if (fcntl(fd_, F_SETLK, &lock) == 0) {
    // The holder's PID in the file too, for a person who looks.
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) == 0) {
      ssize_t written = write(fd_, pid.data(), pid.size());
      (void)written;  // only a note: the lock is what counts
    }
    return true;
  }
  const int error = errno;
  if (error != EAGAIN && error != EACCES) {
    why_ = "cannot lock the data folder " + folder + ": " + std::strerror(error);
    return true;  // a file system without locks: play on as before
  }
  struct flock holder = wholeFile(F_WRLCK);
  std::string who = "another game";
  if (fcntl(fd_, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK && holder.l_pid > 0)
    who += " (process " + std::to_string(holder.l_pid) + ")";
  why_ = "the data folder " + folder + " is in use by " + who + "; quit it first, or use another --data-dir";
  close(fd_);
  fd_ = -1;
  return false;
}

}  // namespace sino
