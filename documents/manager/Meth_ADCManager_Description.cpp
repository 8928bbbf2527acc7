// The document manager's description page: the selected document's description record in the
// input mask of its description table, stored on leaving (with a question) or by Apply.
#include "documents/manager/Meth_ADCManager.h"

#include "config/TK_Mask.h"
#include "core/messages/KolvexMessages.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace Meth_ADCManager_Description_impl {
namespace {

// Shows the selected document's description record in an editor built from the input mask of its
// table, and writes the edits back to the database. BuildDescriptionEditor makes an editor only
// when document, record, database, table name and mask are all there. StoreDescription carries the
// edits back, with a question or, from the Apply button, without one. Editor and document work on
// the same record, whose state decides whether anything is written.
constexpr quint16 kMsgSaveChanges = 1685;
constexpr quint16 kMsgDescription = 2877;

} // namespace
} // namespace Meth_ADCManager_Description_impl

void TADCMan::FreeDescriptionEditor()
{
    // Deleting a null editor does nothing, so this may run before an editor was ever built; the
    // pointer is reset because the other methods test it.
    delete EditNote;
    EditNote = nullptr;
    LBMaskName->clear();
}

void TADCMan::BuildDescriptionEditor()
{
    FreeDescriptionEditor();
    TADCObject* document = SelectedDocument();
    TKClass_Record* record = document ? document->ADC_DESCRecord() : nullptr;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    if (!record || !TheDatabase || !registration)
        return;
    TKClass_TableStructure* structure = document->ADC_DESCTable->GetTableStructure();
    const QString table = structure && structure->Description() ? structure->Description()->Tab_Desc() : QString();
    if (table.isEmpty())
        return;
    TheDatabase->DatabaseOTD().LoadObjectTypeDictionaries(TheDatabase, document->ADC_DESC, false);
    TKolvexSharedMask mask = registration->LoadKolvexMask(table);
    if (!mask)
        return;
    // isHidden asks about the button alone; isVisible would also be false while a parent of the
    // button is not shown, and the editor would then come up read-only.
    const bool editable = !BTUeb->isHidden() && BTUeb->isEnabled();
    EditNote = TTitelNote::CreateKolvexPanelDS(EditPanel, structure, record, table, mask, editable, false);
    EditPanel->layout()->addWidget(EditNote);
    LBMaskName->setText(mask->GetPVString(TKClass_Mask::PropTableDescriptor));
}

bool TADCMan::StoreDescription(bool Ask)
{
    using namespace Meth_ADCManager_Description_impl;
    // 1.
    if (PreviewPage->currentWidget() != TabData || !EditNote)
        return true;
    // 2.
    if (!EditNote->CheckSyntax(false))
        return false;
    // 3.
    TADCObject* document = SelectedDocument();
    TKClass_Record* record = document ? document->ADC_DESCRecord() : nullptr;
    if (!record || !TheDatabase)
        return true;
    // 4.
    EditNote->PostDataEdit();
    // Posting moves the edits into the record, so its state can be tested only now; any state but
    // trst_update means there is nothing to store.
    if (record->RecordState() != trst_update)
        return true;
    // 5.
    if (Ask && MsgBoxResAsk(kMsgSaveChanges, kMsgDescription, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return true;
    // 6.
    try {
        TheDatabase->DOCUMENTS_HandleDescription(tecmd_update, *document);
        // Reached only after a successful write; after a failed one the record stays trst_update
        // and the next attempt writes it again.
        record->SetRecordState(trst_read);
    } catch (...) {
        HandleCurrentException(this);
        return false;
    }
    return true;
}

void TADCMan::BTUebClick()
{
    StoreDescription(false);
}

bool TADCMan::PreviewKeyDown(QKeyEvent* event)
{
    if (TKolvexMethodForm::PreviewKeyDown(event))
        return true;
    if (PreviewPage->currentWidget() != TabData || !EditNote || EditNote->isAncestorOf(QApplication::focusWidget()))
        return false;
    // The editor gets the key in a variable of its own, which comes back as 0 when the editor has
    // used it.
    int key = event->key();
    EditNote->KeyDown(key, event->modifiers());
    return key == 0;
}
