/*
 * Runs the toolkit's own file dialog without blocking and remembers its outcome. FilterProxy hides
 * the files that the setup's callback does not list, and is told whenever another file type is
 * selected. On accept, the name goes to the setup's callback, which either gives the path to keep
 * or a refusal that leaves the dialog open. Finishing sets a flag and calls back, after which the
 * wrapper's isFinished and chosenPath give the result.
 */
#include "platform/host/open_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

#include "platform/host/host_text.h"

namespace platform::host {

namespace {

// Lists the files the selected filter matches; directories always show.
class FilterProxy : public QSortFilterProxyModel {
public:
    explicit FilterProxy(std::function<bool(std::size_t, const std::string&)> lists, QObject* parent)
        : QSortFilterProxyModel(parent), lists_(std::move(lists))
    {
    }

    void selectFilter(std::size_t filter)
    {
        filter_ = filter;
        // Makes the proxy ask filterAcceptsRow again, as the rows shown were chosen with the old
        // filter.
        invalidateFilter();
    }

    // The file system model sorts itself, directories first; keep its order.
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        // A hidden directory could not be entered, so directories pass before the callback is
        // asked. Without a callback every file is listed.
        if (!files || files->isDir(index) || !lists_)
            return true;
        return lists_(filter_, FromHostText(files->filePath(index)));
    }

private:
    std::function<bool(std::size_t, const std::string&)> lists_;
    std::size_t filter_ = 0;
};

QString filterEntry(const std::string& description)
{
    // The patterns are matched by the proxy; Qt's own filter lets every file through, and
    // its "(*)" is hidden from the list of file types.
    return ToHostText(description) + QStringLiteral(" (*)");
}

} // namespace

class FileDialogWidget : public QFileDialog {
public:
    explicit FileDialogWidget(OpenFileDialogSetup setup) : setup_(std::move(setup))
    {
        // The proxy model works only with the toolkit's own dialog, not with the desktop's native
        // one.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::HideNameFilterDetails);
        // Lets through names of files that do not exist, so the decision falls to the callback in
        // accept.
        setFileMode(QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptOpen);
        setWindowTitle(ToHostText(setup_.title));
        auto* proxy = new FilterProxy(setup_.lists, this);
        setProxyModel(proxy);
        QStringList filters;
        for (const auto& name : setup_.filterNames)
            filters << filterEntry(name);
        if (!filters.isEmpty()) {
            setNameFilters(filters);
            // An index past the end selects the last entry: 7 with three filters becomes 2. The
            // list is not empty here, so the subtraction cannot wrap.
            const auto selected = std::min(setup_.selectedFilter, static_cast<std::size_t>(filters.size() - 1));
            selectNameFilter(filters[static_cast<int>(selected)]);
            // The signal that tells the proxy is connected only below, so the first filter is
            // handed over directly.
            proxy->selectFilter(selected);
        }
        connect(this, &QFileDialog::filterSelected, this, [this, proxy] { proxy->selectFilter(selectedFilterIndex()); });
        // The directory comes before the file name, so that a bare name is looked for there.
        if (!setup_.directory.empty())
            setDirectory(ToHostText(setup_.directory));
        if (!setup_.fileName.empty())
            selectFile(ToHostText(setup_.fileName));
        // Both accepting and rejecting end here. The flag is set before the callback runs, so the
        // callback already sees the dialog as finished.
        connect(this, &QDialog::finished, this, [this] {
            finished_ = true;
            if (setup_.finished)
                setup_.finished();
        });
    }

    // The list shows the descriptions alone, and names the selected entry so.
    std::size_t selectedFilterIndex() const
    {
        const QString shown = selectedNameFilter().trimmed();
        // The selected entry may be reported with or without the hidden pattern, so both forms are
        // compared. The first of two equal descriptions wins.
        for (std::size_t i = 0; i < setup_.filterNames.size(); ++i)
            if (ToHostText(setup_.filterNames[i]).trimmed() == shown || filterEntry(setup_.filterNames[i]) == shown)
                return i;
        return 0;
    }

    bool isFinished() const { return finished_; }
    const std::string& chosen() const { return chosen_; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return;
        const QFileInfo typed(files.first());
        // Naming a directory moves the dialog into it instead of ending it.
        if (typed.isDir()) {
            setDirectory(typed.absoluteFilePath());
            return;
        }
        // The callback may answer with another path than the one typed. Without a callback the
        // absolute path is taken as it is.
        const AcceptedName verdict = setup_.accept ? setup_.accept(FromHostText(typed.absoluteFilePath()))
                                                   : AcceptedName{FromHostText(typed.absoluteFilePath()), {}};
        if (!verdict.refusal.empty()) {
            auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), ToHostText(verdict.refusal),
                QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            // Opening the box returns at once, with no nested event loop, and the box deletes
            // itself when closed. The dialog stays up for another try.
            box->open();
            return;
        }
        chosen_ = verdict.path;
        // Skips QFileDialog's own accept, which would judge the name again by its own rules.
        QDialog::accept();
    }

    void reject() override
    {
        // An empty path is how a cancelled dialog is told from an accepted one.
        chosen_.clear();
        QDialog::reject();
    }

private:
    OpenFileDialogSetup setup_;
    std::string chosen_;
    bool finished_ = false;
};

OpenFileDialog::OpenFileDialog(OpenFileDialogSetup setup)
    : widget_(std::make_unique<FileDialogWidget>(std::move(setup)))
{
}

// Defined here because deleting the widget needs its complete class.
OpenFileDialog::~OpenFileDialog() = default;

// Modeless to the host: the platform's modal loop disables the owner, while a host-modal dialog
// would block every other window of the program.
void OpenFileDialog::open()
{
    widget_->setWindowModality(Qt::NonModal);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

bool OpenFileDialog::isFinished() const { return widget_->isFinished(); }

std::string OpenFileDialog::chosenPath() const { return widget_->chosen(); }

} // namespace platform::host
