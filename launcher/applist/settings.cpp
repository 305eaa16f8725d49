#include "launcher/applist/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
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
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/kernel/file_stamp.h"
#include "platform/kernel/profile_section.h"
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
    EntryKey(std::string_view name, int entry) : EntryKey(name, DecimalText(entry)) {}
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

// A value read with room to tell one longer than a field from one that fits.
using ProbedValue = char[platform::OverlongProbeSize];

bool tooLongForAField(const char* value) { return std::strlen(value) > platform::MaxPathLength; }

// The key's text into value; false when the key is missing.
bool readText(const platform::ProfileSection& section, const char* name, int entry, ProbedValue& value)
{
    section.getString(EntryKey(name, entry), MissingMark, value, sizeof value);
    return std::strcmp(value, MissingMark) != 0;
}

std::int16_t readInteger(const platform::ProfileSection& section, const char* name, int entry, int fallback)
{
    const auto pattern = section.getInt(EntryKey(name, entry), fallback);
    return static_cast<std::int16_t>(static_cast<int>(pattern));
}

// Fills record from entry's keys, commandLine being its App value; a longer Title is cut to 23
// characters, and to what its field holds; other texts to their fields.
void readEntry(const platform::ProfileSection& section, int entry, const char* commandLine, AppData& record)
{
    CopyToField(record.CommandLine, commandLine);
    ProbedValue value;
    const bool hasTitle = readText(section, "Title", entry, value);
    CopyToField(record.Title, hasTitle ? platform::CutToCharacters(value, LoadedTitleCharacters) : "Unknown");
    ProbedValue workDir;
    CopyToField(record.WorkDir, readText(section, "WorkDir", entry, workDir) ? workDir : "");
    record.ButtonX = readInteger(section, "ButtonX", entry, DefaultButtonPosition);
    record.ButtonY = readInteger(section, "ButtonY", entry, DefaultButtonPosition);
    const bool hasIconFile = readText(section, "IconFile", entry, value);
    const bool iconFileTooLong = hasIconFile && tooLongForAField(value);
    CopyToField(record.IconFile, hasIconFile ? std::string_view(value) : record.CommandLine.view());
    record.IconIndex = readInteger(section, "IconIndex", entry, 0);
    // Only the value 1 accepts files: a missing key, or anything else, does not.
    record.DropFiles = readText(section, "DropFiles", entry, value) && std::strcmp(value, AcceptsFilesValue) == 0;
    if (tooLongForAField(commandLine) || tooLongForAField(workDir) || iconFileTooLong) {
        const auto whole = [&](const char* name) { return section.text(EntryKey(name, entry)).value_or(""); };
        std::string wholeCommandLine = whole("App");
        std::string wholeIconFile = hasIconFile ? whole("IconFile") : wholeCommandLine;
        record.overlong = OverlongTexts{std::move(wholeCommandLine), whole("WorkDir"), std::move(wholeIconFile)};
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
    const auto section = applicationsSection();
    int entry = 1;
    for (;; ++entry) {
        ProbedValue commandLine;
        if (!readText(section, "App", entry, commandLine))
            break;
        OwnedAppData record(AllocateAppData());
        CurrentApp = record.get();
        if (!record) {
            MessageBox(manager, "Memory Resources Unavailable To Make Icon", ProductName, MB_OK);
            break;
        }
        readEntry(section, entry, commandLine, *record);
        if (AppList->Add(record.get()) != 0) {
            CurrentApp = nullptr;
            record.reset();
            MessageBox(manager, "Memory Resources Unavailable to Make Icon", ProductName, MB_OK);
            break;
        }
        const AppData& added = *record.release();
        SendDlgItemMessage(manager, IDC_PROGRAM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added.CommandLine.c_str()));
        SendMessage(GetParent(manager), UM_CREATEBUTTON, static_cast<WPARAM>(PositionParameter(added.ButtonX)),
            PositionParameter(added.ButtonY));
    }
    return entry - 1;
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
    constexpr std::size_t mostKeysPerEntry = 8;
    entries.reserve(static_cast<std::size_t>(AppList->Count()) * mostKeysPerEntry);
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
