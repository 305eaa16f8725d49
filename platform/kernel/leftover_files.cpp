/*
 * Builds and parses the names of temporary files that carry their maker's process ID, and sweeps a
 * directory for those whose maker has ended. The sweep passes each entry's name through the parser
 * and probes the ID before it removes anything.
 */
#include "platform/kernel/leftover_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace platform {

std::string LeftoverNameStart(std::string_view prefix)
{
    return std::string(prefix) + std::to_string(::getpid()) + "-";
}

std::optional<pid_t> LeftoverOwner(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    // With prefix "a-", the name "a-12-x" gives 12, while "a-12", "a-x-1" and an ID too large for
    // pid_t give nothing.
    if (error != std::errc() || end == name.data() || owner <= 0 || end == name.data() + name.size() || *end != '-')
        return std::nullopt;
    return owner;
}

void RemoveLeftoversOfGoneProcesses(const std::string& directory, std::string_view prefix)
{
    // Leftovers are rare and small; failing to remove one only leaves it for the next writer.
    std::error_code error;
    for (std::filesystem::directory_iterator entries(directory, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        const auto owner = LeftoverOwner(name, prefix);
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone means it is gone;
        // EPERM means it runs under another user.
        if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

} // namespace platform
