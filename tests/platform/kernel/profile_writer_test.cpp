#include "platform/kernel/profile_writer.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/kernel/scratch_directory.h"

namespace {

// The new text is given as pieces of memory: small ones gather in a block before they are
// written, large ones are written as they are. Whatever the mix, the file holds the pieces one
// after the other, and nothing of the room reserved beyond them.
TEST(ProfileWriterTest, TheFileHoldsThePiecesInOrderWhateverTheirSizes)
{
    constexpr std::size_t block = 64 * 1024;
    const std::string small = "Key=value\n";
    const std::string exactBlock(block, 'b');
    const std::string large(3 * block + 7, 'L');
    struct Case {
        const char* what;
        std::vector<std::string_view> pieces;
    };
    std::vector<std::string_view> manySmall(2 * block / small.size() + 3, small);
    std::vector<std::string_view> smallAroundLarge = manySmall;
    smallAroundLarge.insert(smallAroundLarge.begin() + 100, large);
    const Case cases[] = {
        {"nothing", {}},
        {"small pieces filling several blocks", manySmall},
        {"a large piece among small ones", smallAroundLarge},
        {"pieces of exactly a block", {exactBlock, small, exactBlock}},
        {"a small piece that just fits the block", {std::string_view(exactBlock).substr(1), "x", small}},
    };
    for (const auto& [what, pieces] : cases) {
        SCOPED_TRACE(what);
        ScratchDirectory directory;
        const auto path = directory / "kelvane.ini";
        WriteTextFile(path, "old text");
        std::string expected;
        for (const auto piece : pieces)
            expected += piece;
        platform::ProfileWriter writer(path);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer.reserve(expected.size() + block, 0));
        ASSERT_TRUE(writer.commit(pieces, std::nullopt));
        EXPECT_EQ(ReadTextFile(path), expected);
    }
}

} // namespace
