/*
 * Maps a review outcome to a fixed string; values outside the listed cases read "None".
 */
#include "api/review.h"

namespace sino {

const char* reviewErrorName(ReviewError error) {
  switch (error) {
    case ReviewError::None:
      return "None";
    case ReviewError::Request:
      return "RequestFailed";
    case ReviewError::Launch:
      return "LaunchFailed";
  }
  return "None";
}

}  // namespace sino
