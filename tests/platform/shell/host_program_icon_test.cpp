// ExtractIcon on host programs, which carry no icons: the desktop's icon for them comes from
// their desktop entry or from the icon theme by their name. The theme icon used is the one of the
// tests' own icon theme (fixtures/xdg-data, the only data folder a test sees).

#include <cstdint>
#include <filesystem>
#include <string>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/shell/extract_icon.h"
#include "platform/user/icon.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// The name serves three ways below: as a program's file name, as a plain file's name and as an
// Icon value, and it has to match an icon in the tests' own theme.
const std::string themedName = "themed-sample";
const std::string picture = (fs::path(TEST_SOURCE_DIR) / "fixtures" / "icons" / "picture.png").string();

// Index -1 makes ExtractIcon return the number of icons in place of a handle, so the result is
// read as an integer and must not go to DestroyIcon.
std::uintptr_t IconCount(const std::string& file)
{
    return reinterpret_cast<std::uintptr_t>(ExtractIcon(nullptr, file.c_str(), static_cast<UINT>(-1)));
}

std::string MakeProgram(const ScratchDirectory& scratch, const std::string& name)
{
    const auto path = scratch / name;
    WriteTextFile(path, "#!/bin/sh\nexit 0\n");
    // The execute permission is what makes this a program: the same name without it counts no
    // icons in the plain-file test.
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// The entry's id comes from its file name, and dataDirectory must be the folder an XDG variable
// names. The body follows the group header directly, so each of its lines brings its own newline.
void WriteDesktopEntry(const fs::path& dataDirectory, const std::string& name, const std::string& body)
{
    fs::create_directories(dataDirectory / "applications");
    WriteTextFile(dataDirectory / "applications" / (name + ".desktop"), "[Desktop Entry]\nType=Application\n" + body);
}

TEST(HostProgramIcon, ThemeIconByTheProgramsName)
{
    const ScratchDirectory scratch;
    const auto program = MakeProgram(scratch, themedName);
    ASSERT_EQ(IconCount(program), 1u);
    const HICON icon = ExtractIcon(nullptr, program.c_str(), 0);
    ASSERT_NE(platform::IconImage(icon), nullptr);
    EXPECT_EQ(platform::IconImage(icon)->width, 32);
    EXPECT_EQ(platform::IconImage(icon)->height, 32);
    DestroyIcon(icon);
}

TEST(HostProgramIcon, ProgramTheDesktopKnowsNoIconForAndPlainFilesHaveNone)
{
    const ScratchDirectory scratch;
    EXPECT_EQ(IconCount(MakeProgram(scratch, "kelvane-test-program-without-icon")), 0u);
    // This file bears the theme icon's name but is not executable, so the name alone must not earn
    // it an icon.
    WriteTextFile(scratch.path() / themedName, "not a program\n");
    EXPECT_EQ(IconCount(scratch / themedName), 0u);
}

TEST(HostProgramIcon, DesktopEntryNamingThePicture)
{
    const ScratchDirectory scratch;
    const EnvironmentOverride home("XDG_DATA_HOME", scratch / "data");
    const auto program = MakeProgram(scratch, "my tool");
    // The entry is called "tool" and the program "my tool", so only the Exec line can link them.
    // The quotes keep the blank inside the program's path, and --open %F must not disturb the
    // match.
    WriteDesktopEntry(scratch.path() / "data", "tool", "Exec=\"" + program + "\" --open %F\nIcon=" + picture + "\n");
    ASSERT_EQ(IconCount(program), 1u);
    const HICON icon = ExtractIcon(nullptr, program.c_str(), 0);
    ASSERT_NE(platform::IconImage(icon), nullptr);
    // The pixel at (9, 9) is opaque green, while the corner's top byte, its alpha, is 0, so
    // transparency has to survive the conversion.
    EXPECT_EQ(platform::IconImage(icon)->at(9, 9), 0xFF00FF00u);
    EXPECT_EQ(platform::IconImage(icon)->at(0, 0) >> 24, 0u);
    DestroyIcon(icon);
}

TEST(HostProgramIcon, DesktopEntryStartingTheProgramByBaseNameNamesAThemeIcon)
{
    const ScratchDirectory scratch;
    const EnvironmentOverride home("XDG_DATA_HOME", scratch / "data");
    const auto program = MakeProgram(scratch, "kelvane-test-sample-tool");
    // Exec gives just the base name, which has to match the last part of the full path asked
    // about. The icon "themed-sample.png" is a theme name with an extension, found only once
    // ".png" is dropped.
    WriteDesktopEntry(scratch.path() / "data", "sample",
        "Exec=kelvane-test-sample-tool %U\nIcon=" + themedName + ".png\n");
    EXPECT_EQ(IconCount(program), 1u);
}

TEST(HostProgramIcon, PictureThatShowsNothingIsNoIcon)
{
    const ScratchDirectory scratch;
    const EnvironmentOverride home("XDG_DATA_HOME", scratch / "data");
    QImage transparent(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill is what makes each one transparent.
    transparent.fill(Qt::transparent);
    ASSERT_TRUE(transparent.save(QString::fromStdString(scratch / "blank.png"), "PNG"));
    const auto program = MakeProgram(scratch, "kelvane-test-blank-tool");
    WriteDesktopEntry(scratch.path() / "data", "blank", "Exec=" + program + "\nIcon=" + (scratch / "blank.png") + "\n");
    // The count and the extraction must agree: 0 icons and a null handle. The picture is then
    // asked about by its own path and gives 0 as well.
    EXPECT_EQ(IconCount(program), 0u);
    EXPECT_EQ(ExtractIcon(nullptr, program.c_str(), 0), nullptr);
    EXPECT_EQ(IconCount(scratch / "blank.png"), 0u);
}

TEST(HostProgramIcon, HiddenEntryMasksTheSystemsEntryOfTheSameId)
{
    const ScratchDirectory scratch;
    const EnvironmentOverride home("XDG_DATA_HOME", scratch / "home");
    const EnvironmentOverride system("XDG_DATA_DIRS", scratch / "system");
    const auto program = MakeProgram(scratch, "kelvane-test-masked-tool");
    WriteDesktopEntry(scratch.path() / "system", "masked", "Exec=" + program + "\nIcon=" + picture + "\n");
    // Both entries have the id "masked", and the one in XDG_DATA_HOME ranks before the system's.
    // It has no Exec line, so a search by Exec alone would pass over it and still find the
    // system's icon.
    WriteDesktopEntry(scratch.path() / "home", "masked", "Hidden=true\n");
    EXPECT_EQ(IconCount(program), 0u);
}

} // namespace
