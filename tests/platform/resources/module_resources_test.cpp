// A module's resource scripts are read once, when first asked for; a faulty script is
// reported on stderr with its file and line and yields nothing.

#include "platform/resources/module_resources.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/module.h"

namespace {

platform::EmbeddedFile Embedded(const char* name, const char* text)
{
    return {name, reinterpret_cast<const unsigned char*>(text), std::strlen(text)};
}

TEST(ModuleResources, FaultyScriptIsReportedOnceWithFileAndLineAndOtherScriptsStillServe)
{
    static const platform::EmbeddedFile files[] = {
        Embedded("broken.rc", "// first line\nBAD DIALOG 0, 0, 10, 10\nSTYLE WS_NOSUCH\nBEGIN\nEND\n"),
        Embedded("good.rc", "GOOD DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"),
    };
    const HINSTANCE instance = platform::RegisterModule({"/opt/test/faulty", files});

    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::FindDialogTemplate(instance, "BAD"), nullptr);
    EXPECT_NE(platform::FindDialogTemplate(instance, "GOOD"), nullptr);
    EXPECT_EQ(platform::FindDialogTemplate(instance, "BAD"), nullptr);
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(report, "broken.rc:3: error: unknown style 'WS_NOSUCH'\n");
}

} // namespace
