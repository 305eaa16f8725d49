#pragma once
// What the recording test program (tests/programs/record_launch) wrote down about its start.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

struct LaunchRecord {
    std::string directory;
    pid_t parent = 0;
    pid_t session = 0;
    std::string standardInput;
    std::vector<std::string> arguments;
};

// Waits for the program's record in file and reads it; nullopt when none comes within ten
// seconds (the limit only keeps a broken start from hanging) or it lacks a field.
std::optional<LaunchRecord> AwaitLaunchRecord(const std::string& file);

} // namespace test
