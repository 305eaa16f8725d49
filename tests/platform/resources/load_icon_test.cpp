// LoadIcon: the launcher's two icon resources, decoded from their .ico files, a fresh icon
// object at each call; and the system's shared built-in icons.

#include "platform/user/load_icon.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "launcher/resources/kelvane_resources.h"
#include "platform/base/values/system.h"
#include "platform/kernel/module.h"
#include "platform/user/icon.h"

namespace {

// Loads icons from the launcher module and from the system and checks chosen pixels of their
// pictures. LoadIcon gives a handle, and IconImage gives the decoded picture behind it, or null if
// there is none. Icons from a module belong to the caller and are destroyed by the test, while the
// built-in ones are shared and left alone. One test instead asks icotool about the .ico files in
// the source tree, so that tool must be installed.
constexpr std::uint32_t transparent = 0x00000000;
constexpr std::uint32_t lightGrey = 0xFFC0C0C0;
constexpr std::uint32_t darkBlue = 0xFF000080;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;

HINSTANCE Launcher() { return platform::RegisterModule({"/opt/test/kelvane", KelvaneResources()}); }

// What `icotool -l` says about a file of the source tree.
std::string IcotoolListing(const std::string& relativePath)
{
    const std::string command = "icotool -l " + std::string(TEST_SOURCE_DIR) + "/../" + relativePath;
    // pclose runs on every return, but not for a null pipe; then the loop is skipped too and the
    // listing stays empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> chunk{};
    // fgets reads at most 255 characters and ends them with a zero, so a longer line simply
    // arrives in several pieces.
    while (pipe && fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()))
        output += chunk.data();
    return output;
}

TEST(LoadIcon, IconFilesHoldOneSixteenColourImageOf32By32)
{
    for (const char* file : {"launcher/resources/icon_1.ico", "launcher/resources/icon_2.ico"}) {
        // The whole output is compared, so a second image in the file would add a line and fail.
        EXPECT_EQ(IcotoolListing(file), "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16\n")
            << file;
    }
}

TEST(LoadIcon, ProgramIconIsAGreyPanelOfFourButtonsOnATransparentGround)
{
    const HICON icon = LoadIcon(Launcher(), "ICON_1");
    const auto* image = platform::IconImage(icon);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 32);
    // Equality with 0 means that colour as well as alpha is zero in a transparent pixel.
    EXPECT_EQ(image->at(0, 0), transparent);
    EXPECT_EQ(image->at(31, 31), transparent);
    EXPECT_EQ(image->at(1, 1), white);       // the panel's lit edge
    EXPECT_EQ(image->at(15, 15), lightGrey); // the panel between the buttons
    EXPECT_EQ(image->at(4, 4), 0xFF000000u); // the first button's frame
    EXPECT_EQ(image->at(8, 8), red);         // the first button's picture
    DestroyIcon(icon);
}

TEST(LoadIcon, ProgramWithoutIconPictureShowsWhiteLettersOnBlue)
{
    // The lower-case name must find the same resource as ICON_2.
    const HICON icon = LoadIcon(Launcher(), "icon_2");
    const auto* image = platform::IconImage(icon);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 32);
    EXPECT_EQ(image->at(6, 6), darkBlue);
    EXPECT_EQ(image->at(11, 7), white); // top left of the M
    EXPECT_EQ(image->at(12, 7), darkBlue);
    EXPECT_EQ(image->at(9, 22), white); // bottom left of the D
    DestroyIcon(icon);
}

TEST(LoadIcon, EachLoadOfAModuleIconIsItsOwnObject)
{
    const HICON first = LoadIcon(Launcher(), "ICON_2");
    const HICON second = LoadIcon(Launcher(), "ICON_2");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Destroying one icon must leave the other's picture in place, which would fail if the two
    // shared an object.
    EXPECT_TRUE(DestroyIcon(first));
    EXPECT_NE(platform::IconImage(second), nullptr);
    DestroyIcon(second);
}

TEST(LoadIcon, UnknownNamesGiveNoIcon)
{
    // Other icons may already be alive, so the count is compared with its earlier value and not
    // with zero.
    const auto before = platform::LiveIconCount();
    EXPECT_EQ(LoadIcon(Launcher(), "ICON_3"), nullptr);
    // The name exists in the module, but as a dialog; a lookup must match the resource type as
    // well.
    EXPECT_EQ(LoadIcon(Launcher(), "DIALOG_1"), nullptr);
    // System identifiers work only with a null instance, and module names only with their module,
    // so both mixtures give null.
    EXPECT_EQ(LoadIcon(Launcher(), IDI_APPLICATION), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, "ICON_1"), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(32517)), nullptr);
    EXPECT_EQ(platform::LiveIconCount(), before);
}

TEST(LoadIcon, BuiltinIconsAreShared32By32Pictures)
{
    for (const LPCSTR name : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        // These names are small integers cast to pointers; printing one as text would read from an
        // address that holds no string.
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(name));
        const HICON icon = LoadIcon(nullptr, name);
        const auto* image = platform::IconImage(icon);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 32);
        EXPECT_EQ(image->height, 32);
        EXPECT_EQ(image->at(0, 0), transparent);
        EXPECT_EQ(image->at(16, 16) >> 24, 0xFFu);
        // A repeated load returns the same handle, which is why no DestroyIcon follows.
        EXPECT_EQ(LoadIcon(nullptr, name), icon);
    }
}

} // namespace
