/*
 * Builds a single-selection list on QListWidget: a delegate paints the rows, and the handlers
 * connected in makeList queue the user's selection changes and double clicks as notifications.
 * Insertions, removals and selections made by the program hold the list's signals back while they
 * run, so those handlers stay silent. Each entry carries its added bytes, glyph and indent as item
 * data, which insert and setGlyph write and which item and the delegate read back. The surface's
 * widget owns the list and may delete it before the control goes, so the methods fetch it afresh
 * and do without it when it is null.
 */
#include "platform/host/controls/list_box.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/base/values/controls.h"
#include "platform/host/controls/classic_drawing.h"
#include "platform/host/host_text.h"
#include "platform/host/look.h"
#include "platform/host/window_surface.h"

namespace platform::host {

// The item roles the list keeps an entry's bytes as added, its glyph and its indent in.
inline constexpr int OriginalRole = Qt::UserRole;
inline constexpr int GlyphRole = Qt::UserRole + 1;
inline constexpr int IndentRole = Qt::UserRole + 2;

class ClassicListBox : public QListWidget {
public:
    explicit ClassicListBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

namespace {

// The glyph tables must match these sizes, since drawGlyph reads 12 rows of 16 characters without
// checking their length.
constexpr int GlyphWidth = 16;
constexpr int GlyphHeight = 12;
constexpr int IndentStep = 8;
constexpr int TextMargin = 2;

// The folder glyphs, a character a pixel: 'k' black, 'y' yellow, 'w' white.
constexpr const char* closedFolder[GlyphHeight] = {
    "  kkkk          ",
    " kyyyyk         ",
    "kkkkkkkkkkkkkk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kwyyyyyyyyyyyk  ",
    "kkkkkkkkkkkkkk  ",
    "                ",
};
constexpr const char* openFolder[GlyphHeight] = {
    "  kkkk          ",
    " kyyyyk         ",
    "kkkkkkkkkkkkk   ",
    "kwyyyyyyyyyyk   ",
    "kwyykkkkkkkkkkkk",
    "kwykwyyyyyyyyyk ",
    "kwkwyyyyyyyyyk  ",
    "kkwyyyyyyyyyyk  ",
    "kkyyyyyyyyyyk   ",
    "kwyyyyyyyyyyk   ",
    "kkkkkkkkkkkkk   ",
    "                ",
};

QColor glyphColour(char pixel)
{
    switch (pixel) {
    case 'k': return ClassicColour(colours::Black);
    case 'y': return QColor(0xFF, 0xFF, 0x00);
    case 'w': return ClassicColour(colours::White);
    // Blanks end up here: the invalid colour makes drawGlyph skip the pixel, so the row's
    // background shows through.
    default: return {};
    }
}

void drawGlyph(QPainter& painter, int left, int top, const char* const* rows)
{
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            if (const QColor colour = glyphColour(rows[y][x]); colour.isValid())
                painter.fillRect(QRect(left + x, top + y, 1, 1), colour);
}

class ClassicItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // An entry that never had setGlyph called has no data in this role; that reads as 0, which
        // is ListGlyph::None.
        const bool glyph = index.data(GlyphRole).toInt() != static_cast<int>(ListGlyph::None);
        // A glyph needs at least 14 pixels: a 13-pixel font gives a row of 14, a 16-pixel font
        // keeps its 16.
        return QSize(option.rect.width(), std::max(option.fontMetrics.height(), glyph ? GlyphHeight + 2 : 0));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cast relies on the list's constructor passing itself as the delegate's parent.
        const auto* list = static_cast<const QListWidget*>(parent());
        const QRect row = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(row, ClassicColour(selected ? colours::ActiveCaption : colours::White));
        // For a row starting at 0 with indent 2, the glyph starts at 2 + 8 * 2 = 18 and the text
        // after it at 18 + 16 + 2 = 36.
        int left = row.left() + TextMargin + IndentStep * index.data(IndentRole).toInt();
        const auto glyph = static_cast<ListGlyph>(index.data(GlyphRole).toInt());
        if (glyph != ListGlyph::None) {
            drawGlyph(*painter, left, row.top() + (row.height() - GlyphHeight) / 2,
                glyph == ListGlyph::OpenFolder ? openFolder : closedFolder);
            left += GlyphWidth + TextMargin;
        }
        QColor ink = ClassicColour(selected ? colours::White : colours::Black);
        // Grey wins over the selection's white ink, while a selected row keeps its highlighted
        // background.
        if (!list->isEnabled())
            ink = ClassicColour(colours::Grey);
        painter->setPen(ink);
        painter->setFont(option.font);
        const QRect text(left, row.top(), row.right() - left, row.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data().toString());
        // The mark follows the current row, not the selection, so it can stand on an unselected
        // entry; its colour then has to show on white.
        if (list->hasFocus() && index.row() == list->currentRow()) {
            painter->setPen(ClassicColour(selected ? colours::White : colours::Black));
            DrawDottedFrame(*painter, row.adjusted(0, 0, -1, -1));
        }
    }
};

} // namespace

ClassicListBox::ClassicListBox(QWidget* parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    setItemDelegate(new ClassicItemDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ClassicColour(colours::White));
    setPalette(colours);
}

// Type-ahead as the classic list has it: each character moves to the next entry that begins
// with it. The toolkit's own search would gather the characters typed in quick succession.
void ClassicListBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        const int rows = count();
        // The search starts after the current row and comes to that row last: with 5 entries and
        // row 3 current, it tries 4, 0, 1, 2, 3. Without a current row (-1) it starts at 0, and an
        // empty list never reaches the modulo.
        for (int k = 1; k <= rows; ++k) {
            const int row = (currentRow() + k) % rows;
            if (item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
                setCurrentRow(row);
                break;
            }
        }
        // The key counts as used even when no entry matches; passed on, it would start the
        // toolkit's own search.
        event->accept();
        return;
    }
    // With nothing selected, the first Up or Down selects the entry the focus mark is on.
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (upOrDown && selectedItems().isEmpty() && count() > 0) {
        // A current row of -1 becomes entry 0; an unselected current row 3 stays 3 and is only
        // selected.
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

namespace {

// Set while the program changes the list, whose selection signals are then not the user's.
class ProgramChange {
public:
    // The former state is put back rather than plain false, so one guard inside another does not
    // unblock the signals early.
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
            // Losing the selection raises this signal too; only a change that leaves an entry
            // selected is reported.
            if (!list->selectedItems().isEmpty())
                QueueControlNotification(list, LBN_SELCHANGE);
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
            [list] { QueueControlNotification(list, LBN_DBLCLK); });
    }
    return list;
}

// Valid because the constructor hands HostControl nothing but a list from makeList; a null widget
// stays null.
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
    // An index equal to the count is valid and appends; with 3 entries, -1 and 7 both become 3.
    if (index < 0 || index > list->count())
        index = list->count();
    ProgramChange change(list);
    auto* entry = new QListWidgetItem(ToHostText(text));
    // The bytes as added are kept beside the converted text, so that item can give FromHostText
    // both.
    entry->setData(OriginalRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    list->insertItem(index, entry);
    return index;
}

void HostListBox::remove(int index)
{
    auto* list = listOf(widget());
    if (!list || index < 0 || index >= list->count())
        return;
    ProgramChange change(list);
    // takeItem hands the entry's ownership back to the caller, so it must be deleted here.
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
    // This copy must outlive the call below, which receives only a view of its bytes.
    const QByteArray original = entry->data(OriginalRole).toByteArray();
    return FromHostText(entry->text(),
        std::string_view(original.constData(), static_cast<std::size_t>(original.size())));
}

// Needs no signal guard, as makeList connects nothing to changes of item data. An index outside
// the list is ignored.
void HostListBox::setGlyph(int index, ListGlyph glyph, int indent)
{
    auto* list = listOf(widget());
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
    // The current entry may carry only the focus mark; it counts as the selection only while it is
    // selected.
    return current && current->isSelected() ? list->currentRow() : -1;
}

void HostListBox::select(int index)
{
    auto* list = listOf(widget());
    if (!list)
        return;
    ProgramChange change(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // Dropping the current row as well removes the focus mark, and the next Up or Down then
        // starts from entry 0.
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
    // Scrolling goes by whole entries, so the entry under a point just inside the top left corner
    // is the first one shown.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void HostListBox::setTopIndex(int index)
{
    auto* list = listOf(widget());
    // The scroll range limits this: with 10 entries of which 4 fit, asking for 9 leaves 6 at the
    // top.
    if (list && index >= 0 && index < list->count())
        list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
}

} // namespace platform::host
