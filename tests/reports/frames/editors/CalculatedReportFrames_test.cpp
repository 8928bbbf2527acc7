// The editor frames of the calculated report kinds, shown for the nodes of a report element and
// driven as a user does: the list comparison and its parameters against the sample comparison
// lists, the laboratory lines, the grain-size and annual-statistics widths, the statistics
// report and its missing-data options, the plausibility report and the date-range dialog.
#include "reports/frames/FRM_DLG_DateRange.h"
#include "reports/frames/FRM_ListComparison.h"
#include "reports/frames/FRM_ListComparisonParam.h"
#include "reports/frames/FRM_PlausiCalculator.h"
#include "reports/frames/FRM_ReportGrainConfigA.h"
#include "reports/frames/FRM_ReportGrainConfigF.h"
#include "reports/frames/FRM_ReportGrainConfigMain.h"
#include "reports/frames/FRM_ReportLabor.h"
#include "reports/frames/FRM_ReportLaborLine.h"
#include "reports/frames/FRM_ReportLaborLineMesProg.h"
#include "reports/frames/FRM_ReportLaborLineParam.h"
#include "reports/frames/FRM_ReportStat.h"
#include "reports/frames/FRM_ReportStatBlankDataOption.h"
#include "reports/frames/FRM_ReportStatParam.h"
#include "reports/frames/FRM_ReportYearStat.h"
#include "reports/frames/FRM_ReportYearStatConfig.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"
#include "reports/TK_DrawReport.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "tests/reports/frames/editors/ReportEditorFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtGui/QPalette>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CalculatedReportFrames_test {
namespace {

using Codes = QList<qintptr>;

QStringList items(const QComboBox* Box)
{
    QStringList result;
    for (int i = 0; i < Box->count(); ++i)
        result << Box->itemText(i);
    return result;
}

class CalculatedReportFramesTest : public ReportEditorFramesFixture {
protected:
    void SetUp() override
    {
        ReportEditorFramesFixture::SetUp();
        InstallKolvexInteraction(&Interaction);
    }
    void TearDown() override
    {
        ReportEditorFramesFixture::TearDown();
        InstallKolvexInteraction(nullptr);
    }
    // A report element of the calculated kind.
    TKClass_DrawReport* NewCalculated(TGrfCalcReportType Kind, bool InMultiObjectFrame = false)
    {
        TKClass_DrawReport* element = NewReport(InMultiObjectFrame);
        element->Report()->SetReportType(grfrp_calculated);
        element->Report()->SetCalcReportType(Kind);
        return element;
    }

    TKRecordingInteraction Interaction;
};

TEST_F(CalculatedReportFramesTest, EveryCalculatedSettingIsEditedByItsFrame)
{
    for (const char* frame :
         {"TKFRM_ListComparison", "TKFRM_ListComparisonAutoParams", "TKFRM_ListComparisonParam", "TKFRM_ReportLabor",
          "TKFRM_ReportLaborLine", "TKFRM_ReportLaborLineParam", "TKFRM_ReportLaborLineMesProg",
          "TKFRM_ReportGrainConfigF", "TKFRM_ReportGrainConfigA", "TKFRM_ReportGrainConfigMain", "TKFRM_ReportStat",
          "TKFRM_ReportStatBlankDataOption", "TKFRM_ReportStatParam", "TKFRM_ReportYearStat",
          "TKFRM_ReportYearStatConfig", "TKFRM_PlausiCalculator"})
        EXPECT_NE(FindFrameClassByName(QString::fromLatin1(frame)), nullptr) << frame;
}

// ---------------------------------------------------------------------------------------------
// List comparison

TEST_F(CalculatedReportFramesTest, AnotherDataTypeEmptiesTheGroupAndTheList)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_ListCompare);
    TKClass_ListComparison* comparison = element->Report()->ListComparison();
    TKClass_ListComparisonBase* base = comparison->Base();
    base->SetDataType(u"L01"_s);
    base->SetListGroup(u"Drinking water"_s);
    base->SetListname(u"Limits"_s);
    base->SetParameterSourceType(pms_Auto);
    base->SetParameterSource(u"Field"_s);
    auto* frame = Open<TKFRM_ListComparison>(comparison, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(items(frame->CBx_GroupList), (QStringList{u"Drinking water"_s, u"Empty"_s}));
    EXPECT_EQ(frame->CBx_List->currentText(), u"Limits"_s);
    EXPECT_TRUE(frame->RB_Auto->isChecked());
    EXPECT_EQ(items(frame->Cbx_Messprogramm), (QStringList{u"<All parameters>"_s, u"Field"_s, u"Notes"_s}));
    EXPECT_EQ(frame->Cbx_Messprogramm->currentText(), u"Field"_s);

    frame->CBx_GroupList->setCurrentIndex(1);
    EXPECT_EQ(base->ListGroup(), u"Empty"_s);
    EXPECT_EQ(base->Listname(), QString()) << "a group without lists stores no list";
    EXPECT_EQ(frame->CBx_List->currentText(), QString());
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->CBx_GroupList->setCurrentIndex(0);
    EXPECT_EQ(base->Listname(), u"Limits"_s);
    TakeCodes();

    frame->EDTable->setText(u"Grain size   [K78]"_s);
    EXPECT_EQ(base->DataType(), u"K78"_s);
    EXPECT_EQ(base->ListGroup(), QString());
    EXPECT_EQ(base->Listname(), QString()) << "no stale list of the old data type";
    EXPECT_EQ(frame->CBx_GroupList->count(), 0);
    EXPECT_EQ(frame->CBx_List->count(), 0);
    EXPECT_EQ(items(frame->Cbx_Messprogramm), QStringList{u"<All parameters>"_s});
    EXPECT_EQ(TakeCodes(), Codes{203});

    Click(frame->RB_Manuell);
    EXPECT_EQ(base->ParameterSourceType(), pms_Manuell);
    EXPECT_FALSE(frame->Cbx_Messprogramm->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RB_Auto);
    EXPECT_EQ(base->ParameterSourceType(), pms_Auto);
    EXPECT_TRUE(frame->Cbx_Messprogramm->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, TheParameterStatusAgainstTheChosenList)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_ListCompare);
    TKClass_ListComparison* comparison = element->Report()->ListComparison();
    TKClass_ListComparisonBase* base = comparison->Base();
    base->SetParameterSourceType(pms_Manuell);
    auto* param = ObjectAs<TKClass_ListComparisonParam>(
        comparison->ManualParams()->AddClassToCollection(ClassOf<TKClass_ListComparisonParam>()));
    ASSERT_NE(param, nullptr);
    const QString incomplete =
        u"Please first choose a datatype and a list (from node list comparison), before you configure a parameter"_s;
    struct TRow {
        const char* Name;
        QString DataType;
        QString Parameter;
        QString Status;
        QColor Colour;
    };
    const TRow rows[] = {
        {"in the list", u"L01"_s, u"L01:PH"_s, u"The parameter is available in the chosen comparison list"_s, Qt::blue},
        {"not in the list", u"L01"_s, u"L01:TEMP"_s, u"The parameter is not available in the chosen comparison list"_s,
         Qt::red},
        {"no parameter", u"L01"_s, QString(), QString(), Qt::black},
        {"no data type", QString(), u"L01:PH"_s, incomplete, Qt::red},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        base->SetDataType(row.DataType);
        base->SetListGroup(u"Drinking water"_s);
        base->SetListname(u"Limits"_s);
        param->SetParameterName(row.Parameter);
        auto* frame = Open<TKFRM_ListComparisonParam>(param, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LBStatus->text(), row.Status);
        if (!row.Status.isEmpty()) {
            EXPECT_EQ(frame->LBStatus->palette().color(QPalette::WindowText), row.Colour);
        }
        Handler->SetPropertyObject(nullptr);
    }

    auto* frame = Open<TKFRM_ListComparisonParam>(param, element);
    frame->EDParamBtnClick();
    ASSERT_EQ(Interaction.Notices.size(), 1) << "the field button explains instead of opening the dialog";
    EXPECT_EQ(Interaction.Notices[0].Msg, incomplete);
    EXPECT_EQ(Interaction.Notices[0].Caption, u"List comparison"_s);

    base->SetDataType(u"L01"_s);
    frame->SetupEdits();
    frame->EDParam->setText(u"pH   [L01:PH]"_s);
    EXPECT_EQ(param->ParameterName(), u"L01:PH"_s);
    EXPECT_EQ(frame->LBStatus->text(), u"The parameter is available in the chosen comparison list"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Type(frame->SpinSens, u"250"_s);
    EXPECT_EQ(param->Sensitivity(), 100) << "clamped";
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RB4);
    EXPECT_EQ(param->ViewOptNILParam(), lcmpNoDisplayNILParam);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, TheAutomaticParametersTakeTheViewOptions)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_ListCompare);
    TKClass_ListComparisonAutoParams* automatic = element->Report()->ListComparison()->AutoParams();
    automatic->SetViewOptListParam(lcmpAll);
    auto* frame = Open<TKFRM_ListComparisonAutoParams>(automatic, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RB2->isChecked());
    Click(frame->RB1);
    EXPECT_EQ(automatic->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->SpinSens->Text(), u"100"_s);
    EXPECT_TRUE(frame->RB4->isChecked());
    EXPECT_EQ(automatic->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Laboratory report

TEST_F(CalculatedReportFramesTest, ALaboratoryLineOfParametersCannotRemoveOrRepeatHeadings)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Labor);
    TKClass_ReportLabor* labor = element->Report()->ReportLabor();
    auto* line = ObjectAs<TKClass_ReportLaborLine>(
        labor->LaborLines()->AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
    ASSERT_NE(line, nullptr);
    line->SetLineType(rplb_Text);
    auto* frame = Open<TKFRM_ReportLaborLine>(line, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBText->isChecked());
    EXPECT_TRUE(frame->CBEmptyHeaders->isEnabled());
    EXPECT_FALSE(frame->CBRDyn->isEnabled());
    Click(frame->RBDynCaptions);
    EXPECT_TRUE(frame->CBRDyn->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});

    Click(frame->RBMesParam);
    EXPECT_EQ(line->LineType(), rplb_MesParam);
    EXPECT_FALSE(frame->CBEmptyHeaders->isEnabled());
    EXPECT_FALSE(frame->LBRH->isEnabled());
    EXPECT_FALSE(frame->CBRDyn->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    auto* param = Open<TKFRM_ReportLaborLineParam>(line->LineParam(), element);
    EXPECT_NE(param, nullptr) << "the tree shows the parameter child of the line";

    frame = Open<TKFRM_ReportLaborLine>(line, element);
    Type(frame->EDName, u"Metals  "_s);
    EXPECT_EQ(line->LineName(), u"Metals"_s);
    EXPECT_EQ(TakeCodes(), Codes{293});
}

TEST_F(CalculatedReportFramesTest, TheProgramLineKeepsItsProgramWhenTheDataTypeChanges)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Labor);
    auto* line = ObjectAs<TKClass_ReportLaborLine>(
        element->Report()->ReportLabor()->LaborLines()->AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
    line->SetLineType(rplb_MesProg);
    TKClass_ReportLaborLineMesProg* program = line->LineMesProg();
    program->SetDatType(u"L01"_s);
    program->SetMesProgName(u"Notes"_s);
    auto* frame = Open<TKFRM_ReportLaborLineMesProg>(program, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Cbx_Messprogramm->currentText(), u"Notes"_s);
    frame->Edit_DatType->setText(u"Grain size   [K78]"_s);
    EXPECT_EQ(program->DatType(), u"K78"_s);
    EXPECT_EQ(program->MesProgName(), u"Notes"_s);
    EXPECT_EQ(frame->Cbx_Messprogramm->currentIndex(), -1) << "the new data type has no such program";
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_EQ(program->MesProgName(), QString());
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_FALSE(frame->tbx_SignifikantAnzahl->isEnabled() && !program->UseSignifikant());
    Click(frame->cbx_UseSignifikant);
    EXPECT_EQ(frame->tbx_SignifikantAnzahl->isEnabled(), program->UseSignifikant());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, TheLaboratoryReportCountsItsAnalyses)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Labor);
    TKClass_ReportLabor* labor = element->Report()->ReportLabor();
    auto* frame = Open<TKFRM_ReportLabor>(labor, element);
    ASSERT_NE(frame, nullptr);
    Type(frame->EDCount, u"2000"_s);
    EXPECT_EQ(labor->MultiAnalysesCount(), 1000);
    EXPECT_EQ(TakeCodes(), Codes{203});
    const bool multi = labor->ShowMultiAnalyses();
    Click(frame->CBMulti);
    EXPECT_NE(labor->ShowMultiAnalyses(), multi);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// ---------------------------------------------------------------------------------------------
// Widths

TEST_F(CalculatedReportFramesTest, CellWidthsShowOneDecimalAndAreStoredBackUnchanged)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_GrainF);
    TKClass_Report* report = element->Report();
    report->ReportGrainConfigF()->SetBasicCellWide(193);
    auto* sieve = Open<TKFRM_ReportGrainConfigF>(report->ReportGrainConfigF(), report);
    ASSERT_NE(sieve, nullptr);
    EXPECT_EQ(sieve->EDBasicWide->Text(), u"19.3"_s);
    struct TRow {
        const char* Typed;
        quint16 Stored;
    };
    for (const TRow& row : {TRow{"19.3", 193}, TRow{"19.35", 194}, TRow{"60", 500}, TRow{"1", 20}, TRow{"13", 130}}) {
        SCOPED_TRACE(row.Typed);
        Type(sieve->EDBasicWide, QString::fromLatin1(row.Typed));
        EXPECT_EQ(report->ReportGrainConfigF()->BasicCellWide(), row.Stored);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    ASSERT_EQ(sieve->Rows.size(), 5u);
    Type(sieve->Rows[4], u"Share"_s);
    EXPECT_EQ(report->ReportGrainConfigF()->GetPVString(TKClass_ReportGrainConfigF::PropRow5), u"Share"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(sieve->cbx_DrawHeader);
    EXPECT_EQ(sieve->Rows[0]->isEnabled(), report->ReportGrainConfigF()->DrawHeader() != 0);

    report->SetCalcReportType(grfcrp_GrainA);
    report->TreeViewUI_RefreshChildNodes(true);
    auto* hydrometer = Open<TKFRM_ReportGrainConfigA>(report->ReportGrainConfigA(), report);
    ASSERT_NE(hydrometer, nullptr);
    EXPECT_EQ(hydrometer->Rows.size(), 8u);
    Type(hydrometer->EDDecimals, u"3"_s);
    EXPECT_EQ(report->ReportGrainConfigA()->Decimals(), 3);
    EXPECT_EQ(TakeCodes(), Codes{203});

    report->SetCalcReportType(grfcrp_YearStatistic);
    TKClass_ReportYearStatConfig* config = report->ReportYearStat()->Config();
    config->SetBasicCellWide(130);
    auto* annual = Open<TKFRM_ReportYearStatConfig>(config, element);
    ASSERT_NE(annual, nullptr);
    EXPECT_EQ(annual->EDBasicWide->Text(), u"13.0"_s);
    Type(annual->EDBasicWide, u"14"_s);
    EXPECT_EQ(config->BasicCellWide(), 140);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(annual->RBMaxMin);
    EXPECT_TRUE(config->SwitchMinMax());
    EXPECT_EQ(TakeCodes(), Codes{203});
    annual->SetupEdits();
    EXPECT_TRUE(annual->RBMaxMin->isChecked()) << "shown again as stored";
    Type(annual->EDMinCaption, u"Lowest  "_s);
    EXPECT_EQ(config->MinCaption(), u"Lowest"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// ---------------------------------------------------------------------------------------------
// Statistics

TEST_F(CalculatedReportFramesTest, NoSummaryClearsTheMergingOfAllObjects)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Statistic, true);
    element->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportStat* stat = element->Report()->ReportStat();
    stat->SetMergeMethod(repStat_MergeINVsOfLocation);
    stat->SetMergeAllMFrameObjects(true);
    stat->SetParameterSourceType(pms_Auto);
    stat->SetDatType(u"L01"_s);
    stat->SetParameterSource(u"Notes"_s);
    auto* frame = Open<TKFRM_ReportStat>(stat, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CB1->isEnabled());
    EXPECT_TRUE(frame->CB1->isChecked());
    EXPECT_EQ(frame->Cbx_Messprogramm->currentText(), u"Notes"_s);

    Click(frame->RB4);
    EXPECT_EQ(stat->MergeMethod(), repStat_NoMerge);
    EXPECT_FALSE(frame->CB1->isEnabled());
    EXPECT_FALSE(frame->CB1->isChecked());
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    EXPECT_EQ(TakeCodes(), Codes{203});

    frame->Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_EQ(frame->Cbx_Messprogramm->currentText(), u"<All parameters>"_s);
    EXPECT_EQ(stat->ParameterSource(), QString()) << "the placeholder stores no program";
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RB2);
    EXPECT_EQ(stat->TimePeriod(), repStat_monthly);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RB6);
    EXPECT_EQ(stat->ParameterSourceType(), pms_Manuell);
    EXPECT_FALSE(frame->Cbx_Messprogramm->isEnabled());
    EXPECT_FALSE(frame->Edit_DatType->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, AFieldWithNegativeValuesHasNoDetectionLimitFactor)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Statistic);
    element->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportStat* stat = element->Report()->ReportStat();
    stat->SetParameterSourceType(pms_Manuell);
    auto* param = ObjectAs<TKClass_ReportStatParam>(
        stat->ManuellParams()->AddClassToCollection(ClassOf<TKClass_ReportStatParam>()));
    ASSERT_NE(param, nullptr);
    for (const bool negative : {false, true}) {
        SCOPED_TRACE(negative);
        param->FldAllowNegative = negative;
        auto* frame = Open<TKFRM_ReportStatParam>(param, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Check_UseDetectionLimitFactor->isEnabled(), !negative);
        EXPECT_EQ(frame->Edit_DetectionLimitFactor->isEnabled(), !negative);
        Handler->SetPropertyObject(nullptr);
    }
    auto* frame = Open<TKFRM_ReportStatParam>(param, element);
    frame->EDParam->setText(u"Level   [ GWS:LEVEL ]"_s);
    EXPECT_EQ(param->ParameterName(), u"GWS:LEVEL"_s) << "the trimmed descriptor";
    EXPECT_EQ(TakeCodes(), Codes{203});
    Type(frame->Edit_DetectionLimitFactor, u"0.5"_s);
    EXPECT_DOUBLE_EQ(param->DetectionLimitFactor(), 0.5);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, TheParticleSizeTableKeepsItsMacroTextAndWidth)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_GrainMain);
    TKClass_ReportGrainConfigMain* config = element->Report()->ReportGrainConfigMain();
    auto* frame = Open<TKFRM_ReportGrainConfigMain>(config, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->btn_Create->text(), QString(MessageText(3138) + u"..."_s));
    frame->mem_Params->setPlainText(u"%GRAINd10 %GRAINd60"_s);
    EXPECT_EQ(config->Params(), u"%GRAINd10 %GRAINd60"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Type(frame->tbx_Wide, u"25"_s);
    EXPECT_EQ(config->Wide(), 25u) << "the width is stored as typed";
    EXPECT_EQ(TakeCodes(), Codes{203});
}

TEST_F(CalculatedReportFramesTest, TheDataSourceChoosesTheStatisticsFrame)
{
    struct TRow {
        const char* Source;
        bool LocationData;
    };
    for (const TRow& row : {TRow{"->INVREP", false}, TRow{"->SMPREP", false}, TRow{"LAYERS", true}}) {
        SCOPED_TRACE(row.Source);
        TKClass_DrawReport* element = NewCalculated(grfcrp_Statistic);
        element->Report()->ReportDataSource()->SetDataSource(QString::fromLatin1(row.Source));
        TKClass_ReportStat* stat = element->Report()->ReportStat();
        TK3PropertyFrame* frame = ShowFrameOf(element, stat);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(dynamic_cast<TKFRM_ReportStatLocData*>(frame) != nullptr, row.LocationData);
        EXPECT_EQ(dynamic_cast<TKFRM_ReportStat*>(frame) != nullptr, !row.LocationData);
        Handler->SetPropertyObject(nullptr);
    }
}

TEST_F(CalculatedReportFramesTest, MissingIntervalsAreOfferedOnlyForATimeGrouping)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Statistic);
    element->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_ReportStat* stat = element->Report()->ReportStat();
    TKClass_ReportStatBlankDataOption* option = stat->BlankDataOption();
    option->SetBlankStatistikData(repStat_InsertBlankData);
    option->SetShowZeroCounter(repStat_ShowZero);
    struct TRow {
        const char* Name;
        TMESTimePeriod Period;
        bool Enabled;
    };
    for (const TRow& row : {TRow{"without", repStat_none, false}, TRow{"monthly", repStat_monthly, true},
                            TRow{"yearly", repStat_annually, true}}) {
        SCOPED_TRACE(row.Name);
        stat->SetTimePeriod(row.Period);
        auto* frame = Open<TKFRM_ReportStatBlankDataOption>(option, element);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->CB1->isEnabled(), row.Enabled);
        EXPECT_EQ(frame->CB1->isChecked(), row.Enabled);
        EXPECT_EQ(option->BlankStatistikData(), repStat_InsertBlankData) << "showing keeps the setting";
        EXPECT_TRUE(TakeCodes().isEmpty());
        Handler->SetPropertyObject(nullptr);
    }
    auto* frame = Open<TKFRM_ReportStatBlankDataOption>(option, element);
    Click(frame->RB3);
    EXPECT_EQ(option->ShowZeroCounter(), repStat_DontShow);
    EXPECT_FALSE(frame->CB1->isEnabled()) << "values not shown: no intervals";
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RB1);
    EXPECT_TRUE(frame->CB1->isEnabled());
    Click(frame->CB1);
    EXPECT_EQ(option->BlankStatistikData(), repStat_NoBlankData);
    TakeCodes();

    element->Report()->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    frame->SetupEdits();
    EXPECT_FALSE(frame->CB1->isEnabled()) << "object data have no intervals to add";
}

// ---------------------------------------------------------------------------------------------
// Plausibility and annual statistics

TEST_F(CalculatedReportFramesTest, ThePlausibilityReportChoosesWhichRecordsItShows)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Plausi);
    TKClass_PlausiCalculator* calculator = element->Report()->PlausiCalculator();
    auto* frame = Open<TKFRM_PlausiCalculator>(calculator, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GBPresentation->title(), u"Display values"_s);
    EXPECT_EQ(frame->RBAll->text(), u"all"_s);
    EXPECT_EQ(frame->RBPlausible->text(), u"Only plausible"_s);
    EXPECT_EQ(frame->RBImplausible->text(), u"Only implausible"_s);
    EXPECT_NE(frame->RulesFrame, nullptr) << "the rule list is hosted below";
    const std::pair<QAbstractButton*, TPlausiPresentation> rows[] = {
        {frame->RBPlausible, pp_ShowPlausible}, {frame->RBAll, pp_ShowAll}, {frame->RBImplausible, pp_ShowImplausible}};
    for (const auto& [button, presentation] : rows) {
        Click(button);
        EXPECT_EQ(calculator->PlausiPresentation(), presentation);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
}

TEST_F(CalculatedReportFramesTest, TheAnnualStatisticsEnablesDatesAndYearLabels)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_YearStatistic);
    TKClass_ReportYearStat* stat = element->Report()->ReportYearStat();
    stat->SetUserRange(false);
    stat->SetStartMonth(1);
    auto* frame = Open<TKFRM_ReportYearStat>(stat, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDVon->isEnabled());
    EXPECT_FALSE(frame->RBStartJan->isEnabled());
    Click(frame->RBRangeUser);
    EXPECT_TRUE(stat->UserRange());
    EXPECT_TRUE(frame->EDVon->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    Type(frame->EDStart, u"11"_s);
    EXPECT_EQ(stat->StartMonth(), 11);
    EXPECT_TRUE(frame->RBStartJan->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RBStartJan);
    EXPECT_TRUE(stat->YearCaptionJan());
    EXPECT_EQ(TakeCodes(), Codes{203});

    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDFormula->Text(), u"$WAS:WASNN$"_s);
    EXPECT_TRUE(frame->RBRangeAuto->isChecked());
    EXPECT_FALSE(frame->EDVon->isEnabled());
    EXPECT_EQ(frame->EDStart->Text(), u"11"_s);
    EXPECT_TRUE(frame->RBStartMonth->isChecked());
    EXPECT_TRUE(stat->UserRange()) << "the help picture writes nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(CalculatedReportFramesTest, HelpPicturesShowTheirSampleValuesAndWriteNothing)
{
    TKClass_DrawReport* element = NewCalculated(grfcrp_Statistic);
    element->Report()->ReportDataSource()->SetDataSource(u"->INVREP"_s);
    TKClass_Report* report = element->Report();
    TKClass_ReportStat* stat = report->ReportStat();
    stat->SetTimePeriod(repStat_monthly);
    stat->SetMergeMethod(repStat_MergeINVsOfLocation);
    stat->SetParameterSourceType(pms_Auto);
    stat->BlankDataOption()->SetShowZeroCounter(repStat_ShowZero);
    report->ReportYearStat()->Config()->SetBasicCellWide(300);
    report->ReportGrainConfigA()->SetDecimals(4);
    struct TRow {
        const char* Name;
        std::function<TK3PropertyFrame*()> Open;
        std::function<bool(TK3PropertyFrame*)> Shows;
        std::function<bool()> Unchanged;
    };
    const TRow rows[] = {
        {"statistics", [&] { return ShowFrameOf(element, stat); },
         [](TK3PropertyFrame* f) {
             auto* frame = dynamic_cast<TKFRM_ReportStat*>(f);
             return frame && frame->RB3->isChecked() && frame->RB4->isChecked() && frame->RB6->isChecked();
         },
         [&] { return stat->TimePeriod() == repStat_monthly && stat->ParameterSourceType() == pms_Auto; }},
        {"missing data", [&] { return ShowFrameOf(element, stat->BlankDataOption()); },
         [](TK3PropertyFrame* f) {
             auto* frame = dynamic_cast<TKFRM_ReportStatBlankDataOption*>(f);
             return frame && frame->RB2->isChecked();
         },
         [&] { return stat->BlankDataOption()->ShowZeroCounter() == repStat_ShowZero; }},
        {"annual layout",
         [&] {
             report->SetCalcReportType(grfcrp_YearStatistic);
             report->TreeViewUI_RefreshChildNodes(true);
             return ShowFrameOf(element, report->ReportYearStat()->Config());
         },
         [](TK3PropertyFrame* f) {
             auto* frame = dynamic_cast<TKFRM_ReportYearStatConfig*>(f);
             return frame && frame->EDBasicWide->Text() == u"15.0"_s && frame->EDMinCaption->text() == u"Min"_s &&
                    frame->EDH2->text() == u"2. Half-year"_s && frame->RBMinMax->isChecked();
         },
         [&] { return report->ReportYearStat()->Config()->BasicCellWide() == 300; }},
        {"hydrometer",
         [&] {
             report->SetCalcReportType(grfcrp_GrainA);
             report->TreeViewUI_RefreshChildNodes(true);
             return ShowFrameOf(element, report->ReportGrainConfigA());
         },
         [](TK3PropertyFrame* f) {
             auto* frame = dynamic_cast<TKFRM_ReportGrainConfigA*>(f);
             return frame && frame->EDBasicWide->Text() == u"15.0"_s && frame->EDDecimals->Text() == u"1"_s;
         },
         [&] { return report->ReportGrainConfigA()->Decimals() == 4; }},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TK3PropertyFrame* frame = row.Open();
        ASSERT_NE(frame, nullptr);
        TakeCodes();
        frame->SetHelpCtrlClassMode(1);
        EXPECT_TRUE(row.Shows(frame));
        EXPECT_TRUE(row.Unchanged());
        EXPECT_TRUE(TakeCodes().isEmpty());
        Handler->SetPropertyObject(nullptr);
    }
}

TEST_F(CalculatedReportFramesTest, TheDateRangeDialogTakesOnlyAnEndAfterTheStart)
{
    std::unique_ptr<TFRMDLG_DateRange, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TFRMDLG_DateRange>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    const double start = 45000;
    struct TRow {
        const char* Name;
        double End;
        bool Taken;
    };
    for (const TRow& row : {TRow{"before", start - 1, false}, TRow{"equal", start, false}, TRow{"after", start + 31, true}}) {
        SCOPED_TRACE(row.Name);
        Interaction.Notices.clear();
        dialog->Von = 1;
        dialog->Bis = 2;
        dialog->PEVonDate->SetEditText(KDO_DateToText(start));
        dialog->PEBisDate->SetEditText(KDO_DateToText(row.End));
        EXPECT_EQ(dialog->CanConfirm(), row.Taken);
        if (row.Taken) {
            EXPECT_EQ(dialog->Von, start);
            EXPECT_EQ(dialog->Bis, row.End);
            EXPECT_TRUE(Interaction.Notices.isEmpty());
        } else {
            EXPECT_EQ(dialog->Von, 1) << "nothing taken";
            ASSERT_EQ(Interaction.Notices.size(), 1);
            EXPECT_EQ(Interaction.Notices[0].Msg, u"The starting time must be before the end time point"_s);
            EXPECT_EQ(Interaction.Notices[0].Caption, u"Input control"_s);
            EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
        }
    }
    EXPECT_EQ(dialog->LBVon->text(), u"from:"_s);
    EXPECT_EQ(dialog->LBBis->text(), u"to:"_s);
}

} // namespace
} // namespace CalculatedReportFrames_test
