#include "launcher/applist/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/applist/button_position.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/missing_mark.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/kernel/file_stamp.h"
#include "platform/kernel/profile_section.h"
#include "platform/kernel/profile_syntax.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

constexpr char SettingsFile[] = "kelvane.ini";
constexpr char Section[] = "Applications";
constexpr int DefaultButtonPosition = 10;
constexpr char AcceptsFilesValue[] = "1";
constexpr char ReplaceQuestion[] = "kelvane.ini Was Changed Since Kelvane Read It. Replace It With This List?";

// The decimal text of a number, as "%d" formats it.
class DecimalText {
public:
    explicit DecimalText(int number) : end_(std::to_chars(text_, text_ + sizeof text_, number).ptr) {}
    operator std::string_view() const { return {text_, end_}; }

private:
    char text_[11];
    char* end_;
};

// An entry's key: its name followed by the entry number, as "App3".
class EntryKey {
public:
    // The entry's number formatted once for all of its keys.
    EntryKey(std::string_view name, const DecimalText& entry)
    {
        const std::string_view number = entry;
        end_ = std::copy(number.begin(), number.end(), std::copy(name.begin(), name.end(), text_));
    }
    operator std::string_view() const { return {text_, end_}; }

private:
    char text_[24];
    char* end_;
};

// The settings file's section, read or written as one run of profile calls, so that the file
// is found once per load or save rather than once per key.
platform::ProfileSection applicationsSection() { return platform::ProfileSection(SettingsFile, Section); }

// The keys of an entry, each of them its name followed by the entry's number, as "App3".
enum class EntryField { App, WorkDir, Title, ButtonX, ButtonY, IconFile, IconIndex, DropFiles };

constexpr std::pair<std::string_view, EntryField> FieldNames[] = {
    {"App", EntryField::App},
    {"WorkDir", EntryField::WorkDir},
    {"Title", EntryField::Title},
    {"ButtonX", EntryField::ButtonX},
    {"ButtonY", EntryField::ButtonY},
    {"IconFile", EntryField::IconFile},
    {"IconIndex", EntryField::IconIndex},
    {"DropFiles", EntryField::DropFiles},
};

struct EntryKeyName {
    EntryField field;
    unsigned entry;
};

// The field and entry number a key names. The number is a positive decimal one as a save writes
// it: no sign, no leading zero, so "App01" is no second name of "App1"; other keys name nothing.
std::optional<EntryKeyName> entryKeyName(std::string_view key)
{
    // A plain loop rather than find_first_of, which looks each byte up in the set of digits with
    // a call of its own: every key of the file comes here at a load.
    const auto firstDigit = std::find_if(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (firstDigit == key.end() || *firstDigit == '0')
        return std::nullopt;
    const auto digits = static_cast<std::size_t>(firstDigit - key.begin());
    unsigned entry = 0;
    const auto* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data() + digits, end, entry);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    const auto name = key.substr(0, digits);
    for (const auto& [fieldName, field] : FieldNames) {
        if (name.size() == fieldName.size() && platform::EqualsIgnoringCase(name, fieldName))
            return EntryKeyName{field, entry};
    }
    return std::nullopt;
}

// What the file holds for one entry: the first line of each of its keys, its whole value.
struct StoredEntry {
    using Text = std::optional<std::pmr::string>;
    Text commandLine;
    Text workDir;
    Text title;
    Text iconFile;
    Text dropFiles;
    std::optional<int> buttonX;
    std::optional<int> buttonY;
    std::optional<int> iconIndex;
};

void keepFirst(StoredEntry::Text& stored, std::string_view value, std::pmr::memory_resource* memory)
{
    if (!stored)
        stored.emplace(value, memory);
}

void keepFirst(std::optional<int>& stored, std::string_view value, std::pmr::memory_resource*)
{
    if (!stored)
        stored = platform::LeadingProfileNumber(value);
}

void store(StoredEntry& entry, EntryField field, std::string_view value, std::pmr::memory_resource* memory)
{
    switch (field) {
    case EntryField::App: keepFirst(entry.commandLine, value, memory); break;
    case EntryField::WorkDir: keepFirst(entry.workDir, value, memory); break;
    case EntryField::Title: keepFirst(entry.title, value, memory); break;
    case EntryField::ButtonX: keepFirst(entry.buttonX, value, memory); break;
    case EntryField::ButtonY: keepFirst(entry.buttonY, value, memory); break;
    case EntryField::IconFile: keepFirst(entry.iconFile, value, memory); break;
    case EntryField::IconIndex: keepFirst(entry.iconIndex, value, memory); break;
    case EntryField::DropFiles: keepFirst(entry.dropFiles, value, memory); break;
    }
}

// The section's entries by number, read in one pass over the section. The values are copied out
// of the file in memory: the load sends messages between its records, and what runs for them may
// read profile files again. The copies and the entries take one block of memory, given back
// whole at the end of the load: an allocation and a free for each of them were a good part of
// the time of loading a large settings file (its speed goal against a plain parse).
struct StoredEntries {
    StoredEntries()
    {
        // The keys of an entry usually stand together, so the entry of the last key is kept at hand.
        std::pair<const unsigned, StoredEntry>* last = nullptr;
        applicationsSection().forEachEntry([&](std::string_view key, std::string_view value) {
            const auto name = entryKeyName(key);
            if (!name)
                return;
            if (!last || last->first != name->entry)
                last = &*byNumber.try_emplace(name->entry).first;
            store(last->second, name->field, value, &memory);
        });
    }

    std::pmr::monotonic_buffer_resource memory; // before byNumber, which goes first
    std::pmr::map<unsigned, StoredEntry> byNumber{&memory};
};

// What a read of the value into a buffer with room to tell one longer than a field from one that
// fits gives: the value cut to that buffer, and at a NUL.
std::string_view probed(std::string_view value)
{
    value = platform::CutToBytes(value, platform::OverlongProbeSize - 1);
    return value.substr(0, value.find('\0'));
}

// The key's value as a read gives it; nothing when the key is missing or holds the mark that
// stands for a missing key.
std::optional<std::string_view> readText(const StoredEntry::Text& stored)
{
    if (!stored)
        return std::nullopt;
    const auto value = probed(*stored);
    return value == MissingMark ? std::nullopt : std::optional(value);
}

std::int16_t readInteger(const std::optional<int>& stored, int fallback)
{
    return static_cast<std::int16_t>(stored.value_or(fallback));
}

std::string wholeText(const StoredEntry::Text& stored) { return stored ? std::string(*stored) : std::string(); }

bool tooLongForAField(std::string_view value) { return value.size() > platform::MaxPathLength; }

// Fills record from the entry, commandLine being its App value; a longer Title is cut to 23
// characters, and to what its field holds; other texts to their fields.
void readEntry(const StoredEntry& stored, std::string_view commandLine, AppData& record)
{
    CopyToField(record.CommandLine, commandLine);
    const auto title = readText(stored.title);
    CopyToField(record.Title, title ? platform::CutToCharacters(*title, LoadedTitleCharacters) : "Unknown");
    const auto workDir = readText(stored.workDir);
    CopyToField(record.WorkDir, workDir.value_or(""));
    record.ButtonX = readInteger(stored.buttonX, DefaultButtonPosition);
    record.ButtonY = readInteger(stored.buttonY, DefaultButtonPosition);
    const auto iconFile = readText(stored.iconFile);
    CopyToField(record.IconFile, iconFile ? *iconFile : record.CommandLine.view());
    record.IconIndex = readInteger(stored.iconIndex, 0);
    // Only the value 1 accepts files: a missing key, or anything else, does not.
    const auto dropFiles = readText(stored.dropFiles);
    record.DropFiles = dropFiles && *dropFiles == AcceptsFilesValue;
    if (tooLongForAField(commandLine) || (workDir && tooLongForAField(*workDir))
        || (iconFile && tooLongForAField(*iconFile))) {
        std::string wholeCommandLine = wholeText(stored.commandLine);
        std::string wholeIconFile = iconFile ? wholeText(stored.iconFile) : wholeCommandLine;
        record.overlong
            = OverlongTexts{std::move(wholeCommandLine), wholeText(stored.workDir), std::move(wholeIconFile)};
    }
}

// Adds every key of the entry, in the file's order. An entry that does not accept files has no
// DropFiles key, so files written before it existed are saved as they were.
void addEntry(platform::ProfileEntries& entries, int number, const AppData& record)
{
    const DecimalText entry(number);
    const POINT position = SavedButtonPosition(record);
    const auto* overlong = record.overlong ? &*record.overlong : nullptr;
    entries.add(EntryKey("App", entry),
        overlong ? std::string_view(overlong->commandLine.c_str()) : record.CommandLine.view());
    entries.add(EntryKey("WorkDir", entry),
        overlong ? std::string_view(overlong->workDir.c_str()) : record.WorkDir.view());
    entries.add(EntryKey("Title", entry), record.Title);
    entries.add(EntryKey("ButtonX", entry), DecimalText(position.x));
    entries.add(EntryKey("ButtonY", entry), DecimalText(position.y));
    entries.add(EntryKey("IconFile", entry),
        overlong ? std::string_view(overlong->iconFile.c_str()) : record.IconFile.view());
    entries.add(EntryKey("IconIndex", entry), DecimalText(record.IconIndex));
    if (record.DropFiles)
        entries.add(EntryKey("DropFiles", entry), AcceptsFilesValue);
}

// Whether the save may replace the file: yes when nobody changed it since this launcher last
// read or wrote it, else as the user answers.
bool mayReplaceFile(HWND manager)
{
    if (!SettingsFileState || platform::StampOfFile(SettingsFile) == *SettingsFileState)
        return true;
    return MessageBox(manager, ReplaceQuestion, ProductName, MB_YESNO) == IDYES;
}

// One box for a save that failed: nothing of it reached the file, and why.
void tellSaveFailed(HWND manager, int error)
{
    const std::string reason = error == EINVAL ? "An Entry Holds Text That Cannot Be Stored" : std::strerror(error);
    const std::string text
        = "Could Not Save The Configuration:\n" + reason + ".\n" + SettingsFile + " Was Left As It Was.";
    MessageBox(manager, text.c_str(), ProductName, MB_OK);
}

} // namespace

int LoadSettings(HWND manager)
{
    CurrentApp = nullptr;
    // Taken before the first read: a change made while the load reads counts as made since.
    SettingsFileState = platform::StampOfFile(SettingsFile);
    int loaded = 0;
    const StoredEntries entries;
    for (const auto& [number, stored] : entries.byNumber) {
        const auto commandLine = readText(stored.commandLine);
        if (!commandLine)
            continue;
        OwnedAppData record(AllocateAppData());
        CurrentApp = record.get();
        if (!record) {
            MessageBox(manager, "Memory Resources Unavailable To Make Icon", ProductName, MB_OK);
            break;
        }
        readEntry(stored, *commandLine, *record);
        if (AppList->Add(record.get()) != 0) {
            CurrentApp = nullptr;
            record.reset();
            MessageBox(manager, "Memory Resources Unavailable to Make Icon", ProductName, MB_OK);
            break;
        }
        ++loaded;
        const AppData& added = *record.release();
        SendDlgItemMessage(manager, IDC_PROGRAM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added.CommandLine.c_str()));
        SendMessage(GetParent(manager), UM_CREATEBUTTON, static_cast<WPARAM>(PositionParameter(added.ButtonX)),
            PositionParameter(added.ButtonY));
    }
    return loaded;
}

void SaveSettings(HWND manager)
{
    if (!mayReplaceFile(manager)) {
        SettingsChanged = 1;
        return;
    }
    // One save is one change of the section: a value that cannot be stored drops all of it, so
    // the file is the old one or the new one, and the user hears of a failure once.
    platform::ProfileEntries entries;
    // Ample room for most entries' keys and values: the save of a long list is not slowed by
    // moving the growing text (its speed goal), and pages of the room never written are never
    // touched.
    constexpr std::size_t mostKeysPerEntry = 8;
    constexpr std::size_t roomPerEntry = 1024;
    const auto count = static_cast<std::size_t>(AppList->Count());
    entries.reserve(count * mostKeysPerEntry, count * roomPerEntry);
    for (LONG slot = 0; slot < AppList->Count(); ++slot)
        addEntry(entries, static_cast<int>(slot) + 1, *static_cast<const AppData*>(AppList->At(slot)));
    auto section = applicationsSection();
    section.replace(std::move(entries));
    const int failure = section.finish();
    if (failure)
        tellSaveFailed(manager, failure);
    else
        SettingsFileState = platform::StampOfFile(SettingsFile);
    SettingsChanged = failure ? 1 : 0;
}
