#pragma once

// STORED FORMAT: the symbol settings of the point-symbol scenes of site plans, stored in plans
// and plan-scenario files of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Line;
struct TKLP_LPSymDef;

// Which symbol a point-symbol scene draws (class id 300): a fixed library and number, or the
// number read from a general-data field of each object; turned by an angle.
class TKClass_SitePlanSymbolType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanSymbolType, TK_Kolvex)
public:
    static constexpr quint8 PropSymbolLibrary = 1;
    static constexpr quint8 PropSymbolNumber = 2;
    static constexpr quint8 PropFromData = 3;
    static constexpr quint8 PropDataField = 4;
    static constexpr quint8 PropAngle = 5;

    QString SymbolLibrary() const { return GetPVString(PropSymbolLibrary); }
    void SetSymbolLibrary(const QString& value) { SetPVString(PropSymbolLibrary, value); }
    quint16 SymbolNumber() const { return GetPVWord16(PropSymbolNumber); }
    void SetSymbolNumber(quint16 value) { SetPVWord16(PropSymbolNumber, value); }
    bool FromData() const { return GetPVBoolean(PropFromData); }
    void SetFromData(bool value) { SetPVBoolean(PropFromData, value); }
    QString DataField() const { return GetPVString(PropDataField); }
    void SetDataField(const QString& value) { SetPVString(PropDataField, value); }
    // Tenths of a degree.
    quint16 Angle() const { return GetPVWord16(PropAngle); }
    void SetAngle(quint16 value) { SetPVWord16(PropAngle, value); }
    // Read from the data, and a field is named.
    bool MustReadFromData() const;

    // Message 1375 "Symbol type".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 19; }

protected:
    TKClass_SitePlanSymbolType() = default;
    void InitProperties() override;
};

// The fill colour of a point symbol (class id 301): fixed, or a colour number read from a
// general-data field; transparent background.
class TKClass_SitePlanColorType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanColorType, TK_Kolvex)
public:
    static constexpr quint8 PropColor = 1;
    static constexpr quint8 PropFromData = 2;
    static constexpr quint8 PropDataField = 3;
    static constexpr quint8 PropTransparent = 4;

    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 value) { SetPVInt32(PropColor, value); }
    bool FromData() const { return GetPVBoolean(PropFromData); }
    void SetFromData(bool value) { SetPVBoolean(PropFromData, value); }
    QString DataField() const { return GetPVString(PropDataField); }
    void SetDataField(const QString& value) { SetPVString(PropDataField, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    bool MustReadFromData() const;

    // Message 1460 "Symbol color".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 68; }

protected:
    TKClass_SitePlanColorType() = default;
    void InitProperties() override;
};

// The size of a point symbol (class id 302), 1/10 mm: fixed, or read in mm from a general-data
// field.
class TKClass_SitePlanSizeType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanSizeType, TK_Kolvex)
public:
    static constexpr quint8 PropWidth = 1;
    static constexpr quint8 PropHeight = 2;
    static constexpr quint8 PropFromData = 3;
    static constexpr quint8 PropDataField = 4;

    quint16 Width() const { return GetPVWord16(PropWidth); }
    void SetWidth(quint16 value) { SetPVWord16(PropWidth, value); }
    quint16 Height() const { return GetPVWord16(PropHeight); }
    void SetHeight(quint16 value) { SetPVWord16(PropHeight, value); }
    bool FromData() const { return GetPVBoolean(PropFromData); }
    void SetFromData(bool value) { SetPVBoolean(PropFromData, value); }
    QString DataField() const { return GetPVString(PropDataField); }
    void SetDataField(const QString& value) { SetPVString(PropDataField, value); }
    bool MustReadFromData() const;

    // Message 1461 "Symbol size".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }

protected:
    TKClass_SitePlanSizeType() = default;
    void InitProperties() override;
};

// The outline pen of a point symbol (class id 303); the outline takes the fill colour unless
// property 2 is off.
class TKClass_SitePlanSymbolParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanSymbolParams, TK_Kolvex)
public:
    static constexpr quint8 ObjLine = 1;
    static constexpr quint8 PropOutlineFillColor = 2;

    TKClass_Line* Line() const;
    bool OutlineFillColor() const { return GetPVBoolean(PropOutlineFillColor); }
    void SetOutlineFillColor(bool value) { SetPVBoolean(PropOutlineFillColor, value); }

    // Message 1462 "Symbol pen".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 31; }

protected:
    TKClass_SitePlanSymbolParams() = default;
    void InitProperties() override;
};

// The object of a point-symbol scene (class id 304): symbol, colour, size and pen.
class TKClass_SitePlanSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanSymbol, TK_Kolvex)
public:
    static constexpr quint8 ObjSymbolType = 1;
    static constexpr quint8 ObjColorType = 2;
    static constexpr quint8 ObjSizeType = 3;
    static constexpr quint8 ObjSymbolParams = 4;

    TKClass_SitePlanSymbolType* SymbolType() const;
    TKClass_SitePlanColorType* ColorType() const;
    TKClass_SitePlanSizeType* SizeType() const;
    TKClass_SitePlanSymbolParams* SymbolParams() const;

    // The previous version's symbol definition: library and number, symbol, colour and size
    // from the data with their fields, the sign colour, the background mode negated into the
    // transparency, the single width into width and height, the pen kind negated into the
    // outline's fill colour flag.
    void CONV3TO5(const TKLP_LPSymDef& V3Params);

    // Message 1061 "Symbol".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_SitePlanSymbol() = default;
    void InitProperties() override;
};
