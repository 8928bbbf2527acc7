// The Schoeller diagram: its axis defaults and category labels.

#include "graphics/charts/model/TK_KDChartSchoeller.h"

#include "core/collections/TStringList.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TK_KDChartSchoeller_test {
namespace {

class SchoellerTest : public GraphicsChartsFixture {};

// UserRange and CutDec have no field here because ExpectAxis demands that both are true on
// whichever axis it is given.
struct TAxisDefaults {
    const char* Name;
    bool LogScale;
    double UserVon;
    double UserBis;
    quint8 AnzahlHaupt;
    quint8 AnzahlTeil;
    quint8 Decimals;
};

// The ASSERT_TRUE on the pointer leaves only this helper, so a missing axis fails once without a
// null access and the calling test goes on with its next check. The trace puts the axis name into
// each failure, since both axes fail on the same lines.
void ExpectAxis(const TKClass_ValueAxisParams* Axis, const TAxisDefaults& Expected)
{
    SCOPED_TRACE(Expected.Name);
    ASSERT_TRUE(Axis);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_TRUE(Axis->CutDec());
    EXPECT_EQ(Axis->LogScale(), Expected.LogScale);
    EXPECT_DOUBLE_EQ(Axis->UserVon(), Expected.UserVon);
    EXPECT_DOUBLE_EQ(Axis->UserBis(), Expected.UserBis);
    EXPECT_EQ(Axis->AnzahlHaupt(), Expected.AnzahlHaupt);
    EXPECT_EQ(Axis->AnzahlTeil(), Expected.AnzahlTeil);
    EXPECT_EQ(Axis->Decimals(), Expected.Decimals);
}

TEST_F(SchoellerTest, NewDiagramsHaveTheirAxes)
{
    TKOwned<TKClass_KDChartSchoeller> schoeller = TK_Kolvex::CreateRoot<TKClass_KDChartSchoeller>();
    ExpectAxis(schoeller->ValueAxisParamsX(), {"schoeller x", false, 0, 1, 0, 0, 1});
    // The y axis is the logarithmic one, so its lower bound has to lie above zero; 0.1 to 100
    // spans three decades.
    ExpectAxis(schoeller->ValueAxisParamsY(), {"schoeller y", true, 0.1, 100, 2, 8, 1});
    EXPECT_TRUE(schoeller->StartOnAxis());
    EXPECT_TRUE(schoeller->EndOnAxis());
    EXPECT_EQ(schoeller->HelpClassID(), 7156);
    EXPECT_EQ(schoeller->SchoellerChartParams()->HelpClassID(), 7157);
    EXPECT_EQ(schoeller->ValueAxisParamsY()->UserClassName(), QStringLiteral("Y-axis"));
}

struct TLabel {
    double Position;
    QString Caption;
    // Positions are compared exactly, without a tolerance. That works because the expected values
    // 0, 0.25, 0.5, 0.75 and 1 have exact binary forms; a case with thirds would need another
    // comparison.
    bool operator==(const TLabel& other) const = default;
};

// Copies the labels in their stored order, so comparing the vectors also checks the number of
// labels and their sequence.
std::vector<TLabel> Labels(const TKClass_ValueAxisParams& Axis)
{
    std::vector<TLabel> labels;
    for (qsizetype i = 0; i < Axis.CategorieLabels.Count(); ++i)
        labels.push_back({Axis.CategorieLabels.At(i).LabelPosition, Axis.CategorieLabels.At(i).LabelCaption});
    return labels;
}

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// TLabel. Without it a failed comparison would show raw bytes instead of positions and captions.
void PrintTo(const TLabel& label, std::ostream* os)
{
    *os << label.Position << " '" << label.Caption.toStdString() << "'";
}

// Categories at 0, 1, 2 ... of the category axis, normalised; empty labels for an end off the
// axis and beside a single label.
TEST_F(SchoellerTest, SchoellerCategoryLabels)
{
    const QString na = QStringLiteral("Na");
    const QString k = QStringLiteral("K");
    const QString ca = QStringLiteral("Ca");
    // With both ends off the axis, three titles sit at 1, 2 and 3 of a range from 0 to 4, which
    // gives 0.25, 0.5 and 0.75. With only the start off, two titles sit at 1 and 2 of 0 to 2,
    // which gives 0.5 and 1.
    const struct {
        const char* Name;
        QStringList Titles;
        bool Start;
        bool End;
        std::vector<TLabel> Expected;
    } cases[] = {
        {"three on the axis", {na, k, ca}, true, true, {{0, na}, {0.5, k}, {1, ca}}},
        {"three off the axis", {na, k, ca}, false, false, {{0, {}}, {0.25, na}, {0.5, k}, {0.75, ca}, {1, {}}}},
        {"start off the axis", {na, k}, false, true, {{0, {}}, {0.5, na}, {1, k}}},
        {"one on the axis", {na}, true, true, {{0, na}, {1, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KDChartSchoeller> schoeller = TK_Kolvex::CreateRoot<TKClass_KDChartSchoeller>();
        schoeller->SetStartOnAxis(c.Start);
        schoeller->SetEndOnAxis(c.End);
        for (const QString& title : c.Titles)
            schoeller->SchoellerChartParams()->AddParam()->SetTitle(title);
        // The labels are requested once the placement options and all titles are set, because both
        // decide the positions.
        schoeller->PrepareCategoriesLabels();
        EXPECT_EQ(Labels(*schoeller->ValueAxisParamsX()), c.Expected);
    }
}

// The x axis follows the parameters as they are added and deleted, and the placement options.
TEST_F(SchoellerTest, SchoellerAxisFollowsTheParameters)
{
    TKOwned<TKClass_KDChartSchoeller> schoeller = TK_Kolvex::CreateRoot<TKClass_KDChartSchoeller>();
    TKClass_SchoellerChartParams* params = schoeller->SchoellerChartParams();
    for (const char* title : {"Na", "K", "Ca", "Mg"})
        params->AddParam()->SetTitle(QString::fromLatin1(title));
    // Four parameters take the positions 0 to 3, so the range ends at 3. The test makes no
    // explicit call to prepare the axis before reading it.
    EXPECT_DOUBLE_EQ(schoeller->ValueAxisParamsX()->UserBis(), 3);
    schoeller->SetEndOnAxis(false);
    // An end off the axis leaves one free step behind the last parameter: 3 + 1 = 4.
    EXPECT_DOUBLE_EQ(schoeller->ValueAxisParamsX()->UserBis(), 4);
    // Removing "K" leaves Na, Ca and Mg at 0 to 2, and the free step at the end makes 3. The
    // collection is told about the deletion afterwards, and the range is read only then.
    params->Param(1)->FreeMySelf();
    params->AfterUserDeleteCollectionItem();
    EXPECT_DOUBLE_EQ(schoeller->ValueAxisParamsX()->UserBis(), 3);

    // The display name is the title if there is one, then the formula, and "Parameter" when both
    // are empty.
    EXPECT_EQ(params->Param(0)->UserClassName(), QStringLiteral("Na"));
    params->Param(0)->SetTitle(QString());
    EXPECT_EQ(params->Param(0)->UserClassName(), QStringLiteral("Parameter"));
    params->Param(0)->SetFormula(QStringLiteral("$CHE:NA$"));
    params->Param(1)->SetFormula(QStringLiteral("$CHE:CA$ / $LAB:F$"));
    EXPECT_EQ(params->Param(0)->UserClassName(), QStringLiteral("$CHE:NA$"));
    EXPECT_EQ(params->Param(0)->HelpClassID(), 7158);
    TStringList types;
    params->GetUsedDatTypes(types);
    // The two formulas hold three references, but CHE occurs in both, so only CHE and LAB are
    // counted.
    EXPECT_EQ(types.Count(), 2);

    // EndOnAxis is false here while a new diagram has true, and the label is set as well, so the
    // loaded values cannot come from construction defaults.
    schoeller->SetXAxisLabel(QStringLiteral("Ionen"));
    TKOwned<TK_Kolvex> again = RoundTrip(*schoeller);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(schoeller.get()));
    auto* loaded = ObjectAs<TKClass_KDChartSchoeller>(again.get());
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->EndOnAxis());
    EXPECT_EQ(loaded->SchoellerChartParams()->Count(), 3);
    EXPECT_EQ(loaded->XAxisLabel(), QStringLiteral("Ionen"));
}

} // namespace
} // namespace TK_KDChartSchoeller_test
