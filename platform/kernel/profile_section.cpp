#include "platform/kernel/profile_section.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/text.h"
#include "platform/kernel/profile_store.h"
#include "platform/kernel/profile_syntax.h"

namespace platform {
namespace {

bool storable(const ProfileChange& change)
{
    switch (change.kind) {
    case ProfileChange::Kind::SetValue:
    case ProfileChange::Kind::EraseKey: return StorableKey(change.key) && StorableValue(change.value);
    case ProfileChange::Kind::EraseSection: return true;
    case ProfileChange::Kind::ReplaceSection: return change.entries.storable();
    }
    return false;
}

} // namespace

ProfileSection::ProfileSection(LPCSTR file, LPCSTR section) : ProfileSection(file, section, false) {}

ProfileSection ProfileSection::forOneCall(LPCSTR file, LPCSTR section) { return ProfileSection(file, section, true); }

ProfileSection::ProfileSection(LPCSTR file, LPCSTR section, bool oneCall)
{
    if (!file || !section)
        return;
    const std::string_view fileName(file);
    profile_ = &ProfileStore::instance().find(fileName, oneCall ? ProfileStore::Use::Call : ProfileStore::Use::Run);
    section_ = WithoutProfileBlanks(section);
    // Only a write may make the directory; a plain read's run does not ask.
    inWindowsDirectory_ = !oneCall && IsBareFileName(fileName);
}

std::optional<std::string_view> ProfileSection::value(std::string_view key) const
{
    if (!profile_)
        return std::nullopt;
    return profile_->sections.value(section_, WithoutProfileBlanks(key));
}

int ProfileSection::getString(std::string_view key, LPCSTR defaultValue, LPSTR buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    const auto found = value(key);
    return CopyToBuffer(found ? *found : std::string_view(defaultValue ? defaultValue : ""), buffer, size);
}

std::optional<std::string> ProfileSection::text(std::string_view key) const
{
    const auto found = value(key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

void ProfileSection::forEachEntry(const EntryVisit& visit) const
{
    if (profile_)
        profile_->sections.forEachEntry(section_, visit);
}

std::vector<std::string> ProfileSection::keys() const
{
    if (!profile_)
        return {};
    const auto found = profile_->sections.keys(section_);
    return {found.begin(), found.end()};
}

UINT ProfileSection::getInt(std::string_view key, int defaultValue) const
{
    const auto found = value(key);
    return static_cast<UINT>(found ? LeadingProfileNumber(*found) : defaultValue);
}

bool ProfileSection::write(LPCSTR key, LPCSTR value)
{
    if (!key)
        return erase();
    ProfileChange change;
    change.section = section_;
    change.key = WithoutProfileBlanks(key);
    change.kind = value ? ProfileChange::Kind::SetValue : ProfileChange::Kind::EraseKey;
    change.value = value ? value : "";
    return this->change(std::move(change));
}

bool ProfileSection::erase()
{
    ProfileChange change;
    change.section = section_;
    change.kind = ProfileChange::Kind::EraseSection;
    return this->change(std::move(change));
}

bool ProfileSection::replace(ProfileEntries entries)
{
    ProfileChange change;
    change.section = section_;
    change.kind = ProfileChange::Kind::ReplaceSection;
    change.entries = std::move(entries);
    return this->change(std::move(change));
}

bool ProfileSection::change(ProfileChange change)
{
    if (refusal_)
        return false;
    if (!profile_ || !StorableSectionName(section_) || !storable(change))
        refusal_ = EINVAL;
    else if (!ProfileStore::instance().change(*profile_, std::move(change), inWindowsDirectory_))
        refusal_ = errno ? errno : EIO;
    else
        return true;
    if (profile_)
        ProfileStore::refuseBurst(*profile_);
    return false;
}

int ProfileSection::finish()
{
    if (!profile_)
        return refusal_;
    // Commit runs even after a refusal, since it is what drops the marked burst; refusal_ then
    // takes precedence over its ECANCELED.
    const int failure = ProfileStore::instance().commit(*profile_);
    return refusal_ ? refusal_ : failure;
}

} // namespace platform
