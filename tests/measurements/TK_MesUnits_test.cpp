/*
 * Checks the conversion factors between measuring units and the installation of the program-wide
 * unit list. The fixture fills a new list with the standard units for each test. One test sends
 * pairs of units through GetFactor, the other installs the list, removes it and converts with a
 * copy.
 */
#include "measurements/TK_MesUnits.h"

#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

namespace TK_MesUnits_test {
namespace {

using namespace Qt::StringLiterals;

class MesUnitsTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        Units->InitStandardUnits();
    }
    TKOwned<TKClass_MesUnits> Units;
};

TEST_F(MesUnitsTest, FactorsConvertWithinAFamilyAndAreOneOtherwise)
{
    struct TRow {
        QString From;
        QString To;
        double Factor;
    };
    // A value in From times the factor gives the value in To: 2 mg/l become 2000 µg/l. Pairs
    // without a conversion also give 1, so 1 does not prove that the units match.
    const TRow rows[] = {
        {u"mg/l"_s, u"µg/l"_s, 1000.0},
        {u"µg/l"_s, u"mg/l"_s, 0.001},
        {u"μg/l"_s, u"mg/l"_s, 0.001},     // Greek mu for the micro sign
        {u"ug/l"_s, u"µg/l"_s, 1.0},
        {u"g/l"_s, u"mg/l"_s, 1000.0},
        {u"mg/kg"_s, u"g/kg"_s, 0.001},
        {u"cm"_s, u"m"_s, 0.01},
        {u"m"_s, u"ft"_s, 1.0 / 0.3048},
        {u"MPa"_s, u"kPa"_s, 1000.0},
        {u"bar"_s, u"kN/m²"_s, 100.0},
        {u"mS/cm"_s, u"µS/cm"_s, 1000.0},
        {u"m³/h"_s, u"l/s"_s, 1.0 / 3.6},
        {u"MG/L"_s, u"mg/l"_s, 1.0},          // equal ignoring case
        {QString(), QString(), 1.0},           // both empty
        {u"mg/l"_s, u"mg/kg"_s, 1.0},         // no conversion between families
        {u"mg/l"_s, QString(), 1.0},
        {u"furlong"_s, u"m"_s, 1.0},          // unknown unit
    };
    for (const TRow& row : rows) {
        // The tolerance grows with factors above 1: for 1000 it is 1e-9.
        EXPECT_NEAR(Units->GetFactor(row.From, row.To), row.Factor, 1e-12 * qMax(1.0, row.Factor))
            << row.From.toStdString() << " -> " << row.To.toStdString();
    }
}

TEST_F(MesUnitsTest, TheProgramsUnitListIsInstalledOnce)
{
    EXPECT_EQ(KolvexMesUnits(), nullptr);
    EXPECT_EQ(InstallKolvexMesUnits(Units.get()), nullptr);
    EXPECT_EQ(KolvexMesUnits(), Units.get());
    // Installing returns the list that was installed before. Null removes it here, before the
    // fixture frees Units.
    EXPECT_EQ(InstallKolvexMesUnits(nullptr), Units.get());
    // A unit list read from a stream converts as the built-in one.
    TKOwned<TK_Kolvex> copy = Units->CreateCopy();
    EXPECT_DOUBLE_EQ(ObjectAs<TKClass_MesUnits>(copy.get())->GetFactor(u"km"_s, u"m"_s), 1000.0);
}

} // namespace
} // namespace TK_MesUnits_test
