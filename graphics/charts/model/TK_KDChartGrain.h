#pragma once

// STORED FORMAT: grain-size charts are stored in every chart of a graphic document. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GrainConfCurveAreas;
class TKClass_KDChartAxis;
class TKClass_SignOutLine;
class TStringList;

// A particle-size distribution chart (class id 722): a logarithmic x axis of grain sizes, a y
// axis of percentages, the fill of the chart area and a band of area curves copied from the
// grain-size configuration.
class TKClass_KDChartGrain : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartGrain, TK_Kolvex)
public:
    static constexpr quint8 ObjXAxis = 1;
    static constexpr quint8 ObjYAxis = 2;
    static constexpr quint8 ObjSignOutLine = 3;
    static constexpr quint8 PropDrawCurveArea = 4;
    static constexpr quint8 ObjCurveArea = 5;
    static constexpr quint8 PropDrawSum = 6;

    TKClass_KDChartAxis* XAxis() const;
    TKClass_KDChartAxis* YAxis() const;
    TKClass_SignOutLine* SignOutLine() const;
    // 1 draws the area curve; 0.
    quint8 DrawCurveArea() const { return GetPVByte(PropDrawCurveArea); }
    void SetDrawCurveArea(quint8 value) { SetPVByte(PropDrawCurveArea, value); }
    // The chart's own copy of a curve-area set.
    TKClass_GrainConfCurveAreas* CurveArea() const;
    // Replaces CurveArea by a deep copy of the set (none empties it).
    void AssignCurveArea(const TKClass_GrainConfCurveAreas* Source);
    // The sum curve (true) or the distribution curve.
    bool DrawSum() const { return GetPVBoolean(PropDrawSum); }
    void SetDrawSum(bool value) { SetPVBoolean(PropDrawSum, value); }

    // Both axis formulas are set after trimming.
    bool AxisDefined() const;
    // Empties the list, then adds the data types of the x and the y parameter.
    void GetUsedDatTypes(TStringList& List) const;

    // Message 5394 "Particle size distribution".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 307; }

protected:
    TKClass_KDChartGrain() = default;
    void InitProperties() override;
    // The chart element sets the help topic.
    void InitHelpClassID() override {}
};
