/*
 * Describes the platform's windows and controls to screen readers through Qt's accessibility
 * interfaces. Qt asks the installed factory for an object's interface, and the factory picks one
 * by the widget's class. Interfaces for window surfaces ask the registered AccessibleWindows for a
 * fresh description at each query, while those for controls read the Qt widget itself, whose name
 * is put there beforehand by DescribeHostedControl. Drawn parts and list entries have no widget,
 * so their parent's interface registers them on demand and keeps their ids. Focus and name changes
 * are sent to readers as events.
 */
#include "platform/host/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include "platform/host/controls/button_widget.h"
#include "platform/host/controls/combo_box_widget.h"
#include "platform/host/controls/edit_widget.h"
#include "platform/host/host_text.h"
#include "platform/host/surface_widget.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

// Not owned, and null until SetAccessibleWindows is called, so both functions that use it check it
// first.
const AccessibleWindows* registeredWindows = nullptr;

// Gives a default description when nothing is registered or the surface is gone, so callers can
// read the fields without a check of their own.
AccessibleWindow describe(const SurfaceWidget* surface)
{
    if (!registeredWindows || !surface)
        return {};
    return registeredWindows->describe(surface->window());
}

QAccessible::Role toolkitRole(AccessibleRole role)
{
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a role is added.
    switch (role) {
    case AccessibleRole::Pane: return QAccessible::Client;
    case AccessibleRole::Window: return QAccessible::Window;
    case AccessibleRole::Dialog: return QAccessible::Dialog;
    case AccessibleRole::Alert: return QAccessible::AlertMessage;
    case AccessibleRole::PushButton: return QAccessible::PushButton;
    case AccessibleRole::Label: return QAccessible::StaticText;
    case AccessibleRole::Graphic: return QAccessible::Graphic;
    case AccessibleRole::ToolTip: return QAccessible::ToolTip;
    }
    return QAccessible::Client;
}

// The toolkit widget a control's surface holds, if it holds one.
QWidget* hostedWidgetOf(QWidget* surface)
{
    if (!surface)
        return nullptr;
    // Child windows are SurfaceWidgets too and are passed over. Only direct children are looked
    // at, and the first other widget is taken as the control.
    for (QObject* child : surface->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !dynamic_cast<SurfaceWidget*>(widget))
            return widget;
    return nullptr;
}

// What stands for a window in relations: the widget a control is built on, else its surface.
QAccessibleInterface* relationTarget(HWND window)
{
    if (!registeredWindows || !window)
        return nullptr;
    // A window may have no surface at the moment; the relation is then left out by the callers,
    // which test for null.
    WindowSurface* surface = registeredWindows->surfaceOf(window);
    if (!surface)
        return nullptr;
    QWidget* hosted = hostedWidgetOf(surface->widget());
    return QAccessible::queryAccessibleInterface(hosted ? hosted : surface->widget());
}

// A control widget's label, as the platform relates it to the control's window.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labelRelation(QWidget* control)
{
    // Goes from the control's widget to its surface, then to the label's window handle in that
    // window's description. The list stays empty if any of these steps finds nothing.
    if (const auto* surface = SurfaceOf(control))
        if (auto* label = relationTarget(describe(surface).labelledBy))
            return {{label, QAccessible::Label}};
    return {};
}

// The toolkit never moves the focus to a control by itself (the platform does), so its policy
// says no focus; a reader is told what the platform's keyboard interface does.
void markFocusable(QAccessible::State& state, const QWidget* control)
{
    // Overwrites what QAccessibleWidget::state() derived from the focus policy, so it has to run
    // after that call.
    state.focusable = control->isEnabled();
    state.focused = control->hasFocus();
}

// One part the platform draws inside a window; it reads its window's description when asked,
// so it never shows stale text.
class PartAccessible : public QAccessibleInterface {
public:
    // The index is a position in the window's list of parts, not an identity: if the list changes,
    // this object describes whatever part now stands there.
    PartAccessible(SurfaceWidget* surface, int index) : surface_(surface), index_(index) {}

    // Turns false when the surface is destroyed or the list of parts has become too short for the
    // index.
    bool isValid() const override { return surface_ && index_ < static_cast<int>(describe(surface_).parts.size()); }
    // A part has no QObject, so events about it must be built from the interface, as
    // ReportAccessibleFocus does.
    QObject* object() const override { return nullptr; }
    // Qualified because SurfaceWidget has a window() of its own, the one describe() passes on as
    // the platform's handle.
    QWindow* window() const override { return surface_ ? surface_->QWidget::window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return toolkitRole(part().role); }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? ToHostText(part().name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!surface_)
            return {};
        // The part's rectangle is relative to the surface, while readers expect screen
        // coordinates. Its right and bottom edges are exclusive: left 10 and right 85 give a width
        // of 75.
        const RECT r = part().rect;
        return QRect(surface_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const AccessiblePart p = part();
        // Buttons are the one kind of part reported as able to take the focus.
        state.focusable = p.role == AccessibleRole::PushButton;
        state.focused = p.focused;
        state.defaultButton = p.isDefault;
        state.invisible = !surface_ || !surface_->isVisible();
        return state;
    }

private:
    AccessiblePart part() const
    {
        // The index is tested again on each read, since the parts may have become fewer after a
        // reader obtained this object; it then reads as a blank part.
        const auto parts = describe(surface_);
        return index_ < static_cast<int>(parts.parts.size()) ? parts.parts[static_cast<std::size_t>(index_)]
                                                             : AccessiblePart{};
    }

    // Becomes null by itself when the widget is destroyed, which the methods here test for.
    QPointer<SurfaceWidget> surface_;
    int index_;
};

// A window's surface, as the platform describes it; its parts come after its child windows.
class SurfaceAccessible : public QAccessibleWidget {
public:
    // The role given to the base class is a placeholder for role(), which answers from the current
    // description.
    explicit SurfaceAccessible(SurfaceWidget* surface) : QAccessibleWidget(surface, QAccessible::Client) {}
    ~SurfaceAccessible() override
    {
        // Qt's cache holds the parts by id and does not tie them to this object, so they would
        // stay registered if they were not deleted here.
        for (const QAccessible::Id id : partIds_)
            QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would hold the same ids and delete the parts a second time.
    SurfaceAccessible(const SurfaceAccessible&) = delete;
    SurfaceAccessible& operator=(const SurfaceAccessible&) = delete;

    QAccessible::Role role() const override { return toolkitRole(description().role); }

    QString text(QAccessible::Text kind) const override
    {
        // A control's holder leaves its name to the widget it holds.
        if (hostedWidgetOf(widget()))
            return QString();
        const AccessibleWindow window = description();
        switch (kind) {
        case QAccessible::Name: return ToHostText(window.name);
        case QAccessible::Description: return ToHostText(window.description);
        case QAccessible::Accelerator: return ToHostText(window.shortcut);
        default: return QString();
        }
    }

    QAccessible::State state() const override
    {
        // The toolkit's state supplies the remaining flags; focus and enabling are then replaced
        // by what the platform says of the window.
        QAccessible::State state = QAccessibleWidget::state();
        const AccessibleWindow window = description();
        state.focusable = window.focusable;
        state.focused = window.focused;
        state.disabled = !window.enabled;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (hostedWidgetOf(widget()))
            return found;
        // This is the label's side of the relation: it points from the label's window to the
        // control it names. The control's own side comes from labelRelation.
        const AccessibleWindow window = description();
        if ((match & QAccessible::Labelled) && window.labelFor)
            if (auto* target = relationTarget(window.labelFor))
                found.append({target, QAccessible::Labelled});
        return found;
    }

    // Must agree with child(), which numbers the child windows first and the parts after them.
    int childCount() const override { return QAccessibleWidget::childCount() + partCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleWidget::childCount();
        if (index < windows)
            return QAccessibleWidget::child(index);
        // With 2 child windows and 3 parts, index 3 is part 1 and index 5 is out of range.
        const int part = index - windows;
        if (part < 0 || part >= partCount())
            return nullptr;
        // The toolkit's cache owns the parts' interfaces; this one deletes them when it goes.
        while (static_cast<int>(partIds_.size()) <= part) {
            // Ids are added in order without gaps, so the id at position i belongs to part i. If
            // part 2 is asked for first, parts 0, 1 and 2 are all registered.
            auto* surface = static_cast<SurfaceWidget*>(widget());
            partIds_.push_back(QAccessible::registerAccessibleInterface(
                new PartAccessible(surface, static_cast<int>(partIds_.size()))));
        }
        return QAccessible::accessibleInterface(partIds_[static_cast<std::size_t>(part)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Parts are found by comparing interfaces, as they have no object to compare. A part that
        // was not yet asked for has no interface and so cannot be the child; anything else is left
        // to the toolkit's search among the child widgets.
        for (std::size_t i = 0; i < partIds_.size(); ++i)
            if (QAccessible::accessibleInterface(partIds_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

    // The index counts parts alone and must not be negative, since -1 would reach the last child
    // window instead.
    QAccessibleInterface* part(int index) const { return child(QAccessibleWidget::childCount() + index); }

private:
    // The cast holds because the constructor accepts nothing but a SurfaceWidget.
    AccessibleWindow description() const { return describe(static_cast<const SurfaceWidget*>(widget())); }
    int partCount() const { return static_cast<int>(description().parts.size()); }

    // Mutable because the const child() registers parts as they are asked for. It may be longer
    // than the current list of parts, as ids are kept when parts disappear.
    mutable std::vector<QAccessible::Id> partIds_;
};

// A combo box named by its label rather than its text, labelled by that label, with its list (and
// its edit field) as children.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        // Set by DescribeHostedControl; the chosen text is reported as the value instead.
        case QAccessible::Name: return combo()->accessibleName();
        case QAccessible::Description: return combo()->accessibleDescription();
        // In an editable box the field may hold typed text that matches no entry, so the field is
        // read directly.
        case QAccessible::Value: return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markFocusable(state, combo());
        // While the user types, the focus is in the edit field, which is a widget of its own; the
        // box counts as focused all the same.
        state.focused = state.focused || (combo()->lineEdit() && combo()->lineEdit()->hasFocus());
        state.editable = combo()->isEditable();
        state.expandable = true;
        // The list's view is visible just while the box is dropped down.
        state.expanded = combo()->view()->isVisible();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            found += labelRelation(combo());
        return found;
    }

    // The list is child 0 and the edit field, when there is one, is child 1. This count, child()
    // and indexOfChild() must keep the same numbering.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Tested first because the comparisons below call through the pointer.
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// An entry of a list box, read from the list when asked. It stays with its entry while entries
// are added or removed before it, and is invalid once its entry is gone.
class ListEntryAccessible : public QAccessibleInterface {
public:
    // The persistent index is kept up to date by the model: an entry in row 4 is found in row 5
    // after an insertion at row 0.
    ListEntryAccessible(QListWidget* list, const QModelIndex& entry) : list_(list), entry_(entry) {}

    bool isValid() const override { return list_ && entry_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? entry_.data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() answers in the viewport's coordinates, so the viewport, not the list, has
        // to map them to the screen.
        const QRect shown = list_->visualRect(entry_);
        return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Returns at once because the list may be gone, and the lines below call through it.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.disabled = !list_->isEnabled();
        state.selectable = true;
        state.focusable = list_->isEnabled();
        state.selected = list_->selectionModel()->isSelected(entry_);
        // The list as a whole holds the keyboard focus; the entry counts as focused when it is
        // also the current one.
        state.focused = list_->hasFocus() && list_->currentIndex() == entry_;
        // An entry scrolled out of view is reported as invisible even though the list is shown.
        state.invisible = !list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualRect(entry_));
        return state;
    }

    // With row(), this lets the list's interface check that an entry is its own and find its
    // place.
    const QListWidget* list() const { return list_; }
    int row() const { return entry_.row(); }

private:
    QPointer<QListWidget> list_;
    QPersistentModelIndex entry_;
};

// A list box named by its label and labelled by it, its entries its children in their order. The
// toolkit tells a change of the focused or selected entry by its row.
class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List)
    {
        // The entries' objects are put back in row order when next asked for after any change.
        const QAbstractItemModel* model = list->model();
        // Only a flag is set, so a run of many insertions costs a single reordering, done when an
        // entry is next asked for.
        const auto moved = [this] { entriesInOrder_ = false; };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &watcher_, moved);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &watcher_, moved);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &watcher_, moved);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &watcher_, moved);
        QObject::connect(model, &QAbstractItemModel::modelReset, &watcher_, moved);
    }
    ~ListBoxAccessible() override
    {
        // An id of 0 marks a row whose entry has not been asked for, so there is nothing to
        // delete.
        for (const QAccessible::Id id : entryIds_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    ListBoxAccessible(const ListBoxAccessible&) = delete;
    ListBoxAccessible& operator=(const ListBoxAccessible&) = delete;

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return list()->accessibleName();
        case QAccessible::Description: return list()->accessibleDescription();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markFocusable(state, list());
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            found += labelRelation(list());
        return found;
    }

    int childCount() const override { return list()->count(); }

    QAccessibleInterface* child(int row) const override
    {
        if (row < 0 || row >= list()->count())
            return nullptr;
        // Must come before the lookup: it also brings entryIds_ to the length of the list, which
        // makes the row a valid position in it.
        putEntriesInOrder();
        QAccessible::Id& id = entryIds_[static_cast<std::size_t>(row)];
        // The toolkit's cache owns the entries' interfaces; this one deletes them when it goes.
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new ListEntryAccessible(list(), list()->model()->index(row, 0)));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The cast gives null for a null child or another kind of interface. Comparing the lists
        // keeps an entry of another list box from being given a row in this one.
        const auto* entry = dynamic_cast<const ListEntryAccessible*>(child);
        return entry && entry->isValid() && entry->list() == list() ? entry->row() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped to the viewport, where indexAt() works. A point on no entry
        // gives an invalid index and so no child.
        const QModelIndex entry = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return entry.isValid() ? child(entry.row()) : nullptr;
    }

private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }

    // Each entry's object at its entry's row; the objects of entries that are gone are deleted.
    void putEntriesInOrder() const
    {
        // The length is compared as well as the flag, so the ids are rebuilt whenever they do not
        // fit the number of entries.
        if (entriesInOrder_ && static_cast<int>(entryIds_.size()) == list()->count())
            return;
        // Ids 7, 0, 9 for three entries become 0, 7, 0, 9 after an insertion at row 0. If the
        // first entry is removed instead, 7 is deleted and 0, 9 remain.
        std::vector<QAccessible::Id> ordered(static_cast<std::size_t>(list()->count()), 0);
        for (const QAccessible::Id id : entryIds_) {
            if (!id)
                continue;
            // The cast relies on child() storing no ids but those of ListEntryAccessible objects.
            const auto* entry = static_cast<const ListEntryAccessible*>(QAccessible::accessibleInterface(id));
            if (entry && entry->isValid())
                ordered[static_cast<std::size_t>(entry->row())] = id;
            else
                QAccessible::deleteAccessibleInterface(id);
        }
        entryIds_ = std::move(ordered);
        entriesInOrder_ = true;
    }

    QObject watcher_; // the model's signals reach this object only while it lives
    mutable std::vector<QAccessible::Id> entryIds_;
    // Starts false, so the first request for an entry sizes entryIds_.
    mutable bool entriesInOrder_ = false;
};

// A push button or check box: named by its text without the mnemonic mark, which is its access key.
class ButtonAccessible : public QAccessibleWidget {
public:
    // Whether the button is a check box is read once, here, and fixes the role for the life of the
    // interface.
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // A name given through DescribeHostedControl goes before the button's own text.
            return button()->accessibleName().isEmpty() ? withoutMnemonicMark(button()->text())
                                                        : button()->accessibleName();
        case QAccessible::Accelerator: {
            // For "E&xit" the mark is at 1 and the result is "Alt+X". Reading the character after
            // the mark stays in range because mnemonicMark does not report an "&" at the very end.
            const int mark = mnemonicMark(button()->text());
            return mark < 0 ? QString() : QStringLiteral("Alt+") + button()->text().at(mark + 1).toUpper();
        }
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markFocusable(state, button());
        state.pressed = button()->isDown();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        // Only push buttons have a default state; for a check box the cast gives null and the flag
        // is left as it was.
        if (const auto* push = qobject_cast<const QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override { return {button()->isCheckable() ? toggleAction() : pressAction()}; }
    void doAction(const QString& action) override
    {
        // Either action name is accepted for both kinds of button. click() runs the same path as a
        // user's click, so a checkable button is toggled and the program is notified.
        if (button()->isEnabled() && (action == pressAction() || action == toggleAction()))
            button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    // Where the "&" that marks the mnemonic stands ("&&" is a plain "&"), or -1.
    static int mnemonicMark(const QString& text)
    {
        // In "R&&D &x" the pair at 1 and 2 is skipped as a plain "&", and 5 is returned. The loop
        // stops one short of the end so that a following character exists.
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != u'&')
                continue;
            if (text.at(i + 1) != u'&')
                return i;
            ++i;
        }
        return -1;
    }
    static QString withoutMnemonicMark(QString text)
    {
        // Removing the "&" moves the next character into position i, and the loop's step then
        // passes over it. This is why "R&&D" keeps one "&" and becomes "R&D".
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i) == u'&')
                text.remove(i, 1);
        return text;
    }
};

// A single-line edit field: named by its label and labelled by it, its text readable. A reader does
// not edit it: what the user types reaches the program as typing, and nothing else does.
class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base class must be made before the pointer becomes a void*,
        // because the text interface lies at another address within the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return edit()->accessibleName();
        case QAccessible::Description: return edit()->accessibleDescription();
        // The name goes to the label, so the typed text is reported as the value.
        case QAccessible::Value: return edit()->text();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markFocusable(state, edit());
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            found += labelRelation(edit());
        return found;
    }

    // A line edit has at most one selection, so only index 0 can find one. The end is exclusive: a
    // selection of 3 characters from 2 gives 2 and 5, and no selection gives 0 and 0.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Replaces the current selection, as the field cannot hold a second one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // QLineEdit takes a length where the interface gives an end: 2 to 5 becomes start 2, length 3.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The reader gives a screen point, and the field expects one in its own coordinates.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// The factory Qt calls for an object that has no interface yet. It goes by the object's type and
// ignores the class name; a null result leaves the object to the toolkit's own interfaces. Qt's
// cache takes ownership of what is returned.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (auto* surface = dynamic_cast<SurfaceWidget*>(object))
        return new SurfaceAccessible(surface);
    if (auto* combo = dynamic_cast<ClassicComboBox*>(object))
        return new ComboBoxAccessible(combo);
    if (auto* edit = dynamic_cast<ClassicLineEdit*>(object))
        return new LineEditAccessible(edit);
    // The toolkit's list has itself described while its constructor runs, before it is a
    // ClassicListBox; no other list of that class is made.
    if (auto* list = qobject_cast<QListWidget*>(object))
        return new ListBoxAccessible(list);
    if (dynamic_cast<ClassicPushButton*>(object) || dynamic_cast<ClassicCheckBox*>(object))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    return nullptr;
}

// Sent whether or not a reader listens: the toolkit drops the event when none does.
void sendEvent(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

} // namespace

// The pointer is kept, not the object, so it must stay valid for as long as readers may ask, or be
// replaced by null.
void SetAccessibleWindows(const AccessibleWindows* windows) { registeredWindows = windows; }

// Qt keeps an interface once it is made, so this has to run before a widget is first asked for its
// own; later calls do not replace those already cached.
void InstallAccessibility() { QAccessible::installFactory(&accessibleFor); }

// Hands the platform's name and description to the widget, where the control interfaces read them.
// A window that holds no control is left alone, as its surface reads the platform's description
// directly.
void DescribeHostedControl(WindowSurface& surface, const std::string& name, const std::string& description)
{
    QWidget* hosted = hostedWidgetOf(surface.widget());
    if (!hosted)
        return;
    hosted->setAccessibleName(ToHostText(name));
    hosted->setAccessibleDescription(ToHostText(description));
    // The edit field of a combo box has the focus while the box has it: it goes by the same name.
    if (auto* combo = qobject_cast<QComboBox*>(hosted); combo && combo->lineEdit()) {
        // The field is a separate widget with its own interface, so the name set on the box does
        // not reach it.
        combo->lineEdit()->setAccessibleName(ToHostText(name));
        combo->lineEdit()->setAccessibleDescription(ToHostText(description));
    }
}

// A negative part means the window itself, otherwise the part at that position in its description.
// Nothing is sent for a window that holds a control, since the focus is then in the control's
// widget.
void ReportAccessibleFocus(WindowSurface& surface, int part)
{
    if (hostedWidgetOf(surface.widget()))
        return;
    if (part < 0) {
        QAccessibleEvent event(surface.widget(), QAccessible::Focus);
        sendEvent(event);
        return;
    }
    // The part's event needs its interface, which the window's interface makes if necessary. A
    // part number beyond the description gives null, and no event is sent.
    auto* window = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface.widget()));
    if (QAccessibleInterface* target = window ? window->part(part) : nullptr) {
        QAccessibleEvent event(target, QAccessible::Focus);
        sendEvent(event);
    }
}

// The event carries no text: a reader asks for the name in return, so the window's description
// must already give the new one when this is called.
void ReportAccessibleNameChange(WindowSurface& surface)
{
    QAccessibleEvent event(surface.widget(), QAccessible::NameChanged);
    sendEvent(event);
}

} // namespace platform::host
