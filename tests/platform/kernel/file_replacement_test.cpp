/*
 * Checks how a file's content is swapped for new content in one step: text goes to the
 * replacement's descriptor, and the target changes only when commit succeeds. Each test works in
 * its own scratch directory and then looks at the target's content, its mode and the names in the
 * directory, so that a leftover staging file is noticed. Refusals are tested both when the
 * replacement is created and at commit, through error() and reason(). The last test forks a writer
 * and kills it in the middle of its work.
 */
#include "platform/kernel/file_replacement.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/base/descriptor_io.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

using platform::FileReplacement;

// Lists bare file names as a set, since directory iteration has no fixed order. Comparing the
// whole set also catches files that a test did not expect.
std::set<std::string> namesIn(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

bool writeText(const FileReplacement& replacement, const std::string& text)
{
    return platform::WriteBlock(replacement.descriptor(), text.data(), text.size());
}

mode_t permissionsOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    // Masks off the file type and keeps the permission bits together with set-user-ID,
    // set-group-ID and sticky.
    return status.st_mode & 07777;
}

TEST(FileReplacementTest, ACommitPutsTheNewContentInPlaceWithTheModeGiven)
{
    ScratchDirectory root;
    const auto target = root.path() / "file";
    WriteTextFile(target, "old");
    ::chmod(target.c_str(), 0640);
    {
        // The inner block ends the replacement's life before the directory is listed, so the
        // listing shows what is left after its destructor too.
        FileReplacement replacement(target.string());
        ASSERT_TRUE(replacement) << replacement.reason();
        ASSERT_TRUE(writeText(replacement, "new content"));
        EXPECT_EQ(ReadTextFile(target), "old") << "nothing shows before the commit";
        const auto status = replacement.commit(0751);
        ASSERT_TRUE(status) << replacement.reason();
        // The status returned by commit describes the new file: "new content" is 11 bytes, where
        // "old" was 3.
        EXPECT_EQ(status->st_size, 11);
    }
    EXPECT_EQ(ReadTextFile(target), "new content");
    EXPECT_EQ(permissionsOf(target), 0751u);
    EXPECT_EQ(namesIn(root.path()), std::set<std::string>{"file"});
}

TEST(FileReplacementTest, AReplacementNotCommittedLeavesTheTargetAndNothingElse)
{
    ScratchDirectory root;
    const auto target = root.path() / "file";
    WriteTextFile(target, "old");
    {
        FileReplacement replacement(target.string());
        ASSERT_TRUE(replacement);
        ASSERT_TRUE(writeText(replacement, "dropped"));
    }
    EXPECT_EQ(ReadTextFile(target), "old");
    EXPECT_EQ(namesIn(root.path()), std::set<std::string>{"file"});

    // A target that does not exist yet is no error. Nothing is written here, yet the commit still
    // creates the file, and no mode is asked for.
    FileReplacement missingTarget((root.path() / "new").string());
    ASSERT_TRUE(missingTarget);
    ASSERT_TRUE(missingTarget.commit(std::nullopt));
    EXPECT_EQ(namesIn(root.path()), (std::set<std::string>{"file", "new"}));
}

TEST(FileReplacementTest, ALinkedTargetIsReplacedWhereTheLinkPoints)
{
    ScratchDirectory root;
    std::filesystem::create_directories(root.path() / "store");
    WriteTextFile(root.path() / "store" / "real", "old");
    std::filesystem::create_symlink("store/real", root.path() / "link");

    FileReplacement replacement((root.path() / "link").string());
    ASSERT_TRUE(replacement);
    // The relative link is resolved against the directory that holds it, so target() names the
    // real file. Replacing the link's own name instead would turn the link into a plain file and
    // leave store/real with the old text.
    EXPECT_EQ(replacement.target(), (root.path() / "store" / "real").string());
    ASSERT_TRUE(writeText(replacement, "new"));
    ASSERT_TRUE(replacement.commit(std::nullopt));
    EXPECT_TRUE(std::filesystem::is_symlink(root.path() / "link"));
    EXPECT_EQ(ReadTextFile(root.path() / "store" / "real"), "new");
    EXPECT_EQ(namesIn(root.path() / "store"), std::set<std::string>{"real"});
}

// The tests run as root on CI: the refusal must not depend on who may write the file.
TEST(FileReplacementTest, ATargetItsOwnerCannotWriteIsRefusedWhoeverRuns)
{
    ScratchDirectory root;
    const auto target = root.path() / "kelvane.ini";
    // All four modes lack the owner's write bit, 0200. Root could open such files for writing
    // anyway, so the refusal has to come from the mode bits and not from a failed open.
    for (const mode_t mode : {0444, 0555, 0400, 0044}) {
        SCOPED_TRACE(mode);
        WriteTextFile(target, "old");
        ::chmod(target.c_str(), mode);
        FileReplacement replacement(target.string());
        EXPECT_FALSE(replacement);
        EXPECT_EQ(replacement.error(), EACCES);
        EXPECT_EQ(replacement.reason(), "kelvane.ini is read-only");
        // A refused replacement stays refused: commit fails as well and touches neither content
        // nor mode.
        EXPECT_FALSE(replacement.commit(0644));
        EXPECT_EQ(ReadTextFile(target), "old");
        EXPECT_EQ(permissionsOf(target), mode);
        ::chmod(target.c_str(), 0644);
    }

    // Made read-only while the new content was written.
    FileReplacement replacement(target.string());
    // The loop left the file at 0644, so creation succeeds here. The mode changes only afterwards,
    // which means commit has to look at the target again.
    ASSERT_TRUE(replacement);
    ASSERT_TRUE(writeText(replacement, "new"));
    ::chmod(target.c_str(), 0444);
    EXPECT_FALSE(replacement.commit(0644));
    EXPECT_EQ(replacement.error(), EACCES);
    EXPECT_EQ(ReadTextFile(target), "old");
    // The replacement is still alive at this point, so no staging name may be visible even before
    // its destructor runs.
    EXPECT_EQ(namesIn(root.path()), std::set<std::string>{"kelvane.ini"});
}

TEST(FileReplacementTest, WhatIsNoFileOrHasNoDirectoryIsRefused)
{
    ScratchDirectory root;
    std::filesystem::create_directories(root.path() / "directory");
    // Each target fails for its own reason: a directory, a device that is not a regular file, and
    // a path whose parent directory does not exist.
    const std::pair<std::string, int> cases[] = {
        {(root.path() / "directory").string(), EISDIR},
        {"/dev/null", EINVAL},
        {(root.path() / "missing" / "file").string(), ENOENT},
    };
    for (const auto& [target, error] : cases) {
        FileReplacement replacement(target);
        EXPECT_FALSE(replacement) << target;
        EXPECT_EQ(replacement.error(), error) << target;
        EXPECT_FALSE(replacement.reason().empty()) << target;
    }
}

// A writer killed while it writes (a large file, say) must leave no file behind, where the
// file system makes unnamed files.
TEST(FileReplacementTest, AWriterKilledWhileWritingLeavesNothingBehind)
{
    ScratchDirectory root;
    const auto target = root.path() / "program";
    WriteTextFile(target, "old");
    // The child sends one byte through this pipe to say what kind of staging file it has and that
    // it has begun writing.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves the endless loop below, so it cannot run the parent's checks or
    // destroy its copy of the scratch directory. Only the signal ends it.
    if (child == 0) {
        ::close(report[0]);
        FileReplacement replacement(target.string());
        // 'u': writing into an unnamed file; 'n': into a named one (no O_TMPFILE here).
        const char kind = !replacement ? 'x' : replacement.stagingPath().empty() ? 'u' : 'n';
        const std::string block(1 << 20, 'b');
        bool reported = false;
        // Blocks of 1 MiB go to offsets 0 to 63 MiB and then start again at 0, so the child keeps
        // writing until it is killed while the file stays within 64 MiB.
        for (off_t offset = 0;; offset = (offset + 1) % 64) {
            platform::WriteBlockAt(replacement.descriptor(), block.data(), block.size(), offset << 20);
            // Reports once, after the first block, so that the kill comes when writing is already
            // under way.
            if (!std::exchange(reported, true)) {
                [[maybe_unused]] const auto written = ::write(report[1], &kind, 1);
            }
        }
    }
    ::close(report[1]);
    char kind = 0;
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // dies early this read returns 0 instead of waiting for ever.
    ASSERT_EQ(::read(report[0], &kind, 1), 1);
    ::close(report[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_NE(kind, 'x');
    // SIGKILL lets no destructor run, so a named staging file would stay behind. The check below
    // can hold only for an unnamed one, which the kernel frees with its last descriptor.
    if (kind == 'n')
        GTEST_SKIP() << "the file system of " << root.path() << " makes no unnamed files";
    EXPECT_EQ(namesIn(root.path()), std::set<std::string>{"program"});
    EXPECT_EQ(ReadTextFile(target), "old");
}

} // namespace
