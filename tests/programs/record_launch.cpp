// Records how it was started and exits: its working directory, its parent, its session, what its
// standard input is, then each argument after its own name. Every field ends in a NUL. The record
// goes to the file that RECORD_LAUNCH_FILE names, written whole under another name and then
// renamed, so whoever waits for the file never reads half of it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    const char* target = std::getenv("RECORD_LAUNCH_FILE");
    if (!target)
        return 2;
    std::error_code error;
    const auto directory = std::filesystem::current_path(error);
    const auto standardInput = std::filesystem::read_symlink("/proc/self/fd/0", error);

    std::string record;
    for (const std::string& field :
        {directory.string(), std::to_string(::getppid()), std::to_string(::getsid(0)), standardInput.string()})
        record += field + '\0';
    for (int index = 1; index < argc; ++index)
        record += std::string(argv[index]) + '\0';

    const std::string partial = std::string(target) + ".partial";
    std::ofstream(partial, std::ios::binary | std::ios::trunc) << record;
    std::filesystem::rename(partial, target, error);
    return error ? 1 : 0;
}
