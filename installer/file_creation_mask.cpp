#include "installer/file_creation_mask.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace ardwick {
namespace {

// The mask as the kernel reports it, read without changing it (umask() can only read it by
// setting it, which would briefly change it for every thread).
std::optional<mode_t> reportedMask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return std::nullopt;
}

mode_t currentMask()
{
    if (const auto mask = reportedMask())
        return *mask;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

mode_t WithoutMaskedBits(mode_t permissions) { return permissions & ~currentMask() & 07777; }

} // namespace ardwick
