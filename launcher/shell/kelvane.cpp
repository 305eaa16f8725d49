#include "launcher/shell/kelvane.h"

#include "launcher/shell/main_window.h"
#include "platform/kernel/module.h"

TKelvane::TKelvane(LPCSTR name, HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand)
    : TApplication(name, instance, previousInstance, commandLine, showCommand)
{
}

TKelvane::~TKelvane() = default;

void TKelvane::InitMainWindow()
{
    SetHandleCount(127);
    SetMainWindow(new TMainWindow(nullptr, "Kelvane"));
}
