#pragma once
// Whether a file is a program this user may start: a regular file with the execute bit for them.

#include <string>

namespace platform {

bool IsExecutableFile(const std::string& path);

} // namespace platform
