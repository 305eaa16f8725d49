/*
 * Binds to a control that the dialog template already made instead of creating a window, so the
 * parent's window must exist before Create.
 */
#include "platform/owl/control.h"

#include "platform/user/window.h"

TControl::TControl(TWindow* parent, int resourceId, HINSTANCE module)
    : TWindow(parent, nullptr, module), resourceId_(resourceId)
{
    Attr.Id = resourceId;
}

bool TControl::Create()
{
    if (HWindow)
        return true;
    const HWND control = Parent ? GetDlgItem(Parent->GetHandle(), resourceId_) : nullptr;
    if (!control)
        return false;
    AttachHandle(control);
    SetupWindow();
    return true;
}
