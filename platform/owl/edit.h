#pragma once
// An edit control object. When the dialog initialises, the field is limited to
// textLength - 1 typed bytes.

#include "platform/owl/static.h"

class TEdit : public TStatic {
public:
    TEdit(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module = nullptr);

    // Selects from start to end; the caret goes to end.
    void SetSelection(int start, int end);

protected:
    void SetupWindow() override;
};
