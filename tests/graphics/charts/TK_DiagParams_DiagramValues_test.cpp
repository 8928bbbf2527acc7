// The diagram path of the installed hydrochemical evaluation, as the chart-series builders of the
// measurement data ask for it: the points of a record in the Piper, Durov and formation diagrams.
#include "graphics/charts/TK_DiagParams.h"

#include "graphics/charts/TK_DiagParam.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/KolvexHydroChemicalEvaluation.h"
#include "tests/graphics/charts/HydroChem_fixture.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace TK_DiagParams_DiagramValues_test {
namespace {

class DiagramValuesTest : public HydroChemFixture {
protected:
    void SetUp() override
    {
        HydroChemFixture::SetUp();
        FPrevious = InstallKolvexHydroChemicalEvaluation(nullptr);
        InstallHydroChemicalEvaluation();
        Params = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
        // The list reads the record path's fields, as a joined measurement record names them.
        for (qsizetype i = 0; i < Params->Count(); ++i) {
            TKClass_DiagParam* item = Params->Item(i);
            item->SetParameterName(QString::fromLatin1(kFieldLinks[size_t(item->ID())].FName));
        }
    }
    void TearDown() override
    {
        Params.reset();
        InstallKolvexHydroChemicalEvaluation(FPrevious);
        HydroChemFixture::TearDown();
    }

    bool Points(TKHydroChemDiagram Diagram, const TKClass_Record& Record, THydroChemDiagramPoints& Points)
    {
        return KolvexHydroChemicalEvaluation()->DiagramValues(*Params, Diagram, *Fields, Record, Points);
    }

    TKOwned<TKClass_DiagParams> Params;

private:
    IKolvexHydroChemicalEvaluation* FPrevious = nullptr;
};

TEST_F(DiagramValuesTest, PointsOfTheThreeDiagrams)
{
    // Calcium and bicarbonate with negligible other compounds: the corner points of the Piper
    // and Durov diagrams.
    QMap<int, double> analysis;
    for (int slot = khs_Ca; slot <= khs_PO4; ++slot)
        analysis.insert(slot, 1e-9);
    analysis[khs_Ca] = 5;
    analysis[khs_HCO3] = 5;
    const TKOwned<TKClass_Record> record = AnalysisOf(analysis);
    THydroChemDiagramPoints piper;
    ASSERT_TRUE(Points(khcd_Piper, *record, piper));
    ASSERT_EQ(piper.Count, 3);
    const double expectedX[] = {-1.02, 0.02, -0.5};
    const double expectedY[] = {0, 0, std::sin(M_PI / 3) + 0.02};
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_NEAR(piper.X[p], expectedX[p], 1e-6) << p;
        EXPECT_NEAR(piper.Y[p], expectedY[p], 1e-6) << p;
    }
    // The Durov square's point lies below the anion point and beside the cation point.
    THydroChemDiagramPoints durov;
    ASSERT_TRUE(Points(khcd_Durov, *record, durov));
    ASSERT_EQ(durov.Count, 3);
    EXPECT_NEAR(durov.X[0], Params->DurovResults().x_Kation, 1e-12);
    EXPECT_NEAR(durov.Y[1], 1, 1e-6);
    EXPECT_EQ(durov.X[2], durov.X[1]);
    EXPECT_EQ(durov.Y[2], durov.Y[0]);
    // The formation diagram: one point, that of its results.
    THydroChemDiagramPoints genese;
    ASSERT_TRUE(Points(khcd_Genese, *AnalysisOf(Complete()), genese));
    EXPECT_EQ(genese.Count, 1);
    EXPECT_EQ(genese.X[0], Params->GeneseResults().x);
    EXPECT_EQ(genese.Y[0], Params->GeneseResults().y);
    // The protocol of the last record stays with the list.
    EXPECT_FALSE(Params->GetProtokoll().isEmpty());
}

TEST_F(DiagramValuesTest, ARecordThatCannotBeEvaluatedDrawsNoPointAfterOneThatCould)
{
    THydroChemDiagramPoints points;
    ASSERT_TRUE(Points(khcd_Piper, *AnalysisOf(Complete()), points));
    QMap<int, double> twoMissing = Complete();
    twoMissing.remove(khs_Ca);
    twoMissing.remove(khs_Cl);
    for (const TKHydroChemDiagram diagram : {khcd_Piper, khcd_Durov, khcd_Genese}) {
        SCOPED_TRACE(int(diagram));
        // The results of the previous record are still in the list; they are not this point.
        EXPECT_FALSE(Points(diagram, *AnalysisOf(twoMissing), points));
        EXPECT_EQ(points.Count, 0);
    }
    // A record that is no diagram list's gives nothing.
    TKOwned<TK_Kolvex> other = TK_Kolvex::CreateRoot<TK_Kolvex>();
    EXPECT_FALSE(KolvexHydroChemicalEvaluation()->DiagramValues(*other, khcd_Piper, *Fields, *AnalysisOf(Complete()),
                                                                points));
}

} // namespace
} // namespace TK_DiagParams_DiagramValues_test
