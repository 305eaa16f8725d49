// LZOpenFile, LZCopy and LZClose on plain files and on SZDD files made by mscompress.
#include "platform/lzexpand/lz_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lzexpand/szdd_fixture.h"

namespace {

using namespace szdd_fixture;

// Runs files through LZOpenFile, LZCopy and LZClose and compares the returned count or error code,
// and the bytes written, with what the input calls for. Inputs are built in the scratch directory
// as plain bytes, mscompress output or damaged variants of it. Tests about content go through
// Copy, which opens both ends with Open and hands back LZCopy's result. Tests about failed opens,
// bad handles and failed writes call the LZ functions themselves, because they need the OFSTRUCT
// or control over when a handle is closed.
class LzFileTest : public testing::Test {
protected:
    static HFILE Open(const std::string& path, WORD style)
    {
        // LZOpenFile takes a modifiable name, so the const path is copied into a local string
        // first.
        std::string name = path;
        // Dropped on return; tests that check nErrCode call LZOpenFile directly instead.
        OFSTRUCT info;
        return LZOpenFile(name.data(), &info, style);
    }

    // Opens source for reading and destination for creation, copies, closes both.
    static LONG Copy(const std::string& source, const std::string& destination)
    {
        const HFILE from = Open(source, OF_READ);
        const HFILE to = Open(destination, OF_CREATE);
        // ASSERT_GE needs a void function, so a failed open is only recorded here and LZCopy still
        // runs with the negative handle.
        EXPECT_GE(from, 0);
        EXPECT_GE(to, 0);
        // Kept until both handles are closed, so that callers can read the destination by path and
        // rewrite the source for their next round.
        const LONG result = LZCopy(from, to);
        LZClose(to);
        LZClose(from);
        return result;
    }

    // googletest builds a new fixture object for each test, so file names such as "expanded" never
    // clash between tests.
    ScratchDirectory scratch;
};

TEST_F(LzFileTest, CompressedFileUnderItsPlainNameExpandsToItsOriginal)
{
    // Around the expander's 4096-byte window and beyond the copy block. (mscompress itself
    // writes wrong data for inputs of 1 to 15 bytes, so the smallest sample is 16.)
    for (const std::size_t size : {16u, 100u, 4095u, 4096u, 4097u, 70000u}) {
        SCOPED_TRACE(size);
        const std::string original = SampleContent(size);
        const std::string source = scratch.File("kelvane");
        ASSERT_TRUE(WriteCompressed(source, original));
        // Shows that the file on disk really is compressed; otherwise a plain byte-for-byte copy
        // would pass the checks below.
        ASSERT_NE(ReadBytes(source), original);

        // The result counts expanded bytes, not the bytes read from the compressed source.
        EXPECT_EQ(Copy(source, scratch.File("expanded")), static_cast<LONG>(size));
        EXPECT_EQ(ReadBytes(scratch.File("expanded")), original);
        EXPECT_EQ(ReadBytes(scratch.File("expanded")), ExpandedByLibmspack(source, scratch.File("reference")));
    }
}

TEST_F(LzFileTest, EmptyFileWithAStrayLiteralCountsAsDamaged)
{
    // mscompress leaves a stray literal in the data of an empty file: it expands to one byte
    // under a header that says none, which is what a header length of 0 in front of a whole
    // program looks like too.
    const std::string empty = scratch.File("empty");
    ASSERT_TRUE(WriteCompressed(empty, ""));
    // Makes sure that the installed mscompress does leave the stray byte, without which the next
    // check would prove nothing.
    ASSERT_EQ(ExpandedByLibmspack(empty, scratch.File("reference")), std::string(1, '\0'));
    EXPECT_EQ(Copy(empty, scratch.File("expanded")), LZERROR_READ);
    // ReadBytes gives nullopt for a missing file, so this says that the destination was created
    // but the stray byte was not written to it.
    EXPECT_EQ(ReadBytes(scratch.File("expanded")), "");
}

TEST_F(LzFileTest, PlainFilesAreCopiedAsTheyAre)
{
    // Seven bytes, one short of the eight-byte signature; with "x" added the length is right but
    // the last byte does not match, so both must count as plain.
    const std::string partialSignature("SZDD\x88\xF0\x27", 7);
    for (const std::string& content :
        {std::string(), partialSignature, partialSignature + "x", SampleContent(200000)}) {
        SCOPED_TRACE(content.size());
        WriteBytes(scratch.File("plain"), content);
        // For the empty file the expected result is 0, which is a successful copy and not an
        // error.
        EXPECT_EQ(Copy(scratch.File("plain"), scratch.File("copy")), static_cast<LONG>(content.size()));
        EXPECT_EQ(ReadBytes(scratch.File("copy")), content);
    }
}

TEST_F(LzFileTest, CreateEmptiesAnExistingFile)
{
    // If creation did not truncate, the three new bytes would be followed by the remaining 4997
    // old ones.
    WriteBytes(scratch.File("existing"), SampleContent(5000));
    WriteBytes(scratch.File("short"), "new");

    EXPECT_EQ(Copy(scratch.File("short"), scratch.File("existing")), 3);
    EXPECT_EQ(ReadBytes(scratch.File("existing")), "new");
}

TEST_F(LzFileTest, DamagedCompressedFilesFailCleanly)
{
    const std::string source = scratch.File("kelvane");
    ASSERT_TRUE(WriteCompressed(source, SampleContent(10000)));
    // Kept in memory because each round overwrites the file; Damaged takes its argument by value,
    // so every case starts from the same good bytes.
    const std::string good = *ReadBytes(source);
    const struct {
        Damage damage;
        LONG error;
    } cases[] = {
        {Damage::CutInHeader, LZERROR_READ},
        {Damage::CutInData, LZERROR_READ},
        {Damage::LengthOverstated, LZERROR_READ},
        {Damage::UnknownMethod, LZERROR_UNKNOWNALG},
        {Damage::LengthUnderstated, LZERROR_READ},
        {Damage::LengthZero, LZERROR_READ},
    };
    for (const auto& [damage, error] : cases) {
        SCOPED_TRACE(static_cast<int>(damage));
        WriteBytes(source, Damaged(good, damage));
        // Copy also expects both opens to succeed, so even a header cut to 11 bytes has to be
        // reported by LZCopy and not by LZOpenFile. With the length overstated, the header says
        // 10001 while the data yields 10000.
        EXPECT_EQ(Copy(source, scratch.File("expanded")), error);
    }
}

TEST_F(LzFileTest, FilesThatCannotBeOpenedGiveAnError)
{
    std::string missing = scratch.File("missing");
    OFSTRUCT info;
    EXPECT_EQ(LZOpenFile(missing.data(), &info, OF_READ), LZERROR_BADINHANDLE);
    EXPECT_EQ(info.nErrCode, ENOENT);

    // The directory "missing" does not exist, and OF_CREATE is expected to fail rather than make
    // it.
    std::string inMissingDirectory = scratch.File("missing/kelvane");
    EXPECT_EQ(LZOpenFile(inMissingDirectory.data(), &info, OF_CREATE), LZERROR_BADINHANDLE);
}

TEST_F(LzFileTest, OnlyRegularFilesAreOpenedForReading)
{
    // A FIFO with no writer would block open() for ever; a directory cannot be copied.
    ASSERT_EQ(::mkfifo(scratch.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch.File("directory"));
    // /dev/zero never reaches an end, so copying it would not finish. The directory has its own
    // error code, EISDIR, while the other two give EINVAL.
    const struct {
        std::string path;
        int error;
    } cases[] = {{scratch.File("fifo"), EINVAL}, {"/dev/zero", EINVAL}, {scratch.File("directory"), EISDIR}};
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        std::string name = path;
        OFSTRUCT info;
        EXPECT_EQ(LZOpenFile(name.data(), &info, OF_READ), LZERROR_BADINHANDLE);
        EXPECT_EQ(info.nErrCode, error);
    }
}

TEST_F(LzFileTest, CopyRefusesHandlesThatAreNotOpen)
{
    WriteBytes(scratch.File("plain"), "content");
    const HFILE source = Open(scratch.File("plain"), OF_READ);
    const HFILE destination = Open(scratch.File("copy"), OF_CREATE);
    ASSERT_GE(source, 0);
    ASSERT_GE(destination, 0);

    // Each call pairs one bad handle with one that is open, so the error code shows which side was
    // refused.
    EXPECT_EQ(LZCopy(12345, destination), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZCopy(source, 12345), LZERROR_BADOUTHANDLE);
    LZClose(source);
    // The number was valid a moment ago; closing it must make it as unusable as one that was never
    // opened.
    EXPECT_EQ(LZCopy(source, destination), LZERROR_BADINHANDLE);
    EXPECT_EQ(ReadBytes(scratch.File("copy")), "");
    LZClose(destination);
}

TEST_F(LzFileTest, WriteFailureIsReported)
{
    WriteBytes(scratch.File("plain"), SampleContent(1000));
    ASSERT_TRUE(WriteCompressed(scratch.File("compressed"), SampleContent(1000)));
    WriteBytes(scratch.File("read-only"), "");
    for (const char* name : {"plain", "compressed"}) {
        SCOPED_TRACE(name);
        const HFILE source = Open(scratch.File(name), OF_READ);
        // Opened for reading, so the handle itself is valid and the failure comes only when data
        // is written: LZERROR_WRITE, not LZERROR_BADOUTHANDLE.
        const HFILE notWritable = Open(scratch.File("read-only"), OF_READ);
        EXPECT_EQ(LZCopy(source, notWritable), LZERROR_WRITE);
        LZClose(notWritable);
        LZClose(source);
    }
}

} // namespace
