// The launcher's class name: the program file's base name (at most 8 characters, as the host
// reports it) followed by "Window", worked out once per run.
#include "launcher/shell/frame_class_name.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/kernel/module.h"

namespace {

HINSTANCE moduleAt(const char* path) { return platform::RegisterModule(platform::ModuleDescription{path, {}}); }

// The name is kept for the whole process, so each case runs in a child process of its own.
void expectClassName(const char* programPath, const char* expected)
{
    EXPECT_EXIT(
        {
            const bool matches = std::strcmp(FrameClassName(moduleAt(programPath)), expected) == 0;
            std::exit(matches ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << programPath;
}

TEST(FrameClassName, IsTheBaseNameCutToEightCharactersAndWindow)
{
    expectClassName("C:\\KELVANE\\KELVANE.EXE", "KELVANEWindow");
    expectClassName("/usr/local/bin/kelvane", "kelvaneWindow");
    expectClassName("/opt/launch/abcdefgh", "abcdefghWindow");
    expectClassName("/opt/launch/averylongprogramname.bin", "averylonWindow");
}

TEST(FrameClassName, IsWorkedOutOncePerRun)
{
    EXPECT_EXIT(
        {
            const char* first = FrameClassName(moduleAt("/opt/a/first"));
            const char* second = FrameClassName(moduleAt("/opt/b/second"));
            std::exit(first == second && std::strcmp(second, "firstWindow") == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
