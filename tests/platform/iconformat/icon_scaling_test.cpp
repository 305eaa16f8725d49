// Fitting icon pictures into the icon square: proportions kept, whole-factor enlarging repeats
// pixels, and reducing averages by area weighted by alpha, so transparency does not darken.

#include "platform/iconformat/icon_scaling.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Pixels are 0xAARRGGBB with alpha in the top byte, so these four are opaque and a plain 0 is
// fully transparent.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t white = 0xFFFFFFFF;

platform::Image Picture(int width, int height, std::vector<std::uint32_t> pixels)
{
    return platform::Image{width, height, std::move(pixels)};
}

TEST(IconScaling, WidePictureIsFittedWithTransparentMargins)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.push_back(x < 32 ? red : blue);
    // Fitting 64 x 32 into 32 halves both sides to 32 x 16. The 16 rows left over are split
    // evenly, so the picture fills rows 8 to 23 and rows 7 and 24 are transparent.
    const auto scaled = platform::ScaleIconImage(Picture(64, 32, pixels), 32);
    ASSERT_EQ(scaled.width, 32);
    ASSERT_EQ(scaled.height, 32);
    EXPECT_EQ(scaled.at(0, 7), 0u);
    EXPECT_EQ(scaled.at(31, 24), 0u);
    EXPECT_EQ(scaled.at(0, 8), red);
    EXPECT_EQ(scaled.at(15, 23), red);
    EXPECT_EQ(scaled.at(16, 8), blue);
}

TEST(IconScaling, WholeFactorEnlargingRepeatsPixels)
{
    const auto scaled = platform::ScaleIconImage(Picture(2, 2, {red, blue, green, white}), 32);
    // The factor is 32 / 2 = 16, so each source pixel becomes a 16 x 16 block with no blending at
    // its borders.
    EXPECT_EQ(scaled.at(0, 0), red);
    EXPECT_EQ(scaled.at(15, 15), red);
    EXPECT_EQ(scaled.at(16, 0), blue);
    EXPECT_EQ(scaled.at(0, 16), green);
    EXPECT_EQ(scaled.at(31, 31), white);
}

TEST(IconScaling, ReducingWeighsColoursByAlpha)
{
    const auto scaled = platform::ScaleIconImage(Picture(2, 2, {red, 0, red, 0}), 1);
    // The mean alpha is (255 + 0 + 255 + 0) / 4 = 127.5, rounded up to 0x80. Red stays 0xFF
    // because the transparent pixels carry no weight in the colour.
    EXPECT_EQ(scaled.at(0, 0), 0x80FF0000u);
}

} // namespace
