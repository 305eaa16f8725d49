#include "installer/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace ardwick {
namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// What the handler reads. The path is written only while armed is false, and armed is a
// lock-free atomic, so the handler (on whichever thread takes the signal) sees a whole path.
char armedPath[PATH_MAX];
std::atomic<bool> armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Whether the handler is installed for each of handledSignals, to put the default back.
std::array<bool, handledSignals.size()> installed{};

extern "C" void removeArmedPath(int signal)
{
    // SA_RESETHAND has put the default action back; the raised signal is delivered as soon as
    // this handler returns and ends the program.
    if (armed.load(std::memory_order_acquire))
        ::unlink(armedPath);
    ::raise(signal);
}

} // namespace

InterruptCleanup::InterruptCleanup(const std::string& path)
{
    armed.store(false, std::memory_order_release);
    if (path.size() >= sizeof(armedPath))
        return;
    std::memcpy(armedPath, path.c_str(), path.size() + 1);
    armed.store(true, std::memory_order_release);
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        struct sigaction previous {};
        if (installed[i] || ::sigaction(handledSignals[i], nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = removeArmedPath;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        installed[i] = ::sigaction(handledSignals[i], &action, nullptr) == 0;
    }
}

InterruptCleanup::~InterruptCleanup()
{
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        if (installed[i])
            ::signal(handledSignals[i], SIG_DFL);
        installed[i] = false;
    }
    armed.store(false, std::memory_order_release);
}

} // namespace ardwick
