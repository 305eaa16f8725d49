#include "launcher/applist/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/applist/button_position.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/missing_mark.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/kernel/profile.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

constexpr char SettingsFile[] = "kelvane.ini";
constexpr char Section[] = "Applications";
constexpr int DefaultButtonPosition = 10;

// The decimal text of a number, as "%d" formats it.
class DecimalText {
public:
    explicit DecimalText(int number) { *std::to_chars(text_, text_ + sizeof text_ - 1, number).ptr = '\0'; }
    operator LPCSTR() const { return text_; }

private:
    char text_[12];
};

// An entry's key: its name followed by the entry number, as "App3".
class EntryKey {
public:
    EntryKey(std::string_view name, int entry)
    {
        name.copy(text_, name.size());
        *std::to_chars(text_ + name.size(), text_ + sizeof text_ - 1, entry).ptr = '\0';
    }
    operator LPCSTR() const { return text_; }

private:
    char text_[24];
};

// A value read with room to tell one longer than a field from one that fits.
using ProbedValue = char[platform::OverlongProbeSize];

bool tooLongForAField(const char* value) { return std::strlen(value) > platform::MaxPathLength; }

// The key's text into value; false when the key is missing.
bool readText(const char* name, int entry, ProbedValue& value)
{
    GetPrivateProfileString(Section, EntryKey(name, entry), MissingMark, value, sizeof value, SettingsFile);
    return std::strcmp(value, MissingMark) != 0;
}

std::int16_t readInteger(const char* name, int entry, int fallback)
{
    const auto pattern = GetPrivateProfileInt(Section, EntryKey(name, entry), fallback, SettingsFile);
    return static_cast<std::int16_t>(static_cast<int>(pattern));
}

// Fills record from entry's keys, commandLine being its App value; a longer Title is cut to 23
// characters, and to what its field holds; other texts to their fields.
void readEntry(int entry, const char* commandLine, AppData& record)
{
    CopyToField(record.CommandLine, commandLine);
    ProbedValue value;
    const bool hasTitle = readText("Title", entry, value);
    CopyToField(record.Title, hasTitle ? platform::CutToCharacters(value, LoadedTitleCharacters) : "Unknown");
    CopyToField(record.WorkDir, readText("WorkDir", entry, value) ? value : "");
    record.cutOnLoad = tooLongForAField(commandLine) || tooLongForAField(value);
    record.ButtonX = readInteger("ButtonX", entry, DefaultButtonPosition);
    record.ButtonY = readInteger("ButtonY", entry, DefaultButtonPosition);
    CopyToField(record.IconFile, readText("IconFile", entry, value) ? value : record.CommandLine);
    record.IconIndex = readInteger("IconIndex", entry, 0);
}

bool writeText(const char* name, int entry, LPCSTR value)
{
    return WritePrivateProfileString(Section, EntryKey(name, entry), value, SettingsFile) != FALSE;
}

bool writeInteger(const char* name, int entry, int value) { return writeText(name, entry, DecimalText(value)); }

// Writes every key of the entry, in the file's order; true when all of them were stored.
bool writeEntry(int entry, const AppData& record)
{
    const POINT position = SavedButtonPosition(record);
    const bool stored[] = {
        writeText("App", entry, record.CommandLine),
        writeText("WorkDir", entry, record.WorkDir),
        writeText("Title", entry, record.Title),
        writeInteger("ButtonX", entry, position.x),
        writeInteger("ButtonY", entry, position.y),
        writeText("IconFile", entry, record.IconFile),
        writeInteger("IconIndex", entry, record.IconIndex),
    };
    return std::ranges::all_of(stored, std::identity {});
}

void tellSaveIncomplete(HWND manager)
{
    MessageBox(manager, "Could Not Save Complete Configuration", ProductName, MB_OK);
}

} // namespace

int LoadSettings(HWND manager)
{
    CurrentApp = nullptr;
    int entry = 1;
    for (;; ++entry) {
        ProbedValue commandLine;
        GetPrivateProfileString(Section, EntryKey("App", entry), "+", commandLine, sizeof commandLine, SettingsFile);
        if (commandLine[0] == '+')
            break;
        OwnedAppData record(AllocateAppData());
        CurrentApp = record.get();
        if (!record) {
            MessageBox(manager, "Memory Resources Unavailable To Make Icon", ProductName, MB_OK);
            break;
        }
        readEntry(entry, commandLine, *record);
        if (AppList->Add(record.get()) != 0) {
            CurrentApp = nullptr;
            record.reset();
            MessageBox(manager, "Memory Resources Unavailable to Make Icon", ProductName, MB_OK);
            break;
        }
        const AppData& added = *record.release();
        SendDlgItemMessage(manager, IDC_PROGRAM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added.CommandLine));
        SendMessage(GetParent(manager), UM_CREATEBUTTON, static_cast<WPARAM>(PositionParameter(added.ButtonX)),
            PositionParameter(added.ButtonY));
    }
    return entry - 1;
}

void SaveSettings(HWND manager)
{
    bool complete = WritePrivateProfileString(Section, nullptr, nullptr, SettingsFile) != FALSE;
    if (!complete)
        tellSaveIncomplete(manager);
    for (LONG slot = 0; slot < AppList->Count(); ++slot) {
        if (!writeEntry(static_cast<int>(slot) + 1, *static_cast<const AppData*>(AppList->At(slot)))) {
            tellSaveIncomplete(manager);
            complete = false;
        }
    }
    SettingsChanged = complete ? 0 : 1;
}
