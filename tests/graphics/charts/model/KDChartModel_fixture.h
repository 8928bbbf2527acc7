#pragma once

#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <initializer_list>
#include <vector>

class TKClass_KDChartSerie;
class TKClass_Table;
class TKClass_UserPolyLine;

// A chart element for the tests while no library of this build registers one under 241: the
// placement (1) and the chart parameters (2), as the element keeps them.
class TKTest_DrawKDChart : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKTest_DrawKDChart, TKClass_GraphicElementar)
public:
    static constexpr quint16 ClassID = 241;
    static constexpr quint8 ObjKDChartParams = 2;

protected:
    TKTest_DrawKDChart() = default;
    void InitProperties() override;
};

// The charts fixture with a chart element under 241 (the test element unless the element class
// of the library is registered already).
class KDChartModelFixture : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override;

    // New chart parameters whose chart has the type.
    static TKOwned<TKClass_KDChartParams> NewParams(TCTO_DiagrammTyp Type);
    // A chart description with something other than the defaults in every part: two chart
    // series, two time-line series, an area, a text and a symbol in the design, a changed
    // template and kind settings.
    static TKOwned<TKClass_KDChartParams> FullParams(TCTO_DiagrammTyp Type);

    // Point records of a chart series: one per row, the row's texts in columns 0, 1, 2 ...
    static void SetPoints(TKClass_KDChartSerie& Serie, std::initializer_list<std::vector<QString>> Rows);
    // An area through the normalised points.
    static TKClass_UserPolyLine* AddArea(TKClass_KDChartParams& Params,
                                         std::initializer_list<std::pair<double, double>> Points);
};
