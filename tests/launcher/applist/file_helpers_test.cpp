// The helpers that touch files and WIN.INI: the existence check with its message, the
// [Extensions] association, and the open-file record with its filter lists.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/applist/file_checks.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/missing_mark.h"
#include "launcher/applist/open_file_record.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/window_styles.h"
#include "platform/kernel/profile.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

// Checks the helpers against real files and a real win.ini in a scratch directory, which WINDIR
// points to for the length of a test. Message boxes and beeps are recorded, and each box is
// answered with IDOK, so nothing waits for a user. The destructor flushes pending profile writes
// in its body, while WINDIR and the directory are still in place, because members are destroyed
// only afterwards. The tests of the open-file record need no fixture: they work on the global
// record and on AppInstance, and the latter is reset at the end because other tests share it.
class FileHelpers : public testing::Test {
protected:
    FileHelpers()
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &DefWindowProc;
        windowClass.lpszClassName = "FileHelpersTestOwner";
        RegisterClass(&windowClass);
        owner = CreateWindow("FileHelpersTestOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    ~FileHelpers() override
    {
        DestroyWindow(owner);
        platform::FlushProfileWrites();
    }

    ScratchDirectory root;
    // Built from the scratch directory's path, so it must stay declared after it.
    EnvironmentOverride windir{"WINDIR", root.path().string()};
    HWND owner = nullptr;
    std::vector<platform::MessageBoxRequest> boxes;
    std::vector<UINT> beeps;
    platform::Seam<int(const platform::MessageBoxRequest&)>::Override answerBoxes
        = platform::messageBoxSeam().replace([this](const platform::MessageBoxRequest& request) {
              boxes.push_back(request);
              return IDOK;
          });
    platform::Seam<void(UINT)>::Override recordBeeps
        = platform::messageBeepSeam().replace([this](UINT type) { beeps.push_back(type); });
};

// The check finds what a start in the entered working directory would find: programs of a bare
// name on PATH only, documents in that directory, and no name of another case.
TEST_F(FileHelpers, CheckFileExistsFindsWhatTheStartWouldFind)
{
    const std::string bin = (root.path() / "bin").string();
    const std::string work = (root.path() / "work").string();
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(work);
    for (const std::string& program : {bin + "/tool", work + "/local"}) {
        WriteTextFile(program, "#!/bin/sh\n");
        // Makes both scripts executable; readme.txt below gets no such permission and is found
        // only as a document.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    WriteTextFile(work + "/readme.txt", "a document");
    // PATH holds only the bin directory, so "tool" is found by its bare name. "local" is not,
    // although it lies in the working directory, until "./" names that place.
    const EnvironmentOverride path("PATH", bin);
    const std::vector<std::pair<std::string, BOOL>> cases{
        {"tool", TRUE},
        {bin + "/tool", TRUE},
        {"readme.txt", TRUE},
        {"./local", TRUE},
        {"local", FALSE},
        {"TOOL", FALSE},
        {"README.TXT", FALSE},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(CheckFileExists(owner, name.c_str(), work.c_str()), found) << name;
    // The same document name fails with another working directory, so the search really depends on
    // that argument.
    EXPECT_EQ(CheckFileExists(owner, "readme.txt", bin.c_str()), FALSE);
    // One beep for each name not found: "local", "TOOL" and "README.TXT" from the table, then
    // "readme.txt" looked up in bin. The four found names are silent.
    EXPECT_EQ(beeps.size(), 4u);
}

TEST_F(FileHelpers, CheckFileExistsBeepsAndTellsOnceForAMissingFile)
{
    const std::string missing = (root.path() / "missing.exe").string();
    // An absolute path, so the empty working directory has no part in the result.
    EXPECT_EQ(CheckFileExists(owner, missing.c_str(), ""), FALSE);
    EXPECT_EQ(beeps, std::vector<UINT>{0});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, "The requested file does not exist");
    EXPECT_EQ(boxes[0].caption, "Kelvane");
    EXPECT_EQ(boxes[0].style, MB_OK);
}

TEST_F(FileHelpers, AssociatedProgramIsTheProgramOfTheExtensionsEntry)
{
    // The entries cover a TAB after the equals sign, which must not end up in the program name, an
    // entry without a value, and one without the "^" part. Everything after the program is
    // dropped.
    WriteTextFile(root.path() / "win.ini",
        "[Extensions]\ntxt=notepad.exe ^.txt\ndoc=\twrite.exe ^.doc\nempty=\nbare=/usr/bin/mousepad\n");
    struct Case {
        const char* extension;
        BOOL found;
        const char* program;
    };
    // An entry with an empty value counts as found and gives empty text, while an extension
    // without an entry gives FALSE and the missing mark. "TXT" finds "txt", as keys are compared
    // without regard to case.
    const Case cases[] = {
        {"txt", TRUE, "notepad.exe"},
        {"TXT", TRUE, "notepad.exe"},
        {"doc", TRUE, "write.exe"},
        {"empty", TRUE, ""},
        {"bare", TRUE, "/usr/bin/mousepad"},
        {"bmp", FALSE, MissingMark},
    };
    for (const auto& c : cases) {
        char program[128];
        EXPECT_EQ(AssociatedProgram(c.extension, program), c.found) << c.extension;
        EXPECT_STREQ(program, c.program) << c.extension;
    }
}

TEST_F(FileHelpers, AssociatedProgramOfNoExtensionLooksNothingUp)
{
    // The entry with an empty key is bait: a lookup of the empty extension could match it. The
    // buffer must stay as it was, unlike a normal miss, which writes the missing mark.
    WriteTextFile(root.path() / "win.ini", "[Extensions]\n=odd.exe\n");
    char program[128] = "untouched";
    EXPECT_EQ(AssociatedProgram("", program), FALSE);
    EXPECT_STREQ(program, "untouched");
}

// The pairs of a filter list: description and patterns, up to the empty text that ends it.
std::vector<std::pair<std::string, std::string>> filterPairs(LPCSTR filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Stops where a description would begin but the text is empty. The texts must come in pairs,
    // since each round reads two of them without checking in between.
    while (*filter != '\0') {
        std::string description = filter;
        // Steps over the text and its terminator: "Programs" has 8 characters, so the patterns
        // start 9 further on.
        filter += description.size() + 1;
        std::string patterns = filter;
        filter += patterns.size() + 1;
        pairs.emplace_back(std::move(description), std::move(patterns));
    }
    return pairs;
}

TEST(OpenFileRecord, FilterListsHoldTheirPairsInOrder)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(filterPairs(ProgramFilter), (Pairs{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));
    EXPECT_EQ(filterPairs(IconFileFilter),
        (Pairs{{"Programs(*.exe)", "*.exe"}, {"Libraries(*.dll)", "*.dll"}, {"Icons(*.ico)", "*.ico"}}));
}

TEST(OpenFileRecord, FillOpenFileNameSetsEveryInputField)
{
    // What an earlier use might have left behind.
    char leftOver[] = "left over";
    // Every field set here gets a value the fill must not leave behind, so a forgotten field shows
    // up in the checks below.
    OpenFileRecord.lpstrCustomFilter = leftOver;
    OpenFileRecord.nMaxCustFilter = 7;
    OpenFileRecord.nFilterIndex = 2;
    OpenFileRecord.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    OpenFileRecord.lCustData = 9;
    OpenFileRecord.lpfnHook = reinterpret_cast<FARPROC>(&FillOpenFileName);
    OpenFileRecord.lpTemplateName = leftOver;
    // Made-up handles that are only compared and never used as a window or a module.
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    AppInstance = reinterpret_cast<HINSTANCE>(0x5678);
    char file[128] = "start.exe";
    char fileTitle[13] = {};
    const char directory[] = "/home/ann";

    FillOpenFileName(owner, ProgramFilter, file, directory, fileTitle);
    // A reference to the global record, so the checks after the second fill see the new values
    // through it.
    const auto& record = OpenFileRecord;
    // A plain number instead of sizeof, which would change along with the structure and hide a
    // different layout.
    EXPECT_EQ(record.lStructSize, 72u);
    EXPECT_EQ(record.hwndOwner, owner);
    EXPECT_EQ(record.hInstance, AppInstance);
    EXPECT_EQ(record.lpstrFilter, ProgramFilter);
    EXPECT_EQ(record.lpstrCustomFilter, nullptr);
    EXPECT_EQ(record.nMaxCustFilter, 0u);
    EXPECT_EQ(record.nFilterIndex, 1u);
    EXPECT_EQ(record.lpstrFile, file);
    EXPECT_EQ(record.nMaxFile, static_cast<DWORD>(PathBufferSize));
    EXPECT_EQ(record.lpstrFileTitle, fileTitle);
    EXPECT_EQ(record.nMaxFileTitle, 13u);
    EXPECT_EQ(record.lpstrInitialDir, directory);
    EXPECT_STREQ(record.lpstrTitle, "Kelvane");
    // Exact equality shows that the flags are replaced: the two set above must not be mixed in.
    EXPECT_EQ(record.Flags, 0x1800u);
    EXPECT_STREQ(record.lpstrDefExt, ".exe");
    EXPECT_EQ(record.lCustData, 0);
    EXPECT_EQ(record.lpfnHook, nullptr);
    EXPECT_EQ(record.lpTemplateName, nullptr);

    FillOpenFileName(owner, IconFileFilter, file, directory, nullptr);
    EXPECT_EQ(record.lpstrFilter, IconFileFilter);
    EXPECT_EQ(record.lpstrFileTitle, nullptr);
    // Without a title buffer the pointer is null, yet the size stays 13, so the size alone does
    // not tell whether a title is wanted.
    EXPECT_EQ(record.nMaxFileTitle, 13u);
    AppInstance = nullptr;
}

} // namespace
