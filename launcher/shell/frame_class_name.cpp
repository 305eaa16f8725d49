/*
 * Joins the module's base name and a suffix in a static buffer, whose first byte tells whether
 * that is already done.
 */
#include "launcher/shell/frame_class_name.h"

#include <cstring>

#include "launcher/applist/path_parts.h"
#include "platform/kernel/module.h"

namespace {

// Eight characters, "Window" and the NUL take 15 bytes.
char ClassNameBuffer[16] = "";

} // namespace

LPCSTR FrameClassName(HINSTANCE module)
{
    if (ClassNameBuffer[0])
        return ClassNameBuffer;
    char programFile[80] = "";
    GetModuleFileName(module, programFile, sizeof programFile);
    char baseName[9];
    SplitPathParts(programFile, nullptr, nullptr, baseName, nullptr);
    std::strcpy(ClassNameBuffer, baseName);
    std::strcat(ClassNameBuffer, "Window");
    return ClassNameBuffer;
}
