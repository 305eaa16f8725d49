// Testing the target directory by listing it, and making it one level deep.
#include "installer/target_directory.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lzexpand/szdd_fixture.h"

namespace {

using ardwick::DirectoryListing;

// Checks TryListDirectory and MakeDirectory against a real file system. Before each test SetUp
// puts one directory, "existing", and one plain file, "file", into the scratch directory, so a
// path can name a directory, something else or nothing at all. Both tests build their paths with
// scratch.File and use names such as "missing" that nothing may create.
class TargetDirectoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(scratch.File("existing"));
        szdd_fixture::WriteBytes(scratch.File("file"), "not a directory");
    }

    szdd_fixture::ScratchDirectory scratch;
};

TEST_F(TargetDirectoryTest, ListingTellsMissingDirectoriesFromOtherFailures)
{
    // A plain file gives OtherFailure, not Missing, because something does exist under that name.
    // The empty path counts as Missing.
    const struct {
        std::string entry;
        DirectoryListing listing;
    } cases[] = {
        {scratch.File("existing"), DirectoryListing::Listed},
        {scratch.File("existing/"), DirectoryListing::Listed},
        {scratch.File("existing\\"), DirectoryListing::Listed},
        {scratch.File("missing"), DirectoryListing::Missing},
        {scratch.File("missing/below"), DirectoryListing::Missing},
        {"", DirectoryListing::Missing},
        {scratch.File("file"), DirectoryListing::OtherFailure},
    };
    for (const auto& [entry, listing] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(ardwick::TryListDirectory(entry.c_str()), listing);
    }
}

TEST_F(TargetDirectoryTest, MakesOneLevelOnly)
{
    EXPECT_TRUE(ardwick::MakeDirectory(scratch.File("made").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.File("made")));
    EXPECT_TRUE(ardwick::MakeDirectory(scratch.File("typed\\").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.File("typed")));

    // The exists check proves that the refused call left no parent directory behind. False is also
    // the answer for a directory that is already there, so it does not mean that the path is
    // absent.
    EXPECT_FALSE(ardwick::MakeDirectory(scratch.File("missing/below").c_str()));
    EXPECT_FALSE(std::filesystem::exists(scratch.File("missing")));
    EXPECT_FALSE(ardwick::MakeDirectory(scratch.File("existing").c_str()));
}

} // namespace
