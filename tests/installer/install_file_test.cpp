// InstallFile: copying one file of the installation, plain or compressed, into the target
// directory without ever leaving a half-written file or harming the source.
#include "installer/install_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "installer/interrupt_cleanup.h"
#include "installer/staging_file.h"
#include "tests/platform/lzexpand/szdd_fixture.h"

namespace {

using namespace szdd_fixture;

// Follows links and keeps only the nine permission bits. For a missing file the zeroed status
// stays as it is and the result is 0.
mode_t permissionsOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

// GoogleTest builds a new fixture for each test, so each starts with empty source and target
// directories. Both files bear the same name, and a listing of the target directory then shows
// whether anything besides the installed file was left there.
class InstallFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(scratch.File("source"));
        std::filesystem::create_directory(scratch.File("target"));
    }

    std::string Source() const { return scratch.File("source/kelvane"); }
    std::string Target() const { return scratch.File("target/kelvane"); }

    ScratchDirectory scratch;
    const std::string content = SampleContent(30000);
};

// Sets the process's umask for a test and puts the old one back.
class UmaskOverride {
public:
    // umask sets the new mask and returns the old in one call, so the old value is saved at the
    // moment it is replaced.
    explicit UmaskOverride(mode_t mask) : previous_(::umask(mask)) {}
    ~UmaskOverride() { ::umask(previous_); }
    // Not copyable, since a copy's destructor would put the mask back while the original is still
    // in use.
    UmaskOverride(const UmaskOverride&) = delete;
    UmaskOverride& operator=(const UmaskOverride&) = delete;

private:
    mode_t previous_;
};

// The expected mode is the permissions asked for with the umask's bits cleared: 0755 under 077
// gives 0700, and 0644 under 027 gives 0640. The source modes vary to show that they play no part.
TEST_F(InstallFileTest, TargetGetsTheGivenPermissionsLessTheUmaskWhateverTheSource)
{
    struct Case {
        bool compressed;
        mode_t sourceMode;
        mode_t permissions;
        mode_t umask;
        mode_t expected;
    };
    // Compressors leave 0644: the installed program must still run.
    const std::vector<Case> cases{
        {true, 0644, 0755, 022, 0755},
        {false, 0600, 0755, 022, 0755},
        {true, 0444, 0755, 077, 0700},
        {false, 0777, 0644, 022, 0644},
        {true, 0700, 0644, 002, 0644},
        {false, 0755, 0644, 027, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compressed << " " << std::oct << c.sourceMode << " " << c.umask);
        // Both are removed so that each case creates its files anew: a source left at 0444 could
        // not be rewritten except by root, and a leftover target would turn the copy into a
        // replacement.
        std::filesystem::remove(Source());
        std::filesystem::remove(Target());
        if (c.compressed)
            ASSERT_TRUE(WriteCompressed(Source(), content));
        else
            WriteBytes(Source(), content);
        ::chmod(Source().c_str(), c.sourceMode);
        // Set once the source is in place, so that it bears on the installed file alone; it is put
        // back at the end of each pass, before the next case writes its source.
        const UmaskOverride mask(c.umask);

        EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), c.permissions), 1);
        EXPECT_EQ(ReadBytes(Target()), content);
        EXPECT_EQ(permissionsOf(Target()), c.expected);
        // The one entry shows that no staging file stayed behind.
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{"kelvane"});
    }
}

TEST_F(InstallFileTest, ReadOnlyTargetsAreNotReplacedEvenByRoot)
{
    // The tests may run as root, for whom the kernel itself refuses nothing.
    WriteBytes(Source(), content);
    const std::string oldTarget = "the version installed before";
    // The message is compared whole, with both paths and, after the last colon, the file name
    // alone.
    const std::string refusal = "ardwick: cannot copy " + Source() + " to " + Target() + ": kelvane is read-only\n";
    // None of these modes lets the owner write. 0464 lets the group write and is refused all the
    // same.
    for (const mode_t mode : {0444, 0555, 0464, 0000}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        std::filesystem::remove(Target());
        WriteBytes(Target(), oldTarget);
        ::chmod(Target().c_str(), mode);

        testing::internal::CaptureStderr();
        EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal);
        // Checked before the chmod below, which is there so that a run without root can read back
        // a file of mode 0000.
        EXPECT_EQ(permissionsOf(Target()), mode);
        ::chmod(Target().c_str(), 0600);
        EXPECT_EQ(ReadBytes(Target()), oldTarget);
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{"kelvane"});
    }

    // Writable by its owner alone is not read-only.
    ::chmod(Target().c_str(), 0200);
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 1);
    EXPECT_EQ(ReadBytes(Target()), content);

    // A link is replaced where it points, and stays; so a link to a read-only file is refused.
    const std::string linked = scratch.File("kelvane");
    // The file linked to lies outside the target directory, so a changed link and a changed file
    // can be told apart.
    WriteBytes(linked, oldTarget);
    std::filesystem::remove(Target());
    std::filesystem::create_symlink(linked, Target());
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(Target()));
    EXPECT_EQ(ReadBytes(linked), content);
    ::chmod(linked.c_str(), 0444);
    // The linked file already holds content from the copy above, so the source has to differ for a
    // wrongful copy to show.
    WriteBytes(Source(), "a newer version");
    // Captured only to keep the expected refusal out of the test's output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(linked), content);
}

TEST_F(InstallFileTest, CompressedSourceArrivesExpandedInPlaceOfAnOldTarget)
{
    ASSERT_TRUE(WriteCompressed(Source(), content));
    // Longer than the new content, 50000 against 30000 bytes, so a target overwritten without
    // being cut short would fail the comparison.
    WriteBytes(Target(), SampleContent(50000));

    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 1);
    EXPECT_EQ(ReadBytes(Target()), content);
    EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{"kelvane"});
}

TEST_F(InstallFileTest, DamagedSourceLeavesTheTargetDirectoryAsItWas)
{
    ASSERT_TRUE(WriteCompressed(Source(), content));
    // The compressed bytes as stored. Each damage is applied to this intact copy, so that the
    // damages do not add up.
    const std::string good = *ReadBytes(Source());
    const std::string oldTarget = "the version installed before";
    // Each damage is tried twice: without a target, where the directory must stay empty, and with
    // an old one, which must keep its bytes.
    for (const Damage damage : {Damage::CutInHeader, Damage::CutInData, Damage::LengthOverstated, Damage::UnknownMethod,
             Damage::LengthUnderstated, Damage::LengthZero}) {
        SCOPED_TRACE(static_cast<int>(damage));
        WriteBytes(Source(), Damaged(good, damage));

        std::filesystem::remove(Target());
        EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{});

        WriteBytes(Target(), oldTarget);
        EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
        EXPECT_EQ(ReadBytes(Target()), oldTarget);
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{"kelvane"});
    }
}

TEST_F(InstallFileTest, NothingIsCopiedWithoutASourceOrATargetDirectory)
{
    // No source has been written yet, so this copy fails for want of one.
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
    EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{});

    WriteBytes(Source(), content);
    EXPECT_EQ(InstallFile(Source().c_str(), scratch.File("missing/kelvane").c_str(), 0755), 0);
    // Lists the scratch directory itself: the missing directory was not created along the way.
    EXPECT_EQ(scratch.Entries(), (std::set<std::string>{"source", "target"}));
}

TEST_F(InstallFileTest, AFailedCopyNamesTheFileAndWhyOnStderr)
{
    ASSERT_TRUE(WriteCompressed(Source(), content));
    const std::string good = *ReadBytes(Source());
    const std::string missingDirectory = scratch.File("missing/kelvane");
    // Shared by the two cases whose method is known but whose data does not match the header's
    // length.
    const std::string damaged = "cannot read it, or its compressed data does not expand to the length in its header";
    struct Case {
        std::string sourceContent; // empty: no source file
        std::string target;
        std::string reason; // empty: copied, nothing said
    };
    const std::vector<Case> cases{
        {good, Target(), ""},
        {"", Target(), "No such file or directory"},
        {good, missingDirectory, "No such file or directory"},
        {Damaged(good, Damage::UnknownMethod), Target(), "it is compressed with an unknown method"},
        {Damaged(good, Damage::CutInData), Target(), damaged},
        {Damaged(good, Damage::LengthZero), Target(), damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Removed in each pass, so that the case with empty content really has no source.
        std::filesystem::remove(Source());
        if (!c.sourceContent.empty())
            WriteBytes(Source(), c.sourceContent);
        testing::internal::CaptureStderr();
        const int copied = InstallFile(Source().c_str(), c.target.c_str(), 0755);
        const std::string said = testing::internal::GetCapturedStderr();
        // An empty reason stands for success: the result must be 1 and stderr must stay empty.
        EXPECT_EQ(copied, c.reason.empty() ? 1 : 0);
        EXPECT_EQ(said,
            c.reason.empty() ? "" : "ardwick: cannot copy " + Source() + " to " + c.target + ": " + c.reason + "\n");
    }
}

TEST_F(InstallFileTest, TargetThatIsTheSourceIsReadWholeBeforeItIsReplaced)
{
    std::filesystem::create_directory_symlink(scratch.File("source"), scratch.File("linked"));
    // Four spellings of one file: the same path, one with a dot, one through the parent directory
    // and one through a linked directory. Comparing the path strings would recognise only the
    // first.
    for (const std::string& target : {Source(), scratch.File("source/./kelvane"),
             scratch.File("target/../source/kelvane"), scratch.File("linked/kelvane")}) {
        SCOPED_TRACE(target);
        // Compressed afresh in each pass, because the pass before left the expanded content under
        // this name.
        ASSERT_TRUE(WriteCompressed(Source(), content));
        ::chmod(Source().c_str(), 0644);

        EXPECT_EQ(InstallFile(Source().c_str(), target.c_str(), 0755), 1);
        EXPECT_EQ(ReadBytes(Source()), content);
        // Differs from the 0644 set above, so the file did get the installation's permissions.
        // This counts on a umask that clears none of these bits, such as 022.
        EXPECT_EQ(permissionsOf(Source()), 0755u);
        EXPECT_EQ(scratch.Entries("source"), std::set<std::string>{"kelvane"});
    }

    // A second name of the source is replaced by the copy; the source keeps its content.
    ASSERT_TRUE(WriteCompressed(Source(), content));
    // Both names lead to the same file, so writing into the target in place would change the
    // source as well. The compressed bytes are kept to show that it did not.
    const std::string stored = *ReadBytes(Source());
    std::filesystem::create_hard_link(Source(), Target());
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 1);
    EXPECT_EQ(ReadBytes(Target()), content);
    EXPECT_EQ(ReadBytes(Source()), stored);
}

TEST_F(InstallFileTest, SourceThatIsNotARegularFileFailsAtOnce)
{
    // A FIFO without a writer used to block the installer in open() for ever.
    ASSERT_EQ(::mkfifo(Source().c_str(), 0600), 0);
    const std::string oldTarget = "the version installed before";
    // An old target is put there to show that the refusal leaves it alone.
    WriteBytes(Target(), oldTarget);

    testing::internal::CaptureStderr();
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "ardwick: cannot copy " + Source() + " to " + Target() + ": it is not a regular file\n");
    EXPECT_EQ(ReadBytes(Target()), oldTarget);
    EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{"kelvane"});
}

// A process ID that no process has: a child's, once it has exited and been reaped.
pid_t goneProcess()
{
    const pid_t child = ::fork();
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // inherited from the test process.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The ID is free only after the waitpid above: an exited child keeps it until it is reaped.
    return child;
}

TEST_F(InstallFileTest, StagingFilesOfGoneProcessesAreRemovedAtTheNextCopy)
{
    // A staging name is built from the target's name, a process ID and a number; this one's
    // process has already ended.
    const std::string gone = ".kelvane.new-" + std::to_string(goneProcess()) + "-1";
    const std::string running = ".kelvane.new-1-1"; // init's, which runs
    // Names that only resemble the target's staging files: another suffix, a process ID that is no
    // number, no leading dot, and the staging file of kelvane.hlp. The prefix \".kelvane.new-\" is
    // 13 characters long, so for process 4321 substr(13) gives \"4321-1\" and the last name is
    // \".kelvane.hlp.new-4321-1\".
    const std::set<std::string> notOurs{".kelvane.Ab12Cd", ".kelvane.new-x-1", "kelvane.new-99999999-1",
        ".kelvane.hlp.new-" + gone.substr(13)};
    for (const std::string& name : notOurs)
        WriteBytes(scratch.File("target/" + name), "");
    WriteBytes(scratch.File("target/" + gone), "half a copy");
    WriteBytes(scratch.File("target/" + running), "a copy in progress");
    WriteBytes(Source(), content);

    // The copy itself does the clearing: of the staging names only the gone process's may
    // disappear.
    EXPECT_EQ(InstallFile(Source().c_str(), Target().c_str(), 0755), 1);
    std::set<std::string> expected = notOurs;
    expected.insert({running, "kelvane"});
    EXPECT_EQ(scratch.Entries("target"), expected);
}

// Runs work in a child that then waits, ends the child with signal, and returns the byte the
// child reported once work was done.
char endedBySignalAfter(const std::function<char()>& work, int signal)
{
    // The pipe carries the child's report. The parent's read blocks until the byte arrives, so the
    // signal cannot come before work is done.
    int ready[2];
    if (::pipe(ready) != 0)
        return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        // Empty braces set both the soft and the hard limit to 0.
        const struct rlimit noCore {
        };
        ::setrlimit(RLIMIT_CORE, &noCore); // SIGQUIT would dump one
        const char report = work();
        [[maybe_unused]] const auto written = ::write(ready[1], &report, 1);
        // pause returns after a handled signal, so the loop keeps the child here until a signal
        // ends it; it must not return into the test framework.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    // The parent's write end is closed by now, so a child that dies without reporting makes read
    // return 0 instead of blocking, and the report is 0.
    char report = 0;
    if (::read(ready[0], &report, 1) != 1)
        report = 0;
    ::close(ready[0]);
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must die of the signal itself: a handler that cleaned up and then called exit
    // would fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    return report;
}

// Where the copy has a name (file systems without unnamed files), terminating signals remove it.
TEST_F(InstallFileTest, TerminatingSignalsRemoveANamedStagingFile)
{
    const std::string staging = scratch.File("target/.kelvane.new-staged");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        const char report = endedBySignalAfter(
            [&] {
                WriteBytes(staging, "half a copy");
                // Static, because the lambda returns before the signal arrives and a local object
                // would be destroyed by then. It is filled in the child only, so the parent's
                // stays empty for the next pass.
                static std::optional<ardwick::InterruptCleanup> cleanup;
                cleanup.emplace(staging);
                return 'y';
            },
            signal);
        // Shows that the file was written and the cleanup set up, so the empty directory below is
        // the signal's doing.
        ASSERT_EQ(report, 'y');
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{});
    }
}

// Here (ext4, tmpfs and the like) the copy has no name until it is put in place, so no signal,
// not even SIGKILL, leaves a staging file behind.
TEST_F(InstallFileTest, NoSignalDuringACopyLeavesAStagingFile)
{
    // SIGKILL cannot be caught, so with it no handler can have removed a file.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGKILL}) {
        SCOPED_TRACE(signal);
        const char report = endedBySignalAfter(
            [&] {
                // Static for the same reason as the cleanup above: the staging file has to be
                // still open when the signal comes.
                static std::optional<ardwick::StagingFile> staging;
                staging.emplace(Target());
                if (!*staging)
                    return 'f';
                const std::string part = SampleContent(1000);
                // 'u' takes both a successful write and an empty path, so the copy was under way
                // and had no name.
                return ::write(staging->descriptor(), part.data(), part.size()) > 0 && staging->path().empty() ? 'u'
                                                                                                               : 'n';
            },
            signal);
        // Skips the whole test, as the file system is the same for the remaining signals. An 'f'
        // or a missing report fails at the assertion instead.
        if (report == 'n')
            GTEST_SKIP() << "this file system makes no unnamed files";
        ASSERT_EQ(report, 'u');
        EXPECT_EQ(scratch.Entries("target"), std::set<std::string>{});
    }
}

} // namespace
