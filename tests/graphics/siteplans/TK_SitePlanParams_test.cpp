// Site-plan parameters: defaults, the scale from an extent and its steps, the plain and the
// grid-fitted final frame (with the outward rounding and the widening cap), the paper's aspect
// ratio, and the scale and start point the layout overview sets.
#include "graphics/siteplans/TK_SitePlanParams.h"

#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "tests/graphics/siteplans/SitePlanOwner_fixture.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"

namespace TK_SitePlanParams_test {
namespace {

using Qt::StringLiterals::operator""_s;

struct TFrame {
    double MinR, MaxR, MinH, MaxH;
    bool operator==(const TFrame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TFrame& f)
{
    return out << f.MinR << ".." << f.MaxR << " x " << f.MinH << ".." << f.MaxH;
}

TFrame FinalOf(const TKClass_SitePlanParams& p)
{
    return {p.FinalMinR, p.FinalMaxR, p.FinalMinH, p.FinalMaxH};
}

class SitePlanParamsTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        SitePlansFixture::SetUp();
        Plan = TK_Kolvex::CreateRoot<TKTest_SitePlan>();
        Params = Plan->Params();
    }
    void TearDown() override
    {
        Plan.reset();
        SitePlansFixture::TearDown();
    }
    // The plan's scenes: one map frame whose grid has the fixed number of divisions.
    void FixedDivisions(qint16 n)
    {
        TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
        scenes->FreeAll();
        auto* frame = ObjectAs<TKClass_SitePlanFrame>(
            scenes->AddScene(u"Frame"_s, TKClass_SitePlanScene::SceneMapFrame)->SceneObject());
        frame->Grid()->SetFixedDivisions(true);
        frame->Grid()->SetDivisions(n);
    }
    // Automatic limits and size on paper: the grid fit.
    void GridFit(qint32 width, qint32 height, double minX, double maxX, double minY, double maxY)
    {
        Params->SetAutoLimits(true);
        Params->SetSizeOnPaper(true);
        Params->SetPaperWidth(width);
        Params->SetPaperHeight(height);
        Params->SetLimits(minX, maxX, minY, maxY);
    }

    TKOwned<TKTest_SitePlan> Plan;
    TKClass_SitePlanParams* Params = nullptr;
};

TEST_F(SitePlanParamsTest, Defaults)
{
    EXPECT_EQ(Params->Scale(), 25000.0);
    EXPECT_EQ(Params->Meridian(), 0.0);
    EXPECT_TRUE(Params->RoundCorners());
    EXPECT_EQ(Params->RoundStep(), 1000.0);
    EXPECT_FALSE(Params->SouthernHemisphere() || Params->LabelsOutside() || Params->LabelsOverlap());
    EXPECT_EQ(Params->MaxTagLength(), 15);
    EXPECT_TRUE(Params->TagToCentre() && Params->AutoPageLayout() && Params->LabelsToTagLine());
    EXPECT_TRUE(Params->GetPVBoolean(TKClass_SitePlanParams::PropOldFlag));
    EXPECT_EQ(Params->CoordFactor(), 1.0);
    EXPECT_FALSE(Params->SizeOnPaper() || Params->AutoLimits());
    EXPECT_EQ(Params->PaperWidth(), 1000);
    EXPECT_EQ(Params->PaperHeight(), 1000);
    EXPECT_EQ(Params->ScaleSteps(), u"1,2,5"_s);
    EXPECT_EQ(Params->XField(), u"XCOORD"_s);
    EXPECT_EQ(Params->YField(), u"YCOORD"_s);
    EXPECT_EQ(Params->UserClassName(), u"Scale / Position"_s);
    EXPECT_FALSE(Params->FinalValuesFited || Params->QVScaleSetting || Params->QVStartSetting);
    TTK_ClipboardInfo info;
    Params->GetClipboardInfo(ClassOf<TKClass_SitePlanParams>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    // The options node belongs to the parameters.
    ASSERT_NE(Params->SiteplanCalculationOptions, nullptr);
    EXPECT_EQ(Params->SiteplanCalculationOptions->Params(), Params);
    EXPECT_EQ(Params->SiteplanCalculationOptions->UserClassName(), u"Processing options"_s);
    // The overview's scale setting.
    const TKOwned<TKClass_QVC_SiteplanScale> qv = TK_Kolvex::CreateRoot<TKClass_QVC_SiteplanScale>();
    EXPECT_EQ(qv->Scale(), 25000.0);
    EXPECT_EQ(qv->GetStateIndex(), 0);
    EXPECT_EQ(qv->ClassChangeMsg(), 244);
    EXPECT_EQ(qv->UserClassName(), u"Scale"_s);
    qv->SetParams(250, 5600000, 3500000, 5000);
    EXPECT_EQ(qv->StartStep, 250.0);
    EXPECT_EQ(qv->MinY(), 5600000.0);
    EXPECT_EQ(qv->MinX(), 3500000.0);
    EXPECT_EQ(qv->Scale(), 5000.0);
}

// The extent at 1000 x 1000 paper units: x spans give 12300 (1230 m), 20000 (2000 m) and 1.2e19.
TEST_F(SitePlanParamsTest, ScaleFromExtentAndItsSteps)
{
    const struct {
        const char* Steps;
        double Span;
        double Scale;
    } rows[] = {
        {"1,2,5", 1230, 20000},  {"1,2,5", 2000, 20000},   {"", 1230, 12300},
        {"1, x ,5", 1230, 50000}, {"abc", 1230, 12300},     {"0", 1230, 12300},
        {"25", 1230, 25000},      {"3", 1.2e18, 3e19},
    };
    for (const auto& row : rows) {
        Params->SetScaleSteps(QString::fromLatin1(row.Steps));
        EXPECT_EQ(Params->CalcScaleFromExtent(100, 0, row.Span, 0), row.Scale) << row.Steps << " " << row.Span;
    }
    // The larger of the two directions wins; the coordinate factor turns units into metres.
    Params->SetScaleSteps(QString());
    EXPECT_EQ(Params->CalcScaleFromExtent(2000, 0, 1230, 0), 20000.0);
    Params->SetCoordFactor(0.5);
    EXPECT_EQ(Params->CalcScaleFromExtent(100, 0, 2460, 0), 12300.0);
    EXPECT_EQ(Params->ScaleStepValues(), (QList<qint64>{}));
    Params->SetScaleSteps(u"1,2,,5,2.5"_s);
    EXPECT_EQ(Params->ScaleStepValues(), (QList<qint64>{1, 2, 5}));
}

TEST_F(SitePlanParamsTest, PlainFinalFrameRoundsOutward)
{
    const struct {
        const char* Name;
        bool Round;
        double Step;
        TFrame Limits;
        TFrame Final;
    } rows[] = {
        {"whole", true, 1000, {2500, 7000, 2500, 7001}, {2000, 7000, 2000, 8000}},
        {"negative", true, 1000, {-1500, -200, -1500, -200}, {-2000, 0, -2000, 0}},
        {"fractional", true, 1000, {0.5, 7000.5, 10, 20}, {0, 8000, 0, 1000}},
        {"step 0", true, 0, {2500, 7000, 1, 2}, {2500, 7000, 1, 2}},
        {"rounding off", false, 1000, {2500, 7000, 1, 2}, {2500, 7000, 1, 2}},
    };
    for (const auto& row : rows) {
        Params->SetRoundCorners(row.Round);
        Params->SetRoundStep(row.Step);
        Params->SetLimits(row.Limits.MinR, row.Limits.MaxR, row.Limits.MinH, row.Limits.MaxH);
        Params->FinalValuesFited = true;
        Params->CalcFinalValues();
        EXPECT_EQ(FinalOf(*Params), row.Final) << row.Name;
        EXPECT_FALSE(Params->FinalValuesFited) << row.Name;
    }
    // Automatic limits with size on paper but no frame of fixed divisions: the plain case.
    GridFit(2000, 1000, 2500, 7000, 2500, 7000);
    Params->SetRoundStep(1000);
    Params->SetRoundCorners(true);
    Params->CalcFinalValues();
    EXPECT_EQ(FinalOf(*Params), (TFrame{2000, 7000, 2000, 7000}));
    // Nor outside a plan.
    const TKOwned<TKClass_SitePlanParams> loose = TK_Kolvex::CreateRoot<TKClass_SitePlanParams>();
    loose->SetAutoLimits(true);
    loose->SetSizeOnPaper(true);
    loose->SetLimits(-1500, -200, 0, 10);
    loose->CalcFinalValues();
    EXPECT_EQ(FinalOf(*loose), (TFrame{-2000, 0, 0, 1000}));
}

TEST_F(SitePlanParamsTest, GridFitUsesWholeCells)
{
    // Five divisions on 200 x 100 mm: ten across and five down, at 1:5000 cells of 100 m.
    FixedDivisions(5);
    GridFit(2000, 1000, 0, 1000, 0, 500);
    Params->CalcFinalValues();
    EXPECT_TRUE(Params->FinalValuesFited);
    EXPECT_EQ(Params->Scale(), 5000.0);
    EXPECT_EQ(Params->FitStepWide, 100.0);
    EXPECT_EQ(FinalOf(*Params), (TFrame{0, 1000, 0, 500}));
    EXPECT_EQ((TFrame{Params->FitFinalMinR, Params->FitFinalMaxR, Params->FitFinalMinH, Params->FitFinalMaxH}),
              FinalOf(*Params));
    EXPECT_EQ(Plan->Calls, QStringList{u"parameters"_s});

    const struct {
        const char* Name;
        bool Objects;
        TFrame Final;
    } rows[] = {
        // The first step misses 1050; widened once the scale becomes 1:10000 with cells of 200.
        {"widened", false, {-200, 1800, -200, 800}},
        // Centred on the limits by whole cells: three spare cells east give one to the west.
        {"widened and centred", true, {-400, 1600, -200, 800}},
    };
    for (const auto& row : rows) {
        Plan->HasObjects = row.Objects;
        GridFit(2000, 1000, 50, 1050, 0, 500);
        Params->CalcFinalValues();
        EXPECT_TRUE(Params->FinalValuesFited) << row.Name;
        EXPECT_EQ(Params->Scale(), 10000.0) << row.Name;
        EXPECT_EQ(Params->FitStepWide, 200.0) << row.Name;
        EXPECT_EQ(FinalOf(*Params), row.Final) << row.Name;
    }
    // The start point set by the overview keeps the frame.
    Params->SetQVCMapStart(1000, 2000);
    const TFrame moved = FinalOf(*Params);
    EXPECT_EQ(moved, (TFrame{2000, 4000, 1000, 2000}));
    Params->CalcFinalValues();
    EXPECT_EQ(FinalOf(*Params), moved);
}

// A frame that can never be fitted (no extent in metres) ends at the widening cap and takes the
// plain case.
TEST_F(SitePlanParamsTest, GridFitEndsAtTheCap)
{
    FixedDivisions(5);
    GridFit(2000, 1000, 50, 1050, 20, 520);
    Params->SetCoordFactor(0);
    Plan->Calls.clear();
    Params->CalcFinalValues();
    EXPECT_FALSE(Params->FinalValuesFited);
    EXPECT_EQ(FinalOf(*Params), (TFrame{0, 2000, 0, 1000}));
    EXPECT_TRUE(Plan->Calls.isEmpty());
}

// With the overview's scale: one fitting step at that scale from the frame it centred.
TEST_F(SitePlanParamsTest, OverviewScaleAndStart)
{
    FixedDivisions(5);
    GridFit(2000, 1000, 0, 1000, 0, 500);
    Params->CalcFinalValues();
    Plan->Calls.clear();
    const TFrame before = FinalOf(*Params);
    EXPECT_FALSE(Params->SetQVCMapScale(0));
    EXPECT_FALSE(Params->SetQVCMapScale(-5));
    EXPECT_FALSE(Params->QVScaleSetting);
    EXPECT_EQ(Params->Scale(), 5000.0);
    EXPECT_EQ(FinalOf(*Params), before);

    Params->QVStartSetting = true;
    EXPECT_TRUE(Params->SetQVCMapScale(10000));
    EXPECT_TRUE(Params->QVScaleSetting);
    EXPECT_FALSE(Params->QVStartSetting);
    EXPECT_EQ(Params->Scale(), 10000.0);
    // About the fitted frame's centre (500, 250): 2000 x 1000 paper units at 1:10000.
    EXPECT_EQ(FinalOf(*Params), (TFrame{-500, 1500, -250, 750}));
    Params->CalcFinalValues();
    // Cells of 200 m from the floor of -500 and -250; the scale and the fitted frame stay.
    EXPECT_EQ(FinalOf(*Params), (TFrame{-600, 1400, -400, 600}));
    EXPECT_EQ(Params->Scale(), 10000.0);
    EXPECT_EQ(Params->FitFinalMinR, 0.0);
    EXPECT_TRUE(Plan->Calls.isEmpty());

    // Without size on paper only the scale changes.
    Params->SetSizeOnPaper(false);
    const TFrame plain = FinalOf(*Params);
    EXPECT_TRUE(Params->SetQVCMapScale(2500));
    EXPECT_EQ(FinalOf(*Params), plain);
}

TEST_F(SitePlanParamsTest, FinalFrameTakesThePapersAspectRatio)
{
    Params->SetRoundCorners(false);
    Params->SetSizeOnPaper(true);
    Params->SetLimits(0, 2000, 0, 1000);
    Params->CalculateFinalFrame();
    EXPECT_EQ(FinalOf(*Params), (TFrame{0, 2000, -500, 1500}));
    Params->SetPaperWidth(4000);
    Params->CalculateFinalFrame();
    EXPECT_EQ(FinalOf(*Params), (TFrame{-1000, 3000, 0, 1000}));
    // An empty frame stays as it is.
    Params->SetLimits(0, 2000, 5, 5);
    Params->CalculateFinalFrame();
    EXPECT_EQ(FinalOf(*Params), (TFrame{0, 2000, 5, 5}));
    // Without size on paper the limits stand.
    Params->SetSizeOnPaper(false);
    Params->SetLimits(0, 2000, 0, 1000);
    Params->FrameChanged();
    EXPECT_EQ(FinalOf(*Params), (TFrame{0, 2000, 0, 1000}));
    EXPECT_EQ(Params->Scale(), 25000.0);
    // With it, the scale follows the frame: 2000 m on 1000 paper units, raised to the steps.
    Params->SetSizeOnPaper(true);
    Params->SetPaperWidth(1000);
    Params->CalculateAutoScale();
    EXPECT_EQ(Params->Scale(), 20000.0);
}

// Parameters, scenes and overview settings kept by a build without these classes load into them
// and write the same bytes.
TEST_F(SitePlanParamsTest, KeptRecordsLoadIntoTheRealClasses)
{
    Params->SetScale(1500);
    Params->SetScaleSteps(u"1,2,2.5,5"_s);
    Params->SetLimits(3500000, 3501000, 5600000, 5600500);
    Plan->SitePlanScenes()->Scene(1)->SetOffsetY(-3);
    const TKOwned<TKClass_QVC_SiteplanScale> qv = TK_Kolvex::CreateRoot<TKClass_QVC_SiteplanScale>();
    qv->SetMinX(3500100);
    for (TK_Kolvex* object : {static_cast<TK_Kolvex*>(Params), static_cast<TK_Kolvex*>(qv.get())}) {
        const QByteArray written = Record(*object);
        const TKOwned<TK_Kolvex> kept = FromRecord(written, nullptr, true);
        ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
        const TKOwned<TK_Kolvex> real = FromRecord(Record(*kept), nullptr, false);
        EXPECT_EQ(real->ClassType(), object->ClassType());
        EXPECT_EQ(Hex(Record(*real)), Hex(written)) << object->ClassName().toStdString();
    }
    const TKOwned<TK_Kolvex> params = FromRecord(Record(*Params), nullptr, false);
    EXPECT_EQ(ObjectAs<TKClass_SitePlanParams>(params.get())->ScaleSteps(), u"1,2,2.5,5"_s);
    EXPECT_EQ(ObjectAs<TKClass_SitePlanParams>(params.get())->MaxY(), 5600500.0);
}

} // namespace
} // namespace TK_SitePlanParams_test
