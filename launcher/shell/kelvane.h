/*
 * Adds one step to the framework's application class: InitMainWindow, which supplies the
 * launcher's own main window.
 */
#pragma once
// The launcher's application object.

#include "platform/owl/application.h"

class TKelvane : public TApplication {
public:
    TKelvane(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand);
    ~TKelvane() override;

protected:
    void InitMainWindow() override;
};
