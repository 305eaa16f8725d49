/*
 * Keeps the open help windows in one map, keyed by the document's viewer key, which the three
 * public functions share. Showing a document makes its window on the first request and later only
 * brings it forward; closing takes it out of the map; asking for its content reads the live
 * widget. The path is part of the key, so callers must pass the same name and path to reach the
 * same window.
 */
#include "platform/host/help_viewer.h"

#include <map>
#include <memory>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/host/application.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

// A viewer is deleted by the toolkit's event loop, never in the middle of the toolkit's own
// teardown at process exit (deleting a shown widget then crashes in its accessibility code).
struct DeferredDelete {
    void operator()(QTextBrowser* viewer) const { viewer->deleteLater(); }
};
using Viewer = std::unique_ptr<QTextBrowser, DeferredDelete>;

std::map<std::string, Viewer>& viewers()
{
    static std::map<std::string, Viewer> open;
    return open;
}

Viewer makeViewer(const HelpDocument& document)
{
    Viewer viewer(new QTextBrowser);
    viewer->setOpenExternalLinks(true);
    // In the middle of the primary monitor's work area, and no larger than it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen a 640 x 480 area stands in. The window takes at most nine tenths of the area:
    // on 800 x 500 the limit is 720 x 450, so it becomes 640 x 450.
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const QSize size = QSize(640, 480).boundedTo(work.size() * 9 / 10);
    viewer->setGeometry(QRect(work.center() - QPoint(size.width() / 2, size.height() / 2), size));
    const QString name = ToHostText(document.name);
    if (!document.path.empty() && QFileInfo(ToHostText(document.path)).isReadable()) {
        viewer->setSource(QUrl::fromLocalFile(ToHostText(document.path)), QTextDocument::HtmlResource);
        const QString title = viewer->documentTitle();
        viewer->setWindowTitle(title.isEmpty() ? name : title);
    } else {
        viewer->setWindowTitle(name);
        viewer->setHtml(QStringLiteral("<p>The help file <b>%1</b> could not be found.</p>").arg(name.toHtmlEscaped()));
    }
    return viewer;
}

} // namespace

void ShowHelpViewer(const HelpDocument& document)
{
    EnsureApplication();
    // Indexing adds an empty entry for a new key, so a null viewer means one has yet to be made.
    auto& viewer = viewers()[document.viewerKey()];
    if (!viewer)
        viewer = makeViewer(document);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void CloseHelpViewer(const HelpDocument& document)
{
    const auto found = viewers().find(document.viewerKey());
    if (found == viewers().end())
        return;
    // Erasing only schedules the deletion, so without hiding it first the window would stay on
    // screen until the event loop runs.
    found->second->hide();
    viewers().erase(found);
}

std::optional<HelpViewerContent> HelpViewerContentOf(const HelpDocument& document)
{
    const auto found = viewers().find(document.viewerKey());
    if (found == viewers().end())
        return std::nullopt;
    const QTextBrowser& viewer = *found->second;
    return HelpViewerContent{FromHostText(viewer.windowTitle()), FromHostText(viewer.toPlainText()),
        viewer.isVisible()};
}

} // namespace platform::host
