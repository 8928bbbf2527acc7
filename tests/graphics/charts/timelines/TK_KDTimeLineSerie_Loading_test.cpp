// The loader step of a data series: what the series hands to the measurement data's
// CalcDataTimeLine and what it takes back.
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLineSerie_Loading_test {
namespace {

// Records the request and answers as a measurement loader: one point, and "L<i>" / the special
// texts for the macros.
class TRecordingLoader final : public IKolvexMeasurementDataLoader {
public:
    // The description is created on first use and kept in FDescription, so the returned reference
    // stays valid as long as this loader lives.
    TKClass_MeasurementDescription& MeasurementDescription() override
    {
        if (!FDescription)
            FDescription = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        return *FDescription;
    }
    // The series under test must not depend on the three stubs from here on; loading points goes
    // through BuildDataTimeLine alone.
    bool LoadMeasurementDataType(const QStringList&, TKClass_MeasurementDataType&, TKClass_Table&,
                                 const IKolvexPreSelection*) override
    {
        return false;
    }
    bool CopyComplexDataType(TKClass_MeasurementDataType&, TPJO_Database&, TKClass_MeasurementDataType&,
                             const QString&, const QString&) override
    {
        return false;
    }
    void InsertComplexDataType(TKClass_MeasurementDataType&, const TKClass_Tables&, TKClass_MeasurementDataType&,
                               const QString&) override
    {
    }
    // Plays the loader's part in one call: it keeps the request for the test to inspect, appends
    // one fixed point to Target and fills the two optional answer lists.
    void BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                           TKClass_Table& Target) override
    {
        // The copy outlives the call, but its LegendTexts and SpecialTexts are copied as plain
        // pointers, so the tests read just the value members afterwards.
        Seen = Request;
        SeenData = &Data;
        // Field 0 is the time and field 1 the value, both as text with 8 decimals. The time
        // 45730.5 lies inside the range 45717 to 45748 set up by the fixture.
        TKClass_Record* point = Target.AppendRecord();
        point->SetValue(0, u"45730.50000000"_s);
        point->SetValue(1, u"3.50000000"_s);
        // One text is appended per macro in macro order, so two macros give "L0" and "L1" and a
        // mixed-up assignment would show.
        if (Request.LegendTexts)
            for (qsizetype i = 0; i < Request.LegendMacros.size(); ++i)
                Request.LegendTexts->append(u"L"_s + QString::number(i));
        // The special texts replace the target list as a whole, unlike the legend texts, which are
        // appended.
        if (Request.SpecialTexts)
            *Request.SpecialTexts = SpecialTexts;
    }

    // Set by a test before loading; the position of a text must match the position of its macro in
    // SpecialMacros.
    QStringList SpecialTexts;
    // Stays empty until BuildDataTimeLine runs, so has_value() also tells whether the series
    // called the loader at all.
    std::optional<TKDataTimeLineRequest> Seen;
    // Not owned; it serves to check that the very same list object was passed on.
    const TKClass_MesdataInvidList* SeenData = nullptr;

private:
    TKOwned<TKClass_MeasurementDescription> FDescription;
};

// Each test starts with a graphic holding one data series, "Level", whose settings are all filled
// with recognisable values that must reappear in the request.
class KDTimeLineSerieLoadingTest : public ChartOwnersFixture {
protected:
    void SetUp() override
    {
        ChartOwnersFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The series collection hangs below a real graphic because the extra parameter used by the
        // second test is stored there.
        Series = AddChild<TKClass_KDTimeLineSeries>(*Graphic, 200);
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        Serie = add(kdtlsData, u"Level"_s);
        Serie->DataSource()->SetFormula(u"$WST:WSTABS$ * 2"_s);
        Serie->DataSource()->SetNULLNumericToZero(true);
        TKClass_KDChartPointLabel* label = Serie->Graphic()->PointLabel();
        label->SetDrawLabel(true);
        label->SetTextMacro(u"$WST:NOTE$"_s);
        // These two day numbers are expected back as SerieStart and SerieEnd.
        Serie->TimeRange()->SetUseTimeRange(true);
        Serie->TimeRange()->SetStartAbsolute(45717);
        Serie->TimeRange()->SetEndAbsolute(45748);
        // The order matters: the loader's answers are matched to these macros by index.
        for (const QString& text : {u"Level $WST:NAME$"_s, u"second"_s})
            ObjectAs<TKClass_LegendMacro>(Serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()))
                ->SetMacro(text);
    }
    void TearDown() override
    {
        // The objects are released before the base fixture ends; Series and Serie are raw pointers
        // and must not be used after this.
        Data.reset();
        Graphic.reset();
        ChartOwnersFixture::TearDown();
    }

    TKClass_KDTimeLineSerie* add(TKDTimeLineSerieType kind, const QString& caption)
    {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        EXPECT_NE(serie, nullptr);
        serie->SetSerieType(kind);
        serie->SetUserCaption(caption);
        return serie;
    }

    // Fills in the object alone, so whatever else a test expects in the recorded request must have
    // been put there by the series.
    TKDataTimeLineRequest Request() const
    {
        TKDataTimeLineRequest request;
        request.ObjectID = u"PRJ0010001BRG001"_s;
        return request;
    }

    TKOwned<TKClass_Graphic> Graphic;
    TKClass_KDTimeLineSeries* Series = nullptr;
    TKClass_KDTimeLineSerie* Serie = nullptr;
    TKOwned<TKClass_MesdataInvidList> Data;
};

TEST_F(KDTimeLineSerieLoadingTest, TheSeriesHandsItsSettingsAndTakesTheMacroTextsBack)
{
    TKOwned<TKClass_ExtValueAxisRange> left = TK_Kolvex::CreateRoot<TKClass_ExtValueAxisRange>();
    left->SetRangeData(true);
    // Number 1 is Serie, the first one added to the collection, so this axis takes its limits from
    // that series.
    left->SetRangeDataSerie(1);
    left->SetUpperRangeDataType(trdt_MacroAbsolut);
    left->SetLowerRangeDataType(trdt_MacroMax);
    left->SetUpperRangeMacro(u"$WST:TOP$"_s);
    left->SetLowerRangeMacro(u"$WST:BOTTOM$"_s);
    // Must run before LoadPictures, which sends the macros prepared here. A null right axis is
    // accepted and contributes none.
    Serie->PrepareSpecialMacros(left.get(), nullptr);

    TRecordingLoader loader;
    // Answers for the upper and the lower macro, in that order: one number and one text that is
    // none.
    loader.SpecialTexts = {u"12.5"_s, u"n/a"_s};
    Serie->LoadPictures(*Data, loader, Request());
    ASSERT_TRUE(loader.Seen.has_value());
    const TKDataTimeLineRequest& seen = *loader.Seen;
    EXPECT_EQ(loader.SeenData, Data.get());
    EXPECT_EQ(seen.ObjectID, u"PRJ0010001BRG001"_s);
    EXPECT_EQ(seen.Formula, u"$WST:WSTABS$ * 2"_s);
    EXPECT_EQ(seen.TextMacro, u"$WST:NOTE$"_s);
    EXPECT_TRUE(seen.NULLNumericToZero);
    EXPECT_TRUE(seen.SortByTime);
    EXPECT_TRUE(seen.UseSerieRange);
    EXPECT_EQ(seen.SerieStart, 45717);
    EXPECT_EQ(seen.SerieEnd, 45748);
    // The caller left DataTypes empty; the expected entry is the "WST" prefix that the series'
    // macros carry.
    EXPECT_EQ(seen.DataTypes, QStringList{u"WST"_s});
    EXPECT_FALSE(seen.UseSMPIds) << "not a regression's master source";
    EXPECT_EQ(seen.LegendMacros, (QStringList{u"Level $WST:NAME$"_s, u"second"_s}));
    EXPECT_EQ(seen.SpecialMacros, (QStringList{u"$WST:TOP$"_s, u"$WST:BOTTOM$"_s}));

    ASSERT_EQ(Serie->Pictures()->GetRecordCount(), 1);
    EXPECT_EQ(Serie->Pictures()->GetRecord(0)->GetValue(0), u"45730.50000000"_s);
    EXPECT_EQ(Serie->LegendMacros()->GetLegendText(0), u"L0"_s);
    EXPECT_EQ(Serie->LegendMacros()->GetLegendText(1), u"L1"_s);
    // The next step reads the texts the loader computed.
    Serie->ExtValueAxisRangeFromMacros(left.get(), nullptr);
    // "12.5" converts, so the upper limit is valid; "n/a" does not, which shows as a cleared OK
    // flag on the lower one.
    EXPECT_TRUE(left->UpperRangeOK);
    EXPECT_EQ(left->UpperRange, 12.5);
    EXPECT_FALSE(left->LowerRangeOK);
}

TEST_F(KDTimeLineSerieLoadingTest, RegressionRangeSampleIdsLabelAndKinds)
{
    TKClass_KDTimeLineSerie* regression = add(kdtlsRegression, u"Model"_s);
    // The name equals Serie's caption, which is what makes Serie the master source of this
    // regression.
    regression->Regression()->RegressionMasterSource()->SetSourceSeriesName(u"Level"_s);
    // Together with the master source above this leads to UseSMPIds; the previous test sets up
    // neither and expects false.
    Graphic->GetGraphicExtConfig()->GraphicExtParameters()->SetValue(u"RegressionEvents"_s, u"1"_s);
    // The series' own range, 45717 to 45748, is still switched on, so the expected 45720 to 45725
    // shows that the regression range takes precedence.
    Serie->UseRegressionTimeRange = true;
    Serie->RegressionTimeRange()->SetUseTimeRange(true);
    Serie->RegressionTimeRange()->SetStartAbsolute(45720);
    Serie->RegressionTimeRange()->SetEndAbsolute(45725);
    // The macro text itself stays set; switching the label off must be enough to keep it out of
    // the request.
    Serie->Graphic()->PointLabel()->SetDrawLabel(false);
    TRecordingLoader loader;
    TKDataTimeLineRequest request = Request();
    // Two types, where the series alone would give just "WST", so an overwritten list would be
    // noticed.
    request.DataTypes = {u"WST"_s, u"ANA"_s};
    Serie->LoadPictures(*Data, loader, request);
    ASSERT_TRUE(loader.Seen.has_value());
    EXPECT_TRUE(loader.Seen->UseSMPIds);
    EXPECT_EQ(loader.Seen->SerieStart, 45720);
    EXPECT_EQ(loader.Seen->SerieEnd, 45725);
    EXPECT_TRUE(loader.Seen->TextMacro.isEmpty()) << "label switched off";
    EXPECT_EQ(loader.Seen->DataTypes, (QStringList{u"WST"_s, u"ANA"_s})) << "the caller's data types stand";

    // Only data series load points.
    for (TKClass_KDTimeLineSerie* other : {regression, add(kdtlsAggregation, u"Sum"_s), add(kdtlsFixedLine, u"F"_s)}) {
        // A fresh loader for each series, so that an empty Seen can be put down to that series.
        TRecordingLoader quiet;
        other->LoadPictures(*Data, quiet, Request());
        EXPECT_FALSE(quiet.Seen.has_value()) << other->UserCaption().toStdString();
        EXPECT_FALSE(other->HasPictures());
    }
}

} // namespace
} // namespace TK_KDTimeLineSerie_Loading_test
