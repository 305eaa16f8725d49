/*
 * Drives a combo box by sending CB_ messages to its window, and reaches the edit field through the
 * window text functions. The control holds the list, the selection and the text, while the object
 * keeps only the length limit, so the calls need an attached window. Results are the control's
 * own, narrowed to int.
 */
#include "platform/owl/combo_box.h"

#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

// Cuts the index to 16 bits without sign extension: -1 travels as 0xFFFF, and 65536 would wrap to
// 0.
WPARAM indexParameter(int index) { return static_cast<WPARAM>(static_cast<WORD>(index)); }

LPARAM textParameter(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

} // namespace

TComboBox::TComboBox(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TControl(parent, resourceId, module), TextLen(textLength)
{
}

void TComboBox::SetupWindow()
{
    TControl::SetupWindow();
    // One byte is kept for the terminating null: a length of 20 allows 19 typed bytes. Zero sends
    // no limit, which also keeps the unsigned subtraction from wrapping.
    if (TextLen > 0)
        SendMessage(HWindow, CB_LIMITTEXT, TextLen - 1, 0);
}

int TComboBox::AddString(LPCSTR text)
{
    return static_cast<int>(SendMessage(HWindow, CB_ADDSTRING, 0, textParameter(text)));
}

int TComboBox::InsertString(LPCSTR text, int index)
{
    return static_cast<int>(SendMessage(HWindow, CB_INSERTSTRING, indexParameter(index), textParameter(text)));
}

int TComboBox::DeleteString(int index)
{
    return static_cast<int>(SendMessage(HWindow, CB_DELETESTRING, indexParameter(index), 0));
}

void TComboBox::ClearList() { SendMessage(HWindow, CB_RESETCONTENT, 0, 0); }

int TComboBox::GetCount() { return static_cast<int>(SendMessage(HWindow, CB_GETCOUNT, 0, 0)); }

int TComboBox::GetSelIndex() { return static_cast<int>(SendMessage(HWindow, CB_GETCURSEL, 0, 0)); }

int TComboBox::SetSelIndex(int index)
{
    return static_cast<int>(SendMessage(HWindow, CB_SETCURSEL, indexParameter(index), 0));
}

int TComboBox::GetString(LPSTR buffer, int index)
{
    // No buffer size travels with the message, so the caller needs room for GetStringLen(index) +
    // 1 bytes.
    return static_cast<int>(
        SendMessage(HWindow, CB_GETLBTEXT, indexParameter(index), reinterpret_cast<LPARAM>(buffer)));
}

int TComboBox::GetStringLen(int index)
{
    return static_cast<int>(SendMessage(HWindow, CB_GETLBTEXTLEN, indexParameter(index), 0));
}

int TComboBox::FindString(LPCSTR text, int indexStart)
{
    return static_cast<int>(SendMessage(HWindow, CB_FINDSTRING, indexParameter(indexStart), textParameter(text)));
}

int TComboBox::SetSelString(LPCSTR text, int indexStart)
{
    return static_cast<int>(SendMessage(HWindow, CB_SELECTSTRING, indexParameter(indexStart), textParameter(text)));
}

// The split between control and class library: the control selects by prefix
// (CB_SELECTSTRING) and sets its edit field (WM_SETTEXT); this helper combines the two.
void TComboBox::SetText(LPCSTR text)
{
    // Every entry begins with the empty text: emptying the field must not select the first one.
    if (text && *text && SetSelString(text, -1) >= 0)
        return;
    // Reached for null or empty text, or when no entry has the prefix: with the single entry
    // "Alpha", "al" selects it above, while "x" is put in the field here.
    SetWindowText(HWindow, text ? text : "");
    SetEditSel(0, -1);
}

int TComboBox::GetText(LPSTR buffer, int maxChars) { return GetWindowText(HWindow, buffer, maxChars); }

int TComboBox::GetTextLen() { return GetWindowTextLength(HWindow); }

void TComboBox::Clear() { SetText(""); }

int TComboBox::SetEditSel(int start, int end)
{
    // Start goes in the low word and end in the high word; an end of -1 becomes 0xFFFF, which
    // selects through the last character.
    return static_cast<int>(
        SendMessage(HWindow, CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end))));
}
