#include "launcher/manager/app_entry.h"

#include "launcher/applist/app_data_memory.h"
#include "launcher/applist/array.h"
#include "launcher/applist/settings.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/help/win_help.h"
#include "platform/owl/combo_box.h"
#include "platform/owl/edit.h"
#include "platform/owl/static.h"
#include "platform/shell/drag_drop.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_centring.h"
#include "platform/user/window_class.h"

namespace {

constexpr char SaveQuestion[] = " Something has changed.\nWould you like to save the current settings?";
constexpr BYTE ListCapacity = 10;
constexpr BYTE ListGrowth = 5;

// A window's device context, released when it goes out of scope.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() { ReleaseDC(window_, dc_); }
    // A copy would release the same device context twice.
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

} // namespace

AppEntry::AppEntry(TWindow* parent, LPCSTR templateName)
    : TDialog(parent, templateName),
      ProgramBox(new TComboBox(this, IDC_PROGRAM, ProgramTextLength)),
      TitleEdit(new TEdit(this, IDC_TITLE, TitleTextLength)),
      WorkDirEdit(new TEdit(this, IDC_WORKDIR, WorkDirTextLength)),
      IconFileText(new TStatic(this, IDC_ICONFILE, IconFileTextLength)),
      SelectedIndex(-1)
{
    // The list exists before the window does, so EvInitDialog can load into it and the destructor
    // can rely on it.
    AppList = new ARRAY(ListCapacity, ListGrowth);
}

AppEntry::~AppEntry()
{
    // HELP_QUIT tells the help program that this window is done with it, the counterpart of
    // CmHelp.
    WinHelp(GetHandle(), nullptr, HELP_QUIT, 0);
    // The records go first, while the list can still be used to reach them.
    for (LONG slot = 0; slot < AppList->Count(); ++slot)
        FreeAppData(AppListRecord(slot));
    delete AppList;
    AppList = nullptr;
    // It would otherwise point to a freed record; EvRecreateButton tests it for null.
    CurrentApp = nullptr;
}

const TResponseTable& AppEntry::GetResponseTable() const
{
    // Built once, on the first call; messages not listed here are looked up in the table of
    // TDialog.
    static const TResponseTable table(
        {
            ev::Close(&AppEntry::EvClose),
            ev::Command(IDOK, &AppEntry::CmDone),
            ev::Command(IDCANCEL, &AppEntry::CmDone),
            ev::Command(IDC_DELETE, &AppEntry::CmDelete),
            ev::Command(IDC_ADD, &AppEntry::CmAdd),
            ev::Command(IDC_ICONBTN, &AppEntry::CmIcon),
            ev::Command(IDC_BROWSE, &AppEntry::CmBrowse),
            ev::Command(IDC_HELPBTN, &AppEntry::CmHelp),
            ev::Command(IDC_MODIFY, &AppEntry::CmModify),
            ev::Notify(CBN_SELCHANGE, IDC_PROGRAM, &AppEntry::EvProgramSelChange),
            ev::PaintIcon(&AppEntry::EvPaintIcon),
            ev::Message(UM_BUTTONFOCUS, &AppEntry::EvButtonFocus),
            ev::SysCommand(&AppEntry::EvSysCommand),
            ev::DropFiles(&AppEntry::EvDropFiles),
        },
        &TDialog::ResponseTable());
    return table;
}

bool AppEntry::EvInitDialog(HWND focus)
{
    TDialog::EvInitDialog(focus);
    const HWND dialog = GetHandle();
    // The title's limit is what the user reads, not bytes: 22 characters of any script fit its field.
    SendMessage(TitleEdit->GetHandle(), EM_LIMITCHARACTERS, TitleTextLength - 1, 0);
    // The class icon is what the platform shows for the minimised dialog.
    SetClassLongPtr(dialog, GCW_HICON, reinterpret_cast<std::uintptr_t>(AppIcon));
    SetWindowText(dialog, "Kelvane v2.0");
    DragAcceptFiles(dialog, TRUE);
    platform::CentreOnDesktop(dialog);
    addSystemMenuItems();
    // Desktop buttons write their position to this window while they are dragged.
    ManagerHwnd = dialog;
    // With nothing loaded there is no entry to change or delete, so those commands are disabled
    // and the dialog stays open; otherwise the first entry is shown and the dialog starts
    // minimised.
    if (LoadSettings(dialog) == 0) {
        IconChoice = IconSpec();
        enableEntryCommands(false);
    } else {
        const AppData& first = *AppListRecord(0);
        ProgramBox->SetText(first.CommandLine.c_str());
        showEntry(first);
        ShowWindow(dialog, SW_MINIMIZE);
    }
    // Cleared last, so that nothing done while loading counts as a change by the user.
    SettingsChanged = 0;
    return true;
}

bool AppEntry::CanClose()
{
    if (SettingsChanged == 0)
        return true;
    MessageBeep(0);
    if (MessageBox(GetHandle(), SaveQuestion, ProductName, MB_YESNO) == IDYES) {
        EvSysCommand(CM_SAVEQUIET, TPoint());
        // A save that did not reach the file keeps the launcher, and the changes, for another try.
        if (SettingsChanged != 0)
            return false;
    }
    SettingsChanged = 0;
    return true;
}

void AppEntry::EvClose()
{
    if (!CanClose())
        return;
    PostMessage(GetParent()->GetHandle(), WM_CLOSE, 0, 0);
}

void AppEntry::EvPaintIcon()
{
    // Default painting comes first, so that the icon drawn below ends up on top of it.
    DefaultProcessing();
    const WindowDC dc(GetHandle());
    if (IsIconic(GetHandle()))
        DrawIcon(dc.get(), 2, 2, AppIcon);
}

void AppEntry::CmDone()
{
    SetFocus(GetWindow(GetHandle(), GW_CHILD));
    // The dialog must outlive this command, because its destructor takes AppList and the records
    // with it.
    ShowWindow(GetHandle(), SW_SHOWMINIMIZED);
}

void AppEntry::CmHelp() { WinHelp(GetHandle(), "Kelvane.hlp", HELP_CONTENTS, 0); }

void AppEntry::showEntry(const AppData& record)
{
    // ProgramBox is not set here; a caller that needs the command line shown sets it itself, as
    // EvInitDialog does.
    TitleEdit->SetText(record.Title);
    WorkDirEdit->SetText(record.WorkDir.c_str());
    IconFileText->SetText(record.IconFile.c_str());
    // IconChoice follows the entry on show, so an icon picked for another entry does not linger.
    IconChoice.Index = record.IconIndex;
    CopyToField(IconChoice.File, record.IconFile.view());
    showPosition(record.ButtonX, record.ButtonY);
    showAcceptsFiles(record.DropFiles);
}

void AppEntry::showAcceptsFiles(bool accepts)
{
    CheckDlgButton(GetHandle(), IDC_DROPFILES, accepts ? BST_CHECKED : BST_UNCHECKED);
}

bool AppEntry::acceptsFilesChecked() const { return IsDlgButtonChecked(GetHandle(), IDC_DROPFILES) == BST_CHECKED; }

void AppEntry::showPosition(std::int16_t x, std::int16_t y)
{
    SetDlgItemInt(GetHandle(), IDC_XPOS, static_cast<UINT>(x), TRUE);
    SetDlgItemInt(GetHandle(), IDC_YPOS, static_cast<UINT>(y), TRUE);
}

void AppEntry::enableEntryCommands(bool enable)
{
    // Both commands act on an existing entry; Add needs none and is left alone.
    EnableWindow(GetDlgItem(GetHandle(), IDC_MODIFY), enable ? TRUE : FALSE);
    EnableWindow(GetDlgItem(GetHandle(), IDC_DELETE), enable ? TRUE : FALSE);
}
