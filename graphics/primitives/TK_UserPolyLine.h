#pragma once

// STORED FORMAT: user polylines are stored in charts and their templates. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

class TKClass_PolyCurve;
class TKClass_PolyPoints;
class TKClass_SignOutLine;

// A named polyline or area drawn from user data (class id 403): its points, fill and outline,
// the formula and decimals its chart reads, the curve settings.
class TKClass_UserPolyLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserPolyLine, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 ObjPolyPoints = 2;
    static constexpr quint8 ObjSignOutLine = 3;
    static constexpr quint8 PropFormula = 4;
    static constexpr quint8 PropDecimals = 5;
    static constexpr quint8 ObjPolyCurve = 6;
    static constexpr quint8 PropAbsoluteCoords = 7;
    static constexpr quint8 PropClipPoly = 8;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TKClass_PolyPoints* PolyPoints() const;
    TKClass_SignOutLine* SignOutLine() const;
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    TKClass_PolyCurve* PolyCurve() const;
    // The points are edited as data coordinates (RX, RY).
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    bool ClipPoly() const { return GetPVBoolean(PropClipPoly); }
    void SetClipPoly(bool value) { SetPVBoolean(PropClipPoly, value); }

    // The tree children in order: the points (not inside a grain chart set-up), the sign
    // definitions and colours of the fill, the outline, the curve settings.
    QList<TK_Kolvex*> TreeChildren() const;

    // Name; message 3458 "Surfaces" when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 150; }
    quint16 ClassChangeMsg() const override { return 208; }
    // 4050 for the points, 4053 for the fill's sign definitions, 4055 for its colours, 4057 for
    // the outline, 1680 otherwise.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_UserPolyLine() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
