#include "platform/host/help_viewer.h"

#include <map>
#include <memory>

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

#include "platform/host/application.h"
#include "platform/host/host_text.h"

namespace platform::host {
namespace {

// The viewer's window, with a window menu of its own: where the window manager keeps Alt+Space
// for itself, Shift+F10 and the Menu key still reach the window commands, as they do on the
// program's other windows. The labels are those of the program's system menus.
class HelpWindow : public QTextBrowser {
public:
    HelpWindow() : windowMenu_(new QMenu(this))
    {
        restore_ = windowMenu_->addAction(QStringLiteral("&Restore"), this, [this] { showNormal(); });
        move_ = windowMenu_->addAction(QStringLiteral("&Move"), this, [this] { windowHandle()->startSystemMove(); });
        size_ = windowMenu_->addAction(QStringLiteral("&Size"), this,
            [this] { windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge); });
        windowMenu_->addAction(QStringLiteral("Mi&nimize"), this, [this] { showMinimized(); });
        maximize_ = windowMenu_->addAction(QStringLiteral("Ma&ximize"), this, [this] { showMaximized(); });
        windowMenu_->addSeparator();
        windowMenu_->addAction(QStringLiteral("&Close\tAlt+F4"), this, [this] { close(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
        if (shiftF10 || event->key() == Qt::Key_Menu)
            openWindowMenu();
        else
            QTextBrowser::keyPressEvent(event);
    }

    // The toolkit follows a press of the Menu key with a context-menu request; the pointer's
    // own request keeps the text's menu (copying, following links).
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() == QContextMenuEvent::Keyboard)
            openWindowMenu();
        else
            QTextBrowser::contextMenuEvent(event);
    }

private:
    // At the window's top-left corner, inside it, where the program's system menus open too;
    // the commands that would change nothing are greyed.
    void openWindowMenu()
    {
        if (windowMenu_->isVisible())
            return;
        const bool maximized = isMaximized();
        restore_->setEnabled(maximized);
        move_->setEnabled(!maximized);
        size_->setEnabled(!maximized);
        maximize_->setEnabled(!maximized);
        windowMenu_->popup(mapToGlobal(QPoint(0, 0)));
    }

    QMenu* windowMenu_; // a child of the window, deleted with it
    QAction* restore_ = nullptr;
    QAction* move_ = nullptr;
    QAction* size_ = nullptr;
    QAction* maximize_ = nullptr;
};

// A viewer is deleted by the toolkit's event loop, never in the middle of the toolkit's own
// teardown at process exit (deleting a shown widget then crashes in its accessibility code).
struct DeferredDelete {
    void operator()(HelpWindow* viewer) const { viewer->deleteLater(); }
};
using Viewer = std::unique_ptr<HelpWindow, DeferredDelete>;

std::map<std::string, Viewer>& viewers()
{
    static std::map<std::string, Viewer> open;
    return open;
}

Viewer makeViewer(const HelpDocument& document)
{
    Viewer viewer(new HelpWindow);
    viewer->setOpenExternalLinks(true);
    // In the middle of the primary monitor's work area, and no larger than it.
    const QScreen* screen = QGuiApplication::primaryScreen();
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
