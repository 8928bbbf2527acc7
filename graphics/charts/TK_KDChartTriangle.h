#pragma once

// STORED FORMAT: triangle charts are stored in every chart of a graphic document. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDChartParameter;
class TStringList;

// The ternary (triangle) chart (class id 311): the parameters of its three corners.
class TKClass_KDChartTriangle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartTriangle, TK_Kolvex)
public:
    static constexpr quint8 ObjLeftEdge = 1;
    static constexpr quint8 ObjUpperEdge = 2;
    static constexpr quint8 ObjRightEdge = 3;

    TKClass_KDChartParameter* LeftEdge() const;
    TKClass_KDChartParameter* UpperEdge() const;
    TKClass_KDChartParameter* RightEdge() const;

    // All three corner formulas are set (after trimming).
    bool EdgesDefined() const;
    // Empties List, then adds the data types of the left, the right and the upper corner.
    void GetUsedDatTypes(TStringList& List) const;

    // Message 6643 "Triangle".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 115; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_KDChartTriangle() = default;
    void InitProperties() override;
};
