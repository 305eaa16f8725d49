#pragma once
// A control object of the class library, attached to the dialog template's control with its
// identifier when the dialog initialises; its messages then pass through its response table
// before the control's own processing. control.cpp holds its code and that of the static and
// edit objects built on it (static.h, edit.h).

#include "platform/owl/window.h"

class TControl : public TWindow {
public:
    TControl(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    // Attaches the object to the parent dialog's control and runs SetupWindow; false when the
    // parent has no window or no such control.
    bool Create() override;
    int GetId() const { return resourceId_; }

private:
    int resourceId_;
};
