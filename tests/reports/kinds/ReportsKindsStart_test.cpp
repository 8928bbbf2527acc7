// Every settings class of the report kinds: registered at start under its table id, stored and
// read again with non-default values, named and shown in the tree with its children; the
// quick-view settings inside the reports' group of the settings tree.
#include "reports/kinds/ReportsKindsStart.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/window/TK_QVConfigTree.h"
#include "measurements/TK_Plausibility.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace ReportsKindsStart_test {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ReportsKindsStartTest : public ReportsKindsFixture {};

struct TClassRow {
    TK_KolvexClass Class;
    quint16 ID;
};
// The ids are written out here and not taken from the registration, so a changed id fails the test
// instead of being followed silently. A new settings class needs a row here to be covered by the
// start test.
const TClassRow kClasses[] = {
    {TK_KolvexClass::Of<TKClass_ReportLabor>(), 504},
    {TK_KolvexClass::Of<TKClass_ReportLaborLines>(), 503},
    {TK_KolvexClass::Of<TKClass_ReportLaborLine>(), 502},
    {TK_KolvexClass::Of<TKClass_ReportLaborLineParam>(), 505},
    {TK_KolvexClass::Of<TKClass_ReportLaborLineText>(), 506},
    {TK_KolvexClass::Of<TKClass_ReportLaborLineMesProg>(), 730},
    {TK_KolvexClass::Of<TKClass_ReportLaborDynamicCaptions>(), 735},
    {TK_KolvexClass::Of<TKClass_ListComparison>(), 353},
    {TK_KolvexClass::Of<TKClass_ListComparisonParam>(), 354},
    {TK_KolvexClass::Of<TKClass_ListComparisonBase>(), 355},
    {TK_KolvexClass::Of<TKClass_ListComparisonManualParams>(), 356},
    {TK_KolvexClass::Of<TKClass_ListComparisonAutoParams>(), 463},
    {TK_KolvexClass::Of<TKClass_ReportGrainConfigA>(), 716},
    {TK_KolvexClass::Of<TKClass_ReportGrainConfigF>(), 725},
    {TK_KolvexClass::Of<TKClass_ReportGrainConfigMain>(), 726},
    {TK_KolvexClass::Of<TKClass_ReportStat>(), 357},
    {TK_KolvexClass::Of<TKClass_ReportStatParams>(), 358},
    {TK_KolvexClass::Of<TKClass_ReportStatParam>(), 359},
    {TK_KolvexClass::Of<TKClass_ReportStatAutoParams>(), 464},
    {TK_KolvexClass::Of<TKClass_ReportStatBlankDataOption>(), 465},
    {TK_KolvexClass::Of<TKClass_ReportYearStat>(), 431},
    {TK_KolvexClass::Of<TKClass_ReportYearStatConfig>(), 436},
    {TK_KolvexClass::Of<TKClass_PlausiCalculator>(), 664},
    {TK_KolvexClass::Of<TKClass_QVC_ListComparison>(), 450},
    {TK_KolvexClass::Of<TKClass_QVC_MesProgram>(), 1070},
};

TEST_F(ReportsKindsStartTest, TheStartRegistersEveryClassUnderItsTableId)
{
    // The registry is emptied and set up again, so that classes registered earlier cannot satisfy
    // the lookups below; they must come from the startup step.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterReportsKindsStartupSteps(steps);
    EXPECT_EQ(steps.StepNames(), QStringList{u"report kinds classes"_s});
    // The size is asserted before first() is called, which needs a list with at least one entry.
    ASSERT_EQ(steps.Steps().size(), 1);
    EXPECT_EQ(steps.Steps().first()->Position, kstp_Classes);
    // Registering only adds the step to the list. The classes are entered when the steps start, so
    // the lookups must stand between Start and Stop.
    steps.Start();
    for (const TClassRow& row : kClasses) {
        SCOPED_TRACE(row.Class->ClassNameLatin1());
        // The lookup is checked in both directions, from name to id and from id to class. Two
        // classes that claimed the same id could not both pass.
        EXPECT_EQ(KolvexClassIDOf(row.Class->ClassName()), row.ID);
        EXPECT_EQ(GetKolvexClass(row.ID), row.Class);
    }
    steps.Stop();
}

// Each class with values other than its defaults, written and read back.
TEST_F(ReportsKindsStartTest, EveryClassKeepsItsValuesThroughTheStream)
{
    using TFill = std::function<void(TK_Kolvex&)>;
    // Each row pairs a class with a function that fills an object of it. The class must be exactly
    // the one the function casts to, because static_cast checks nothing at run time. Classes
    // without a row of their own, such as the line parameter or the layout of the annual
    // statistics, are filled through their owner.
    const QList<std::pair<TK_KolvexClass, TFill>> rows = {
        {TK_KolvexClass::Of<TKClass_ReportLabor>(), [](TK_Kolvex& o) {
             auto& labor = static_cast<TKClass_ReportLabor&>(o);
             labor.SetShowMultiAnalyses(true);
             labor.SetMultiAnalysesCount(3);
             // The two lines differ: one carries dynamic captions with a text of their own, the
             // other a parameter name. The round trip thus has to restore the number and order of
             // the lines as well as the nested lists.
             TKClass_ReportLaborLine* line = labor.LaborLines()->AddLine();
             line->SetLineType(rplb_DynamicCaptions);
             line->SetRepeatDynamicCaptions(true);
             line->DynamicCaptions()->AddCaption()->TextParams()->SetText(u"$%MESPARAMLONG$"_s);
             labor.LaborLines()->AddLine()->LineParam()->SetParameterName(u"WAS:PH"_s);
         }},
        {TK_KolvexClass::Of<TKClass_ReportLaborLine>(), [](TK_Kolvex& o) {
             auto& line = static_cast<TKClass_ReportLaborLine&>(o);
             line.SetLineName(u"Heading"_s);
             line.SetLineType(rplb_Text);
             line.SetRemoveHeaders(true);
             line.LineText()->Font()->SetFontBold(true);
             // The line is of type text, yet its measurement program gets a value too, so the
             // round trip also takes in a child that belongs to another line type.
             line.LineMesProg()->SetSignifikantAnzahl(4);
         }},
        {TK_KolvexClass::Of<TKClass_ReportLaborLineMesProg>(), [](TK_Kolvex& o) {
             auto& program = static_cast<TKClass_ReportLaborLineMesProg&>(o);
             program.SetDatType(u"WAS"_s);
             program.SetMesProgName(u"Basic"_s);
             program.SetUseSignifikant(true);
         }},
        {TK_KolvexClass::Of<TKClass_ListComparison>(), [](TK_Kolvex& o) {
             auto& comparison = static_cast<TKClass_ListComparison&>(o);
             comparison.Base()->SetDataType(u"WAS"_s);
             comparison.Base()->SetListGroup(u"Drinking water"_s);
             comparison.Base()->SetListname(u"TrinkwV"_s);
             // The source is set to manual, but the manual and the automatic parameters are both
             // filled. Their sensitivities, 80 and 50, differ so that values swapped between the
             // two would be noticed.
             comparison.Base()->SetParameterSourceType(pms_Manuell);
             comparison.Base()->SetParameterSource(u"Basic"_s);
             TKClass_ListComparisonParam* param = comparison.ManualParams()->AddParam();
             param->SetParameterName(u"WAS:NO3"_s);
             param->SetSensitivity(80);
             param->SetViewOptListParam(lcmpExceeding_only);
             comparison.AutoParams()->SetSensitivity(50);
             comparison.AutoParams()->SetViewOptNILParam(lcmpNoDisplayNILParam);
         }},
        {TK_KolvexClass::Of<TKClass_ReportGrainConfigA>(), [](TK_Kolvex& o) {
             auto& config = static_cast<TKClass_ReportGrainConfigA&>(o);
             config.SetDecimals(3);
             config.SetBasicCellWide(250);
             config.SetDrawHeader(0);
             // Only the caption with index 8 is changed; the remaining ones keep their defaults
             // and must come back as such.
             config.SetRowCaption(8, u"Passing"_s);
             config.FontHeader()->SetFontItalic(true);
         }},
        {TK_KolvexClass::Of<TKClass_ReportGrainConfigF>(), [](TK_Kolvex& o) {
             auto& config = static_cast<TKClass_ReportGrainConfigF&>(o);
             config.SetBasicCellWide(200);
             config.SetRow5(u"Share"_s);
             config.Font()->SetFontSize(7);
         }},
        {TK_KolvexClass::Of<TKClass_ReportGrainConfigMain>(), [](TK_Kolvex& o) {
             auto& config = static_cast<TKClass_ReportGrainConfigMain&>(o);
             config.SetParams(u"d60 = $%GRAINd60$"_s);
             config.SetWide(700);
         }},
        {TK_KolvexClass::Of<TKClass_ReportStat>(), [](TK_Kolvex& o) {
             auto& stat = static_cast<TKClass_ReportStat&>(o);
             stat.SetMergeAllMFrameObjects(true);
             stat.SetTimePeriod(repStat_monthly);
             stat.SetMergeMethod(repStat_MergeINVsOfLocation);
             stat.SetParameterSourceType(pms_Manuell);
             stat.SetMesProgram(u"WAS"_s, u"Basic"_s);
             TKClass_ReportStatParam* param = stat.ManuellParams()->AddParam();
             param->SetParameterName(u"WAS:PH"_s);
             param->SetUseDetectionLimitFactor(true);
             // 0.25 has an exact binary form, so the comparison after reading cannot fail through
             // rounding. The same is true of 45300.5 in the annual statistics.
             param->SetDetectionLimitFactor(0.25);
             // The automatic settings keep their own parameter list, separate from the manual one
             // filled above. The names WAS:PH and WAS:CA tell the two lists apart.
             stat.AutoParams()->Params()->AddParam()->SetParameterName(u"WAS:CA"_s);
             stat.BlankDataOption()->SetBlankStatistikData(repStat_InsertBlankData);
             stat.BlankDataOption()->SetShowZeroCounter(repStat_DontShow);
         }},
        {TK_KolvexClass::Of<TKClass_ReportYearStat>(), [](TK_Kolvex& o) {
             auto& year = static_cast<TKClass_ReportYearStat&>(o);
             year.SetFormula(u"$WAS:PH$ * 2"_s);
             year.SetUserRange(true);
             year.SetUserRangeStart(45000);
             // The fraction in the end value shows that the range is stored with its decimals and
             // not cut to whole numbers.
             year.SetUserRangeEnd(45300.5);
             year.SetStartMonth(11);
             year.SetYearCaptionJan(true);
             year.Config()->SetDecimals(1);
             year.Config()->SetMinCaption(u"Minimum"_s);
             year.Config()->SetBasicCellWide(140);
             year.Config()->SetSwitchMinMax(true);
         }},
        {TK_KolvexClass::Of<TKClass_PlausiCalculator>(), [](TK_Kolvex& o) {
             auto& plausi = static_cast<TKClass_PlausiCalculator&>(o);
             plausi.SetPlausiPresentation(pp_ShowAll);
             // The list of checks is filled through the calculator that owns it, so one object
             // covers the owner, the list and an entry with its three texts.
             plausi.GetPlausibilities()->AddPlausibility(u"pH"_s, u"$WAS:PH$ < 14"_s, u"pH too high"_s);
         }},
        {TK_KolvexClass::Of<TKClass_QVC_ListComparison>(), [](TK_Kolvex& o) {
             auto& setting = static_cast<TKClass_QVC_ListComparison&>(o);
             setting.SetListGroup(u"Soil"_s);
             setting.SetListname(u"Z0"_s);
         }},
        {TK_KolvexClass::Of<TKClass_QVC_MesProgram>(), [](TK_Kolvex& o) {
             auto& setting = static_cast<TKClass_QVC_MesProgram&>(o);
             setting.SetDatType(u"WAS"_s);
             setting.SetMesProgram(u"Full"_s);
         }},
    };
    for (const auto& [cls, fill] : rows) {
        SCOPED_TRACE(cls->ClassNameLatin1());
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(cls);
        // A second, untouched object of the same class serves as the measure for the defaults.
        const TKOwned<TK_Kolvex> fresh = TK_Kolvex::CreateRoot(cls);
        fill(*object);
        // Without this check a fill function that changed nothing would let the round trip pass
        // even if no value were stored. It proves only that something differs, so a new property
        // still needs its own line in the fill function.
        EXPECT_FALSE(object->Compare_ClassIdenticalWith(fresh.get())) << "the values differ from the defaults";
        const TKOwned<TK_Kolvex> read = RoundTrip(*object);
        // The copy is compared with the filled object and not with the fresh one, so a value that
        // fell back to its default while reading is caught.
        EXPECT_TRUE(read->Compare_ClassIdenticalWith(object.get()));
    }
}

TEST_F(ReportsKindsStartTest, NamesImagesAndTrees)
{
    auto* owner = Make<TKClass_PlausiCalculator>();   // an owner for the idents below
    // Both objects are of one class, and the ident under which they hang on the owner decides
    // their name: "Sieve analysis" for one and "Presieve" for the other.
    auto* sieve = Hang<TKClass_ReportGrainConfigF>(owner, TKClass_ReportGrainConfigF::SieveIdent);
    auto* presieve = Hang<TKClass_ReportGrainConfigF>(owner, TKClass_ReportGrainConfigF::PresieveIdent);
    auto* stat = Make<TKClass_ReportStat>();
    // The parameter goes into the automatic list, which the tree of a new statistic leaves out:
    // the expected text below has only the blank values as a child.
    stat->AutoParams()->Params()->AddParam();
    auto* plausi = Make<TKClass_PlausiCalculator>();
    // The check is added before the tree is read, so that its name pH has to appear in the
    // expected text.
    plausi->GetPlausibilities()->AddPlausibility(u"pH"_s, u"1 = 1"_s, u"m"_s);
    struct TRow {
        TK_Kolvex* Object;
        qint32 Image;
        const char16_t* Tree;
    };
    // The tree text is the name of the object followed by its children in parentheses, separated
    // by blanks and nested in the same way. An object without visible children gives its name
    // alone.
    const TRow rows[] = {
        {Make<TKClass_ReportLabor>(), 205, u"Laboratory control report(Row definition)"},
        {Make<TKClass_ReportLaborDynamicCaptions>(), 58, u"Dynamic captions"},
        {Make<TKClass_ReportLaborLineParam>(), 110, u"Parameter"},
        {Make<TKClass_ReportLaborLineMesProg>(), 205, u"Measurement program"},
        {Make<TKClass_ListComparison>(), 131, u"List comparison(parameter settings)"},
        {Make<TKClass_ListComparisonBase>(), -1, u"List options"},
        {Make<TKClass_ListComparisonManualParams>(), 132, u"Parameter list"},
        {Make<TKClass_ListComparisonParam>(), 110, u"Parameter"},
        {sieve, 288, u"Sieve analysis(Font Column heading Column heading(Fill pattern Color / Transparency))"},
        {presieve, 288, u"Presieve(Font Column heading Column heading(Fill pattern Color / Transparency))"},
        {Make<TKClass_ReportGrainConfigA>(), 290,
         u"Hydrometer analysis(Font Column heading Column heading(Fill pattern Color / Transparency))"},
        {Make<TKClass_ReportGrainConfigMain>(), 307, u"Particle size parameter(Font)"},
        {stat, 133, u"Statistic(Blank values)"},
        {Make<TKClass_ReportStatParams>(), 132, u"Parameter list"},
        {Make<TKClass_ReportStatBlankDataOption>(), 257, u"Blank values"},
        {Make<TKClass_ReportYearStat>(), 133, u"Annual statistics(Layout settings(Font))"},
        {plausi, 286, u"Plausibility report((pH))"},
        {Make<TKClass_QVC_ListComparison>(), 131, u"List comparison"},
        {Make<TKClass_QVC_MesProgram>(), 390, u"Measurement program"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Object->ClassType()->ClassNameLatin1());
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(TreeShape(*row.Object), QString::fromUtf16(row.Tree));
        // The change message is the same number for every class, so it is checked here and has no
        // column in the table.
        EXPECT_EQ(row.Object->ClassChangeMsg(), 203);
    }
    // This comes after the loop because the row for stat expects the tree of the automatic source.
    // With the manual source the parameter list appears in front of the blank values, even though
    // it is still empty.
    stat->SetParameterSourceType(pms_Manuell);
    EXPECT_EQ(TreeShape(*stat), u"Statistic(Parameter list Blank values)"_s);
    EXPECT_EQ(Make<TKClass_QVC_ListComparison>()->HelpClassID(), 3685);
    EXPECT_EQ(Make<TKClass_QVC_MesProgram>()->HelpClassID(), 8483);
    EXPECT_EQ(Make<TKClass_ReportStatParam>()->HelpClassID(), 886);
    EXPECT_EQ(Make<TKClass_ReportStatBlankDataOption>()->HelpClassID(), 5071);
    EXPECT_EQ(Make<TKClass_ListComparisonParam>()->HelpClassID(), 903);
}

// The two settings are the children 1 and 2 of the reports' group; new ones have the state 0
// and their run-time defaults.
TEST_F(ReportsKindsStartTest, QuickViewSettingsInTheReportsGroup)
{
    // The group creates its two settings itself; the test adds none.
    auto* group = Make<TKClass_QVC_Reports>();
    // The count has to be right before the settings are fetched by number in the next lines.
    ASSERT_EQ(group->Count(), 2);
    // Settings are numbered from 1, in step with their SortID. The cast is expected to give null
    // for another class, so the two assertions check the order of the settings and protect the
    // reads that follow.
    const auto* list = ObjectAs<TKClass_QVC_ListComparison>(group->Setting(1));
    const auto* program = ObjectAs<TKClass_QVC_MesProgram>(group->Setting(2));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(list->SortID, 1);
    EXPECT_EQ(program->SortID, 2);
    EXPECT_EQ(list->StateIndex, 0);
    EXPECT_EQ(program->StateIndex, 0);
    EXPECT_TRUE(program->WithDatTypeSelect);
    // A new list comparison starts with no data type chosen, while the measurement program starts
    // with its type selection switched on.
    EXPECT_EQ(list->DataType, QString());
    EXPECT_EQ(TreeShape(*group), u"Reports(List comparison Measurement program)"_s);
}

} // namespace
} // namespace ReportsKindsStart_test
