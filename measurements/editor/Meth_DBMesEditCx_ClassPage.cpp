// The measurement editor's class page: a data type whose records hold a stored grain-size
// analysis (class XML in GRZRESULT) is edited in a class panel in place of a grid.

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "db/project/PJ_TC.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "lab/TK_GrainConfiguration.h"
#include "lab/TK_GrainMain.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace {

// CreateResFmt fills the patterns in BuildClassPage in the order of the list it is given: the file
// name for the first one, the table name and then the field name for the second.
constexpr quint16 kClassMsgConfigFile = 5811;       // "The configuration file %s does not exists or is corrupt."
constexpr quint16 kClassMsgTableStructure = 1919;   // "The structural definition of the table %s (%s) is incorrect."
constexpr int kClassPropertyPanelWidth = 250;

// The string is built on the first call and the same reference is returned afterwards.
// BuildClassPage reads and SaveClassRecord writes the analysis through this one name, so the two
// cannot drift apart.
const QString& ResultField()
{
    static const QString name = u"GRZRESULT"_s;
    return name;
}

// Unlike GRZRESULT, this field is optional: SaveClassRecord fills it where the table has it and
// skips it otherwise.
const QString& SoilField()
{
    static const QString name = u"GRZSOIL"_s;
    return name;
}

}   // namespace

// The analysis object itself is the flag. BuildClassPage sets it once its checks have passed and
// ReleaseClassPage clears it, so no second state has to be kept in step.
bool TMES_Editor::IsClassPage() const
{
    return FGrainMain != nullptr;
}

// Gives null both when there is no analysis and when the held object is of another class. The
// caller borrows the pointer; FGrainMain keeps the ownership.
TKClass_GrainMain* TMES_Editor::GrainMain() const
{
    return dynamic_cast<TKClass_GrainMain*>(FGrainMain.get());
}

TKolvexClassEditPanel* TMES_Editor::ClassEditPanel() const
{
    return FEditClass;
}

// Checks the configuration and the table first, then obtains the analysis, takes its backup and
// puts the panel into the page. It reports failure by throwing, which ShowClassPage turns into a
// message.
void TMES_Editor::BuildClassPage(TMES_EditorPage& Page, TKClass_MesdataDataType& Holder)
{
    // The former page goes before the checks, so a check that throws leaves the editor without a
    // class page and IsClassPage() answers false.
    ReleaseClassPage();
    // A configuration read at start from a damaged file counts as missing.
    const QString file = GrainConfigurationFileName();
    const TKClass_GrainConfiguration* configuration = KolvexGrainConfiguration();
    // A null configuration passes this test as long as the file exists; one that is present must
    // have been loaded from the file.
    if (file.isEmpty() || !QFileInfo(file).isFile() || (configuration && !configuration->LoadedFromFile))
        throw EKolvexError::CreateResFmt(kClassMsgConfigFile, {file});
    TKClass_Table* table = Holder.DatTypTable();
    // A missing table and a missing field both end up as -1 and share the error below.
    const qint32 resultField = table ? table->GetFieldDefs()->FindFieldIndex(ResultField()) : -1;
    if (resultField < 0) {
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        // Without a table there is no description to take the name from, so the data type's name
        // fills the message.
        const QString tableName = structure ? structure->Description()->Tab_Name() : Page.DataType->Name();
        throw EKolvexError::CreateResFmt(kClassMsgTableStructure, {tableName, ResultField()});
    }
    try {
        // The holder may supply the analysis itself. If what it returns is null or of another
        // class, a new analysis is created and read from the first record's text.
        TKOwned<TK_Kolvex> analysis = Holder.KolvexClassNeeded(resultField);
        if (!dynamic_cast<TKClass_GrainMain*>(analysis.get())) {
            analysis = TK_Kolvex::CreateRoot<TKClass_GrainMain>();
            // A stored text that holds no analysis is refused with the reader's error rather than
            // shown (and later saved) as an empty analysis.
            const QString text = table->GetRecordCount() > 0 ? table->GetRecord(0)->GetValue(resultField) : QString();
            // No record, an empty text and a text of blanks alike leave the new analysis empty,
            // which is the normal start of a measurement not yet entered.
            if (!text.trimmed().isEmpty())
                analysis->LoadFromClassXMLString(text);
        }
        FGrainMain = std::move(analysis);
        // Taken before the panel is connected, so it holds the state without user changes.
        // SaveClassRecord compares with it to decide whether there is anything to write.
        FGrainMainBackup = FGrainMain->CreateCopy();

        auto* panel = new TKolvexClassEditPanel(Page.MesValuePanel);
        panel->setObjectName(u"EditClass"_s);
        FEditClass = panel;
        auto* layout = static_cast<QBoxLayout*>(Page.MesValuePanel->layout());
        // A leading spacer would share the height with the panel. takeAt() hands the item over to
        // the caller, hence the delete.
        if (QLayoutItem* spacer = layout->itemAt(0); spacer && spacer->spacerItem())
            delete layout->takeAt(0);
        layout->insertWidget(0, panel, 1);
        Page.StfGroups->hide();
        // One flag feeds both the property options and the panel's edit mode, so a read-only page
        // shows its values as disabled even while the editor is in edit mode.
        const bool editing = IsInEditMode() && !IsReadOnlyPage();
        panel->InitLink(this, KolvexGClassPropertyChangeMessage(), true);
        panel->PrepareEditOptions(editing ? TPropertyEditOptions() : TPropertyEditOptions(tprop_ShowDisabled));
        // The panel works on the object FGrainMain owns. This is why ReleaseClassPage cuts the
        // connection before it frees the analysis.
        panel->InitClassConnection(FGrainMain.get());
        panel->SetPropertyPanelWidth(kClassPropertyPanelWidth);
        panel->SetEditMode(editing);
        ConnectEditButtons();
        Page.ShowWithGrid(true);
    } catch (...) {
        // Removes whatever was already built, the panel included, so a half-finished page is never
        // taken for a class page.
        ReleaseClassPage();
        throw;
    }
}

void TMES_Editor::ShowClassPage(TMES_EditorPage& Page, TKClass_MesdataDataType& Holder)
{
    try {
        BuildClassPage(Page, Holder);
    } catch (const std::exception& e) {
        Page.ShowWithGrid(false, QString());
        ShowExceptionDefault(this, e);
    }
}

// The order matters: first the panel lets go of the analysis, then the panel is deleted, and last
// the analysis and its backup are freed. With nothing built the call has no effect.
void TMES_Editor::ReleaseClassPage()
{
    if (FEditClass) {
        FEditClass->ClearClassConnection();
        delete FEditClass.data();
    }
    FEditClass = nullptr;
    FGrainMain.reset();
    FGrainMainBackup.reset();
}

void TMES_Editor::SaveClassRecord()
{
    TKClass_GrainMain* analysis = GrainMain();
    // An analysis equal to its backup is not written. As the backup is renewed after a successful
    // write, saving twice in a row writes once.
    if (!analysis || !FGrainMainBackup || analysis->Compare_ClassIdenticalWith(FGrainMainBackup.get()))
        return;
    TMES_EditorPage* page = ActivePage();
    TKClass_MeasurementDataType* type = page ? page->DataType : nullptr;
    TKClass_MesdataDataType* holder = type && FMesdataData ? FMesdataData->FindMesdataDataType(type->Code()) : nullptr;
    // A holder that is not loaded is refused, because a record count of zero is taken below as the
    // sign for an insert.
    TKClass_Table* table = holder && holder->StateLoaded() ? holder->DatTypTable() : nullptr;
    if (!table || !FDatabase || !FCurrentKnoten || FCurrentKnoten->GetKOMNodeKind() != komnk_MesPoint)
        return;
    TKClass_Record* record = nullptr;
    TExeCmdAction action = tecmd_update;
    // The page works with one record: an empty table gets a new one, otherwise record 0 is
    // updated.
    const bool append = table->GetRecordCount() == 0;
    if (append) {
        record = table->AppendRecord();
        // The key fields are set by position and only for a new record; an existing one keeps the
        // values it was stored with.
        record->SetValue(0, FCurrentKnoten->INV_ID());
        TKClass_MESEditInvType* entry = SelectedInvType();
        record->SetValue(1, entry ? entry->InvType() : QString());
        record->SetValue(3, FCurrentKnoten->UserClassName());
        record->SetValueDate(4, CurrentDateTimeValue());
        action = tecmd_insert;
    } else {
        record = table->GetRecord(0);
    }
    const TKClass_FieldDefs* defs = table->GetFieldDefs();
    if (const qint32 field = defs->FindFieldIndex(ResultField()); field >= 0)
        record->SetValue(field, analysis->SaveToClassXMLString());
    if (const qint32 field = defs->FindFieldIndex(SoilField()); field >= 0)
        record->SetValue(field, analysis->SoilName());
    try {
        FDatabase->MEASUREMENTS_RecordAction(*type, *record, action, {});
    } catch (...) {
        // A failed insert leaves no record behind that the database does not hold.
        if (append)
            table->DeleteRecord(table->GetRecordCount() - 1);
        // Leaves before the backup is renewed, so the analysis still counts as changed and the
        // next save tries again.
        throw;
    }
    // What is stored now is what a later change and an undo compare with.
    FGrainMainBackup = analysis->CreateCopy();
}

// Deletes the stored record, empties the table and rebuilds the page, which then starts with an
// empty analysis. Outside edit mode or on a read-only page it does nothing.
void TMES_Editor::DeleteClassRecord()
{
    TMES_EditorPage* page = ActivePage();
    if (!IsClassPage() || !page || !FDatabase || !IsInEditMode() || IsReadOnlyPage())
        return;
    TKClass_MesdataDataType* holder = FMesdataData ? FMesdataData->FindMesdataDataType(page->DataType->Code()) : nullptr;
    TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
    if (!table || table->GetRecordCount() == 0)
        return;
    try {
        // The database goes first: if it refuses, the error is shown and both the table and the
        // page stay as they were.
        FDatabase->MEASUREMENTS_RecordAction(*page->DataType, *table->GetRecord(0), tecmd_delete, {});
    } catch (const std::exception& e) {
        ShowExceptionDefault(this, e);
        return;
    }
    while (table->GetRecordCount() > 0)
        table->DeleteRecord(table->GetRecordCount() - 1);
    // The panel still shows the deleted analysis, so the page is released and activated again at
    // the same index.
    const int index = FEditorPages->currentIndex();
    ReleasePage(index);
    ActivatePage(index);
}
