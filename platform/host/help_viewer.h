#pragma once
// The help viewer: one top-level window per help file, showing the HTML document captioned
// with its title. A file that was not found is shown as a note that says so. Shift+F10 and the
// Menu key open the window's own window menu.

#include <optional>
#include <string>

namespace platform::host {

struct HelpDocument {
    std::string name; // as the program named it
    std::string path; // where it was found; empty when it was not

    // Which viewer shows it: one per file found, one per name not found.
    std::string viewerKey() const { return path.empty() ? "?" + name : path; }
};

// Opens the document's viewer, or shows and raises the one already open for it.
void ShowHelpViewer(const HelpDocument& document);
void CloseHelpViewer(const HelpDocument& document);

struct HelpViewerContent {
    std::string caption;
    std::string text; // the document as plain text
    bool shown = false;
};

// What the viewer open for the document shows, or nothing when none is open.
std::optional<HelpViewerContent> HelpViewerContentOf(const HelpDocument& document);

} // namespace platform::host
