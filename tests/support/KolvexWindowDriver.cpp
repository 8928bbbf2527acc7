/*
 * Carries out a user's steps in the windows of the process it runs in, asked for over a local
 * socket with one JSON object per line. Requests wait in FQueue; Process takes them one at a time
 * into FCurrent and lets Attempt look at the windows, whose TOutcome says done, failed or not yet.
 * A step that must wait is tried again whenever the event loop is about to block, until its
 * deadline passes. An action is not run by Attempt but returned in the outcome, and Perform runs
 * it from a posted call after the answer is sent, since it may open a modal loop. The free
 * functions above the class find windows, fields, items and cells as a user would name them.
 */
#include "tests/support/KolvexWindowDriver.h"

#include "tests/support/DialogWidgets.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QMimeData>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtGui/QKeySequence>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QWindow>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeView>

#include <functional>
#include <memory>
#include <optional>

namespace KolvexWindowDriver_impl {
namespace {

// Used when a request gives no number under "ms". The time runs from the moment the step becomes
// the current one, not from its arrival in the queue.
constexpr int kDefaultDeadlineMs = 10000;
// What an answer lists of the window: enough to see where a road broke, not a dump.
constexpr int kMaxTexts = 150;
// Keeps one long tree from using up the whole answer: two views with 60 items still leave 30 of
// the 150 texts for the rest.
constexpr int kMaxItemsPerView = 60;

// A caption without its mnemonic "&", blanks around it and a trailing ":".
QString Plain(QString text)
{
    // A doubled "&&" stands for a real ampersand and is parked as a control character while the
    // single ones are removed. "Save && &Close:" becomes "Save & Close". The second trim is for a
    // blank before the colon, so "Name :" gives "Name".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Open menus and the lists of drop-downs are popups and so never count as the window of a step.
// The steps that need them ask for the active popup instead.
bool IsShownWindow(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->isVisible())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::ToolTip && type != Qt::Popup;
}

// The order is that of the application's list of top-level widgets and says nothing about which
// window lies on top.
QList<QWidget*> ShownWindows()
{
    QList<QWidget*> windows;
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (IsShownWindow(top))
            windows.append(top);
    }
    return windows;
}

QWidget* MainWindow()
{
    const QList<QWidget*> windows = ShownWindows();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

// The window a step works in: the one with the title, else the active modal dialog, the active
// window or the main window.
QWidget* Scope(const QJsonObject& request)
{
    // A title must match exactly. When no shown window has it the result is null rather than
    // another window, so that "closed" can tell that it is gone and an action does not land in the
    // wrong window.
    const QString title = request.value(QStringLiteral("title")).toString();
    if (!title.isEmpty()) {
        const QList<QWidget*> windows = ShownWindows();
        for (QWidget* window : windows) {
            if (window->windowTitle() == title)
                return window;
        }
        return nullptr;
    }
    // The modal dialog comes before the active window because it is the one that takes the user's
    // input while it is open.
    if (QWidget* modal = ActiveModalDialog())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && IsShownWindow(active))
        return active;
    if (QWidget* main = MainWindow())
        return main;
    const QList<QWidget*> windows = ShownWindows();
    return windows.isEmpty() ? nullptr : windows.first();
}

// The widgets of the window that a user sees in it (not those of windows of their own).
template <class T>
QList<T*> ShownIn(QWidget* window)
{
    // findChildren() also goes down into dialogs that are children of the window, which the
    // comparison with window() leaves out. A widget that is scrolled out of view still counts as
    // visible here. The window itself is not in the list.
    QList<T*> shown;
    const QList<T*> all = window->findChildren<T*>();
    for (T* widget : all) {
        if (widget->isVisible() && widget->window() == window)
            shown.append(widget);
    }
    return shown;
}

// ---- Items of trees and lists

bool RowShown(const QAbstractItemView* view, int row, const QModelIndex& parent)
{
    // The views have no common public question for a hidden row, so each class is asked by its
    // own. A tree counts rows below a parent, the other two have one flat list of them. Any other
    // view counts as showing all its rows.
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return !tree->isRowHidden(row, parent);
    if (const auto* list = qobject_cast<const QListView*>(view))
        return !list->isRowHidden(row);
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return !table->isRowHidden(row);
    return true;
}

// Whether the children of the item are shown: the root always, an item of a tree when expanded.
bool ChildrenShown(const QAbstractItemView* view, const QModelIndex& index)
{
    if (index == view->rootIndex())
        return true;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    return tree && tree->isExpanded(index);
}

using TItemVisitor = std::function<void(const QModelIndex& index, const QStringList& ancestors, int depth)>;

// Visits the rows depth first, each parent before its children, in column 0. One list of ancestors
// serves the whole walk: a parent's text is added before going down and removed after, so a
// visitor that wants to keep the list must copy it. The visitor must not change the model, as the
// number of rows is read once per level.
void WalkShownItems(const QAbstractItemView* view, const QModelIndex& parent, QStringList& ancestors,
                    const TItemVisitor& visit)
{
    const QAbstractItemModel* model = view->model();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        if (!RowShown(view, row, parent))
            continue;
        const QModelIndex index = model->index(row, 0, parent);
        visit(index, ancestors, int(ancestors.size()));
        if (model->hasChildren(index) && ChildrenShown(view, index)) {
            ancestors.append(index.data().toString());
            WalkShownItems(view, index, ancestors, visit);
            ancestors.removeLast();
        }
    }
}

// Without a kind any view will do, which is also the way to reach a table. An unknown kind matches
// no view, so the step then finds no item and waits.
bool ViewOfKind(const QAbstractItemView* view, const QString& kind)
{
    if (kind.isEmpty())
        return true;
    if (kind == QLatin1String("tree"))
        return qobject_cast<const QTreeView*>(view) != nullptr;
    if (kind == QLatin1String("list"))
        return qobject_cast<const QListView*>(view) != nullptr;
    return false;
}

// Whether the earlier texts of the path are ancestors of the item, in their order.
bool AncestorsMatch(const QStringList& path, const QStringList& ancestors)
{
    // The path may leave out levels, but not change their order. With the path A, C, X and the
    // ancestors A, B, C, next goes to 1 at A, stays at B and reaches 2 at C, which is the path's
    // size less one: a match. With C, A, X it stops at 1. A path of one text matches at any depth.
    qsizetype next = 0;
    for (const QString& ancestor : ancestors) {
        if (next < path.size() - 1 && ancestor == path.at(next))
            ++next;
    }
    return next == path.size() - 1;
}

struct TItem {
    QAbstractItemView* View = nullptr;
    QModelIndex Index;
};

// Collects all matches instead of the first, so that the caller can refuse a path that fits
// several items. The path must not be empty, as its last text is the one compared with the item;
// Attempt checks that before.
QList<TItem> FindShownItems(const QList<QAbstractItemView*>& views, const QStringList& path)
{
    QList<TItem> found;
    for (QAbstractItemView* view : views) {
        if (!view->model())
            continue;
        QStringList ancestors;
        WalkShownItems(view, view->rootIndex(), ancestors,
                       [&](const QModelIndex& index, const QStringList& above, int) {
                           if (index.data().toString() == path.last() && AncestorsMatch(path, above))
                               found.append(TItem{view, index});
                       });
    }
    return found;
}

// The middle of the item in its viewport, scrolled into view first.
QPoint ItemPoint(QAbstractItemView* view, const QModelIndex& index)
{
    // Scrolls when the item is not wholly inside the viewport. The rectangle is asked for again
    // afterwards because scrolling has moved it.
    if (!view->viewport()->rect().contains(view->visualRect(index)))
        view->scrollTo(index);
    return view->visualRect(index).center();
}

void DoubleClick(QWidget* widget, const QPoint& point)
{
    // A hand's double click starts with an ordinary press and release, which make the item
    // current, before the double-click event and its release arrive.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

// ---- Cells of tables

// The cell of the shown table with a column of that header, in the row counted among the shown
// rows from 0: the table and the cell's index; none when no table shows the column or the row.
struct TCell {
    QTableView* View = nullptr;
    QModelIndex Index;
};

TCell FindCell(QWidget* window, const QString& column, int row)
{
    // Goes through tables and columns until one has both the header and the row; a table with the
    // column but too few rows does not end the search. The header has to match exactly.
    const QList<QTableView*> tables = ShownIn<QTableView>(window);
    for (QTableView* table : tables) {
        const QAbstractItemModel* model = table->model();
        if (!model)
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table->isColumnHidden(c) || model->headerData(c, Qt::Horizontal).toString() != column)
                continue;
            // Hidden rows are not counted, because ++shown is reached for shown rows alone. With
            // model row 1 hidden, row 1 of a request is model row 2. A request's row of -1 finds
            // nothing, since shown is at least 0 when it is compared.
            int shown = -1;
            for (int r = 0; r < model->rowCount(); ++r) {
                if (!table->isRowHidden(r) && ++shown == row)
                    return {table, model->index(r, c)};
            }
        }
    }
    return {};
}

// The cell of the column in the current row of the first shown table that has rows in it, else
// in its last row.
TCell FindCurrentCell(QWidget* window, const QString& column)
{
    for (QTableView* table : ShownIn<QTableView>(window)) {
        const QAbstractItemModel* model = table->model();
        // Skipping empty tables also keeps the last row, taken below as the row count less one,
        // from becoming -1.
        if (!model || model->rowCount() == 0)
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            // The model's header is stripped by Plain, the name asked for is not, so the caller
            // gives the bare caption.
            if (table->isColumnHidden(c) || Plain(model->headerData(c, Qt::Horizontal).toString()) != column)
                continue;
            const int row = table->currentIndex().isValid() ? table->currentIndex().row() : model->rowCount() - 1;
            return {table, model->index(row, c)};
        }
    }
    return {};
}

// ---- Fields

// A widget a user types into or reads a value from; the line edit inside a combo box or a spin
// box counts as that box.
bool IsField(const QWidget* widget)
{
    // Without this a search by label would find both the box and the line edit inside it, and
    // might return the inner one, which FieldText and TakesInput would treat as a plain line.
    if (qobject_cast<const QLineEdit*>(widget)) {
        const QWidget* parent = widget->parentWidget();
        return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
    }
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Gives the text as shown: a spin box with its prefix and suffix, a rich text without its
// formatting, a drop-down with its current entry. Any other widget gives a null string.
QString FieldText(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(field))
        return rich->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return spin->text();
    return QString();
}

// A drop-down that is not editable takes no typed text and is served by the step "choose".
// isEnabled() is also false when a parent is disabled.
bool TakesInput(const QWidget* field)
{
    if (!field->isEnabled())
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(field))
        return !rich->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->isEditable();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return !spin->isReadOnly();
    return false;
}

// Coordinates of the window, so that a label and a field with different parents can be compared.
QRect RectIn(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The shown field nearest a shown label with the text: Distance gives a field's distance from
// the label, nothing where the field does not lie in place; with Buddy a shown buddy comes first.
QWidget* NearestFieldOfLabel(QWidget* window, const QString& label, bool Buddy,
                             const std::function<std::optional<int>(const QRect& Label, const QRect& Field)>& Distance)
{
    // Several labels may have the same text. The first of them that leads to a field wins; one
    // without a field in place is passed over for the next.
    const QString wanted = Plain(label);
    const QList<QLabel*> labels = ShownIn<QLabel>(window);
    const QList<QWidget*> widgets = ShownIn<QWidget>(window);
    for (const QLabel* shown : labels) {
        if (Plain(shown->text()) != wanted)
            continue;
        // The buddy is returned as it is, without asking IsField, so it can be another kind of
        // widget.
        if (QWidget* buddy = shown->buddy(); Buddy && buddy && buddy->isVisible())
            return buddy;
        const QRect labelRect = RectIn(shown, window);
        QWidget* best = nullptr;
        // Has no meaning until best is set. The distance may be negative, so no start value could
        // stand for "none yet". Of two fields equally far away the first one found stays.
        int bestDistance = 0;
        for (QWidget* widget : widgets) {
            if (!IsField(widget))
                continue;
            const std::optional<int> distance = Distance(labelRect, RectIn(widget, window));
            if (!distance)
                continue;
            if (!best || *distance < bestDistance) {
                best = widget;
                bestDistance = *distance;
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

// The field under the label, a caption over a box: the nearest field below the label's top
// that overlaps its width (a caption label may reach down beside the box).
QWidget* FieldUnderLabel(QWidget* window, const QString& label)
{
    // Example: a label with top 10 that spans x from 20 to 80. A box with top 30 and left 20 has
    // the distance 20; a box whose left is 100 starts beyond the label's right edge and is passed
    // over.
    return NearestFieldOfLabel(window, label, false, [](const QRect& labelRect, const QRect& rect) -> std::optional<int> {
        if (rect.top() <= labelRect.top() || rect.left() > labelRect.right() || rect.right() < labelRect.left())
            return std::nullopt;
        return rect.top() - labelRect.top();
    });
}

// The field of the label: its buddy, else the nearest field to its right on its line.
QWidget* FieldByLabel(QWidget* window, const QString& label)
{
    // The field must cover the height of the label's middle and may start from the label's middle
    // on, as a wide label can reach in behind its field. For a label that spans x from 0 to 99 the
    // middle is 49: a field starting at 90 has the distance -9 and wins over one starting at 150,
    // with 51.
    return NearestFieldOfLabel(window, label, true, [](const QRect& labelRect, const QRect& rect) -> std::optional<int> {
        if (labelRect.center().y() < rect.top() || labelRect.center().y() > rect.bottom() ||
            rect.left() < labelRect.center().x())
            return std::nullopt;
        return rect.left() - labelRect.right();
    });
}

// ---- Buttons

QAbstractButton* FindButton(QWidget* window, const QString& caption)
{
    // The exact caption goes first, so that two captions that differ only in what Plain removes
    // can still be told apart. A button without text is known by its tool tip. A disabled button
    // may be returned too; the step "click" waits for it.
    if (QAbstractButton* exact = FindVisibleButton(window, caption))
        return exact;
    const QString wanted = Plain(caption);
    const QList<QAbstractButton*> buttons = ShownIn<QAbstractButton>(window);
    for (QAbstractButton* button : buttons) {
        const QString text = button->text().isEmpty() ? button->toolTip() : button->text();
        if (Plain(text) == wanted)
            return button;
    }
    return nullptr;
}

// The extension button of a shown tool bar that keeps a visible tool with the caption (its text
// or tool tip) out of sight; null when none does.
QAbstractButton* OverflowOf(QWidget* window, const QString& caption)
{
    const QString wanted = Plain(caption);
    const QList<QToolBar*> bars = ShownIn<QToolBar>(window);
    for (QToolBar* bar : bars) {
        // The object name is the one Qt gives to the extension button of its tool bars. The button
        // is hidden while all tools fit, and then the bar hides nothing.
        auto* extension = bar->findChild<QAbstractButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!extension || !extension->isVisible() || !extension->isEnabled())
            continue;
        const QList<QAction*> actions = bar->actions();
        for (QAction* action : actions) {
            const QString text = action->text().isEmpty() ? action->toolTip() : action->text();
            // Null when the tool bar has no widget for the action; that also counts as out of
            // sight.
            QWidget* shown = bar->widgetForAction(action);
            if (action->isVisible() && Plain(text) == wanted && (!shown || !shown->isVisible()))
                return extension;
            // A widget placed in the tool bar may carry its caption itself while its action has
            // none, so the text of the button is compared as well.
            if (auto* tool = qobject_cast<QAbstractButton*>(shown); tool && !tool->isVisible() && action->isVisible() &&
                Plain(tool->text().isEmpty() ? tool->toolTip() : tool->text()) == wanted)
                return extension;
        }
    }
    return nullptr;
}

// The enabled entry of the menu with the caption (its text or tool tip).
QAction* MenuActionOf(QMenu* menu, const QString& caption)
{
    // A disabled entry is treated like a missing one, so the steps that use this wait until it is
    // enabled.
    const QString wanted = Plain(caption);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QString text = action->text().isEmpty() ? action->toolTip() : action->text();
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
            (Plain(text) == wanted || Plain(action->toolTip()) == wanted))
            return action;
    }
    return nullptr;
}

// ---- Drawing areas

// The drawing area of the window: its largest shown scroll area that is no item view and no
// text field.
QAbstractScrollArea* DrawingArea(QWidget* window)
{
    QAbstractScrollArea* best = nullptr;
    // Starting from 0 leaves out areas whose viewport is empty. The product is computed in 64 bits
    // so that it cannot overflow an int.
    qint64 bestSize = 0;
    const QList<QAbstractScrollArea*> areas = ShownIn<QAbstractScrollArea>(window);
    for (QAbstractScrollArea* area : areas) {
        if (qobject_cast<QAbstractItemView*>(area) || qobject_cast<QPlainTextEdit*>(area) ||
            qobject_cast<QTextEdit*>(area))
            continue;
        const qint64 size = qint64(area->viewport()->width()) * area->viewport()->height();
        if (size > bestSize) {
            best = area;
            bestSize = size;
        }
    }
    return best;
}

// The point of the area's viewport at the fractions [x, y] of its width and height; none when
// the value is no such pair.
std::optional<QPoint> AreaPoint(const QAbstractScrollArea* area, const QJsonValue& value)
{
    // A value that is no array becomes an empty one and fails the size check.
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
        return std::nullopt;
    const double x = pair.at(0).toDouble();
    const double y = pair.at(1).toDouble();
    if (x < 0 || x > 1 || y < 0 || y > 1)
        return std::nullopt;
    const QWidget* viewport = area->viewport();
    // The size less one makes the fraction 1 the last pixel and not the one after it. In a
    // viewport of 201 by 101 pixels, [0.5, 1] is the point (100, 100).
    return QPoint(qRound(x * (viewport->width() - 1)), qRound(y * (viewport->height() - 1)));
}

// Drags the data of the item onto the widget at the point as the window system delivers a
// drag: entering, moving and, when the widget takes it there, dropping. True when dropped.
bool DropItemData(QAbstractItemView* view, const QModelIndex& index, QWidget* target, const QPoint& point)
{
    // The model hands over ownership of the data, and the events below hold a plain pointer to it,
    // so it has to live until the last of them is sent. A null result means that the item has
    // nothing to drag.
    std::unique_ptr<QMimeData> data(view->model()->mimeData({index}));
    if (!data)
        return false;
    const Qt::DropActions actions = view->model()->supportedDragActions();
    // The view's own default is proposed when the model supports it, else copying, else moving.
    const Qt::DropAction proposed = actions.testFlag(view->defaultDropAction()) ? view->defaultDropAction()
                                    : actions.testFlag(Qt::CopyAction)        ? Qt::CopyAction
                                                                              : Qt::MoveAction;
    // The events go straight to the target instead of through a QDrag, so no drag loop runs and
    // the three stages follow each other within this call.
    QDragEnterEvent enter(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(proposed);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Each stage passes on the action that the one before it settled on, so a target that turned a
    // move into a copy when entered gets a copy dropped.
    move.setDropAction(enter.dropAction());
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        // A target that accepted the entering may have begun to show a drop mark. The leave event
        // ends the drag for it.
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(QPointF(point), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// ---- What the driver sees

QStringList VisibleTexts(QWidget* window)
{
    QStringList texts;
    // Drops blank texts and those above the limit. An item at depth 2 is indented by four blanks
    // after its kind, which the step "text" trims off again when it compares.
    const auto add = [&texts](const QString& kind, const QString& text, int depth = 0) {
        if (!text.trimmed().isEmpty() && texts.size() < kMaxTexts)
            texts.append(kind + QStringLiteral(": ") + QString(depth * 2, u' ') + text.simplified());
    };
    const QList<QWidget*> widgets = ShownIn<QWidget>(window);
    for (QWidget* widget : widgets) {
        // The kinds are asked in turn and the first that fits names the entry, so a widget is
        // listed under one kind. A button without text shows its tool tip.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(QStringLiteral("label"), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(QStringLiteral("button"), button->text().isEmpty() ? button->toolTip() : button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(QStringLiteral("group"), group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral("tab"), tabs->tabText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            int count = 0;
            QStringList ancestors;
            WalkShownItems(view, view->rootIndex(), ancestors,
                           [&](const QModelIndex& index, const QStringList&, int depth) {
                               // The walk goes on past the limit, but adds nothing more.
                               if (count++ < kMaxItemsPerView)
                                   add(QStringLiteral("item"), index.data().toString(), depth);
                           });
        } else if (IsField(widget)) {
            add(QStringLiteral("field"), FieldText(widget));
        }
    }
    return texts;
}

QJsonArray ToArray(const QStringList& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

QKeyCombination KeyOf(const QString& text)
{
    // Takes the first combination of the sequence. Empty text gives a combination of value 0,
    // which the step "key" refuses.
    const QKeySequence sequence(text);
    return sequence.isEmpty() ? QKeyCombination() : sequence[0];
}

} // namespace
} // namespace KolvexWindowDriver_impl

// What a try of a step found: not yet there (neither flag), done (with the value and the
// action still to run) or failed.
struct TKolvexWindowDriver::TOutcome {
    bool Done = false;
    bool Failed = false;
    QString Error;   // for a failure, or what is missing while the step waits
    QJsonValue Value;
    // Empty for a step that merely looks. It runs later than the look that made it, so it holds
    // widgets by QPointer and items by persistent index and checks them before use.
    std::function<void()> Act;
    bool Again = false;   // the action only prepares: the step is tried again after it
    // The window may be destroyed before the answer is written; Answer then describes another one.
    QPointer<QWidget> Scope;
};

TKolvexWindowDriver::TKolvexWindowDriver(const QString& serverName, QObject* parent)
    : QObject(parent)
    , FSocket(new QLocalSocket(this))
{
    FDeadline.setSingleShot(true);
    // Just sets a flag. The timer's event wakes the event loop, and when that is about to block
    // again, Idle leads to Process, which makes one last try and reads the flag.
    connect(&FDeadline, &QTimer::timeout, this, [this] { FDeadlinePassed = true; });
    connect(FSocket, &QLocalSocket::readyRead, this, &TKolvexWindowDriver::ReadRequests);
    connect(FSocket, &QLocalSocket::disconnected, this, &TKolvexWindowDriver::Disconnected);
    connect(FSocket, &QLocalSocket::errorOccurred, this, &TKolvexWindowDriver::Disconnected);
    // The dispatcher belongs to the thread and comes with the application object, so the driver
    // has to be created after that. This signal is what drives the steps.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TKolvexWindowDriver::Idle);
    FSocket->connectToServer(serverName);
}

TKolvexWindowDriver::~TKolvexWindowDriver() = default;

void TKolvexWindowDriver::Disconnected()
{
    // Nobody is left to answer. A call of Perform that is already posted finds no current step and
    // returns. Losing the connection may report both an error and the disconnection, so this must
    // bear being called twice.
    FQueue.clear();
    FCurrent.reset();
    FDeadline.stop();
}

void TKolvexWindowDriver::ReadRequests()
{
    // Takes whole lines; the beginning of an unfinished one stays in the socket's buffer until the
    // rest arrives. Nothing is carried out here: the requests are queued and tried when the loop
    // is about to wait again.
    while (FSocket->canReadLine()) {
        const QByteArray line = FSocket->readLine().trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (!document.isObject()) {
            TOutcome outcome;
            outcome.Failed = true;
            outcome.Error = QStringLiteral("not a JSON object: ") + error.errorString();
            // Answered at once, so it can overtake the answers of steps still in the queue. It
            // carries no "id", because none could be read.
            Answer(QJsonObject(), outcome);
            continue;
        }
        FQueue.append(document.object());
    }
}

// The event loop is about to wait: the program has handled what woke it and waits for input,
// as when a user's input would be taken. The current step is tried again at each such moment,
// which comes only after an event; loops that the program runs to let pending events through
// while it works never wait and so never see a step.
void TKolvexWindowDriver::Idle()
{
    // Between posting Perform and its call a second try would post the action twice. During a drag
    // a step would get between the press and the release.
    if (!FActPending && !FDragging)
        Process();
}

// Tries the current step; answers it once it is done or failed. A step that acts is tried again
// from a call posted to the waiting loop, after the events that were pending, and acts from
// there on what it finds then; the loop waits again after the action, and a modal loop the
// action opens handles the next steps inside it.
void TKolvexWindowDriver::Process()
{
    // Steps that merely look are answered one after the other in the same moment. The loop ends
    // when the queue is empty, when a step has to wait, or when an action is posted.
    for (;;) {
        if (!FCurrent) {
            if (FQueue.isEmpty())
                return;
            FCurrent = FQueue.takeFirst();
            FDeadlinePassed = false;
            // Belongs to one request: the next click on a hidden tool may open the extension
            // again.
            FOpenedExtension = nullptr;
            const int ms = FCurrent->value(QStringLiteral("ms")).toInt(KolvexWindowDriver_impl::kDefaultDeadlineMs);
            FDeadline.start(ms);
        }
        TOutcome outcome = Attempt(*FCurrent);
        if (!outcome.Done && !outcome.Failed) {
            // Asked after the attempt, so a step whose condition came true just at the deadline
            // still succeeds. The error tells what was missing last.
            if (!FDeadlinePassed)
                return;
            outcome.Failed = true;
            outcome.Error = QStringLiteral("deadline passed: ") + outcome.Error;
        }
        // A preparing action counts as done, so the check above does not catch it. Without this
        // one a step whose extension button stays closed could go on past its deadline.
        if (outcome.Again && FDeadlinePassed) {
            outcome.Failed = true;
            outcome.Error = QStringLiteral("deadline passed: ") + outcome.Error;
        }
        if (outcome.Act && !outcome.Failed) {
            // The action of this outcome is thrown away. Perform looks again and takes the action
            // from what it finds then.
            FActPending = true;
            QMetaObject::invokeMethod(this, &TKolvexWindowDriver::Perform, Qt::QueuedConnection);
            return;
        }
        Finish(outcome);
    }
}

void TKolvexWindowDriver::Perform()
{
    // Cleared before anything can return, else Idle would try no step again.
    FActPending = false;
    if (!FCurrent)
        return;
    const TOutcome outcome = Attempt(*FCurrent);
    // Gone meanwhile: the step waits for the next moment of input.
    if (!outcome.Done || outcome.Failed)
        return;
    // The request stays current and gets no answer yet. The next time the loop is about to wait,
    // Process tries it again with its deadline still running.
    if (outcome.Again) {
        if (outcome.Act)
            outcome.Act();
        return;
    }
    // The order matters. The action may open a dialog and return only when that is closed; by then
    // the caller must have its answer and FCurrent must be empty, so that the next steps can run
    // inside the dialog's loop. The texts in the answer are therefore those from before the
    // action.
    Finish(outcome);
    if (outcome.Act)
        outcome.Act();
}

// A hand's drag takes its time: the button is held a moment before the mouse moves, the way is
// gone in steps, and the release comes after the last. No step is tried meanwhile.
void TKolvexWindowDriver::Drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    constexpr int kHoldMs = 250;
    constexpr int kStepMs = 30;
    constexpr int kSteps = 8;
    // The widget may go while the timers run. Each of them checks the pointer and does nothing
    // then.
    const QPointer<QWidget> viewport = target;
    if (!viewport)
        return;
    // Set after the check above, as the last timer is what clears it.
    FDragging = true;
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= kSteps; ++i) {
        // The moves come 280, 310 and so on up to 490 ms after the press, the release at 520 ms.
        // Multiplying before dividing makes the eighth point exactly the end: a way of (80, 40)
        // goes over (10, 5) and (20, 10) to (80, 40).
        QTimer::singleShot(kHoldMs + i * kStepMs, this, [viewport, point = from + (to - from) * i / kSteps] {
            if (viewport)
                QTest::mouseMove(viewport, point);
        });
    }
    QTimer::singleShot(kHoldMs + (kSteps + 1) * kStepMs, this, [this, viewport, to] {
        if (viewport)
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        // Cleared even when the widget is gone, or no further step would be tried.
        FDragging = false;
        // The next step waits for the next moment of input.
        QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
    });
}

void TKolvexWindowDriver::Finish(const TOutcome& outcome)
{
    // A copy, because the reset on the next line destroys the request that the answer still needs.
    const QJsonObject request = *FCurrent;
    FCurrent.reset();
    FDeadline.stop();
    Answer(request, outcome);
}

void TKolvexWindowDriver::Answer(const QJsonObject& request, const TOutcome& outcome)
{
    using namespace KolvexWindowDriver_impl;
    QJsonObject answer;
    answer.insert(QStringLiteral("id"), request.value(QStringLiteral("id")));
    // Both flags are set when a preparing step ran out of time; that counts as a failure.
    answer.insert(QStringLiteral("ok"), outcome.Done && !outcome.Failed);
    if (outcome.Failed)
        answer.insert(QStringLiteral("error"), outcome.Error);
    // A step that is done without a value marks it as undefined, and the key is left out. A step
    // that ran out of time sends what it saw instead of the wanted value, or null.
    if (!outcome.Value.isUndefined())
        answer.insert(QStringLiteral("value"), outcome.Value);
    // After "closed", or when the window has gone since, the answer describes the window that a
    // step without a title would work in now.
    QWidget* scope = outcome.Scope ? outcome.Scope.data() : Scope(QJsonObject());
    if (scope) {
        answer.insert(QStringLiteral("window"), scope->windowTitle());
        answer.insert(QStringLiteral("texts"), ToArray(VisibleTexts(scope)));
    }
    QStringList titles;
    const QList<QWidget*> windows = ShownWindows();
    for (const QWidget* window : windows)
        titles.append(window->windowTitle());
    answer.insert(QStringLiteral("windows"), ToArray(titles));
    // Compact JSON has no line breaks of its own, since those in texts are escaped, so the line
    // break marks the end of the answer.
    FSocket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    // Pushed out now, because the action that follows may keep control for a long time.
    FSocket->flush();
}

// Looks for what the step needs and returns at once, whether it is there or not. An acting step
// comes through here at least twice, from Process and from Perform, so nothing may be changed
// outside the action that is put into Act.
TKolvexWindowDriver::TOutcome TKolvexWindowDriver::Attempt(const QJsonObject& request)
{
    using namespace KolvexWindowDriver_impl;
    TOutcome outcome;
    const QString step = request.value(QStringLiteral("do")).toString();
    // For a request that waiting cannot mend, such as a missing title or a malformed point. It
    // ends the step at once.
    const auto fail = [&outcome](const QString& error) {
        outcome.Failed = true;
        outcome.Error = error;
        return outcome;
    };
    // For what may still come. The text is kept as the error in case the deadline passes first.
    const auto wait = [&outcome](const QString& missing) {
        outcome.Error = missing;
        return outcome;
    };
    const auto done = [&outcome](QJsonValue value = QJsonValue::Undefined) {
        outcome.Done = true;
        outcome.Value = value;
        return outcome;
    };

    // Steps about windows.
    const QString title = request.value(QStringLiteral("title")).toString();
    if (step == QLatin1String("window") || step == QLatin1String("closed")) {
        if (title.isEmpty())
            return fail(QStringLiteral("no title"));
        outcome.Scope = Scope(request);
        if (step == QLatin1String("window"))
            return outcome.Scope ? done() : wait(QStringLiteral("no window \"%1\"").arg(title));
        // Done as soon as no shown window has the title, also when there never was one.
        return outcome.Scope ? wait(QStringLiteral("the window \"%1\" is still shown").arg(title)) : done();
    }

    QWidget* scope = Scope(request);
    outcome.Scope = scope;
    if (!scope)
        return wait(title.isEmpty() ? QStringLiteral("no window") : QStringLiteral("no window \"%1\"").arg(title));
    const QPointer<QWidget> target = scope;

    if (step == QLatin1String("look"))
        return done();
    // The steps that act in a window. They wait while a modal dialog lies over it, as a user could
    // not reach it then; the steps that read may look behind the dialog. "close" checks for
    // itself, since its window can be another one than scope.
    static const QStringList acting{QStringLiteral("select"), QStringLiteral("activate"), QStringLiteral("expand"),
                                    QStringLiteral("type"),   QStringLiteral("keys"),     QStringLiteral("cell"),
                                    QStringLiteral("choose"), QStringLiteral("click"),    QStringLiteral("key"),
                                    QStringLiteral("link"),   QStringLiteral("menu"),     QStringLiteral("drag"),
                                    QStringLiteral("drop"),   QStringLiteral("tab")};
    if (QWidget* modal = ActiveModalDialog(); modal && acting.contains(step) && modal != scope)
        return wait(QStringLiteral("the dialog \"%1\" blocks the window").arg(modal->windowTitle()));
    if (step == QLatin1String("text")) {
        const QString text = request.value(QStringLiteral("text")).toString();
        const QString kind = request.value(QStringLiteral("kind")).toString();
        const QStringList texts = VisibleTexts(scope);
        for (const QString& shown : texts) {
            // The kind ends at the first ": ", so "item:     Name" is split into "item" and
            // "Name". A text beyond the limits of VisibleTexts is not found here.
            const qsizetype colon = shown.indexOf(QStringLiteral(": "));
            if ((kind.isEmpty() || shown.left(colon) == kind) && shown.mid(colon + 2).trimmed() == text.simplified())
                return done();
        }
        return wait(QStringLiteral("no text \"%1\"").arg(text));
    }
    if (step == QLatin1String("close")) {
        // Without a title the main window is meant, not the active one as in the other steps.
        QWidget* window = title.isEmpty() ? MainWindow() : scope;
        if (!window)
            return wait(QStringLiteral("no main window"));
        if (QWidget* modal = ActiveModalDialog(); modal && modal != window)
            return wait(QStringLiteral("the dialog \"%1\" blocks the window").arg(modal->windowTitle()));
        outcome.Scope = window;
        const QPointer<QWidget> closing = window;
        outcome.Act = [closing] {
            if (!closing)
                return;
            // Closing the window handle takes the way of a close that comes from the window
            // system. The widget itself is closed when it has no handle.
            if (QWindow* handle = closing->windowHandle())
                handle->close();
            else
                closing->close();
        };
        return done();
    }
    if (step == QLatin1String("key")) {
        const QKeyCombination key = KeyOf(request.value(QStringLiteral("key")).toString());
        // Refused at once, as a key name that cannot be read will not become readable by waiting.
        if (key.key() == Qt::Key_unknown || key.toCombined() == 0)
            return fail(QStringLiteral("no key \"%1\"").arg(request.value(QStringLiteral("key")).toString()));
        outcome.Act = [target, key] {
            if (!target)
                return;
            QWidget* focus = QApplication::focusWidget();
            // The focus counts when it lies in the step's window. Otherwise the widget that had
            // the focus in that window last gets the key, and the window itself when there is
            // none.
            QWidget* receiver = focus && focus->window() == target ? focus : target->focusWidget();
            QTest::keyClick(receiver ? receiver : target.data(), key.key(), key.keyboardModifiers());
        };
        return done();
    }
    if (step == QLatin1String("keys")) {
        const QString text = request.value(QStringLiteral("text")).toString();
        if (text.isEmpty())
            return fail(QStringLiteral("no text"));
        outcome.Act = [target, text] {
            // Each key goes to the widget that has the focus then: the first one may open a field.
            for (const QChar character : text) {
                if (!target)
                    return;
                QWidget* focus = QApplication::focusWidget();
                QWidget* receiver = focus && focus->window() == target ? focus : target->focusWidget();
                // Sends a key made from one Latin-1 character, so the text of this step has to
                // stay within that set.
                QTest::keyClick(receiver ? receiver : target.data(), character.toLatin1());
            }
        };
        return done();
    }
    if (step == QLatin1String("cell")) {
        const QString column = request.value(QStringLiteral("column")).toString();
        const QJsonValue rowValue = request.value(QStringLiteral("row"));
        // Without "row" the current row is meant. A "row" that is no number becomes -1, which no
        // table has.
        const TCell cell = rowValue.isUndefined() ? FindCurrentCell(scope, column) : FindCell(scope, column, rowValue.toInt(-1));
        const int row = cell.View ? cell.Index.row() : rowValue.toInt(-1);
        if (!cell.View)
            return wait(QStringLiteral("no cell \"%1\" in row %2").arg(column).arg(row));
        const QString value = cell.Index.data().toString();
        const QJsonValue equals = request.value(QStringLiteral("equals"));
        if (!equals.isUndefined() && value != equals.toString()) {
            // Kept although the step waits, so that a passed deadline reports the text last seen.
            outcome.Value = value;
            return wait(QStringLiteral("the cell \"%1\" in row %2 shows \"%3\"").arg(column).arg(row).arg(value));
        }
        if (request.value(QStringLiteral("click")).toBool()) {
            const QPointer<QTableView> view = cell.View;
            const QPersistentModelIndex index = cell.Index;
            outcome.Act = [view, index] {
                if (view && index.isValid())
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ItemPoint(view, index));
            };
        }
        // The value was read before the click, so it does not show what the click changes.
        return done(value);
    }
    if (step == QLatin1String("drag")) {
        QAbstractScrollArea* area = DrawingArea(scope);
        if (!area)
            return wait(QStringLiteral("no drawing area"));
        const std::optional<QPoint> from = AreaPoint(area, request.value(QStringLiteral("from")));
        const std::optional<QPoint> to = AreaPoint(area, request.value(QStringLiteral("to")));
        // Checked after the area was found, so a malformed pair is reported once there is an area
        // to drag in.
        if (!from || !to)
            return fail(QStringLiteral("\"from\" and \"to\" are fractions [x, y] of the drawing area"));
        const QPointer<QWidget> viewport = area->viewport();
        // Drag returns after the press and goes on by timers. FDragging holds back the steps that
        // follow.
        outcome.Act = [this, viewport, from = *from, to = *to] { Drag(viewport, from, to); };
        return done();
    }
    if (step == QLatin1String("menu")) {
        const QString entry = request.value(QStringLiteral("entry")).toString();
        // A popup of another kind, such as the list of a drop-down, counts as no menu. With a
        // submenu open this is the submenu, so nested entries take one step each.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return wait(QStringLiteral("no menu is open"));
        QAction* action = MenuActionOf(menu, entry);
        if (!action) {
            QStringList entries;
            const QList<QAction*> actions = menu->actions();
            for (const QAction* shown : actions) {
                // Disabled entries are listed too, so a caller can see that the wanted entry is
                // there but greyed out.
                if (shown->isVisible() && !shown->isSeparator())
                    entries.append(Plain(shown->text()));
            }
            return wait(QStringLiteral("no entry \"%1\" in the menu (%2)").arg(entry, entries.join(QStringLiteral(" | "))));
        }
        const QPointer<QMenu> open = menu;
        const QPoint point = menu->actionGeometry(action).center();
        outcome.Act = [open, point] {
            if (open)
                QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, point);
        };
        return done();
    }
    if (step == QLatin1String("link")) {
        const QString text = request.value(QStringLiteral("text")).toString();
        for (QTextEdit* edit : ShownIn<QTextEdit>(scope)) {
            const qsizetype at = edit->toPlainText().indexOf(text);
            if (at < 0)
                continue;
            QTextCursor cursor(edit->document());
            // The format of a cursor is that of the character before it. To learn whether the
            // character at 5 belongs to a link, the cursor has to stand at 6. Just the first place
            // of the text in each box is looked at.
            cursor.setPosition(int(at) + 1);
            if (!cursor.charFormat().isAnchor())
                continue;
            const QPointer<QTextEdit> view = edit;
            outcome.Act = [view, cursor] {
                if (!view)
                    return;
                view->setTextCursor(cursor);
                // Scrolled first, since the rectangle is measured in the viewport and would lie
                // outside it for a link further down.
                view->ensureCursorVisible();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->cursorRect(cursor).center());
            };
            return done();
        }
        return wait(QStringLiteral("no link \"%1\"").arg(text));
    }
    if (step == QLatin1String("picture")) {
        const QString name = request.value(QStringLiteral("picture")).toString();
        for (QLabel* label : ShownIn<QLabel>(scope)) {
            if (label->objectName() == name && !label->pixmap().isNull())
                return done();
        }
        return wait(QStringLiteral("no picture \"%1\"").arg(name));
    }
    if (step == QLatin1String("tab")) {
        const QString wanted = Plain(request.value(QStringLiteral("text")).toString());
        for (QTabBar* bar : ShownIn<QTabBar>(scope)) {
            for (int i = 0; i < bar->count(); ++i) {
                // A disabled tab is treated as missing, and the step waits for it.
                if (Plain(bar->tabText(i)) != wanted || !bar->isTabEnabled(i))
                    continue;
                const QPointer<QTabBar> clicked = bar;
                const QPoint point = bar->tabRect(i).center();
                outcome.Act = [clicked, point] {
                    if (clicked)
                        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, point);
                };
                return done();
            }
        }
        return wait(QStringLiteral("no tab \"%1\"").arg(wanted));
    }
    if (step == QLatin1String("painted")) {
        // A shown widget of the name whose picture holds a pixel that is not white.
        const QString name = request.value(QStringLiteral("widget")).toString();
        for (QWidget* widget : ShownIn<QWidget>(scope)) {
            if (widget->objectName() != name || widget->size().isEmpty())
                continue;
            // The conversion gives every pixel 32 bits, which reading the lines as QRgb below
            // relies on.
            const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    // The mask takes away the top byte, which holds no colour. A pixel of
                    // 0xFFFEFFFF becomes 0xFEFFFF and counts as painted, 0xFFFFFFFF does not.
                    if ((line[x] & 0xFFFFFFu) != 0xFFFFFFu)
                        return done();
                }
            }
        }
        return wait(QStringLiteral("nothing painted in \"%1\"").arg(name));
    }
    if (step == QLatin1String("click")) {
        const QString caption = request.value(QStringLiteral("button")).toString();
        // The caption is looked for among the shown buttons, then in an open menu, then among the
        // page tabs and last behind a tool bar's extension. A shown button thus wins over a menu
        // entry of the same name.
        QAbstractButton* button = FindButton(scope, caption);
        if (!button) {
            // The tool in the extension's menu once it is open.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (QAction* action = MenuActionOf(menu, caption)) {
                    const QPointer<QMenu> open = menu;
                    const QPoint point = menu->actionGeometry(action).center();
                    outcome.Act = [open, point] {
                        if (open)
                            QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, point);
                    };
                    return done();
                }
            }
            // A page tab with the caption.
            for (QTabBar* tabs : ShownIn<QTabBar>(scope)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (!tabs->isTabEnabled(i) || Plain(tabs->tabText(i)) != Plain(caption))
                        continue;
                    const QPointer<QTabBar> bar = tabs;
                    const QPoint point = tabs->tabRect(i).center();
                    outcome.Act = [bar, point] {
                        if (bar)
                            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, point);
                    };
                    return done();
                }
            }
            // A tool bar too narrow for its tools keeps the rest behind its extension button:
            // a user opens it first.
            if (QAbstractButton* extension = OverflowOf(scope, caption)) {
                // Once: the tool bar may take a while to open (it may be animated).
                if (FOpenedExtension == extension)
                    return wait(QStringLiteral("the button \"%1\" stays behind its tool bar's extension").arg(caption));
                const QPointer<QAbstractButton> opening = extension;
                outcome.Act = [this, opening] {
                    // Noted before the click, so that the tries that come while the tool bar opens
                    // wait instead of clicking again, which would close it.
                    FOpenedExtension = opening.data();
                    if (opening)
                        ClickInTheMiddle(opening);
                };
                // The step is not answered after this action. The next try finds the tool as a
                // shown button or as an entry of the extension's menu, and that one is clicked.
                outcome.Again = true;
                outcome.Error = QStringLiteral("the button \"%1\" stays behind its tool bar's extension").arg(caption);
                return done();
            }
            return wait(QStringLiteral("no button \"%1\"").arg(caption));
        }
        if (!button->isEnabled())
            return wait(QStringLiteral("the button \"%1\" is disabled").arg(caption));
        const QPointer<QAbstractButton> pressed = button;
        outcome.Act = [pressed] {
            if (!pressed)
                return;
            // A check box or radio button takes a click only on its box and text, which a wide
            // one does not reach in its middle.
            QStyleOptionButton option;
            option.initFrom(pressed);
            option.text = pressed->text();
            option.icon = pressed->icon();
            option.iconSize = pressed->iconSize();
            // Serves as the mark for "no special area", which is what every button other than a
            // radio button or a check box keeps.
            QStyle::SubElement area = QStyle::SE_CustomBase;
            if (qobject_cast<QRadioButton*>(pressed.data()))
                area = QStyle::SE_RadioButtonClickRect;
            else if (qobject_cast<QCheckBox*>(pressed.data()))
                area = QStyle::SE_CheckBoxClickRect;
            if (area == QStyle::SE_CustomBase) {
                ClickInTheMiddle(pressed);
                return;
            }
            const QRect rect = pressed->style()->subElementRect(area, &option, pressed);
            // A style that gives no area for the box leaves the middle of the widget as the place
            // to click.
            QTest::mouseClick(pressed, Qt::LeftButton, Qt::NoModifier, rect.isEmpty() ? pressed->rect().center() : rect.center());
        };
        return done();
    }
    if (step == QLatin1String("type") && !request.contains(QStringLiteral("label"))) {
        // The keys of the text, each to the widget that has the focus when it is typed (the
        // first key may open an editor that takes the rest).
        const QString text = request.value(QStringLiteral("text")).toString();
        outcome.Act = [target, text] {
            for (const QChar key : text) {
                if (!target)
                    return;
                QWidget* focus = QApplication::focusWidget();
                QWidget* receiver = focus && focus->window() == target ? focus : target->focusWidget();
                QTest::keyClicks(receiver ? receiver : target.data(), QString(key));
                // Lets an editor that the key has opened appear and take the focus before the
                // receiver of the next key is looked up. The window is checked again in each
                // round, as a key may have closed it.
                QApplication::processEvents();
            }
        };
        return done();
    }
    if (step == QLatin1String("choose")) {
        // The drop-down of the label, else the focused one: opened with a click, the entry
        // reached in its list with the arrow keys and taken with Return (the list ignores a
        // click that follows the opening one too soon).
        const QString label = request.value(QStringLiteral("label")).toString();
        QWidget* field = label.isEmpty() ? QApplication::focusWidget() : FieldByLabel(scope, label);
        auto* combo = qobject_cast<QComboBox*>(field);
        // In an editable drop-down the focus lies in the line edit inside it, whose parent is the
        // drop-down.
        if (!combo && field)
            combo = qobject_cast<QComboBox*>(field->parentWidget());
        if (!combo)
            return wait(label.isEmpty() ? QStringLiteral("no drop-down has the focus")
                                        : QStringLiteral("no drop-down labelled \"%1\"").arg(label));
        const QString entry = request.value(QStringLiteral("entry")).toString();
        if (!combo->isEnabled() || combo->findText(entry) < 0)
            return wait(QStringLiteral("the drop-down offers no entry \"%1\"").arg(entry));
        const QPointer<QComboBox> choosing = combo;
        outcome.Act = [choosing, entry] {
            if (!choosing)
                return;
            ClickInTheMiddle(choosing);
            QApplication::processEvents();
            QAbstractItemView* list = choosing->view();
            if (!list || !list->isVisible())
                return;
            const int wanted = choosing->findText(entry);
            const int from = list->currentIndex().isValid() ? list->currentIndex().row() : -1;
            // One key for each row between the two. From row 4 to row 1 that is three times Up;
            // with no current entry the count starts at -1, and row 2 takes three times Down.
            for (int row = from; row != wanted; row += wanted > row ? 1 : -1)
                QTest::keyClick(list, wanted > row ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
        };
        return done();
    }
    if (step == QLatin1String("type") || step == QLatin1String("read")) {
        const QString label = request.value(QStringLiteral("label")).toString();
        QWidget* field = request.value(QStringLiteral("under")).toBool() ? FieldUnderLabel(scope, label)
                                                                         : FieldByLabel(scope, label);
        if (!field)
            return wait(QStringLiteral("no field labelled \"%1\"").arg(label));
        const QString text = request.value(QStringLiteral("text")).toString();
        if (step == QLatin1String("read")) {
            const QString value = FieldText(field);
            const QJsonValue equals = request.value(QStringLiteral("equals"));
            // Compared as it stands, without trimming, and the text found is kept for the answer
            // of a step that runs out of time.
            if (!equals.isUndefined() && value != equals.toString()) {
                outcome.Value = value;
                return wait(QStringLiteral("the field \"%1\" shows \"%2\"").arg(label, value));
            }
            return done(value);
        }
        if (!TakesInput(field))
            return wait(QStringLiteral("the field \"%1\" takes no input").arg(label));
        const QPointer<QWidget> typing = field;
        outcome.Act = [typing, text] {
            if (!typing)
                return;
            QPointer<QWidget> receiver = typing.data();
            // The keys belong to the line edit inside an editable drop-down, not to the box around
            // it.
            if (auto* combo = qobject_cast<QComboBox*>(typing.data()); combo && combo->lineEdit())
                receiver = combo->lineEdit();
            ClickInTheMiddle(receiver);
            // The click moves the focus, and the program may react by removing the field.
            if (!receiver)
                return;
            // The whole text selected: a text box by the keys of its own (a window may take
            // Ctrl+A for itself), a line by Ctrl+A.
            if (qobject_cast<QPlainTextEdit*>(receiver.data()) || qobject_cast<QTextEdit*>(receiver.data())) {
                // To the start of the text, then to its end with Shift held. The first key typed
                // replaces the selection; an empty text types nothing and so leaves the old one
                // standing.
                QTest::keyClick(receiver, Qt::Key_Home, Qt::ControlModifier);
                if (receiver)
                    QTest::keyClick(receiver, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                QTest::keyClick(receiver, Qt::Key_A, Qt::ControlModifier);
            }
            // Key by key: a field that the program replaces while it is typed in takes no more.
            for (const QChar key : text) {
                if (!receiver)
                    return;
                QTest::keyClicks(receiver, QString(key));
            }
        };
        return done();
    }

    // Steps about items of trees and lists.
    const QString kind = request.value(QStringLiteral("view")).toString();
    QList<QAbstractItemView*> views;
    const QList<QAbstractItemView*> shown = ShownIn<QAbstractItemView>(scope);
    for (QAbstractItemView* view : shown) {
        if (ViewOfKind(view, kind))
            views.append(view);
    }
    QStringList path;
    const QJsonArray pathArray = request.value(QStringLiteral("path")).toArray();
    for (const QJsonValue& text : pathArray)
        path.append(text.toString());
    // "children" may go without a path and then means the top level of the view.
    const bool needsItem = step != QLatin1String("children") || !path.isEmpty();
    // The last place where a step can be known, so a new kind of step needs its own branch above
    // or its name in this list. Without the check an unknown name would end up as "expand" below.
    if (step != QLatin1String("item") && step != QLatin1String("children") && step != QLatin1String("select") &&
        step != QLatin1String("activate") && step != QLatin1String("expand") && step != QLatin1String("drop"))
        return fail(QStringLiteral("unknown step \"%1\"").arg(step));
    if (needsItem && path.isEmpty())
        return fail(QStringLiteral("no path"));

    TItem item;
    if (needsItem) {
        const QList<TItem> found = FindShownItems(views, path);
        if (found.isEmpty())
            return wait(QStringLiteral("no item \"%1\"").arg(path.join(QStringLiteral(" / "))));
        // Several matches make the step wait rather than take the first. A longer path that names
        // more ancestors tells them apart.
        if (found.size() > 1)
            return wait(QStringLiteral("%1 items \"%2\"").arg(found.size()).arg(path.join(QStringLiteral(" / "))));
        item = found.first();
    } else {
        // With no path nothing tells several views apart, so just one may be shown; "view" in the
        // request narrows the choice.
        if (views.size() != 1)
            return wait(QStringLiteral("%1 views").arg(views.size()));
        item.View = views.first();
        item.Index = item.View->rootIndex();
    }
    auto* tree = qobject_cast<QTreeView*>(item.View);
    // False for lists, and for the root, whose index is usually invalid.
    const bool expanded = tree && item.Index.isValid() && tree->isExpanded(item.Index);
    const QPointer<QAbstractItemView> view = item.View;
    const QPersistentModelIndex index = item.Index;

    if (step == QLatin1String("children")) {
        // The rows below a collapsed item are not on the screen, so they are not reported. The
        // step waits until the item is opened.
        if (item.Index.isValid() && !ChildrenShown(item.View, item.Index))
            return wait(QStringLiteral("\"%1\" is not expanded").arg(path.join(QStringLiteral(" / "))));
        QStringList children;
        const QAbstractItemModel* model = item.View->model();
        for (int row = 0; row < model->rowCount(item.Index); ++row) {
            if (RowShown(item.View, row, item.Index))
                children.append(model->index(row, 0, item.Index).data().toString());
        }
        return done(ToArray(children));
    }
    // Selected means the view's current item. The walk yields indexes of column 0, so a current
    // index in another column does not count.
    const bool selected = item.View->currentIndex() == item.Index;
    if (step == QLatin1String("item")) {
        QJsonObject state;
        state.insert(QStringLiteral("selected"), selected);
        state.insert(QStringLiteral("expanded"), expanded);
        // Set before the comparison, so that a step that runs out of time still tells the state it
        // found.
        outcome.Value = state;
        for (const char* flag : {"selected", "expanded"}) {
            const QJsonValue wanted = request.value(QLatin1String(flag));
            // A flag that the request does not name is not compared. With "selected" wanted as
            // true and found false the message ends in "is not selected".
            if (!wanted.isUndefined() && wanted.toBool() != state.value(QLatin1String(flag)).toBool())
                return wait(QStringLiteral("\"%1\" is %2%3")
                                .arg(path.join(QStringLiteral(" / ")), wanted.toBool() ? "not " : "", flag));
        }
        return done(state);
    }
    if (step == QLatin1String("drop")) {
        // Dragging starts from the selected item, as a press on it selects it first.
        if (!selected)
            return wait(QStringLiteral("\"%1\" is not selected").arg(path.join(QStringLiteral(" / "))));
        QAbstractScrollArea* area = DrawingArea(scope);
        if (!area)
            return wait(QStringLiteral("no drawing area"));
        const std::optional<QPoint> at = AreaPoint(area, request.value(QStringLiteral("at")));
        if (!at)
            return fail(QStringLiteral("\"at\" is a fraction [x, y] of the drawing area"));
        // The model decides this for the item, so the step fails at once instead of waiting.
        if (!(item.View->model()->flags(item.Index) & Qt::ItemIsDragEnabled))
            return fail(QStringLiteral("\"%1\" cannot be dragged").arg(path.join(QStringLiteral(" / "))));
        const QPointer<QWidget> viewport = area->viewport();
        // The answer has gone out by the time the drop happens, so it does not say whether the
        // target took the data. A later step has to look for the result.
        outcome.Act = [view, index, viewport, at = *at] {
            if (view && index.isValid() && viewport)
                DropItemData(view, index, viewport, at);
        };
        return done();
    }
    if (step == QLatin1String("select")) {
        const Qt::MouseButton button =
            request.value(QStringLiteral("right")).toBool() ? Qt::RightButton : Qt::LeftButton;
        outcome.Act = [view, index, button] {
            if (!view || !index.isValid())
                return;
            const QPoint point = ItemPoint(view, index);
            QWidget* viewport = view->viewport();
            if (button == Qt::LeftButton) {
                QTest::mouseClick(viewport, button, Qt::NoModifier, point);
                return;
            }
            // The window system follows the press of the right button by a context-menu event.
            const QPointer<QWidget> target = viewport;
            QTest::mousePress(viewport, button, Qt::NoModifier, point);
            if (target) {
                QContextMenuEvent menu(QContextMenuEvent::Mouse, point, target->mapToGlobal(point), Qt::NoModifier);
                QApplication::sendEvent(target, &menu);
            }
            if (target)
                QTest::mouseRelease(target, button, Qt::NoModifier, point);
        };
    } else if (step == QLatin1String("activate")) {
        outcome.Act = [view, index] {
            if (view && index.isValid())
                DoubleClick(view->viewport(), ItemPoint(view, index));
        };
    } else {
        // What is left here is "expand". The state is the one from before the click, so an item
        // that was open already gets the click but no key.
        outcome.Act = [view, index, expanded] {
            if (!view || !index.isValid())
                return;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ItemPoint(view, index));
            // The plus key opens the current item of a tree. Checking that the click made this
            // item current keeps the key from opening another one.
            if (!expanded && view && index.isValid() && view->currentIndex() == index)
                QTest::keyClick(view, Qt::Key_Plus);
        };
    }
    return done();
}
