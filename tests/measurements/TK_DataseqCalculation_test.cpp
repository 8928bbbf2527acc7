// The configured data-sequence calculations: the kinds, the shown texts, building the set from
// the configuration's values with the root folder resolved, and the configuration's set.
#include "measurements/TK_DataseqCalculation.h"

#include "config/KolvexDataseqCalculations.h"
#include "core/collections/TStringList.h"
#include "db/connection/KDO_SystemConfig.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_DataseqCalculation_test {
namespace {

using namespace Qt::StringLiterals;

class DataseqCalculationTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // The installed configuration applies beyond this test, so the previous one is kept and
        // put back in TearDown.
        FPrevious = InstallKDOSystemConfig(&FSystem);
    }
    void TearDown() override
    {
        // The configuration was installed by address and FSystem is a member of this fixture. It
        // has to be replaced before the fixture is destroyed, or the installed pointer would
        // dangle.
        InstallKDOSystemConfig(FPrevious);
        MessagesFixture::TearDown();
    }
    static TStringList Lines(const QStringList& values)
    {
        TStringList list;
        for (const QString& value : values)
            list.Add(value);
        return list;
    }

    TKDOFolderSystemConfig FSystem{u"/opt/kolvex"_s, u"/opt/kolvex/kolvex.ini"_s};
    IKDOSystemConfig* FPrevious = nullptr;
};

TEST_F(DataseqCalculationTest, KindAndShownText)
{
    struct Row {
        QString value;
        TDataSeqCalculationType type;
        bool formula;
        QString text;
    };
    // A layout is shown as its file name without the folder and without the last suffix only, so
    // "friction.ratio.kla" gives "friction.ratio". A backslash separates folders as well. A path
    // that ends in a slash has no file name and is shown whole, and a formula is shown unchanged.
    const Row rows[] = {
        {u"/data/layouts/Cone resistance.kla"_s, tdsct_layout, false, u"Cone resistance"_s},
        {u"/data/layouts/friction.ratio.kla"_s, tdsct_layout, false, u"friction.ratio"_s},
        {u"layouts\\Sleeve.kla"_s, tdsct_layout, false, u"Sleeve"_s},
        {u"/data/layouts/"_s, tdsct_layout, false, u"/data/layouts/"_s},
        {u"$QC2[1]$ = $>DS:QC$ * 2"_s, tdsct_formula, true, u"$QC2[1]$ = $>DS:QC$ * 2"_s},
    };
    for (const Row& row : rows) {
        TKOwned<TKClass_DataseqCalculation> calculation = TK_Kolvex::CreateRoot<TKClass_DataseqCalculation>();
        // A new calculation counts as a layout until another type is set.
        EXPECT_EQ(calculation->CalculationType(), tdsct_layout);
        calculation->SetCalculation(row.value);
        calculation->SetCalculationType(row.type);
        // Despite the similar name this is a yes-or-no answer, true for a formula, while
        // CalculationType() gives the kind itself.
        EXPECT_EQ(calculation->GetCalculationType(), row.formula) << row.value.toStdString();
        EXPECT_EQ(calculation->DisplayText(), row.text) << row.value.toStdString();
    }
}

TEST_F(DataseqCalculationTest, LoadConfigBuildsLayoutsWithTheRootResolved)
{
    TKOwned<TKClass_DataseqCalculations> set = TK_Kolvex::CreateRoot<TKClass_DataseqCalculations>();
    // The earlier entry is a formula, so if it survived the load, both the count and the check of
    // the kinds would fail.
    set->AddCalculation(u"$A$ = 1"_s, tdsct_formula);
    set->LoadConfig(Lines({u"$%KOLVEXROOT$/layouts/cpt.kla"_s, u"  "_s, u"/srv/other.kla"_s}));
    ASSERT_EQ(set->Count(), 2);   // the earlier calculation and the blank value are gone
    // The placeholder is replaced by the root folder of the installed configuration. The second
    // path has no placeholder and stays as it is.
    EXPECT_EQ(set->Calculation(0)->Calculation(), u"/opt/kolvex/layouts/cpt.kla"_s);
    EXPECT_EQ(set->Calculation(1)->Calculation(), u"/srv/other.kla"_s);
    for (qsizetype i = 0; i < set->Count(); ++i)
        EXPECT_EQ(set->Calculation(i)->CalculationType(), tdsct_layout);
    EXPECT_EQ(set->Calculation(2), nullptr);
}

TEST_F(DataseqCalculationTest, TheConfigurationsSetKeepsTheValuesAndListsTheCalculations)
{
    // The factory is a global setting, so the previous one is kept and restored at the end of the
    // test.
    const TKolvexDataseqCalculationsFactory previous =
        SetKolvexDataseqCalculationsFactory(&CreateDataseqCalculationsConfig);
    std::unique_ptr<IKolvexDataseqCalculations> calculations = CreateKolvexDataseqCalculations();
    calculations->LoadConfig(Lines({u"$%KOLVEXROOT$/a.kla"_s, u"/b.kla"_s}));
    // The configured values come back with the placeholder still in them, while the calculations
    // hold the resolved paths. Reading the lines back therefore does not tie them to one root
    // folder.
    EXPECT_EQ(calculations->ConfigLines(), QStringList({u"$%KOLVEXROOT$/a.kla"_s, u"/b.kla"_s}));
    ASSERT_EQ(calculations->CalculationCount(), 2);
    EXPECT_EQ(calculations->CalculationAt(0)->Calculation(), u"/opt/kolvex/a.kla"_s);
    EXPECT_EQ(calculations->CalculationAt(1)->DisplayText(), u"b"_s);
    EXPECT_EQ(calculations->CalculationAt(2), nullptr);
    EXPECT_EQ(calculations->CalculationAt(-1), nullptr);

    // The built-in set keeps the values only.
    SetKolvexDataseqCalculationsFactory({});
    // With an empty factory the same call gives the built-in set, which offers no calculation even
    // for a value that the other set accepts.
    std::unique_ptr<IKolvexDataseqCalculations> lines = CreateKolvexDataseqCalculations();
    lines->LoadConfig(Lines({u"/b.kla"_s}));
    EXPECT_EQ(lines->CalculationCount(), 0);
    SetKolvexDataseqCalculationsFactory(previous);
}

} // namespace
} // namespace TK_DataseqCalculation_test
