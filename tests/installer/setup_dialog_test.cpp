// The SETUP dialog driven through its real procedure: the proposal, the directory question,
// the copies in order and the messages the user sees, with message boxes and beeps answered and
// recorded through their seams. A temporary current directory holds the two files to install.
#include "installer/setup_dialog.h"

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "installer/ardwick_resources.h"
#include "installer/install_paths.h"
#include "installer/installer_window.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/input_event.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/platform/lzexpand/szdd_fixture.h"
#include "tests/support/long_path.h"
#include "tests/support/scripted_answers.h"

namespace {

using szdd_fixture::ReadBytes;
using szdd_fixture::SampleContent;
using szdd_fixture::WriteBytes;
using Events = std::vector<std::string>;

// Runs the setup dialog against real files and judges it by three results: the recorded events,
// the files left on disk and the exit code posted with WM_QUIT. The base fixture builds a source
// and a windows directory, enters the first and points WINDIR at the second, while message boxes
// and beeps go into one event list, so comparing that list checks their order too. Most tests open
// the dialog modeless and press its buttons by sending commands. The window tests let the main
// window run it modally instead, so their keys must be queued before that window is created.
// Scripted answers likewise have to be in place before OK is pressed.
const std::set<std::string> BothFiles{"kelvane", "kelvane.hlp"};
// Written the way answerMessageBox records a box: caption, the style number in brackets, then the
// text. A box with another style therefore fails the comparison even when its words are right.
const std::string Question = "Tollis [4] Directory Does Not Exist - Create?";
const std::string Complete = "Tollis [0] Setup is complete";
const std::string Failed = "Tollis [0] Setup failed to install completely";
const std::string QuestionBeep = "beep 32";
const std::string ErrorBeep = "beep 48";

HINSTANCE Installer() { return platform::RegisterModule({"/opt/test/ardwick", ArdwickResources()}); }

// GetWindowText counts the terminator in the size it is given, so at most 255 characters arrive.
// It returns the length copied, and the resize cuts the padding down to it; a window without text
// gives an empty string.
std::string TextOf(HWND window)
{
    std::string text(256, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Runs the test in another current directory and goes back afterwards.
class CurrentDirectory {
public:
    // The old directory is saved in the initializer, before the body changes it. If the new one
    // cannot be entered, current_path throws, the object never exists and the process stays where
    // it was.
    explicit CurrentDirectory(const std::string& path) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CurrentDirectory()
    {
        std::error_code ignored;
        // The overload with an error code does not throw for a directory that has disappeared. An
        // exception leaving a destructor would end the whole test program.
        std::filesystem::current_path(previous_, ignored);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// The order of the members matters. The scratch directory comes first because the WINDIR value is
// built from it, and members are destroyed in reverse, so the process leaves the source directory
// before the scratch directory goes away. The umask is set by the last member, before the
// constructor body creates anything.
class SetupDialogTest : public testing::Test {
protected:
    SetupDialogTest()
    {
        // A WM_QUIT left over from an earlier test would otherwise be taken by QuitCode as this
        // dialog's result.
        platform::ResetMessageQueue();
        // A fixed screen size lets the centring test compute the expected position.
        platform::SetScreenSizeForTesting(640, 480);
        std::filesystem::create_directory(SourceDirectory());
        std::filesystem::create_directory(WindowsDirectory());
        WriteBytes(SourceFile("kelvane"), program);
        WriteBytes(SourceFile("kelvane.hlp"), help);
        ::chmod(SourceFile("kelvane").c_str(), 0644);
        // The directory can be entered only after the body has created it, which is why the guard
        // is optional and filled here instead of in the member list.
        current.emplace(SourceDirectory());
    }
    ~SetupDialogTest() override
    {
        ::umask(previousUmask);
        // The dialog is destroyed in the body because the seams and the recording lists are
        // members and still work at this point. The check covers tests that opened no dialog or
        // have already destroyed it.
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        platform::ResetMessageQueue();
        platform::SetScreenSizeForTesting(0, 0);
    }

    std::string SourceDirectory() const { return scratch.File("source"); }
    std::string SourceFile(const std::string& name) const { return SourceDirectory() + "/" + name; }
    std::string WindowsDirectory() const { return scratch.File("windows"); }

    HWND OpenDialog()
    {
        dialog = CreateDialog(Installer(), "SETUP", nullptr, &SetupDialogProc);
        return dialog;
    }

    // Types the entry and presses OK, the dialog opened modeless.
    void Submit(const std::string& entry)
    {
        // Opens a dialog only when the handle is null. A test that submits several times must
        // reset the handle to get a fresh dialog for each entry.
        if (!dialog)
            OpenDialog();
        SetDlgItemText(dialog, IDC_TARGETDIR, entry.c_str());
        Press(IDOK);
    }

    void Press(int id)
    {
        // The control id goes into the low word and the notification into the high word, as for a
        // real click. SendMessage returns only after the procedure has handled the command, so
        // files and events can be checked right after it.
        SendMessage(dialog, WM_COMMAND, MAKELPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }

    std::string Entry() const
    {
        // Twice the installer's own path size, so an entry one character over the limit is read
        // back whole and can be compared.
        char text[2 * ardwick::InstallPathBufferSize] = {};
        GetDlgItemText(dialog, IDC_TARGETDIR, text, sizeof text);
        return text;
    }

    // The exit code the dialog posted, or nothing while it stays open.
    std::optional<int> QuitCode()
    {
        MSG message;
        // Taking the message out means each posted code is seen once. Tests that loop over several
        // dialogs rely on this, since a code from one pass must not appear in the next.
        if (!PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            return std::nullopt;
        return static_cast<int>(message.wParam);
    }

    // The names in a directory of the scratch directory.
    std::set<std::string> Installed(const std::string& directory) const { return scratch.Entries(directory); }

    // Both files with their content, the program runnable and the help readable (umask 027).
    void ExpectInstalledIn(const std::string& directory)
    {
        // Comparing the whole set of names also catches an extra file left in the target.
        EXPECT_EQ(Installed(directory), BothFiles);
        EXPECT_EQ(ReadBytes(scratch.File(directory + "/kelvane")), program);
        EXPECT_EQ(ReadBytes(scratch.File(directory + "/kelvane.hlp")), help);
        // The source program has mode 0644, so the execute bits must come from the installer.
        // Under umask 027, 0777 becomes 0750 for the program and 0666 becomes 0640 for the help
        // file.
        EXPECT_EQ(PermissionsOf(scratch.File(directory + "/kelvane")), 0750u);
        EXPECT_EQ(PermissionsOf(scratch.File(directory + "/kelvane.hlp")), 0640u);
    }

    static mode_t PermissionsOf(const std::string& path)
    {
        // Zeroed first, so a failed stat yields mode 0, which equals neither expected value. The
        // mask below drops the file type bits and keeps the permissions.
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    int answerMessageBox(const platform::MessageBoxRequest& request)
    {
        events.push_back(request.caption + " [" + std::to_string(request.style) + "] " + request.text);
        // The status line has to be read while the box is up, because the dialog and its controls
        // may be gone by the time the test looks.
        statusAtMessage.push_back(TextOf(GetDlgItem(request.owner, IDC_STATUS)));
        owners.push_back(request.owner);
        return test::AnswerFromScript(answers, request);
    }

    szdd_fixture::ScratchDirectory scratch;
    const std::string program = SampleContent(20000);
    const std::string help = "<html><body>Kelvane help</body></html>\n";
    std::optional<CurrentDirectory> current;
    // Its initial value reads the scratch directory, so it must stay declared after it.
    EnvironmentOverride windowsDirectory{"WINDIR", WindowsDirectory()};

    Events events;
    std::vector<std::string> statusAtMessage;
    std::vector<HWND> owners;
    std::deque<int> answers;
    // Boxes and beeps share one list, so a test can tell that a beep came before the box it
    // belongs to.
    platform::Seam<int(const platform::MessageBoxRequest&)>::Override boxes = platform::messageBoxSeam().replace(
        [this](const platform::MessageBoxRequest& request) { return answerMessageBox(request); });
    platform::Seam<void(UINT)>::Override beeps
        = platform::messageBeepSeam().replace([this](UINT type) { events.push_back("beep " + std::to_string(type)); });

    HWND dialog = nullptr;
    // umask returns the old mask while setting the new one, so this one initializer both changes
    // the mask and keeps the value the destructor puts back.
    const mode_t previousUmask = ::umask(027);
};

// The installer's main window, created the way WinMain creates it, runs the dialog modally.
class InstallerWindowTest : public SetupDialogTest {
protected:
    static constexpr char ClassName[] = "InstallerWindowTest";

    InstallerWindowTest()
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &InstallerWndProc;
        windowClass.lpszClassName = ClassName;
        RegisterClass(&windowClass);
    }
    ~InstallerWindowTest() override
    {
        if (IsWindow(mainWindow))
            DestroyWindow(mainWindow);
    }

    HWND CreateMainWindow(HINSTANCE instance)
    {
        // The modal dialog runs inside this call. By the time it returns, the queued keys have
        // been used, the copies are finished and the dialog is closed.
        mainWindow = CreateWindow(ClassName, "Tollis", WS_POPUP | WS_BORDER, 0, 0, 400, 200, nullptr, nullptr, instance,
            nullptr);
        return mainWindow;
    }

    // A key the user presses once the dialog is up: keys go to the focus of the moment they are taken.
    static void QueueKey(int virtualKey)
    {
        // Queues the press and then the release, so that each key arrives as a complete stroke.
        for (const auto kind : {platform::InputKind::KeyDown, platform::InputKind::KeyUp}) {
            platform::InputEvent key;
            key.kind = kind;
            key.virtualKey = virtualKey;
            platform::QueueInput(key);
        }
    }

    HWND mainWindow = nullptr;
};

TEST_F(InstallerWindowTest, EnterOnTheProposedWindowsDirectoryInstallsBothFilesAndEndsTheProgram)
{
    QueueKey(VK_RETURN);

    ASSERT_NE(CreateMainWindow(Installer()), nullptr);

    EXPECT_EQ(events, Events{Complete});
    ExpectInstalledIn("windows");
    EXPECT_EQ(statusAtMessage, std::vector<std::string>{"Installing Files"});
    ASSERT_EQ(owners.size(), 1u);
    // The owner of the box was the dialog itself, so its handle must be dead once the modal run is
    // over.
    EXPECT_FALSE(IsWindow(owners[0])) << "the dialog outlived DialogBox";
    EXPECT_FALSE(IsWindowVisible(mainWindow));
    EXPECT_EQ(QuitCode(), 0);
}

TEST_F(InstallerWindowTest, EscapeEndsTheProgramWithNothingCopiedAndAFailureStatus)
{
    QueueKey(VK_ESCAPE);

    ASSERT_NE(CreateMainWindow(Installer()), nullptr);

    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(Installed("windows").empty());
    EXPECT_EQ(QuitCode(), 1);
}

TEST_F(InstallerWindowTest, ADialogThatCannotBeShownEndsTheProgramWithAFailureStatus)
{
    // A module registered without resources has no SETUP template. The main window is still
    // created, and only the exit code tells that the dialog did not appear.
    const HINSTANCE withoutDialogs = platform::RegisterModule({"/opt/test/no-dialogs", {}});

    ASSERT_NE(CreateMainWindow(withoutDialogs), nullptr);

    EXPECT_EQ(QuitCode(), SetupDialogUnavailableStatus);
}

TEST_F(SetupDialogTest, OpensCentredWithTheWindowsDirectoryProposedAndSelected)
{
    ASSERT_NE(OpenDialog(), nullptr);

    EXPECT_EQ(TextOf(dialog), "Ostrany Setup");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_STATUS)), "Welcome To Ostrany Installation");
    EXPECT_EQ(Entry(), WindowsDirectory());
    const HWND entry = GetDlgItem(dialog, IDC_TARGETDIR);
    EXPECT_EQ(GetFocus(), entry);
    // EM_GETSEL packs the start into the low word and the end into the high word. From 0 to the
    // text length means the whole proposal is selected, so typing replaces it.
    const auto selection = static_cast<DWORD>(SendMessage(entry, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), WindowsDirectory().size());
    RECT rect;
    GetWindowRect(dialog, &rect);
    // Half of the space left over: a dialog 200 wide would start at (640 - 200) / 2 = 220.
    EXPECT_EQ(rect.left, (640 - (rect.right - rect.left)) / 2);
    EXPECT_EQ(rect.top, (480 - (rect.bottom - rect.top)) / 2);
    EXPECT_EQ(QuitCode(), std::nullopt);
}

TEST_F(SetupDialogTest, AMissingDirectoryIsMadeOnYesAndBothFilesAreCopiedIntoIt)
{
    answers = {IDYES};

    Submit(scratch.File("new"));

    EXPECT_EQ(events, (Events{QuestionBeep, Question, Complete}));
    ExpectInstalledIn("new");
    EXPECT_EQ(QuitCode(), 0);
}

TEST_F(SetupDialogTest, NoToTheQuestionKeepsTheDialogAndCancelThenEndsWithNothingMade)
{
    answers = {IDNO};

    Submit(scratch.File("new"));

    EXPECT_EQ(events, (Events{QuestionBeep, Question}));
    EXPECT_FALSE(std::filesystem::exists(scratch.File("new")));
    EXPECT_EQ(QuitCode(), std::nullopt);
    EXPECT_EQ(Entry(), scratch.File("new"));

    Press(IDCANCEL);

    EXPECT_FALSE(std::filesystem::exists(scratch.File("new")));
    // Still the two events from before, so cancelling shows no message of its own.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(QuitCode(), 1);
}

TEST_F(SetupDialogTest, AMissingParentCannotBeMadeAndTheDialogStaysWithTheEntryUnchanged)
{
    answers = {IDYES};
    const std::string entry = scratch.File("missing/new");

    Submit(entry);

    EXPECT_EQ(events, (Events{QuestionBeep, Question, ErrorBeep, "Tollis [0] Unable to Create Directory"}));
    // Only the last level of a path is created. With its parent missing the attempt fails, and the
    // parent must not appear as a side effect.
    EXPECT_FALSE(std::filesystem::exists(scratch.File("missing")));
    EXPECT_EQ(Entry(), entry);
    EXPECT_EQ(QuitCode(), std::nullopt);
}

TEST_F(SetupDialogTest, AMissingProgramFileFailsWithoutTryingTheHelpFile)
{
    std::filesystem::remove(SourceFile("kelvane"));

    Submit(WindowsDirectory());

    EXPECT_EQ(events, Events{Failed});
    // The help file is still in the source directory, so its absence here shows that the program
    // is copied first and that a failure stops the sequence.
    EXPECT_TRUE(Installed("windows").empty());
    EXPECT_EQ(QuitCode(), 1);
}

TEST_F(SetupDialogTest, AReadOnlyHelpFileInTheTargetFailsTheSetup)
{
    const std::string oldHelp = scratch.File("windows/kelvane.hlp");
    WriteBytes(oldHelp, "the old help");
    ::chmod(oldHelp.c_str(), 0444);

    // The capture must start before the submit, as the copy writes its reason to stderr while the
    // button command is being handled.
    testing::internal::CaptureStderr();
    Submit(WindowsDirectory());
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(events, Events{Failed});
    EXPECT_NE(said.find("read-only"), std::string::npos) << said;
    // The old content has to survive: a file that refuses writing is neither replaced nor emptied.
    EXPECT_EQ(ReadBytes(oldHelp), "the old help");
    EXPECT_EQ(QuitCode(), 1);
}

TEST_F(SetupDialogTest, CompressedSourcesArriveExpanded)
{
    // The files keep their names and only their content is compressed, so the comparison with the
    // original bytes succeeds only if the copy expands them.
    ASSERT_TRUE(szdd_fixture::CompressInPlace(SourceFile("kelvane")));
    ASSERT_TRUE(szdd_fixture::CompressInPlace(SourceFile("kelvane.hlp")));

    Submit(WindowsDirectory());

    EXPECT_EQ(events, Events{Complete});
    ExpectInstalledIn("windows");
}

// A target whose file paths take exactly what a path buffer holds: a second separator would make
// them too long, so the copy shows that none was added.
TEST_F(SetupDialogTest, ATypedTrailingSeparatorIsNotDoubled)
{
    // The buffer size less one for the terminator and 12 for "/kelvane.hlp", the longer of the two
    // names. The help file's path then fills the buffer exactly, and one more character would be
    // refused.
    const std::size_t directoryLength = ardwick::InstallPathBufferSize - 1 - std::string("/kelvane.hlp").size();
    const std::string target = test::LongPathUnder(scratch.Path(), directoryLength, 't').string();
    // Entries takes a name relative to the scratch directory, so that path and the separator after
    // it are cut off.
    const std::string name = target.substr(scratch.Path().size() + 1);

    for (const char* separator : {"/", "\\"}) {
        SCOPED_TRACE(separator);
        events.clear();
        dialog = nullptr;
        // Removes what the previous pass installed, so the files found later must come from this
        // one.
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target);

        Submit(target + separator);

        EXPECT_EQ(events, Events{Complete});
        ExpectInstalledIn(name);
        EXPECT_EQ(QuitCode(), 0);
        DestroyWindow(dialog);
    }
}

TEST_F(SetupDialogTest, PathsTooLongForTheirBuffersAreRefusedAndTheDialogStays)
{
    struct Case {
        std::string entry;
        std::string currentDirectory;
        std::string message;
    };
    constexpr std::size_t longest = ardwick::InstallPathBufferSize - 1;
    const std::string limit = std::to_string(longest) + " characters.";
    const std::string longTarget = test::LongPathUnder(scratch.Path(), longest + 1, 'x').string();
    // This directory fits by itself with 5 characters to spare, but "/kelvane" adds 8 and takes
    // the file path 3 over the limit. The deep source directory below uses the same margin.
    const std::string nearlyFullTarget = test::LongPathUnder(scratch.Path(), longest - 5, 'x').string();
    const std::string deepSource = test::LongPathUnder(scratch.Path(), longest - 5, 's').string();
    const std::vector<Case> cases{
        {longTarget, SourceDirectory(), "The target directory is longer than " + limit},
        {nearlyFullTarget, SourceDirectory(),
            "The target directory is too long: the path of a file in it would be longer than " + limit},
        {scratch.File("new"), deepSource,
            "The current directory is too long: the path of a file in it is longer than " + limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::filesystem::create_directories(c.currentDirectory);
        // Entered on top of the fixture's own directory and left again at the end of each pass, so
        // every case starts from the fixture's source directory.
        const CurrentDirectory inSource(c.currentDirectory);
        events.clear();
        dialog = nullptr;

        Submit(c.entry);

        // No question appears among the events, so the lengths are checked before the dialog
        // offers to create a directory.
        EXPECT_EQ(events, (Events{ErrorBeep, "Tollis [0] " + c.message}));
        EXPECT_EQ(Entry(), c.entry);
        EXPECT_EQ(QuitCode(), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(c.entry));
        DestroyWindow(dialog);
    }
    EXPECT_TRUE(Installed("windows").empty());
}

TEST_F(SetupDialogTest, AnUnknownCurrentDirectoryIsReportedAndNothingIsCopied)
{
    const std::string removed = scratch.File("removed");
    std::filesystem::create_directory(removed);
    const CurrentDirectory inRemoved(removed);
    // Removing the directory the process stands in leaves it without a current path, so asking for
    // one fails. The guard had to enter it first.
    std::filesystem::remove(removed);

    Submit(WindowsDirectory());

    EXPECT_EQ(events,
        (Events{ErrorBeep, "Tollis [0] The current directory cannot be determined, so there are no files to copy."}));
    EXPECT_TRUE(Installed("windows").empty());
    EXPECT_EQ(QuitCode(), std::nullopt);
}

} // namespace
