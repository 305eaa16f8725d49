#pragma once
// Program modules: each running program (and each program that a test drives) is a module
// with a program file path and the resources embedded in it by the build; and what a running
// program asks of the kernel for itself: procedure instances and its handle count.

#include <cstddef>
#include <span>
#include <string>

#include "platform/base/types.h"

namespace platform {

// One file embedded by the build (a resource script or an icon file), named by its file name.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

struct ModuleDescription {
    std::string programPath;                 // full path of the program file
    std::span<const EmbeddedFile> resources; // the module's resource script and the files it names
};

// Makes a module known to the platform and returns its instance handle. Registering the same
// program path again returns the existing instance.
HINSTANCE RegisterModule(ModuleDescription description);

// The module behind an instance handle, or null.
const ModuleDescription* FindModule(HINSTANCE instance);

} // namespace platform

// A null instance names the running program: its file's path as the system has it.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

// Procedure instances. Every call of a dialog procedure here already runs with the program's
// own data, so a procedure instance is the procedure itself and needs no freeing.
DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE instance);

// The host has no per-task limit on open files: the requested count is granted as it is.
UINT SetHandleCount(UINT count);
