/*
 * Adds a typing limit and a selection call to the static text object.
 */
#include "platform/owl/edit.h"

#include "platform/base/values/controls.h"
#include "platform/user/messages.h"

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TStatic(parent, resourceId, textLength, module)
{
}

void TEdit::SetupWindow()
{
    TStatic::SetupWindow();
    // A length of 10 allows 9 typed bytes plus the terminating null; zero sends no limit.
    if (TextLen > 0)
        SendMessage(HWindow, EM_LIMITTEXT, TextLen - 1, 0);
}

void TEdit::SetSelection(int start, int end)
{
    SendMessage(HWindow, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}
