#include "queries/layer/TK_LogLayerQueryGeothermic.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace TK_LogLayerQueryGeothermic_test {
namespace {

using TBounds = std::vector<std::pair<double, double>>;

TBounds boundsOf(const QList<TGeothermicIntervall>& Intervalls)
{
    TBounds result;
    for (const TGeothermicIntervall& intervall : Intervalls)
        result.emplace_back(intervall.HG, intervall.LG);
    return result;
}

class LogLayerQueryGeothermicTest : public QueriesLayerFixture {
protected:
    void TearDown() override
    {
        RemoveQueriesLayerServices();
        QueriesLayerFixture::TearDown();
    }
};

TEST_F(LogLayerQueryGeothermicTest, DefaultsAndTheStoredDisplayReadBack)
{
    TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
    EXPECT_EQ(options->UserClassName(), GetResMessage(3167));
    EXPECT_EQ(options->ClassImageIndex(), 311);
    EXPECT_EQ(options->HelpClassID(), 6738);
    // The default display shows every layer: no intervals.
    EXPECT_FALSE(options->PrepareIntervalls());

    TKOwned<TK_Kolvex> defaults = StreamRoundTrip(*options);
    EXPECT_TRUE(defaults->Compare_ClassIdenticalWith(options.get()));

    // The display modes are stored as the ordinals 0, 1 and 2.
    options->SetGeothermicDisplay(lqgtd_SingleLog);
    EXPECT_EQ(options->GetPropertyValueVariant(1), QVariant::fromValue(quint8(2)));
    options->SetIntervalls(QStringLiteral("12.5, 30"));
    options->SetEndDepth(75.25);
    options->SetGeothermicText(lqgtv_sum);
    options->SetIgnoreUnknownLayers(true);
    options->PrepareIntervalls();
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*options);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(options.get()));
    const auto* back = ObjectAs<TKClass_LogLayerQueryGeothermic>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GeothermicDisplay(), lqgtd_SingleLog);
    EXPECT_EQ(back->Intervalls(), QStringLiteral("12.5, 30"));
    EXPECT_DOUBLE_EQ(back->EndDepth(), 75.25);
    EXPECT_EQ(back->GeothermicText(), lqgtv_sum);
    EXPECT_TRUE(back->IgnoreUnknownLayers());
    // The intervals are not stored.
    EXPECT_TRUE(back->CalcIntervalls().isEmpty());
}

TEST_F(LogLayerQueryGeothermicTest, IntervalsOfTheDisplayMode)
{
    struct TRow {
        const char* Name;
        TLayerQueryGeothermicDisplay Display;
        QString Intervalls;
        double EndDepth;
        TBounds Expected;
    };
    const std::vector<TRow> rows = {
        {"defaults combined", lqgtd_Intervalls, QStringLiteral("40,50,60,70,80,90,100,130"), 130,
         {{0, 40}, {40, 50}, {50, 60}, {60, 70}, {70, 80}, {80, 90}, {90, 100}, {100, 130}}},
        {"unordered", lqgtd_Intervalls, QStringLiteral("40, 30, 50"), 130, {{0, 40}, {40, 50}}},
        {"repeated", lqgtd_Intervalls, QStringLiteral("10,10,20,20"), 130, {{0, 10}, {10, 20}}},
        {"equal within tolerance", lqgtd_Intervalls, QStringLiteral("10,10.0000000000001,11"), 130,
         {{0, 10}, {10, 11}}},
        {"empty parts and blanks", lqgtd_Intervalls, QStringLiteral(" ,5,, 7.5 ,"), 130, {{0, 5}, {5, 7.5}}},
        {"words skipped", lqgtd_Intervalls, QStringLiteral("5,deep,x9,12"), 130, {{0, 5}, {5, 12}}},
        // A comma separates the parts, so "12,5" is 12 and 5; 5 is not deeper than 12.
        {"comma decimal", lqgtd_Intervalls, QStringLiteral("12,5,20"), 130, {{0, 12}, {12, 20}}},
        {"zero and negative bottoms", lqgtd_Intervalls, QStringLiteral("0,-5,3"), 130, {{0, 3}}},
        {"no bottom", lqgtd_Intervalls, QString(), 130, {}},
        {"whole profile", lqgtd_SingleLog, QStringLiteral("40,50"), 130, {{0, 130}}},
        {"whole profile to a fraction", lqgtd_SingleLog, QStringLiteral("40,50"), 0.5, {{0, 0.5}}},
        {"whole profile to 0", lqgtd_SingleLog, QStringLiteral("40,50"), 0, {}},
        {"whole profile to about 0", lqgtd_SingleLog, QStringLiteral("40,50"), 1e-13, {}},
        {"whole profile upward", lqgtd_SingleLog, QStringLiteral("40,50"), -10, {}},
        {"each layer", lqgtd_Layers, QStringLiteral("40,50"), 130, {}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
        // Intervals of an earlier preparation are dropped.
        options->SetGeothermicDisplay(lqgtd_SingleLog);
        options->PrepareIntervalls();
        options->SetGeothermicDisplay(row.Display);
        options->SetIntervalls(row.Intervalls);
        options->SetEndDepth(row.EndDepth);
        EXPECT_EQ(options->PrepareIntervalls(), !row.Expected.empty());
        EXPECT_EQ(boundsOf(options->CalcIntervalls()), row.Expected);
        for (const TGeothermicIntervall& intervall : options->CalcIntervalls()) {
            // A new interval is uncovered.
            EXPECT_EQ(intervall.MinDepth, intervall.LG);
            EXPECT_EQ(intervall.MaxDepth, intervall.HG);
            EXPECT_EQ(intervall.SummeEntzug, 0);
            EXPECT_EQ(intervall.SummeMaecht, 0);
            EXPECT_EQ(intervall.ObjectCount, 0);
            EXPECT_FALSE(intervall.HasErrors);
            EXPECT_FALSE(intervall.Complete());
        }
    }
}

TEST_F(LogLayerQueryGeothermicTest, AnObjectHelpsWhereItOverlapsAGapNotYetCovered)
{
    TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
    EXPECT_FALSE(options->IsHelpFullObject(0, 100));   // no intervals
    options->SetGeothermicDisplay(lqgtd_Intervalls);
    options->SetIntervalls(QStringLiteral("10,20,30"));
    ASSERT_TRUE(options->PrepareIntervalls());
    QList<TGeothermicIntervall>& intervalls = options->CalcIntervalls();
    // 0-10 covered; 10-20 covered from 13 to 16; 20-30 covered from its top to 25.
    intervalls[0].MinDepth = 0;
    intervalls[0].MaxDepth = 10;
    intervalls[1].MinDepth = 13;
    intervalls[1].MaxDepth = 16;
    intervalls[2].MinDepth = 20;
    intervalls[2].MaxDepth = 25;
    EXPECT_TRUE(intervalls[0].Complete());
    EXPECT_FALSE(intervalls[1].Complete());
    EXPECT_FALSE(intervalls[2].Complete());
    struct TRow {
        double From;
        double To;
        bool Helpful;
    };
    const TRow rows[] = {
        {0, 10, false},       // the covered interval only
        {2, 10.5, true},      // into the upper gap of the second
        {9, 10, false},       // touches the upper gap at one point
        {13, 16, false},      // the covered part
        {14, 16.1, true},     // into the lower gap
        {16, 20, true},       // the whole lower gap
        {12.9, 13, true},
        {13 - 1e-13, 16, false},   // at the covered part within the tolerance
        {20, 25, false},      // the covered top of the third
        {24, 26, true},
        {30, 40, false},      // below all intervals
        {-5, 0, false},       // above all intervals
        {-5, 100, true},      // across everything
        {11, 11, false},      // an empty range
        {18, 12, false},      // an inverted range
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.From << "-" << row.To);
        EXPECT_EQ(options->IsHelpFullObject(row.From, row.To), row.Helpful);
    }

    // Complete once both ends are covered, within the tolerance.
    intervalls[1].MinDepth = 10 + 1e-13;
    intervalls[1].MaxDepth = 20 - 1e-13;
    EXPECT_TRUE(intervalls[1].Complete());
    intervalls[2].MaxDepth = 29.99;
    EXPECT_FALSE(intervalls[2].Complete());
    intervalls[2].MaxDepth = 30;
    EXPECT_FALSE(options->IsHelpFullObject(-5, 100));
    // Preparing again starts uncovered.
    ASSERT_TRUE(options->PrepareIntervalls());
    EXPECT_TRUE(options->IsHelpFullObject(0, 1));
}

// The customer assessment of the project database creates its geothermal operation through the
// factory that the library's start installs.
TEST_F(LogLayerQueryGeothermicTest, TheStartInstallsTheOptionsAsTheGeothermalOperation)
{
    InstallQueriesLayerServices();
    TKGeothermicOperationOwned operation = CreateGeothermicOperation();
    auto* options = dynamic_cast<TKClass_LogLayerQueryGeothermic*>(operation.get());
    ASSERT_NE(options, nullptr);
    // What the assessment does: the combined display over the default interval list.
    operation->SetGeothermicDisplay(lqgtd_Intervalls);
    EXPECT_TRUE(operation->PrepareIntervalls());
    EXPECT_EQ(boundsOf(operation->CalcIntervalls()),
              (TBounds{{0, 40}, {40, 50}, {50, 60}, {60, 70}, {70, 80}, {80, 90}, {90, 100}, {100, 130}}));
    operation->SetDepthList(QStringLiteral("5,15"));
    EXPECT_EQ(options->Intervalls(), QStringLiteral("5,15"));
    EXPECT_TRUE(operation->PrepareIntervalls());
    EXPECT_EQ(boundsOf(options->CalcIntervalls()), (TBounds{{0, 5}, {5, 15}}));
    EXPECT_TRUE(operation->IsHelpFullObject(4, 6));
    operation.reset();   // released through Free, so its parts go too

    // Removed, the built-in operation serves again.
    RemoveQueriesLayerServices();
    TKGeothermicOperationOwned builtIn = CreateGeothermicOperation();
    EXPECT_EQ(dynamic_cast<TKClass_LogLayerQueryGeothermic*>(builtIn.get()), nullptr);
}

} // namespace
} // namespace TK_LogLayerQueryGeothermic_test
