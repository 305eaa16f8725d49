// A drag source for the end-to-end tests: a small window that, when the left button is pressed
// on it, drags the files (or URLs, for arguments holding "://") named on its command line, as a
// file manager does (text/uri-list over XDND, copy or move offered). After each drag it prints
// on a line of its own what the target answered: "copy", "move", "link" or "refused".
// Usage: drag_source PATH_OR_URL...
#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls))
    {
        setWindowTitle(QStringLiteral("Drag Source"));
        resize(120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls(urls_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction answer = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        const char* said = answer == Qt::CopyAction ? "copy"
            : answer == Qt::MoveAction              ? "move"
            : answer == Qt::LinkAction              ? "link"
                                                    : "refused";
        std::printf("%s\n", said);
        std::fflush(stdout);
    }

private:
    QList<QUrl> urls_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        // A local path becomes a file URI, as a file manager offers it.
        urls.push_back(
            argument.contains("://") ? QUrl::fromEncoded(argument) : QUrl::fromLocalFile(QFile::decodeName(argument)));
    }
    DragSource source(urls);
    source.show();
    return application.exec();
}
