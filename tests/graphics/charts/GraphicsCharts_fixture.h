#pragma once

#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

// The graphic document fixture with the classes of the charts library registered.
class GraphicsChartsFixture : public GraphicFixture {
protected:
    void RegisterClasses() override;
};

// Stand-ins for the owners whose rules the chart and axis classes follow, registered under their
// class ids by ChartOwnersFixture: the chart kinds and time lines of later work hold nothing of
// their own, the children are set by the tests.
#define KOLVEX_CHART_OWNER_STAND_IN(Name)                                                                             \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };


#undef KOLVEX_CHART_OWNER_STAND_IN

// The chart kinds built since stand in for themselves; the tests set their children.
using TKStandIn_KDChartCircle = TKClass_KDChartCircle;         // 1152
using TKStandIn_KDChartSchoeller = TKClass_KDChartSchoeller;   // 901
using TKStandIn_KDChartGrain = TKClass_KDChartGrain;           // 722

// A holder of chart kinds under a test class id: a byte (1) and slots whose class the record
// names (2 the triangle, 3 the XY chart, 4 a user text), so that the records of the kinds load
// into whatever class is registered for them. The chart itself (240) is TKClass_KDChart.
class TKStandIn_KDChart : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_KDChart, TK_Kolvex)
public:
    static constexpr quint16 ClassID = 64240;

protected:
    TKStandIn_KDChart() = default;
    void InitProperties() override;
};

// The charts fixture with the stand-ins above registered.
class ChartOwnersFixture : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override;

    // A new child of the class under the owner, set as its sub-object with the ident.
    template <class T>
    static T* AddChild(TK_Kolvex& owner, quint8 ident)
    {
        TKOwned<T> child = TK_Kolvex::CreateChild<T>(&owner);
        T* result = child.get();
        owner.SetObject(ident, child.release());
        return result;
    }
};
