/*
 * Moves the editor between the tables of a well, the versions of its design, the casing tabs and
 * the two pumping pages, and fills a well with a construction taken from another object. The
 * commands share one order: pending input goes to the object first, then the state changes, and
 * the display is rebuilt after that. WellTableNeeded is the centre, turning the table name kept in
 * the input mask registration into ASBActTabType and a table. ActASBVersion, ASBTitDSNr and
 * ASBNoteDSNr carry the chosen version and records from one call to the next.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "layers/editor/BaseEdit_DialogCalls.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_Record.h"
#include "tables/TK_Tables.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QAbstractButton>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTabBar>

namespace MethBaseEditWell_impl {
namespace {

// The well table buttons by table type.
struct TWellButton {
    int TableType;
    int Tag;
};
// The tags do not follow the type numbers: type 15 sits between 4 and 5, and type 8 comes before
// 7. A tag can therefore be looked up here but not calculated.
constexpr TWellButton kWellButtons[] = {{3, 160}, {4, 161}, {15, 162}, {5, 163}, {6, 164}, {8, 165}, {7, 166}};

} // namespace
} // namespace MethBaseEditWell_impl

bool TBAS_EDITOR::WellTableInMask() const
{
    return ASBActTabType == 3 || ASBActTabType == 8;
}

void TBAS_EDITOR::SetWellTableButton(qint32 TableType)
{
    // A type without a row, such as 0, leaves the buttons as they are.
    for (const auto& button : MethBaseEditWell_impl::kWellButtons) {
        if (button.TableType == TableType)
            SetToolDown(button.Tag, true);
    }
}

// Besides returning the table, this sets ASBActTabType, which the rest of the editor reads.
// CasingIndex counts from 0 and matters for type 6 only.
TKClass_Table* TBAS_EDITOR::WellTableNeeded(qint32 CasingIndex)
{
    if (!KolvexObject)
        return nullptr;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    const QString table = registration ? registration->LastUsedWellTable : QString();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    // 1. and 2.
    ASBActTabType = definitions ? definitions->TableStructureTypeByDescriptorExt(table, GetObjectTypeDescriptor()) : 0;
    // Type 0 means that the name gave no table type for this object type, or that there are no
    // definitions.
    if (ASBActTabType == 0)
        return nullptr;
    // Type 6 has one table per casing in RTTabs. With three casings the indexes 0 to 2 give a
    // table, and others give null.
    if (ASBActTabType == 6) {
        const TKClass_Tables* casings = KolvexObject->RTTabs.get();
        return casings && CasingIndex >= 0 && CasingIndex < casings->Count() ? casings->Table(CasingIndex) : nullptr;
    }
    // 3.
    if (ASBActTabType == 3 && KolvexObject->WELL_HasVersions()) {
        // -1 stands for no version chosen yet.
        if (ActASBVersion == -1)
            ActASBVersion = KolvexObject->TTABS_GetFirstVersion(vttps_WellDesign);
        return WellVersionTable(ASBTitDSNr);
    }
    TKClass_Table* result = KolvexObject->TABLES_TableNeeded(table);
    if (result && ASBActTabType == 3) {
        // An empty table gets its first record here, so that record number 1 set below exists.
        if (result->GetRecordCount() == 0)
            result->AppendObjectRecord(true);
        ASBNoteDSNr = 1;
    }
    return result;
}

// Creates the table for ActASBVersion and writes the title record back through TitleRecord, raised
// by one, so 0 from the call becomes 1. Without an object or versions TitleRecord stays untouched,
// but ActASBVersion may already have moved from -1 to 1.
TKClass_Table* TBAS_EDITOR::WellVersionTable(qint32& TitleRecord)
{
    if (ActASBVersion == -1)
        ActASBVersion = 1;
    if (!KolvexObject || !KolvexObject->WELL_HasVersions())
        return nullptr;
    qsizetype titleRecord = TitleRecord;
    TKClass_Table* table = KolvexObject->TTABS_CreateNewVersion(vttps_WellDesign, ActASBVersion, titleRecord);
    TitleRecord = qint32(titleRecord) + 1;
    return table;
}

// ---- The well page's commands.

void TBAS_EDITOR::SwitchWellTable(qint32 TableType)
{
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions();
    if (!registration || !definitions)
        return;
    // 1.
    const QString descriptor =
        definitions->TableStructureDescByType(quint16(TableType), false, -1, GetObjectTypeDescriptor());
    // Choosing the table already in use does nothing, so its input stays on screen.
    if (descriptor.isEmpty() || descriptor.compare(registration->LastUsedWellTable, Qt::CaseInsensitive) == 0)
        return;
    // 2.
    if (!CanChangeNode(true)) {
        // The switch was refused, so the button of the table still in use is marked again.
        SetWellTableButton(ASBActTabType);
        return;
    }
    // 3.
    {
        // Clears the flag when the block is left, also when storing the input throws.
        struct TClear {
            bool& Flag;
            ~TClear() { Flag = false; }
        } clear{ClearAfterUpdate};
        ClearAfterUpdate = true;
        if (InEditMode)
            UpdateObjFromMethod();
        else
            KolvexObject->TABLES_DeleteLastEmptyRecord(registration->LastUsedWellTable, -1);
    }
    // 4.
    ClearMethod();
    // WellTableNeeded reads this name, so it must be set before that call, and after the block
    // above, which still needs the old table.
    registration->LastUsedWellTable = descriptor;
    SetWellTableButton(TableType);
    TKClass_Table* table = WellTableNeeded(0);
    // 5.
    if (table) {
        bool show = true;
        // The type 8 table opens at the record of ASBActInvID. The index counts from 0 and
        // ASBNoteDSNr from 1, so index 4 gives 5; without a match it becomes 0 and nothing is
        // shown.
        if (ASBActTabType == 8) {
            qsizetype index = -1;
            show = !ASBActInvID.isEmpty() && table->FindRecordByINVID(ASBActInvID, index) && index >= 0;
            ASBNoteDSNr = show ? qint32(index + 1) : 0;
        } else if (ASBActTabType == 3) {
            if (KolvexObject->WELL_HasVersions()) {
                ASBNoteDSNr = ASBTitDSNr;
            } else {
                if (table->GetRecordCount() == 0)
                    table->AppendObjectRecord(true);
                ASBNoteDSNr = 1;
            }
        }
        if (show)
            ShowActEditor(1);
    }
    SetControlStatus();
}

void TBAS_EDITOR::GotoWellVersion(qint32 Navigation)
{
    if (!KolvexObject)
        return;
    // 1.
    const TKClass_Table* versions = KolvexObject->TABLES_FindTable(QStringLiteral("$%ABST"));
    if (!versions)
        return;
    // 2.
    qsizetype number = 0;
    // 0 is the first version, 1 the last, 2 and 3 are one back and one forward from ASBNoteDSNr.
    // Going back from record 1 gives 0, which the range check below rejects.
    switch (Navigation) {
    case 0: number = 1; break;
    case 1: number = versions->GetRecordCount(); break;
    case 2: number = ASBNoteDSNr - 1; break;
    case 3: number = ASBNoteDSNr + 1; break;
    default: return;
    }
    if (number < 1 || number > versions->GetRecordCount())
        return;
    // 3.
    bool ok = false;
    const qint32 version =
        versions->GetRecord(number - 1)->GetValue(KolvexObject->TTABS_GetWELLVersionFld()).toInt(&ok);
    if (!ok || version == -1)
        return;
    // 4.
    if (InEditMode)
        UpdateObjFromMethod();
    // WellVersionTable reads ActASBVersion, so the new version is set first and put back if no
    // table results. The local copy keeps ASBTitDSNr unchanged in that case.
    const qint32 previous = ActASBVersion;
    ActASBVersion = version;
    qint32 titleRecord = ASBTitDSNr;
    if (!WellVersionTable(titleRecord))
        ActASBVersion = previous;
    else
        ASBTitDSNr = titleRecord;
}

void TBAS_EDITOR::SetTourTab(qint32 Tab)
{
    if (!TourTabSet || Tab < 0 || Tab >= TourTabSet->count() || Tab == TourTabSet->currentIndex())
        return;
    TourTabSet->setCurrentIndex(Tab);
}

void TBAS_EDITOR::TourTabSetCurrentChanged(int Tab)
{
    // The tab bar has already moved when its signal arrives, so a refusal means going back to
    // TourTabShown. With tab 0 shown and tab 2 refused, the bar returns to 0.
    if (Tab < 0 || Tab == TourTabShown)
        return;
    bool allow = false;
    TourTabSetChange(Tab, allow);
    if (allow) {
        TourTabShown = Tab;
        return;
    }
    // Keeps the step back from being signalled as another tab change.
    const QSignalBlocker blocker(TourTabSet);
    TourTabSet->setCurrentIndex(TourTabShown);
}

qint32 TBAS_EDITOR::TourTabSetGetImageIndex(qint32 Tab) const
{
    if (!KolvexObject || !EditGrid || ASBActTabType != 6 || !KolvexObject->RTTabs)
        return 0;
    const TKClass_Tables* casings = KolvexObject->RTTabs.get();
    const TKClass_Table* table = Tab >= 0 && Tab < casings->Count() ? casings->Table(Tab) : nullptr;
    if (!table)
        return 0;
    const qsizetype count = table->GetRecordCount();
    // Two or more records count as data unseen, while a single one must hold something.
    return count > 1 || (count == 1 && !table->RecordEmpty(qsizetype(0))) ? 98 : 0;
}

void TBAS_EDITOR::RefreshTourTabImages()
{
    for (int tab = 0; TourTabSet && tab < TourTabSet->count(); ++tab) {
        const qint32 image = TourTabSetGetImageIndex(tab);
        const TKolvexImageList* images = GlobalImageList(kil_GlyphImagesEnabled);
        // The empty icon removes the image from a tab whose table has no data any more.
        TourTabSet->setTabIcon(tab, image && images ? images->Icon(image) : QIcon());
    }
}

void TBAS_EDITOR::TourTabSetChange(qint32 NewTab, bool& AllowChange)
{
    AllowChange = false;
    if (!KolvexObject || KolvexInteraction().ActionRunning() || !CanChangeNode(true))
        return;
    AllowChange = true;
    // The open cell is posted before the grid that holds it is released.
    if (EditGrid)
        EditGrid->PostDataEdit();
    FreeEditGrid();
    if (TKClass_Table* table = WellTableNeeded(NewTab)) {
        ShowTableInGrid(table);
        if (InEditMode && isVisible() && EditGrid)
            EditGrid->BeginDataEdit();
    }
    SetControlStatus();
}

void TBAS_EDITOR::SwitchPumpingPage(bool ToStages)
{
    if (!KolvexObject || KolvexInteraction().ActionRunning())
        return;
    // 1.
    if (ToStages != InHNMTit)
        return;
    constexpr int kTagHNMTIT = 173;
    constexpr int kTagHNMSUB = 174;
    // 2.
    if (!CanChangeNode(true)) {
        SetToolDown(InHNMTit ? kTagHNMTIT : kTagHNMSUB, true);
        return;
    }
    // 3.
    if (InEditMode) {
        struct TClear {
            bool& Flag;
            ~TClear() { Flag = false; }
        } clear{ClearAfterUpdate};
        ClearAfterUpdate = true;
        // Runs before InHNMTit changes, while the flag still matches the page on screen.
        UpdateObjFromMethod();
    }
    // 4.
    InHNMTit = !ToStages;
    ClearMethod();
    ShowActEditor(0);
    SetControlStatus();
}

void TBAS_EDITOR::EditDULPWellConstruction()
{
    if (!KolvexObject || !FCurrentKnoten || !FDatabaseProject || KolvexInteraction().ActionRunning())
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    // The display is released while the dialog works on the same object, and rebuilt from record 1
    // afterwards, with or without a registered dialog.
    ClearMethod();
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    if (calls.ShowMEDROWellConstruction)
        calls.ShowMEDROWellConstruction(KolvexObject, InEditMode);
    ShowActEditor(1);
}

void TBAS_EDITOR::GetWellConstructionFromObject()
{
    if (!EditorActive() || !KolvexObject || !FCurrentKnoten || !FDatabaseProject || KolvexInteraction().ActionRunning())
        return;
    auto* node = ObjectAs<TKOM_Elementar>(FCurrentKnoten);
    if (!node)
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    // Kept so that each way out without a new construction returns to the same record.
    const qint32 record = CurrentRecordNumber();
    bool locked = false;
    // The call also sets locked, which is needed further down even when there is no data to ask
    // about.
    if (KolvexObject->WELL_HasData(locked)
        && KolvexInteraction().Ask(MessageText(3285), MessageText(3282), TMsgDlgButtons{mbYes, mbNo}, mbYes,
                                   mtConfirmation) != mrYes) {
        ShowActEditor(record);
        return;
    }
    const TBaseEditDialogCalls& calls = BaseEditDialogCalls();
    auto* databases = dynamic_cast<TKOMDB_Databases*>(node->GetKnotenOfKind(komnk_Databases));
    TKOwned<TKClass_KolvexObject> source;
    if (calls.ShowGetWellConstructionDialog)
        source = calls.ShowGetWellConstructionDialog(databases, KolvexObject->GetProjectID(), node->LOC_ID());
    if (!source) {
        ShowActEditor(record);
        return;
    }
    // For a locked well the new construction needs its inventory IDs linked first. The source is
    // changed accordingly before it is assigned; without links the well keeps its data.
    if (locked) {
        TStringList links;
        TStringList recids;
        if (!calls.ShowLinkInvidDialog || !calls.ShowLinkInvidDialog(KolvexObject, source.get(), links, recids)) {
            ShowActEditor(record);
            return;
        }
        source->WELL_ChangeInvIds(links, recids);
    }
    ClearMethod();
    KolvexObject->WELL_AssignData(*source);
    source.reset();
    ShowActEditor(1);
}

void TBAS_EDITOR::NavigatePumpingVersion(int Navigation)
{
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note || !KolvexObject)
        return;
    // ActDS counts from 1 and the index from 0: record 3 goes in as 2, and an index of 3 after the
    // call shows record 4.
    qsizetype index = note->ActDS() - 1;
    const qint32 version = KolvexObject->EDIT_NavigateVersion(vttps_Pumping, TEditorNavigation(Navigation), index);
    if (version == -1)
        return;
    if (InEditMode)
        UpdateObjFromMethod();
    ActHNMVersion = version;
    note->SetActDS(int(index) + 1);
    note->ShowActSV(false);
}
