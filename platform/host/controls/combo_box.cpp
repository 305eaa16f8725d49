/*
 * Builds the toolkit combo box, paints it and wraps it for a program that works in byte strings.
 * Painting and style share two rectangle helpers, so the editor and the arrow's hit area lie where
 * they are drawn. Entries carry their original bytes as item data, which an editable box copies to
 * its editor when the current entry changes. The toolkit may move the selection and rewrite the
 * edit text when the list changes, so insertion and removal save both first and restore them
 * after.
 */
#include "platform/host/controls/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>

#include "platform/base/values/controls.h"
#include "platform/host/controls/classic_drawing.h"
#include "platform/host/controls/combo_box_widget.h"
#include "platform/host/controls/edit_widget.h"
#include "platform/host/host_text.h"
#include "platform/host/look.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

constexpr int ButtonWidth = 17;
constexpr int Gap = 2;

// Takes 17 pixels at the right edge, or half of a box narrower than 34. QRect::right() is the last
// pixel inside, hence the + 1: a box 100 wide from 0 has its button at 83 to 99.
QRect buttonRect(const QRect& whole)
{
    const int width = std::min(ButtonWidth, whole.width() / 2);
    return QRect(whole.right() - width + 1, whole.top(), width, whole.height());
}

// In that box the field is 83 - 2 - 0 = 81 pixels wide, 0 to 80, and 81 and 82 stay empty.
QRect fieldRect(const QRect& whole)
{
    return QRect(whole.left(), whole.top(), buttonRect(whole).left() - Gap - whole.left(), whole.height());
}

// Places the edit field inside its frame and the arrow button beside it.
class ClassicComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // QComboBox asks its style where the line editor goes. One pixel inside the field, it leaves
    // visible the frame that paintEvent draws.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        switch (part) {
        case SC_ComboBoxArrow: return buttonRect(option->rect);
        case SC_ComboBoxEditField: return fieldRect(option->rect).adjusted(1, 1, -1, -1);
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

// One style for every classic combo box, living as long as the application.
QStyle* classicComboStyle()
{
    static QStyle* style = [] {
        auto* made = new ClassicComboStyle(QStringLiteral("Windows"));
        // A widget does not own the style set on it, so the application object does; it must exist
        // before the first combo box is made.
        made->setParent(QApplication::instance());
        return made;
    }();
    return style;
}

// The arrow's rows are 7, 5, 3 and 1 pixels wide, then come two blank rows and the bar, seven rows
// in all.
void drawArrow(QPainter& painter, const QRect& button, const QColor& ink)
{
    const int centre = button.left() + button.width() / 2;
    const int top = button.top() + button.height() / 2 - 3;
    for (int row = 0; row < 4; ++row)
        painter.fillRect(QRect(centre - 3 + row, top + row, 7 - 2 * row, 1), ink);
    painter.fillRect(QRect(centre - 3, top + 6, 7, 1), ink);
}

} // namespace

ClassicComboBox::ClassicComboBox(QWidget* parent) : QComboBox(parent) { setStyle(classicComboStyle()); }

// An editable box gets only its frame here, since the child editor paints the text itself.
void ClassicComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ClassicColour(colours::Black);
    const QColor ink = isEnabled() ? black : ClassicColour(colours::Grey);
    painter.fillRect(rect(), ClassicColour(colours::White));
    DrawFrame(painter, fieldRect(rect()), ink);

    const QRect button = buttonRect(rect());
    DrawFrame(painter, button, black);
    const QRect face = button.adjusted(1, 1, -1, -1);
    painter.fillRect(face, ClassicColour(colours::LightGrey));
    const bool dropped = view()->isVisible();
    if (dropped)
        DrawBevel(painter, face, 1, ClassicColour(colours::Grey), ClassicColour(colours::LightGrey));
    else
        DrawBevel(painter, face, 2, ClassicColour(colours::White), ClassicColour(colours::Grey));
    drawArrow(painter, dropped ? face.translated(1, 1) : face, ink);
    if (!isEditable())
        drawSelectedEntry(painter, fieldRect(rect()).adjusted(2, 2, -2, -2), ink);
}

// A drop-down list shows its entry in its field, in the highlight colour while it has the focus.
void ClassicComboBox::drawSelectedEntry(QPainter& painter, const QRect& field, const QColor& ink)
{
    const bool focused = hasFocus() && !view()->isVisible();
    if (focused) {
        painter.fillRect(field, ClassicColour(colours::ActiveCaption));
        painter.setPen(ClassicColour(colours::White));
        DrawDottedFrame(painter, field);
    } else {
        painter.setPen(ink);
    }
    painter.setFont(font());
    painter.drawText(field.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

namespace {

// Each entry keeps the bytes it was added with, given back while the entry reads the same.
constexpr int originalRole = Qt::UserRole;

std::string itemText(const QComboBox& combo, int index)
{
    const QByteArray original = combo.itemData(index, originalRole).toByteArray();
    return FromHostText(combo.itemText(index),
        std::string_view(original.constData(), static_cast<std::size_t>(original.size())));
}

QComboBox* makeComboBox(WindowSurface& surface, bool editable)
{
    auto* combo = new ClassicComboBox(surface.widget());
    // The toolkit emits activated for the user's choices but not for setCurrentIndex, so a
    // selection made by the program queues nothing.
    QObject::connect(combo, &QComboBox::activated, combo, [combo] { QueueControlNotification(combo, CBN_SELCHANGE); });
    if (!editable)
        return combo;
    combo->setEditable(true);
    auto* editor = new ClassicLineEdit(combo);
    // setLineEdit replaces the editor setEditable made, and brings a default completer and
    // connections to the combo box with it. The calls below that remove those must come after it.
    combo->setLineEdit(editor);
    editor->setFocusPolicy(Qt::NoFocus);
    // The classic combo box neither completes what is typed nor adds it to its list.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Nor does it select the entry that matches the edit field when the field is left or
    // Enter is pressed in it: the selection changes by the program or by a choice in the list.
    QObject::disconnect(editor, &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(editor, &QLineEdit::returnPressed, combo, nullptr);
    // An entry chosen in the list fills the edit field; the field then keeps that entry's bytes.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        if (index >= 0)
            SetTextOf(combo->lineEdit(), itemText(*combo, index));
    });
    // textEdited is not emitted for setText, so filling the field from an entry or from the
    // program queues no CBN_EDITCHANGE.
    QObject::connect(editor, &QLineEdit::textEdited, combo,
        [combo] { QueueControlNotification(combo, CBN_EDITCHANGE); });
    return combo;
}

QComboBox* comboOf(QWidget* widget) { return static_cast<QComboBox*>(widget); }

} // namespace

HostComboBox::HostComboBox(WindowSurface& surface, bool editable) : HostControl(makeComboBox(surface, editable)) {}

int HostComboBox::count() const
{
    const auto* combo = comboOf(widget());
    return combo ? combo->count() : 0;
}

// The index goes first because changing it also rewrites the edit text, which the second step puts
// back. Matching text is not set again, as that would move the caret and drop the selection. The
// widget must not be null; insert and remove check it before calling.
void HostComboBox::keep(int selection, const std::string& text)
{
    auto* combo = comboOf(widget());
    if (combo->currentIndex() != selection)
        combo->setCurrentIndex(selection);
    if (editText() != text)
        setEditText(text);
}

int HostComboBox::insert(int index, std::string_view text)
{
    auto* combo = comboOf(widget());
    if (!combo)
        return -1;
    if (index < 0 || index > combo->count())
        index = combo->count();
    // Read before the insertion, because the toolkit selects the first entry added to an empty
    // list by itself.
    const int selected = selection();
    const std::string shown = editText();
    // insertItem stores its last argument under Qt::UserRole, so originalRole has to stay that
    // role. The array copies the bytes.
    combo->insertItem(index, ToHostText(text), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    // With entry 2 selected, inserting at 1 makes it 3 and inserting at 3 leaves it 2. No
    // selection, -1, is below every index and stays.
    keep(selected >= index ? selected + 1 : selected, shown);
    return index;
}

void HostComboBox::remove(int index)
{
    auto* combo = comboOf(widget());
    if (!combo || index < 0 || index >= combo->count())
        return;
    const int selected = selection();
    const std::string shown = editText();
    combo->removeItem(index);
    // With entry 3 selected, removing 1 gives 2, removing 5 leaves 3, and removing 3 leaves none
    // instead of a neighbour the toolkit would pick.
    keep(selected == index ? -1 : selected > index ? selected - 1 : selected, shown);
}

void HostComboBox::clear()
{
    if (auto* combo = comboOf(widget())) {
        combo->clear();
        setEditText("");
    }
}

std::string HostComboBox::item(int index) const
{
    const auto* combo = comboOf(widget());
    return combo ? itemText(*combo, index) : std::string();
}

int HostComboBox::selection() const
{
    const auto* combo = comboOf(widget());
    return combo ? combo->currentIndex() : -1;
}

void HostComboBox::select(int index)
{
    auto* combo = comboOf(widget());
    if (!combo)
        return;
    combo->setCurrentIndex(index);
    // When index is already current no change signal comes, and text typed since would stay
    // without this.
    setEditText(item(index));
}

void HostComboBox::deselect(bool emptyEditField)
{
    auto* combo = comboOf(widget());
    if (!combo)
        return;
    // Read before the index changes, since setting -1 makes the toolkit empty the edit field.
    const std::string shown = emptyEditField ? std::string() : editText();
    combo->setCurrentIndex(-1);
    setEditText(shown);
}

std::string HostComboBox::editText() const
{
    const auto* combo = comboOf(widget());
    if (!combo)
        return {};
    return combo->isEditable() ? TextOf(combo->lineEdit()) : itemText(*combo, combo->currentIndex());
}

void HostComboBox::setEditText(std::string_view text)
{
    if (auto* combo = comboOf(widget()); combo && combo->isEditable())
        SetTextOf(combo->lineEdit(), text);
}

// A drop-down list has no line editor; lineEdit() is then null, which SelectIn ignores.
void HostComboBox::setEditSelection(int start, int end)
{
    if (auto* combo = comboOf(widget()))
        SelectIn(combo->lineEdit(), start, end);
}

void HostComboBox::clearEditSelection()
{
    if (auto* combo = comboOf(widget()))
        DeselectIn(combo->lineEdit());
}

std::pair<int, int> HostComboBox::editSelection() const
{
    const auto* combo = comboOf(widget());
    return SelectionOf(combo ? combo->lineEdit() : nullptr);
}

void HostComboBox::setTypingLimit(int limit)
{
    // The cast holds because makeComboBox gives an editable box a ClassicLineEdit.
    if (auto* combo = comboOf(widget()); combo && combo->isEditable())
        static_cast<ClassicLineEdit*>(combo->lineEdit())->setTypingLimit(limit, LimitUnit::Bytes);
}

bool HostComboBox::isDropped() const
{
    const auto* combo = comboOf(widget());
    return combo && combo->view()->isVisible();
}

void HostComboBox::showDropDown(bool shown)
{
    auto* combo = comboOf(widget());
    if (!combo || shown == isDropped())
        return;
    if (shown)
        combo->showPopup();
    else
        combo->hidePopup();
}

void HostComboBox::setDropHeight(int height)
{
    auto* combo = comboOf(widget());
    if (!combo)
        return;
    // With a font 14 pixels high a row counts as 16, so a height of 100 allows 6 entries. The
    // lower bounds rule out a division by zero and keep one entry visible at a height of 0.
    const int rowHeight = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, height / rowHeight));
}

QWidget* HostComboBox::keyTarget() const
{
    // An open list handles the keys itself; otherwise they go to the combo box, which may be null.
    auto* combo = comboOf(widget());
    if (combo && combo->view()->isVisible())
        return combo->view();
    return combo;
}

} // namespace platform::host
