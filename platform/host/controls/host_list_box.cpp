/*
 * Wraps a Qt list as a single-selection list box that holds each entry's original bytes beside its
 * displayed text. User actions reach the program through two signal connections, made only if the
 * list notifies. Methods that can move the selection hold a ProgramChange for their duration,
 * which silences those signals. Once the window has deleted the widget, calls return defaults or
 * do nothing.
 */
#include "platform/host/controls/host_list_box.h"

#include "platform/base/values/controls.h"
#include "platform/host/controls/classic_list_box.h"
#include "platform/host/controls/control_notification.h"
#include "platform/host/host_text.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

// Set while the program changes the list, whose selection signals are then not the user's.
class ProgramChange {
public:
    // The earlier blocking state is kept and restored, so a guard inside another one does not
    // unblock the list too soon.
    explicit ProgramChange(QListWidget* list) : list_(list), wasBlocked_(list->blockSignals(true)) {}
    ~ProgramChange() { list_->blockSignals(wasBlocked_); }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    QListWidget* list_;
    bool wasBlocked_;
};

ClassicListBox* makeList(WindowSurface& surface, bool notifies)
{
    auto* list = new ClassicListBox(surface.widget());
    if (notifies) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
            // The signal also comes when the selection becomes empty, which is not reported.
            if (!list->selectedItems().isEmpty())
                QueueControlNotification(list, LBN_SELCHANGE);
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
            [list] { QueueControlNotification(list, LBN_DBLCLK); });
    }
    return list;
}

ClassicListBox* listOf(QWidget* widget) { return static_cast<ClassicListBox*>(widget); }

} // namespace

HostListBox::HostListBox(WindowSurface& surface, bool notifies) : HostControl(makeList(surface, notifies)) {}

int HostListBox::count() const
{
    const auto* list = listOf(widget());
    return list ? list->count() : 0;
}

int HostListBox::insert(int index, std::string_view text)
{
    auto* list = listOf(widget());
    if (!list)
        return -1;
    // With 3 entries, an index of -1 or 7 becomes 3, the end.
    if (index < 0 || index > list->count())
        index = list->count();
    ProgramChange change(list);
    auto* entry = new QListWidgetItem(ToHostText(text));
    entry->setData(OriginalRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // The list owns the entry from here on and deletes it on clear or with itself.
    list->insertItem(index, entry);
    return index;
}

void HostListBox::remove(int index)
{
    auto* list = listOf(widget());
    if (!list || index < 0 || index >= list->count())
        return;
    ProgramChange change(list);
    // takeItem hands ownership back, so the entry must be deleted here. The guard covers the
    // selection Qt may move to a neighbour.
    delete list->takeItem(index);
}

void HostListBox::clear()
{
    if (auto* list = listOf(widget())) {
        ProgramChange change(list);
        list->clear();
    }
}

std::string HostListBox::item(int index) const
{
    const auto* list = listOf(widget());
    const auto* entry = list ? list->item(index) : nullptr;
    if (!entry)
        return {};
    const QByteArray original = entry->data(OriginalRole).toByteArray();
    return FromHostText(entry->text(),
        std::string_view(original.constData(), static_cast<std::size_t>(original.size())));
}

void HostListBox::setGlyph(int index, ListGlyph glyph, int indent)
{
    auto* list = listOf(widget());
    // Qt returns null for an index outside the list, which is then ignored. No guard is needed, as
    // changing item data raises neither of the connected signals.
    if (auto* entry = list ? list->item(index) : nullptr) {
        entry->setData(GlyphRole, static_cast<int>(glyph));
        entry->setData(IndentRole, indent);
    }
}

int HostListBox::selection() const
{
    const auto* list = listOf(widget());
    if (!list)
        return -1;
    const auto* current = list->currentItem();
    // Qt tracks the current row apart from the selection, so a row can be current without being
    // selected; that counts as no selection.
    return current && current->isSelected() ? list->currentRow() : -1;
}

void HostListBox::select(int index)
{
    auto* list = listOf(widget());
    if (!list)
        return;
    ProgramChange change(list);
    if (index < 0 || index >= list->count()) {
        // Both the highlight and the current row are reset, since Qt keeps them separately.
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(index);
        list->scrollToItem(list->item(index));
    }
    list->viewport()->update();
}

int HostListBox::topIndex() const
{
    const auto* list = listOf(widget());
    if (!list || list->count() == 0)
        return 0;
    // The entry under a point just inside the top left corner is the first visible one, even if
    // partly scrolled out.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void HostListBox::setTopIndex(int index)
{
    auto* list = listOf(widget());
    // Scrolls without selecting; an index outside the list changes nothing.
    if (list && index >= 0 && index < list->count())
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
}

} // namespace platform::host
