// Records what it inherited from the process that started it and exits: each open descriptor
// ("fd N"), the blocked and ignored signals as the kernel shows them ("SigBlk: ...", "SigIgn:
// ..."), then each environment variable ("env NAME=VALUE"), one a line. The record goes to the
// file that RECORD_INHERITANCE_FILE names, written whole under another name and then renamed.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

extern char** environ;

int main()
{
    const char* target = std::getenv("RECORD_INHERITANCE_FILE");
    if (!target)
        return 2;
    // Descriptors first, before this program opens any of its own.
    std::ostringstream record;
    for (int descriptor = 0; descriptor < 1024; ++descriptor)
        if (::fcntl(descriptor, F_GETFD) != -1)
            record << "fd " << descriptor << '\n';
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigBlk:") || line.starts_with("SigIgn:"))
            record << line << '\n';
    for (char** entry = environ; *entry; ++entry)
        record << "env " << *entry << '\n';

    const std::string partial = std::string(target) + ".partial";
    std::ofstream(partial, std::ios::trunc) << record.str();
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    return error ? 1 : 0;
}
