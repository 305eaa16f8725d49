// The manager dialog's editing commands: showing the selected entry, following the focused
// desktop button, Browse, Icon, Add, Modify and Delete. They keep the records of AppList, the
// entries of the program list and the desktop buttons in step.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/applist/button_position.h"
#include "launcher/applist/command_line.h"
#include "launcher/applist/file_checks.h"
#include "launcher/applist/open_file_record.h"
#include "launcher/applist/path_field.h"
#include "launcher/applist/path_parts.h"
#include "launcher/applist/program_names.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/buttons/dropped_files.h"
#include "launcher/iconpicker/icon_entry.h"
#include "launcher/manager/app_entry.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/text.h"
#include "platform/base/values/message_boxes.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/edit.h"
#include "platform/owl/static.h"
#include "platform/shell/parameter_quoting.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

constexpr std::int16_t NewButtonPosition = 10;
// CmAdd shows this both when no record can be allocated and when the list refuses to take one.
constexpr char NoMemory[] = "Memory Resources Unavailable To Make Icon";

// The title field's text as the editing commands store it: at most 22 characters.
void TakeTitle(TEdit& field, char (&title)[TitleFieldSize])
{
    // The buffer limits the text by bytes, the cut by characters. CutToCharacters returns the part
    // to keep, and its size is where the new end is written.
    field.GetText(title, TitleFieldSize);
    title[platform::CutToCharacters(title, StoredTitleCharacters).size()] = '\0';
}

// A control's text into a record's field.
void TakeText(TStatic& control, PathField& field)
{
    char text[PathBufferSize];
    control.GetText(text, PathBufferSize);
    CopyToField(field, text);
}

// The icon-file field's text; one of only blanks (the field's text before any entry was shown)
// names no file, so it is taken as empty.
void TakeIconFile(TStatic& control, char (&iconFile)[PathBufferSize])
{
    control.GetText(iconFile, PathBufferSize);
    if (std::string_view(iconFile).find_first_not_of(" \t") == std::string_view::npos)
        iconFile[0] = '\0';
}

} // namespace

void AppEntry::EvProgramSelChange()
{
    // SelectedIndex serves both the program list and AppList, so the two must keep the same order.
    // It is negative when nothing is selected, which is what Modify and Delete test before they
    // touch a record.
    SelectedIndex = static_cast<std::int16_t>(ProgramBox->GetSelIndex());
    if (SelectedIndex < 0) {
        showAcceptsFiles(false);
        MessageBeep(0);
        return;
    }
    showEntry(*AppListRecord(SelectedIndex));
}

LRESULT AppEntry::EvButtonFocus(WPARAM button, LPARAM)
{
    // Selecting an entry from code sends the dialog no selection-change notification, so the
    // handler is called directly to set SelectedIndex and fill the fields.
    ProgramBox->SetSelIndex(ButtonRecordIndex(reinterpret_cast<HWND>(button)));
    EvProgramSelChange();
    return 1;
}

void AppEntry::CmBrowse()
{
    char directory[PathBufferSize];
    CurrentDirectory(directory);
    // The buffer is both input and result of the file dialog: empty, it proposes no file.
    // Cancelling leaves every field as it was.
    char path[PathBufferSize] = "";
    FillOpenFileName(GetHandle(), ProgramFilter, path, directory, nullptr);
    if (GetOpenFileName(&OpenFileRecord))
        fillFromProgram(path);
}

void AppEntry::EvDropFiles(HDROP drop)
{
    const std::vector<std::string> files = TakeDroppedFiles(drop);
    if (files.empty())
        return;
    // A path longer than the program field holds is one Browse could not have given.
    if (files.front().size() >= PathBufferSize) {
        MessageBeep(0);
        return;
    }
    fillFromProgram(files.front().c_str());
}

void AppEntry::fillFromProgram(LPCSTR path)
{
    showProgram(platform::QuotedProgram(path));
    char title[TitleFieldSize];
    DefaultTitle(path, title);
    TitleEdit->SetText(title);
    char workDir[PathBufferSize];
    ProgramDirectory(path, workDir);
    WorkDirEdit->SetText(workDir);
    char source[PathBufferSize];
    chooseIconSource(path, path, source);
}

void AppEntry::showProgram(const std::string& program)
{
    // Only an entry that is exactly this program is chosen: one that merely begins with it (the
    // program with parameters, or a longer name) would have Add store another program.
    for (int index = 0; index < ProgramBox->GetCount(); ++index) {
        std::string entry(static_cast<std::size_t>(ProgramBox->GetStringLen(index)), '\0');
        ProgramBox->GetString(entry.data(), index);
        if (entry == program) {
            ProgramBox->SetSelIndex(index);
            return;
        }
    }
    SetWindowText(ProgramBox->GetHandle(), program.c_str());
    ProgramBox->SetEditSel(0, -1);
}

void AppEntry::CmIcon()
{
    // The picker edits a copy, so leaving it by anything but OK keeps the earlier choice.
    IconSpec spec = IconChoice;
    IconEntry picker(this, "DIALOG_2", &spec);
    if (picker.Execute() != IDOK)
        return;
    IconChoice = spec;
    IconFileText->SetText(IconChoice.File);
}

void AppEntry::CmAdd()
{
    char commandLine[PathBufferSize];
    char program[PathBufferSize];
    if (!takeCommandLine(commandLine, program))
        return;
    OwnedAppData record(AllocateAppData());
    if (!record || AppList->Add(record.get()) != 0) {
        MessageBox(GetHandle(), NoMemory, ProductName, MB_OK);
        return;
    }
    AppData& added = *record.release();
    CurrentApp = &added;
    CopyToField(added.CommandLine, commandLine);
    added.ButtonX = NewButtonPosition;
    added.ButtonY = NewButtonPosition;
    ProgramBox->AddString(added.CommandLine.c_str());
    TakeText(*WorkDirEdit, added.WorkDir);

    char title[TitleFieldSize];
    TakeTitle(*TitleEdit, title);
    if (title[0] == '\0') {
        DefaultTitle(program, title);
        TitleEdit->SetText(title);
    }
    CopyToField(added.Title, title);

    char iconFile[PathBufferSize];
    TakeIconFile(*IconFileText, iconFile);
    if (iconFile[0] == '\0')
        chooseIconSource(program, program, iconFile);
    CopyToField(added.IconFile, iconFile);
    added.IconIndex = IconChoice.Index;
    added.DropFiles = acceptsFilesChecked();

    enableEntryCommands(true);
    SettingsChanged = 1;
    SendMessage(GetParent()->GetHandle(), UM_CREATEBUTTON, NewButtonPosition, NewButtonPosition);
}

void AppEntry::CmModify()
{
    if (SelectedIndex < 0) {
        MessageBeep(0);
        return;
    }
    AppData& record = *AppListRecord(SelectedIndex);
    CurrentApp = &record;
    char commandLine[PathBufferSize];
    char program[PathBufferSize];
    if (!takeCommandLine(commandLine, program))
        return;

    ProgramBox->InsertString(commandLine, SelectedIndex);
    ProgramBox->DeleteString(SelectedIndex + 1);
    CopyToField(record.CommandLine, commandLine);
    TakeTitle(*TitleEdit, record.Title);
    TakeText(*WorkDirEdit, record.WorkDir);
    record.IconIndex = IconChoice.Index;
    char iconFile[PathBufferSize];
    TakeIconFile(*IconFileText, iconFile);
    CopyToField(record.IconFile, iconFile);
    record.DropFiles = acceptsFilesChecked();
    record.overlong.reset();
    SettingsChanged = 1;

    // The new button takes the old one's place; a record whose button could not be made
    // keeps the position last asked for.
    const POINT position = SavedButtonPosition(record);
    PostMessage(GetParent()->GetHandle(), UM_RECREATEBUTTON, static_cast<WPARAM>(PositionParameter(position.x)),
        PositionParameter(position.y));
}

void AppEntry::CmDelete()
{
    if (SelectedIndex < 0) {
        MessageBeep(0);
        return;
    }
    AppData* record = AppListRecord(SelectedIndex);
    // The pointer to the button lives in the record, so the button goes before the record is
    // freed. Deleting a null pointer does nothing, which covers a record without a button.
    delete record->Button;
    // A re-creation Modify posted for this record must not find it after it is freed.
    if (CurrentApp == record)
        CurrentApp = nullptr;
    FreeAppData(record);
    // The record's slot and its program entry go at the same index, or later selections would show
    // the wrong record.
    AppList->RemoveAt(static_cast<DWORD>(SelectedIndex));
    ProgramBox->DeleteString(SelectedIndex);

    ProgramBox->Clear();
    TitleEdit->SetText("");
    WorkDirEdit->SetText("");
    IconFileText->SetText("");
    showPosition(0, 0);
    showAcceptsFiles(false);
    if (AppList->Count() == 0) {
        CurrentApp = nullptr;
        enableEntryCommands(false);
    }
    IconChoice = IconSpec();
    SettingsChanged = 1;

    // The entry before the deleted one is selected next: deleting index 3 selects 2. Deleting
    // index 0 gives -1, which selects nothing, and the handler is skipped so that the fields stay
    // cleared and no beep sounds.
    --SelectedIndex;
    ProgramBox->SetSelIndex(SelectedIndex);
    if (SelectedIndex >= 0)
        EvProgramSelChange();
}

bool AppEntry::takeCommandLine(char (&commandLine)[PathBufferSize], char (&program)[PathBufferSize])
{
    ProgramBox->GetText(commandLine, PathBufferSize);
    ProgramFromCommandLine(commandLine, program);
    // The program is looked for as its button will start it: in the working directory entered.
    char directory[PathBufferSize];
    WorkDirEdit->GetText(directory, PathBufferSize);
    return CheckFileExists(GetHandle(), program, directory) != FALSE;
}

void AppEntry::chooseIconSource(LPCSTR programPath, LPCSTR fallback, char (&source)[PathBufferSize])
{
    char extension[ExtensionSize];
    SplitPathParts(programPath, nullptr, nullptr, nullptr, extension);
    // The lookup takes the extension without its dot: ".txt" is passed as "txt", and a file
    // without an extension passes an empty string.
    const LPCSTR letters = extension[0] == '.' ? extension + 1 : extension;
    if (!AssociatedProgram(letters, source))
        CopyToField(source, fallback);
    // A source without icons clears the field and the choice together, yet source keeps the path
    // for the caller.
    if (IconCount(source) == 0) {
        IconFileText->SetText("");
        IconChoice = IconSpec();
        return;
    }
    IconFileText->SetText(source);
    IconChoice.Index = 0;
    CopyToField(IconChoice.File, source);
}
