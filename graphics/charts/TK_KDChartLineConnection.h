#pragma once

// STORED FORMAT: the connection line of a chart series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Line;
class TKClass_PolyCurve;

// How consecutive points of a connection line are joined.
enum TKDChartLineConnectionType : quint8 {
    kdc_lct_direct,
};

// The line that connects the points of a chart series (class id 585), in the order of
// SortField.
class TKClass_KDChartLineConnection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartLineConnection, TK_Kolvex)
public:
    static constexpr quint8 PropDrawConnection = 1;
    static constexpr quint8 PropSortField = 2;
    static constexpr quint8 PropLineConnectionType = 3;
    static constexpr quint8 ObjLine = 4;
    static constexpr quint8 ObjPolyCurve = 5;
    static constexpr quint8 PropShowInLegend = 6;

    bool DrawConnection() const { return GetPVBoolean(PropDrawConnection); }
    void SetDrawConnection(bool value) { SetPVBoolean(PropDrawConnection, value); }
    QString SortField() const { return GetPVString(PropSortField); }
    void SetSortField(const QString& value) { SetPVString(PropSortField, value); }
    TKDChartLineConnectionType LineConnectionType() const
    {
        return TKDChartLineConnectionType(GetPVByte(PropLineConnectionType));
    }
    void SetLineConnectionType(TKDChartLineConnectionType value) { SetPVByte(PropLineConnectionType, value); }
    TKClass_Line* Line() const;
    TKClass_PolyCurve* PolyCurve() const;
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }

    // Message 5840 "Connection line".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 125; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDChartLineConnection() = default;
    void InitProperties() override;
    // 4779; the line 4781, the curve 6320.
    void InitHelpClassID() override;
};
