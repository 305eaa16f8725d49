// Decoding .ico files made by real tools (ImageMagick draws the picture, icotool stores it at
// each colour depth): colours, mask transparency, row order, and the choice of the image
// that best fits 32 x 32.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/ico_file.h"

namespace {

// Builds .ico files with command-line tools and checks what ReadIcoDirectory and
// DecodeBestIcoImage make of them. The suite set-up draws the source pictures once into a
// temporary directory; each test then packs some of them with Run, loads the bytes with Read and
// compares single pixels. Pixels are 32-bit values with alpha in the top byte, then red, green and
// blue. The tests share the directory, so each writes icon files under names of its own. Both
// convert and icotool must be installed.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t yellow = 0xFFFFFF00;

class IcoFile : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and it
        // gives each run a directory of its own.
        std::string pattern = std::string(TEST_BINARY_DIR) + "/ico_fixtures_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // Red, with a blue band across the top left, one green pixel at the top right and the
        // two pixels at the bottom right transparent.
        Run("convert -size 32x32 xc:'#ff0000' -fill '#0000ff' -draw 'rectangle 0,0 15,7' -fill '#00ff00'"
            " -draw 'point 31,0' -alpha set -fill none -draw 'color 31,31 point' -draw 'color 30,31 point' "
            + Path("picture.png"));
        // The plain yellow pictures differ from picture.png at (0, 0), yellow against blue, so one
        // pixel tells which image was chosen.
        Run("convert -size 32x32 xc:yellow " + Path("yellow.png"));
        Run("convert -size 16x16 xc:yellow " + Path("small.png"));
        Run("convert -size 48x48 xc:yellow " + Path("large.png"));
        Run("convert -size 64x64 xc:yellow " + Path("huge.png"));
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(directory_); }

    static std::string Path(const std::string& name) { return (directory_ / name).string(); }

    // Returns void because the ASSERT macros can only be used in a function that does; a failing
    // command is shown in the message.
    static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    static std::vector<std::byte> Read(const std::string& name)
    {
        std::ifstream in(Path(name), std::ios::binary);
        // istreambuf_iterator reads raw bytes without skipping white space. A file that cannot be
        // opened gives an empty vector.
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::byte> result(bytes.size());
        std::transform(bytes.begin(), bytes.end(), result.begin(), [](char c) { return std::byte(c); });
        return result;
    }

    static std::filesystem::path directory_;
};

std::filesystem::path IcoFile::directory_;

TEST_F(IcoFile, EveryColourDepthDecodesTheSamePicture)
{
    // Depths 4 and 8 store palette indexes, while 24 and 32 store colours directly; up to 24 bits,
    // transparency can come only from the mask.
    for (const int depth : {4, 8, 24, 32}) {
        SCOPED_TRACE("bit depth " + std::to_string(depth));
        const std::string name = "picture" + std::to_string(depth) + ".ico";
        Run("icotool -c -b " + std::to_string(depth) + " -o " + Path(name) + " " + Path("picture.png"));
        const auto file = Read(name);
        const auto entries = platform::ReadIcoDirectory(file);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].bitCount, depth);

        const auto image = platform::DecodeBestIcoImage(file);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 32);
        ASSERT_EQ(image->height, 32);
        // The drawn rectangle includes its corner (15, 7), so the neighbours at (16, 7) and (15,
        // 8) must be red. Icon rows are stored bottom up, and a decoder that forgot this would put
        // the band and the green pixel at the bottom.
        EXPECT_EQ(image->at(0, 0), blue);
        EXPECT_EQ(image->at(15, 7), blue);
        EXPECT_EQ(image->at(16, 7), red);
        EXPECT_EQ(image->at(15, 8), red);
        EXPECT_EQ(image->at(31, 0), green);
        EXPECT_EQ(image->at(20, 20), red);
        // Only alpha is compared, as the colour under a transparent pixel may vary with the depth.
        EXPECT_EQ(image->at(31, 31) >> 24, 0u);
        EXPECT_EQ(image->at(30, 31) >> 24, 0u);
        EXPECT_EQ(image->at(29, 31), red);
    }
}

TEST_F(IcoFile, ChoosesTheImageClosestTo32AndThenTheDeepest)
{
    // The 32-pixel picture stands between the others, so taking simply the first, last, smallest
    // or largest image would fail.
    Run("icotool -c -o " + Path("sizes.ico") + " -b 8 " + Path("small.png") + " " + Path("picture.png") + " "
        + Path("large.png"));
    const auto sized = platform::DecodeBestIcoImage(Read("sizes.ico"));
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->width, 32);
    EXPECT_EQ(sized->at(0, 0), blue);

    // A yellow 16-colour image and the picture in 32 bits, in either order: the picture wins.
    Run("icotool -c -o " + Path("shallow_first.ico") + " -b 4 " + Path("yellow.png") + " -b 32 " + Path("picture.png"));
    Run("icotool -c -o " + Path("deep_first.ico") + " -b 32 " + Path("picture.png") + " -b 4 " + Path("yellow.png"));
    for (const char* name : {"shallow_first.ico", "deep_first.ico"}) {
        const auto deepest = platform::DecodeBestIcoImage(Read(name));
        ASSERT_TRUE(deepest) << name;
        EXPECT_EQ(deepest->at(0, 0), blue) << name;
    }

    // Neither size fits: 64 is 32 away from the target and 16 is only 16 away, so the smaller
    // image wins although it is stored second.
    Run("icotool -c -o " + Path("far.ico") + " " + Path("huge.png") + " " + Path("small.png"));
    const auto nearest = platform::DecodeBestIcoImage(Read("far.ico"));
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->width, 16);
    EXPECT_EQ(nearest->at(3, 3), yellow);
}

TEST_F(IcoFile, DamagedFilesGiveNoImage)
{
    Run("icotool -c -b 4 -o " + Path("whole.ico") + " " + Path("picture.png"));
    const auto whole = Read("whole.ico");
    // As long as the real file, so it is refused for its content and not its length.
    const std::vector<std::byte> notIco(whole.size(), std::byte{0x42});
    EXPECT_FALSE(platform::DecodeBestIcoImage(notIco));
    // With one byte missing the directory is still whole, but the image it describes runs past the
    // end.
    EXPECT_FALSE(platform::DecodeBestIcoImage(std::span(whole).first(whole.size() - 1)));
    // The header takes 6 bytes and one directory entry 16, so 30 bytes leave just 8 for the image.
    EXPECT_FALSE(platform::DecodeBestIcoImage(std::span(whole).first(30)));
    EXPECT_FALSE(platform::DecodeBestIcoImage({}));
}

} // namespace
