// The input control of the notebook: the checks of one field, one page, all pages and the
// whole record, and how a failure reaches the user.
//
// The checks run explicitly when a value is committed (Enter), when a field is left, when the
// page is changed and before saving. A failure found on leaving a field keeps the focus in it
// (the focus goes back, deferred, once the event has run) and shows one message unless one was
// shown in the last 500 ms.

#include "layers/editor/TITNOTE.h"

#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace TITNOTE_InputControl_impl {
namespace {

// Reads control texts, runs them through the field, page and record checks, and turns a failure
// into focus, a selection and a message. ValidInfo carries the result: a check fills in the
// failure, its caller adds page and item index, and ShowErrorFieldAndMsg finds the control from
// those two, so no other check may run in between. SkipValidation is raised around focus and page
// changes made by this code, and is restored to its old value because such calls can nest.
// FInShowMessage, FPendingControlError and the message timer keep one mistake from being reported
// several times.
QString textOf(const QWidget* control)
{
    // Tested before QLineEdit so that a picture edit is read through its own Text().
    if (const auto* picture = qobject_cast<const TPictureEdit*>(control))
        return picture->Text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    // A null control ends here too, because qobject_cast of null gives null; a bound control that
    // no longer exists reads as empty.
    return {};
}

// Marks the faulty part of the text. A combo box without a line edit, or a control of another
// kind, is left unchanged.
void selectIn(QWidget* control, int start, int length)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setSelection(start, length);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->lineEdit())
            combo->lineEdit()->setSelection(start, length);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        // A memo has no call that takes start and length, so the cursor is set to the start and
        // dragged on: start 3 and length 4 put the anchor at 3 and the cursor at 7.
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    }
}

} // namespace
} // namespace TITNOTE_InputControl_impl

using namespace TITNOTE_InputControl_impl;

// Checks the text now in the control, not the stored value. True also means there was nothing to
// check: no edit mode, an index out of range, no record, or an item without a field. On false,
// ValidInfo describes the failure, but the caller must still set page and item index.
bool TTitelNote::ValidateEditItem(int ControlIndex, QString& NormText)
{
    NormText.clear();
    if (!InEditMode || ControlIndex < 0 || ControlIndex >= int(FControls.size()) || !PrepareWorkRecord())
        return true;
    const TBoundControl& bound = FControls[size_t(ControlIndex)];
    QString text = textOf(bound.Control);
    const auto* dateEdit = qobject_cast<const TKolvexMaskDateEdit*>(bound.Control.data());
    const double date = dateEdit ? dateEdit->Date() : 0;
    // A date edit whose text yields no date is checked as an empty field.
    if (dateEdit && date == 0)
        text.clear();
    ValidInfo.Clear();
    ValidInfo.FieldIndex = FieldIndexOf(bound.Item);
    if (ValidInfo.FieldIndex < 0)
        return true;
    // The date edit has already turned the text into a date, so the check of the date text is
    // switched off.
    if (date != 0)
        ValidInfo.CheckDateControlText = false;
    QString content = text;
    MaskEditTable->Edit_ValidateFieldContent(WorkRecord(), ValidInfo, content);
    const bool valid = ValidInfo.IsValid;
    // Only a valid, non-empty entry of a TVQK_SingleNorm field is handed back. An empty NormText
    // therefore tells the caller to leave the control's text as it is.
    if (valid && bound.Item->EditFieldDef && bound.Item->EditFieldDef->DictionaryInputType() == TVQK_SingleNorm
        && !content.isEmpty())
        NormText = content;
    return valid;
}

// Stops at the first failing control, in the order of FControls. A page that is not available, and
// items that cannot be edited, count as valid.
bool TTitelNote::ValidatePage(int PageIndex)
{
    ValidInfo.Clear();
    if (!InEditMode || !InputMask)
        return true;
    const TKClass_MaskPage* page = InputMask->GetMaskPages()->Page(PageIndex);
    if (!page || !page->MaskPageAvail)
        return true;
    for (int i = 0; i < int(FControls.size()); ++i) {
        const TBoundControl& bound = FControls[size_t(i)];
        if (bound.PageIndex != PageIndex || !CanEditItem(bound.Item))
            continue;
        QString normalised;
        if (!ValidateEditItem(i, normalised)) {
            // Set only after the failure, because ValidateEditItem clears ValidInfo for each
            // control it checks.
            ValidInfo.MaskPageIdx = PageIndex;
            ValidInfo.MaskEntryIdx = bound.ItemIndex;
            return false;
        }
    }
    return true;
}

// The active page goes first, so that a mistake the user can already see is reported before one
// that needs a page change. With page 2 of four active the order is 2, 0, 1, 3. The record as a
// whole is checked only when every page has passed.
bool TTitelNote::ValidateAllPages()
{
    if (!InEditMode)
        return true;
    const int active = currentIndex();
    if (active >= 0 && !ValidatePage(active))
        return false;
    for (int p = 0; p < count(); ++p) {
        if (p != active && !ValidatePage(p))
            return false;
    }
    return ValidateWholeRecord();
}

// Runs the table's check and then the object's, both limited to the fields of enabled controls.
// Without data the record counts as valid.
bool TTitelNote::ValidateWholeRecord()
{
    ValidInfo.Clear();
    if (!PrepareWorkRecord())
        return true;
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (const TBoundControl& bound : FControls) {
        const qint32 field = FieldIndexOf(bound.Item);
        if (field >= 0 && bound.Control && bound.Control->isEnabled())
            fields->AddNotExistingID(quint32(field));
    }
    // A failure counts only when its field has an enabled control in the mask.
    auto locate = [this]() {
        const TKClass_FieldDefs* defs = MaskEditTable->GetFieldDefs();
        // The index is tested against the field list first; a failure without a usable field gives
        // an empty name, which matches no control.
        const QString name = ValidInfo.FieldIndex >= 0 && ValidInfo.FieldIndex < defs->Count()
                               ? defs->GetFieldDef(ValidInfo.FieldIndex)->Field_Name()
                               : QString();
        for (const TBoundControl& bound : FControls) {
            if (bound.Control && bound.Control->isEnabled() && !name.isEmpty()
                && bound.Item->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
                // The first matching control in the order of FControls gets the error, even when
                // the field appears on several pages.
                ValidInfo.MaskPageIdx = bound.PageIndex;
                ValidInfo.MaskEntryIdx = bound.ItemIndex;
                return true;
            }
        }
        return false;
    };
    MaskEditTable->EDIT_ValidateRecordContent(WorkRecord(), fields.get(), ValidInfo);
    if (!ValidInfo.IsValid) {
        if (locate())
            return false;
        // The failure belongs to no enabled control, so it is dropped and the object's check
        // starts from a cleared ValidInfo.
        ValidInfo.Clear();
    }
    if (KolvexObject) {
        KolvexObject->Edit_ValidateRecordContent(WorkRecord(), fields.get(), ValidInfo);
        if (!ValidInfo.IsValid) {
            if (locate())
                return false;
            ValidInfo.Clear();
        }
    }
    return true;
}

// Checks and stores the field that has the focus without moving the focus. Unlike ControlLeft it
// stores even when the field is not marked as modified, and it shows a failure at once.
bool TTitelNote::ValidateFocusedField()
{
    const int index = FocusedControlIndex();
    if (!InEditMode || index < 0)
        return true;
    QString normalised;
    if (ValidateEditItem(index, normalised)) {
        if (!normalised.isEmpty()) {
            const bool wasInSet = InSetDataToControls;
            // Marks the new text as written by the notebook rather than typed by the user.
            InSetDataToControls = true;
            if (auto* edit = qobject_cast<QLineEdit*>(FControls[size_t(index)].Control.data()))
                edit->setText(normalised);
            InSetDataToControls = wasInSet;
        }
        StoreEditItem(index, false);
        AdHocChange();
        return true;
    }
    ValidInfo.MaskEntryIdx = FControls[size_t(index)].ItemIndex;
    ValidInfo.MaskPageIdx = currentIndex();
    ShowErrorFieldAndMsg();
    return false;
}

// The index must be valid; it is not tested here. With SkipValidation set or a message on screen
// the check is left out, but a modified value is still stored.
bool TTitelNote::ControlLeft(int controlIndex)
{
    TBoundControl& bound = FControls[size_t(controlIndex)];
    if (!SkipValidation && !FInShowMessage && InEditMode) {
        QString normalised;
        if (!ValidateEditItem(controlIndex, normalised)) {
            ValidInfo.MaskEntryIdx = bound.ItemIndex;
            ValidInfo.MaskPageIdx = bound.PageIndex;
            // One deferred call is enough; further failures before it runs only update ValidInfo,
            // which the call reads when it runs.
            if (!FPendingControlError) {
                FPendingControlError = true;
                QTimer::singleShot(0, this, [this, controlIndex] {
                    FPendingControlError = false;
                    // No timer means no recent message, so the full report follows. While the
                    // timer exists, only the focus and the selection are restored.
                    if (!FSyntaxMessageTimer) {
                        ShowErrorFieldAndMsg();
                        return;
                    }
                    const TBoundControl& failed = FControls[size_t(controlIndex)];
                    if (failed.Control && failed.Control->isVisible() && failed.Control->isEnabled()) {
                        const bool wasSkipping = SkipValidation;
                        // Giving the focus back takes it from another control, which must not be
                        // checked in turn.
                        SkipValidation = true;
                        failed.Control->setFocus(Qt::OtherFocusReason);
                        selectIn(failed.Control, ValidInfo.ErrorStart, ValidInfo.ErrorLength);
                        SkipValidation = wasSkipping;
                    }
                });
            }
            return false;
        }
        if (!normalised.isEmpty()) {
            const bool wasInSet = InSetDataToControls;
            InSetDataToControls = true;
            if (auto* edit = qobject_cast<QLineEdit*>(bound.Control.data()))
                edit->setText(normalised);
            InSetDataToControls = wasInSet;
            // Without this mark the normalised text would stand in the control but not reach the
            // record when the user had typed nothing.
            bound.Modified = true;
        }
    }
    // Cleared before storing, so that leaving the field again without a change stores nothing.
    if (bound.Modified) {
        bound.Modified = false;
        StoreEditItem(controlIndex, false);
        AdHocChange();
    }
    return true;
}

// Returns false to keep the current page. Only that page is checked, not the one to be opened.
bool TTitelNote::PageChanging(int newIndex)
{
    Q_UNUSED(newIndex);
    if (InCreateTabs || !InEditMode || SkipValidation)
        return true;
    bool valid = true;
    {
        // The block ends the guard right after the check, so that the message and the storing
        // below run without it.
        const TKSuppressRequiredCheckGuard requiredFieldsPass;
        valid = ValidatePage(currentIndex());
    }
    if (!valid) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // The focused field goes with its page: store it now, and let its focus go without a
    // second check.
    const int focused = FocusedControlIndex();
    if (focused >= 0) {
        TBoundControl& bound = FControls[size_t(focused)];
        if (bound.Modified) {
            bound.Modified = false;
            StoreEditItem(focused, false);
            AdHocChange();
        }
        const bool wasSkipping = SkipValidation;
        SkipValidation = true;
        if (bound.Control)
            bound.Control->clearFocus();
        SkipValidation = wasSkipping;
    }
    return true;
}

// True means a failure was found and ValidInfo is ready for ShowErrorFieldAndMsg; nothing is shown
// here.
bool TTitelNote::HasSyntaxMsg(TSV_CheckSyntaxDest CheckDest)
{
    if (!InEditMode)
        return false;
    const int focused = FocusedControlIndex();
    // The focused field may hold text that is not stored yet, and the record check should see it.
    if (focused >= 0)
        StoreEditItem(focused, false);
    switch (EdType) {
    case MSKEdSCH: {
        if (!MaskIsEmpty())
            return !ValidateAllPages();
        // An empty mask is accepted only for the last record. With five records, FActDS 3 gives
        // message 1858, while FActDS 5 passes.
        const bool moreLayers =
            KolvexObject && FActDS < KolvexObject->TABLES_GetTypeDependedRecordCount(TableDescriptor, ActLayerID);
        if (!moreLayers)
            return false;
        ValidInfo.Clear();
        ValidInfo.IsValid = false;
        ValidInfo.MaskPageIdx = currentIndex();
        // No single item is at fault; -1 makes ShowErrorFieldAndMsg take the first editable
        // control of the page.
        ValidInfo.MaskEntryIdx = -1;
        ValidInfo.ErrorStart = 0;
        ValidInfo.ErrorLength = 0;
        ValidInfo.LayerValidType = rt_standard;
        ValidInfo.ErrorMessage = MessageText(1858);
        return true;
    }
    case MSKEdSTI: {
        TKClass_Record* source = GetSourceRecord();
        // The move from title to data gets the full check even when the mask is empty.
        if (CheckDest == becsd_svztit2dat || !source || !KolvexObject)
            return !ValidateAllPages();
        if (KolvexObject->TTABS_DetailTabEmpty(18, source) && MaskIsEmpty())
            return false;
        return !ValidateAllPages();
    }
    default: return !ValidateAllPages();
    }
}

// The opposite sense of HasSyntaxMsg: true lets the caller go on. Outside edit mode it returns
// true without the confirmation, even when ShowOK is set.
bool TTitelNote::CheckSyntax(bool ShowOK)
{
    if (!InEditMode)
        return true;
    if (HasSyntaxMsg(becsd_unknown)) {
        ShowErrorFieldAndMsg();
        return false;
    }
    if (ShowOK)
        MsgBoxResOK(1642, 1635, mtInformation);
    return true;
}

// Relies on ValidInfo from the check that has just failed. It brings up the page, focuses the
// control, selects the faulty part and then shows the message; without a matching control it
// returns silently.
void TTitelNote::ShowErrorFieldAndMsg()
{
    if (currentIndex() != ValidInfo.MaskPageIdx) {
        const bool wasSkipping = SkipValidation;
        // Otherwise PageChanging would check the page being left and could refuse the switch.
        SkipValidation = true;
        SelectPage(ValidInfo.MaskPageIdx);
        SkipValidation = wasSkipping;
    }
    const int page = currentIndex();
    int controlIndex = -1;
    if (ValidInfo.MaskEntryIdx == -1) {
        controlIndex = FirstEditIndex(page);
    } else {
        const TKClass_MaskPage* maskPage = InputMask ? InputMask->GetMaskPages()->Page(page) : nullptr;
        const TKClass_MaskItems* items = maskPage ? maskPage->GetMaskItems() : nullptr;
        if (!items || ValidInfo.MaskEntryIdx < 0 || ValidInfo.MaskEntryIdx >= items->Count())
            return;
        for (int i = 0; i < int(FControls.size()); ++i) {
            if (FControls[size_t(i)].PageIndex == page && FControls[size_t(i)].ItemIndex == ValidInfo.MaskEntryIdx)
                controlIndex = i;
        }
    }
    if (controlIndex < 0)
        return;
    const TBoundControl& bound = FControls[size_t(controlIndex)];
    QWidget* control = bound.Control;
    if (!control)
        return;
    if (control->isVisibleTo(window()) && control->isEnabled()) {
        const bool wasSkipping = SkipValidation;
        SkipValidation = true;
        control->setFocus(Qt::OtherFocusReason);
        selectIn(control, ValidInfo.ErrorStart, ValidInfo.ErrorLength);
        SkipValidation = wasSkipping;
    }
    // The dialog takes the focus from the control; with this flag set, ControlLeft does not check
    // the field again and raise a second message.
    FInShowMessage = true;
    {
        const auto shown = qScopeGuard([this] { FInShowMessage = false; });
        // Any type other than rt_standard opens the input tree with the item's short help as
        // title; rt_standard shows the plain error text.
        if (ValidInfo.LayerValidType != rt_standard) {
            const QString title = UnitText(bound.Item->ShortHelp());
            if (IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs())
                dialogs->ShowSep3InputTreeDialog(ValidInfo, title);
            else
                ::ShowSep3InputTreeDialog(ValidInfo, title);
        } else {
            MsgBoxOK(ValidInfo.ErrorMessage, MessageText(1635), mtError);
        }
    }
    StartSyntaxMessageTimer();
}

// The timer's existence is itself the sign that a message was shown recently. A new message
// restarts the 500 ms: shown at 0 and again at 300, the period ends at 800.
void TTitelNote::StartSyntaxMessageTimer()
{
    if (!FSyntaxMessageTimer) {
        FSyntaxMessageTimer = new QTimer(this);
        FSyntaxMessageTimer->setSingleShot(true);
        connect(FSyntaxMessageTimer, &QTimer::timeout, this, [this] {
            // The timer is inside its own signal here, so it is deleted later, while the pointer
            // is cleared at once to end the quiet period.
            FSyntaxMessageTimer->deleteLater();
            FSyntaxMessageTimer = nullptr;
        });
    }
    FSyntaxMessageTimer->setInterval(500);
    FSyntaxMessageTimer->start();
}

void TTitelNote::GetExtendedValidationInfo(TKClass_Table* table, TKClass_Record* record, TTK_ValidInfo& info)
{
    Q_UNUSED(table);
    // Both bounds stay 0 unless a layer record of kind MSKEdSCH is edited.
    info.LayerTop = 0;
    info.LayerBottom = 0;
    if (EdType == MSKEdSCH && KolvexObject) {
        if (const TKClass_Record* source = GetSourceRecord())
            KolvexObject->LAYERS_GetLayerBegEnd(TableDescriptor, source, info.LayerTop, info.LayerBottom);
    }
    info.LayerSubLayer = ActLayerID != -1;
    if (KolvexObject && record) {
        QString className;
        QString groupName;
        // The object returns a class and a group, but only the class goes into the info.
        KolvexObject->Edit_GetDictionaryRestriction(record, info.FieldIndex, UGLClassData, className, groupName);
        info.DictionaryClass = className;
    }
}

// Shows the dictionary tree for the text of the focused field. Outside edit mode, or when the
// field is empty or has no such dictionary, the hint appears if the caller asked for it.
void TTitelNote::SEP3Tree(bool ShowHintMsg)
{
    const int index = FocusedControlIndex();
    if (InEditMode && index >= 0) {
        const TBoundControl& bound = FControls[size_t(index)];
        const QString text = textOf(bound.Control);
        if (bound.Item->ValidationType() == VDictV && !text.isEmpty() && bound.Item->SEPDictionary) {
            const QString dictionary = bound.Item->EditFieldDef->Field_Dic();
            if (IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs())
                dialogs->ShowSep3TextTreeDialog(dictionary, text);
            else
                ::ShowSep3TextTreeDialog(dictionary, text);
            return;
        }
    }
    if (ShowHintMsg)
        MsgBoxResOK(4049, 4048, mtInformation);
}
