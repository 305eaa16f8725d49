#pragma once
// The one way the platform starts a program. ShellExecute hands every start to this seam; real
// runs start the program, and a test replaces the seam to record the starts and run nothing.

#include <string>
#include <vector>

#include "platform/base/seam.h"
#include "platform/base/types.h"

namespace platform {

// A start as the caller asked for it, before the program is looked for.
struct ProgramStart {
    std::string program;                // the program or document, named as the caller named it
    std::vector<std::string> arguments; // what the program gets after its own name
    std::string directory;              // where it runs; empty: the caller's current directory

    bool operator==(const ProgramStart&) const = default;
};

// The result of a start that succeeded: any value above 32 means success.
inline constexpr UINT programStartSucceeded = 33;

// Answers with ShellExecute's result codes.
Seam<UINT(const ProgramStart&)>& programStartSeam();

} // namespace platform
