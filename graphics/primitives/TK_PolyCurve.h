#pragma once

// STORED FORMAT: curve settings are stored in the user polylines of graphics and templates. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// How a point list is drawn: straight segments, a cubic spline through the points or a
// smoothed Bezier curve. Stored as a byte.
enum TKolvexPolyCurveType : quint8 {
    tkpdt_linear,
    tkpdt_spline,
    tkpdt_bezier,
};

// The curve settings of a polyline (class id 647).
class TKClass_PolyCurve : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PolyCurve, TK_Kolvex)
public:
    static constexpr quint8 PropPolyCurveType = 1;
    static constexpr quint8 PropSplineQuality = 2;

    // The stored value as it is (it may lie outside the enumeration; drawing then draws nothing).
    TKolvexPolyCurveType PolyCurveType() const { return TKolvexPolyCurveType(GetPVByte(PropPolyCurveType)); }
    void SetPolyCurveType(TKolvexPolyCurveType value) { SetPVByte(PropPolyCurveType, quint8(value)); }
    // Points computed per segment.
    qint32 SplineQuality() const { return GetPVInt32(PropSplineQuality); }
    void SetSplineQuality(qint32 value) { SetPVInt32(PropSplineQuality, value); }

    // Message 1205 "Curve type".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 301; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_PolyCurve() = default;
    void InitProperties() override;
};
