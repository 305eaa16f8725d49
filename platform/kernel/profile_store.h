#pragma once
// The profile files of this process, held in memory, with their bursts of pending changes.
// profile.h tells the rules: when the disk is looked at again, what a change's result means,
// and when pending changes reach the disk.

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/kernel/profile_disk_state.h"
#include "platform/kernel/profile_sections.h"
#include "platform/kernel/profile_writer.h"

namespace platform {

// Whether the name is a bare file name (no directory), which names a file of the Windows directory.
bool IsBareFileName(std::string_view fileName);

// One profile file as the store keeps it.
struct CachedProfile {
    std::string path; // the file on disk, or where it will be made
    ProfileSections sections;
    std::optional<ProfileDiskState> disk; // none while no file is on disk
    std::uint64_t checkedInTurn = 0;
    // The file is missing or changed recently, so its state on disk may change unseen.
    bool untrustedState = true;
    timespec lookedAt{}; // when the disk was last looked at, on the coarse monotonic clock
    std::optional<ProfileWriter> pending;
    bool burstRefused = false; // a change of the pending burst could not be stored
};

class ProfileStore {
public:
    // Who looks a file up: a run of calls (ProfileSection), which looks at the disk whenever
    // the file's state cannot be trusted, or one plain profile call, which shares a look made
    // a moment before (profile.h).
    enum class Use { Run, Call };

    static ProfileStore& instance();

    ProfileStore() = default;
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;
    ~ProfileStore();

    // The profile a call on fileName works on, looked at on disk as profile.h tells. A bare file
    // name is a file of the Windows directory; any other name is a path. The profile stays where
    // it is for the store's whole life.
    CachedProfile& find(std::string_view fileName, Use use);
    // True when the change is made and its room on disk is reserved (or it changes nothing);
    // false with errno telling why. inWindowsDirectory: the profile was named by a bare name, so
    // its directory may be made.
    bool change(CachedProfile& profile, ProfileChange change, bool inWindowsDirectory);
    // Marks the profile's pending burst (if any) to be dropped whole at its end.
    static void refuseBurst(CachedProfile& profile);
    // Ends the profile's burst now: puts it on disk, or drops it when one of its changes was
    // refused. 0 when the file holds the burst (or none was pending), else the error number of
    // why not (ECANCELED for a refused burst); the file then keeps its old text.
    int commit(CachedProfile& profile);
    // Puts every pending burst on disk and ends the current turn.
    void flush();

private:
    struct Location {
        std::string path;
        std::optional<struct stat> status;
    };

    CachedProfile& lookUp(std::string_view fileName, Use use);
    bool trusted(const CachedProfile& profile, Use use) const;
    const std::string& requestPath(std::string_view fileName);
    Location locate(const std::string& request, std::string_view fileName) const;
    void refresh(CachedProfile& profile, const std::optional<struct stat>& status) const;
    bool startBurst(CachedProfile& profile, bool inWindowsDirectory);

    std::unordered_map<std::string, std::unique_ptr<CachedProfile>> byPath_;
    std::unordered_map<std::string, CachedProfile*> byRequest_;
    std::string request_;
    // The profile of the last call, for the calls that follow on the same file.
    CachedProfile* last_ = nullptr;
    std::string lastName_;
    bool lastBare_ = false;
    std::string lastDirectory_;
    std::uint64_t turn_ = 1;
};

} // namespace platform
