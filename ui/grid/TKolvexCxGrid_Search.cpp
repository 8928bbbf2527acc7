// The grid's text search in the focused column and the clipboard commands on its cell editor.

#include "ui/grid/TKolvexCxGrid.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/util/TextUtils.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace TKolvexCxGrid_Search_impl {
namespace {

constexpr quint16 msgSearchFor = 1693;
constexpr quint16 msgNotFound = 8833;
constexpr qint32 MaxSearchLength = 255;

} // namespace
} // namespace TKolvexCxGrid_Search_impl

void TKolvexCxGrid::Search_Start()
{
    using namespace TKolvexCxGrid_Search_impl;
    // The dialog works on a copy, so cancelling keeps the last search text for Search_Next.
    QString text = FSearchString;
    if (!InputNameDialogSimple(msgSearchFor, text, false, false, MaxSearchLength))
        return;
    FSearchString = text;
    SearchFrom(0);
}

void TKolvexCxGrid::Search_Next()
{
    TKolvexCxTableView* root = KolvexRootLevelView();
    if (!root)
        return;
    // Starts behind the focused record, so that the last hit is not found again. Without a focused
    // record the index is -1 and the search starts at 0.
    SearchFrom(root->FocusedKolvexRecordIndex() + 1);
}

// Looks for FSearchString in the focused field, from the given record index to the last record in
// table order, not in the sorted order of the view. It does not wrap round: running out of records
// shows the not-found message.
void TKolvexCxGrid::SearchFrom(qint32 start)
{
    using namespace TKolvexCxGrid_Search_impl;
    TKolvexCxTableView* root = KolvexRootLevelView();
    TKClass_Table* table = root ? root->KolvexTable() : nullptr;
    if (!table)
        return;
    const qint32 field = root->FocusedFieldIndex();
    if (field < 0)
        return;
    const qsizetype count = table->GetRecordCount();
    for (qsizetype i = std::max<qsizetype>(0, start); i < count; ++i) {
        const TKClass_Record* record = table->FindRecord(i);
        if (!record)
            continue;
        const QString text = record->GetValue(field);
        if (!text.isEmpty() && PosNoCase(FSearchString, text) > 0) {
            root->TableView()->clearSelection();
            root->SetFocusedKolvexRecordIndex(qint32(i));
            return;
        }
    }
    MsgBoxFmtResOK(msgNotFound, {FSearchString}, msgSearchFor, mtInformation);
}

// Climbs from the focused widget to the one that sits directly on an item view's viewport. With
// the focus on the line edit inside a combo box, the line edit fails the test, the next step
// reaches the combo box, and its line edit is returned. A combo box that is not editable has none,
// so the result is then null.
QLineEdit* TKolvexCxGrid::ActiveCellEditor() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return nullptr;
    // The editor is a child of a band's viewport; the focus may be on it or on its inner edit.
    QWidget* editor = focus;
    while (editor && !qobject_cast<QAbstractItemView*>(editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr))
        editor = editor->parentWidget();
    if (!editor || !isAncestorOf(editor))
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    // Any other kind of editor counts only if the focused inner widget is itself a line edit.
    return qobject_cast<QLineEdit*>(focus);
}

void TKolvexCxGrid::DoClipCmd(TClipBoardCommand TheCmd)
{
    // Copying needs edit mode too, as the commands act on an open cell editor and not on the
    // selected rows.
    if (!FDataEditMode || !FocusedKolvexTableView())
        return;
    QLineEdit* edit = ActiveCellEditor();
    if (!edit)
        return;
    switch (TheCmd) {
    case clpcm_Cut: edit->cut(); break;
    case clpcm_Copy: edit->copy(); break;
    case clpcm_Paste: edit->paste(); break;
    }
}
