#include "platform/shell/startup_sequence.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "platform/shell/icon_desktop_entry_lookup.h"

namespace platform {
namespace {

// A program that shows no window (or one without _NET_WM_PID) keeps its start open this long.
constexpr std::chrono::seconds StartTimeout{15};

StartupSequence* innermost = nullptr;

std::string hostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "localhost";
    return name;
}

// Unique on the display: the program, its process and machine, and a count of its starts; then
// the time of the input that asked for the start, which is how window managers read it.
std::string makeId(DWORD time)
{
    static unsigned counter = 0;
    std::string id = std::string(program_invocation_short_name) + '-' + std::to_string(::getpid()) + '-' + hostName()
        + '-' + std::to_string(++counter);
    if (time != 0)
        id += "_TIME" + std::to_string(time);
    return id;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

} // namespace

StartupSequence::StartupSequence(std::string name, DWORD time)
    : place_(host::CurrentStartupPlace()), name_(std::move(name)), outer_(std::exchange(innermost, this))
{
    if (place_)
        id_ = makeId(time);
}

StartupSequence::~StartupSequence() { innermost = outer_; }

StartupSequence* StartupSequence::active() { return innermost; }

void StartupSequence::announce(pid_t pid, const std::string& binary)
{
    if (!place_ || announced_)
        return;
    announced_ = true;
    pid_ = pid;
    host::StartupMessage message{"new", {{"ID", id_}, {"NAME", name_}, {"SCREEN", std::to_string(place_->screen)}}};
    if (!binary.empty()) {
        message.values.emplace_back("BIN", baseName(binary));
        if (const auto icon = FindDesktopEntryIcon(binary))
            message.values.emplace_back("ICON", *icon);
    }
    if (place_->desktop)
        message.values.emplace_back("DESKTOP", std::to_string(*place_->desktop));
    if (pid != 0)
        message.values.emplace_back("PID", std::to_string(pid));
    message.values.emplace_back("HOSTNAME", hostName());
    host::SendStartupMessage(message);
}

void StartupSequence::fail()
{
    if (!place_)
        return;
    announce(0, {});
    host::SendStartupMessage({"remove", {{"ID", id_}}});
    place_.reset();
}

void StartupSequence::succeed()
{
    if (!place_ || !announced_)
        return;
    host::WatchStartup(id_, pid_, StartTimeout);
    place_.reset();
}

} // namespace platform
