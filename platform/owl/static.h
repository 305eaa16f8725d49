#pragma once
// A static control object: a label whose text the program sets and reads.

#include "platform/owl/control.h"

class TStatic : public TControl {
public:
    // textLength counts the terminating NUL: the longest text is textLength - 1 characters.
    TStatic(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module = nullptr);

    void SetText(LPCSTR text);
    // Copies at most maxChars - 1 bytes, cut on a character boundary, and a NUL; returns the
    // bytes copied.
    int GetText(LPSTR buffer, int maxChars);
    int GetTextLen();
    void Clear();
    UINT GetTextLength() const { return TextLen; }

protected:
    UINT TextLen;
};
