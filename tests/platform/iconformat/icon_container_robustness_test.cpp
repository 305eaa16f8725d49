// Icon files and modules cut short or with bytes overwritten: every prefix of each fixture, and
// copies damaged at random, must parse and decode without reading out of bounds (the
// sanitizer builds show any such read) and never yield more icons than the whole file.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/iconformat/icon_container.h"

namespace {

using Bytes = std::vector<std::byte>;

Bytes ReadFixture(const std::string& name)
{
    std::ifstream input(std::filesystem::path(TEST_SOURCE_DIR) / "fixtures" / "icons" / name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    Bytes bytes(text.size());
    std::transform(text.begin(), text.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Parses the bytes and decodes every icon found, as ExtractIcon does.
std::size_t ParseAndDecode(const Bytes& bytes)
{
    return platform::ReadIconContainer(platform::MemoryIconBytes(bytes)).size();
}

class IconContainerDamage : public testing::TestWithParam<const char*> {};

TEST_P(IconContainerDamage, WholeFileHasItsIcons) { EXPECT_GT(ParseAndDecode(ReadFixture(GetParam())), 0u); }

TEST_P(IconContainerDamage, EveryPrefixParsesSafely)
{
    const auto whole = ReadFixture(GetParam());
    const auto count = ParseAndDecode(whole);
    // Every length through the headers, then a spread through the rest.
    for (std::size_t length = 0; length < whole.size(); length += length < 1024 ? 1 : 61)
        EXPECT_LE(ParseAndDecode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))), count)
            << "prefix of " << length << " bytes";
}

TEST_P(IconContainerDamage, OverwrittenBytesParseSafely)
{
    const auto whole = ReadFixture(GetParam());
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> position(0, whole.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    std::uniform_int_distribution<int> damage(1, 8);
    for (int attempt = 0; attempt < 400; ++attempt) {
        auto copy = whole;
        for (int i = damage(random); i > 0; --i)
            copy[position(random)] = static_cast<std::byte>(value(random));
        ParseAndDecode(copy);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IconContainerDamage,
    testing::Values("sizes.ico", "png256.ico", "icons64.dll", "icons32.exe", "icons16.dll"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace
