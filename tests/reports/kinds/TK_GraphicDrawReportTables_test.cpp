// The grain-size tables of the drawn report from analyses built here: sieve analyses of two and
// four sieves, a pre-sieving, a hydrometer analysis with its corrections, the line of grain
// parameters, and the kinds an analysis type gives no lines for.
#include "reports/kinds/TK_GraphicDrawReportTables.h"

#include "core/util/DateTimeText.h"
#include "graphics/primitives/TK_Font.h"
#include "projects/TK_KolvexObject.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_GraphicDrawReportTables_test {
namespace {

// An analysis as the laboratory's class would give it.
class TTestGrain final : public IKolvexGrainAnalysis {
public:
    TTrialType Type = an_Filter;
    QList<TKGrainFilter> Sieves;
    QList<TKGrainFilter> PreSieves;
    QList<TKGrainAreometer> Readings;
    double Start = 0;
    double Correction = 0;

    TTrialType AnalysisType() const override { return Type; }
    QList<TKGrainFilter> FilterAnalysis() const override { return Sieves; }
    QList<TKGrainFilter> PreFilterAnalysis() const override { return PreSieves; }
    QList<TKGrainAreometer> Areometers() const override { return Readings; }
    double StartTime() const override { return Start; }
    double FullKorr() const override { return Correction; }
    // 0.1 per degree above 20.
    double Ct(double T) const override { return (T - 20) * 0.1; }
    QString CalculateReportValues(const QString& Text) const override
    {
        return QString(Text).replace(u"%GRAIN_D60"_s, u"0.42"_s);
    }
};

class GraphicDrawReportTablesTest : public ReportsKindsFixture {
protected:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        Grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        Grid->Header()->SetDrawHeader(true);
    }
    void TearDown() override
    {
        Grid.reset();
        ReportsKindsFixture::TearDown();
    }
    // Per line the cells as "text/width", a page break as "^".
    QStringList Lines() const
    {
        QStringList lines;
        for (qsizetype l = 0; l < Grid->Lines()->Count(); ++l) {
            const TKClass_KReportCells* cells = Grid->Lines()->Line(l)->Cells();
            if (cells->Count() > 0 && cells->Cell(0)->CellType() == rpct_NewPage) {
                lines << u"^"_s;
                continue;
            }
            QStringList texts;
            for (qsizetype c = 0; c < cells->Count(); ++c)
                texts << cells->Cell(c)->CellText() + u'/' + QString::number(cells->Cell(c)->CellDesign()->CellWide());
            lines << texts.join(u' ');
        }
        return lines;
    }
    static QList<TKGrainFilter> Sieves(const QList<double>& Diameters)
    {
        QList<TKGrainFilter> sieves;
        for (qsizetype i = 0; i < Diameters.size(); ++i)
            sieves.append({Diameters[i], 10.0 * (i + 1), 5.5 * (i + 1), 100 - 5.5 * (i + 1), 90.125 - i});
        return sieves;
    }

    TKOwned<TKClass_GraphicDrawReport> Grid;
};

// Sieve tables: two sieves show both meshes, from the third sieve on the last shows "< " and
// the mesh before it; a header line only for DrawHeader 1; a page break after every analysis,
// also one without sieve lines.
TEST_F(GraphicDrawReportTablesTest, SieveTables)
{
    auto* config = Make<TKClass_ReportGrainConfigF>();
    config->SetBasicCellWide(150);
    config->SetDrawHeader(1);
    for (auto [set, text] : {std::pair{&TKClass_ReportGrainConfigF::SetRow1, u"Mesh"_s},
                             std::pair{&TKClass_ReportGrainConfigF::SetRow2, u"Rest"_s},
                             std::pair{&TKClass_ReportGrainConfigF::SetRow3, u"Rest %"_s},
                             std::pair{&TKClass_ReportGrainConfigF::SetRow4, u"Pass %"_s},
                             std::pair{&TKClass_ReportGrainConfigF::SetRow5, u"Total %"_s}})
        (config->*set)(text);
    TTestGrain two;
    two.Sieves = Sieves({2, 0.063});
    TTestGrain four;
    four.Type = an_Combined;
    four.Sieves = Sieves({2, 0.5, 0.063, 0});
    TTestGrain hydrometer;
    hydrometer.Type = an_Areometer;
    hydrometer.Sieves = Sieves({2});
    AddToGrainFReport(*Grid, two, *config);
    AddToGrainFReport(*Grid, four, *config);
    AddToGrainFReport(*Grid, hydrometer, *config);
    EXPECT_FALSE(Grid->Header()->DrawHeader());
    const QString header = u"Mesh/150 Rest/150 Rest %/150 Pass %/150 Total %/150"_s;
    EXPECT_EQ(Lines(), (QStringList{header, u"2/150 10/150 5.50/150 94.50/150 90.13/150"_s,
                                    u"0.063/150 20/150 11.00/150 89.00/150 89.13/150"_s, u"^"_s,
                                    header, u"2/150 10/150 5.50/150 94.50/150 90.13/150"_s,
                                    u"0.5/150 20/150 11.00/150 89.00/150 89.13/150"_s,
                                    u"0.063/150 30/150 16.50/150 83.50/150 88.13/150"_s,
                                    u"< 0.063/150 40/150 22.00/150 78.00/150 87.13/150"_s, u"^"_s, u"^"_s}));
    const TKClass_KReportCell* title = Grid->Lines()->Line(0)->Cells()->Cell(0);
    EXPECT_EQ(title->CellDesign()->Font()->SpecialHorAlign(), 1);

    // No header line for 0 or 2; the pre-sieving reads its own sieves.
    for (quint8 drawHeader : {quint8(0), quint8(2)}) {
        SCOPED_TRACE(drawHeader);
        Grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        config->SetDrawHeader(drawHeader);
        TTestGrain pre;
        pre.PreSieves = Sieves({63});
        AddToGrainFPreReport(*Grid, pre, *config);
        EXPECT_EQ(Lines(), (QStringList{u"63/150 10/150 5.50/150 94.50/150 90.13/150"_s, u"^"_s}));
    }
}

// The hydrometer table: the time since the start, R, R with the total correction, the diameter
// with the configuration's decimals, T, its correction and R with it, the passing percentage; a
// sieve analysis gives only the page break.
TEST_F(GraphicDrawReportTablesTest, HydrometerTable)
{
    auto* config = Make<TKClass_ReportGrainConfigA>();
    config->SetBasicCellWide(100);
    config->SetDrawHeader(0);
    config->SetDecimals(4);
    TTestGrain grain;
    grain.Type = an_Combined;
    TryEncodeDate(2024, 5, 6, grain.Start);
    grain.Start += 8.0 / 24;
    grain.Correction = 1.5;
    grain.Readings = {{grain.Start + 1.0 / 24 + 30.0 / 1440, 25.5, 0.01234, 22, 41.256},
                      {grain.Start + 1 + 5.0 / 86400, 12, 0.002, 18.5, 12.5}};
    AddToGrainAReport(*Grid, grain, *config);
    TTestGrain sieve;
    sieve.Readings = grain.Readings;
    AddToGrainAReport(*Grid, sieve, *config);
    EXPECT_EQ(Lines(), (QStringList{u"1h 30min/100 25.5/100 27/100 0.0123/100 22.00/100 0.20/100 25.70/100 41.26/100"_s,
                                    u"1d 5sec/100 12/100 13.5/100 0.0020/100 18.50/100 -0.15/100 11.85/100 12.50/100"_s,
                                    u"^"_s, u"^"_s}));
}

// The line of grain parameters: one cell of the configured width with the analysis values and
// the object's general data filled in, its text aligned by 0.
TEST_F(GraphicDrawReportTablesTest, GrainParameterLine)
{
    auto* config = Make<TKClass_ReportGrainConfigMain>();
    config->SetParams(u"D60 = %GRAIN_D60 mm"_s);
    config->SetWide(1750);
    config->Font()->SetTextAlign(5);
    TTestGrain grain;
    const TKOwned<TKClass_KolvexObject> dummy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    AddToGrainMainReport(*Grid, grain, *config, *dummy);
    EXPECT_EQ(Lines(), QStringList{u"D60 = 0.42 mm/1750"_s}) << "no page break follows";
    EXPECT_EQ(Grid->Lines()->Line(0)->Cells()->Cell(0)->CellDesign()->Font()->TextAlign(), 0);
    EXPECT_EQ(config->Font()->TextAlign(), 5) << "the configuration keeps its font";
}

} // namespace
} // namespace TK_GraphicDrawReportTables_test
