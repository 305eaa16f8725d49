#include "platform/shell/program_start_spawn.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"
#include "platform/shell/program_start.h"
#include "platform/shell/shell_execute.h"

extern char** environ;

namespace platform {
namespace {

enum class FailedStep : int { Fork, Directory, Exec };

// What the process that was to become the program sends back when it cannot. The pipe closes
// unwritten when exec succeeds, because its writing end is close-on-exec.
struct StartFailure {
    FailedStep step = FailedStep::Exec;
    int error = 0;
};

UINT resultCode(StartFailure failure)
{
    const int error = failure.error;
    if (error == ENOMEM || error == EAGAIN || error == E2BIG)
        return SE_ERR_OOM;
    if (error == EACCES || error == EPERM)
        return SE_ERR_ACCESSDENIED;
    switch (failure.step) {
    case FailedStep::Fork: return SE_ERR_OOM;
    case FailedStep::Directory: return SE_ERR_PNF;
    case FailedStep::Exec: return error == ENOENT || error == ENOTDIR ? SE_ERR_FNF : ERROR_BAD_FORMAT;
    }
    return ERROR_BAD_FORMAT;
}

std::string subjectOf(FailedStep step, const std::string& path, const std::string& directory)
{
    switch (step) {
    case FailedStep::Fork: return "fork";
    case FailedStep::Directory: return "working directory " + directory;
    case FailedStep::Exec: break;
    }
    return path;
}

// Between fork and exec only async-signal-safe calls are made: the caller may run other threads.
[[noreturn]] void reportAndExit(int statusPipe, FailedStep step)
{
    const StartFailure failure{step, errno};
    [[maybe_unused]] const auto written = ::write(statusPipe, &failure, sizeof failure);
    ::_exit(127);
}

[[noreturn]] void becomeProgram(char* const argv[], const char* directory, int standardInput, int statusPipe)
{
    ::setsid();
    // The middle process ends at once; the program's parent becomes the system's reaper.
    const pid_t program = ::_Fork();
    if (program < 0)
        reportAndExit(statusPipe, FailedStep::Fork);
    if (program > 0)
        ::_exit(0);

    if (*directory != '\0' && ::chdir(directory) != 0)
        reportAndExit(statusPipe, FailedStep::Directory);
    ::dup2(standardInput, STDIN_FILENO);
    ::execve(argv[0], argv, environ);
    reportAndExit(statusPipe, FailedStep::Exec);
}

void reap(pid_t child)
{
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
}

} // namespace

StartResult SpawnDetached(const std::string& path, const std::vector<std::string>& arguments,
    const std::string& directory)
{
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const UniqueFd standardInput(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!standardInput)
        return {SE_ERR_OOM, FailureReason("/dev/null", errno)};
    int pipeEnds[2] = {-1, -1};
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {SE_ERR_OOM, FailureReason("pipe", errno)};
    const UniqueFd statusReader(pipeEnds[0]);
    UniqueFd statusWriter(pipeEnds[1]);

    const pid_t middle = ::fork();
    if (middle < 0)
        return {SE_ERR_OOM, FailureReason("fork", errno)};
    if (middle == 0)
        becomeProgram(argv.data(), directory.c_str(), standardInput.get(), statusWriter.get());

    statusWriter = UniqueFd();
    reap(middle);
    StartFailure failure;
    if (ReadBlock(statusReader.get(), &failure, sizeof failure) == static_cast<ssize_t>(sizeof failure))
        return {resultCode(failure), FailureReason(subjectOf(failure.step, path, directory), failure.error)};
    return {};
}

} // namespace platform
