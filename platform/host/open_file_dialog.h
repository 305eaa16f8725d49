#pragma once
// The host's file dialog behind GetOpenFileName, in the classic style. It is shown without
// blocking: the caller runs its own modal loop until isFinished(), so the program's other
// windows keep working meanwhile.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::host {

class FileDialogWidget;

// What the dialog makes of the path the user accepted.
struct AcceptedName {
    std::string path;    // the path to answer with
    std::string refusal; // when not empty, shown to the user; the dialog stays open
};

struct OpenFileDialogSetup {
    std::string title;
    std::string directory;
    std::string fileName;
    std::vector<std::string> filterNames; // the descriptions in the list of file types
    std::size_t selectedFilter = 0;
    // Whether the file at that path is listed under the filter at that index.
    std::function<bool(std::size_t filter, const std::string& name)> lists;
    std::function<AcceptedName(const std::string& path)> accept;
    // Called once when the dialog has been answered or cancelled.
    std::function<void()> finished;
};

class OpenFileDialog {
public:
    explicit OpenFileDialog(OpenFileDialogSetup setup);
    ~OpenFileDialog();
    OpenFileDialog(const OpenFileDialog&) = delete;
    OpenFileDialog& operator=(const OpenFileDialog&) = delete;

    void open();
    bool isFinished() const;
    // The chosen path; empty after Cancel.
    std::string chosenPath() const;

private:
    std::unique_ptr<FileDialogWidget> widget_;
};

} // namespace platform::host
