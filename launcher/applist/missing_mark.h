#pragma once
// The default passed to profile-string reads whose key may be missing: a result equal to it,
// byte for byte, means the key is not there. A key present with an empty value reads as "".

inline constexpr char MissingMark[] = "|+_)~~";
