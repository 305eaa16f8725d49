/*
 * Registers the dialog class and the five control classes under their fixed names, each with its
 * own window procedure. It must run before a window of one of these classes is created.
 */
#include "platform/user/controls/system_classes.h"

#include <cstdint>

#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/controls/button.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/cursor.h"
#include "platform/user/dialog.h"
#include "platform/user/window_class.h"

namespace platform {
namespace {

void registerClass(LPCSTR name, WNDPROC procedure, UINT style, LPCSTR cursor, HBRUSH background)
{
    WNDCLASS windowClass;
    // CS_GLOBALCLASS lets modules other than the registering one create windows of the class.
    windowClass.style = style | CS_GLOBALCLASS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursor(nullptr, cursor);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClass(&windowClass);
}

} // namespace

void RegisterSystemClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Only the dialog class gets a brush. The controls pass null, so DefWindowProc erases nothing
    // for them and their background is left to their own painting.
    const auto windowBrush = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    registerClass(DialogClassName, &DefDlgProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW, windowBrush);
    registerClass("BUTTON", &ButtonProcedure, 0, IDC_ARROW, nullptr);
    registerClass("STATIC", &StaticProcedure, 0, IDC_ARROW, nullptr);
    registerClass("EDIT", &EditProcedure, CS_DBLCLKS, IDC_IBEAM, nullptr);
    registerClass("COMBOBOX", &ComboBoxProcedure, CS_DBLCLKS, IDC_ARROW, nullptr);
    registerClass("LISTBOX", &ListBoxProcedure, CS_DBLCLKS, IDC_ARROW, nullptr);
}

} // namespace platform
