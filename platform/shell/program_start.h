#pragma once
// The one way the platform starts a program. ShellExecute hands every start to this seam; real
// runs start the program, and a test replaces the seam to record the starts and run nothing.

#include <string>
#include <string_view>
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

// How a start ended.
struct StartResult {
    UINT code = programStartSucceeded; // one of ShellExecute's result codes
    std::string reason;                // for a failure, what failed and why: "/opt/x: Permission denied"

    bool operator==(const StartResult&) const = default;
};

// The reason of a failed call on subject: the subject, then the system's words for error.
std::string FailureReason(std::string_view subject, int error);

Seam<StartResult(const ProgramStart&)>& programStartSeam();

} // namespace platform
