// The icon picker, run as the manager's Icon command runs it: how it opens on the manager's icon
// choice, its step buttons and Select, Browse, Ok and Cancel with their failures, the preview,
// and what it hands back.
#include <gtest/gtest.h>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/iconpicker/icon_picker_ids.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/window_surface.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/paint.h"
#include "platform/user/window_record.h"
#include "tests/launcher/iconpicker/picker_driver.h"
#include "tests/launcher/manager/launcher_session.h"
#include "tests/support/long_path.h"

namespace {

// Each test writes an ini file with one application, starts a launcher on it, queues steps for the
// picker and presses the manager's Icon button. That press returns when the picker's modal loop
// has ended, so values seen inside the picker are noted by the steps and checked afterwards. The
// launcher has to be started before the first step is queued: starting empties the message queue,
// and a step posted earlier would be lost and hold up the ones behind it. What the picker handed
// back is read from the manager's icon field and from a record that Add makes.
constexpr char NoIcons[] = "There are no icons in this file";

class IconPicker : public testing::Test {
protected:
    // Puts the files in place without starting the launcher, because each test first chooses the
    // icon file and index that the ini file names.
    void SetUp() override
    {
        program = session.copyFixture("icons32.exe", "prog.exe");
        eight = session.copyFixture("icons64.dll", "eight.dll");
        three = session.copyFixture("icons16.dll", "three.dll");
        session.writeFile("plain.bin", "no icons in here\n");
    }

    // Starts the launcher with one application whose icon choice is (file, index).
    void startWithIcon(const std::string& file, int index)
    {
        session.writeFile("kelvane.ini",
            "[Applications]\nApp1=" + program + "\nTitle1=One\nIconFile1=" + file
                + "\nIconIndex1=" + std::to_string(index) + "\n");
        session.start();
    }

    // Runs the Icon command with the driver's steps; afterwards the picker is closed.
    void runPicker()
    {
        // This last step fails the test if it finds the picker open. When an earlier step has
        // closed it, the driver drops this one unrun while the press below empties the queue.
        driver.finish();
        session.press(IDC_ICONBTN);
        EXPECT_EQ(test::FindPicker(), nullptr);
    }

    // The icon index the picker handed back, as Add stores it.
    int chosenIndex()
    {
        // Add appends its record, so the last one carries the index the manager holds. Each call
        // makes the list one entry longer.
        session.press(IDC_ADD);
        return AppListRecord(AppList->Count() - 1)->IconIndex;
    }

    // Records the picker's two number fields and file field.
    void noteFields(std::string& count, std::string& index, std::string& file)
    {
        // The strings are held by reference and filled during runPicker(), so the caller must keep
        // them alive until then and read them after it.
        driver.then([&count, &index, &file](HWND picker) {
            count = test::ItemText(picker, IDC_ICONCOUNT);
            index = test::ItemText(picker, IDC_ICONINDEX);
            file = test::ItemText(picker, IDC_ICONPATH);
        });
    }

    test::LauncherSession session;
    // Declared after the session and so destroyed before it: the driver's window is gone when the
    // session takes the launcher down and resets the queue.
    test::PickerDriver driver;
    std::string program;
    std::string eight;
    std::string three;
};

TEST_F(IconPicker, OpensOnTheChoiceAndResetsAnIndexBeyondTheFile)
{
    startWithIcon(three, 5);
    std::string count, index, file;
    HICON preview = nullptr;
    RECT placed;
    noteFields(count, index, file);
    driver.then([&](HWND picker) {
        // Read while the picker is open, as the global is null again once it has closed.
        preview = PreviewIcon;
        GetWindowRect(picker, &placed);
    });
    driver.press(IDCANCEL);
    runPicker();

    EXPECT_EQ(placed.left, (640 - (placed.right - placed.left)) / 2) << "centred on the screen";
    EXPECT_EQ(placed.top, (480 - (placed.bottom - placed.top)) / 2);
    EXPECT_EQ(count, "3");
    EXPECT_EQ(index, "0");
    EXPECT_EQ(file, three);
    EXPECT_NE(preview, nullptr) << "icon 0 is previewed";
    EXPECT_EQ(PreviewIcon, nullptr);
    EXPECT_EQ(session.text(IDC_ICONFILE), three);
    // The picker showed 0 because the file has three icons, yet that correction stays inside it:
    // the manager still holds the 5 from the ini file.
    EXPECT_EQ(chosenIndex(), 5) << "Cancel hands nothing back";
}

TEST_F(IconPicker, StepButtonsWalkTheIconsAndBeepAtTheEndsReleasingEachPreview)
{
    startWithIcon(eight, 0);
    // Counted with the launcher already up, so the icons it holds itself are part of the base and
    // the preview accounts for the one extra.
    const auto iconsBefore = platform::LiveIconCount();
    std::vector<std::string> indexes;
    std::vector<std::size_t> liveIcons;
    std::vector<std::string> previewNames; // what a screen reader calls the preview
    const auto note = [&](HWND picker) {
        indexes.push_back(test::ItemText(picker, IDC_ICONINDEX));
        liveIcons.push_back(platform::LiveIconCount());
        previewNames.push_back(test::ItemText(picker, IDC_ICONPREVIEW));
    };
    driver.press(IDC_PREVICON);
    driver.then(note);
    // Eight presses from icon 0 of eight: seven move on to icon 7 and the eighth beeps and stays,
    // which is why 7 is noted twice.
    for (int step = 0; step < 8; ++step) {
        driver.press(IDC_NEXTICON);
        driver.then(note);
    }
    driver.press(IDOK);
    runPicker();

    EXPECT_EQ(indexes, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "7"}));
    // The spoken name counts from 1, while the index field counts from 0.
    EXPECT_EQ(previewNames.front(), "Icon 1 of 8");
    EXPECT_EQ(previewNames.back(), "Icon 8 of 8");
    EXPECT_EQ(session.beeps, (std::vector<UINT>{0, 0})) << "<- at the first icon, -> at the last";
    for (const auto live : liveIcons)
        EXPECT_EQ(live, iconsBefore + 1) << "only the icon shown is alive";
    EXPECT_EQ(platform::LiveIconCount(), iconsBefore) << "the last preview is released as the picker closes";
    EXPECT_EQ(session.text(IDC_ICONFILE), eight);
    EXPECT_EQ(chosenIndex(), 7);
}

TEST_F(IconPicker, WithNoIconChosenTheStepsBeepAndOkTakesTheFilesFirstIcon)
{
    startWithIcon(eight, -1);
    std::string count, index, file;
    noteFields(count, index, file);
    // Starts as a non-null dummy, so that finding null later proves the step ran and read an empty
    // preview.
    HICON preview = reinterpret_cast<HICON>(1);
    driver.then([&preview](HWND) { preview = PreviewIcon; });
    driver.press(IDC_NEXTICON);
    driver.press(IDC_PREVICON);
    driver.press(IDOK);
    runPicker();

    EXPECT_EQ(file, eight);
    EXPECT_EQ(count, "");
    EXPECT_EQ(index, "");
    EXPECT_EQ(preview, nullptr);
    EXPECT_EQ(session.beeps, (std::vector<UINT>{0, 0})) << "both steps";
    EXPECT_TRUE(session.messageBoxes.empty());
    EXPECT_EQ(session.text(IDC_ICONFILE), eight);
    EXPECT_EQ(chosenIndex(), 0);
}

TEST_F(IconPicker, FailuresLeaveThePickerOpenAndThePreviousIconShown)
{
    startWithIcon(eight, 2);
    struct Seen {
        std::string count, index;
        HICON preview = nullptr;
        std::size_t boxes = 0;
        std::size_t beeps = 0;
    };
    std::vector<Seen> seen;
    const auto note = [&](HWND picker) {
        // Box and beep counts are running totals, so each entry is compared with the ones before
        // it.
        seen.push_back({test::ItemText(picker, IDC_ICONCOUNT), test::ItemText(picker, IDC_ICONINDEX), PreviewIcon,
            session.messageBoxes.size(), session.beeps.size()});
    };
    // The state before any failure, which the later entries are measured against.
    driver.then(note);
    driver.type(IDC_ICONPATH, session.path("plain.bin"));
    driver.press(IDC_SELECT);
    driver.then(note);
    driver.type(IDC_ICONPATH, session.path("absent.dll"));
    driver.press(IDOK);
    driver.then(note);
    driver.type(IDC_ICONPATH, session.path("plain.bin"));
    driver.press(IDOK);
    driver.then(note);
    driver.press(IDCANCEL);
    runPicker();

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].count, "8");
    EXPECT_EQ(seen[0].index, "2");
    ASSERT_NE(seen[0].preview, nullptr);
    for (std::size_t step = 1; step < seen.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(seen[step].count, "0");
        EXPECT_EQ(seen[step].index, "0");
        EXPECT_EQ(seen[step].preview, seen[0].preview) << "the previous icon stays in the preview";
        // One beep for each failure so far: 1, 2, then 3.
        EXPECT_EQ(seen[step].beeps, step);
    }
    EXPECT_EQ(seen[1].boxes, 1u) << "Select on a file without icons says so";
    EXPECT_EQ(seen[2].boxes, 1u) << "Ok on a missing file only beeps";
    EXPECT_EQ(seen[3].boxes, 2u);
    EXPECT_EQ(session.messageTexts(), (std::vector<std::string>{NoIcons, NoIcons}));
    EXPECT_EQ(session.messageBoxes.front().caption, "Kelvane");
    // Three files were typed and refused, and after Cancel the manager still names the one it
    // started with.
    EXPECT_EQ(session.text(IDC_ICONFILE), eight);
}

TEST(IconPickerTypedFile, OkTakesTheIndexChosenOnlyWhenTheTypedFileHasIt)
{
    struct Case {
        int openIndex; // on eight.dll, eight icons
        const char* typed;
        int handedBack;
    };
    const Case cases[] = {
        {2, "three.dll", 2},  // three icons: index 2 is one of them
        {3, "three.dll", 0},  // no icon 3: the first
        {5, "one.ico", 0},    // a one-icon file
        {-1, "three.dll", 0}, // nothing chosen before
        {6, "eight.dll", 6},  // the file examined when the picker opened: its index stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openIndex << " then " << c.typed);
        // A fresh launcher for each case, so that no icon choice or added record carries over. It
        // is declared before the driver and therefore outlives it.
        test::LauncherSession run;
        const std::string eightFile = run.copyFixture("icons64.dll", "eight.dll");
        run.copyFixture("icons16.dll", "three.dll");
        run.copyFixture("sizes.ico", "one.ico");
        run.writeFile("kelvane.ini",
            "[Applications]\nApp1=" + eightFile + "\nIconFile1=" + eightFile
                + "\nIconIndex1=" + std::to_string(c.openIndex) + "\n");
        run.start();
        const std::string typed = run.path(c.typed);
        test::PickerDriver steps;
        // Select is not pressed, so Ok has to examine the typed file itself before it can judge
        // the index.
        steps.type(IDC_ICONPATH, typed);
        steps.press(IDOK);
        steps.finish();
        run.press(IDC_ICONBTN);
        // Stops here if the picker is still open, since the checks below read what it handed back
        // on closing.
        ASSERT_EQ(test::FindPicker(), nullptr);
        EXPECT_EQ(run.text(IDC_ICONFILE), typed);
        run.press(IDC_ADD);
        const AppData& added = *AppListRecord(AppList->Count() - 1);
        EXPECT_EQ(added.IconIndex, c.handedBack);
        EXPECT_EQ(added.IconFile.view(), typed);
    }
}

TEST_F(IconPicker, OkTakesAPathAsLongAsAnIconFileMayBeOutOfALongerFileField)
{
    // A file whose path is as long as an icon file may be, with more text after it in the field.
    const auto longPath
        = test::LongPathUnder(session.directory().path(), PathBufferSize - 1 - 4, 'n').string() + ".ico";
    // The long path runs through directories that do not exist yet, and the copy does not create
    // them.
    std::filesystem::create_directories(std::filesystem::path(longPath).parent_path());
    std::filesystem::copy_file(test::FixtureIcon("sizes.ico"), longPath);
    startWithIcon(eight, 0);
    // The path with its 4 characters of extension fills the buffer up to the terminating null, so
    // the 16 extra characters fall outside and Ok works with the real file's path.
    driver.type(IDC_ICONPATH, longPath + std::string(16, 'x'));
    driver.press(IDOK);
    runPicker();
    EXPECT_EQ(session.text(IDC_ICONFILE), longPath);
    EXPECT_EQ(chosenIndex(), 0);
}

TEST_F(IconPicker, BrowseStartsOnTheLastFileAndSelectsTheChosenOne)
{
    startWithIcon(eight, 4);
    std::string count, index, file;
    // The session's answer is still empty at this point, which counts as the user cancelling.
    driver.press(IDC_ICONBROWSE); // cancelled
    noteFields(count, index, file);
    // Set from a step so that it takes effect between the two Browse presses; set before
    // runPicker() it would answer the first one too.
    driver.then([this](HWND) { session.openFileAnswer = three; });
    driver.press(IDC_ICONBROWSE);
    std::string countAfter, indexAfter, fileAfter;
    noteFields(countAfter, indexAfter, fileAfter);
    driver.press(IDOK);
    runPicker();

    ASSERT_EQ(session.openFileRequests.size(), 2u);
    const auto& request = session.openFileRequests.front();
    EXPECT_EQ(request.initialFile, eight);
    EXPECT_EQ(request.initialDirectory, std::filesystem::current_path().string());
    EXPECT_EQ(request.title, "Kelvane");
    EXPECT_EQ(request.filters,
        (std::vector<std::pair<std::string, std::string>>{{"Programs(*.exe)", "*.exe"}, {"Libraries(*.dll)", "*.dll"},
            {"Icons(*.ico)", "*.ico"}}));
    EXPECT_EQ(count, "8");
    EXPECT_EQ(index, "4");
    EXPECT_EQ(file, eight) << "a cancelled browse changes nothing";
    EXPECT_EQ(countAfter, "3");
    EXPECT_EQ(indexAfter, "0");
    EXPECT_EQ(fileAfter, three);
    EXPECT_EQ(chosenIndex(), 0);
    // Record 0 comes from the ini file; record 1 is the one that chosenIndex() has just added, so
    // this check has to follow that call.
    EXPECT_STREQ(AppListRecord(1)->IconFile.c_str(), three.c_str());
}

TEST_F(IconPicker, EscAndTheSystemMenusCloseEndItLikeCancel)
{
    startWithIcon(eight, 3);
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Close");
        // Moves from icon 3 to 4, so there is a change for the closing to throw away. Index 3 at
        // the end shows that neither round kept it.
        driver.press(IDC_NEXTICON);
        driver.then([escape](HWND picker) {
            if (escape) {
                // Addressed to the control with the focus, as a real key press would be;
                // IsDialogMessage turns Esc into the dialog's Cancel command.
                MSG key{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_ESCAPE};
                IsDialogMessage(picker, &key);
            } else
                SendMessage(picker, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        // Used in place of finish() so that a picker left open shows up in the step count checked
        // below.
        driver.then([](HWND picker) { SendMessage(picker, WM_COMMAND, IDCANCEL, 0); }); // in case it stayed
        session.press(IDC_ICONBTN);
        // Two steps run in each round and the count carries on, giving 2 and then 4. A fallback
        // that found the picker open would make it 3 in the first round.
        EXPECT_EQ(driver.stepsRun, escape ? 2 : 4) << "the picker closed before the fallback Cancel";
        EXPECT_EQ(test::FindPicker(), nullptr);
    }
    EXPECT_EQ(chosenIndex(), 3);
}

TEST_F(IconPicker, ThePreviewShowsTheIconCentredOnWhite)
{
    startWithIcon(eight, 2);
    platform::Image pixels;
    RECT client;
    POINT origin;
    driver.then([&](HWND picker) {
        const HWND preview = GetDlgItem(picker, IDC_ICONPREVIEW);
        // Has any pending paint done now, so that the snapshot holds the icon.
        UpdateWindow(preview);
        GetClientRect(preview, &client);
        const auto& surface = *platform::FindWindowRecord(preview)->surface;
        // The pixels are copied out because the window and its surface go when the picker closes.
        pixels = surface.snapshot();
        origin = surface.clientOrigin();
    });
    driver.press(IDCANCEL);
    runPicker();

    ASSERT_FALSE(pixels.empty());
    // Half of what the client area has left over beside a 32 pixel icon: a client 48 wide would
    // put the icon 8 in from its left edge. The client origin is added because the snapshot is
    // indexed from the surface's corner.
    const int x = origin.x + (client.right - client.left - 32) / 2;
    const int y = origin.y + (client.bottom - client.top - 32) / 2;
    constexpr std::uint32_t White = 0xFFFFFFFF;
    // Icon 2 of the library is a grid of colours whose first cell is dark blue.
    EXPECT_EQ(pixels.at(x, y), 0xFF000080u);
    EXPECT_EQ(pixels.at(x - 1, y), White);
    EXPECT_EQ(pixels.at(x, y - 1), White);
    // The icon covers x to x + 31 and y to y + 31, so this is the first pixel diagonally past its
    // lower right corner.
    EXPECT_EQ(pixels.at(x + 32, y + 32), White);
    EXPECT_EQ(pixels.at(origin.x, origin.y), White);
}

} // namespace
