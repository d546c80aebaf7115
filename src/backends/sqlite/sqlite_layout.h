// The settings store's format on disk, shared by the code that opens and
// checks a database and the code that writes to it.
//
// One table `settings(key, kind, ivalue, tvalue)` without rowid (one b-tree,
// so a change rewrites as few pages as possible); kind 0 holds an integer in
// ivalue, kind 1 a text in tvalue. The header's application id marks the
// file as ours and user_version numbers the layout, so a database written by
// something else is recognised and set aside rather than misread.
#pragma once

namespace sino::settings_layout {

constexpr int kApplicationId = 0x53494E4F;  // "SINO"
constexpr int kLayoutVersion = 1;
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

}  // namespace sino::settings_layout
