#include "platform/kernel/profile_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"
#include "platform/kernel/file_search.h"
#include "platform/kernel/leftover_files.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

// A file changed within this time of being looked at may change again without its size or
// modification time showing it (coarse file-system clocks), so it is looked at on every use.
constexpr time_t recentSeconds = 2;

bool changedRecently(const ProfileDiskState& state)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto age = now.tv_sec - state.modified.tv_sec;
    return age < recentSeconds || (age == recentSeconds && now.tv_nsec < state.modified.tv_nsec);
}

struct FileContents {
    std::vector<char> bytes;
    struct stat status {};
};

std::optional<FileContents> readRegularFile(const std::string& path)
{
    const UniqueFd descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor)
        return std::nullopt;
    FileContents contents;
    bool complete = ::fstat(descriptor.get(), &contents.status) == 0 && S_ISREG(contents.status.st_mode);
    if (complete) {
        // One byte more than the file holds lets the read that meets its end do so without growing.
        contents.bytes.resize(static_cast<std::size_t>(contents.status.st_size) + 1);
        std::size_t done = 0;
        while (complete) {
            if (done == contents.bytes.size())
                contents.bytes.resize(done + 4096);
            const auto got = ReadBlock(descriptor.get(), contents.bytes.data() + done, contents.bytes.size() - done);
            complete = got >= 0;
            if (got < 0)
                break;
            done += static_cast<std::size_t>(got);
            if (done < contents.bytes.size())
                break; // the end of the file
        }
        contents.bytes.resize(done);
    }
    if (!complete)
        return std::nullopt;
    return contents;
}

// Where a write of path lands: a symbolic link (a dotfile manager's) is followed to the file it
// names, so that the new text replaces that file and the link stays.
std::string writtenPath(const std::string& path)
{
    constexpr int mostLinks = 40; // as the kernel's own limit on a chain of links
    std::filesystem::path target(path);
    for (int link = 0; link < mostLinks; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
            break;
        const auto next = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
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
        const auto directory = request.substr(0, request.size() - fileName.size() - 1);
        if (auto found = FindInDirectory(directory, fileName); found && ::stat(found->c_str(), &status) == 0)
            return {*found, status};
    }
    return {request, std::nullopt};
}

void ProfileStore::refresh(CachedProfile& profile, const std::optional<struct stat>& status) const
{
    profile.checkedInTurn = turn_;
    if (status && S_ISREG(status->st_mode)) {
        const auto state = ProfileDiskState::of(*status);
        if (profile.disk && profile.disk->sameFileAs(state)) {
            profile.checkOnEveryUse = changedRecently(state);
            return;
        }
        if (auto contents = readRegularFile(profile.path)) {
            profile.file = ProfileFile(std::move(contents->bytes));
            profile.disk = ProfileDiskState::of(contents->status);
            profile.checkOnEveryUse = changedRecently(*profile.disk);
            return;
        }
    }
    profile.file = ProfileFile();
    profile.disk.reset();
    profile.checkOnEveryUse = true;
}

bool ProfileStore::trusted(const CachedProfile& profile) const
{
    return profile.pending || (profile.checkedInTurn == turn_ && !profile.checkOnEveryUse);
}

CachedProfile& ProfileStore::find(std::string_view fileName)
{
    const bool sameName = last_ && fileName == lastName_;
    const bool bare = sameName ? lastBare_ : IsBareFileName(fileName);
    const std::string_view directory = bare ? std::string_view(ConfiguredWindowsDirectory()) : std::string_view();
    if (sameName && trusted(*last_) && directory == lastDirectory_)
        return *last_;
    last_ = &lookUp(fileName);
    lastName_ = fileName;
    lastBare_ = bare;
    lastDirectory_ = directory;
    return *last_;
}

CachedProfile& ProfileStore::lookUp(std::string_view fileName)
{
    const auto& request = requestPath(fileName);
    if (const auto known = byRequest_.find(request); known != byRequest_.end() && trusted(*known->second))
        return *known->second;
    auto location = locate(request, fileName);
    auto& slot = byPath_[location.path];
    if (!slot) {
        slot = std::make_unique<CachedProfile>();
        slot->path = location.path;
    }
    byRequest_.insert_or_assign(request, slot.get());
    if (!slot->pending)
        refresh(*slot, location.status);
    return *slot;
}

bool ProfileStore::startBurst(CachedProfile& profile, bool inWindowsDirectory)
{
    const std::filesystem::path path(profile.path);
    if (inWindowsDirectory) {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    // Resolved once per burst: the new version is made beside the file the link names.
    const std::string target = writtenPath(profile.path);
    RemoveLeftoversOfGoneProcesses(std::filesystem::path(target).parent_path().string(),
        ProfileReplacement::temporaryNamePrefix(target));
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    profile.pending = ProfileReplacement::create(target);
    return profile.pending.has_value();
}

bool ProfileStore::change(CachedProfile& profile, const ProfileChange& change, bool inWindowsDirectory)
{
    const auto edit = profile.file.plan(change);
    if (!edit)
        return true;
    const bool startsBurst = !profile.pending;
    if (startsBurst && !startBurst(profile, inWindowsDirectory))
        return false;
    const auto expectedSize = profile.disk ? static_cast<std::size_t>(profile.disk->size) : 0;
    if (!profile.pending->reserve(edit->sizeAfter, expectedSize)) {
        const int refusal = errno;
        if (startsBurst)
            profile.pending.reset();
        else
            profile.burstRefused = true;
        errno = refusal;
        return false;
    }
    profile.file.apply(*edit);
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
    std::optional<ProfileDiskState> written;
    int failure = ECANCELED;
    if (!refused) {
        const auto text = profile.file.compactText();
        const auto mode = profile.disk ? std::optional<mode_t>(profile.disk->mode) : std::nullopt;
        written = profile.pending->commit(text, mode);
        failure = errno;
    }
    profile.pending.reset();
    if (written) {
        profile.disk = written;
        profile.checkedInTurn = turn_;
        profile.checkOnEveryUse = true;
        return 0;
    }
    // The changes did not reach the disk: forget them, so what is read is what the disk holds.
    profile.file = ProfileFile();
    profile.disk.reset();
    profile.checkedInTurn = 0;
    return failure ? failure : EIO;
}

void ProfileStore::flush()
{
    for (auto& [path, profile] : byPath_)
        commit(*profile);
    ++turn_;
}

} // namespace platform
