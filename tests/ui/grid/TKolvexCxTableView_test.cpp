/*
 * Checks how a grid view binds to a table: which fields become columns, how stored text turns into
 * typed values and display text, and how sorting, captions, footers, detail levels, widths and
 * editors follow from the field definitions. A typical test builds a table with the fixture, binds
 * a grid to it, then reads results back through the view or its data source and compares them with
 * the record. Column numbers and field indices are separate things, so tests convert with
 * ColumnOfFieldIndex or ViewColumnOfField when the two may differ. State carries over between
 * steps within a test: records keep earlier writes, and a view is released before it is bound
 * again.
 */
#include "ui/grid/TKolvexCxTableView.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/KolvexCxNumericEdit.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionHeader>

using namespace Qt::StringLiterals;

namespace TKolvexCxTableView_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GridBindingTest : public TKolvexGridTest {};

// Gives the bound field indices in column order, so one comparison covers both the choice of
// fields and their sequence.
QList<qint32> ColumnFields(TKolvexCxTableView* view)
{
    return view->KolvexCxDataSource()->Columns();
}

// Binds the same view four times. ReleaseView comes before a new Initialize, and the field list is
// filled between the two because Initialize reads it.
TEST_F(GridBindingTest, ColumnsFollowTheFieldListAndTheFixedBand)
{
    TKClass_Table* table = MakeTable({"A", "B", "C", "D"});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // With nothing in the field list, the four fields appear in definition order and no column is
    // fixed.
    EXPECT_EQ(ColumnFields(view), (QList<qint32>{0, 1, 2, 3}));
    EXPECT_EQ(view->FixedEditCols(), 0);
    EXPECT_FALSE(view->FixedBandView()->isVisible());

    // A prepared list gives those fields in list order.
    view->ReleaseView();
    EXPECT_FALSE(view->IsBound());
    view->FieldList()->AddID(3);
    view->FieldList()->AddID(0);
    view->Initialize(table, tuc_metric, false);
    EXPECT_EQ(ColumnFields(view), (QList<qint32>{3, 0}));
    // Names come out in column order, not definition order, and each one ends with a line break,
    // the last included.
    TStringList names;
    view->GetGridFieldNames(names);
    EXPECT_EQ(names.Text(), QStringLiteral("D\r\nA\r\n"));

    // The last fixed column marks the fixed band: the first two entries are fixed.
    view->ReleaseView();
    // The mark sits on a field, but the result is a column count. The expectations below also need
    // the list {3, 0} to be gone by now: with all four fields bound again, field 1 stands in
    // column 1, so columns 0 and 1 are fixed and field 3 scrolls.
    table->GetFieldDefs()->GetFieldDef(1)->SetIsLastFixedCol(true);
    view->Initialize(table, tuc_metric, false);
    EXPECT_EQ(view->FixedEditCols(), 2);
    EXPECT_TRUE(view->FixedBandView()->isVisible());
    // Both bands carry the full set of columns and hide those that belong to the other one. A
    // column number therefore means the same column in either band, and only visibility tells them
    // apart.
    EXPECT_FALSE(view->FixedBandView()->isColumnHidden(0));
    EXPECT_FALSE(view->FixedBandView()->isColumnHidden(1));
    EXPECT_TRUE(view->FixedBandView()->isColumnHidden(2));
    EXPECT_TRUE(view->TableView()->isColumnHidden(1));
    EXPECT_FALSE(view->TableView()->isColumnHidden(2));
    EXPECT_EQ(view->BandOfField(1), view->FixedBandView());
    EXPECT_EQ(view->BandOfField(3), view->TableView());
    // A field index without definition leaves no column.
    view->ReleaseView();
    // The table defines fields 0 to 3, so 7 is dropped without leaving a gap and field 2 moves up
    // to the first column.
    view->FieldList()->AddID(7);
    view->FieldList()->AddID(2);
    view->Initialize(table, tuc_metric, false);
    EXPECT_EQ(ColumnFields(view), (QList<qint32>{2}));
}

// Validation type x stored text -> typed value and display text, and the write back.
TEST_F(GridBindingTest, ValueMappingByValidationType)
{
    TKClass_Table* table = MakeStandardTable();
    // One record serves all the cases. Each case overwrites its field, so what the last case of a
    // field stored is still there for the write checks after the loop.
    TKClass_Record* record = AddRow(*table, {});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxDataSource* source = grid->KolvexRootLevelView()->KolvexCxDataSource();
    // An invalid QVariant as value means the cell must be null, which differs from holding an
    // empty text or a zero. A null display means the expected text is taken from the table's own
    // conversion, while "" really expects an empty cell. Dates are day numbers and times are
    // fractions of a day: 05.01.2024 is 45296, and 12:30 is 12.5 / 24 = 0.52083. Field 9 shows the
    // split between value and display: editing sees the code G, the reader sees Gravel.
    const struct {
        qint32 field;
        const char* stored;
        QVariant value;
        const char* display;
    } cases[] = {
        {0, "Alpha", QStringLiteral("Alpha"), "Alpha"},
        {1, "42", 42, "42"},
        {1, "", QVariant(), ""},
        {3, "12.5", 12.5, "12.50"},
        {3, "", QVariant(), ""},
        {4, "05.01.2024", 45296.0, nullptr},
        {4, "", QVariant(), ""},
        {6, "12:30", 0.5208333333333334, nullptr},
        {8, "Well", QStringLiteral("Well"), "Well"},
        {9, "G", QStringLiteral("G"), "Gravel"},
    };
    for (const auto& c : cases) {
        record->SetValue(c.field, QString::fromLatin1(c.stored));
        const int column = source->ColumnOfFieldIndex(c.field);
        const QModelIndex index = source->index(0, column);
        const QVariant value = index.data(Qt::EditRole);
        // Validity is compared first, as it is the whole check for the null cases; neither branch
        // below compares a value for them.
        EXPECT_EQ(value.isValid(), c.value.isValid()) << c.field << " " << c.stored;
        // Doubles need a tolerance because a time such as 12.5 / 24 has no exact binary form.
        if (c.value.typeId() == QMetaType::Double) {
            EXPECT_NEAR(value.toDouble(), c.value.toDouble(), 1e-9) << c.field << " " << c.stored;
        } else if (c.value.isValid()) {
            EXPECT_EQ(value, c.value) << c.field << " " << c.stored;
        }
        const QString expected =
            c.display ? QString::fromLatin1(c.display) : table->Edit_ContentToControl(record, c.field);
        EXPECT_EQ(index.data(Qt::DisplayRole).toString(), expected) << c.field;
    }
    // Writes: typed values through the record's accessors, null as an empty text.
    record->SetRecordState(trst_read);
    // The record is set back to trst_read first so that the change of state can be seen. Field 3
    // is already empty from its last case, so writing null must succeed and mark the record as
    // updated even though the text stays the same.
    EXPECT_TRUE(source->setData(source->index(0, source->ColumnOfFieldIndex(3)), QVariant()));
    EXPECT_TRUE(record->GetValueEmpty(3));
    EXPECT_EQ(record->RecordState(), trst_update);
    source->setData(source->index(0, source->ColumnOfFieldIndex(3)), 2.25);
    // The stored text keeps a point as decimal separator and gets no padding, unlike the display,
    // which shows two decimals.
    EXPECT_EQ(record->GetValue(3), QStringLiteral("2.25"));
    source->setData(source->index(0, source->ColumnOfFieldIndex(1)), 7);
    EXPECT_EQ(record->GetValue(1), QStringLiteral("7"));
    source->setData(source->index(0, source->ColumnOfFieldIndex(4)), 45296.0);
    EXPECT_NEAR(record->GetValueDate(4), 45296.0, 1e-9);
    // A skipped write leaves the record as it is, once.
    source->SetSkipSetValue(true);
    source->setData(source->index(0, source->ColumnOfFieldIndex(0)), QStringLiteral("Beta"));
    // Alpha is still there from the first case. The skip flag swallows one write and then clears
    // itself, so the identical second write gets through.
    EXPECT_EQ(record->GetValue(0), QStringLiteral("Alpha"));
    source->setData(source->index(0, source->ColumnOfFieldIndex(0)), QStringLiteral("Beta"));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("Beta"));
}

// Three records are enough to tell the orders apart: sorted as text, "10" would come before "9"
// and give c, a, b.
TEST_F(GridBindingTest, NumbersSortByValueAndDictionariesByText)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "10", "", "", "", "", "", "", "", "S"});
    AddRow(*table, {"b", "9", "", "", "", "", "", "", "", "G"});
    AddRow(*table, {"c", "", "", "", "", "", "", "", "", ""});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->SetColumnSorting(QStringLiteral("count"), Qt::AscendingOrder);
    QStringList order;
    for (int row = 0; row < view->ViewRowCount(); ++row)
        order.append(view->RecordOfViewRow(row)->GetValue(0));
    EXPECT_EQ(order, (QStringList{"c", "b", "a"}));   // empty first, then 9 before 10
    view->SetColumnSorting(QStringLiteral("SOIL"), Qt::AscendingOrder);
    order.clear();
    for (int row = 0; row < view->ViewRowCount(); ++row)
        order.append(view->RecordOfViewRow(row)->GetValue(0));
    EXPECT_EQ(order, (QStringList{"c", "b", "a"}));   // "", Gravel, Sand (codes would give G, S too)
    view->SetColumnSorting(QStringLiteral("SOIL"), Qt::DescendingOrder);
    // Descending order puts a, b, c in view rows 0, 1, 2, which is also the order in which they
    // were added. The focus checks below rely on this sort still being active.
    EXPECT_EQ(view->RecordOfViewRow(0)->GetValue(0), QStringLiteral("a"));
    // Focus accessors work on view rows mapped to records.
    view->GotoRecordRow(1);
    EXPECT_EQ(grid->FocusedKolvexRecord()->GetValue(0), QStringLiteral("b"));
    EXPECT_EQ(grid->FocusedKolvexRecordIndex(), 1);
    grid->SetFocusedKolvexRecordIndex(2);
    EXPECT_EQ(grid->FocusedKolvexRecord()->GetValue(0), QStringLiteral("c"));
}

// Short names and units are independent settings. They can be set together with
// RefreshHeaderCaptions, short names first and units second, or one at a time with the setters.
TEST_F(GridBindingTest, HeaderCaptionsRowHeightAndEmptyText)
{
    TKClass_Table* table = MakeStandardTable();
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    TKolvexCxDataSource* source = view->KolvexCxDataSource();
    auto caption = [source](qint32 field) {
        return source->headerData(source->ColumnOfFieldIndex(field), Qt::Horizontal).toString();
    };
    EXPECT_EQ(caption(3), QStringLiteral("Depth"));
    view->RefreshHeaderCaptions(false, true);
    EXPECT_EQ(caption(3), QStringLiteral("Depth [m]"));
    // A field without a unit gets no brackets, even with units switched on.
    EXPECT_EQ(caption(0), QStringLiteral("Name"));
    view->RefreshHeaderCaptions(true, true);
    EXPECT_EQ(caption(3), QStringLiteral("DEPTH [m]"));
    view->SetHeaderShortNames(true);
    view->SetHeaderUnits(false);
    EXPECT_EQ(caption(3), QStringLiteral("DEPTH"));
    EXPECT_GE(view->TableView()->verticalHeader()->defaultSectionSize(), 20);

    // The empty-grid text, per view: data edit mode adds the insert hint.
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<No data to display>"));
    // This second grid never enters edit mode, so its text shows that the insert hint depends on
    // the state of the one view and is not shared.
    TKolvexCxGrid* other = TKolvexCxGrid::CreateKolvex(grid);
    grid->BeginDataEdit();
    EXPECT_EQ(view->EmptyGridText(),
              QStringLiteral("<No data to display>\r\nUse the key INS to add a new record."));
    EXPECT_EQ(other->KolvexRootLevelView()->EmptyGridText(), QStringLiteral("<No data to display>"));
    // Leaving the record operation has to take the hint away again.
    grid->WithoutRecordOperation();
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<No data to display>"));
}

// Units are switched on here, yet the caption must equal the long name of the field definition
// exactly. The second check catches a unit that was appended although the long name already ends
// with it.
TEST_F(GridBindingTest, MeasurementTablesTakeTheirPreparedLongNames)
{
    TKClass_Table* table = MakeTable({"INVID:C:16:0:Id", "ABC:N:8:2:Lead:mg/l"}, 17);
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    view->RefreshHeaderCaptions(false, true);
    TKolvexCxDataSource* source = view->KolvexCxDataSource();
    // No " [unit]" is appended: the long names come from the preparation.
    EXPECT_EQ(source->headerData(1, Qt::Horizontal).toString(), table->GetFieldDefs()->GetFieldDef(1)->Field_Long());
    EXPECT_FALSE(source->headerData(1, Qt::Horizontal).toString().endsWith(QStringLiteral("[mg/l] [mg/l]")));
}

// A summary format has two sections, for positive and for negative results, separated by a
// semicolon. Sums use the decimals of the field, averages show two decimals even for the
// whole-number field 1, and a count is a plain number. A sum over the text field 0 has no format
// at all.
TEST_F(GridBindingTest, FooterSummaryFormats)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "3", "", "12.5"});
    AddRow(*table, {"b", "4", "", "0.25"});
    AddRow(*table, {"c", "", "", ""});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    EXPECT_EQ(view->FooterSummaryFormat(3, kcsk_Sum), QStringLiteral("SUM=0.00;SUM=-0.00"));
    EXPECT_EQ(view->FooterSummaryFormat(1, kcsk_Average), QStringLiteral("AVG=0.00;AVG=-0.00"));
    EXPECT_EQ(view->FooterSummaryFormat(1, kcsk_Max), QStringLiteral("MAX=0;MAX=-0"));
    EXPECT_EQ(view->FooterSummaryFormat(3, kcsk_Count), QStringLiteral("0"));
    EXPECT_EQ(view->FooterSummaryFormat(0, kcsk_Sum), QString());
    view->AddFooterSummary(3, kcsk_Sum);
    // 12.5 + 0.25 = 12.75; the empty third record adds nothing.
    EXPECT_EQ(view->FooterSummaryText(3), QStringLiteral("SUM=12.75"));
    view->ClearFooterSummaries();
    view->AddFooterSummary(1, kcsk_Average);
    // Empty values are left out of the divisor: (3 + 4) / 2 = 3.50, whereas counting the third
    // record would give 2.33.
    EXPECT_EQ(view->FooterSummaryText(1), QStringLiteral("AVG=3.50"));
    view->ClearFooterSummaries();
    view->AddFooterSummary(3, kcsk_Count);
    // Count means filled values of that field, so three records with one empty depth give 2.
    EXPECT_EQ(view->FooterSummaryText(3), QStringLiteral("2"));
    // These writes go straight to the records, past the view, so the summary is cleared and added
    // again before it is read. The result of -3 must take the negative section of the format.
    table->GetRecord(0)->SetValue(3, QStringLiteral("-3"));
    table->GetRecord(1)->SetValue(3, QString());
    view->ClearFooterSummaries();
    view->AddFooterSummary(3, kcsk_Sum);
    EXPECT_EQ(view->FooterSummaryText(3), QStringLiteral("SUM=-3.00"));
}

// Master and detail are linked over field 0 on both sides, KEY and MKEY. The second master record
// has no key on purpose, for the checks at the end.
TEST_F(GridBindingTest, DetailLevelFollowsTheMasterKey)
{
    TKClass_Table* master = MakeTable({"KEY", "NAME"});
    AddRow(*master, {"K1", "first"});
    AddRow(*master, {"", "no key"});
    TKClass_Table* detail = MakeTable({"MKEY", "VALUE"});
    AddRow(*detail, {"K1", "a"});
    AddRow(*detail, {"K2", "b"});
    AddRow(*detail, {"K1", "c"});
    TKolvexCxGrid* grid = ShowGrid(master, true);
    TKolvexCxTableView* detailView = grid->AddDetailLevel(grid->KolvexRootLevel(), QStringLiteral("Values"));
    detailView->Initialize(detail, 0, 0, tuc_metric, false);
    detailView->SetDataEditMode(true);
    TKolvexCxTableView* masterView = grid->KolvexRootLevelView();
    masterView->GotoRecordRow(0);
    EXPECT_EQ(detailView->KolvexCxDataSource()->GetMasterKey(), QStringLiteral("K1"));
    // Of the three detail records, a and c belong to K1, so view row 1 is the record at index 2 of
    // the table. The row count is asserted because the next line uses that row.
    ASSERT_EQ(detailView->ViewRowCount(), 2);
    EXPECT_EQ(detailView->RecordOfViewRow(1)->GetValue(1), QStringLiteral("c"));
    // A new detail record takes the master key.
    grid->SetFocusedKolvexTableView(detailView);
    detailView->GotoRecordRow(1);
    TKClass_Record* added = detailView->InsertNewRecord(true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetValue(0), QStringLiteral("K1"));
    // The key was filled in on insertion, so the new record passes the master filter at once and
    // shows up beside a and c.
    EXPECT_EQ(detailView->ViewRowCount(), 3);
    // Cancelling it removes it and reports the master key.
    QStringList cancelled;
    // The handler stays on the grid and refers to the local list, so no insert may be cancelled
    // once that list is gone.
    grid->FGGrid_OnDetailRecordInsertCancel = [&](TKolvexCxTableView*, const QString& key) { cancelled.append(key); };
    detailView->CancelEdit();
    EXPECT_EQ(cancelled, QStringList{QStringLiteral("K1")});
    // The insert had added a record to the detail table itself; cancelling takes it out there too,
    // not just from the view.
    EXPECT_EQ(detail->GetRecordCount(), 3);

    // The master record without a key shows no rows and places no record.
    grid->SetFocusedKolvexTableView(masterView);
    masterView->GotoRecordRow(1);
    // An empty key matches nothing rather than everything. Otherwise the detail records of other
    // masters would appear under this one.
    EXPECT_EQ(detailView->ViewRowCount(), 0);
    EXPECT_EQ(detailView->KolvexCxDataSource()->GetRecordHandle(0), nullptr);
    grid->SetFocusedKolvexTableView(detailView);
    // Without a master key a new record could not be linked, so the insert is refused and the
    // table keeps its three records.
    EXPECT_EQ(detailView->InsertNewRecord(true), nullptr);
    EXPECT_EQ(detail->GetRecordCount(), 3);
}

// A column's default width fits its header as shown, in the frozen band too, also when the grid
// is bound while it is still narrow (before its window lays it out) or narrower than its
// captions.
TEST_F(GridBindingTest, DefaultWidthsKeepEveryHeaderWhole)
{
    TKClass_Table* table = MakeTable({u"INVZBEG:N:8:2:Filter from [m below ground]"_s,
                                      u"INVZEND:N:8:2:Filter to [m below ground]"_s, u"N:C:4:0:No"_s,
                                      u"WLSTART:N:8:2:Water level at start of the shift [m below ground]"_s});
    table->GetFieldDefs()->GetFieldDef(1)->SetIsLastFixedCol(true);
    // 120 pixels is narrower than the long captions, 800 is the final width. Both runs must end
    // with the same guarantees.
    for (const int clientWidth : {120, 800}) {
        SCOPED_TRACE(clientWidth);
        // Replacing the grid destroys the previous one, which is why the view lets go of the table
        // at the end of each pass.
        Grid.reset(TKolvexCxGrid::CreateKolvex(nullptr));
        Grid->resize(clientWidth, 300);
        TKolvexCxTableView* view = Grid->KolvexRootLevelView();
        // The order matters: binding comes before the final resize and before the window is shown,
        // so default widths must not be limited by the space available at this moment.
        view->Initialize(table, tuc_metric, false);
        Grid->resize(800, 300);
        Grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
        ASSERT_EQ(view->FixedEditCols(), 2);
        for (qint32 field = 0; field < 4; ++field) {
            TKolvexCxBandView* band = view->BandOfField(field);
            SCOPED_TRACE(field);
            // Field 1 is marked as the last fixed one, so fields 0 and 1 belong to the frozen band
            // and fields 2 and 3 to the scrolling one.
            EXPECT_EQ(band == view->FixedBandView(), field < 2);
            const QHeaderView* header = band->horizontalHeader();
            const int column = view->ViewColumnOfField(field);
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = band->model()->headerData(column, Qt::Horizontal).toString();
            option.section = column;
            // The style itself is asked how much room the section needs, with the header's own
            // font and the caption as displayed. This gives a measure that does not depend on how
            // the view worked out its widths.
            const int needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
            EXPECT_GE(header->sectionSize(column), needed) << option.text.toStdString();
            // A second lower bound on top of the style's answer: the bare text width plus 30
            // pixels of room.
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(option.text) + 30);
        }
        // The frozen band is as wide as its columns.
        TKolvexCxBandView* fixed = view->FixedBandView();
        // Compared with "at least", since the band may be wider than the sum of its two columns.
        // If it were narrower, part of a frozen column would be cut off.
        EXPECT_GE(fixed->width(), fixed->columnWidth(view->ViewColumnOfField(0)) + fixed->columnWidth(view->ViewColumnOfField(1)));
        view->ReleaseView();
    }
}

// The editor class of each validation type and its settings.
TEST_F(GridBindingTest, EditorChoiceByValidationType)
{
    // The mapping is tested first on its own, as EditorClassOf needs no grid. The second half
    // opens real editors to prove that the delegate creates what the mapping promises and sets it
    // up.
    const struct {
        TVAL_VType type;
        const char* editor;
    } editors[] = {
        {VRangeV, "TKolvexCxNumericEdit"}, {VRealV, "TKolvexCxNumericEdit"}, {VDictV, "TKolvexCxButtonEdit"},
        {VLinkV, "TKolvexCxButtonEdit"},   {VUserBtn, "TKolvexCxButtonEdit"}, {VDictComboV, "TKolvexCxComboEdit"},
        {VMemoV, "TKolvexCxButtonEdit"},   {VPxDate, "TKolvexCxButtonEdit"},  {VPxDateTime, "TKolvexCxButtonEdit"},
        {VPxTime, "TKolvexGridTextEdit"},  {VNoV, "TKolvexGridTextEdit"},     {VStrLV, "TKolvexGridTextEdit"},
    };
    for (const auto& e : editors)
        EXPECT_EQ(TKolvexCxItemDelegate::EditorClassOf(e.type), QString::fromLatin1(e.editor)) << int(e.type);

    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "1", "2", "1.5", "", "", "", "", "Bore", "G"});
    TKolvexCxGrid* grid = ShowGrid(table, true);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // A null glyph means the editor has no button to check. Three fields share the class
    // TKolvexCxButtonEdit and differ in their glyph, so the class name alone would not tell them
    // apart.
    const struct {
        qint32 field;
        const char* className;
        const char* glyph;
    } opened[] = {
        {0, "TKolvexGridTextEdit", nullptr}, {1, "TKolvexCxNumericEdit", nullptr}, {3, "TKolvexCxNumericEdit", nullptr},
        {8, "TKolvexCxComboEdit", nullptr},  {9, "TKolvexCxButtonEdit", "BTNDICT"}, {11, "TKolvexCxButtonEdit", "BTNCALC"},
        {4, "TKolvexCxButtonEdit", "BTNDOWN"},
    };
    for (const auto& o : opened) {
        ClickCell(view, 0, o.field);
        // The key goes to the band that shows the field, because the two bands are separate
        // widgets.
        QTest::keyClick(view->BandOfField(o.field), Qt::Key_F2);
        QWidget* editor = Editor(view);
        ASSERT_NE(editor, nullptr) << o.field;
        EXPECT_EQ(QString::fromLatin1(editor->metaObject()->className()), QString::fromLatin1(o.className)) << o.field;
        if (o.glyph) {
            EXPECT_EQ(qobject_cast<TKolvexCxButtonEdit*>(editor)->GlyphName(), QString::fromLatin1(o.glyph));
        }
        if (o.field == 3) {
            auto* numeric = qobject_cast<TKolvexCxNumericEdit*>(editor);
            // Matches the display of this field, where 12.5 appears as 12.50.
            EXPECT_EQ(numeric->Properties().Decimals(), 2);
            EXPECT_TRUE(numeric->Properties().Signed());
        }
        if (o.field == 8) {
            auto* combo = qobject_cast<TKolvexCxComboEdit*>(editor);
            // The stored text must also be preselected; otherwise opening and leaving the cell
            // could change the value.
            EXPECT_EQ(combo->count(), 3);
            EXPECT_EQ(combo->currentText(), QStringLiteral("Bore"));
        }
        if (o.field == 0) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("a"));
        }
        QTest::keyClick(editor, Qt::Key_Escape);
        // Lets the closing of the editor finish. The check that follows makes sure the next pass
        // finds its own editor and not this one.
        QApplication::processEvents();
        EXPECT_EQ(Editor(view), nullptr);
    }
}

}   // namespace
}   // namespace TKolvexCxTableView_test
