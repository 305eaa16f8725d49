#pragma once
// The program entry: a program's main() hands over to its WinMain through this.

#include <span>

#include "platform/base/types.h"
#include "platform/kernel/module.h"

namespace platform {

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Window classes are not shared between processes here, so a previous instance is reported
// only to programs that ask for detection.
enum class InstanceDetection { None, PerUserAndDisplay };

struct ProgramDescription {
    WinMainFunction winMain;
    std::span<const EmbeddedFile> resources;
    InstanceDetection instanceDetection = InstanceDetection::None;
};

// Registers the program's module, detects a previous instance, and runs WinMain with the
// command line and the normal show command. Returns WinMain's status.
int RunProgram(int argc, char** argv, const ProgramDescription& program);

} // namespace platform
