// GetOpenFileName: the request the dialog is asked, the answer written back (full path, file
// name and extension offsets, file title), refusals of a path that does not fit, Cancel; the
// default extension and the existence checks; and the real host dialog run in the modal loop.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/commdlg/file_filter.h"
#include "platform/commdlg/open_file_name.h"
#include "platform/commdlg/typed_file_name.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/message_queue.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "tests/platform/kernel/scratch_directory.h"

namespace {

constexpr char ProgramFilter[] = "Programs\0*.exe;*.com;*.pif\0All Files\0*.*\0";

struct Browse {
    std::array<char, 128> file{};
    std::array<char, 13> title{};
    OPENFILENAME record;

    explicit Browse(const char* start = "")
    {
        std::strcpy(file.data(), start);
        record.lStructSize = 72;
        record.hwndOwner = reinterpret_cast<HWND>(0x4321);
        record.lpstrFilter = ProgramFilter;
        record.nFilterIndex = 1;
        record.lpstrFile = file.data();
        record.nMaxFile = 128;
        record.lpstrFileTitle = title.data();
        record.nMaxFileTitle = 13;
        record.lpstrInitialDir = "/home/user";
        record.lpstrTitle = "Kelvane";
        record.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        record.lpstrDefExt = ".exe";
    }
};

TEST(OpenFileName, AsksWithTheRecordsFieldsAndWritesTheChosenPathBack)
{
    platform::OpenFileRequest asked;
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
    EXPECT_EQ(asked.filters, (std::vector<platform::FileFilter>{{"Programs", "*.exe;*.com;*.pif"}, {"All Files", "*.*"}}));
    EXPECT_EQ(asked.filterIndex, 1u);
    EXPECT_EQ(asked.flags, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    EXPECT_EQ(asked.defaultExtension, "exe");

    EXPECT_STREQ(browse.file.data(), "/opt/apps/Notepad.exe");
    EXPECT_EQ(browse.record.nFileOffset, 10);
    EXPECT_EQ(browse.record.nFileExtension, 18);
    EXPECT_STREQ(browse.title.data(), "Notepad.exe");
}

TEST(OpenFileName, OffsetsAndTitleForNamesWithoutAnExtensionOrTooLongForTheTitle)
{
    std::string path;
    const auto answer = platform::openFileSeam().replace([&](const platform::OpenFileRequest&) { return path; });
    path = "/usr/bin/gnome-calculator";
    Browse browse;
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileOffset, 9);
    EXPECT_EQ(browse.record.nFileExtension, path.size()) << "no extension: the end of the text";
    EXPECT_STREQ(browse.title.data(), "gnome-calcul") << "the title is cut to its buffer";

    path = "/tmp/odd.";
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileExtension, 0) << "a name ending in a dot";

    browse.record.lpstrFileTitle = nullptr;
    path = "/tmp/a.dir/plain";
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(browse.record.nFileExtension, path.size()) << "a dot in the directory is no extension";
}

TEST(OpenFileName, CancelAndAPathThatDoesNotFitLeaveTheBufferAlone)
{
    std::string path;
    const auto answer = platform::openFileSeam().replace([&](const platform::OpenFileRequest&) { return path; });
    Browse browse("kept.exe");
    EXPECT_FALSE(GetOpenFileName(&browse.record)) << "Cancel";
    EXPECT_STREQ(browse.file.data(), "kept.exe");

    path = "/" + std::string(127, 'x');
    EXPECT_FALSE(GetOpenFileName(&browse.record)) << "127 characters and the NUL would fit; 128 do not";
    EXPECT_STREQ(browse.file.data(), "kept.exe");
    path.pop_back();
    EXPECT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_EQ(std::string(browse.file.data()), path);

    EXPECT_FALSE(GetOpenFileName(nullptr));
    browse.record.lpstrFile = nullptr;
    EXPECT_FALSE(GetOpenFileName(&browse.record));
}

TEST(TypedFileName, TheDefaultExtensionIsAddedOnlyWhereTheNameNeedsIt)
{
    ScratchDirectory directory;
    WriteTextFile(directory / "notepad.exe", "");
    WriteTextFile(directory / "xterm", "");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "notepad", "exe"), directory / "notepad.exe");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "xterm", "exe"), directory / "xterm")
        << "an existing name without an extension is kept";
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "readme.txt", "exe"), directory / "readme.txt");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "missing", "exe"), directory / "missing.exe");
    EXPECT_EQ(platform::CompleteTypedFileName(directory / "missing", ""), directory / "missing");

    constexpr DWORD mustExist = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    EXPECT_EQ(platform::RefusalOf(directory / "notepad.exe", mustExist), "");
    EXPECT_NE(platform::RefusalOf(directory / "missing.exe", mustExist).find("missing.exe"), std::string::npos);
    EXPECT_EQ(platform::RefusalOf(directory / "missing.exe", OFN_PATHMUSTEXIST), "");
    const std::string noPath = directory / "nowhere/file.exe";
    EXPECT_NE(platform::RefusalOf(noPath, OFN_PATHMUSTEXIST).find("path does not exist"), std::string::npos);
    EXPECT_EQ(platform::RefusalOf(noPath, 0), "");
}

// The real dialog: opened without blocking, answered from inside the modal loop.
constexpr UINT Probe = WM_USER + 3;
std::function<void()> whileDialogOpen;

LRESULT probeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == Probe && whileDialogOpen) {
        whileDialogOpen();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// What the user types into the dialog's file name field.
void typeFileName(QFileDialog& dialog, const QString& name)
{
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(name);
}

QFileDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The names the dialog lists in its directory, in name order, once the host has read every
// entry of the directory (it reads directories in the background).
std::vector<std::string> listedFiles(QFileDialog& dialog)
{
    auto* proxy = dialog.proxyModel();
    auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    const QString path = dialog.directory().absolutePath();
    const QModelIndex directory = files->index(path);
    const auto onDisk = std::distance(std::filesystem::directory_iterator(path.toStdString()),
        std::filesystem::directory_iterator());
    QElapsedTimer waited;
    waited.start();
    while (files->rowCount(directory) < onDisk && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<std::string> names;
    const QModelIndex listed = proxy->mapFromSource(directory);
    for (int row = 0; row < proxy->rowCount(listed); ++row)
        names.push_back(proxy->index(row, 0, listed).data().toString().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

class RealOpenFileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetMessageQueue();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &probeProcedure;
        windowClass.lpszClassName = "OpenFileNameTest";
        RegisterClass(&windowClass);
        owner = CreateWindow("OpenFileNameTest", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
            nullptr, nullptr);
        other = CreateWindow("OpenFileNameTest", "other", WS_POPUP | WS_VISIBLE, 60, 0, 50, 50, nullptr, nullptr,
            nullptr, nullptr);
        WriteTextFile(directory / "notepad.exe", "");
        WriteTextFile(directory / "readme.txt", "");
        WriteTextFile(directory / "xterm", "");
        WriteTextFile(directory / "mytool", "#!/bin/sh\n");
        std::filesystem::permissions(directory / "mytool", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }
    void TearDown() override
    {
        whileDialogOpen = nullptr;
        DestroyWindow(owner);
        DestroyWindow(other);
    }

    ScratchDirectory directory;
    HWND owner = nullptr;
    HWND other = nullptr;
};

TEST_F(RealOpenFileDialog, RunsInTheModalLoopAndCompletesTheTypedName)
{
    bool checked = false;
    whileDialogOpen = [&] {
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        checked = true;
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_EQ(dialog->windowTitle(), "Kelvane");
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), directory.path().string());
        EXPECT_EQ(dialog->nameFilters().size(), 2);
        EXPECT_EQ(listedFiles(*dialog), (std::vector<std::string>{"mytool", "notepad.exe"})) << "Programs";
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->itemText(0), "Programs") << "the patterns are not shown";
        // What the list does when the user picks its second entry.
        types->setCurrentIndex(1);
        QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 1));
        QMetaObject::invokeMethod(types, "textActivated", Q_ARG(QString, types->itemText(1)));
        EXPECT_EQ(listedFiles(*dialog), (std::vector<std::string>{"mytool", "notepad.exe", "readme.txt", "xterm"}))
            << "All Files";
        typeFileName(*dialog, "notepad");
        QMetaObject::invokeMethod(dialog, "accept");
    };
    PostMessage(other, Probe, 0, 0);
    Browse browse;
    browse.record.hwndOwner = owner;
    const std::string start = directory.path().string();
    browse.record.lpstrInitialDir = start.c_str();
    ASSERT_TRUE(GetOpenFileName(&browse.record));
    EXPECT_TRUE(checked);
    EXPECT_EQ(std::string(browse.file.data()), directory / "notepad.exe");
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(RealOpenFileDialog, RefusesAMissingFileAndCancels)
{
    whileDialogOpen = [&] {
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        typeFileName(*dialog, "missing");
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_TRUE(dialog->isVisible()) << "a missing file keeps the dialog open";
        dialog->reject();
    };
    PostMessage(other, Probe, 0, 0);
    Browse browse("kept");
    browse.record.hwndOwner = owner;
    const std::string start = directory.path().string();
    browse.record.lpstrInitialDir = start.c_str();
    EXPECT_FALSE(GetOpenFileName(&browse.record));
    EXPECT_STREQ(browse.file.data(), "kept");
}

} // namespace
