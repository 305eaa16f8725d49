#include "installer/setup_ok_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "installer/install_file.h"
#include "installer/install_paths.h"
#include "installer/installed_files.h"
#include "installer/product_name.h"
#include "installer/setup_dialog.h"
#include "installer/target_directory.h"
#include "platform/base/values/message_boxes.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"

namespace ardwick {
namespace {

std::string longestPath() { return std::to_string(InstallPathBufferSize - 1) + " characters"; }

std::string pathProblemText(InstallPathProblem problem)
{
    switch (problem) {
    case InstallPathProblem::EntryTooLong: return "The target directory is longer than " + longestPath() + ".";
    case InstallPathProblem::TargetPathTooLong:
        return "The target directory is too long: the path of a file in it would be longer than " + longestPath() + ".";
    case InstallPathProblem::SourcePathTooLong:
        return "The current directory is too long: the path of a file in it is longer than " + longestPath() + ".";
    case InstallPathProblem::None: break;
    }
    return {};
}

void refuse(HWND dialog, const std::string& reason)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(dialog, reason.c_str(), ProductName, MB_OK);
}

// True when the target directory exists, or is thought to; when it is missing the user is asked
// whether to make it, and false means it was not made.
bool targetDirectoryReady(HWND dialog, const char* entry)
{
    if (TryListDirectory(entry) != DirectoryListing::Missing)
        return true;
    MessageBeep(MB_ICONQUESTION);
    if (MessageBox(dialog, "Directory Does Not Exist - Create?", ProductName, MB_YESNO) != IDYES)
        return false;
    if (MakeDirectory(entry))
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(dialog, "Unable to Create Directory", ProductName, MB_OK);
    return false;
}

// Copies the files in order and stops at the first that fails; true when all were copied.
bool copyInstalledFiles(std::string_view sourceDirectory, std::string_view targetDirectory)
{
    for (const InstalledFile& file : InstalledFiles) {
        const std::string source = JoinInstallPath(sourceDirectory, file.name);
        const std::string target = JoinInstallPath(targetDirectory, file.name);
        if (!InstallFile(source.c_str(), target.c_str(), file.permissions))
            return false;
    }
    return true;
}

} // namespace

SetupOutcome RunSetupOkCommand(HWND dialog)
{
    // Room for more than a path buffer holds, so an entry too long for one is seen, not cut.
    std::array<char, platform::OverlongProbeSize> entry{};
    GetDlgItemText(dialog, IDC_TARGETDIR, entry.data(), static_cast<int>(entry.size()));

    const std::optional<std::string> sourceDirectory = SourceDirectory();
    if (!sourceDirectory) {
        refuse(dialog, "The current directory cannot be determined, so there are no files to copy.");
        return SetupOutcome::StayOpen;
    }
    const InstallPathProblem problem = CheckInstallPaths(entry.data(), *sourceDirectory, InstalledFileNames);
    if (problem != InstallPathProblem::None) {
        refuse(dialog, pathProblemText(problem));
        return SetupOutcome::StayOpen;
    }
    if (!targetDirectoryReady(dialog, entry.data()))
        return SetupOutcome::StayOpen;

    SetDlgItemText(dialog, IDC_STATUS, "Installing Files");
    const bool complete = copyInstalledFiles(*sourceDirectory, entry.data());
    MessageBox(dialog, complete ? "Setup is complete" : "Setup failed to install completely", ProductName, MB_OK);
    return complete ? SetupOutcome::Complete : SetupOutcome::Failed;
}

} // namespace ardwick
