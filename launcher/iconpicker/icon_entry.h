#pragma once
// The icon picker: a modal dialog in which the user chooses one icon of a program, library or
// icon file, previewing the file's icons one at a time. It works on the caller's IconSpec and
// writes it only when it ends with IDOK.

#include <cstdint>

#include "launcher/applist/fixed_text.h"
#include "launcher/applist/icon_spec.h"
#include "platform/base/types.h"
#include "platform/owl/dialog.h"

class TEdit;
class MyStatic;

// How many icons a file holds, as the icon service counts them: 0 for a file without icons, or
// no such file.
int IconCount(LPCSTR file);

class IconEntry : public TDialog {
public:
    IconEntry(TWindow* parent, LPCSTR templateName, IconSpec* spec);
    // Releases the icon the preview showed last.
    ~IconEntry() override;

protected:
    bool EvInitDialog(HWND focus) override;
    const TResponseTable& GetResponseTable() const override;

    void CmOk();
    void CmCancel();
    void CmBrowseIcon();
    void CmSelect();
    void CmNextIcon();
    void CmPrevIcon();

private:
    // PreviewIcon becomes icon PickIndex of PickFile (none when there is no such icon); the
    // icon it showed before is released.
    void previewPickedIcon();
    void setPreviewIcon(HICON icon);
    void showNumber(int id, int value);
    void showNoIcons();
    void takeFileField();

    TEdit* FileEdit;
    MyStatic* PreviewCtl;
    IconSpec* Spec;
    std::int16_t IconCount = 0;
    std::int16_t PickIndex;
    char PickFile[PathBufferSize];
    char ExaminedFile[PathBufferSize] = ""; // the file IconCount counts the icons of
};
