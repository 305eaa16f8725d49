// The open-file dialog behind GetOpenFileName: what it lists (the filter's files, sorted without
// regard to case, hidden ones left out; the path from the root and the subdirectories), the
// type list re-filtering at once, what a typed name does (a pattern filters, a directory or a
// path goes there, a file is chosen, a missing one is refused with the message and the dialog
// stays), Enter on the directory list, the keyboard alone, Read Only, Cancel; and the rules
// underneath: drives from the mount table, the typed name's meaning, the shortened path label.
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_styles.h"
#include "platform/commdlg/directory_listing.h"
#include "platform/commdlg/drive_list.h"
#include "platform/commdlg/open_dialog_ids.h"
#include "platform/commdlg/open_file_name.h"
#include "platform/commdlg/typed_file_name.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"
#include "tests/support/message_pump.h"
#include "tests/support/queued_keys.h"

namespace {

using namespace platform::open_dialog;
using Names = std::vector<std::string>;

// Two filters. The record's nFilterIndex counts them from 1, while the combo box in the dialog
// counts from 0.
constexpr char ProgramFilter[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";

// Runs a check while the dialog is open: a message posted to a window of the test arrives in
// the dialog's modal loop.
constexpr UINT Probe = WM_USER + 3;
// The window procedure gets no context from the test, so the check is handed over in this
// variable. Browse() sets it and TearDown() clears it.
std::function<void(HWND dialog)> whileDialogOpen;

// By the time the probe arrives, the dialog's modal loop is running and the dialog is the active
// window, so the check receives its handle. With no check set, the probe falls through to the
// default handling.
LRESULT probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Probe && whileDialogOpen) {
        whileDialogOpen(GetActiveWindow());
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The buffer starts out empty, so a control that yields nothing gives an empty string. Text beyond
// 511 characters is cut off.
std::string TextOf(HWND dialog, int id)
{
    char text[512] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Reads the entries in the order shown. A failed count is negative and leaves the result empty.
// LB_GETTEXT is given no buffer size, so each entry has to fit in 512 bytes.
Names ListEntries(HWND dialog, int id)
{
    Names entries;
    const auto count = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char text[512] = "";
        SendDlgItemMessage(dialog, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

// What the dialog gets when the user does something to a control.
void Notify(HWND dialog, int id, UINT code)
{
    // The low word carries the control's id and the high word the notification code. Tests need
    // this after setting a selection by message, because that alone does not notify the dialog.
    SendMessage(dialog, WM_COMMAND, MAKELPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The message is sent, not posted, so the dialog has already acted on the name when this returns
// and the lists can be checked at once.
void TypeAndPressOk(HWND dialog, const std::string& text)
{
    SetDlgItemText(dialog, edt1, text.c_str());
    Notify(dialog, IDOK, BN_CLICKED);
}

// Sets up an owner window, a small directory tree and a filled-in OPENFILENAME record. A test
// adjusts the record if it needs to, then calls Browse() with a check that runs inside the open
// dialog and has to close it, since Browse() does not return before that.
class OpenFileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetScreenSizeForTesting(1024, 768);
        // A key or probe left over from an earlier test would otherwise reach this test's dialog.
        platform::ResetMessageQueue();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &probeProcedure;
        windowClass.lpszClassName = "OpenFileDialogTest";
        RegisterClass(&windowClass);
        owner = CreateWindow("OpenFileDialogTest", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
            nullptr, nullptr);
        // The names mix cases so that the sorting shows: by plain byte order "Zeta.exe" would come
        // before "alpha.exe". Hidden files and a hidden directory are there to be left out.
        for (const char* name : {"Zeta.exe", "alpha.exe", "beta.com", "readme.txt", ".hidden.exe", "sub/tool.exe",
                 "sub/notes.txt", ".cache/x.exe"}) {
            std::filesystem::create_directories((directory.path() / name).parent_path());
            WriteTextFile(directory / name, "");
        }
        // It has no extension, so only its execute bit can get it past the programs filter.
        WriteTextFile(directory / "mytool", "#!/bin/sh\n");
        std::filesystem::permissions(directory / "mytool", std::filesystem::perms::owner_exec,
            std::filesystem::perm_options::add);
        std::strcpy(file.data(), "");
        record.lStructSize = 72;
        record.hwndOwner = owner;
        record.lpstrFilter = ProgramFilter;
        record.nFilterIndex = 1;
        record.lpstrFile = file.data();
        record.nMaxFile = static_cast<DWORD>(file.size());
        // The record keeps only a pointer. The text belongs to a constant member of the fixture
        // and stays valid through each Browse().
        record.lpstrInitialDir = start.c_str();
        record.lpstrTitle = "Kelvane";
        // These flags make the dialog refuse a path or a file that does not exist, which the
        // message box checks rely on.
        record.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        // Completes a name typed without an extension, so "missing" is looked up as "missing.exe".
        record.lpstrDefExt = ".exe";
    }
    void TearDown() override
    {
        // The stored check may hold references to local variables of the test that has just ended,
        // so it must not outlive it.
        whileDialogOpen = nullptr;
        DestroyWindow(owner);
    }

    // Opens the dialog with the check to run in it.
    BOOL Browse(std::function<void(HWND dialog)> check = {})
    {
        // The probe is posted before the dialog exists and waits in the queue until the modal loop
        // fetches it. Without a check nothing is posted, and the caller must have queued some
        // input that closes the dialog.
        whileDialogOpen = std::move(check);
        if (whileDialogOpen)
            PostMessage(owner, Probe, 0, 0);
        return GetOpenFileName(&record);
    }
    std::string Chosen() const { return file.data(); }

    ScratchDirectory directory;
    // Initialised from directory, so it has to stay declared after it.
    const std::string start = directory.path().string();
    HWND owner = nullptr;
    std::array<char, 1024> file{};
    OPENFILENAME record;
    std::vector<platform::MessageBoxRequest> boxes;
    // Message boxes are recorded and answered with OK at once, since a real one would wait for a
    // user. Members are destroyed in reverse order, so this one goes before the vector its lambda
    // writes to.
    const platform::Seam<int(const platform::MessageBoxRequest&)>::Override answerBoxes
        = platform::messageBoxSeam().replace([this](const platform::MessageBoxRequest& request) {
              boxes.push_back(request);
              return IDOK;
          });
};

TEST_F(OpenFileDialog, ListsFiltersAndFollowsTypedPatternsDirectoriesAndNames)
{
    // Set inside the check and tested at the end, so the test cannot pass if the check never ran.
    bool checked = false;
    ASSERT_TRUE(Browse([&](HWND dialog) {
        checked = true;
        char caption[64];
        GetWindowText(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Kelvane");
        EXPECT_FALSE(IsWindowEnabled(owner)) << "modal to its owner";
        EXPECT_EQ(TextOf(dialog, edt1), "*.exe;*.com;*.pif") << "the name field starts with the filter";
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"alpha.exe", "beta.com", "mytool", "Zeta.exe"}))
            << "programs without an extension are listed too";
        const Names folders = ListEntries(dialog, lst2);
        // The list holds every step from the root to the current directory, then its
        // subdirectories. For a start of /tmp/x the steps are "/", "tmp" and "x", so with "sub"
        // there are four entries and the current directory is at index 2.
        const auto steps = platform::PathFromRoot(start);
        ASSERT_EQ(folders.size(), steps.size() + 1);
        EXPECT_EQ(folders.front(), "/");
        EXPECT_EQ(folders[steps.size() - 1], directory.path().filename().string());
        EXPECT_EQ(folders.back(), "sub") << "hidden directories are not listed";
        EXPECT_EQ(SendDlgItemMessage(dialog, lst2, LB_GETCURSEL, 0, 0), static_cast<LRESULT>(steps.size() - 1));

        // Index 1 is the second filter, "All Files". The notification has to follow, because
        // setting the selection does not send it.
        SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, 1, 0);
        Notify(dialog, cmb1, CBN_SELCHANGE);
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"alpha.exe", "beta.com", "mytool", "readme.txt", "Zeta.exe"}))
            << "the type list re-filters at once";
        // The pattern matches regardless of case but stays in the field exactly as typed.
        TypeAndPressOk(dialog, "*.TXT");
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"readme.txt"}));
        EXPECT_EQ(TextOf(dialog, edt1), "*.TXT");

        TypeAndPressOk(dialog, "sub");
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"notes.txt"})) << "the typed pattern still filters";
        // The last entry is now the current directory itself, since it has no subdirectories to
        // list below it.
        EXPECT_EQ(ListEntries(dialog, lst2).back(), "sub");
        // The dialog is in "sub" at this point, so the full path also has to lead back out of it.
        // The narrower pattern drops "beta.com".
        TypeAndPressOk(dialog, start + "/*.exe");
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"alpha.exe", "mytool", "Zeta.exe"}))
            << "a pattern with a path goes there too";

        // The message names the file with the default extension added and without its directory.
        TypeAndPressOk(dialog, "sub/missing");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "missing.exe\nFile not found.\nPlease verify the correct filename was given.");
        EXPECT_EQ(boxes[0].owner, dialog);
        // Here the directory is what is missing, so the other message is expected.
        TypeAndPressOk(dialog, "nowhere/x.exe");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].text.find("Path not found."), std::string::npos);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "refused names leave the dialog open";

        // With the focus on the directory list, OK acts on the selected directory. The name left
        // in the field must be neither looked up nor refused.
        SetDlgItemText(dialog, edt1, "ignored.exe");
        SetFocus(GetDlgItem(dialog, lst2));
        SendDlgItemMessage(dialog, lst2, LB_SETCURSEL, static_cast<WPARAM>(ListEntries(dialog, lst2).size() - 1), 0);
        Notify(dialog, IDOK, BN_CLICKED);
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"tool.exe"})) << "Enter on the directory list opens the directory";
        EXPECT_EQ(TextOf(dialog, edt1), "*.exe");

        SendDlgItemMessage(dialog, lst1, LB_SETCURSEL, 0, 0);
        // Selecting a file copies its name into the field. The double click that follows accepts
        // it and closes the dialog.
        Notify(dialog, lst1, LBN_SELCHANGE);
        EXPECT_EQ(TextOf(dialog, edt1), "tool.exe");
        Notify(dialog, lst1, LBN_DBLCLK);
    }));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Chosen(), directory / "sub/tool.exe");
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The Read Only box was never checked, so its flag has to be clear on return.
    EXPECT_FALSE(record.Flags & OFN_READONLY);
}

TEST_F(OpenFileDialog, TheKeyboardAloneChoosesAFileAndReadOnly)
{
    // The name field has the focus; "sub" and Enter go there; Alt+R checks Read Only; Alt+D and
    // Up to the parent, Enter opens it, "s" and Enter open sub again; Alt+N, Tab to the files,
    // Down selects the first, Enter chooses it. Each step is taken in turn, as a user would.
    ASSERT_TRUE(Browse([](HWND dialog) {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, edt1));
        test::QueueTyping("sub");
        // The check itself runs inside the modal loop, so it has to pump the queued keys here
        // before it can look at their effect.
        test::PumpMessages();
        test::QueueKeyPress(VK_RETURN, "\r");
        test::PumpMessages();
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"tool.exe"}));
        test::QueueKeyPress('R', "r", {.alt = true});
        test::PumpMessages();
        EXPECT_EQ(IsDlgButtonChecked(dialog, chx1), 1u);
        // The selection starts on the current directory, "sub", so one step up is its parent.
        test::QueueKeyPress('D', "d", {.alt = true});
        test::QueueKeyPress(VK_UP);
        test::QueueKeyPress(VK_RETURN, "\r");
        test::PumpMessages();
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"alpha.exe", "beta.com", "mytool", "Zeta.exe"}))
            << "back in the parent";
        test::QueueTyping("s");
        test::QueueKeyPress(VK_RETURN, "\r");
        test::PumpMessages();
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"tool.exe"})) << "type-ahead found sub";
        test::QueueKeyPress('N', "n", {.alt = true});
        test::QueueKeyPress(VK_TAB);
        // Moving the selection by key also has to put the file's name into the field, just as a
        // click does.
        test::QueueKeyPress(VK_DOWN);
        test::PumpMessages();
        EXPECT_EQ(TextOf(dialog, edt1), "tool.exe");
        // This Enter closes the dialog while it is being pumped, so the handle must not be used
        // after it.
        test::QueueKeyPress(VK_RETURN, "\r");
        test::PumpMessages();
    }));
    EXPECT_EQ(Chosen(), directory / "sub/tool.exe");
    EXPECT_TRUE(record.Flags & OFN_READONLY);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenFileDialog, StartsWithTheNameGivenAndCancelLeavesTheBuffer)
{
    // The buffer holds a full path on entry. Its directory takes precedence over lpstrInitialDir,
    // and only the file name appears in the field.
    std::strcpy(file.data(), (directory / "sub/tool.exe").c_str());
    record.Flags |= OFN_HIDEREADONLY;
    EXPECT_FALSE(Browse([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog, edt1), "tool.exe");
        EXPECT_EQ(ListEntries(dialog, lst1), (Names{"tool.exe"})) << "in the starting name's directory";
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, chx1)));
        Notify(dialog, IDCANCEL, BN_CLICKED);
    }));
    EXPECT_EQ(Chosen(), directory / "sub/tool.exe");

    // The key is queued before the dialog opens and is fetched by its modal loop. No check is
    // given, so Escape is what ends this call.
    test::QueueKeyPress(VK_ESCAPE);
    EXPECT_FALSE(Browse());
}

TEST(OpenDialogRules, DrivesAreTheRootHomeAndMediaMounts)
{
    // The table writes a blank in a path as the octal code \040, which has to be decoded. The
    // media directories match only as whole names, so "/mediaX" is left out, and the home
    // directory is listed once although it is also a mount.
    const char* table = "sysfs /sys sysfs rw 0 0\n"
                        "/dev/sda1 / ext4 rw 0 0\n"
                        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
                        "/dev/sdc1 /mnt ext4 rw 0 0\n"
                        "/dev/sdd1 /run/media/ann/disk ext4 rw 0 0\n"
                        "/dev/sde1 /mediaX ext4 rw 0 0\n"
                        "/dev/sdf1 /home/ann ext4 rw 0 0\n";
    const auto drives = platform::DrivesFrom(table, "/home/ann");
    EXPECT_EQ(drives, (Names{"/", "/home/ann", "/media/ann/USB STICK", "/mnt", "/run/media/ann/disk"}));
    // The deepest drive that contains the path wins: "/home/ann/src" lies under both "/" and
    // "/home/ann" and gets index 1. "/home/annex" merely begins with the same letters, so it
    // belongs to the root.
    EXPECT_EQ(platform::DriveOf(drives, "/home/ann/src"), 1);
    EXPECT_EQ(platform::DriveOf(drives, "/home/annex"), 0);
    EXPECT_EQ(platform::DriveOf(drives, "/media/ann/USB STICK"), 2);
    // The root is offered even with an empty table, and not twice when it is also the home
    // directory.
    EXPECT_EQ(platform::DrivesFrom("", "/"), (Names{"/"}));
}

TEST(OpenDialogRules, WhatATypedNameMeans)
{
    ScratchDirectory directory;
    std::filesystem::create_directories(directory.path() / "sub");
    const std::string here = directory.path().string();
    using Kind = platform::TypedName::Kind;
    struct Case {
        const char* typed;
        Kind kind;
        std::string directory, pattern, path;
    };
    // Blanks around the name are dropped, relative names start from the current directory, and
    // ".." is resolved. Wildcards in the last part make a pattern, and an existing directory is a
    // place to go. Anything else is a file, whether or not it exists: "sub/../notes" becomes
    // "notes" in the current directory.
    const Case cases[] = {
        {"  ", Kind::Nothing, "", "", ""},
        {"*.ico", Kind::Pattern, here, "*.ico", ""},
        {"sub/a?c.*", Kind::Pattern, here + "/sub", "a?c.*", ""},
        {"/tmp/../*.exe", Kind::Pattern, "/", "*.exe", ""},
        {"sub/", Kind::Directory, here + "/sub", "", ""},
        {" .. ", Kind::Directory, directory.path().parent_path().string(), "", ""},
        {"/", Kind::Directory, "/", "", ""},
        {"sub/../notes", Kind::File, "", "", here + "/notes"},
        {"/opt/x.exe", Kind::File, "", "", "/opt/x.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto meant = platform::InterpretTypedName(c.typed, here);
        EXPECT_EQ(meant.kind, c.kind);
        EXPECT_EQ(meant.directory, c.directory);
        EXPECT_EQ(meant.pattern, c.pattern);
        EXPECT_EQ(meant.path, c.path);
    }
}

TEST(OpenDialogRules, ALongPathLabelKeepsItsLastDirectories)
{
    // Builds the test that decides whether a label fits. Here the width is simply a number of
    // characters.
    const auto fitsIn
        = [](std::size_t width) { return [width](const std::string& text) { return text.size() <= width; }; };
    EXPECT_EQ(platform::PathThatFits("/home/ann/projects/kelvane", fitsIn(40)), "/home/ann/projects/kelvane");
    // The full path has 26 characters, and dropping only "home" leaves 25. Dropping "ann" as well
    // gives 21, the first label that fits in 22.
    EXPECT_EQ(platform::PathThatFits("/home/ann/projects/kelvane", fitsIn(22)), "/.../projects/kelvane");
    EXPECT_EQ(platform::PathThatFits("/home/ann/projects/kelvane", fitsIn(3)), "/.../kelvane") << "at least the last";
    // The root has no directories to drop, so it comes back whole even when nothing fits.
    EXPECT_EQ(platform::PathThatFits("/", fitsIn(0)), "/");
}

} // namespace
