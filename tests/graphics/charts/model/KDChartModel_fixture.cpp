/*
 * Registers the classes the chart model tests need and builds the chart parameter trees they work
 * on. NewParams gives a tree with just the chart type set; FullParams starts from it and fills its
 * branches, while SetPoints and AddArea add point records and design areas to an existing tree.
 * The caller owns the returned root, and raw pointers taken from it, such as the area AddArea
 * hands back, are valid no longer than that root.
 */
#include "tests/graphics/charts/model/KDChartModel_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "lab/TK_GrainConfiguration.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

void TKTest_DrawKDChart::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_KDChartParams>(), ObjKDChartParams, 2);
}

void KDChartModelFixture::RegisterClasses()
{
    GraphicsChartsFixture::RegisterClasses();
    // The pre-selections and table selections of the data sources and the curve areas of every
    // chart series.
    RegisterQueriesObjectClasses();
    RegisterGrainConfigurationClasses();
    // This check has to come after the registrations above, because one of them may already have
    // put a class under 241; that class then stays and the test element is left out.
    if (!GetKolvexClass(TKTest_DrawKDChart::ClassID))
        RegisterModelClass<TKTest_DrawKDChart>(TKTest_DrawKDChart::ClassID);
}

TKOwned<TKClass_KDChartParams> KDChartModelFixture::NewParams(TCTO_DiagrammTyp Type)
{
    TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
    params->KDChart()->SetChartType(Type);
    return params;
}

TKOwned<TKClass_KDChartParams> KDChartModelFixture::FullParams(TCTO_DiagrammTyp Type)
{
    TKOwned<TKClass_KDChartParams> params = NewParams(Type);
    TKClass_KDChart* chart = params->KDChart();
    // X gets a formula and Y a title, so the two axes differ from each other and a mix-up of them
    // shows in a comparison.
    chart->XYChart()->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$>DS:Sonde 1$"));
    chart->XYChart()->YAxis()->ChartParameter()->SetTitle(QStringLiteral("Tiefe"));
    chart->SingleCharts()->SetChartType(kdbar);
    chart->TimeLineChart()->LeftYAxis()->SetTitle(QStringLiteral("Pegel"));

    TKClass_KDChartSeries* series = params->DrawSeries()->Series();
    // The second caption is empty while the remaining settings match, which covers a serie with a
    // caption of its own and one without.
    for (const char* caption : {"Sonde A", ""}) {
        TKClass_KDChartSerie* serie = series->AddSerie();
        serie->SetUserCaption(QString::fromUtf8(caption));
        serie->SetShowInLegend(false);
        serie->DataSource()->SetQueryName(QStringLiteral("-> Frame query"));
        serie->DataSource()->SetDataSourceType(9);
        serie->Symbol()->SetXWide(35);
        serie->PointLabel()->SetTextMacro(QStringLiteral("$LAB:SMPNAME$"));
        serie->XYSeriesParameters()->SetXFormula(QStringLiteral("$LAB:CA$"));
        serie->XYSeriesParameters()->SetYFormula(QStringLiteral("$LAB:MG$ * 2"));
        // AddClassToCollection creates the item from the class it is given; the result is dropped,
        // so nothing here changes the new entries from their initial values.
        serie->CalculatedLines()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSpecial>());
        serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>());
    }
    TKClass_KDTimeLineSeries* timeLines = params->TimeLineDrawSeries()->Series();
    for (const char* caption : {"Pegel", "Summe"}) {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(timeLines->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        serie->SetUserCaption(QString::fromUtf8(caption));
    }

    params->ChartTemplate()->SetBackGroundOpaque(true);
    params->ChartTemplate()->Contour()->SetColor(255);

    TKClass_KDChartDesign* design = params->ChartDesign();
    design->SetDrawTexts(false);
    // Three points are the fewest that give a region; this is the triangle with its right angle at
    // (0.5, 0).
    TKClass_UserPolyLine* area = AddArea(*params, {{0, 0}, {0.5, 0}, {0.5, 0.5}});
    area->SetName(QStringLiteral("Zone A"));
    area->SetFormula(QStringLiteral("ZONE = $XVALUE$ * 2"));
    area->SetDecimals(3);
    TKClass_UserText* text = design->UserTexts()->AddText();
    text->SetText(QStringLiteral("Note"));
    text->SetRXPos(0.25);
    TKClass_UserSymbol* symbol = design->UserSymbols()->AddSymbol();
    symbol->SetName(QStringLiteral("Brunnen"));
    // A new symbol starts at 0.5 with relative coordinates, so both 0.75 and the absolute flag
    // below are real changes.
    symbol->SetRXPos(0.75);
    symbol->SetAbsoluteCoords(true);
    symbol->Symbol()->SymbolDefs()->SetIndex(41);
    return params;
}

void KDChartModelFixture::SetPoints(TKClass_KDChartSerie& Serie, std::initializer_list<std::vector<QString>> Rows)
{
    // Clearing first makes a second call replace the records instead of adding to them.
    Serie.ClearPictures();
    for (const std::vector<QString>& row : Rows) {
        TKClass_Record* record = Serie.Pictures()->AppendRecord();
        // The index in the row is the column, so an empty text holds a place: {"0.5", "0.5", {},
        // "1"} puts "1" into column 3. Columns past the end of a short row are not written.
        for (qsizetype i = 0; i < qsizetype(row.size()); ++i)
            record->SetValue(qint32(i), row[std::size_t(i)]);
    }
}

TKClass_UserPolyLine* KDChartModelFixture::AddArea(TKClass_KDChartParams& Params,
                                                   std::initializer_list<std::pair<double, double>> Points)
{
    // An empty list is allowed and gives a polyline without points; formula and colour are left to
    // the caller.
    TKClass_UserPolyLine* area = Params.ChartDesign()->UserPolyLines()->AddPolyLine();
    for (const auto& [x, y] : Points)
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    return area;
}
