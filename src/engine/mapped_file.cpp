#include "engine/mapped_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#if defined(__unix__)
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sino {

#if defined(__unix__)

namespace {

std::optional<SharedText> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// The mapped ranges the bus-error guard answers for. A fixed table of
// atomics: the signal handler may read it at any moment, so it takes no
// lock and allocates nothing. A slot is taken before its range is written,
// and a begin of 0 is a range the handler skips.
struct GuardedRange {
  std::atomic<bool> taken{false};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
};
std::array<GuardedRange, 64> guarded;
struct sigaction previousBusAction;
std::uintptr_t pageSize = 4096;  // read before the handler is installed

// A read of a mapped file past its end (the file truncated after it was
// mapped) raises SIGBUS. When the address is in a guarded range, the rest
// of the range from its page on is replaced by zero pages, and the read is
// tried again: the truncated part of the document reads as zero bytes
// instead of ending the game. Other bus errors go to the action that was
// there before.
void onBusError(int signal, siginfo_t* info, void* context) {
  auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (GuardedRange& r : guarded) {
    std::uintptr_t begin = r.begin.load(std::memory_order_acquire);
    std::uintptr_t end = r.end.load(std::memory_order_acquire);
    if (begin == 0 || at < begin || at >= end) continue;
    std::uintptr_t from = at & ~(pageSize - 1);
    if (mmap(reinterpret_cast<void*>(from), end - from, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
             -1, 0) != MAP_FAILED)
      return;
    break;
  }
  if (previousBusAction.sa_flags & SA_SIGINFO) {
    previousBusAction.sa_sigaction(signal, info, context);
  } else if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN) {
    previousBusAction.sa_handler(signal);
  } else {
    // The default action: the faulting read runs again and ends the process.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(SIGBUS, &fallback, nullptr);
  }
}

void installBusGuard() {
  static std::once_flag once;
  std::call_once(once, [] {
    pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previousBusAction);
  });
}

// A mapping of a file's bytes, guarded while it lives.
class Mapping {
 public:
  Mapping(void* at, std::size_t size) : at_(at), size_(size) {
    auto begin = reinterpret_cast<std::uintptr_t>(at);
    for (GuardedRange& r : guarded) {
      bool free = false;
      if (!r.taken.compare_exchange_strong(free, true, std::memory_order_acq_rel)) continue;
      r.end.store(begin + size, std::memory_order_release);
      r.begin.store(begin, std::memory_order_release);
      slot_ = &r;
      break;
    }
  }
  ~Mapping() {
    if (slot_) slot_->begin.store(0, std::memory_order_release);
    munmap(at_, size_);
    if (slot_) slot_->taken.store(false, std::memory_order_release);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
  bool guardedRange() const { return slot_ != nullptr; }

 private:
  void* at_;
  std::size_t size_;
  GuardedRange* slot_ = nullptr;
};

struct FileHandle {
  int fd;
  ~FileHandle() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::optional<SharedText> mapWholeFile(const std::string& path, std::string* why, std::size_t limit) {
  if (std::optional<std::string> refusal = refusalOfFile(path)) return refuse(why, std::move(*refusal));
  // Not blocking: should the path have become a pipe since, opening it
  // must not wait for a writer.
  FileHandle file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return refuse(why, std::string("cannot be opened (") + std::strerror(errno) + ")");
  struct stat status {};
  if (fstat(file.fd, &status) != 0)
    return refuse(why, std::string("cannot be read (") + std::strerror(errno) + ")");
  if (S_ISDIR(status.st_mode)) return refuse(why, "is a directory");
  if (!S_ISREG(status.st_mode)) return refuse(why, "is not a regular file");
  auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > limit) return refuse(why, tooLargeReason(limit));
  if (size == 0) return SharedText(std::string());
  installBusGuard();
  void* at = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, file.fd, 0);
  if (at == MAP_FAILED) {
    // A file system that cannot map (some network and special ones): read.
    std::optional<std::string> bytes = readWholeFile(path, why, limit);
    if (!bytes) return std::nullopt;
    return SharedText(std::move(*bytes));
  }
  // Read from start to end once, as the bank is cut.
  madvise(at, static_cast<std::size_t>(size), MADV_SEQUENTIAL);
  auto mapping = std::make_shared<const Mapping>(at, static_cast<std::size_t>(size));
  if (!mapping->guardedRange()) {
    // More documents mapped at once than the guard keeps: this one is read
    // into memory, where truncating its file cannot reach it.
    std::optional<std::string> bytes = readWholeFile(path, why, limit);
    if (!bytes) return std::nullopt;
    return SharedText(std::move(*bytes));
  }
  std::string_view bytes(static_cast<const char*>(at), static_cast<std::size_t>(size));
  return SharedText(std::move(mapping), bytes);
}

#else

std::optional<SharedText> mapWholeFile(const std::string& path, std::string* why, std::size_t limit) {
  std::optional<std::string> bytes = readWholeFile(path, why, limit);
  if (!bytes) return std::nullopt;
  return SharedText(std::move(*bytes));
}

#endif

}  // namespace sino
