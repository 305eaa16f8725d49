#include "platform/owl/control.h"

#include "platform/base/values/controls.h"
#include "platform/owl/edit.h"
#include "platform/owl/static.h"
#include "platform/user/messages.h"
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

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TControl(parent, resourceId, module), TextLen(textLength)
{
}

void TStatic::SetText(LPCSTR text) { SetWindowText(HWindow, text); }

int TStatic::GetText(LPSTR buffer, int maxChars) { return GetWindowText(HWindow, buffer, maxChars); }

int TStatic::GetTextLen() { return GetWindowTextLength(HWindow); }

void TStatic::Clear() { SetText(""); }

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TStatic(parent, resourceId, textLength, module)
{
}

void TEdit::SetupWindow()
{
    TStatic::SetupWindow();
    if (TextLen > 0)
        SendMessage(HWindow, EM_LIMITTEXT, TextLen - 1, 0);
}

void TEdit::SetSelection(int start, int end)
{
    SendMessage(HWindow, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}
