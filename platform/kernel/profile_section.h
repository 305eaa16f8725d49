#pragma once
// A run of reads and writes on one section of one profile file: what a settings file's load or
// save makes of a burst of profile calls. Each read and write behaves as the profile call of the
// same name (profile.h): a write is seen by every later read, reaches the disk with its burst
// and is dropped with it when the burst is refused. The difference is that the file is found
// and looked at on disk once, when the run is made, instead of at every call: so a run of n
// calls costs the lookups of n keys and no more. Make one for a run of calls within one turn of
// the message loop: a change on disk after the run began is not seen by the run's reads.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/kernel/profile_entries.h"

namespace platform {

struct CachedProfile;
struct ProfileChange;

class ProfileSection {
public:
    // A null file or section gives a run whose reads give their defaults and whose writes fail.
    ProfileSection(LPCSTR file, LPCSTR section);
    // The run of one plain profile read, which may share a look at the disk made a moment
    // before (profile.h). It reads only.
    static ProfileSection forOneCall(LPCSTR file, LPCSTR section);

    // As GetPrivateProfileString and GetPrivateProfileInt on the run's file and section.
    int getString(std::string_view key, LPCSTR defaultValue, LPSTR buffer, int size) const;
    UINT getInt(std::string_view key, int defaultValue) const;
    // The key's whole value, however long; nothing for a missing key.
    std::optional<std::string> text(std::string_view key) const;
    // The section's keys, each once, as first written, in the order of the file.
    std::vector<std::string> keys() const;
    // Gives every entry of the section to visit, key and value, in the order of the file, in one
    // pass instead of a lookup per key. A key that stands twice is given twice; the first is the
    // one the other reads find. The texts are those of the file in memory, valid during the visit.
    using EntryVisit = std::function<void(std::string_view key, std::string_view value)>;
    void forEachEntry(const EntryVisit& visit) const;
    // As WritePrivateProfileString: a null value deletes the key; false when the change cannot be stored.
    bool write(LPCSTR key, LPCSTR value);
    // Deletes the whole section, as WritePrivateProfileString with no key.
    bool erase();
    // Makes the section hold exactly the given entries, in their order, in one change, without a
    // lookup per key: they take the place of the section's first version, its header line and
    // the blank lines that end it kept; another section whose name differs only in case stays as
    // it is (ProfileChange tells the details). A key given twice stands in the file twice, and
    // reads find the first, as in any file that holds a key twice. No entries erase the section.
    // Refused (false, and the run with it) when a key or value cannot be stored.
    bool replace(ProfileEntries entries);
    // Ends the run's writes as one save: puts them on disk now, or, when one of them was refused,
    // drops them all (later writes of the run are refused too), so the file keeps its old text.
    // 0 when the file holds every write (or there were none), else the error number of the first
    // refusal (EINVAL for a name or value that cannot stand in the file) or of the failed write.
    int finish();

private:
    ProfileSection(LPCSTR file, LPCSTR section, bool oneCall);
    std::optional<std::string_view> value(std::string_view key) const;
    bool change(ProfileChange change);

    CachedProfile* profile_ = nullptr;
    std::string section_;
    bool inWindowsDirectory_ = false;
    int refusal_ = 0; // why the first refused write of the run was refused
};

} // namespace platform
