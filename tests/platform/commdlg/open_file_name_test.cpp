// GetOpenFileName: the request the dialog is asked, the answer written back (full path, file
// name and extension offsets, file title), refusals of a path that does not fit, Cancel; the
// default extension and the existence checks.
#include "platform/commdlg/open_file_name.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/commdlg/file_filter.h"
#include "platform/commdlg/typed_file_name.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

// Labels and patterns alternate, each ended by a NUL. The literal's own closing NUL follows the
// last written one, and that pair of NULs ends the list.
constexpr char ProgramFilter[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";

// The record points into the two buffers beside it, so a Browse must outlive the call it is used
// for, and a copy would still point at the buffers of the original.
struct Browse {
    std::array<char, 128> file{};
    std::array<char, 13> title{};
    OPENFILENAME record;

    explicit Browse(const char* start = "")
    {
        // The start text must be at most 127 characters, as the copy is not bounded by the size of
        // the buffer.
        std::strcpy(file.data(), start);
        record.lStructSize = 72;
        record.hwndOwner = reinterpret_cast<HWND>(0x4321);
        record.lpstrFilter = ProgramFilter;
        record.nFilterIndex = 1;
        record.lpstrFile = file.data();
        // The size of the file buffer in characters, its NUL included. It has to change together
        // with the array, as does the 13 for the title below.
        record.nMaxFile = 128;
        record.lpstrFileTitle = title.data();
        record.nMaxFileTitle = 13;
        record.lpstrInitialDir = "/home/user";
        record.lpstrTitle = "Kelvane";
        record.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        // The extension is given with its dot here, while the request is expected to carry it as
        // "exe" without one.
        record.lpstrDefExt = ".exe";
    }
};

TEST(OpenFileName, AsksWithTheRecordsFieldsAndWritesTheChosenPathBack)
{
    platform::OpenFileRequest asked;
    // The replacement answers in place of a dialog. It copies the request so that the fields can
    // be checked after the call has returned.
    const auto answer = platform::openFileSeam().replace([&](const platform::OpenFileRequest& request) {
        asked = request;
        return std::string("/opt/apps/Notepad.exe");
    });
    Browse browse("start.exe");
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(asked.owner, reinterpret_cast<HWND>(0x4321));
    EXPECT_EQ(asked.title, "Kelvane");
    EXPECT_EQ(asked.initialDirectory, "/home/user");
    EXPECT_EQ(asked.initialFile, "start.exe");
    // The single NUL-separated filter string must arrive split into two label and pattern pairs,
    // with the semicolons inside the first pattern kept.
    EXPECT_EQ(asked.filters,
        (std::vector<platform::FileFilter>{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));
    EXPECT_EQ(asked.filterIndex, 1u);
    EXPECT_EQ(asked.flags, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    EXPECT_EQ(asked.defaultExtension, "exe");

    EXPECT_STREQ(browse.file.data(), "/opt/apps/Notepad.exe");
    // Offsets count from the start of the path: "/opt/apps/" is 10 characters, so the name begins
    // at 10. The dot stands at 17 and the extension begins after it, at 18.
    EXPECT_EQ(browse.record.nFileOffset, 10);
    EXPECT_EQ(browse.record.nFileExtension, 18);
    EXPECT_STREQ(browse.title.data(), "Notepad.exe");
}

TEST(OpenFileName, OffsetsAndTitleForNamesWithoutAnExtensionOrTooLongForTheTitle)
{
    std::string path;
    // The path is captured by reference, so an assignment to it sets the answer of the next call.
    const auto answer = platform::openFileSeam().replace([&](const platform::OpenFileRequest&) { return path; });
    path = "/usr/bin/gnome-calculator";
    Browse browse;
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileOffset, 9);
    EXPECT_EQ(browse.record.nFileExtension, path.size()) << "no extension: the end of the text";
    // The title buffer has 13 places: 12 characters of the 16 in the name and the NUL. The call
    // still succeeds, so a cut title is not a failure.
    EXPECT_STREQ(browse.title.data(), "gnome-calcul") << "the title is cut to its buffer";

    // A trailing dot is told apart from a name with no dot at all: the first gives 0, the second
    // the length of the path.
    path = "/tmp/odd.";
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileExtension, 0) << "a name ending in a dot";

    // The title buffer is optional: without one the call must still succeed and fill in the
    // offsets.
    browse.record.lpstrFileTitle = nullptr;
    path = "/tmp/a.dir/plain";
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileExtension, path.size()) << "a dot in the directory is no extension";
}

TEST(OpenFileName, CancelAndAPathThatDoesNotFitLeaveTheBufferAlone)
{
    // The path starts out empty, and an empty answer is how the seam reports Cancel.
    std::string path;
    const auto answer = platform::openFileSeam().replace([&](const platform::OpenFileRequest&) { return path; });
    Browse browse("kept.exe");
    EXPECT_FALSE(GetOpenFileName(&browse.record)) << "Cancel";
    EXPECT_STREQ(browse.file.data(), "kept.exe");

    // One slash and 127 letters make 128 characters, which need 129 places with the NUL. Dropping
    // one letter below leaves 127, which fill the 128 places exactly.
    path = "/" + std::string(127, 'x');
    EXPECT_FALSE(GetOpenFileName(&browse.record)) << "127 characters and the NUL would fit; 128 do not";
    EXPECT_STREQ(browse.file.data(), "kept.exe");
    path.pop_back();
    EXPECT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(std::string(browse.file.data()), path);

    EXPECT_FALSE(GetOpenFileName(nullptr));
    // The answer still fits at this point, so the refusal comes from the missing buffer alone.
    browse.record.lpstrFile = nullptr;
    EXPECT_FALSE(GetOpenFileName(&browse.record));
}

TEST(TypedFileName, TheDefaultExtensionIsAddedOnlyWhereTheNameNeedsIt)
{
    ScratchDirectory directory;
    WriteTextFile(directory / "notepad.exe", "");
    WriteTextFile(directory / "xterm", "");
    // No file is called plain "notepad", so the extension is added. The "missing" case below shows
    // that the completed name need not exist either.
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "notepad", "exe"), directory / "notepad.exe");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "xterm", "exe"), directory / "xterm")
        << "an existing name without an extension is kept";
    // A name with an extension of its own stays as typed, although no such file exists here.
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "readme.txt", "exe"), directory / "readme.txt");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "missing", "exe"), directory / "missing.exe");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "missing", ""), directory / "missing");

    constexpr DWORD mustExist = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // An empty text means the name is accepted; otherwise the text is the message that explains
    // the refusal.
    EXPECT_EQ(platform::RefusalOf(directory / "notepad.exe", mustExist), "");
    EXPECT_NE(platform::RefusalOf(directory / "missing.exe", mustExist).find("missing.exe"), std::string::npos);
    // With the path flag alone the directory is checked and the file in it may be missing. With no
    // flags, as in the last case, even a missing directory is accepted.
    EXPECT_EQ(platform::RefusalOf(directory / "missing.exe", OFN_PATHMUSTEXIST), "");
    const std::string noPath = directory / "nowhere/file.exe";
    EXPECT_NE(platform::RefusalOf(noPath, OFN_PATHMUSTEXIST).find("Path not found."), std::string::npos);
    EXPECT_EQ(platform::RefusalOf(noPath, 0), "");
}

} // namespace
