#pragma once

// STORED FORMAT: XY charts are stored in every chart of a graphic document. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDChartAxis;
class TStringList;

// The XY chart (class id 348): an x and a y axis, each with its parameter and scale.
class TKClass_KDChartXY : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartXY, TK_Kolvex)
public:
    static constexpr quint8 ObjXAxis = 1;
    static constexpr quint8 ObjYAxis = 2;

    TKClass_KDChartAxis* XAxis() const;
    TKClass_KDChartAxis* YAxis() const;

    // Both formulas are set (after trimming); with categories on the x axis the y formula alone.
    bool AxisDefined() const;
    // Empties List, then adds the data types of x and of y.
    void GetUsedDatTypes(TStringList& List) const;
    // Both formulas refer to data sequences ("$>DS:") or to dynamic measurement data
    // ("$>DYM:").
    bool UseDataSequenceData() const;
    bool UseDynamicMeasurementData() const;
    // The data-sequence names of x, then those of y not listed yet.
    void GetDataSequenceNames(TStringList& List) const;

    // Message 7548 "XY-diagram".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 123; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_KDChartXY() = default;
    void InitProperties() override;

private:
    // Both formulas contain the text.
    bool bothFormulasContain(const QString& text) const;
};
