/*
 * Keeps profiles in memory and decides when a cached copy may stand in for the disk. A lookup
 * turns a name into a request path, takes the one profile kept for the path that was found, and
 * rereads it only when its state can't be trusted and no burst is pending. A change opens a burst
 * if none is open, reserves room on disk, then edits the sections in memory; a commit writes the
 * whole text or drops the burst. A look at the disk counts only within its turn, and a flush ends
 * the turn.
 */
#include "platform/kernel/profile_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/kernel/file_search.h"
#include "platform/kernel/profile_lines.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

// A file changed within this time of being looked at may change again without its size or
// modification time showing it (coarse file-system clocks), so it is looked at again at uses
// that come later.
constexpr time_t recentSeconds = 2;
// How long plain calls share one look at such a file: a run of reads costs a few looks, not one
// for each read.
constexpr long sharedLookNanoseconds = 1'000'000;

bool changedRecently(const ProfileDiskState& state)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto age = now.tv_sec - state.modified.tv_sec;
    // Equal whole seconds need the nanoseconds too: modified at 10.7 s and seen at 12.5 s gives
    // age 2, but 500,000,000 < 700,000,000, so 1.8 s is still recent. A modification time in the
    // future gives a negative age and counts as recent.
    return age < recentSeconds || (age == recentSeconds && now.tv_nsec < state.modified.tv_nsec);
}

timespec coarseNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now;
}

long long nanosecondsBetween(const timespec& from, const timespec& to)
{
    return (static_cast<long long>(to.tv_sec) - from.tv_sec) * 1'000'000'000LL + (to.tv_nsec - from.tv_nsec);
}

} // namespace

bool IsBareFileName(std::string_view fileName)
{
    return std::none_of(fileName.begin(), fileName.end(), [](char c) { return c == '/' || c == '\\'; });
}

ProfileStore& ProfileStore::instance()
{
    // Destroyed at exit, which puts any pending burst on disk.
    static ProfileStore store;
    return store;
}

ProfileStore::~ProfileStore() { flush(); }

// The result refers to request_, which the next call overwrites.
const std::string& ProfileStore::requestPath(std::string_view fileName)
{
    if (IsBareFileName(fileName)) {
        request_ = ConfiguredWindowsDirectory();
        request_ += '/';
        request_ += fileName;
    } else {
        request_.assign(fileName);
    }
    return request_;
}

ProfileStore::Location ProfileStore::locate(const std::string& request, std::string_view fileName) const
{
    struct stat status {};
    if (::stat(request.c_str(), &status) == 0)
        return {request, status};
    if (errno == ENOENT && IsBareFileName(fileName)) {
        // Cuts the name and its slash off again: "/w/a.ini" with "a.ini" keeps 8 - 5 - 1 = 2
        // characters, "/w".
        const auto directory = request.substr(0, request.size() - fileName.size() - 1);
        if (auto found = FindInDirectory(directory, fileName); found && ::stat(found->c_str(), &status) == 0)
            return {*found, status};
    }
    return {request, std::nullopt};
}

// Replaces the sections, so it must not run while a burst is pending: its changes would be lost.
void ProfileStore::refresh(CachedProfile& profile, const std::optional<struct stat>& status) const
{
    profile.checkedInTurn = turn_;
    profile.lookedAt = coarseNow();
    if (status && S_ISREG(status->st_mode)) {
        const auto state = ProfileDiskState::of(*status);
        if (profile.disk && profile.disk->sameFileAs(state)) {
            profile.untrustedState = changedRecently(state);
            return;
        }
        if (auto contents = ReadProfileFile(profile.path)) {
            profile.sections = ProfileSections(std::move(contents->text));
            // The state comes with the text just read, not from the earlier stat, as the file may
            // have changed between the two.
            profile.disk = ProfileDiskState::of(contents->status);
            profile.untrustedState = changedRecently(*profile.disk);
            return;
        }
    }
    // A file that is missing, not regular or unreadable reads as an empty profile, and stays
    // untrusted so that its appearance is noticed.
    profile.sections = ProfileSections();
    profile.disk.reset();
    profile.untrustedState = true;
}

bool ProfileStore::trusted(const CachedProfile& profile, Use use) const
{
    // Comes before the turn check: with a burst pending, memory is ahead of the disk.
    if (profile.pending)
        return true;
    if (profile.checkedInTurn != turn_)
        return false;
    if (!profile.untrustedState)
        return true;
    return use == Use::Call && nanosecondsBetween(profile.lookedAt, coarseNow()) < sharedLookNanoseconds;
}

CachedProfile& ProfileStore::find(std::string_view fileName, Use use)
{
    const bool sameName = last_ && fileName == lastName_;
    const bool bare = sameName ? lastBare_ : IsBareFileName(fileName);
    const std::string_view directory = bare ? std::string_view(ConfiguredWindowsDirectory()) : std::string_view();
    // The directory is compared as well, since the same bare name means another file once the
    // Windows directory changes.
    if (sameName && trusted(*last_, use) && directory == lastDirectory_)
        return *last_;
    last_ = &lookUp(fileName, use);
    lastName_ = fileName;
    lastBare_ = bare;
    lastDirectory_ = directory;
    return *last_;
}

CachedProfile& ProfileStore::lookUp(std::string_view fileName, Use use)
{
    const auto& request = requestPath(fileName);
    if (const auto known = byRequest_.find(request); known != byRequest_.end() && trusted(*known->second, use))
        return *known->second;
    auto location = locate(request, fileName);
    auto& slot = byPath_[location.path];
    if (!slot) {
        slot = std::make_unique<CachedProfile>();
        slot->path = location.path;
    }
    // Several requests can lead to one profile, and a request can move to another path when the
    // file is found elsewhere; byPath_ owns the profile, this map only points to it.
    byRequest_.insert_or_assign(request, slot.get());
    if (!slot->pending)
        refresh(*slot, location.status);
    return *slot;
}

bool ProfileStore::startBurst(CachedProfile& profile, bool inWindowsDirectory)
{
    if (inWindowsDirectory) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(profile.path).parent_path(), ignored);
    }
    profile.pending.emplace(profile.path);
    if (*profile.pending)
        return true;
    // Saved because destroying the writer may change errno.
    const int refusal = errno;
    profile.pending.reset();
    errno = refusal;
    return false;
}

bool ProfileStore::change(CachedProfile& profile, ProfileChange change, bool inWindowsDirectory)
{
    if (!profile.sections.changes(change))
        return true;
    const bool startsBurst = !profile.pending;
    if (startsBurst && !startBurst(profile, inWindowsDirectory))
        return false;
    const auto expectedSize = profile.disk ? static_cast<std::size_t>(profile.disk->size) : 0;
    // Room is reserved before the sections are touched, so a refusal leaves them as they were. A
    // burst opened for this change holds nothing else and is simply closed; an older one has
    // earlier changes and is marked to be dropped whole.
    if (!profile.pending->reserve(profile.sections.mostSizeAfter(change), expectedSize)) {
        const int refusal = errno;
        if (startsBurst)
            profile.pending.reset();
        else
            profile.burstRefused = true;
        errno = refusal;
        return false;
    }
    profile.sections.apply(std::move(change));
    return true;
}

void ProfileStore::refuseBurst(CachedProfile& profile)
{
    if (profile.pending)
        profile.burstRefused = true;
}

int ProfileStore::commit(CachedProfile& profile)
{
    if (!profile.pending)
        return 0;
    // A burst that lost one of its changes is dropped whole: the file keeps its old text rather
    // than a half-made new one (a section deleted and never written again, say).
    const bool refused = std::exchange(profile.burstRefused, false);
    // Stays empty for a refused burst, which then takes the same path as a failed write, with
    // ECANCELED as its error.
    std::optional<ProfileDiskState> written;
    int failure = ECANCELED;
    if (!refused) {
        const auto mode = profile.disk ? std::optional<mode_t>(profile.disk->mode) : std::nullopt;
        written = profile.pending->commit(profile.sections.pieces(), mode);
        failure = errno;
    }
    profile.pending.reset();
    if (written) {
        profile.disk = written;
        profile.checkedInTurn = turn_;
        profile.lookedAt = coarseNow();
        // The file was modified just now, so another change could leave its size and time looking
        // the same.
        profile.untrustedState = true;
        return 0;
    }
    // The changes did not reach the disk: forget them, so what is read is what the disk holds.
    profile.sections = ProfileSections();
    // Without a disk state the next refresh can't take the file for unchanged, and turn 0 never
    // matches turn_, which starts at 1, so the next lookup rereads it.
    profile.disk.reset();
    profile.checkedInTurn = 0;
    // An errno of 0 would read as success, so EIO stands in for it.
    return failure ? failure : EIO;
}

void ProfileStore::flush()
{
    for (auto& [path, profile] : byPath_)
        commit(*profile);
    // Follows the commits, which stamp profiles with the turn now ending, so those too are looked
    // at again on their next use.
    ++turn_;
}

} // namespace platform
