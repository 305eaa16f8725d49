/*
 * Runs help commands and remembers which window opened which viewer. WinHelp packs its arguments
 * into a HelpRequest and passes it through helpSeam, which starts out with runHelp as its target.
 * Showing records the viewer in openedBy under the window, and quitting removes that record and
 * closes the viewers no other window holds.
 */
#include "platform/help/win_help.h"

#include <map>
#include <string>

#include "platform/help/help_file_lookup.h"
#include "platform/host/help_viewer.h"

namespace platform {
namespace {

// The viewers each window opened: a viewer closes when no window needs it any more.
std::map<HWND, std::map<std::string, host::HelpDocument>>& openedBy()
{
    static std::map<HWND, std::map<std::string, host::HelpDocument>> viewers;
    return viewers;
}

bool stillNeeded(const std::string& viewer)
{
    for (const auto& [window, viewers] : openedBy())
        if (viewers.count(viewer))
            return true;
    return false;
}

BOOL showContents(const HelpRequest& request)
{
    const auto path = FindHelpFile(request.helpFile, HelpFileDirectories());
    // A missing help file still opens a viewer, with an empty path; the FALSE result reports it.
    const host::HelpDocument document{request.helpFile, path.value_or(std::string())};
    host::ShowHelpViewer(document);
    // A repeated request leaves the existing entry alone, so one quit undoes any number of them.
    openedBy()[request.window].emplace(document.viewerKey(), document);
    return path ? TRUE : FALSE;
}

BOOL quit(HWND window)
{
    const auto found = openedBy().find(window);
    if (found == openedBy().end())
        return TRUE;
    // The window's record must be gone before the loop, or stillNeeded would find it and no viewer
    // would close. When two windows share a viewer, the first quit leaves it open and the second
    // closes it.
    const auto viewers = std::move(found->second);
    openedBy().erase(found);
    for (const auto& [viewer, document] : viewers)
        if (!stillNeeded(viewer))
            host::CloseHelpViewer(document);
    return TRUE;
}

BOOL runHelp(const HelpRequest& request)
{
    switch (request.command) {
    case HELP_CONTENTS: return showContents(request);
    case HELP_QUIT: return quit(request.window);
    default: return FALSE;
    }
}

} // namespace

Seam<BOOL(const HelpRequest&)>& helpSeam()
{
    static Seam<BOOL(const HelpRequest&)> seam(&runHelp);
    return seam;
}

} // namespace platform

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data)
{
    // A std::string cannot be made from a null pointer, so a null name becomes an empty one.
    return platform::helpSeam()(platform::HelpRequest{window, helpFile ? helpFile : "", command, data});
}
