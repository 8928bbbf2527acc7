/*
 * Arranges columns, groups, sorting, filters and footer sums of a table view, saves them as named
 * views and checks that they come back. The tests reduce a grid to a comparable TArrangement,
 * change the grid, switch views or release the binding, and compare again. A restart is played by
 * releasing one view and creating another grid over the same store. The last tests cover the panel
 * with the drop-down and its three buttons, whose lifetime is separate from that of the binding it
 * serves.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/grid/KolvexCxViews_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/grid/KolvexCxFilterText.h"
#include "ui/grid/KolvexCxGroupByBox.h"
#include "ui/grid/KolvexCxGroupingProxy.h"
#include "ui/grid/KolvexCxViewClasses.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace TKolvexCxTableView_Views_test {
namespace {

// Three parts divided by "|": the path, the section and the entry under which the store keeps the
// views. The tests that read the store directly pass the same three parts one by one. Names
// without three filled parts store nothing.
const QString kSettings = QStringLiteral("ChildWindows\\Edit|ViewSettings|LOC");

// The stored state of one column as the grid shows it.
struct TColumnState {
    // The starting values stand for "not read". For Group, -1 is also a real result: the column
    // takes no part in the grouping, while 0 is the outermost level.
    bool Fixed = false;
    int Visual = -1;
    bool Hidden = false;
    int Width = -1;
    int Group = -1;
    int Sort = 0;   // 0 none, 1 ascending, 2 descending
    bool operator==(const TColumnState&) const = default;
};

// GoogleTest finds this function through the namespace of the type and uses it when a comparison
// fails. Without it the report would show the raw bytes of the structure.
void PrintTo(const TColumnState& s, std::ostream* os)
{
    *os << "{fixed " << s.Fixed << " visual " << s.Visual << " hidden " << s.Hidden << " width " << s.Width
        << " group " << s.Group << " sort " << s.Sort << "}";
}

// The comparison covers each member, so a new member takes part at once but must also be filled in
// ArrangementOf; left at its default it would be equal on both sides and check nothing.
struct TArrangement {
    // Keyed by field name and not by position, so that the order in which columns are shown does
    // not matter for the lookup.
    QMap<QString, TColumnState> Columns;
    QString FilterHex;
    bool FilterActive = false;
    bool FooterVisible = false;
    bool GroupByBox = false;
    bool operator==(const TArrangement&) const = default;
};

void PrintTo(const TArrangement& a, std::ostream* os)
{
    for (auto it = a.Columns.cbegin(); it != a.Columns.cend(); ++it) {
        *os << it.key().toStdString() << "=";
        PrintTo(it.value(), os);
        *os << " ";
    }
    *os << "filter " << a.FilterHex.toStdString() << " active " << a.FilterActive << " footer " << a.FooterVisible
        << " box " << a.GroupByBox;
}

// A table of four fields (INVID fixed, SOIL, DEPTH, NOTE) with a few rows, shown in a grid
// whose binding keeps its views under kSettings.
class GridViewsTest : public TKolvexCxViewsTest {
protected:
    // The base fixture is set up first. The model classes are registered under their ids before
    // MakeTable creates the first table, and the table exists before a test asks for a grid.
    void SetUp() override
    {
        TKolvexCxViewsTest::SetUp();
        RegisterModelClass<TKClass_FieldDef>(327);
        RegisterModelClass<TKClass_FieldDefs>(328);
        RegisterModelClass<TKClass_TableDescription>(329);
        RegisterModelClass<TKClass_TableStructure>(330);
        Table = MakeTable(0);
    }
    void TearDown() override
    {
        // The grids go before the table because their views are bound to it. The panels stay in
        // Controllers for now; they are told when their binding goes, as
        // PanelAndBindingMayGoInEitherOrder checks.
        Grids.clear();
        Table.reset();
        TKolvexCxViewsTest::TearDown();
    }

    static TKOwned<TKClass_Table> MakeTable(quint16 tableType)
    {
        // Builds four text and number fields and five rows: two of Sand, two of Clay and one of
        // Silt. The counts in the group tests come from these rows, as does the sum 1.50 + 0.50 =
        // 2.00 for the depths of Sand. The caller owns the table.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetTableStructure()->Description()->SetTab_Desc(QStringLiteral("LOC"));
        // The type decides which entries the header menu offers: 17 marks a measurement table,
        // while the 0 used by SetUp gives a table without the entries for names and units.
        table->GetTableStructure()->Description()->SetTab_Type(tableType);
        const struct {
            const char* Name;
            const char* Type;
            int Len;
            int Dec;
            const char* Long;
        } fields[] = {
            {"INVID", "C", 20, 0, "Investigation"},
            {"SOIL", "C", 20, 0, "Soil type"},
            {"DEPTH", "N", 10, 2, "Depth"},
            {"NOTE", "C", 40, 0, "Note"},
        };
        for (const auto& f : fields) {
            TKClass_FieldDef* def = table->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                                                   quint8(f.Len), quint8(f.Dec));
            def->SetField_Long(QString::fromLatin1(f.Long));
        }
        const char* rows[][4] = {
            {"B1", "Sand", "1.50", "a"}, {"B2", "Clay", "2.00", "b"}, {"B3", "Sand", "0.50", "c"},
            {"B4", "Silt", "3.25", "d"}, {"B5", "Clay", "1.00", "e"},
        };
        for (const auto& row : rows) {
            TKClass_Record* record = table->AppendRecord();
            // The values follow the order of the fields, so SOIL is field 1 and DEPTH field 2 of
            // each record.
            for (int i = 0; i < 4; ++i)
                record->SetValue(i, QString::fromLatin1(row[i]));
        }
        return table;
    }

    // A new grid over the table (a "restart" when made again over the same store).
    TKolvexCxTableView* NewGrid(const QString& settings = kSettings, TKClass_Table* table = nullptr)
    {
        // Earlier grids are kept alive in the list, so a test can compare two of them. The raw
        // view pointer returned here is valid as long as its grid stays in the list.
        Grids.push_back(std::unique_ptr<TKolvexCxGrid>(TKolvexCxGrid::CreateKolvex(nullptr)));
        TKolvexCxGrid* grid = Grids.back().get();
        grid->resize(800, 400);
        TKolvexCxTableView* view = grid->KolvexRootLevelView();
        view->FieldList()->Clear();
        // Settings name and panel are in place before Initialize, so the stored arrangement and
        // the entries of the drop-down are ready when the view is returned.
        view->SetViewSettingsName(settings);
        Controllers.push_back(std::make_unique<TKolvexCxViewSettingsController>(nullptr));
        Controllers.back()->SetKolvexCxTableView(view);
        // Without a table of its own the grid uses the one of the fixture, so a second grid shows
        // the same records.
        view->Initialize(table ? table : Table.get(), tuc_metric, false);
        return view;
    }
    // Gives the panel of the grid made last. In a test with several grids its buttons act on that
    // grid and not on the earlier ones.
    TKolvexCxViewSettingsController* Controller() const { return Controllers.back().get(); }

    // Goes from the field name to the field index and on to the column of the view. The two
    // numbers are kept apart here because headers and selections expect the second.
    static int Column(TKolvexCxTableView* view, const char* field)
    {
        return view->ViewColumnOfField(view->FindColumnByFieldName(QString::fromLatin1(field)));
    }

    static TArrangement ArrangementOf(TKolvexCxTableView* view)
    {
        TArrangement a;
        for (const char* field : {"INVID", "SOIL", "DEPTH", "NOTE"}) {
            const int column = Column(view, field);
            TColumnState s;
            // A column is shown either in the fixed band or in the main one. Position, visibility
            // and width have to be read from the band that holds it; the other one would give
            // values of its own.
            QTableView* band = view->BandOfField(view->FieldIndexOfViewColumn(column));
            s.Fixed = band == view->FixedBandView();
            s.Visual = band->horizontalHeader()->visualIndex(column);
            s.Hidden = band->isColumnHidden(column);
            s.Width = band->columnWidth(column);
            s.Group = int(view->Views_GroupColumns().indexOf(column));
            // Just one column can be the sort column, so the others keep 0. The order is turned
            // into 1 or 2 so that "unsorted" and "ascending" stay distinct.
            if (view->SortFilterProxy()->sortColumn() == column)
                s.Sort = view->SortFilterProxy()->sortOrder() == Qt::AscendingOrder ? 1 : 2;
            a.Columns.insert(QString::fromLatin1(field), s);
        }
        // The filter is written out with field names in place of indices, which makes the text
        // comparable between two grids.
        a.FilterHex = KolvexCxFilterToHex(view->SortFilterProxy()->Filter(), [view](qint32 f) {
            return view->KolvexTable()->GetFieldDefs()->GetFieldDef(f)->Field_Name();
        });
        a.FilterActive = view->SortFilterProxy()->Filter().Active();
        // isHidden reports what was set on the footer itself. isVisible would also be false
        // because the grid is never shown here, and the footer would then look switched off in
        // each test.
        a.FooterVisible = !view->Footer()->isHidden();
        a.GroupByBox = view->Views_GroupByBoxVisible();
        return a;
    }

    // Hides SOIL, widens DEPTH, moves NOTE before SOIL, sorts by DEPTH descending,
    // groups by SOIL, filters SOIL = Sand and sums DEPTH in the footer.
    static void Arrange(TKolvexCxTableView* view)
    {
        view->SetColumnVisible(QStringLiteral("SOIL"), false);
        view->TableView()->setColumnWidth(Column(view, "DEPTH"), 123);
        QHeaderView* header = view->TableView()->horizontalHeader();
        // moveSection works with shown positions, so the column is translated first. Position 0
        // belongs to INVID and SOIL follows at 1, so moving NOTE to 1 puts it right before SOIL.
        header->moveSection(header->visualIndex(Column(view, "NOTE")), 1);
        view->SetColumnSorting(QStringLiteral("DEPTH"), Qt::DescendingOrder);
        // SOIL is hidden as a column and still used for grouping, with its value shown in the
        // group row. Visibility and grouping therefore have to be stored separately.
        view->Views_GroupByColumn(Column(view, "SOIL"), 0);
        view->SetFilter(QStringLiteral("SOIL"), kcfo_Equal, QStringLiteral("Sand"), QStringLiteral("Sand"));
        view->AddFooterSummary(view->FindColumnByFieldName(QStringLiteral("DEPTH")), kcsk_Sum);
    }

    static QStringList DropDownItems(TKolvexCxTableView* view)
    {
        QStringList items;
        for (int i = 0; i < view->ViewSettingsDropDown()->count(); ++i)
            items << view->ViewSettingsDropDown()->itemText(i);
        return items;
    }

    static void Pick(TKolvexCxTableView* view, const QString& name)
    {
        TKolvexCBDropDownList* drop = view->ViewSettingsDropDown();
        const int index = drop->findText(name);
        // The fatal assertion leaves Pick but not the test that called it. It keeps the index -1,
        // which findText returns for an unknown name, from being set as the current entry.
        ASSERT_GE(index, 0) << name.toStdString();
        drop->setCurrentIndex(index);
    }

    // "Save view as" under the name through the panel's save button.
    void SaveAs(const QString& name)
    {
        TModalDialogDriver driver;
        // The dialog is modal and runs inside the click below, so the callback that fills in the
        // name and presses OK has to be queued first. The save goes through the newest panel.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            dialog->findChild<TKolvexCBDropDown*>(QStringLiteral("DropD"))->SetText(name);
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
        });
        Controller()->TB_VSSave->click();
        EXPECT_EQ(driver.Records().size(), 1);
    }

    static int FooterSummaryCount(TKolvexCxTableView* view, const char* field)
    {
        const QString text = view->FooterSummaryText(view->FindColumnByFieldName(QString::fromLatin1(field)));
        // The summaries are joined by a blank, so the parts are counted: "SUM=2.00" gives 1, and
        // two summaries would give 2. The empty text is handled apart because splitting it still
        // yields one part.
        return text.isEmpty() ? 0 : int(text.split(u' ').size());
    }

    // Members are destroyed in reverse order: the grids first, then the panels, and the table
    // last, so that no view outlives its records.
    TKOwned<TKClass_Table> Table;
    std::vector<std::unique_ptr<TKolvexCxViewSettingsController>> Controllers;
    std::vector<std::unique_ptr<TKolvexCxGrid>> Grids;
};

// The grid with the name "a|b" has no usable place in the store and so shows the arrangement
// without any stored influence. The grid with a proper but unused name must look the same.
TEST_F(GridViewsTest, FreshGridPlaceShowsThePlainArrangementAndTheAutomaticViewOnly)
{
    TKolvexCxTableView* plainView = NewGrid(QStringLiteral("a|b"));
    const TArrangement plain = ArrangementOf(plainView);
    TKolvexCxTableView* view = NewGrid();
    EXPECT_EQ(ArrangementOf(view), plain);
    EXPECT_EQ(DropDownItems(view), QStringList{QStringLiteral("<User defined view>")});
    EXPECT_EQ(view->ViewSettingsDropDown()->currentText(), u"<User defined view>");
    // An empty name stands for the automatic view. The drop-down shows it as "<User defined
    // view>", so name and shown text differ for this one entry.
    EXPECT_TRUE(view->KolvexCxCurrentView().isEmpty());
    EXPECT_EQ(plain.Columns.value(QStringLiteral("SOIL")).Hidden, false);
    EXPECT_TRUE(view->Views_GroupColumns().isEmpty());
}

// Checks that a view is replaced and not mixed: after each switch the whole arrangement is
// compared, so a setting left over from the view before would show up.
TEST_F(GridViewsTest, SwitchingToANamedViewAndBackRestoresTheArrangement)
{
    TKolvexCxTableView* view = NewGrid();
    const TArrangement plain = ArrangementOf(view);
    Arrange(view);
    const TArrangement arranged = ArrangementOf(view);
    // Guards the rest of the test. If Arrange changed nothing, the comparisons below would succeed
    // without testing a switch.
    ASSERT_NE(arranged, plain);
    EXPECT_EQ(arranged.Columns.value(QStringLiteral("SOIL")).Group, 0);
    EXPECT_EQ(arranged.Columns.value(QStringLiteral("DEPTH")).Width, 123);
    EXPECT_EQ(arranged.Columns.value(QStringLiteral("NOTE")).Visual, 1);

    // Saved as "Depth": a new entry, selected.
    SaveAs(QStringLiteral("Depth"));
    EXPECT_EQ(DropDownItems(view), (QStringList{QStringLiteral("<User defined view>"), QStringLiteral("Depth")}));
    EXPECT_EQ(view->ViewSettingsDropDown()->currentText(), u"Depth");
    EXPECT_EQ(view->KolvexCxCurrentView(), u"Depth");

    // Reset: the plain arrangement, the automatic view current.
    Controller()->TB_VSDefault->click();
    // Reset leaves the saved view "Depth" in place and makes the automatic view current; otherwise
    // the changes that follow would go into "Depth".
    EXPECT_EQ(ArrangementOf(view), plain);
    EXPECT_EQ(view->ViewSettingsDropDown()->currentText(), u"<User defined view>");
    // Arrange the automatic view differently, then switch to "Depth" and back.
    view->SetColumnVisible(QStringLiteral("NOTE"), false);
    view->SetColumnSorting(QStringLiteral("SOIL"), Qt::AscendingOrder);
    // These changes are not saved by hand. The automatic view has to take them over at the moment
    // another view is picked, or the way back would lose them.
    const TArrangement automatic = ArrangementOf(view);
    Pick(view, QStringLiteral("Depth"));
    EXPECT_EQ(ArrangementOf(view), arranged);
    Pick(view, QStringLiteral("<User defined view>"));
    EXPECT_EQ(ArrangementOf(view), automatic);
    Pick(view, QStringLiteral("Depth"));
    EXPECT_EQ(ArrangementOf(view), arranged);
    // The group rows are there: one per soil of the filtered rows.
    ASSERT_NE(view->Views_GroupingProxy(), nullptr);
    // With the filter on Sand there is one group, so row 0 is its group row. It counts 2, the Sand
    // records among the five.
    EXPECT_TRUE(view->Views_GroupingProxy()->IsGroupRow(0));
    EXPECT_EQ(view->Views_GroupingProxy()->GroupRowText(0), u"Soil type: Sand (2)");
}

// Footer summaries are added one by one, so applying a view has to clear the old ones first. If it
// did not, the sum would be joined by the maximum after a switch, and the count would be 2.
TEST_F(GridViewsTest, SwitchingViewsTwiceLeavesOneFooterSummaryPerStoredKind)
{
    TKolvexCxTableView* view = NewGrid();
    Arrange(view);
    SaveAs(QStringLiteral("Depth"));
    view->ClearFooterSummaries();
    view->AddFooterSummary(view->FindColumnByFieldName(QStringLiteral("DEPTH")), kcsk_Max);
    SaveAs(QStringLiteral("Max"));
    // The second round matters because a summary that is added again on a return to the same view
    // would not be noticed in the first one.
    for (int round = 0; round < 2; ++round) {
        Pick(view, QStringLiteral("Depth"));
        EXPECT_EQ(FooterSummaryCount(view, "DEPTH"), 1);
        // The sum covers the filtered rows only: 1.50 and 0.50 for Sand give 2.00, while the five
        // rows together give 8.25.
        EXPECT_EQ(view->FooterSummaryText(view->FindColumnByFieldName(QStringLiteral("DEPTH"))), u"SUM=2.00");
        Pick(view, QStringLiteral("Max"));
        EXPECT_EQ(FooterSummaryCount(view, "DEPTH"), 1);
    }
}

// Besides the arrangement, the store must keep which view was current, the recent filters and
// whether the filter was active. The first two are compared after one restart and the last after
// another.
TEST_F(GridViewsTest, AfterARestartTheLastViewIsCurrentWithItsFilterAndRecentFilters)
{
    TKolvexCxTableView* view = NewGrid();
    Arrange(view);
    TKolvexCxFilter recent;
    TKolvexCxFilterCondition condition;
    condition.Operator = kcfo_Greater;
    condition.Value = 1.0;
    condition.DisplayText = QStringLiteral("1.00");
    // The condition is attached to the field index and carries both the number for comparing and
    // the text for display; the text appears again in the menu entry below.
    recent.AddCondition(view->FindColumnByFieldName(QStringLiteral("DEPTH")), condition);
    view->Views_AddMRUFilter(recent);
    SaveAs(QStringLiteral("Depth"));
    const TArrangement arranged = ArrangementOf(view);
    // Releasing writes the state to the store. The old grid object stays in the list, but its view
    // is no longer bound when the next grid reads.
    view->ReleaseView();

    // A new grid and binding over the same store.
    TKolvexCxTableView* again = NewGrid();
    EXPECT_EQ(again->KolvexCxCurrentView(), u"Depth");
    EXPECT_EQ(again->ViewSettingsDropDown()->currentText(), u"Depth");
    EXPECT_EQ(ArrangementOf(again), arranged);
    EXPECT_TRUE(again->SortFilterProxy()->Filter().Active());
    // The first part is demanded only if this view is the one focused in its grid; otherwise the
    // second part is true and the line asks for nothing.
    EXPECT_TRUE(again->State_HasActiveFilter() || again->ParentGrid()->FocusedKolvexTableView() != again);
    ASSERT_EQ(again->Views_MRUFilters().size(), 1);
    EXPECT_EQ(again->Views_MRUFilters()[0], recent);
    // Only the Sand rows pass, in their groups.
    EXPECT_EQ(again->ViewRowCount(), 3);
    // The recent filter is offered in a filter pop-up and applies when chosen.
    QMenu menu;
    again->Views_AddRecentFiltersToMenu(&menu);
    // One separator and one entry for the single recent filter. The separator sets the recent
    // filters off from entries that a real popup has above them.
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions()[0]->isSeparator());
    EXPECT_EQ(menu.actions()[1]->text(), u"(Depth > '1.00')");
    menu.actions()[1]->trigger();
    // Choosing a recent filter replaces the current one: the columns equal those of the recent
    // filter, so the condition on SOIL is gone.
    EXPECT_EQ(again->SortFilterProxy()->Filter().Columns(), recent.Columns());
    EXPECT_TRUE(again->SortFilterProxy()->Filter().Active());
    again->Settings_SetupViewsDropDown();
    again->SortFilterProxy()->Filter() = TKolvexCxFilter();
    // Assigning the stored view brings its own filter back after the filter was emptied. This
    // gives the next part a filter to switch off.
    again->Settings_Assign(again->KolvexCxUserView()->Views()->ViewByName(QStringLiteral("Depth")));

    // An inactive filter stays inactive.
    again->SortFilterProxy()->Filter().SetActive(false);
    // The filter was changed in place through the proxy, so the view has to be told before the
    // state is saved.
    again->FilterChanged();
    SaveAs(QStringLiteral("Depth inactive"));
    again->ReleaseView();
    TKolvexCxTableView* third = NewGrid();
    EXPECT_EQ(third->KolvexCxCurrentView(), u"Depth inactive");
    // A filter has two separate properties, its conditions and whether it is applied. The restart
    // must keep the conditions without switching them on.
    EXPECT_FALSE(third->SortFilterProxy()->Filter().IsEmpty());
    EXPECT_FALSE(third->SortFilterProxy()->Filter().Active());
}

// No view is saved by name here. The last state still returns because releasing the view stores it
// as the automatic one, whose name stays empty.
TEST_F(GridViewsTest, TheAutomaticViewFollowsTheLastArrangementAcrossRestarts)
{
    TKolvexCxTableView* view = NewGrid();
    Arrange(view);
    const TArrangement arranged = ArrangementOf(view);
    view->ReleaseView();
    TKolvexCxTableView* again = NewGrid();
    EXPECT_TRUE(again->KolvexCxCurrentView().isEmpty());
    EXPECT_EQ(ArrangementOf(again), arranged);

    // The stored value is the user view's class stream.
    TKolvexStream stored;
    // The result is the size read, so anything above zero means that the entry exists.
    ASSERT_GT(ReadSystemRegistryStream(QStringLiteral("ChildWindows\\Edit"), QStringLiteral("ViewSettings"),
                                       QStringLiteral("LOC"), &stored),
              0);
    // Four bytes come before the class name in the stream, and they are skipped for the
    // comparison. The name at the front lets the reader see which class was stored.
    EXPECT_TRUE(stored.Bytes().mid(4).startsWith("Kolvex-KolvexCxUserView"));
}

// Three attempts: the automatic view is refused, a named view is kept on No and removed on Yes.
// Each attempt has a driver in its own block, so SaveAs, which brings a driver as well, runs
// without a second one beside it.
TEST_F(GridViewsTest, DeletingAViewReturnsToTheAutomaticViewWhichCannotBeDeleted)
{
    TKolvexCxTableView* view = NewGrid();
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("OK"));
        Controller()->TB_VSDelete->click();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text, u"This view can not be deleted.");
        EXPECT_EQ(driver.Records()[0].Title, u"Information");
    }
    Arrange(view);
    SaveAs(QStringLiteral("Depth"));
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&No"));
        Controller()->TB_VSDelete->click();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Text.simplified(), u"Do you really want to delete the view 'Depth'?");
        EXPECT_EQ(driver.Records()[0].Title, u"Confirmation");
        EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No");
    }
    // The count of 2 is made up of the automatic view and "Depth". The automatic one is part of
    // the list, so after the deletion 1 remains and not 0.
    EXPECT_EQ(view->KolvexCxUserView()->Views()->Count(), 2);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&Yes"));
        Controller()->TB_VSDelete->click();
    }
    EXPECT_EQ(view->KolvexCxUserView()->Views()->Count(), 1);
    // The name of the last view is cleared as well; left in place, it would point to a deleted
    // view at the next start.
    EXPECT_TRUE(view->KolvexCxUserView()->LastView().isEmpty());
    EXPECT_EQ(DropDownItems(view), QStringList{QStringLiteral("<User defined view>")});
    EXPECT_TRUE(view->KolvexCxCurrentView().isEmpty());
}

// A user must not be stopped by a broken store. Whether the stream is cut or a single filter text
// is bad, the grid opens with the plain arrangement, without a box and without a reported
// exception.
TEST_F(GridViewsTest, DamagedOrMisplacedStoredValuesLeaveThePlainArrangementSilently)
{
    TKolvexCxTableView* first = NewGrid();
    const TArrangement plain = ArrangementOf(first);
    Arrange(first);
    SaveAs(QStringLiteral("Depth"));
    first->ReleaseView();
    TKolvexStream stored;
    ASSERT_GT(ReadSystemRegistryStream(QStringLiteral("ChildWindows\\Edit"), QStringLiteral("ViewSettings"),
                                       QStringLiteral("LOC"), &stored),
              0);
    // The three lengths hit different stages of reading: 3 bytes end before the class name begins,
    // half ends somewhere inside the content, and one byte less than the whole fails at the very
    // end, when most has been read.
    for (qsizetype cut : {qsizetype(3), stored.Size() / 2, stored.Size() - 1}) {
        SCOPED_TRACE(cut);
        TKolvexStream truncated(stored.Bytes().left(cut));
        // The shortened stream takes the place of the good one under the same name, so the next
        // grid reads it as its own.
        WriteSystemRegistryStream(QStringLiteral("ChildWindows\\Edit"), QStringLiteral("ViewSettings"),
                                  QStringLiteral("LOC"), &truncated);
        TModalDialogDriver driver(500);
        TKolvexCxTableView* view = NewGrid();
        EXPECT_EQ(ArrangementOf(view), plain);
        EXPECT_EQ(DropDownItems(view), QStringList{QStringLiteral("<User defined view>")});
        EXPECT_TRUE(driver.Records().isEmpty());
        // Exceptions collects what the base fixture catches. It has to stay empty, since reading a
        // damaged entry counts as an ordinary case.
        EXPECT_TRUE(Exceptions.isEmpty());
    }
    // A damaged filter text in an otherwise sound view: no filter.
    TKOwned<TKClass_KolvexCxUserView> userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    TKClass_KolvexCxView* automatic = userView->DefaultViewNeeded();
    automatic->Filter()->SetFilterHex(QStringLiteral("Hex:7B22"));
    // The filter is marked as active on purpose. If the unreadable text is dropped, the mark must
    // go with it, or an empty filter would be reported as active.
    automatic->SetFilterActive(true);
    automatic->MRUFilters()->AddFilter()->SetFilterHex(QStringLiteral("Hex:ZZ"));
    ASSERT_TRUE(SaveKolvexCxUserView(userView.get(), kSettings));
    TKolvexCxTableView* view = NewGrid();
    EXPECT_TRUE(view->SortFilterProxy()->Filter().IsEmpty());
    EXPECT_FALSE(view->SortFilterProxy()->Filter().Active());
    // A damaged recent filter is left out of the list and does not stay as an empty entry.
    EXPECT_TRUE(view->Views_MRUFilters().isEmpty());
}

// Releasing a view stores its state on the way. If the writing fails, the release still has to be
// completed, without an exception and with the view unbound.
TEST_F(GridViewsTest, AStoreThatCannotBeWrittenCostsOnlyTheArrangement)
{
    TKolvexCxTableView* view = NewGrid();
    Arrange(view);
    // The settings folder is a plain file: every write fails.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const QString base = Dir.path() + QStringLiteral("/blocked");
    QDir().mkpath(base);
    // The name of the settings folder is taken by a plain file. Folders cannot be created below a
    // file, so the write fails for any user, which a mere lack of rights would not ensure.
    QFile blocker(base + QStringLiteral("/Kolvex-System"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setenv("XDG_CONFIG_HOME", qPrintable(base), 1);
    EXPECT_NO_THROW(view->ReleaseView());
    // The variable belongs to the whole process. It is set back at once so that the rest of the
    // fixture and later tests find their own store again.
    setenv("XDG_CONFIG_HOME", previous.constData(), 1);
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_FALSE(view->IsBound());
}

// The first name has an empty middle part and the second has only two parts. The bytes of the
// store are compared before and after, so even an entry under a wrong name would be noticed.
TEST_F(GridViewsTest, InvalidSettingsNamesStoreAndLoadNothing)
{
    for (const char* name : {"a||c", "a|b"}) {
        SCOPED_TRACE(name);
        const QByteArray before = StoreBytes();
        TKolvexCxTableView* view = NewGrid(QString::fromLatin1(name));
        Arrange(view);
        view->ReleaseView();
        EXPECT_EQ(StoreBytes(), before);
    }
}

// Takes grouping through the user's way: drag a column, drop it, select and collapse groups,
// remove the group. Group rows count as view rows but have no record, so row numbers and record
// numbers differ from here on.
TEST_F(GridViewsTest, ColumnsDroppedOnTheGroupByBoxGroupTheRowsAndSelectedGroupsCountTheirRecords)
{
    TKolvexCxTableView* view = NewGrid();
    view->SetMultiSelect(true);
    TKolvexCxGroupByBox* box = view->Views_GroupByBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isHidden());

    // A column of another grid is refused.
    std::unique_ptr<QMimeData> foreign(TKolvexCxGroupByBox::CreateColumnMimeData(box, Column(view, "SOIL")));
    // The data names the box and not the view as its source, so it counts as coming from
    // elsewhere. Drag events are built and sent directly, since a real drag would run its own loop
    // and need a moving mouse.
    QDragEnterEvent enterForeign(QPoint(5, 5), Qt::MoveAction, foreign.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enterForeign);
    EXPECT_FALSE(enterForeign.isAccepted());

    std::unique_ptr<QMimeData> data(TKolvexCxGroupByBox::CreateColumnMimeData(view, Column(view, "SOIL")));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    // One drop makes one level of grouping, held as the view column of SOIL, while the box shows
    // its long field name.
    EXPECT_EQ(view->Views_GroupColumns(), QList<int>{Column(view, "SOIL")});
    ASSERT_EQ(box->Groups().size(), 1);
    EXPECT_EQ(box->Groups()[0].second, u"Soil type");

    // Clay (2), then Sand (2), then Silt (1); group rows span the band.
    TKolvexCxGroupingProxy* proxy = view->Views_GroupingProxy();
    // Five records and three group rows give 8. Clay is at row 0 with its records at 1 and 2, Sand
    // at 3 with 4 and 5, and Silt at 6 with 7.
    ASSERT_EQ(view->ViewRowCount(), 8);
    EXPECT_EQ(proxy->GroupRowText(0), u"Soil type: Clay (2)");
    EXPECT_EQ(proxy->GroupRowText(3), u"Soil type: Sand (2)");
    // A group row gives a null record, so code that walks over the view rows must test for it.
    EXPECT_EQ(view->RecordOfViewRow(0), nullptr);
    EXPECT_EQ(view->RecordOfViewRow(1)->GetValue(1), u"Clay");
    EXPECT_GT(view->TableView()->columnSpan(0, view->TableView()->horizontalHeader()->logicalIndex(0)), 1);

    // Selecting the Sand group row and one Clay record gives three records.
    view->TableView()->selectRow(3);
    // Select without Clear adds row 1 to the selected group row. ClearAndSelect would drop the
    // Sand group, and the count below would be 1.
    view->TableView()->selectionModel()->select(view->TableView()->model()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->ParentGrid()->SetFocusedKolvexTableView(view);
    QList<TKClass_Record*> selected;
    // The group row stands for its two Sand records, and the Clay record of row 1 makes three.
    EXPECT_EQ(view->GetSelectedRecords(selected), 3);

    // A collapsed group still counts its records; a click on the group row toggles it.
    view->TableView()->clicked(view->TableView()->model()->index(3, 0));
    EXPECT_FALSE(proxy->IsExpanded(3));
    // Collapsing hides the two Sand records but keeps the group row: 8 less 2 gives 6.
    EXPECT_EQ(view->ViewRowCount(), 6);

    // The remove button of the group ungroups.
    auto* remove = box->findChild<QAbstractButton*>(QStringLiteral("RemoveGroup"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(view->Views_GroupColumns().isEmpty());
    // Without groups the three group rows are gone, and row 0 is a record again.
    EXPECT_EQ(view->ViewRowCount(), 5);
    EXPECT_NE(view->RecordOfViewRow(0), nullptr);
}

// Grouping belongs to the top level. On a detail level the calls are accepted but have no effect,
// so a caller need not ask for the level first.
TEST_F(GridViewsTest, DetailLevelsHaveNoGroupByBoxAndNoGrouping)
{
    TKolvexCxTableView* root = NewGrid();
    TKolvexCxGrid* grid = root->ParentGrid();
    TKolvexCxTableView* detail = grid->AddDetailLevel(grid->KolvexRootLevel(), QStringLiteral("Detail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->Views_IsTopLevel());
    // A detail view is bound with two further numbers before the unit system, unlike the root view
    // in NewGrid.
    detail->Initialize(Table.get(), 0, 0, tuc_metric, false);
    detail->Views_SetGroupByBoxVisible(true);
    detail->Views_GroupByColumn(1, 0);
    EXPECT_TRUE(detail->Views_GroupColumns().isEmpty());
    EXPECT_TRUE(detail->Views_GroupByBox() == nullptr || detail->Views_GroupByBox()->isHidden());
}

// The entries for names and units are offered for tables of type 17 alone among those tested.
// Their order, texts and enabled state are checked, and then that the choice is kept in the stored
// view.
TEST_F(GridViewsTest, MeasurementTablesStartTheHeaderMenuWithNamesAndUnits)
{
    TKOwned<TKClass_Table> measurement = MakeTable(17);
    TKolvexCxTableView* view = NewGrid(kSettings, measurement.get());
    TKolvexCxGrid* grid = view->ParentGrid();
    const qint32 depth = view->FindColumnByFieldName(QStringLiteral("DEPTH"));
    QMenu* menu = grid->HeaderMenuPopup(view, depth);
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("KolvexMenuLongShort"), QStringLiteral("KolvexMenuUnits"),
                                            QStringLiteral("KolvexSeparator")}));
    // The text names what a click will do and not the present state: "Short field name" is offered
    // while long names are shown.
    EXPECT_EQ(menu->actions()[0]->text(), u"Short field name");
    EXPECT_EQ(menu->actions()[1]->text(), u"With measurement units");
    EXPECT_TRUE(menu->actions()[1]->isEnabled());

    // With short names on the units entry is disabled; the choice is stored in the view.
    menu->actions()[0]->trigger();
    EXPECT_TRUE(view->HeaderShortNames());
    EXPECT_TRUE(view->KolvexCxUserView()->ViewNeeded()->ShortNamesInHeader());
    // The header now shows the field name DEPTH in place of its long text. A short name leaves no
    // room for a unit, so the units entry is disabled below.
    EXPECT_EQ(view->ViewModel()->headerData(view->ViewColumnOfField(depth), Qt::Horizontal).toString(), u"DEPTH");
    // The menu is asked for again because texts and states are set when it is built; the earlier
    // one would still offer the short names.
    menu = grid->HeaderMenuPopup(view, depth);
    EXPECT_EQ(menu->actions()[0]->text(), u"Long field name");
    EXPECT_FALSE(menu->actions()[1]->isEnabled());

    // With a column search handler the search entry comes third.
    TKolvexCxTableView* searched = nullptr;
    grid->FGGrid_OnSearchColumnEvent = [&](TKolvexCxTableView* v) { searched = v; };
    menu = grid->HeaderMenuPopup(view, depth);
    ASSERT_GE(menu->actions().size(), 4);
    // With a handler set, the search entry comes in at index 2 and pushes the separator to index
    // 3. Without a handler the entry is left out, as the first menu showed.
    EXPECT_EQ(menu->actions()[2]->objectName(), u"KolvexMenuSearchCol");
    EXPECT_EQ(menu->actions()[2]->text(), u"Search field...");
    EXPECT_TRUE(menu->actions()[3]->isSeparator());
    menu->actions()[2]->trigger();
    EXPECT_EQ(searched, view);

    // Other tables have no names entries.
    TKolvexCxTableView* plain = NewGrid(QStringLiteral("a|b"));
    // The field index from the first grid is used here too. It fits because MakeTable gives both
    // tables the same fields in the same order.
    menu = plain->ParentGrid()->HeaderMenuPopup(plain, depth);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        EXPECT_NE(action->objectName(), u"KolvexMenuLongShort");

    // The short names survive a restart with the view.
    view->ReleaseView();
    TKolvexCxTableView* again = NewGrid(kSettings, measurement.get());
    EXPECT_TRUE(again->HeaderShortNames());
}

// Short names and units can be changed by a setter or by the menu. Both ways must lead to the same
// state in view, stored settings, header and menu, so the test sets by one and goes back by the
// other.
TEST_F(GridViewsTest, TheHeaderMenuFollowsTheSettersOfTheBinding)
{
    TKOwned<TKClass_Table> measurement = MakeTable(17);
    TKolvexCxTableView* view = NewGrid(kSettings, measurement.get());
    TKolvexCxGrid* grid = view->ParentGrid();
    const qint32 depth = view->FindColumnByFieldName(QStringLiteral("DEPTH"));
    const auto caption = [&] {
        return view->ViewModel()->headerData(view->ViewColumnOfField(depth), Qt::Horizontal).toString();
    };
    // The entry of a fresh popup.
    const auto entry = [&](const char* name) -> QAction* {
        QMenu* menu = grid->HeaderMenuPopup(view, depth);
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        // Reports the missing entry by name and returns null. Callers that keep the pointer check
        // it before use.
        ADD_FAILURE() << name;
        return nullptr;
    };

    view->SetHeaderShortNames(true);
    EXPECT_TRUE(view->KolvexCxUserView()->ViewNeeded()->ShortNamesInHeader());
    EXPECT_EQ(caption(), u"DEPTH");
    EXPECT_FALSE(entry("KolvexMenuUnits")->isEnabled());
    // Each popup rebuilds the menu: an entry is used before the next popup.
    QAction* names = entry("KolvexMenuLongShort");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text(), u"Long field name");
    // The trigger turns off what the setter turned on, so the entry works from the state of the
    // view and not from a mark of its own.
    names->trigger();
    EXPECT_FALSE(view->HeaderShortNames());
    EXPECT_EQ(caption(), u"Depth");
    EXPECT_EQ(entry("KolvexMenuLongShort")->text(), u"Short field name");

    view->SetHeaderUnits(true);
    EXPECT_TRUE(view->KolvexCxUserView()->ViewNeeded()->FieldUnitsInHeader());
    QAction* units = entry("KolvexMenuUnits");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->text(), u"Without measurement units");
    units->trigger();
    EXPECT_FALSE(view->HeaderUnits());
    // The stored view is checked together with the live one; if only the live one changed, the
    // units would return at the next start.
    EXPECT_FALSE(view->KolvexCxUserView()->ViewNeeded()->FieldUnitsInHeader());
    EXPECT_EQ(entry("KolvexMenuUnits")->text(), u"With measurement units");
}

} // namespace
} // namespace TKolvexCxTableView_Views_test

namespace TKolvexCxViewSettingsController_test {
namespace {

using TKolvexCxTableView_Views_test::GridViewsTest;

// Takes over the tables, grids and panels of the view tests under a suite name of its own.
class ViewSettingsControllerTest : public GridViewsTest {};

// Checks the panel without a grid: positions follow from the width of the label, and each button
// has a fixed tag and hint. Then a change of language is played with a caption of another length.
TEST_F(ViewSettingsControllerTest, PanelLaysOutLabelDropDownAndThreeButtons)
{
    TKolvexCxViewSettingsController panel(nullptr);
    EXPECT_EQ(panel.LabelViews->text(), u"Views:");
    EXPECT_EQ(panel.LabelViews->pos(), QPoint(3, 5));
    EXPECT_EQ(panel.Views->x(), panel.LabelViews->x() + panel.LabelViews->width() + 5);
    EXPECT_EQ(panel.Views->y(), 1);
    EXPECT_EQ(panel.Views->width(), 200);
    const struct {
        TKolvexSpeedButton* Button;
        int Tag;
        const char* Hint;
    } buttons[] = {
        {panel.TB_VSDefault, 182, "Reset view"},
        {panel.TB_VSSave, 183, "Save current view"},
        {panel.TB_VSDelete, 184, "Delete current view"},
    };
    // Runs along the row of buttons. With the drop-down at x = 48 and 200 wide, the buttons would
    // start at 249, 273 and 297.
    int left = panel.Views->x() + panel.Views->width() + 1;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Tag);
        EXPECT_EQ(b.Button->geometry(), QRect(left, 0, 24, 24));
        EXPECT_EQ(GetTag(b.Button), b.Tag);
        EXPECT_EQ(b.Button->toolTip(), QString::fromLatin1(b.Hint));
        EXPECT_TRUE(b.Button->autoRaise());
        left += 24;
    }
    // The panel ends 5 pixels after the last button, so its width follows the buttons.
    EXPECT_EQ(panel.width(), panel.TB_VSDelete->x() + 24 + 5);

    // A change of the label's width moves the rest along.
    const int viewsX = panel.Views->x();
    const int deleteX = panel.TB_VSDelete->x();
    panel.LabelViews->SetCaption(QStringLiteral("A much longer caption of the views:"));
    const int wide = panel.LabelViews->width();
    panel.LanguageChanged();
    // LanguageChanged sets the caption back to "Views:" and moves the rest by the change in the
    // label's width. A label going from 200 to 40 gives -160, and drop-down and buttons each move
    // by that amount. The positions noted before the long caption serve as the base, so SetCaption
    // alone must not move anything.
    const int delta = panel.LabelViews->width() - wide;
    // The short caption must be narrower than the long one. With a difference of zero the checks
    // below would pass without any movement.
    ASSERT_LT(delta, 0);
    EXPECT_EQ(panel.LabelViews->text(), u"Views:");
    EXPECT_EQ(panel.Views->x(), viewsX + delta);
    EXPECT_EQ(panel.TB_VSDelete->x(), deleteX + delta);
    EXPECT_EQ(panel.width(), panel.TB_VSDelete->x() + 24 + 5);
}

// Panel and binding point to each other, and either may be destroyed first. The one that goes has
// to clear the pointer held by the other; the test tries both orders and a plain separation.
TEST_F(ViewSettingsControllerTest, PanelAndBindingMayGoInEitherOrder)
{
    TKolvexCxTableView* view = NewGrid();
    EXPECT_EQ(view->ViewSettingsDropDown(), Controller()->Views);
    // Rebinding to another binding unhooks the first.
    TKolvexCxTableView* other = NewGrid(QStringLiteral("a|b|other"));
    // The newest panel belongs to the second view. Passing null parts the two while both are still
    // alive.
    Controllers.back()->SetKolvexCxTableView(nullptr);
    EXPECT_EQ(other->ViewSettingsDropDown(), nullptr);
    // The panel goes first: the binding keeps no dangling drop-down.
    Controllers.front().reset();
    EXPECT_EQ(view->ViewSettingsDropDown(), nullptr);
    // The view has no drop-down any more, and filling it must then do nothing.
    view->Settings_SetupViewsDropDown();
    // The binding goes first: the panel forgets it and its buttons do nothing.
    auto panel = std::make_unique<TKolvexCxViewSettingsController>(nullptr);
    panel->SetKolvexCxTableView(other);
    Grids.back().reset();
    // The grid took its view with it, so the pointer "other" may not be used from here on. The
    // state is asked of the panel alone.
    EXPECT_EQ(panel->KolvexCxTableView(), nullptr);
    TModalDialogDriver driver(300);
    // With a bound view this button would raise a question or a message, as the deletion test
    // shows. Without one it has to return silently.
    panel->TB_VSDelete->click();
    EXPECT_TRUE(driver.Records().isEmpty());
}

} // namespace
} // namespace TKolvexCxViewSettingsController_test
