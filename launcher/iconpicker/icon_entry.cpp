#include "launcher/iconpicker/icon_entry.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "launcher/applist/open_file_record.h"
#include "launcher/iconpicker/icon_picker_ids.h"
#include "launcher/iconpicker/my_static.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/kernel/file_search.h"
#include "platform/owl/edit.h"
#include "platform/shell/extract_icon.h"
#include "platform/user/dialog.h"
#include "platform/user/icon.h"
#include "platform/user/message_box.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_centring.h"

namespace {

constexpr UINT FileFieldLength = PathBufferSize;
constexpr UINT PreviewTextLength = 50;

bool FileExists(LPCSTR file)
{
    OFSTRUCT found;
    // OF_EXIST opens the file and closes it at once, so no handle is left to release.
    return OpenFile(file, &found, OF_EXIST) != HFILE_ERROR;
}

} // namespace

int IconCount(LPCSTR file)
{
    const HICON count = ExtractIcon(AppInstance, file, static_cast<UINT>(-1));
    return static_cast<int>(reinterpret_cast<std::intptr_t>(count));
}

IconEntry::IconEntry(TWindow* parent, LPCSTR templateName, IconSpec* spec)
    : TDialog(parent, templateName),
      FileEdit(new TEdit(this, IDC_ICONPATH, FileFieldLength)),
      PreviewCtl(new MyStatic(this, IDC_ICONPREVIEW, PreviewTextLength)),
      Spec(spec),
      PickIndex(spec->Index)
{
    CopyToField(PickFile, spec->File);
}

IconEntry::~IconEntry() { setPreviewIcon(nullptr); }

const TResponseTable& IconEntry::GetResponseTable() const
{
    static const TResponseTable table(
        {
            ev::Command(IDOK, &IconEntry::CmOk),
            ev::Command(IDCANCEL, &IconEntry::CmCancel),
            ev::Command(IDC_ICONBROWSE, &IconEntry::CmBrowseIcon),
            ev::Command(IDC_SELECT, &IconEntry::CmSelect),
            ev::Command(IDC_NEXTICON, &IconEntry::CmNextIcon),
            ev::Command(IDC_PREVICON, &IconEntry::CmPrevIcon),
        },
        &TDialog::ResponseTable());
    return table;
}

bool IconEntry::EvInitDialog(HWND focus)
{
    TDialog::EvInitDialog(focus);
    platform::CentreOnDesktop(GetHandle());
    FileEdit->SetText(PickFile);
    if (PickIndex < 0) {
        setPreviewIcon(nullptr);
        return true;
    }
    IconCount = static_cast<std::int16_t>(::IconCount(PickFile));
    CopyToField(ExaminedFile, PickFile);
    showNumber(IDC_ICONCOUNT, IconCount);
    if (PickIndex > IconCount - 1)
        PickIndex = 0;
    showNumber(IDC_ICONINDEX, PickIndex);
    previewPickedIcon();
    return true;
}

void IconEntry::CmSelect()
{
    PickIndex = 0;
    takeFileField();
    if (!FileExists(PickFile)) {
        MessageBeep(0);
        return;
    }
    const int count = ::IconCount(PickFile);
    if (count == 0) {
        showNoIcons();
        return;
    }
    IconCount = static_cast<std::int16_t>(count);
    CopyToField(ExaminedFile, PickFile);
    showNumber(IDC_ICONCOUNT, IconCount);
    showNumber(IDC_ICONINDEX, PickIndex);
    previewPickedIcon();
}

void IconEntry::CmNextIcon()
{
    // With 5 icons the last index is 4: 4 + 1 >= 5 beeps and stays there, without wrapping to 0.
    if (PickIndex + 1 >= IconCount) {
        MessageBeep(0);
        return;
    }
    ++PickIndex;
    showNumber(IDC_ICONINDEX, PickIndex);
    previewPickedIcon();
}

void IconEntry::CmPrevIcon()
{
    if (PickIndex - 1 < 0) {
        MessageBeep(0);
        return;
    }
    --PickIndex;
    showNumber(IDC_ICONINDEX, PickIndex);
    previewPickedIcon();
}

void IconEntry::CmBrowseIcon()
{
    char directory[PathBufferSize];
    CurrentDirectory(directory);
    FillOpenFileName(GetHandle(), IconFileFilter, PickFile, directory, nullptr);
    if (!GetOpenFileName(&OpenFileRecord))
        return;
    // The field must be set before CmSelect, which copies the field back into PickFile.
    FileEdit->SetText(PickFile);
    CmSelect();
}

void IconEntry::CmOk()
{
    takeFileField();
    if (!FileExists(PickFile)) {
        MessageBeep(0);
        showNumber(IDC_ICONCOUNT, 0);
        showNumber(IDC_ICONINDEX, 0);
        return;
    }
    const int count = ::IconCount(PickFile);
    if (count == 0) {
        showNoIcons();
        return;
    }
    // The index chosen belongs to the file examined last; a file typed since gives its first
    // icon, or the same index when it has that many.
    if (std::strcmp(PickFile, ExaminedFile) != 0 && (PickIndex < 0 || PickIndex >= count))
        PickIndex = 0;
    Spec->Index = PickIndex;
    CopyToField(Spec->File, PickFile);
    CloseWindow(IDOK);
}

void IconEntry::CmCancel() { CloseWindow(IDCANCEL); }

void IconEntry::previewPickedIcon()
{
    setPreviewIcon(ExtractIcon(AppInstance, PickFile, static_cast<UINT>(PickIndex)));
    InvalidateRect(PreviewCtl->GetHandle(), nullptr, TRUE);
    // The preview draws no text: its text is what a screen reader calls it.
    const std::string name = "Icon " + std::to_string(PickIndex + 1) + " of " + std::to_string(IconCount);
    SetWindowText(PreviewCtl->GetHandle(), name.c_str());
}

void IconEntry::setPreviewIcon(HICON icon)
{
    // PreviewIcon owns its handle, so the old icon is destroyed before it is overwritten; passing
    // null just empties the preview.
    if (PreviewIcon)
        DestroyIcon(PreviewIcon);
    PreviewIcon = icon;
}

void IconEntry::showNumber(int id, int value) { SetDlgItemInt(GetHandle(), id, static_cast<UINT>(value), TRUE); }

void IconEntry::showNoIcons()
{
    MessageBeep(0);
    MessageBox(GetHandle(), "There are no icons in this file", ProductName, MB_OK);
    showNumber(IDC_ICONCOUNT, 0);
    showNumber(IDC_ICONINDEX, 0);
}

void IconEntry::takeFileField() { FileEdit->GetText(PickFile, sizeof PickFile); }
