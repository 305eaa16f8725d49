// ExtractIcon on fixtures made by real tools (see tests/fixtures/icons/make_fixtures.py): icon
// counts checked against wrestool, the image chosen for each icon and its pixels, every depth,
// PNG inside icons, pictures, host programs, the search for bare names and the parse cache.

#include "platform/shell/extract_icon.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/user/icon.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(TEST_SOURCE_DIR) / "fixtures" / "icons";

std::string Fixture(const std::string& name) { return (fixtures / name).string(); }

// With index -1 ExtractIcon returns the number of icons in place of a handle, so the result is a
// number and must not be passed to DestroyIcon.
std::uintptr_t IconCount(const std::string& file)
{
    return reinterpret_cast<std::uintptr_t>(ExtractIcon(nullptr, file.c_str(), static_cast<UINT>(-1)));
}

// An extracted icon, destroyed when the test is done with it.
class ExtractedIcon {
public:
    // The handle is null when the file has no such icon, and the destructor then has nothing to
    // release.
    ExtractedIcon(const std::string& file, UINT index) : handle_(ExtractIcon(nullptr, file.c_str(), index)) {}
    ~ExtractedIcon()
    {
        if (handle_)
            DestroyIcon(handle_);
    }
    // Two copies would destroy the same icon twice.
    ExtractedIcon(const ExtractedIcon&) = delete;
    ExtractedIcon& operator=(const ExtractedIcon&) = delete;

    HICON handle() const { return handle_; }
    // Tests check this for null before they read pixels.
    const platform::Image* image() const { return platform::IconImage(handle_); }

private:
    HICON handle_;
};

// Counts the lines wrestool prints for resource type 14, the icon groups, one line for each. The
// path stands in single quotes for the shell, so it may hold blanks but no single quote. If the
// tool cannot be run the result is 0.
std::uintptr_t WrestoolGroupCount(const std::string& file)
{
    const std::string command = "wrestool -l --type=14 '" + file + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(::popen(command.c_str(), "r"), ::pclose);
    std::uintptr_t lines = 0;
    // The variable is an int so that EOF stays distinct from a byte of 0xFF. The stream is tested
    // first because popen can return null.
    for (int c; listing && (c = std::fgetc(listing.get())) != EOF;)
        lines += c == '\n';
    return lines;
}

TEST(ExtractIconCount, ModulesCountTheIconGroupsWrestoolLists)
{
    for (const char* name : {"icons64.dll", "icons32.exe", "icons16.dll"}) {
        const auto file = Fixture(name);
        const auto expected = WrestoolGroupCount(file);
        // Without this, a missing wrestool and a reader that finds nothing would agree on 0 and
        // the test would pass.
        EXPECT_GT(expected, 0u) << name;
        EXPECT_EQ(IconCount(file), expected) << name;
    }
}

TEST(ExtractIconCount, IconFilesAndPicturesHoldOneIconAndMissingFilesNone)
{
    // An .ico file counts as one icon however many sizes it holds: sizes.ico has four images and
    // still gives 1.
    for (const char* name : {"sizes.ico", "near.ico", "png256.ico", "picture.png", "picture.svg", "picture.xpm"})
        EXPECT_EQ(IconCount(Fixture(name)), 1u) << name;
    EXPECT_EQ(IconCount(Fixture("no-such-file.ico")), 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ExtractIcon(nullptr, nullptr, static_cast<UINT>(-1))), 0u);
}

TEST(ExtractIconIndex, PastTheLastIconGivesNoIcon)
{
    // The module has eight icons, so 7 is the last valid index and 8 the first one past the end.
    EXPECT_EQ(ExtractIcon(nullptr, Fixture("icons64.dll").c_str(), 8), nullptr);
    EXPECT_EQ(ExtractIcon(nullptr, Fixture("sizes.ico").c_str(), 1), nullptr);
    EXPECT_EQ(ExtractIcon(nullptr, Fixture("picture.png").c_str(), 1), nullptr);
    EXPECT_EQ(ExtractIcon(nullptr, Fixture("icons16.dll").c_str(), 0x7FFF), nullptr);
}

TEST(ExtractIconIndex, EachCallMakesANewIconThatDestroyIconReleases)
{
    // Compared relative to this value, so icons still alive from elsewhere in the process do not
    // matter.
    const auto before = platform::LiveIconCount();
    {
        const ExtractedIcon first(Fixture("sizes.ico"), 0);
        const ExtractedIcon second(Fixture("sizes.ico"), 0);
        ASSERT_NE(first.handle(), nullptr);
        // Equal handles would mean a shared icon, which the first DestroyIcon would take away from
        // the other holder.
        EXPECT_NE(first.handle(), second.handle());
        EXPECT_EQ(platform::LiveIconCount(), before + 2);
    }
    EXPECT_EQ(platform::LiveIconCount(), before);
}

// A point of the 32 x 32 result and its expected colour, with alpha in the top byte, then red,
// green and blue.
struct Pixel {
    int x;
    int y;
    std::uint32_t argb;
};

// The what field becomes the last part of the test's name, so it has to be unique and made of
// letters and digits.
struct PixelCase {
    const char* file;
    UINT index;
    const char* what;
    std::vector<Pixel> pixels;
};

// The pictures drawn by make_fixtures.py, as they must come out at 32 x 32.
const Pixel transparent{0, 0, 0x00000000};
// Columns 15 and 16 lie on either side of the colour change, so a picture shifted by one pixel
// fails.
const std::vector<Pixel> quadrantPixels{{0, 0, 0xFF000000}, {15, 15, 0xFF000000}, {16, 0, 0xFFFFFFFF},
    {31, 31, 0xFFFFFFFF}};
// Stripes eight columns wide: x = 9 is green, 17 blue and 25 yellow. The first stripe is
// transparent at the top and red from row 8, which checks the mask as well.
const std::vector<Pixel> stripePixels{transparent, {7, 7, 0}, {0, 8, 0xFFFF0000}, {9, 9, 0xFF00FF00},
    {17, 9, 0xFF0000FF}, {25, 0, 0xFFFFFF00}};
const std::vector<Pixel> gridPixels{{5, 7, 0xFF203080}, {31, 31, 0xFFF0F080}, {0, 0, 0xFF000080}};
// Red is 8 times x and green 8 times y: at (5, 7) that is 40 and 56, or 0x28 and 0x38. A picture
// upside down or with its axes exchanged gives other values.
const std::vector<Pixel> gradientPixels{{5, 7, 0xFF283840}, {31, 0, 0xFFF80040}, {0, 31, 0xFF00F840}};
// Alpha is 8 times x, so column 16 has 0x80 and column 31 has 0xF8. The colour stays 204060
// throughout, which means it is not multiplied by alpha.
const std::vector<Pixel> fadingPixels{{16, 3, 0x80204060}, {31, 31, 0xF8204060}, {1, 0, 0x08204060}};
const std::vector<Pixel> halvesPixels{{0, 0, 0xFFC02020}, {15, 31, 0xFFC02020}, {16, 0, 0xFF2020C0},
    {31, 31, 0xFF2020C0}};
// sizes.ico: 16, 32 (1 bit), 32 (32 bits with alpha) and 48 pixels; the deep 32 x 32 one is chosen.
const std::vector<Pixel> sizesPixels{{0, 0, 0xFF00FF00}, {15, 15, 0xFF00FF00}, {20, 20, 0x80008000},
    {31, 0, 0x80008000}};
// near.ico: 24 and 64 pixels; the 24-pixel image is the nearer and is enlarged.
const std::vector<Pixel> nearPixels{{0, 0, 0xFF00FFFF}, {31, 31, 0xFF00FFFF}, {16, 16, 0xFF00FFFF}};

// GoogleTest finds this by argument lookup and uses it in failure messages in place of a dump of
// the structure's bytes.
void PrintTo(const PixelCase& param, std::ostream* out) { *out << param.file << " icon " << param.index; }

class ExtractIconPixels : public testing::TestWithParam<PixelCase> {};

TEST_P(ExtractIconPixels, ChosenImageComesOutAt32By32WithItsColours)
{
    const auto& param = GetParam();
    const ExtractedIcon icon(Fixture(param.file), param.index);
    // Fatal, because the image is dereferenced next. The size checks are fatal too, since the
    // sample points reach up to 31.
    ASSERT_NE(icon.image(), nullptr);
    const auto& image = *icon.image();
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    for (const auto& pixel : param.pixels) {
        const auto actual = image.at(pixel.x, pixel.y);
        // A fully transparent pixel has no colour to compare.
        if (pixel.argb >> 24 == 0)
            EXPECT_EQ(actual >> 24, 0u) << "at " << pixel.x << "," << pixel.y;
        else
            EXPECT_EQ(actual, pixel.argb) << std::hex << "at " << std::dec << pixel.x << "," << pixel.y;
    }
}

// The same pixel tables serve several containers, so the 64-bit, 32-bit and 16-bit modules and the
// plain files must all decode a picture alike. The order of indices matters: a PE resource
// directory lists named groups before numbered ones, while the 16-bit module keeps the order of
// its table.
INSTANTIATE_TEST_SUITE_P(Fixtures, ExtractIconPixels,
    testing::Values(PixelCase{"icons64.dll", 0, "Depth1", quadrantPixels},
        PixelCase{"icons64.dll", 1, "Depth4WithMask", stripePixels}, PixelCase{"icons64.dll", 2, "Depth8", gridPixels},
        PixelCase{"icons64.dll", 3, "Depth24WithMask", gradientPixels},
        PixelCase{"icons64.dll", 4, "Depth32Alpha", fadingPixels},
        PixelCase{"icons64.dll", 5, "Png256InPe", halvesPixels},
        PixelCase{"icons64.dll", 6, "MultiSizeInPe", sizesPixels},
        PixelCase{"icons64.dll", 7, "NearestSizeInPe", nearPixels},
        PixelCase{"icons32.exe", 0, "Pe32NamedGroupFirst", sizesPixels},
        PixelCase{"icons32.exe", 1, "Pe32NumberedGroup", stripePixels},
        PixelCase{"icons16.dll", 0, "NeMultiSize", sizesPixels},
        PixelCase{"icons16.dll", 1, "NeNamedGroupInTableOrder", quadrantPixels},
        PixelCase{"icons16.dll", 2, "NeDepth4", stripePixels},
        PixelCase{"sizes.ico", 0, "IcoExactSizeDeepestColour", sizesPixels},
        PixelCase{"near.ico", 0, "IcoNearestSize", nearPixels}, PixelCase{"png256.ico", 0, "IcoPng256", halvesPixels},
        PixelCase{"picture.png", 0, "PngFile", stripePixels}, PixelCase{"picture.xpm", 0, "XpmFile", stripePixels},
        PixelCase{"picture.svg", 0, "SvgFile",
            {{0, 0, 0xFFFF0000}, {8, 8, 0xFFFF0000}, {24, 24, 0xFF0000FF}, {31, 0, 0xFF0000FF}}}),
    [](const testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.what); });

TEST(ExtractIconFiles, GarbageTruncatedAndOtherFilesHaveNoIcons)
{
    const ScratchDirectory scratch;
    const std::string module = ReadTextFile(Fixture("icons64.dll"));
    const std::string icon = ReadTextFile(Fixture("sizes.ico"));
    // Each file fails at a different depth. For example, directory-only.ico keeps the 6-byte
    // header and four 16-byte entries, 70 bytes in all, so its directory is whole but the images
    // it points to are gone.
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.ico", ""},
        {"text.txt", "just some words\n"},
        {"garbage.dll", std::string("MZ") + std::string(200, '\xEE')},
        {"half.dll", module.substr(0, module.size() / 2)},
        {"header-only.dll", module.substr(0, 1024)},
        {"directory-only.ico", icon.substr(0, 6 + 4 * 16)},
        {"half.ico", icon.substr(0, icon.size() / 2)},
    };
    for (const auto& [name, content] : files) {
        WriteTextFile(scratch.path() / name, content);
        EXPECT_EQ(IconCount(scratch / name), 0u) << name;
        EXPECT_EQ(ExtractIcon(nullptr, (scratch / name).c_str(), 0), nullptr) << name;
    }
}

// Writes the lowest byte first: 32 in two bytes becomes 20 00. The size must not exceed 4, as a
// larger shift is undefined for a 32-bit value.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An .ico file of one 32 x 32 image in 32 bits a pixel, every pixel argb, every mask bit
// maskBit; its directory entry gives listedSize as the image's size (4,264 is the true one).
std::string OneImageIco(std::uint32_t argb, bool maskBit, std::uint32_t listedSize)
{
    constexpr std::uint32_t side = 32;
    std::string bytes;
    // The file header: a reserved 0, type 1 for icons, and one image.
    AppendLittleEndian(bytes, 0, 2);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 1, 2);
    // Width and height take one byte each; the zeros are the palette size and a reserved byte.
    bytes += std::string{char(side), char(side), 0, 0};
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 32, 2);
    AppendLittleEndian(bytes, listedSize, 4);
    // The image starts right after the 6-byte header and the single 16-byte entry, at offset 22.
    AppendLittleEndian(bytes, 6 + 16, 4);
    // The bitmap header's own size, the width, and a height of 64: in an icon the height covers
    // the colour rows and the mask rows together.
    for (const std::uint32_t field : {40u, side, 2 * side})
        AppendLittleEndian(bytes, field, 4);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 32, 2);
    // Fills the header up to its 40 bytes, of which 16 are written above.
    bytes += std::string(24, '\0');
    for (std::uint32_t i = 0; i < side * side; ++i)
        AppendLittleEndian(bytes, argb, 4);
    // One mask bit a pixel makes 1024 / 8 = 128 bytes. A row of 32 bits is exactly 4 bytes, so no
    // row needs padding.
    bytes += std::string(side * side / 8, maskBit ? '\xFF' : '\0');
    return bytes;
}

// 40 for the header, 4096 for the colours and 128 for the mask: 4264.
constexpr std::uint32_t trueImageSize = 40 + 32 * 32 * 4 + 32 * 32 / 8;

// The entry lists 4136 bytes while all 4264 are in the file. The reader has to go by what the
// bitmap header calls for, as long as the file really holds it.
TEST(ExtractIconFiles, IcoWhoseDirectoryUnderstatesACompleteImageIsDecoded)
{
    const ScratchDirectory scratch;
    // As favicon writers leave it: the size without the mask.
    WriteTextFile(scratch.path() / "favicon.ico", OneImageIco(0xFFC02020, false, trueImageSize - 128));
    ASSERT_EQ(IconCount(scratch / "favicon.ico"), 1u);
    const ExtractedIcon icon(scratch / "favicon.ico", 0);
    ASSERT_NE(icon.image(), nullptr);
    EXPECT_EQ(icon.image()->at(0, 0), 0xFFC02020u);
    EXPECT_EQ(icon.image()->at(31, 31), 0xFFC02020u);
}

TEST(ExtractIconFiles, BlankLyingAndUnreadableFilesHaveNoIconsAndCountAsExtracted)
{
    const ScratchDirectory scratch;
    const std::string complete = OneImageIco(0xFFC02020, false, trueImageSize);
    // The first file is the control: the others differ from it in one respect, so their 0 cannot
    // come from a mistake in the builder. The last one loses 64 of its 128 mask bytes, so here the
    // data itself is short, not just the listed size.
    const std::vector<std::pair<std::string, std::string>> files{
        {"complete.ico", complete},
        {"transparent.ico", OneImageIco(0x00C02020, true, trueImageSize)},
        {"claims-4-gib.ico", OneImageIco(0xFFC02020, false, 0xFFFFFFF0u)},
        {"cut-in-mask.ico", complete.substr(0, complete.size() - 64)},
    };
    for (const auto& [name, content] : files)
        WriteTextFile(scratch.path() / name, content);
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did so
    // here would hang the test.
    ASSERT_EQ(::mkfifo((scratch / "fifo.ico").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::uintptr_t>> expected{{"complete.ico", 1}, {"transparent.ico", 0},
        {"claims-4-gib.ico", 0}, {"cut-in-mask.ico", 0}, {"fifo.ico", 0}};
    for (const auto& [name, count] : expected) {
        EXPECT_EQ(IconCount(scratch / name), count) << name;
        // Index 1 is past the end for each file, and index 0 must give an icon exactly when the
        // count is 1. Counting and extracting may not disagree.
        for (UINT index = 0; index < 2; ++index) {
            const ExtractedIcon icon(scratch / name, index);
            EXPECT_EQ(icon.handle() != nullptr, index < count) << name << " icon " << index;
        }
    }
}

// On Linux the value is in kilobytes. It is the highest mark so far and does not fall when memory
// is freed, so a short-lived large buffer is seen as well.
long PeakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ExtractIconFiles, HugeSparseFileIsReadOnlyWhereItsDirectoriesPoint)
{
    const ScratchDirectory scratch;
    constexpr off_t gibibyte = off_t{1} << 30;
    WriteTextFile(scratch.path() / "huge.exe", "MZ");
    fs::copy_file(Fixture("icons64.dll"), scratch.path() / "huge.dll");
    // Growing a file this way leaves a hole that reads as zeros and takes up almost no disk space.
    for (const char* name : {"huge.exe", "huge.dll"})
        ASSERT_EQ(::truncate((scratch / name).c_str(), gibibyte), 0);
    const long before = PeakResidentKilobytes();
    EXPECT_EQ(IconCount(scratch / "huge.exe"), 0u);
    EXPECT_EQ(IconCount(scratch / "huge.dll"), 8u);
    const ExtractedIcon icon(scratch / "huge.dll", 7);
    ASSERT_NE(icon.image(), nullptr);
    EXPECT_EQ(icon.image()->at(0, 0), 0xFF00FFFFu);
    // Reading a whole file into memory would add about 1,048,576 kilobytes, far above the 65,536
    // allowed.
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

TEST(ExtractIconFiles, BareNameIsFoundOnTheSearchPathWithoutRegardToCase)
{
    // PATH holds only the fixtures directory here, so the bare names cannot match a file elsewhere
    // on it.
    const EnvironmentOverride path("PATH", fixtures.string());
    EXPECT_EQ(IconCount("icons16.dll"), 3u);
    EXPECT_EQ(IconCount("ICONS16.DLL"), 3u);
    EXPECT_EQ(IconCount("no-such-library.dll"), 0u);
}

TEST(ExtractIconCache, RewrittenFileIsReadAgain)
{
    const ScratchDirectory scratch;
    const auto file = scratch / "changing.dll";
    fs::copy_file(Fixture("icons64.dll"), file);
    ASSERT_EQ(IconCount(file), 8u);
    // The first count has already put the old file's parse in the cache, so a stale answer would
    // be 8.
    fs::copy_file(Fixture("icons16.dll"), file, fs::copy_options::overwrite_existing);
    EXPECT_EQ(IconCount(file), 3u);
    const ExtractedIcon icon(file, 1);
    ASSERT_NE(icon.image(), nullptr);
    // Opaque black belongs to icon 1 of the new file. Icon 1 of the old one is transparent at this
    // point, so the pixels are shown to be fresh too.
    EXPECT_EQ(icon.image()->at(0, 0), 0xFF000000u);
}

TEST(ExtractIconCache, UnchangedFileIsNotParsedAgain)
{
    const ScratchDirectory scratch;
    const auto file = scratch / "kept.dll";
    fs::copy_file(Fixture("icons64.dll"), file);
    ASSERT_EQ(IconCount(file), 8u);
    // Taken before the rewrite, since both the size and the times are needed to disguise it.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // Same size, same modification time, same inode: the kept parse answers, even for icons
    // not asked for before.
    WriteTextFile(file, std::string(static_cast<std::size_t>(before.st_size), '\0'));
    const timespec times[2]{before.st_atim, before.st_mtim};
    // Writing moved the modification time, so it is put back. The status-change time cannot be
    // restored, so this test also requires that the cache does not compare it.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // The file now holds nothing but zero bytes, so parsing it again would give 0.
    EXPECT_EQ(IconCount(file), 8u);
    const ExtractedIcon icon(file, 7);
    ASSERT_NE(icon.image(), nullptr);
    EXPECT_EQ(icon.image()->at(0, 0), 0xFF00FFFFu);
}

} // namespace
