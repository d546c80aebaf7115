// What an operation that can fail says: it worked, or why it did not. The
// reason is a text by default; the layout loader gives a detailed one (file,
// JSON path, what was expected). Ignoring a result is a compile warning.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace sino {

template <class Error = std::string>
class [[nodiscard]] Result {
 public:
  Result() = default;  // it worked
  static Result failure(Error why) {
    Result r;
    r.error_ = std::move(why);
    return r;
  }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Why it failed; only when it did.
  const Error& error() const { return *error_; }

 private:
  std::optional<Error> error_;
};

// The success of a plain result, for a return statement.
inline Result<> succeeded() {
  return {};
}
// A plain failure with its reason.
inline Result<> failed(std::string why) {
  return Result<>::failure(std::move(why));
}

}  // namespace sino
