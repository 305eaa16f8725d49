/*
 * Reads and writes a label's text directly through HWindow and keeps no copy, so the text can be
 * set only once the window exists.
 */
#include "platform/owl/static.h"

#include "platform/user/window.h"

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TControl(parent, resourceId, module), TextLen(textLength)
{
}

void TStatic::SetText(LPCSTR text) { SetWindowText(HWindow, text); }

int TStatic::GetText(LPSTR buffer, int maxChars) { return GetWindowText(HWindow, buffer, maxChars); }

int TStatic::GetTextLen() { return GetWindowTextLength(HWindow); }

void TStatic::Clear() { SetText(""); }
