#pragma once
// Splitting a path into drive, directory, base name and extension, the DOS way: '\' and '/'
// both separate, over-long parts are cut, never rejected.

#include "platform/base/types.h"

inline constexpr int DriveSize = 3;      // "C:" and the NUL
inline constexpr int DirectorySize = 66; // 65 characters and the NUL
inline constexpr int BaseNameSize = 9;   // 8 characters and the NUL
inline constexpr int ExtensionSize = 5;  // the dot, 3 characters and the NUL

// Any output may be null when that part is not wanted; absent parts come out empty.
void SplitPathParts(LPCSTR path, char* drive, char* directory, char* baseName, char* extension);
