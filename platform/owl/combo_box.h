#pragma once
// A combo box object: its list and its edit field. When the dialog initialises, the edit
// field is limited to textLength - 1 typed bytes.

#include "platform/owl/control.h"

class TComboBox : public TControl {
public:
    TComboBox(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module = nullptr);

    // The list. Indices count from 0; results below 0 are CB_ERR.
    int AddString(LPCSTR text);
    int InsertString(LPCSTR text, int index);
    int DeleteString(int index);
    void ClearList();
    int GetCount();
    int GetSelIndex();
    // Selects an entry and shows it in the edit field; -1 clears both, another index outside
    // the list only the selection.
    int SetSelIndex(int index);
    // Copies entry index into buffer, which must be large enough; returns its length.
    int GetString(LPSTR buffer, int index);
    int GetStringLen(int index);
    // The first entry after indexStart (-1: from the top) that begins with text, ignoring case.
    int FindString(LPCSTR text, int indexStart);
    // Selects that entry and shows it in the edit field.
    int SetSelString(LPCSTR text, int indexStart);

    // The edit field.
    // Selects the first entry that begins with text (searching from the top) and shows its
    // full text; when none does, puts the text in the edit field, all of it selected. An
    // empty text only empties the edit field.
    void SetText(LPCSTR text);
    int GetText(LPSTR buffer, int maxChars);
    int GetTextLen();
    void Clear();
    int SetEditSel(int start, int end);
    UINT GetTextLength() const { return TextLen; }

protected:
    void SetupWindow() override;

    UINT TextLen;
};
