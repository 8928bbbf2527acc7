// The cells, lines and column defaults of the report grids, the heading and layout options, and
// the start of the library.
#include "reports/grid/TK_KReportCell.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "reports/grid/TK_ReportLayout.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_KReportCell_test {
namespace {

// A report definition of the tests under the real id (249): its report type (1) and calculated
// kind (5), and the layout options at ident 3.
class TKTest_Report : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_Report, TK_Kolvex)
protected:
    TKTest_Report() = default;
    // The base class adds its own properties first. The numbers are idents that the layout test
    // relies on: it writes the bytes through 1 and 5 and fetches the layout through 3, so they
    // must change together.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
        InitProperty(ClassOf<TK_PropertyByte>(), 5);
        InitKolvexClass(ClassOf<TKClass_ReportLayout>(), 3);
    }
};

class KReportCellTest : public ReportsGridFixture {
protected:
    void RegisterClasses() override
    {
        ReportsGridFixture::RegisterClasses();
        RegisterModelClass<TKTest_Report>(249);
    }
};

// The plain getters return null as long as a part does not exist; the Needed methods create it on
// the first call and hand back the same object afterwards. The null checks must therefore come
// before the first Needed call, which changes the cell.
TEST_F(KReportCellTest, NewCellAndItsPartsMadeOnDemand)
{
    auto* cell = Make<TKClass_KReportCell>();
    EXPECT_EQ(cell->CellType(), rpct_Simple);
    EXPECT_EQ(cell->CellText(), QString());
    EXPECT_EQ(cell->CellDesign(), nullptr);
    EXPECT_EQ(cell->KLLinkParams(), nullptr);
    EXPECT_EQ(cell->LaborCellFlag, krcf_ReportLaborParameterLine);
    EXPECT_FALSE(cell->HasTrueLink);

    TKClass_GraphicCellDesign* design = cell->CellDesignNeeded();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(cell->CellDesignNeeded(), design) << "made once";
    EXPECT_EQ(design->CellWide(), 0);
    EXPECT_EQ(design->BackGround()->OutLine()->Style(), 0) << "pen style None";
    EXPECT_FALSE(design->IsFooterCell);

    TKClass_KLLinkParams* params = cell->KLLinkParamsNeeded();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(cell->KLLinkParamsNeeded(), params);
    cell->RemoveKLLinkParams();
    EXPECT_EQ(cell->KLLinkParams(), nullptr);
    // Removing link parameters that are already gone must be harmless, so callers need not test
    // for them first.
    cell->RemoveKLLinkParams();
}

// HasTrueLink, LaborCellFlag and the design's IsFooterCell are set away from the values a new cell
// starts with, so a copy that forgets them fails. The footer mark sits one level down, which shows
// that run-time fields of the owned design are copied too.
TEST_F(KReportCellTest, CopiesCarryTheRunTimeFields)
{
    auto* cell = Make<TKClass_KReportCell>();
    cell->SetCellText(u"Sand"_s);
    cell->HasTrueLink = true;
    cell->TrueLinkColor = 0xFF;
    cell->LaborCellFlag = krcf_ReportLaborDynCaptionRemove;
    cell->RepeatDynCaption = true;
    cell->CellDesignNeeded()->IsFooterCell = true;
    const TKOwned<TK_Kolvex> copy = cell->CreateCopy();
    const auto* kept = ObjectAs<TKClass_KReportCell>(copy.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->CellText(), u"Sand"_s);
    EXPECT_TRUE(kept->HasTrueLink);
    EXPECT_EQ(kept->TrueLinkColor, 0xFF);
    EXPECT_EQ(kept->LaborCellFlag, krcf_ReportLaborDynCaptionRemove);
    EXPECT_TRUE(kept->RepeatDynCaption);
    ASSERT_NE(kept->CellDesign(), nullptr);
    EXPECT_TRUE(kept->CellDesign()->IsFooterCell);
}

TEST_F(KReportCellTest, DynamicCaptionsByLaboratoryFlag)
{
    auto* cell = Make<TKClass_KReportCell>();
    // Walking the flags as numbers relies on the enumerators being consecutive between these two;
    // a flag added outside the range would not be covered.
    for (int flag = krcf_ReportLaborParameterLine; flag <= krcf_ReportLaborDynCaptionRemove; ++flag) {
        cell->LaborCellFlag = TKReportLaborCellFlag(flag);
        // Two flags make a caption, Fixed and Remove. RepeatDynCaption alone is not enough for
        // IsRepeatDynCaption: with the field true a parameter line still answers false, while a
        // Fixed caption turns from false to true.
        const bool caption = flag == krcf_ReportLaborDynCaptionFixed || flag == krcf_ReportLaborDynCaptionRemove;
        cell->RepeatDynCaption = false;
        EXPECT_EQ(cell->IsDynCaption(), caption) << flag;
        EXPECT_FALSE(cell->IsRepeatDynCaption()) << flag;
        cell->RepeatDynCaption = true;
        EXPECT_EQ(cell->IsRepeatDynCaption(), caption) << flag;
    }
}

// AddDesignCell appends a cell and fills its design in one call. Arguments left out give an empty
// text and alignments of 0, as the second and third rows of the expected table show.
TEST_F(KReportCellTest, DesignCells)
{
    auto* cells = Make<TKClass_KReportCells>();
    cells->AddDesignCell(300, u"Total"_s, 2, 1);
    cells->AddDesignCell(250, u"Sum"_s);
    cells->AddDesignCell(80);
    struct TExpected {
        quint16 Wide;
        const char16_t* Text;
        quint8 Hor;
        quint8 Ver;
    };
    const TExpected expected[] = {{300, u"Total", 2, 1}, {250, u"Sum", 0, 0}, {80, u"", 0, 0}};
    ASSERT_EQ(cells->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const TKClass_GraphicCellDesign* design = cells->Cell(i)->CellDesign();
        ASSERT_NE(design, nullptr) << i;
        EXPECT_EQ(design->CellWide(), expected[i].Wide) << i;
        EXPECT_EQ(cells->Cell(i)->CellText(), QString::fromUtf16(expected[i].Text)) << i;
        EXPECT_EQ(design->Font()->SpecialHorAlign(), expected[i].Hor) << i;
        EXPECT_EQ(design->Font()->SpecialVerAlign(), expected[i].Ver) << i;
    }
    EXPECT_EQ(cells->Cell(3), nullptr);

    // A conditional design lends its font and background.
    auto* condition = Make<TKClass_KReportCellDesign>();
    condition->Font()->SetFontColor(0x0000FF);
    condition->BackGround()->OutLine()->SetStyle(2);
    TKClass_GraphicCellDesign* design = cells->Cell(2)->CellDesign();
    // Takes over font and background but not the width: the condition changes how the cell looks
    // and not the room it takes, so 80 remains.
    design->AssignFromConditionCellDesign(condition);
    EXPECT_EQ(design->Font()->FontColor(), 0x0000FF);
    EXPECT_EQ(design->BackGround()->OutLine()->Style(), 2);
    EXPECT_EQ(design->CellWide(), 80) << "the width stays";
}

// Stored designs are taken over only while the switch is set; links always.
TEST_F(KReportCellTest, StoredDesignsOnlyWhileAPluginResultIsRead)
{
    // The outer list holds columns, so cell (0, 1) is column 0, row 1 with the text b, and cell
    // (1, 0) holds the text 1. The ^ makes a page break cell, which has no text and type 7; that
    // is why the second line reads back as "b|" and the types of column 1 as "07".
    TKClass_KReport* grid = Grid({{u"a"_s, u"b"_s}, {u"1"_s, u"^"_s}});
    grid->GetCell(0, 1)->CellDesignNeeded()->SetCellWide(500);
    grid->GetCell(0, 1)->CellDesign()->Font()->SetFontBold(true);
    grid->GetCell(1, 0)->KLLinkParamsNeeded()->SetURLParams(u"LAYOUT=L"_s);

    const TKOwned<TK_Kolvex> plain = RoundTrip(*grid);
    const auto* read = ObjectAs<TKClass_KReport>(plain.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Lines(*read), (QStringList{u"a|1"_s, u"b|"_s}));
    EXPECT_EQ(Types(*read, 1), u"07"_s);
    EXPECT_EQ(read->GetCell(0, 1)->CellDesign(), nullptr);
    ASSERT_NE(read->GetCell(1, 0)->KLLinkParams(), nullptr);
    EXPECT_EQ(read->GetCell(1, 0)->KLLinkParams()->URLParams(), u"LAYOUT=L"_s);

    EXPECT_FALSE(KReportCellDesignFromXML());
    {
        // The guard turns the switch on for its own lifetime, so the reading has to happen inside
        // this block. The design now survives, and the whole grid compares as identical with its
        // source.
        TKReportCellDesignFromXMLGuard guard;
        EXPECT_TRUE(KReportCellDesignFromXML());
        const TKOwned<TK_Kolvex> withDesigns = RoundTrip(*grid);
        EXPECT_TRUE(withDesigns->Compare_ClassIdenticalWith(grid));
        {
            // Leaves scope at once. A guard that simply set the switch to false at its end would
            // turn designs off for the rest of the outer block; it has to put back the value it
            // found, here true.
            TKReportCellDesignFromXMLGuard nested;
        }
        EXPECT_TRUE(KReportCellDesignFromXML()) << "a nested guard restores the outer state";
    }
    EXPECT_FALSE(KReportCellDesignFromXML());
    // Throwing unwinds the stack and destroys the guard before the handler runs, so the switch is
    // off again at the check that follows. Otherwise a failed load would leave later reads taking
    // over designs.
    try {
        TKReportCellDesignFromXMLGuard guard;
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(KReportCellDesignFromXML()) << "restored on failure";
}

TEST_F(KReportCellTest, LinesAndTheirRunTimeFields)
{
    auto* lines = Make<TKClass_KReportLines>();
    TKClass_KReportLine* line = lines->AddLine();
    EXPECT_TRUE(line->IsDataLine());
    line->Cells()->AddCell()->SetCellText(u"x"_s);
    line->GraphicLineHeight = 45;
    line->GraphicLineWidth = 700;
    line->IsRepeatDynCaption = true;
    // The exception among the run-time fields set here: height, width and IsRepeatDynCaption go
    // into the copy, while this mark is false there.
    line->InsertedDynCaption = true;
    const TKOwned<TK_Kolvex> copy = line->CreateCopy();
    const auto* kept = ObjectAs<TKClass_KReportLine>(copy.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GraphicLineHeight, 45);
    EXPECT_EQ(kept->GraphicLineWidth, 700);
    EXPECT_TRUE(kept->IsRepeatDynCaption);
    EXPECT_FALSE(kept->InsertedDynCaption) << "a copy is no inserted caption";
    EXPECT_EQ(kept->Cells()->Cell(0)->CellText(), u"x"_s);

    // A data line has none of the four marks.
    bool* marks[] = {&line->IsDynCaption, &line->InsertedDynCaption, &line->IsNewPageLine, &line->IsFooterLine};
    // InsertedDynCaption is still true from above, so all four are cleared to get a known start.
    // IsRepeatDynCaption stays true, and the line still counts as a data line, so that field is
    // not one of the marks.
    for (bool* mark : marks)
        *mark = false;
    EXPECT_TRUE(line->IsDataLine());
    for (bool* mark : marks) {
        *mark = true;
        EXPECT_FALSE(line->IsDataLine());
        *mark = false;
    }

    // A page break takes a line of its own with a single cell. It is appended after the first
    // line, hence a count of 2 and null for index 2.
    TKClass_KReportLine* page = lines->AddNewPageCommand();
    ASSERT_EQ(page->Cells()->Count(), 1);
    EXPECT_EQ(page->Cells()->Cell(0)->CellType(), rpct_NewPage);
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->Line(2), nullptr);
}

TEST_F(KReportCellTest, ColumnDefaultsCopyTheRunTimeWidths)
{
    auto* defaults = Make<TKClass_KReportColumnDefaults>();
    TKClass_KReportColumnDefault* column = defaults->AddColumnDefault();
    column->ColParams()->SetColWide(250);
    column->ColParams()->ColWideDynamic = 320;
    column->ColParams()->IsEmptyColumn = true;
    column->Font()->SetFontSize(12);
    const TKOwned<TK_Kolvex> copy = defaults->CreateCopy();
    const auto* kept = ObjectAs<TKClass_KReportColumnDefaults>(copy.get())->ColumnDefault(0);
    EXPECT_EQ(kept->ColParams()->ColWide(), 250);
    EXPECT_EQ(kept->ColParams()->ColWideDynamic, 320);
    EXPECT_TRUE(kept->ColParams()->IsEmptyColumn);
    EXPECT_EQ(kept->Font()->FontSize(), 12);
    EXPECT_TRUE(RoundTrip(*defaults)->Compare_ClassIdenticalWith(defaults));
}

TEST_F(KReportCellTest, HeadingOptions)
{
    auto* header = Make<TKClass_KReportHeader>();
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(header->RepeatHeader());
    EXPECT_FALSE(header->HeaderWithoutData());
    EXPECT_EQ(header->UserClassName(), u"Column headings"_s);
    EXPECT_EQ(header->ClassImageIndex(), 188);
    EXPECT_EQ(header->ClassChangeMsg(), 202);
    EXPECT_EQ(TreeShape(*header), u"Column headings(Font Background(Fill pattern Color / Transparency) Outline Intermediate lines)"_s);

    // Both options are turned round from their start values, so a value lost in the round trip
    // would fall back and make the comparison fail.
    header->SetDrawHeader(false);
    header->SetHeaderWithoutData(true);
    header->Font()->SetFontName(u"Courier New"_s);
    header->LoadSgnSymTabs(u"OWNSIGNS"_s);
    EXPECT_EQ(header->Design()->Sign()->SignDefs()->SignTab(), u"OWNSIGNS"_s);
    const TKOwned<TK_Kolvex> read = RoundTrip(*header);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(header));
}

TEST_F(KReportCellTest, LayoutOptionsAndTheirChildrenByReportKind)
{
    auto* layout = Make<TKClass_ReportLayout>();
    EXPECT_EQ(layout->CellMargins(), QMargins(20, 20, 20, 20));
    EXPECT_FALSE(layout->SinglePageContinue());
    EXPECT_EQ(layout->UserClassName(), u"Presentation options"_s);
    EXPECT_EQ(layout->ClassImageIndex(), 27);
    EXPECT_EQ(layout->ClassChangeMsg(), 202);
    layout->SetLeftMargin(1);
    layout->SetTopMargin(2);
    layout->SetRightMargin(3);
    layout->SetBottomMargin(4);
    EXPECT_EQ(layout->CellMargins(), QMargins(1, 2, 3, 4));
    layout->SetSinglePageContinue(true);
    layout->LoadSgnSymTabs(u"OWNSIGNS"_s);
    EXPECT_EQ(layout->BackGround()->SignDefs()->SignTab(), u"OWNSIGNS"_s);
    EXPECT_TRUE(RoundTrip(*layout)->Compare_ClassIdenticalWith(layout));

    auto* report = Make<TKTest_Report>();
    // The layout is fetched from the report and not made alone, because the children it shows
    // depend on the bytes of the report that owns it.
    auto* owned = report->GetObjectAs<TKClass_ReportLayout>(3);
    const QString all = u"Presentation options(Background(Fill pattern Color / Transparency) Outline Horizontal grid "
                        u"lines Vertical grid lines)"_s;
    struct TCase {
        quint8 ReportType;
        quint8 CalcReportType;
        bool All;
    };
    // The grid lines drop out when report type 1 and calculated kind 8 come together. Either value
    // by itself is not enough: 0 with 8 and 1 with 7 keep both grid line entries, while 1 with 8
    // leaves background and outline.
    for (const TCase& c : {TCase{0, 8, true}, TCase{1, 7, true}, TCase{1, 8, false}}) {
        report->SetPVByte(1, c.ReportType);
        report->SetPVByte(5, c.CalcReportType);
        // The same layout object is asked again after the report's bytes change, so its children
        // must be worked out from the current values; a list kept from the first case would fail
        // in the third.
        EXPECT_EQ(TreeShape(*owned),
                  c.All ? all : u"Presentation options(Background(Fill pattern Color / Transparency) Outline)"_s)
            << int(c.ReportType) << " " << int(c.CalcReportType);
    }
}

// Every class of the library is registered at start under its id of the class-id table.
TEST_F(KReportCellTest, TheStartRegistersEveryClassUnderItsTableId)
{
    // The fixture has already registered classes. Emptying the registry and setting it up afresh
    // makes sure that what the table below finds was put there by the start step.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterReportsGridStartupSteps(steps);
    EXPECT_EQ(steps.StepNames(), QStringList{u"report grid classes"_s});
    ASSERT_EQ(steps.Steps().size(), 1);
    EXPECT_EQ(steps.Steps().first()->Position, kstp_Classes);
    steps.Start();
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } rows[] = {
        {TK_KolvexClass::Of<TKClass_KReportCell>(), 352},         {TK_KolvexClass::Of<TKClass_KReportColumn>(), 372},
        {TK_KolvexClass::Of<TKClass_KReportColumns>(), 373},      {TK_KolvexClass::Of<TKClass_KReport>(), 374},
        {TK_KolvexClass::Of<TKClass_KReportCells>(), 375},        {TK_KolvexClass::Of<TKClass_KReportLine>(), 397},
        {TK_KolvexClass::Of<TKClass_KReportLines>(), 398},        {TK_KolvexClass::Of<TKClass_KReportColumnDefault>(), 400},
        {TK_KolvexClass::Of<TKClass_KReportColumnDefaults>(), 401}, {TK_KolvexClass::Of<TKClass_GraphicCellDesign>(), 402},
        {TK_KolvexClass::Of<TKClass_KReportHeader>(), 486},       {TK_KolvexClass::Of<TKClass_ReportLayout>(), 246},
        {TK_KolvexClass::Of<TKClass_ReportCol>(), 243},           {TK_KolvexClass::Of<TKClass_ReportCols>(), 244},
        {TK_KolvexClass::Of<TKClass_GraphicDrawReport>(), 399},   {TK_KolvexClass::Of<TKClass_ReportFooter>(), 890},
        {TK_KolvexClass::Of<TKClass_ReportFooterLines>(), 911},   {TK_KolvexClass::Of<TKClass_ReportFooterLine>(), 912},
    };
    // Checks both directions, since they can disagree: the name must lead to the id in the
    // class-id table, and the id must lead back to the same class in the registry.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Class->ClassNameLatin1());
        EXPECT_EQ(KolvexClassIDOf(row.Class->ClassName()), row.ID);
        EXPECT_EQ(GetKolvexClass(row.ID), row.Class);
    }
    steps.Stop();
}

} // namespace
} // namespace TK_KReportCell_test
