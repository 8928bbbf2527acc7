// Reading the geothermal search parameters from name=value lines.
#include "db/project/TK_DOSVGeothermic.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_MapServices.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

// Shifts every point by the two codes so that the test sees what was converted.
class TShiftingConverter : public IKolvexGISPointValues {
public:
    QStringList Calls;
    QString GetFieldValueFromGISFile(const QString&, const QString&, qint32, double, double) override
    {
        return QString();
    }
    void ConvertCoordinate2D(qint32 SourceEPSG, qint32 DestEPSG, double& X, double& Y) override
    {
        Calls << QStringLiteral("%1>%2").arg(SourceEPSG).arg(DestEPSG);
        X += SourceEPSG;
        Y += DestEPSG;
    }
};

class DOSVGeothermicParametersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDOSVGeothermicClass();
        Previous = InstallKolvexGISPointValues(&Converter);
        Params = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    }
    void TearDown() override { InstallKolvexGISPointValues(Previous); }

    void Read(const QStringList& lines) { Params->InitParameters(TStringList(lines)); }
    QString Distances() const { return Params->CalculationDistances()->GetSeparatedIDs(QLatin1Char(',')); }

    TShiftingConverter Converter;
    IKolvexGISPointValues* Previous = nullptr;
    TKOwned<TKClass_DOSVGeothermic> Params;
};

TEST_F(DOSVGeothermicParametersTest, TextsNumbersAndDefaults)
{
    Read({u"SearchTable=BOHRUNG"_s, u"SearchXField=RW"_s, u"SearchYField=HW"_s, u"SearchX=3512345,5"_s,
          u"SearchY=5801234.25"_s, u"SearchCondition=TIEFE > 50"_s, u"DepthIntervals=10,20,40"_s,
          u"LegendFile=GEO.LEG"_s, u"WLFLegendID=7"_s, u"DISLegendID=9"_s, u"GeolPosShape=geo.shp"_s,
          u"GeolPosField=LITHO"_s, u"DGMFile=dgm.tif"_s});
    EXPECT_EQ(Params->SearchTable(), u"BOHRUNG"_s);
    EXPECT_EQ(Params->SearchXField(), u"RW"_s);
    EXPECT_EQ(Params->SearchYField(), u"HW"_s);
    EXPECT_DOUBLE_EQ(Params->SearchX(), 3512345.5);
    EXPECT_DOUBLE_EQ(Params->SearchY(), 5801234.25);
    EXPECT_EQ(Params->SearchCondition(), u"TIEFE > 50"_s);
    EXPECT_EQ(Params->DepthIntervals(), u"10,20,40"_s);
    EXPECT_EQ(Params->LegendFile(), u"GEO.LEG"_s);
    EXPECT_EQ(Params->WLFLegendID(), 7);
    EXPECT_EQ(Params->DISLegendID(), 9);
    EXPECT_EQ(Params->GeolPosShape(), u"geo.shp"_s);
    EXPECT_EQ(Params->GeolPosField(), u"LITHO"_s);
    EXPECT_EQ(Params->DGMFile(), u"dgm.tif"_s);
    // Without distances the single distance 2000.
    EXPECT_EQ(Distances(), u"2000"_s);
    EXPECT_EQ(Params->GetMaxDistance(), 2000);
    EXPECT_TRUE(Converter.Calls.isEmpty());
}

TEST_F(DOSVGeothermicParametersTest, InvalidNumbersAndLegendIdsLeftAlone)
{
    Params->SetWLFLegendID(3);
    Params->SetDISLegendID(4);
    Read({u"SearchX=abc"_s, u"SearchY="_s, u"WLFLegendID=x1"_s, u"DISLegendID="_s});
    EXPECT_EQ(Params->SearchX(), 0.0);
    EXPECT_EQ(Params->SearchY(), 0.0);
    EXPECT_EQ(Params->WLFLegendID(), 3);
    EXPECT_EQ(Params->DISLegendID(), 4);
}

TEST_F(DOSVGeothermicParametersTest, DistancesSortedWithoutDuplicates)
{
    Read({u"CalculationDistances=500,2000,1000,500"_s});
    EXPECT_EQ(Distances(), u"500,1000,2000"_s);
    EXPECT_EQ(Params->GetMaxDistance(), 2000);

    Read({u"CalculationDistances= 300 , ,100"_s});
    EXPECT_EQ(Distances(), u"100,300"_s);

    // A non-integer entry raises and leaves the list as it was.
    EXPECT_THROW(Read({u"CalculationDistances=100,zwei"_s}), EConvertError);
    EXPECT_EQ(Distances(), u"100,300"_s);
}

TEST_F(DOSVGeothermicParametersTest, PointConvertedOnlyWithBothCodes)
{
    struct Case {
        QStringList Lines;
        double X;
        double Y;
        QStringList Calls;
    };
    const Case cases[] = {
        {{u"SearchX=10"_s, u"SearchY=20"_s, u"SourceEPSG=4326"_s}, 10, 20, {}},
        {{u"SearchX=10"_s, u"SearchY=20"_s, u"DestEPSG=25832"_s}, 10, 20, {}},
        {{u"SearchX=10"_s, u"SearchY=20"_s, u"SourceEPSG=4326"_s, u"DestEPSG=EPSG:25832"_s}, 10, 20, {}},
        {{u"SearchX=10"_s, u"SearchY=20"_s, u"SourceEPSG=4326"_s, u"DestEPSG=25832"_s},
         4336,
         25852,
         {u"4326>25832"_s}},
    };
    for (const Case& c : cases) {
        Converter.Calls.clear();
        Read(c.Lines);
        SCOPED_TRACE(c.Lines.join(u' ').toStdString());
        EXPECT_DOUBLE_EQ(Params->SearchX(), c.X);
        EXPECT_DOUBLE_EQ(Params->SearchY(), c.Y);
        EXPECT_EQ(Converter.Calls, c.Calls);
        // The codes are not stored.
        EXPECT_EQ(Params->SourceEPSG(), 0);
        EXPECT_EQ(Params->DestEPSG(), 0);
    }
}

TEST_F(DOSVGeothermicParametersTest, CreateSitePlanOnlyFromIntegers)
{
    struct Case {
        quint8 Before;
        QString Value;
        quint8 After;
    };
    const Case cases[] = {
        {0, u"1"_s, 1}, {1, u"2"_s, 0}, {1, u"0"_s, 0}, {1, u"yes"_s, 1}, {0, u"yes"_s, 0}, {1, u""_s, 1},
    };
    for (const Case& c : cases) {
        Params->SetCreateSitePlan(c.Before);
        Read({u"CreateSitePlan="_s + c.Value});
        EXPECT_EQ(Params->CreateSitePlan(), c.After) << c.Value.toStdString() << " after " << int(c.Before);
    }
}

} // namespace
