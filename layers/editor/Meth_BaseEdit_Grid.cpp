/*
 * Builds the grid in which one of the object's tables is edited and answers its events.
 * ShowTableInGrid removes the previous grid, docks a new one in the scroll area, connects the
 * callbacks to the GGrid_ handlers and then loads the table. The handlers turn to KolvexObject for
 * dictionary limits, syntax checks and follow-up work on data sequences. The two insert handlers
 * work as a pair: FGridFocusFirstCell is set before the insert and used up after it.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "core/collections/KolvexRegistry.h"
#include "core/util/NumberUtils.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

// GridViewSettingsName appends a table descriptor, which keeps the settings of different tables
// apart.
const QString kBasGridViewSettingsPrefix = QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:");

namespace MethBaseEditGrid_impl {
namespace {

// Returns 0 when the structure or its description is missing, so callers can compare types without
// null tests.
quint16 TableTypeOf(const TKClass_Table& table)
{
    const TKClass_TableStructure* structure = table.GetTableStructure();
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->Tab_Type() : 0;
}

QString DescriptorOf(const TKClass_TableStructure* structure)
{
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? description->Tab_Desc() : QString();
}

} // namespace
} // namespace MethBaseEditGrid_impl

// Tables of types 6, 19 and 23, and of type 11 while the design profile list is not shown, share
// one entry per type: the name uses the descriptor of the structure that TABLES_FindStructure
// returns for the type. Two tables of type 6 therefore get the same name and the same view
// settings. Without an object, or if that descriptor is empty, the table's own descriptor is used.
QString TBAS_EDITOR::GridViewSettingsName(const TKClass_Table& Table) const
{
    using namespace MethBaseEditGrid_impl;
    QString descriptor = DescriptorOf(Table.GetTableStructure());
    const quint16 type = TableTypeOf(Table);
    const bool shared = type == 6 || type == 19 || type == 23 || (type == 11 && !DesignProfileListShown());
    if (shared && KolvexObject) {
        const QString first = DescriptorOf(KolvexObject->TABLES_FindStructure(type));
        if (!first.isEmpty())
            descriptor = first;
    }
    return kBasGridViewSettingsPrefix + descriptor;
}

void TBAS_EDITOR::FreeEditGrid()
{
    // The views are released while the grid is still whole. The member is cleared before the
    // delete, so code that runs during the destruction finds no grid.
    if (TKolvexCxGrid* grid = EditGrid) {
        grid->ReleaseViews();
        EditGrid = nullptr;
        delete grid;
    }
    FreeAndNil(DummyDataSeq);
}

void TBAS_EDITOR::ShowTableInGrid(TKClass_Table* Table)
{
    using namespace MethBaseEditGrid_impl;
    if (!Table)
        return;
    // The old grid has to go before the new one is docked. Its destroyed handler hides TourTabSet
    // and takes it back to the editor, which would undo the new docking if it ran later.
    if (EditGrid) {
        EditGrid->ReleaseViews();
        delete EditGrid;
        EditGrid = nullptr;
    }
    // 1. and 2.
    ScrollWinComponentBorder->hide();
    const TUnitType unitType = ShowImperialUnits() ? tuc_imperial : tuc_metric;
    // 3.
    TKolvexCxGrid* grid = TKolvexCxGrid::CreateKolvex(ScrollWin);
    grid->setObjectName(QStringLiteral("EditGrid"));
    // A stored EditDimension above 0 selects a 9 point font; a missing entry reads as 0 and keeps
    // the grid's own font.
    if (ReadSystemRegistryInteger(kBasEditOptionsKey, kBasEditOptionsSection, QStringLiteral("EditDimension"), 0) > 0) {
        QFont font = grid->font();
        font.setPointSize(9);
        grid->setFont(font);
    }
    EditGrid = grid;
    // 4. The casing tabs dock under the grid.
    QWidget* area = ScrollWin->widget() ? ScrollWin->widget() : ScrollWin;
    auto* layout = qobject_cast<QVBoxLayout*>(area->layout());
    if (!layout) {
        // A widget takes no second layout while it has one, so a layout of another kind is deleted
        // before the new one is installed.
        delete area->layout();
        layout = new QVBoxLayout(area);
    }
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* gridBox = new QWidget(area);
    gridBox->setObjectName(QStringLiteral("EditGridBox"));
    auto* gridLayout = new QVBoxLayout(gridBox);
    grid->setParent(gridBox);
    gridLayout->addWidget(grid);
    // The stretch of 1 gives the spare height to the grid; the tab box is added below without
    // stretch and keeps its own height.
    layout->addWidget(gridBox, 1);
    // The box goes with its grid, but later: while destroyed is being sent the grid is still a
    // child of the box, and deleting the box at once would delete the grid a second time.
    QObject::connect(grid, &QObject::destroyed, gridBox, &QObject::deleteLater);
    if (TableTypeOf(*Table) == 6) {
        // The tab bar docks at the bottom of the area with its own margins, beside the grid's.
        gridLayout->setContentsMargins(3, 3, 1, 3);
        auto* tabBox = new QWidget(area);
        tabBox->setObjectName(QStringLiteral("TourTabBox"));
        auto* tabLayout = new QVBoxLayout(tabBox);
        tabLayout->setContentsMargins(3, 0, 3, 3);
        TourTabSet->setParent(tabBox);
        tabLayout->addWidget(TourTabSet);
        layout->addWidget(tabBox);
        // TourTabSet outlives the grid, so it is moved back to the editor before tabBox is
        // deleted; as a child of the box it would be destroyed too. Passing this as context drops
        // the connection when the editor itself goes.
        QObject::connect(grid, &QObject::destroyed, this, [this, tabBox] {
            TourTabSet->hide();
            TourTabSet->setParent(this);
            delete tabBox;
        });
        TourTabSet->show();
    } else {
        gridLayout->setContentsMargins(3, 3, 3, 3);
    }
    // 5. The events.
    grid->FGGrid_OnCanEditCell = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex,
                                        bool& allow) { GGrid_OnCanEditCell(view, record, fieldIndex, allow); };
    // The callbacks capture a bare this, so the grid must not outlive the editor.
    grid->FGGrid_OnDictionaryRestriction = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex,
                                                  QString& className, QString& groupName) {
        return GGrid_OnDictionaryRestriction(view, record, fieldIndex, className, groupName);
    };
    grid->FGGrid_OnRecordValidate = [this](TKolvexCxTableView* view, TKClass_Record* record, TKClass_IDList*,
                                           TTK_ValidInfo& validInfo) { GGrid_OnRecordValidate(view, record, validInfo); };
    grid->FGGrid_OnFieldContentChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex,
                                                TKClass_IDList*, TKClass_IDList*, QString&) {
        GGrid_OnFieldContentChanged(view, record, fieldIndex);
    };
    grid->FGGrid_OnRecordPost = [this](TKolvexCxTableView* view, TKClass_Record* record,
                                       TKolvexCxGrid_PostType postType) { GGrid_OnRecordPost(view, record, postType); };
    grid->FGGrid_OnFocusedRecordChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex) {
        GGrid_OnFocusedRecordChanged(view, record, fieldIndex);
    };
    grid->FGGrid_OnFocusedItemChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex) {
        GGrid_OnFocusedItemChanged(view, record, fieldIndex);
    };
    grid->FGGrid_OnBeforeInsertRecord = [this](TKolvexCxTableView* view, TKClass_Record* record, bool& allow) {
        GGrid_OnBeforeInsertRecord(view, record, allow);
    };
    grid->FGGrid_OnAfterInsertRecord = [this](TKolvexCxTableView* view, TKClass_Record* record) {
        GGrid_OnAfterInsertRecord(view, record);
    };
    grid->FGGrid_OnAfterDeleteRecord = [this](TKolvexCxTableView*) { GGrid_OnAfterDeleteRecord(); };
    grid->FGGrid_OnDefineLink = [this](TKolvexCxTableView*, TLinkDialogType dialogType, QString& inventoryID,
                                       QString& inventoryIDText) {
        // Only ldt_Child is passed on as true; other dialog types come through as false.
        return SelectLinkObject(dialogType == ldt_Child, inventoryID, inventoryIDText);
    };
    // 6. and 7.
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->SetViewSettingsName(GridViewSettingsName(*Table));
    if (KolvexObject)
        KolvexObject->TABLES_SetGridFldIndexes(Table->GetTableStructure(), view->FieldList());
    // Loading comes after the callbacks, the settings name and the field indexes are set, so they
    // are already in place when the view takes over the table.
    view->Initialize(Table, unitType, true);
    view->SetMultiSelect(true);
    // The controller needs the new view, because the one it had went with the previous grid.
    if (ViewSettings)
        ViewSettings->SetKolvexCxTableView(view);
    // 8.
    ScrollWin->show();
    ScrollWinComponentBorder->show();
    grid->show();
}

void TBAS_EDITOR::GGrid_OnCanEditCell(TKolvexCxTableView*, TKClass_Record*, qint32, bool&)
{
    // Allow stays as the grid set it.
}

bool TBAS_EDITOR::GGrid_OnDictionaryRestriction(TKolvexCxTableView*, TKClass_Record* Record, qint32 FieldIndex,
                                                QString& DClassName, QString& DGroupName)
{
    // Without an object the answer is false and both names stay as they were passed in.
    return KolvexObject
           && KolvexObject->Edit_GetDictionaryRestriction(Record, FieldIndex, QString(), DClassName, DGroupName);
}

void TBAS_EDITOR::GGrid_OnFieldContentChanged(TKolvexCxTableView*, TKClass_Record* Record, qint32)
{
    CheckFilterDetailEditor(Record);
}

void TBAS_EDITOR::GGrid_OnRecordPost(TKolvexCxTableView*, TKClass_Record*, TKolvexCxGrid_PostType)
{
    // Records reach the database when the object is saved.
}

void TBAS_EDITOR::GGrid_OnFocusedRecordChanged(TKolvexCxTableView*, TKClass_Record* Record, qint32)
{
    CheckFilterDetailEditor(Record);
    SetControlText();
}

void TBAS_EDITOR::GGrid_OnFocusedItemChanged(TKolvexCxTableView*, TKClass_Record*, qint32)
{
    SetControlText();
}

void TBAS_EDITOR::GGrid_OnRecordValidate(TKolvexCxTableView* View, TKClass_Record* Record, TTK_ValidInfo& ValidInfo)
{
    const TKClass_Table* table = View ? View->KolvexTable() : nullptr;
    if (!KolvexObject || !table || !Record)
        return;
    const QString descriptor = MethBaseEditGrid_impl::DescriptorOf(table->GetTableStructure());
    // A result of -1 means there is no syntax to check for this table, and ValidInfo stays as the
    // grid passed it.
    if (KolvexObject->SVQ_GetSyntaxKLS(descriptor) == -1)
        return;
    // The message is the verdict: any text makes the record invalid. An empty one leaves IsValid
    // unchanged and does not set it to true, so an earlier refusal stands.
    ValidInfo.ErrorMessage = KolvexObject->SVQ_CheckSchichtSyntaxKLS(descriptor, table, Record);
    if (!ValidInfo.ErrorMessage.isEmpty())
        ValidInfo.IsValid = false;
}

// The insert is allowed in every case; the rest prepares the default depth for the new record and
// applies to SNDEditor only.
void TBAS_EDITOR::GGrid_OnBeforeInsertRecord(TKolvexCxTableView* View, TKClass_Record* Current, bool& Allow)
{
    Allow = true;
    FGridFocusFirstCell = false;
    if (GBActEditor != SNDEditor || !View || !View->KolvexTable())
        return;
    const TKClass_TableStructure* structure = View->KolvexTable()->GetTableStructure();
    TKClass_FieldDef* depth =
        structure && structure->FieldDefs() ? structure->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH")) : nullptr;
    if (!depth)
        return;
    if (!CBAutoTiefe->isChecked()) {
        // The default belongs to the field definition and outlasts a single insert. With
        // CBAutoTiefe off it is emptied, or a depth calculated earlier would be offered again, and
        // the first cell is to receive the focus.
        depth->SetField_Def(QString());
        FGridFocusFirstCell = true;
        return;
    }
    if (!Current)
        return;
    // The lower depth field is preferred; a negative number means there is none, and the index of
    // DEPTH is used instead.
    qint32 depthField = structure->GetDepthToFldNr();
    if (depthField < 0)
        structure->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"), depthField);
    const double bottom = StrToRealDef0(Current->GetValue(depthField));
    // The new record continues from the current one: a depth of 2.5 and an RETiefe of 0.5 give a
    // default of 3.
    depth->SetField_Def(FloatToStrShort(bottom + RETiefe->Value()));
}

void TBAS_EDITOR::GGrid_OnAfterInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record)
{
    if (!View)
        return;
    if (KolvexObject && View->KolvexTable() && Record)
        KolvexObject->TABLES_ClearAutoCharIDs(View->KolvexTable()->GetTableStructure(), Record);
    if (FGridFocusFirstCell) {
        // The request holds for one insert, so it is reset before the focus moves.
        FGridFocusFirstCell = false;
        const QList<int> columns = View->VisibleFieldColumns();
        // VisibleFieldColumns lists view columns while the focus is set by field index, hence the
        // conversion. With no visible column the focus stays where it is.
        if (!columns.isEmpty())
            View->SetFocusedFieldIndex(View->FieldIndexOfViewColumn(columns.first()));
    }
}

void TBAS_EDITOR::GGrid_OnAfterDeleteRecord()
{
    // Only objects whose data sequences have blobs need follow-up work after a deletion.
    if (!KolvexObject || !KolvexObject->DATASEQ_HasBlobs())
        return;
    // The design profiles are updated only if the table shown is the object's DesignProfile.
    if (KolvexObject->DesignProfile && GetActSndTable() == KolvexObject->DesignProfile.get())
        KolvexObject->DATASEQ_UpdateDesignProfiles();
    // Marks the registration record of the current sequence as updated, so the deleted row counts
    // as a change to it. Without such a record nothing is marked.
    if (TKClass_Record* reg = KolvexObject->DATASEQ_ReturnSndRegRecord(SndActDesc))
        reg->SetRecordState(trst_update);
}
