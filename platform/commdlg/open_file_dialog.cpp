/*
 * Runs the open-file dialog as one modal session. RunOpenFileDialog puts an OpenDialog on its
 * stack and passes its address through DialogBoxParam; the dialog procedure files it under the
 * window handle at WM_INITDIALOG and hands it the later WM_COMMAND messages. Moves to another
 * directory go through showDirectory, which refreshes the label, both lists and the drive box
 * together from directory_ and patterns_. A file, typed or double-clicked, ends up in choose,
 * which stores the answer and closes the dialog, or refuses and leaves it open.
 */
#include "platform/commdlg/open_file_dialog.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/commdlg/directory_listing.h"
#include "platform/commdlg/drive_list.h"
#include "platform/commdlg/open_dialog_ids.h"
#include "platform/commdlg/typed_file_name.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/kernel/module.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/focus.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

// The common dialogs' resources (resources/commdlg.rc, their dialog templates), defined by the
// build (embed_resources in platform/CMakeLists.txt).
std::span<const platform::EmbeddedFile> CommonDialogResources();

namespace platform {
namespace {

using namespace open_dialog;

// The common dialogs' own module, registered on first use.
HINSTANCE CommonDialogModule()
{
    static const HINSTANCE module = RegisterModule(ModuleDescription{"commdlg", CommonDialogResources()});
    return module;
}

constexpr const char* AllFiles = "*.*";

bool isDirectory(const std::string& path)
{
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as no
    // directory.
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string currentDirectory()
{
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    // The current directory can be unobtainable, for instance after it was deleted; the root then
    // stands in for it.
    return error ? std::string("/") : path.string();
}

std::string absoluteDirectory(const std::string& directory)
{
    std::error_code error;
    std::string path = std::filesystem::absolute(directory, error).lexically_normal().string();
    // Normalising keeps a trailing slash: "/home/a/../b/" becomes "/home/b/", and this loop makes
    // it "/home/b". The size test keeps the root as "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string dialogItemText(HWND dialog, int id)
{
    const HWND item = GetDlgItem(dialog, id);
    // One character more than the text leaves room for the terminator, which the final resize
    // drops again: "a.txt" needs a buffer of 6 and ends as 5.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(item)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Returns the message's own result; for LB_ADDSTRING that is the index of the new entry, which
// listDirectories needs to attach the glyph.
LRESULT addString(HWND dialog, int id, UINT message, const std::string& text)
{
    return SendDlgItemMessage(dialog, id, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// One open dialog: what it was asked, where it is, and what it answers.
class OpenDialog {
public:
    explicit OpenDialog(const OpenFileRequest& request) : request_(request) {}

    const OpenFileAnswer& answer() const { return answer_; }

    // Order matters here: the helpers reach the controls through dialog_, and showDirectory reads
    // patterns_ to list files and drives_ to pick the drive, so these are set before it is called.
    void init(HWND dialog)
    {
        dialog_ = dialog;
        SetWindowText(dialog, request_.title.c_str());
        showReadOnlyBox();
        for (const auto& [description, patterns] : request_.filters)
            addString(dialog, cmb1, CB_ADDSTRING, description);
        // The request counts filters from 1, so 3 means filters[2]; 0 is taken as the first. An
        // index past the end selects nothing and leaves patterns_ empty, which listedPatterns
        // turns into "*.*".
        const std::size_t filter = request_.filterIndex > 0 ? request_.filterIndex - 1 : 0;
        if (filter < request_.filters.size()) {
            SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, filter, 0);
            patterns_ = request_.filters[filter].second;
        }
        drives_ = CurrentDrives();
        for (const auto& drive : drives_)
            addString(dialog, cmb2, CB_ADDSTRING, drive);
        const auto [directory, fileName] = startingPlace();
        showDirectory(directory);
        // Without a starting name the field shows the patterns in force, as it does after a change
        // of directory or file type.
        SetDlgItemText(dialog, edt1, fileName.empty() ? patterns_.c_str() : fileName.c_str());
    }

    void command(int id, UINT code)
    {
        switch (id) {
        case IDOK: accept(); break;
        case IDCANCEL: EndDialog(dialog_, IDCANCEL); break;
        case lst1:
            // A double click copies the name into the field first and then accepts the field, so a
            // picked file passes the same checks as a typed one.
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
                takeSelectedFile();
            if (code == LBN_DBLCLK)
                acceptTypedName();
            break;
        case lst2:
            if (code == LBN_DBLCLK)
                openSelectedDirectory();
            break;
        case cmb1:
            if (code == CBN_SELCHANGE)
                selectFilter();
            break;
        case cmb2:
            if (code == CBN_SELCHANGE)
                selectDrive();
            break;
        default: break;
        }
    }

private:
    void showReadOnlyBox()
    {
        if (request_.flags & OFN_HIDEREADONLY)
            ShowWindow(GetDlgItem(dialog_, chx1), SW_HIDE);
        // The box is set even when it is hidden, because choose reads it for the answer:
        // OFN_READONLY given together with OFN_HIDEREADONLY still comes back as read-only.
        CheckDlgButton(dialog_, chx1, (request_.flags & OFN_READONLY) ? 1 : 0);
    }

    // A starting name in an existing directory starts there; else the initial directory, else
    // the current one.
    std::pair<std::string, std::string> startingPlace() const
    {
        std::string directory = isDirectory(request_.initialDirectory) ? request_.initialDirectory : currentDirectory();
        std::string fileName = request_.initialFile;
        if (const auto split = fileName.find_last_of('/'); split != std::string::npos) {
            // The slash stays with the directory, so "/notes.txt" gives "/" and not an empty text,
            // which isDirectory would reject. If the directory does not exist, the name keeps its
            // whole path and goes into the field like that.
            std::string named = fileName.substr(0, split + 1);
            if (isDirectory(named)) {
                directory = std::move(named);
                fileName.erase(0, split + 1);
            }
        }
        return {absoluteDirectory(directory), fileName};
    }

    const std::string& listedPatterns() const
    {
        // Static because the function returns a reference, which must outlive the call.
        static const std::string all = AllFiles;
        return patterns_.empty() ? all : patterns_;
    }

    // Expects an existing directory in absolute form without a trailing slash; callers check that
    // it exists first. directory_ is set before the rest because each step below reads it. The
    // name field is left alone, so callers fill it themselves.
    void showDirectory(const std::string& directory)
    {
        directory_ = directory;
        showDirectoryLabel();
        listDirectories();
        listFiles();
        SendDlgItemMessage(dialog_, cmb2, CB_SETCURSEL, static_cast<WPARAM>(DriveOf(drives_, directory_)), 0);
    }

    void showDirectoryLabel()
    {
        const HWND label = GetDlgItem(dialog_, stc1);
        RECT client;
        GetClientRect(label, &client);
        const HDC dc = GetDC(label);
        // A new context has no font of the label's own, so the label's font is selected first;
        // otherwise the widths measured would not be those of the text as drawn.
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(label, WM_GETFONT, 0, 0)));
        const std::string shown = PathThatFits(directory_, [&](const std::string& text) {
            SIZE size{};
            GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &size);
            // A client rectangle starts at 0, so its right edge is the width available.
            return size.cx <= client.right;
        });
        ReleaseDC(label, dc);
        SetWindowText(label, shown.c_str());
    }

    // The path from the root, open folders each a step further in, then the subdirectories.
    void listDirectories()
    {
        const HWND list = GetDlgItem(dialog_, lst2);
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        // directoryPaths_ is rebuilt in step with the list box, one path for each entry added, so
        // an entry's index finds its path. This holds only while the list box keeps entries in the
        // order they were added.
        directoryPaths_.clear();
        const auto steps = PathFromRoot(directory_);
        for (std::size_t depth = 0; depth < steps.size(); ++depth) {
            const int index = static_cast<int>(addString(dialog_, lst2, LB_ADDSTRING, steps[depth].name));
            SetListEntryGlyph(list, index, ListEntryGlyph::OpenFolder, static_cast<int>(depth));
            directoryPaths_.push_back(steps[depth].path);
        }
        // The root adds no text of its own, so its subdirectory "etc" becomes "/etc" and not
        // "//etc".
        const std::string parent = directory_ == "/" ? "" : directory_;
        for (const auto& name : ListedSubdirectories(directory_)) {
            const int index = static_cast<int>(addString(dialog_, lst2, LB_ADDSTRING, name));
            SetListEntryGlyph(list, index, ListEntryGlyph::ClosedFolder, static_cast<int>(steps.size()));
            directoryPaths_.push_back(std::string(parent).append("/").append(name));
        }
        // The last step of the path is the current directory itself: for "/home/b" the steps are
        // "/", "home" and "b", and entry 2 is selected.
        SendMessage(list, LB_SETCURSEL, steps.size() - 1, 0);
    }

    void listFiles()
    {
        SendDlgItemMessage(dialog_, lst1, LB_RESETCONTENT, 0, 0);
        for (const auto& name : ListedFiles(directory_, listedPatterns()))
            addString(dialog_, lst1, LB_ADDSTRING, name);
    }

    void takeSelectedFile()
    {
        const auto index = static_cast<int>(SendDlgItemMessage(dialog_, lst1, LB_GETCURSEL, 0, 0));
        // The list box answers with a negative value when nothing is selected; the field then
        // keeps its text.
        if (index < 0)
            return;
        std::string name(static_cast<std::size_t>(SendDlgItemMessage(dialog_, lst1, LB_GETTEXTLEN, index, 0)), '\0');
        SendDlgItemMessage(dialog_, lst1, LB_GETTEXT, index, reinterpret_cast<LPARAM>(name.data()));
        SetDlgItemText(dialog_, edt1, name.c_str());
    }

    void openSelectedDirectory()
    {
        const auto index = SendDlgItemMessage(dialog_, lst2, LB_GETCURSEL, 0, 0);
        if (index < 0 || static_cast<std::size_t>(index) >= directoryPaths_.size())
            return;
        // goTo checks the directory again, since it may have gone since the list was filled.
        goTo(directoryPaths_[static_cast<std::size_t>(index)]);
    }

    // Goes to a directory, or says that it cannot.
    bool goTo(const std::string& directory)
    {
        // On refusal directory_, the lists and the name field stay as they were; selectDrive
        // relies on the returned false to undo its own change.
        if (!isDirectory(directory)) {
            refuse(directory + "\nPath not found.\nPlease verify the correct path was given.");
            return false;
        }
        showDirectory(directory);
        SetDlgItemText(dialog_, edt1, listedPatterns().c_str());
        return true;
    }

    void selectFilter()
    {
        const auto index = SendDlgItemMessage(dialog_, cmb1, CB_GETCURSEL, 0, 0);
        if (index < 0 || static_cast<std::size_t>(index) >= request_.filters.size())
            return;
        // Replaces a pattern typed earlier as well, since both are kept in patterns_. The
        // directory stays the same, so only the files are listed again.
        patterns_ = request_.filters[static_cast<std::size_t>(index)].second;
        SetDlgItemText(dialog_, edt1, patterns_.c_str());
        listFiles();
    }

    void selectDrive()
    {
        const auto index = SendDlgItemMessage(dialog_, cmb2, CB_GETCURSEL, 0, 0);
        if (index < 0 || static_cast<std::size_t>(index) >= drives_.size())
            return;
        // The box already shows the drive the user picked; when that cannot be opened, it is put
        // back to the drive of the directory still shown.
        if (!goTo(drives_[static_cast<std::size_t>(index)]))
            SendDlgItemMessage(dialog_, cmb2, CB_SETCURSEL, static_cast<WPARAM>(DriveOf(drives_, directory_)), 0);
    }

    // OK, or Enter: the directory list opens its directory; otherwise the typed name decides.
    void accept()
    {
        if (GetFocus() == GetDlgItem(dialog_, lst2))
            openSelectedDirectory();
        else
            acceptTypedName();
    }

    // Acts on the text of the name field. Relative names are resolved against directory_, the
    // directory on show, which need not be the process's current directory.
    void acceptTypedName()
    {
        const TypedName typed = InterpretTypedName(dialogItemText(dialog_, edt1), directory_);
        switch (typed.kind) {
        case TypedName::Kind::Nothing: MessageBeep(0); return;
        case TypedName::Kind::Pattern:
            // Checked before patterns_ changes, so a refused pattern leaves the old one in force.
            // goTo would not do here: the new pattern has to be in place before showDirectory
            // lists the files.
            if (!isDirectory(typed.directory)) {
                refuse(typed.directory + "\nPath not found.\nPlease verify the correct path was given.");
                return;
            }
            patterns_ = typed.pattern;
            showDirectory(typed.directory);
            SetDlgItemText(dialog_, edt1, patterns_.c_str());
            return;
        case TypedName::Kind::Directory: goTo(typed.directory); return;
        case TypedName::Kind::File: choose(typed.path); return;
        }
    }

    void choose(const std::string& path)
    {
        // The extension is added before the check, so the flags are tested against the very path
        // that would be returned. With the default "txt", a new name "/tmp/a" is checked as
        // "/tmp/a.txt".
        const std::string completed = CompleteTypedFileName(path, request_.defaultExtension);
        if (const std::string refusal = RefusalOf(completed, request_.flags); !refusal.empty()) {
            refuse(refusal);
            return;
        }
        // The box is read now, while the dialog still exists; answer_ outlives the window and is
        // read after the modal loop ends.
        answer_ = OpenFileAnswer{completed, IsDlgButtonChecked(dialog_, chx1) != 0};
        EndDialog(dialog_, IDOK);
    }

    // Tells the user, and leaves the name field ready for another try.
    void refuse(const std::string& text)
    {
        MessageBox(dialog_, text.c_str(), request_.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusDialogControl(dialog_, GetDlgItem(dialog_, edt1));
    }

    // Held by reference, so the request must outlive the session; RunOpenFileDialog ensures this
    // by keeping the session within its own call.
    const OpenFileRequest& request_;
    HWND dialog_ = nullptr;
    std::string directory_;
    // The patterns in force, from the chosen file type or typed by the user; empty means that all
    // files are listed.
    std::string patterns_;
    std::vector<std::string> drives_;
    std::vector<std::string> directoryPaths_; // the full path of each entry of the directory list
    OpenFileAnswer answer_;
};

// Leads from a dialog window to its session, since the dialog procedure is a plain function
// without an object. The pointers are not owned: each session lives on the stack of
// RunOpenFileDialog.
std::map<HWND, OpenDialog*>& openDialogs()
{
    static std::map<HWND, OpenDialog*> dialogs;
    return dialogs;
}

BOOL openDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* session = reinterpret_cast<OpenDialog*>(lParam);
        // Entered before init runs, so a command that arrives while the controls are being filled
        // already finds its session.
        openDialogs()[dialog] = session;
        session->init(dialog);
        return TRUE;
    }
    // Messages that come before WM_INITDIALOG or after WM_DESTROY have no session and are left to
    // the default handling.
    const auto found = openDialogs().find(dialog);
    if (found == openDialogs().end())
        return FALSE;
    switch (message) {
    case WM_COMMAND: found->second->command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    // Removes the entry before the session's stack frame ends, so that no dangling pointer stays
    // in the map.
    case WM_DESTROY: openDialogs().erase(found); return FALSE;
    default: return FALSE;
    }
}

} // namespace

OpenFileAnswer RunOpenFileDialog(const OpenFileRequest& request)
{
    OpenDialog session(request);
    const int result = DialogBoxParam(CommonDialogModule(), "FILEOPENORD", request.owner, &openDialogProcedure,
        reinterpret_cast<LPARAM>(&session));
    // The answer is copied out before the session goes. Any result other than IDOK gives the empty
    // path that callers take as Cancel.
    return result == IDOK ? session.answer() : OpenFileAnswer{};
}

} // namespace platform
