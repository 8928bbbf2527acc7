// The report definition: its classes registered at start, a new report, the definition of every
// report kind through the stream with the children its tree shows, the stored heading rules,
// the fixed table width, the predicates of the descriptors, the data types and query fields it
// needs, the measurement program and the conversion of old report tables.
#include "reports/TK_Report.h"
#include "reports/output/TK_ReportPlugin.h"
#include "reports/output/TK_ReportPlugins.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_Selections.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/ReportsStart.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/reports/Reports_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Report_test {
namespace {

// Fixture shared by the report tests. ChildNames turns the calls recorded while a tree is built
// into a list of captions, and ColumnsOfWidths sets up columns for the width calculation.
class ReportTest : public ReportsFixture {
protected:
    // The captions of the nodes directly below the object's node.
    static QStringList ChildNames(TK_Kolvex& Object)
    {
        // The handler notes each tree call as text, and the wanted captions are cut out of those
        // texts. With "Add Headers under Report type image ..." the word " under" begins at 11, so
        // mid(4, 7) gives "Headers"; 4 is the length of "Add ". Parents are matched by caption, so
        // nodes added deeper down, below a node of another caption, drop out.
        RecordingTreeViewHandler handler;
        Object.SetTreeViewUI_Handler(&handler);
        Object.TreeViewUI_AddRootClassTree();
        const QString under = u" under "_s + Object.UserClassName() + u" image"_s;
        QStringList names;
        for (const QString& call : handler.TakeCalls()) {
            const qsizetype at = call.indexOf(under);
            if (call.startsWith(u"Add "_s) && at > 0)
                names << call.mid(4, at - 4);
        }
        // The handler lives on this function's stack. The tree connection is cleared while the
        // handler is still set, and then the pointer is reset, so the object keeps no pointer to
        // it after the return.
        Object.TreeViewUI_ClearConnection();
        Object.SetTreeViewUI_Handler(nullptr);
        return names;
    }
    // Expects a report that still has only its default column. The first width goes into that
    // column and each further width into an added one, so the column count equals the length of
    // Widths. An empty list would leave the default column with its own width.
    static TKClass_ReportCols* ColumnsOfWidths(TKClass_Report& Report, const QList<quint16>& Widths)
    {
        TKClass_ReportCols* columns = Report.ReportCols();
        for (qsizetype i = 0; i < Widths.size(); ++i)
            (i == 0 ? columns->Col(0) : columns->AddCol())->ColParams()->SetColWide(Widths[i]);
        return columns;
    }
};

TEST_F(ReportTest, TheStartRegistersTheClassesUnderTheirTableIds)
{
    // The class registry is dropped and built again before the report steps are registered, so the
    // lookups further down do not rest on what earlier tests left in it.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterReportsStartupSteps(steps);
    // Registering alone puts the two steps into the list, with the output classes ahead of the
    // report classes. Both sit at the same position, so the single Start call below runs them
    // both.
    EXPECT_EQ(steps.StepNames(), (QStringList{u"report output classes"_s, u"report classes"_s}));
    ASSERT_EQ(steps.Steps().size(), 2);
    EXPECT_EQ(steps.Steps().first()->Position, kstp_Classes);
    EXPECT_EQ(steps.Steps().last()->Position, kstp_Classes);
    // Checked before Start: the load function of the plug-in slot has to be there as soon as the
    // steps are registered.
    EXPECT_TRUE(steps.SystemFileSlot(ksfs_ReportPlugins).Load) << "the plug-in list fills its slot";
    steps.Start(kstp_Classes);
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } rows[] = {
        {TK_KolvexClass::Of<TKClass_ReportParams>(), 251},
        {TK_KolvexClass::Of<TKClass_Report>(), 249},
        {TK_KolvexClass::Of<TKClass_ReportColsDef>(), 1057},
        {TK_KolvexClass::Of<TKClass_ReportDataSource>(), 245},
        {TK_KolvexClass::Of<TKClass_ReportPlugin>(), 163},
        {TK_KolvexClass::Of<TKClass_ReportPlugins>(), 443},
    };
    // Each class is looked up both ways, from its name to the id and from the id back to the
    // class, so an id given to the wrong class fails even if the number itself is in use.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Class->ClassNameLatin1());
        EXPECT_EQ(KolvexClassIDOf(row.Class->ClassName()), row.ID);
        EXPECT_EQ(GetKolvexClass(row.ID), row.Class);
    }
    steps.Stop();
}

// Pins the defaults other tests build on: one column to reuse, a basic type, and a fixed width of
// 1000 that is stored but switched off.
TEST_F(ReportTest, ANewReportIsABasicTableOfOneColumn)
{
    TKClass_ReportParams* params = NewParams();
    TKClass_Report* report = params->Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ReportType(), grfrp_basic);
    // The calculated kind has a value even in a basic report; it starts as unknown and counts only
    // once the type is calculated.
    EXPECT_EQ(report->CalcReportType(), grfcrp_unknown);
    EXPECT_EQ(report->PluginName(), QString());
    EXPECT_EQ(report->ReportColsDef()->ReportWidthFixed(), 1000);
    EXPECT_FALSE(report->ReportColsDef()->UseReportWidthFixed());
    EXPECT_TRUE(report->ReportHeader()->DrawHeader()) << "a report made from scratch keeps the header's default";
    EXPECT_EQ(report->ReportCols()->Count(), 1);
    EXPECT_EQ(report->ReportGrainConfigF()->UserClassName(), u"Sieve analysis"_s);
    EXPECT_EQ(report->ReportGrainConfigFPre()->UserClassName(), u"Presieve"_s);
    EXPECT_EQ(report->ReportTopFooter()->UserClassName(), u"Headers"_s);
    EXPECT_EQ(report->ReportBottomFooter()->UserClassName(), u"Footers"_s);

    // UserClassName is more than a label for these tests: ChildNames searches for it as the
    // parent's caption, and the expected child lists repeat it. Changing a caption here therefore
    // means changing those lists too.
    const struct {
        TK_Kolvex* Object;
        const char16_t* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {params, u"Properties", 33, 203},
        {report, u"Report type", 70, 203},
        {report->ReportColsDef(), u"Column properties", 71, 203},
        {report->ReportDataSource(), u"Data source", 25, 203},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Object->ClassName().toStdString());
        EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf16(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
}

// Every kind through the stream with its own values, and the children the tree shows for it.
TEST_F(ReportTest, EveryKindKeepsItsDefinitionAndShowsItsChildren)
{
    // Children are compared as an ordered list, so their sequence in the tree is part of the
    // expectation. The last two rows show that nothing appears for a calculated report of unknown
    // kind, nor for a plug-in report, even though the latter has the statistics kind stored.
    const struct {
        const char* Name;
        TGrfReportType Type;
        TGrfCalcReportType Kind;
        QStringList Children;
    } rows[] = {
        {"basic", grfrp_basic, grfcrp_unknown,
         {u"Data source"_s, u"Column properties"_s, u"Column headings"_s, u"Headers"_s, u"Footers"_s,
          u"Presentation options"_s}},
        {"list comparison", grfrp_calculated, grfcrp_ListCompare,
         {u"Data source"_s, u"List comparison"_s, u"Column properties"_s, u"Column headings"_s,
          u"Presentation options"_s}},
        {"statistics", grfrp_calculated, grfcrp_Statistic,
         {u"Data source"_s, u"Statistic"_s, u"Column properties"_s, u"Column headings"_s, u"Headers"_s, u"Footers"_s,
          u"Presentation options"_s}},
        {"annual statistics", grfrp_calculated, grfcrp_YearStatistic,
         {u"Data source"_s, u"Annual statistics"_s, u"Presentation options"_s}},
        {"laboratory", grfrp_calculated, grfcrp_Labor,
         {u"Data source"_s, u"Laboratory control report"_s, u"Column properties"_s, u"Column headings"_s,
          u"Presentation options"_s}},
        {"plausibility", grfrp_calculated, grfcrp_Plausi,
         {u"Data source"_s, u"Plausibility report"_s, u"Column properties"_s, u"Column headings"_s,
          u"Presentation options"_s}},
        {"grain F", grfrp_calculated, grfcrp_GrainF, {u"Sieve analysis"_s, u"Presentation options"_s}},
        {"grain A", grfrp_calculated, grfcrp_GrainA, {u"Hydrometer analysis"_s, u"Presentation options"_s}},
        {"grain main", grfrp_calculated, grfcrp_GrainMain, {u"Particle size parameter"_s, u"Presentation options"_s}},
        {"grain F with pre-sieving", grfrp_calculated, grfcrp_GrainFPre, {u"Presieve"_s, u"Presentation options"_s}},
        {"unknown calculated kind", grfrp_calculated, grfcrp_unknown, {}},
        {"plug-in", grfrp_plugin, grfcrp_Statistic, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_Report* report = NewReport();
        // Every row gets the same settings, including those of kinds it is not, such as the
        // statistics and list comparison values in a basic report. All of them must survive the
        // stream whatever the kind is.
        report->SetReportType(row.Type);
        report->SetCalcReportType(row.Kind);
        report->SetPluginName(u"Weekly"_s);
        report->ReportCols()->Col(0)->TextParams()->SetText(u"$NAME$"_s);
        report->ReportCols()->AddCol()->ColParams()->SetColWide(345);
        report->ReportLayout()->SetLeftMargin(35);
        report->ReportDataSource()->SetDataSource(u"->SMPREP"_s);
        report->ReportDataSource()->SetMFrameObjIndex(3);
        report->ReportStat()->SetMergeAllMFrameObjects(true);
        report->ListComparison()->Base()->SetListname(u"Limits"_s);
        report->ReportColsDef()->SetUseReportWidthFixed(true);
        report->ReportColsDef()->SetReportWidthFixed(1800);
        report->ReportGrainConfigFPre()->SetBasicCellWide(123);
        // The heading is switched off in every row on purpose. Loading one of the four grain-size
        // kinds turns it off anyway, so a stored true would come back as false there and the
        // record comparison below would fail.
        report->ReportHeader()->SetDrawHeader(false);
        const QByteArray record = Record(*report);
        TKOwned<TK_Kolvex> loaded = RoundTrip(*report);
        // Comparing whole records also covers values that are not read back one by one below, such
        // as the plug-in name, the left margin and the fixed width. The first two bytes are left
        // out on both sides.
        EXPECT_EQ(Record(*loaded).mid(2), record.mid(2)) << "the same record but for its ident";
        // A null result ends the whole test at the assertion, before the pointer is used; the
        // remaining rows are then not run.
        auto* copy = ObjectAs<TKClass_Report>(loaded.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ReportType(), row.Type);
        EXPECT_EQ(copy->CalcReportType(), row.Kind);
        EXPECT_EQ(copy->ReportCols()->Count(), 2);
        EXPECT_EQ(copy->ReportDataSource()->MFrameObjIndex(), 3);
        EXPECT_EQ(copy->ReportGrainConfigFPre()->BasicCellWide(), 123);
        // The tree is built from the report that was set up, not from the loaded copy.
        EXPECT_EQ(ChildNames(*report), row.Children);
    }
}

// Reports stored before the heading existed draw none; grain-size tables never draw the
// report's own heading, whatever was stored.
TEST_F(ReportTest, TheHeadingOfStoredReports)
{
    TKClass_Report* old = NewReport();
    old->ReportCols()->AddCol();
    // Removing the heading object before writing yields a record without one, which stands for a
    // report saved before headings existed.
    old->FreeObject(TKClass_Report::ObjReportHeader);
    TKOwned<TK_Kolvex> loaded = FromRecord(Record(*old), nullptr, false);
    auto* report = ObjectAs<TKClass_Report>(loaded.get());
    ASSERT_NE(report, nullptr);
    // Loading has to supply the heading object the record lacks, with drawing off. This differs
    // from a new report, whose heading is drawn by default, so old reports keep their look.
    ASSERT_NE(report->ReportHeader(), nullptr);
    EXPECT_FALSE(report->ReportHeader()->DrawHeader());
    // Two columns show that the rest of the record is still read correctly when the heading is
    // absent.
    EXPECT_EQ(report->ReportCols()->Count(), 2);
    // The second record does contain a heading, so this time the false comes from a stored value
    // and not from the rule for absent headings.
    TKOwned<TK_Kolvex> again = RoundTrip(*report);
    EXPECT_FALSE(ObjectAs<TKClass_Report>(again.get())->ReportHeader()->DrawHeader()) << "kept when saved again";

    // All rows are stored with the heading on. Only the four grain-size kinds lose it on loading;
    // statistics and laboratory reports stand for the kinds that keep what was stored.
    const struct {
        TGrfCalcReportType Kind;
        bool DrawHeader;
    } kinds[] = {{grfcrp_GrainF, false},     {grfcrp_GrainA, false},     {grfcrp_GrainMain, false},
                 {grfcrp_GrainFPre, false},  {grfcrp_Statistic, true},   {grfcrp_Labor, true}};
    for (const auto& row : kinds) {
        SCOPED_TRACE(int(row.Kind));
        TKClass_Report* stored = NewReport();
        stored->SetReportType(grfrp_calculated);
        stored->SetCalcReportType(row.Kind);
        stored->ReportHeader()->SetDrawHeader(true);
        TKOwned<TK_Kolvex> back = RoundTrip(*stored);
        EXPECT_EQ(ObjectAs<TKClass_Report>(back.get())->ReportHeader()->DrawHeader(), row.DrawHeader);
    }
}

// Covers how PrepareColWide spreads the fixed table width in proportion to the columns' own
// widths, leaving the result in ColWideDynamic.
TEST_F(ReportTest, FixedTableWidthSharesTheColumns)
{
    // Each expected value is own width × table width / sum of widths, rounded to the nearest whole
    // number with halves going to the even one. For {1, 3} in 10 that is 2.5 and 7.5, giving 2 and
    // 8. Columns are rounded separately, so the results need not add up to the table width: three
    // thirds of 1000 make 999, and {1, 1} in 7 makes 8. A sum of 0 must not be divided by and
    // leaves all widths at 0.
    const struct {
        const char* Name;
        QList<quint16> Widths;
        bool Fixed;
        qint32 Table;
        QList<qint32> Expected;
    } rows[] = {
        {"stretched", {100, 100, 200}, true, 1000, {250, 250, 500}},
        {"a third each", {1, 1, 1}, true, 1000, {333, 333, 333}},
        {"all widths 0", {0, 0, 0}, true, 1000, {0, 0, 0}},
        {"option off", {100, 100, 200}, false, 1000, {100, 100, 200}},
        {"shrunk", {300, 500}, true, 400, {150, 250}},
        {"a half rounded down to even", {1, 1}, true, 5, {2, 2}},
        {"a half rounded up to even", {1, 1}, true, 7, {4, 4}},
        {"halves of 2.5 and 7.5", {1, 3}, true, 10, {2, 8}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_Report* report = NewReport();
        TKClass_ReportCols* columns = ColumnsOfWidths(*report, row.Widths);
        report->ReportColsDef()->SetUseReportWidthFixed(row.Fixed);
        report->ReportColsDef()->SetReportWidthFixed(row.Table);
        // ColWideDynamic is a calculated value, so PrepareColWide has to run after the widths and
        // both table settings are in place and before the columns are read.
        report->PrepareColWide();
        QList<qint32> dynamic;
        for (qsizetype i = 0; i < columns->Count(); ++i)
            dynamic << columns->Col(i)->ColParams()->ColWideDynamic;
        EXPECT_EQ(dynamic, row.Expected);
    }

    // The width shared is that of the columns not marked empty; 2 × 1000 / 3 = 666.67.
    TKClass_Report* report = NewReport();
    // With the third column marked empty the sum is 300, not 600, so the first gets 100 × 1000 /
    // 300 = 333. Were the empty column counted, the first two would get only 167 and 333.
    TKClass_ReportCols* columns = ColumnsOfWidths(*report, {100, 200, 300});
    columns->Col(2)->ColParams()->IsEmptyColumn = true;
    // Only the option is switched on; the table width used is the default of 1000.
    report->ReportColsDef()->SetUseReportWidthFixed(true);
    report->PrepareColWide();
    EXPECT_EQ(columns->Col(0)->ColParams()->ColWideDynamic, 333);
    EXPECT_EQ(columns->Col(1)->ColParams()->ColWideDynamic, 667);
}

TEST_F(ReportTest, DescriptorsDecideTheKindOfData)
{
    // The descriptor's spelling selects the kind of data. Upper and lower case matter for the "->"
    // and ">DS:" forms, and an extra letter as in "->UTQREPX" also breaks the match, while
    // "%DSSUMTAB" is recognised in either case. A basic report whose descriptor is neither a
    // measurement report nor a query counts as SV data, even when the descriptor is empty.
    const struct {
        const char16_t* Descriptor;
        TGrfReportType Type;
        bool Mess;
        bool Query;
        bool ObjectIDQuery;
        bool SVData;
        bool SequenceSummary;
        bool Sequence;
        bool Dynamic;
        const char16_t* SequenceName;
    } rows[] = {
        {u"->SMPREP", grfrp_basic, true, false, true, false, false, false, false, u""},
        {u"->INVREP", grfrp_basic, true, false, true, false, false, false, false, u""},
        {u"->smprep", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"->Filrep", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"->UTQREP", grfrp_basic, false, true, false, false, false, false, false, u""},
        {u"->UTQREPX", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"->utqrep", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"-> Borehole layers", grfrp_basic, false, true, false, false, false, false, false, u""},
        {u"->LOCREP", grfrp_calculated, true, false, false, false, false, false, false, u""},
        {u"%DSSUMTAB", grfrp_basic, false, false, true, true, true, false, false, u""},
        {u"%dssumtab", grfrp_basic, false, false, true, true, true, false, false, u""},
        {u"%dssumtab", grfrp_calculated, false, false, false, false, false, false, false, u""},
        {u">DS:Temperature", grfrp_basic, false, false, true, true, false, true, false, u"Temperature"},
        {u">DS:$", grfrp_basic, false, false, true, true, false, true, false, u"$"},
        {u">ds:Temperature", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u">DYM:K1", grfrp_basic, false, false, true, true, false, false, true, u""},
        {u"LAYERS", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"", grfrp_basic, false, false, true, true, false, false, false, u""},
        {u"$", grfrp_basic, false, false, true, true, false, false, false, u""},
    };
    for (const auto& row : rows) {
        const QString descriptor = QString::fromUtf16(row.Descriptor);
        SCOPED_TRACE(descriptor.toStdString() + (row.Type == grfrp_basic ? " basic" : " calculated"));
        TKClass_Report* report = NewReport();
        report->SetReportType(row.Type);
        // Set in all rows but effective only in the calculated ones, where the base and query
        // statistic checked at the end of the loop needs it.
        report->SetCalcReportType(grfcrp_Statistic);
        TKClass_ReportDataSource* source = report->ReportDataSource();
        source->SetDataSource(descriptor);
        EXPECT_EQ(source->HasMessReportDesc(), row.Mess);
        EXPECT_EQ(report->CanUseLayerSelections(), row.Mess);
        EXPECT_EQ(report->IsBasicMessReport(), row.Mess && row.Type == grfrp_basic);
        // Wider than the descriptor test: any calculated report counts as a measurement report.
        // The calculated "%dssumtab" row thus expects true here although its Mess column is false.
        EXPECT_EQ(report->IsMessReport(), row.Mess || row.Type == grfrp_calculated);
        EXPECT_EQ(report->IsReportQuery(), row.Query);
        // In these rows this holds for basic reports that are not queries, so a measurement source
        // such as "->SMPREP" qualifies while the calculated "->LOCREP" does not.
        EXPECT_EQ(source->CanUseObjectIDQuery(), row.ObjectIDQuery);
        EXPECT_EQ(report->IsSVDataReport(), row.SVData);
        EXPECT_EQ(report->IsDataSequenceSummaryReport(), row.SequenceSummary);
        EXPECT_EQ(report->IsDataSequenceReport(), row.Sequence);
        EXPECT_EQ(report->IsDynamicMeasurementReport(), row.Dynamic);
        // True for a single sequence as well as for the summary table, but only the single
        // sequence has a name.
        EXPECT_EQ(report->HandleDataSequences(), row.Sequence || row.SequenceSummary);
        // The name is whatever follows ">DS:", taken as it stands, so ">DS:$" gives "$". Every
        // other descriptor gives an empty name.
        EXPECT_EQ(report->GetReportDataSourceSequenceName(), QString::fromUtf16(row.SequenceName));
        EXPECT_EQ(report->GetDataSequenceName(nullptr), QString::fromUtf16(row.SequenceName));
        // Needs three things together: a calculated report, a source that is not a measurement
        // report, and a descriptor that is not empty. Only the calculated "%dssumtab" row meets
        // them all.
        EXPECT_EQ(source->IsReportBaseAndQueryStatistic(),
                  row.Type == grfrp_calculated && !row.Mess && !descriptor.isEmpty());
    }
}

// One report is switched from kind to kind without being reset, so each predicate must look at the
// current type and kind and not at settings left from the step before.
TEST_F(ReportTest, KindPredicatesFollowTheSettings)
{
    TKClass_Report* report = NewReport();
    EXPECT_FALSE(report->IsReportStatistic());
    report->SetCalcReportType(grfcrp_Statistic);
    EXPECT_FALSE(report->IsReportStatistic()) << "a basic report is of no calculated kind";
    report->SetReportType(grfrp_calculated);
    EXPECT_TRUE(report->IsReportStatistic());
    EXPECT_TRUE(report->ReportDataSource()->IsReportStatistic());
    // Being a statistics report is not enough for the overall statistic; the merge option of the
    // statistics settings must be on as well.
    EXPECT_FALSE(report->IsReportGesamtStatistic());
    report->ReportStat()->SetMergeAllMFrameObjects(true);
    EXPECT_TRUE(report->IsReportGesamtStatistic());
    EXPECT_TRUE(report->UseMergedMFrameStatistic());
    EXPECT_TRUE(report->ReportStat()->IsReportBaseAndQueryStatistic() == false) << "measured values by default";
    report->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    EXPECT_TRUE(report->ReportStat()->IsReportBaseAndQueryStatistic()) << "the statistics settings ask the data source";

    report->SetCalcReportType(grfcrp_Labor);
    EXPECT_TRUE(report->IsLaborReport());
    EXPECT_FALSE(report->IsLaborReportMultiAnalyses());
    // Both the option and a count of 3 are set before the report is expected to show several
    // analyses. The first comparison ties the report's answer to that of its laboratory settings,
    // the second fixes the value itself.
    report->ReportLabor()->SetShowMultiAnalyses(true);
    report->ReportLabor()->SetMultiAnalysesCount(3);
    EXPECT_EQ(report->IsLaborReportMultiAnalyses(), report->ReportLabor()->UseMultiAnalyses());
    EXPECT_TRUE(report->IsLaborReportMultiAnalyses());

    for (TGrfCalcReportType kind : {grfcrp_GrainF, grfcrp_GrainA, grfcrp_GrainMain, grfcrp_GrainFPre}) {
        report->SetCalcReportType(kind);
        EXPECT_TRUE(report->IsReportGrain());
    }
    report->SetCalcReportType(grfcrp_YearStatistic);
    EXPECT_FALSE(report->IsReportGrain());
    EXPECT_TRUE(report->IsReportYearStatistic());
    EXPECT_TRUE(report->ReportDataSource()->IsReportYearStatistic());
    // The annual statistics kind is still stored at this point, yet its predicate turns false
    // because the type is no longer calculated.
    report->SetReportType(grfrp_plugin);
    EXPECT_TRUE(report->IsReportPlugin());
    EXPECT_FALSE(report->IsReportYearStatistic());
}

TEST_F(ReportTest, DataTypesAndQueryFieldsTheReportNeeds)
{
    TKClass_Report* report = NewReport();
    // Each place that can name a data type gets its own: WAS in the column text, BOD in the table
    // selection, GWM in the statistics parameters and LCV in the list comparison. The results then
    // show which places were consulted for each kind.
    report->ReportCols()->Col(0)->TextParams()->SetText(u"$WAS:PH$ $LOCREG:NAME$"_s);
    report->ReportDataSource()->TableSelection()->SetExpressionMacro(u"$BOD:KF$>1"_s);
    report->ReportStat()->SetParameterSourceType(pms_Manuell);
    report->ReportStat()->ManuellParams()->AddParam()->SetParameterName(u"GWM:TEMP"_s);
    report->ListComparison()->Base()->SetDataType(u"LCV"_s);

    // Both helpers start with an empty list on every call, since the report adds to the list it is
    // given and earlier names would otherwise stay in it.
    const auto used = [&] {
        TStringList list;
        report->GetUsedDatTypes(list);
        return list.ToQStringList();
    };
    const auto fields = [&] {
        TStringList list;
        report->AddQueryFieldNames(list);
        return list.ToQStringList();
    };
    EXPECT_EQ(used(), (QStringList{u"BOD"_s, u"WAS"_s})) << "data types have three-letter codes";
    // A macro such as "$WAS:PH$" becomes the field "WAS.PH", and the comparison behind "$BOD:KF$"
    // is left out. LOCREG appears here although it is missing from the data types, because a field
    // name has no three-letter condition. Column fields come first and those of the table
    // selection last.
    EXPECT_EQ(fields(), (QStringList{u"WAS.PH"_s, u"LOCREG.NAME"_s, u"BOD.KF"_s}));

    report->SetReportType(grfrp_calculated);
    report->SetCalcReportType(grfcrp_Statistic);
    // For statistics the data type comes from the parameter list in place of the columns, so WAS
    // disappears. The query fields still include the columns, with the parameter's field placed
    // between them and the table selection's.
    EXPECT_EQ(used(), (QStringList{u"BOD"_s, u"GWM"_s}));
    EXPECT_EQ(fields(), (QStringList{u"WAS.PH"_s, u"LOCREG.NAME"_s, u"GWM.TEMP"_s, u"BOD.KF"_s}));
    report->SetCalcReportType(grfcrp_ListCompare);
    EXPECT_EQ(used(), (QStringList{u"BOD"_s, u"LCV"_s}));
    EXPECT_EQ(fields(), QStringList{u"BOD.KF"_s}) << "only the table selection's for other kinds";
    report->SetCalcReportType(grfcrp_GrainA);
    // Kinds without a data type source of their own are left with the table selection's, as is the
    // plug-in report below.
    EXPECT_EQ(used(), QStringList{u"BOD"_s});
    report->SetReportType(grfrp_plugin);
    EXPECT_EQ(used(), QStringList{u"BOD"_s});
}

// Reading and writing the measurement program goes to a different place for each kind: a
// laboratory line, the list comparison's base settings or the statistics settings. The return
// value tells whether the current kind has such a place.
TEST_F(ReportTest, MeasurementProgramByKind)
{
    TKClass_Report* report = NewReport();
    report->SetReportType(grfrp_calculated);
    // The same three variables serve all calls. As select goes from true to false and back to true
    // over the kinds, each successful call must write it and not leave the earlier value standing.
    QString type;
    QString program;
    bool select = false;

    report->SetCalcReportType(grfcrp_Labor);
    EXPECT_FALSE(report->GetMesProgram(type, program, select)) << "no measurement-program line";
    EXPECT_FALSE(report->SetMesProgram(u"WAS"_s, u"Basic"_s));
    TKClass_ReportLaborLine* line = report->ReportLabor()->LaborLines()->AddLine();
    // An added line counts only after it has been given the measurement program type; from then on
    // both calls find it.
    line->SetLineType(rplb_MesProg);
    EXPECT_TRUE(report->SetMesProgram(u"WAS"_s, u"Basic"_s));
    EXPECT_TRUE(report->GetMesProgram(type, program, select));
    EXPECT_EQ(type, u"WAS"_s);
    EXPECT_EQ(program, u"Basic"_s);
    EXPECT_TRUE(select);

    report->SetCalcReportType(grfcrp_ListCompare);
    report->ListComparison()->Base()->SetDataType(u"LCV"_s);
    // The call succeeds although the type it is given is not taken over: only the program changes,
    // and reading returns "LCV" with "Metals".
    EXPECT_TRUE(report->SetMesProgram(u"OTHER"_s, u"Metals"_s));
    EXPECT_EQ(report->ListComparison()->Base()->DataType(), u"LCV"_s) << "the data type stays";
    EXPECT_TRUE(report->GetMesProgram(type, program, select));
    EXPECT_EQ(type, u"LCV"_s);
    EXPECT_EQ(program, u"Metals"_s);
    EXPECT_FALSE(select);
    report->ListComparison()->Base()->SetParameterSourceType(pms_Manuell);
    EXPECT_FALSE(report->GetMesProgram(type, program, select)) << "a hand-made parameter list has no program";

    report->SetCalcReportType(grfcrp_Statistic);
    // Unlike the list comparison, statistics take over the data type together with the program.
    EXPECT_TRUE(report->SetMesProgram(u"GWM"_s, u"Field"_s));
    EXPECT_EQ(report->ReportStat()->DatType(), u"GWM"_s);
    EXPECT_TRUE(report->GetMesProgram(type, program, select));
    EXPECT_EQ(program, u"Field"_s);
    EXPECT_TRUE(select);

    // The plausibility kind has no place for a program, so both directions report failure even
    // though the kinds tested before still hold theirs.
    report->SetCalcReportType(grfcrp_Plausi);
    EXPECT_FALSE(report->GetMesProgram(type, program, select));
    EXPECT_FALSE(report->SetMesProgram(u"WAS"_s, u"Basic"_s));
}

TEST_F(ReportTest, WithoutDataSourceTheUserIsToldToChooseOne)
{
    TKClass_Report* report = NewReport();
    // Notices are collected here instead of being shown to a user. The recorder is declared before
    // the guard that refers to it, so it is destroyed after the guard.
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    // More than a plain query: when no source is set, the call itself raises the notice that is
    // checked next.
    EXPECT_FALSE(report->HasSelectedDataSource());
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_EQ(interaction.Notices.at(0).Msg,
              u"First choose the datatype to be evaluated from'data source' before configuring the parameter."_s);
    EXPECT_EQ(interaction.Notices.at(0).Caption, u"Unknown data source"_s);
    report->ReportDataSource()->SetDataSource(u"->LOCREP"_s);
    EXPECT_TRUE(report->HasSelectedDataSource());
    // The count is still 1, so the successful call added no second notice.
    EXPECT_EQ(interaction.Notices.size(), 1);
}

TEST_F(ReportTest, ColumnPropertiesShowTheColumnsOfTheirReport)
{
    TKClass_Report* report = NewReport();
    report->ReportCols()->Col(0)->TextParams()->SetText(u"Depth"_s);
    report->ReportCols()->AddCol()->TextParams()->SetText(u"Layer"_s);
    // The columns belong to ReportCols but are shown below the column properties node. Each
    // caption is the position counted from 1, followed by the column's text.
    EXPECT_EQ(ChildNames(*report->ReportColsDef()), (QStringList{u"1: Depth"_s, u"2: Layer"_s}));
}

// An old report table: a record of the previous version with three columns, margins, lines, the
// kind filter and two selections.
class ReportConversionTest : public ReportTest {
protected:
    // Gives every field its own recognisable value, so that one copied to the wrong place in the
    // new report is noticed.
    static TKLPG_LTableParam OldTable(bool Auto)
    {
        TKLPG_LTableParam old;
        // The name is filled in even when Auto is set, so the test can tell that the conversion
        // drops it in that case.
        old.ActTabDesc = u"LAYERS"_s;
        old.ActTabAuto = Auto;
        old.TopMargin = 11;
        old.BottomMargin = 12;
        old.LeftMargin = 13;
        // The only margin below zero; the conversion is expected to turn it into 0 and copy the
        // others unchanged.
        old.RightMargin = -4;
        old.LNRand.PenInd = 2;
        old.LNHorLines.PenInd = 3;
        old.LNVerLines.PenInd = 0;
        old.ColDefs.reset(new TColl());
        // The first pair names its type because a list made of bare braces alone would give the
        // compiler nothing to deduce; the other two take their type from it.
        for (const auto& [macro, width] : {std::pair{u"$DEPTH$"_s, 150}, {u"$ROCK$"_s, 400}, {u"$REMARK$"_s, 250}}) {
            auto* column = new TKLPG_LTableCol();
            column->TextMakro = macro;
            column->ColWide = qint16(width);
            old.ColDefs->Insert(column);
        }
        old.PBArten = u"A, B"_s;
        old.PBArtenAsExcl = true;
        old.CheckEmptyLines = true;
        old.CheckColBeg = 2;
        old.MessSelections.reset(new TIVO_Selections());
        // Two selections with one selector each, named after their selection, make it visible
        // which of them reaches the new report.
        for (const QString& name : {u"First"_s, u"Second"_s}) {
            auto* selection = new TIVO_DatSelection();
            selection->IV_Name = name;
            selection->IV_Options = 1;
            selection->Selectors.reset(new TColl());
            auto* selector = new TIVO_Selector();
            selector->IV_Name = name + u" selector"_s;
            selector->Filter = std::make_unique<TStringList>();
            selector->Filter->Add(u"SMPNAME LIKE B*"_s);
            selection->Selectors->Insert(selector);
            old.MessSelections->Insert(selection);
        }
        return old;
    }
};

// Converts the same old table twice, once with a named source and once with automatic choice, and
// then a table without columns or selections.
TEST_F(ReportConversionTest, OldTablesBecomeBasicReports)
{
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "table found automatically" : "named table");
        TKClass_ReportParams* params = NewParams();
        TKClass_Report* report = params->Report();
        // The target starts as a laboratory report with two columns. The conversion must therefore
        // reset the type and replace the columns: 3 are expected afterwards, not 2 + 3 = 5.
        report->SetReportType(grfrp_calculated);
        report->SetCalcReportType(grfcrp_Labor);
        report->ReportCols()->AddCol();
        params->CONV3TO5(OldTable(automatic), description.get());

        EXPECT_EQ(report->ReportType(), grfrp_basic);
        TKClass_ReportCols* columns = report->ReportCols();
        ASSERT_EQ(columns->Count(), 3);
        QStringList macros;
        QList<qint32> widths;
        for (qsizetype i = 0; i < columns->Count(); ++i) {
            macros << columns->Col(i)->TextMacro();
            widths << columns->Col(i)->ColParams()->ColWide();
            // Sort numbers count from 1, while the column index counts from 0.
            EXPECT_EQ(columns->Col(i)->SortID, qint32(i + 1));
        }
        EXPECT_EQ(macros, (QStringList{u"$DEPTH$"_s, u"$ROCK$"_s, u"$REMARK$"_s}));
        EXPECT_EQ(widths, (QList<qint32>{150, 400, 250}));

        const TKClass_ReportLayout* layout = report->ReportLayout();
        EXPECT_EQ(layout->TopMargin(), 11);
        EXPECT_EQ(layout->BottomMargin(), 12);
        EXPECT_EQ(layout->LeftMargin(), 13);
        EXPECT_EQ(layout->RightMargin(), 0) << "a negative old margin";
        // The old pen numbers become line styles without a shift, so pen 0 stays style 0 and is
        // not replaced by a default.
        EXPECT_EQ(layout->Boundaries()->Style(), 2);
        EXPECT_EQ(layout->HorLines()->Style(), 3);
        EXPECT_EQ(layout->VerLines()->Style(), 0);

        const TKClass_ReportDataSource* source = report->ReportDataSource();
        EXPECT_EQ(source->DataSource(), automatic ? QString() : u"LAYERS"_s);
        EXPECT_EQ(source->INVArten(), u"A, B"_s);
        EXPECT_TRUE(source->INVArtenExcl());
        EXPECT_TRUE(source->RemoveEmptyLines());
        // The column number is carried over as it is, with no change between counting from 0 and
        // from 1.
        EXPECT_EQ(source->EmptyCheckCol(), 2);
        EXPECT_EQ(source->PreSelection()->SelectionName(), u"First"_s) << "only the first old selection";
        // Asserted, not merely expected, because the next check reads selector 0 and needs it to
        // exist.
        ASSERT_EQ(source->PreSelection()->SelectorCount(), 1);
        EXPECT_EQ(source->PreSelection()->Selectors()->Selector(0)->SelectorName(), u"First selector"_s);
    }

    // Without old columns the report keeps one default column; without selections none is made.
    TKLPG_LTableParam bare;
    // The old column and selection lists are not set here, so the conversion has to cope with
    // their absence. It is also called without a measurement description, which is an optional
    // argument.
    TKClass_ReportParams* params = NewParams();
    params->CONV3TO5(bare);
    EXPECT_EQ(params->Report()->ReportCols()->Count(), 1);
    EXPECT_EQ(params->Report()->ReportDataSource()->PreSelection()->SelectorCount(), 0);
}

} // namespace
} // namespace TK_Report_test
