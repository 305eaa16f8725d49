#include "platform/shell/program_start_spawn.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"
#include "platform/shell/program_start.h"
#include "platform/shell/shell_execute.h"
#include "platform/shell/startup_sequence.h"

extern char** environ;

namespace platform {
namespace {

enum class FailedStep : int { None, Fork, Directory, Exec };

// What the processes on the way to the program send back: the middle one the program's process
// id once it has made it, the program's own process why it could not become the program. The
// pipe closes unwritten by the latter when exec succeeds, because its writing end is
// close-on-exec.
struct StatusReport {
    FailedStep step = FailedStep::None;
    int error = 0;
    pid_t pid = 0;
};

UINT resultCode(StatusReport failure)
{
    const int error = failure.error;
    if (error == ENOMEM || error == EAGAIN || error == E2BIG)
        return SE_ERR_OOM;
    if (error == EACCES || error == EPERM)
        return SE_ERR_ACCESSDENIED;
    switch (failure.step) {
    case FailedStep::None:
    case FailedStep::Fork: return SE_ERR_OOM;
    case FailedStep::Directory: return SE_ERR_PNF;
    case FailedStep::Exec: return error == ENOENT || error == ENOTDIR ? SE_ERR_FNF : ERROR_BAD_FORMAT;
    }
    return ERROR_BAD_FORMAT;
}

std::string subjectOf(FailedStep step, const std::string& path, const std::string& directory)
{
    switch (step) {
    case FailedStep::None:
    case FailedStep::Fork: return "fork";
    case FailedStep::Directory: return "working directory " + directory;
    case FailedStep::Exec: break;
    }
    return path;
}

// The descriptors the processes on the way to the program use.
struct SpawnDescriptors {
    int standardInput;
    int status; // the writing end of the status pipe
    int go;     // the reading end of the pipe that lets the program's process go on
    int goWriter;
};

// Between fork and exec only async-signal-safe calls are made: the caller may run other threads.
[[noreturn]] void reportFailure(int statusPipe, FailedStep step)
{
    const StatusReport failure{step, errno, 0};
    [[maybe_unused]] const auto written = ::write(statusPipe, &failure, sizeof failure);
    ::_exit(127);
}

// The program starts with the signal state a new session has, not the launcher's: every signal
// handled by default (the toolkit's libraries ignore some, such as SIGPIPE) and none blocked.
void resetSignals()
{
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Every descriptor past the standard three closes when the program replaces this process, so
// none of the launcher's reaches it, whether or not it was opened close-on-exec.
void closeOthersOnExec()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (int descriptor = 3; descriptor < limit; ++descriptor)
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void becomeProgram(char* const argv[], char* const envp[], const char* directory, SpawnDescriptors fds)
{
    ::setsid();
    // The middle process ends at once; the program's parent becomes the system's reaper.
    const pid_t program = ::_Fork();
    if (program < 0)
        reportFailure(fds.status, FailedStep::Fork);
    if (program > 0) {
        const StatusReport started{FailedStep::None, 0, program};
        [[maybe_unused]] const auto written = ::write(fds.status, &started, sizeof started);
        ::_exit(0);
    }

    // The program waits until its start has been announced, so that the desktop learns of it
    // before anything the program itself says about it.
    ::close(fds.goWriter);
    char go = 0;
    while (::read(fds.go, &go, 1) < 0 && errno == EINTR) {}
    if (*directory != '\0' && ::chdir(directory) != 0)
        reportFailure(fds.status, FailedStep::Directory);
    ::dup2(fds.standardInput, STDIN_FILENO);
    closeOthersOnExec();
    resetSignals();
    ::execve(argv[0], argv, envp);
    reportFailure(fds.status, FailedStep::Exec);
}

void reap(pid_t child)
{
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
}

// The program gets the environment the launcher was started with (the launcher sets no variable
// of its own), with DESKTOP_STARTUP_ID naming its own start, never the launcher's.
std::vector<std::string> programEnvironment(const StartupSequence* sequence)
{
    constexpr std::string_view startupVariable = "DESKTOP_STARTUP_ID=";
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        if (!std::string_view(*entry).starts_with(startupVariable))
            entries.emplace_back(*entry);
    if (sequence && !sequence->id().empty())
        entries.push_back(std::string(startupVariable) + sequence->id());
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

StartResult SpawnDetached(const std::string& path, const std::vector<std::string>& arguments,
    const std::string& directory)
{
    StartupSequence* sequence = StartupSequence::active();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> environment = programEnvironment(sequence);
    const std::vector<char*> envp = pointersTo(environment);

    const UniqueFd standardInput(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!standardInput)
        return {SE_ERR_OOM, FailureReason("/dev/null", errno)};
    int statusEnds[2] = {-1, -1};
    if (::pipe2(statusEnds, O_CLOEXEC) != 0)
        return {SE_ERR_OOM, FailureReason("pipe", errno)};
    const UniqueFd statusReader(statusEnds[0]);
    UniqueFd statusWriter(statusEnds[1]);
    int goEnds[2] = {-1, -1};
    if (::pipe2(goEnds, O_CLOEXEC) != 0)
        return {SE_ERR_OOM, FailureReason("pipe", errno)};
    UniqueFd goReader(goEnds[0]);
    UniqueFd goWriter(goEnds[1]);

    // No signal reaches the new processes before they have put the default handling back.
    sigset_t all;
    sigset_t callers;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &callers);
    const pid_t middle = ::fork();
    const int forkError = errno;
    if (middle == 0)
        becomeProgram(argv.data(), envp.data(), directory.c_str(),
            {standardInput.get(), statusWriter.get(), goReader.get(), goWriter.get()});
    ::pthread_sigmask(SIG_SETMASK, &callers, nullptr);
    if (middle < 0)
        return {SE_ERR_OOM, FailureReason("fork", forkError)};

    statusWriter = UniqueFd();
    goReader = UniqueFd();
    reap(middle);
    StatusReport report;
    if (ReadBlock(statusReader.get(), &report, sizeof report) != static_cast<ssize_t>(sizeof report))
        return {SE_ERR_OOM, "the process that was to start the program ended before it"};
    if (report.step != FailedStep::None)
        return {resultCode(report), FailureReason(subjectOf(report.step, path, directory), report.error)};

    if (sequence)
        sequence->announce(report.pid, path);
    goWriter = UniqueFd();
    if (ReadBlock(statusReader.get(), &report, sizeof report) == static_cast<ssize_t>(sizeof report))
        return {resultCode(report), FailureReason(subjectOf(report.step, path, directory), report.error)};
    return {};
}

} // namespace platform
