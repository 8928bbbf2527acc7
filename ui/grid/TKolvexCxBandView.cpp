#include "tables/TK_FieldDef.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/KolvexCxGridPopups.h"
#include "ui/grid/KolvexCxNumericEdit.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

// ---- Band view ----

TKolvexCxBandView::TKolvexCxBandView(TKolvexCxTableView* binding, bool fixedBand, QWidget* parent)
    : QTableView(parent)
    , FBinding(binding)
    , FFixedBand(fixedBand)
{
    setItemDelegate(new TKolvexCxItemDelegate(binding));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    setShowGrid(true);
    setWordWrap(false);
    // Tab and Backtab reach the key handler, which moves between the cells, also outside cell
    // editing: without this the window would hand the focus on to its next field.
    setTabKeyNavigation(true);
    setMouseTracking(true);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(227, 227, 227); }"));   // cl3DLight
    if (fixedBand) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int column = horizontalHeader()->logicalIndexAt(pos);
        FBinding->HeaderMenuPopup(FBinding->FieldIndexOfViewColumn(column), horizontalHeader()->mapToGlobal(pos));
    });
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        FBinding->SyncBands();
        FBinding->Footer()->update();
    });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (!FBinding->FInBuildGrid && isSortingEnabled()) {
            FBinding->SortFilterProxy()->sort(column, order);
            FBinding->SortingChanged();
        }
    });
}

bool TKolvexCxBandView::eventFilter(QObject* object, QEvent* event)
{
    // The right 15 pixels of a header section are its filter button.
    if (object == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress &&
        FBinding->ParentGrid() && FBinding->ParentGrid()->CustomizationAllowed()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QHeaderView* header = horizontalHeader();
        const int column = header->logicalIndexAt(mouse->position().toPoint());
        if (column >= 0 && mouse->button() == Qt::LeftButton) {
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
            if (mouse->position().x() >= right - 15) {
                FBinding->ShowFilterPopup(FBinding->FieldIndexOfViewColumn(column),
                                          header->viewport()->mapToGlobal(QPoint(right - 15, header->height())));
                return true;
            }
        }
    }
    return QTableView::eventFilter(object, event);
}

void TKolvexCxBandView::CloseActiveEditor(bool commit)
{
    QWidget* editor = ActiveEditor();
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* TKolvexCxBandView::ActiveEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    QWidget* editor = static_cast<TKolvexCxItemDelegate*>(itemDelegate())->ActiveEditor();
    return editor && editor->parentWidget() == viewport() ? editor : nullptr;
}

void TKolvexCxBandView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    const qint32 fieldIndex = FBinding->FieldIndexOfViewColumn(current.column());
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();   // the plain Delete key never deletes records
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Leaving the cell takes the editor's value only when it is valid.
        if (ActiveEditor() && !FBinding->LeaveEditorIfValid()) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (FBinding->HandleKey(event, fieldIndex, nullptr)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (FBinding->EditState() != kces_Browse) {
            FBinding->CancelEdit();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        if (event->modifiers() == Qt::NoModifier && FBinding->DataEditMode() &&
            (!current.isValid() || current.row() >= model()->rowCount() - 1)) {
            FBinding->InsertNewRecord(true);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        FBinding->MoveFocusedCell(event->key() == Qt::Key_Tab);
        event->accept();
        return;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void TKolvexCxBandView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (FBinding->ParentGrid())
        FBinding->ParentGrid()->SetFocusedKolvexTableView(FBinding);
    if (index.isValid() && index != currentIndex() && !FBinding->LeaveEditorIfValid()) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    if (index.isValid() && FBinding->ParentGrid() && FBinding->ParentGrid()->FGGrid_OnCellClick) {
        FBinding->ParentGrid()->FGGrid_OnCellClick(FBinding, FBinding->RecordOfViewRow(index.row()),
                                                   FBinding->FieldIndexOfViewColumn(index.column()), visualRect(index));
    }
}

void TKolvexCxBandView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && FBinding->ParentGrid() && FBinding->ParentGrid()->FGGrid_OnCellDblClick) {
        FBinding->ParentGrid()->FGGrid_OnCellDblClick(FBinding, FBinding->RecordOfViewRow(index.row()),
                                                      FBinding->FieldIndexOfViewColumn(index.column()),
                                                      visualRect(index));
    }
}

void TKolvexCxBandView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
}

bool TKolvexCxBandView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!FBinding->DataEditMode())
        return false;
    if (index.isValid()) {
        const qint32 fieldIndex = FBinding->FieldIndexOfViewColumn(index.column());
        TKClass_Record* record = FBinding->RecordOfViewRow(index.row());
        if (record && fieldIndex >= 0 && !FBinding->State_CanEditCell(record, fieldIndex))
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

void TKolvexCxBandView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (FFixedBand || !model() || model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(128, 128, 128));
    QRect area = viewport()->rect().adjusted(4, 8, -4, -4);
    QString text = FBinding->EmptyGridText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
}

bool TKolvexCxBandView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        QRect hintRect;
        const QString hint = index.isValid() ? FBinding->GetCellHint(FBinding->RecordOfViewRow(index.row()),
                                                                    FBinding->FieldIndexOfViewColumn(index.column()),
                                                                    visualRect(index), help->pos(), &hintRect)
                                             : QString();
        if (hint.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(viewport()->mapToGlobal(hintRect.topLeft()), hint, viewport(),
                               QRect(viewport()->mapToGlobal(visualRect(index).topLeft()), visualRect(index).size()));
        }
        return true;
    }
    if (event->type() == QEvent::FocusIn && FBinding->ParentGrid())
        FBinding->ParentGrid()->SetFocusedKolvexTableView(FBinding);
    return QTableView::viewportEvent(event);
}

// ---- Delegate ----

TKolvexCxItemDelegate::TKolvexCxItemDelegate(TKolvexCxTableView* binding)
    : QStyledItemDelegate(binding)
    , FBinding(binding)
{
}

QString TKolvexCxItemDelegate::EditorClassOf(TVAL_VType type)
{
    switch (type) {
    case VRangeV:
    case VRealV:
        return QStringLiteral("TKolvexCxNumericEdit");
    case VDictV:
    case VLinkV:
    case VUserBtn:
    case VMemoV:
    case VPxDate:
    case VPxDateTime:
        return QStringLiteral("TKolvexCxButtonEdit");
    case VDictComboV:
        return QStringLiteral("TKolvexCxComboEdit");
    default:
        return QStringLiteral("TKolvexGridTextEdit");
    }
}

QWidget* TKolvexCxItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    Q_UNUSED(option);
    TKolvexCxDataSource* source = FBinding->KolvexCxDataSource();
    if (!source)
        return nullptr;
    const int column = index.column();
    TKClass_FieldDef* def = source->FieldDefOfColumn(column);
    const auto* options = def ? dynamic_cast<const TKClass_FieldValidate*>(def->ValidateOptions()) : nullptr;
    const TVAL_VType type = options ? options->ValidateType() : VNoV;
    const bool readOnly = options && options->ValidateFieldIsReadOnly();
    const qint32 maxLength = options ? options->ValidateMaxLength() : 0;
    QWidget* editor = nullptr;
    TKolvexGridTextEdit* textEdit = nullptr;
    switch (type) {
    case VRangeV:
    case VRealV: {
        auto* numeric = new TKolvexCxNumericEdit(parent);
        TKolvexCxNumericEditProperties& properties = numeric->Properties();
        properties.BeginUpdate();
        properties.SetReadOnly(readOnly);
        properties.SetMaxLength(maxLength);
        if (type == VRealV) {
            properties.SetSigned(options->ValidateFloatSigned());
            properties.SetEditExponent(options->ValidateFloatExponent());
            properties.SetDecimals(options->ValidateFloatMaxDec());
        } else {
            properties.SetDecimals(0);
        }
        properties.EndUpdate();
        textEdit = numeric;
        break;
    }
    case VDictV:
    case VLinkV:
    case VUserBtn:
    case VMemoV:
    case VPxDate:
    case VPxDateTime: {
        auto* button = new TKolvexCxButtonEdit(parent);
        button->Properties().SetReadOnly(readOnly);
        if (type != VMemoV && type != VPxDate && type != VPxDateTime)
            button->Properties().SetMaxLength(maxLength);
        TKolvexCxTableView* binding = FBinding;
        if (type == VDictV) {
            button->SetGlyphName(QStringLiteral("BTNDICT"));
            button->OnButtonClick = [binding](TKolvexCxButtonEdit* edit) { binding->DictionaryButtonClick(edit); };
        } else if (type == VLinkV) {
            button->SetGlyphName(QStringLiteral("BTNDICT"));
            button->OnButtonClick = [binding](TKolvexCxButtonEdit* edit) { binding->LinkButtonClick(edit); };
        } else if (type == VUserBtn) {
            const QString dic = def->Field_Dic();
            const qsizetype at = dic.indexOf(u'@');
            button->SetGlyphName(at >= 0 ? dic.mid(at + 1) : QString());
            button->OnButtonClick = [binding](TKolvexCxButtonEdit* edit) { binding->UserButtonClick(edit); };
        } else if (type == VMemoV) {
            button->SetGlyphName(QStringLiteral("BTNDOWN"));
            button->OnButtonClick = [](TKolvexCxButtonEdit* edit) { ShowGridMemoPopup(edit); };
        } else {
            button->SetGlyphName(QStringLiteral("BTNDOWN"));
            const bool withTime = type == VPxDateTime;
            button->OnButtonClick = [withTime](TKolvexCxButtonEdit* edit) { ShowGridDatePopup(edit, withTime); };
        }
        textEdit = button;
        break;
    }
    case VDictComboV: {
        auto* combo = new TKolvexCxComboEdit(parent);
        for (qsizetype i = 0; i < options->LookupItems().Count(); ++i)
            combo->addItem(options->LookupItems().Strings(i));
        combo->SetMouseWheel(!options->DisableMouseWheel());
        combo->setEnabled(!readOnly);
        editor = combo;
        break;
    }
    default: {
        textEdit = new TKolvexGridTextEdit(parent);
        textEdit->Properties().SetReadOnly(readOnly);
        textEdit->Properties().SetMaxLength(maxLength);
        break;
    }
    }
    if (textEdit) {
        if (options && type != VRangeV && type != VRealV && type != VDictComboV) {
            if (options->InputCharCase() == miechc_Uppercase)
                connect(textEdit, &QLineEdit::textEdited, textEdit, [textEdit](const QString& text) {
                    if (text != text.toUpper()) {
                        const int cursor = textEdit->cursorPosition();
                        textEdit->setText(text.toUpper());
                        textEdit->setCursorPosition(cursor);
                    }
                });
            else if (options->InputCharCase() == miechc_Lowercase)
                connect(textEdit, &QLineEdit::textEdited, textEdit, [textEdit](const QString& text) {
                    if (text != text.toLower()) {
                        const int cursor = textEdit->cursorPosition();
                        textEdit->setText(text.toLower());
                        textEdit->setCursorPosition(cursor);
                    }
                });
        }
        editor = textEdit;
    }
    editor->setObjectName(QStringLiteral("InplaceEditor"));
    editor->setProperty("kolvexFieldIndex", source->FieldIndexOfColumn(column));
    editor->installEventFilter(const_cast<TKolvexCxItemDelegate*>(this));
    FActiveEditor = editor;
    if (options && options->ValidateImmediateChangeEvent()) {
        TKolvexCxTableView* binding = FBinding;
        if (textEdit)
            connect(textEdit, &QLineEdit::textEdited, editor, [binding, editor] { binding->PostImmediately(editor); });
        else if (auto* combo = qobject_cast<QComboBox*>(editor))
            connect(combo, &QComboBox::activated, editor, [binding, editor] { binding->PostImmediately(editor); });
    }
    return editor;
}

QString TKolvexCxItemDelegate::EditorText(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    return {};
}

void TKolvexCxItemDelegate::SetEditorText(QWidget* editor, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    } else if (auto* combo = qobject_cast<TKolvexCxComboEdit*>(editor)) {
        combo->SetText(text);
    }
}

void TKolvexCxItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    TKolvexCxDataSource* source = FBinding->KolvexCxDataSource();
    if (!source)
        return;
    TKClass_Record* record = FBinding->RecordOfViewRow(index.row());
    const QString text = source->GetDisplayText(record, source->FieldIndexOfColumn(index.column()));
    SetEditorText(editor, text);
    editor->setProperty("kolvexInitialText", text);
    if (auto* edit = qobject_cast<TKolvexGridTextEdit*>(editor))
        edit->SetModifiedAfterEnter(false);
}

void TKolvexCxItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    Q_UNUSED(index);
    // The value is written by the validation (or refused there); the grid's own write is skipped.
    if (!FBinding->EditorValidate(editor))
        return;
    FBinding->KolvexCxDataSource()->SetSkipSetValue(false);
}

QSize TKolvexCxItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), 20));
    return size;
}

void TKolvexCxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TKolvexCxDataSource* source = FBinding->KolvexCxDataSource();
    TKClass_Record* record = source ? FBinding->RecordOfViewRow(index.row()) : nullptr;
    const qint32 fieldIndex = source ? source->FieldIndexOfColumn(index.column()) : -1;
    if (!record || fieldIndex < 0 || !source->FieldDefOfColumn(index.column())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    auto* band = qobject_cast<const TKolvexCxBandView*>(option.widget);
    const bool selected = option.state & QStyle::State_Selected;
    const TKolvexCxTableView::TCellDrawInfo info =
        FBinding->CellDrawInfo(record, fieldIndex, index.row(), band && band->IsFixedBand(), selected);
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, KolvexCxColor(info.Background));
    QFont font = option.font;
    if (!info.FontName.isEmpty())
        font.setFamily(info.FontName);
    font.setBold(info.FontStyle & kcfs_Bold);
    font.setItalic(info.FontStyle & kcfs_Italic);
    font.setUnderline(info.FontStyle & kcfs_Underline);
    font.setStrikeOut(info.FontStyle & kcfs_StrikeOut);
    painter->setFont(font);
    painter->setPen(KolvexCxColor(info.TextColor));
    const TVAL_VType type = source->ValidateTypeOfColumn(index.column());
    const Qt::Alignment alignment =
        Qt::AlignVCenter | ((type == VRangeV || type == VRealV) ? Qt::AlignRight : Qt::AlignLeft);
    QString text = index.data(Qt::DisplayRole).toString();
    text.replace(u'\n', u' ').remove(u'\r');
    const QRect textRect = r.adjusted(2, 0, -2, 0);
    painter->drawText(textRect, int(alignment), QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width()));
    const bool editing = band && band->ActiveEditor() && band->currentIndex() == index;
    if (!editing) {
        if (info.Frame) {
            painter->setPen(KolvexCxColor(info.FrameColor));
            painter->setBrush(Qt::NoBrush);
            const QPoint points[] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()},
                                     {r.left(), r.bottom()}, {r.left(), r.top()}};
            painter->drawPolyline(points, 5);
        }
        if (info.Cross) {
            painter->setPen(KolvexCxColor(info.CrossColor));
            painter->drawLine(r.topLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomLeft());
        }
        if (info.CommentMarker) {
            // Filled row by row, so that every corner of the triangle is painted: rows of 5, 4,
            // 3, 2 and 1 pixels ending at the right edge.
            for (int row = 0; row <= 4; ++row)
                painter->fillRect(QRect(QPoint(r.right() - 4 + row, r.top() + row), QPoint(r.right(), r.top() + row)),
                                  Qt::red);
        }
    }
    painter->restore();
}

bool TKolvexCxItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    const qint32 fieldIndex = editor->property("kolvexFieldIndex").toInt();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FBinding->HandleKey(key, fieldIndex, editor))
            return true;
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_F2:
            if (plain) {
                if (auto* button = qobject_cast<TKolvexCxButtonEdit*>(editor); button && button->HasButtonHandler())
                    button->ClickButton();
                else if (auto* combo = qobject_cast<QComboBox*>(editor))
                    combo->showPopup();
                return true;
            }
            break;
        case Qt::Key_F6:
            if (plain && qobject_cast<TKolvexCxButtonEdit*>(editor)) {
                FBinding->ShowSEP3Tree(editor);
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (FBinding->EditorValidate(editor)) {
                FBinding->KolvexCxDataSource()->SetSkipSetValue(false);
                editor->setProperty("kolvexInitialText", EditorText(editor));
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (FBinding->LeaveEditorIfValid())
                FBinding->MoveFocusedCell(key->key() == Qt::Key_Tab);
            return true;
        case Qt::Key_Escape:
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            return true;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // A message box or pop-up over the editor keeps it open; leaving for another widget
        // takes the value only when it is valid.
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return true;
        // Another window taking the focus (a message box that has already gone, a pop-up)
        // is no move out of the cell.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return true;
        QWidget* focus = QApplication::focusWidget();
        for (QWidget* w = focus; w; w = w->parentWidget()) {
            if (w == editor)
                return false;
        }
        if (focus && (focus == FBinding->TableView() || focus == FBinding->FixedBandView()))
            return false;   // clicks into the grid are checked by the band
        if (!FBinding->EditorValidate(editor))
            return true;
        FBinding->KolvexCxDataSource()->SetSkipSetValue(false);
        editor->setProperty("kolvexInitialText", EditorText(editor));
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
