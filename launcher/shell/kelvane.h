#pragma once
// The launcher's application object and its entry point.

#include "platform/owl/application.h"

class TKelvane : public TApplication {
public:
    TKelvane(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand);
    ~TKelvane() override;

protected:
    void InitMainWindow() override;
};

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
