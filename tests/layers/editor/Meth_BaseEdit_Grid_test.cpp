// The grid of the object data editor: the stored view names, the casing tabs and the depth
// default of new data-sequence records.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "db/project/PJ_Services.h"
#include "core/legacy/KL3_SClasses.h"
#include "layers/editor/LayerTextDisplay.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Grid_test {
namespace {

// The fixture puts a test object into a shown 900 by 600 editor, and the tests then call the
// editor's grid methods directly. Object is a second pointer to the object held by
// Editor->KolvexObject, so neither may be used after TearDown has freed the editor.
class BaseEditGridTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        Editor = NewShownEditor<TBAS_EDITOR>(900, 600);
        // The smart pointer gives up the object here, so the raw member of the editor is what
        // holds it from now on.
        Editor->KolvexObject = NewTestObject().release();
        Object = Editor->KolvexObject;
    }
    void TearDown() override
    {
        // The editor goes first, so that events still queued are handled while the base fixture's
        // environment is standing.
        Editor->Free();
        ProcessEvents();
        BaseEditFixture::TearDown();
    }
    // Changes the type in the object's own structure and therefore for all later readers in the
    // same test. The descriptor must name an existing structure, as the result of the search is
    // dereferenced unchecked.
    void SetType(const QString& descriptor, quint16 type)
    {
        Object->TABLES_FindStructure(descriptor)->Description()->SetTab_Type(type);
    }
    TKClass_Table* Table(const QString& descriptor) { return Object->TABLES_TableNeeded(descriptor); }
    // An expected layout is written as the prefix plus a descriptor. Sharing shows up as the
    // descriptor of another table: LAYERS2 is expected under the name of LAYERS.
    static QString ViewName(const QString& descriptor) { return kBasGridViewSettingsPrefix + descriptor; }

    TBAS_EDITOR* Editor = nullptr;
    TKClass_KolvexObject* Object = nullptr;
};

TEST_F(BaseEditGridTest, TablesOfOneKindShareTheLayoutOfTheFirstStructure)
{
    // LAYERS and LAYERS2 become casing tubes, FILTERS and SAMPLES data sequences.
    struct Row {
        const char* label;
        QString table;
        quint16 type;
        bool designProfiles;
        QString expected;
    };
    const Row rows[] = {
        {"a one-to-many table keeps its own", u"LINKS"_s, 12, false, ViewName(u"LINKS"_s)},
        {"first casing tube", u"LAYERS"_s, 6, false, ViewName(u"LAYERS"_s)},
        {"second casing tube", u"LAYERS2"_s, 6, false, ViewName(u"LAYERS"_s)},
        {"second data sequence", u"SAMPLES"_s, 11, false, ViewName(u"FILTERS"_s)},
        {"the design-profile list keeps its own", u"SAMPLES"_s, 11, true, ViewName(u"SAMPLES"_s)},
    };
    // The types go into the structures before the first name is asked for, because the shared name
    // depends on which other structures have the same type. With FILTERS and SAMPLES both at 11,
    // SAMPLES takes the name of FILTERS, which comes first.
    SetType(u"LAYERS"_s, 6);
    SetType(u"LAYERS2"_s, 6);
    SetType(u"FILTERS"_s, 11);
    SetType(u"SAMPLES"_s, 11);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Both members are set again for each row, so the design-profile state of the last row
        // cannot leak into another one. That row has the same table and type as the one before it
        // and differs just in this state.
        Editor->GBActEditor = row.designProfiles ? SNDEditor : TITEditor;
        Editor->SndLastListType = row.designProfiles ? sndlt_dp : sdnlt_all;
        EXPECT_EQ(Editor->GridViewSettingsName(*Table(row.table)), row.expected);
    }
}

TEST_F(BaseEditGridTest, LayerVersionsAndPumpingStagesShareOneLayoutToo)
{
    // SVLAYERS keeps the type it has from the fixture. Giving LAYERS type 19 is enough to make it
    // the first of that group, so its name wins.
    SetType(u"LAYERS"_s, 19);   // before SVLAYERS among the structures
    EXPECT_EQ(Editor->GridViewSettingsName(*Table(u"SVLAYERS"_s)), ViewName(u"LAYERS"_s));
    // Moving LAYERS on to 23 takes it out of the previous group. LAYERS2 must then find it as the
    // first structure of type 23.
    SetType(u"LAYERS"_s, 23);
    SetType(u"LAYERS2"_s, 23);
    EXPECT_EQ(Editor->GridViewSettingsName(*Table(u"LAYERS2"_s)), ViewName(u"LAYERS"_s));
}

TEST_F(BaseEditGridTest, CasingTablesShowTheTourTabsUnderTheGrid)
{
    SetType(u"LAYERS"_s, 6);
    Editor->ShowTableInGrid(Table(u"LAYERS"_s));
    ASSERT_NE(Editor->EditGrid, nullptr);
    EXPECT_TRUE(Editor->TourTabSet->isVisibleTo(Editor));
    // The tabs and the grid have different parents, so both origins are mapped into the editor
    // before their heights are compared.
    EXPECT_GT(Editor->TourTabSet->mapTo(Editor, QPoint()).y(), Editor->EditGrid->mapTo(Editor, QPoint()).y())
        << "the tabs are docked below the grid";
    // The tabs' margins are 3, 0, 3, 3 within the grid area, the grid's 3, 3, 1, 3 above them.
    QWidget* area = Editor->TourTabSet->parentWidget()->parentWidget();
    ASSERT_NE(area, nullptr);
    // A fixed size makes the pixel checks below independent of the editor's own layout. Activating
    // the layout applies the new geometry at once, without waiting for an event.
    area->resize(500, 400);
    area->layout()->activate();
    const QRect tabs(Editor->TourTabSet->mapTo(area, QPoint()), Editor->TourTabSet->size());
    const QRect grid(Editor->EditGrid->mapTo(area, QPoint()), Editor->EditGrid->size());
    EXPECT_EQ(tabs.left(), 3);
    // QRect::right() is left plus width minus 1, hence the extra 1. In an area 500 wide the tabs
    // must end at pixel 496, as 500 - 1 - 496 = 3, and the grid at 498. The bottom edge is counted
    // the same way: 400 - 1 - 396 = 3.
    EXPECT_EQ(area->width() - 1 - tabs.right(), 3);
    EXPECT_EQ(area->height() - 1 - tabs.bottom(), 3);
    EXPECT_EQ(grid.left(), 3);
    EXPECT_EQ(grid.top(), 3);
    EXPECT_EQ(area->width() - 1 - grid.right(), 1);
    // Counts the free pixel rows between the two widgets. The tabs add no top margin of their own,
    // so the 3 come from the grid alone.
    EXPECT_EQ(tabs.top() - grid.bottom() - 1, 3) << "the grid's bottom margin, no spacing";
    Editor->FreeEditGrid();
    EXPECT_EQ(Editor->EditGrid, nullptr);
    EXPECT_FALSE(Editor->TourTabSet->isVisibleTo(Editor));
    ASSERT_NE(Editor->TourTabSet->parentWidget(), nullptr) << "the tabs outlive the grid";
    // SAMPLES has not been made a casing table here, so a new grid must leave the tabs hidden and
    // use the table's own layout name.
    Editor->ShowTableInGrid(Table(u"SAMPLES"_s));
    EXPECT_FALSE(Editor->TourTabSet->isVisibleTo(Editor));
    EXPECT_EQ(Editor->EditGrid->KolvexRootLevelView()->ViewSettingsName(), ViewName(u"SAMPLES"_s));
    EXPECT_TRUE(Editor->EditGrid->KolvexRootLevelView()->MultiSelect());
}

// The grid's events reach the editor's handlers; deleting records stays the grid's own.
TEST_F(BaseEditGridTest, TheGridEventsAreConnectedToTheEditorsHandlers)
{
    Editor->ShowTableInGrid(Table(u"SAMPLES"_s));
    TKolvexCxGrid* grid = Editor->EditGrid;
    ASSERT_NE(grid, nullptr);
    // The flags are read once, after ShowTableInGrid has built the grid. They tell whether a
    // handler is set, not which one.
    const struct {
        const char* Event;
        bool Connected;
    } rows[] = {
        {"FGGrid_OnCanEditCell", bool(grid->FGGrid_OnCanEditCell)},
        {"FGGrid_OnDictionaryRestriction", bool(grid->FGGrid_OnDictionaryRestriction)},
        {"FGGrid_OnRecordValidate", bool(grid->FGGrid_OnRecordValidate)},
        {"FGGrid_OnFieldContentChanged", bool(grid->FGGrid_OnFieldContentChanged)},
        {"FGGrid_OnRecordPost", bool(grid->FGGrid_OnRecordPost)},
        {"FGGrid_OnFocusedRecordChanged", bool(grid->FGGrid_OnFocusedRecordChanged)},
        {"FGGrid_OnFocusedItemChanged", bool(grid->FGGrid_OnFocusedItemChanged)},
        {"FGGrid_OnBeforeInsertRecord", bool(grid->FGGrid_OnBeforeInsertRecord)},
        {"FGGrid_OnAfterInsertRecord", bool(grid->FGGrid_OnAfterInsertRecord)},
        {"FGGrid_OnAfterDeleteRecord", bool(grid->FGGrid_OnAfterDeleteRecord)},
        {"FGGrid_OnDefineLink", bool(grid->FGGrid_OnDefineLink)},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.Connected) << row.Event;
    EXPECT_FALSE(grid->FGGrid_OnDeleteRecords);
    // The cell keeps the grid's answer; a field without restriction has none.
    TKClass_Table* samples = Table(u"SAMPLES"_s);
    AddInterval(*samples, u"AB1234000701"_s, u"1.0"_s, u"2.0"_s, u"P1"_s);
    // Records count from 0, so the one just appended is at count minus 1.
    TKClass_Record* record = samples->GetRecord(samples->GetRecordCount() - 1);
    // Both starting values are tried, first on the handler and then through the grid's event. A
    // handler that forced a fixed answer would pass for one value and fail for the other.
    for (const bool given : {true, false}) {
        bool allow = given;
        Editor->GGrid_OnCanEditCell(grid->KolvexRootLevelView(), record, 3, allow);
        EXPECT_EQ(allow, given);
        allow = given;
        grid->FGGrid_OnCanEditCell(grid->KolvexRootLevelView(), record, 3, allow);
        EXPECT_EQ(allow, given);
    }
    QString className, groupName;
    EXPECT_FALSE(Editor->GGrid_OnDictionaryRestriction(grid->KolvexRootLevelView(), record, 3, className, groupName));
    EXPECT_TRUE(className.isEmpty());
    EXPECT_TRUE(groupName.isEmpty());
}

TEST_F(BaseEditGridTest, NewDataSequenceRecordsGetTheNextDepthAsDefault)
{
    // The filter table with a depth field, shown as a data sequence.
    TKClass_TableStructure* structure = Object->TABLES_FindStructure(u"FILTERS"_s);
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // The field is added before the table is requested below, since the table works on its own
    // copy of the structure and would otherwise lack DEPTH. Its position is the current count plus
    // 1, the next free one.
    TKClass_FieldDef* depth = fields->AddField(u"DEPTH"_s, u"N"_s, 10, 2, quint16(fields->Count() + 1), 0, u"depth"_s);
    depth->SetField_Def(u"3"_s);
    TKClass_Table* table = Table(u"FILTERS"_s);
    AddInterval(*table, u"AB1234000701"_s, u"10.0"_s, u"12.5"_s, u"F1"_s);
    TKClass_Record* current = table->GetRecord(0);
    // The grid's table keeps its own copy of the structure.
    depth = table->GetTableStructure()->FieldDefs()->FindFieldDef(u"DEPTH"_s);
    ASSERT_NE(depth, nullptr);
    Editor->ShowTableInGrid(table);
    TKolvexCxTableView* view = Editor->EditGrid->KolvexRootLevelView();
    Editor->GBActEditor = SNDEditor;
    struct Row {
        const char* label;
        bool automatic;
        double interval;
        bool withCurrent;
        QString expected;
    };
    // The order of the rows matters. The interval's bottom is 12.5, so the first two give 12.5 +
    // 0.1 = 12.6 and 12.5 + 2.25 = 14.75. The third has no current record and must find the 14.75
    // left by the second, although its interval is 0.1 again.
    const Row rows[] = {
        {"on: bottom plus interval", true, 0.1, true, u"12.6"_s},
        {"on: another interval", true, 2.25, true, u"14.75"_s},
        {"on without a current record: unchanged", true, 0.1, false, u"14.75"_s},
        {"off: empty", false, 0.1, true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Editor->CBAutoTiefe->setChecked(row.automatic);
        Editor->RETiefe->SetValue(row.interval);
        // Starting from false shows that the handler itself permits the insertion, with or without
        // a current record.
        bool allow = false;
        Editor->GGrid_OnBeforeInsertRecord(view, row.withCurrent ? current : nullptr, allow);
        EXPECT_TRUE(allow);
        EXPECT_EQ(depth->Field_Def(), row.expected);
    }
    // Outside the data-sequence page the default is left alone.
    depth->SetField_Def(u"3"_s);
    Editor->GBActEditor = SEDEditor;
    Editor->CBAutoTiefe->setChecked(true);
    bool allow = false;
    Editor->GGrid_OnBeforeInsertRecord(view, current, allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(depth->Field_Def(), u"3"_s);
}

// A layer-query syntax for the object type's table "SAMPLES": a record whose name (field 5)
// is "bad" fails with a message, "quiet" fails without one.
class TSyntaxQueries : public IKolvexSystemQueries {
public:
    QStringList Checked;   // "object type/table" of each check
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    // Any table but SAMPLES gets -1, which the editor has to take as having no syntax, so that
    // CheckSchichtSyntaxKLS is not called for it.
    qint32 GetSyntaxOperationID(const QString&, const QString& TableDesc) override
    {
        return TableDesc == u"SAMPLES"_s ? 3 : -1;
    }
    // An empty result means that the record passed. The call is logged before the answer is given,
    // so passing records are counted too.
    QString CheckSchichtSyntaxKLS(const QString& ObjectTypeDesc, const QString& TableDesc, const TKClass_Table&,
                                  const TKClass_Record& Record) override
    {
        Checked.append(ObjectTypeDesc + u'/' + TableDesc);
        return Record.GetValue(5) == u"bad"_s ? u"Code missing"_s : QString();
    }
};

TEST_F(BaseEditGridTest, RecordsOfATableWithLayerSyntaxAreCheckedAgainstIt)
{
    TSyntaxQueries queries;
    // The installed object is a local variable, so the previous one must be back before it dies.
    // The guard is declared after it and is therefore destroyed first, on whatever way the test is
    // left.
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&queries);
    struct TRestore {
        IKolvexSystemQueries* Previous;
        ~TRestore() { InstallKolvexSystemQueries(Previous); }
    } restore{previous};
    struct Row {
        const char* label;
        QString table;
        QString name;
        bool valid;
        QString message;
    };
    // Each check starts with the message "kept". A passing check must clear it, while a table
    // without syntax must leave it as it was, which tells the two valid cases apart.
    const Row rows[] = {
        {"failing record", u"SAMPLES"_s, u"bad"_s, false, u"Code missing"_s},
        {"passing record", u"SAMPLES"_s, u"good"_s, true, QString()},
        {"table without syntax", u"FILTERS"_s, u"bad"_s, true, u"kept"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TKClass_Table* table = Table(row.table);
        AddInterval(*table, u"AB1234000701"_s, u"1.0"_s, u"2.0"_s, row.name);
        Editor->ShowTableInGrid(table);
        TTK_ValidInfo info;
        info.ErrorMessage = u"kept"_s;
        // Both SAMPLES rows append to the same table, so the validated record is the last one and
        // not the first, which still holds "bad".
        Editor->EditGrid->FGGrid_OnRecordValidate(Editor->EditGrid->KolvexRootLevelView(),
                                                  table->GetRecord(table->GetRecordCount() - 1), nullptr, info);
        EXPECT_EQ(info.IsValid, row.valid);
        EXPECT_EQ(info.ErrorMessage, row.message);
    }
    // Two checks for three rows: FILTERS was never passed to the syntax check, even though its
    // record has the failing name.
    EXPECT_EQ(queries.Checked, (QStringList{u"TESTBOR/SAMPLES"_s, u"TESTBOR/SAMPLES"_s}));
}

} // namespace
} // namespace Meth_BaseEdit_Grid_test
