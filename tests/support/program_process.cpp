/*
 * Starts a child with posix_spawn, its input from /dev/null and its two output streams sent to
 * temporary files, waits for it, then reads the files back and deletes them. Using files rather
 * than pipes means that a child writing a lot cannot block on a full pipe while the parent sits in
 * waitpid. The argument and environment strings stay in local vectors because the arrays given to
 * posix_spawn point into them.
 */
#include "tests/support/program_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace test {
namespace {

std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        entries.emplace_back(*entry);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The "=" in the match keeps a change to HOME from removing HOMEDIR. Old entries go before
        // the new one is added, so the last change to a name wins.
        std::erase_if(entries, [&name](const std::string& entry) { return entry.starts_with(name + "="); });
        if (change.find('=') != std::string::npos)
            entries.push_back(change);
    }
    return entries;
}

// The pointers borrow from texts, which must outlive them unchanged; the null marks the end of the
// array.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string readAndRemove(const std::string& path)
{
    std::string text;
    {
        std::ifstream file(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return text;
}

std::string temporaryFile()
{
    std::string path = "/tmp/kelvane-test-output-XXXXXX";
    // Replaces the X's in path and creates the file, so the child's opens need no O_CREAT.
    const int descriptor = ::mkstemp(path.data());
    if (descriptor >= 0)
        ::close(descriptor);
    return path;
}

} // namespace

ProgramResult RunProgramFile(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& environment)
{
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = changedEnvironment(environment);
    const auto argv = pointersTo(argumentTexts);
    const auto envp = pointersTo(environmentTexts);

    const std::string outPath = temporaryFile();
    const std::string errPath = temporaryFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t child = -1;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    ProgramResult result;
    int status = 0;
    // A failed spawn or wait leaves the status at -1; a child ended by signal 9 gives 137.
    if (started == 0 && ::waitpid(child, &status, 0) == child)
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readAndRemove(outPath);
    result.err = readAndRemove(errPath);
    return result;
}

} // namespace test
