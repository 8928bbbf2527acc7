#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The settings of a code for the borehole-log graphics; the log graphics interpret them.
// Class id 919.
class TKClass_DictionaryCodeGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropGraphicType = 1;
    static constexpr quint8 PropSymbolNumber = 2;
    static constexpr quint8 PropLineStyle = 3;
    static constexpr quint8 PropDrawOrder = 4;
    static constexpr quint8 PropTextAlign = 5;

    quint16 GraphicType() const { return GetPVWord16(PropGraphicType); }
    void SetGraphicType(quint16 value) { SetPVWord16(PropGraphicType, value); }
    quint16 SymbolNumber() const { return GetPVWord16(PropSymbolNumber); }
    void SetSymbolNumber(quint16 value) { SetPVWord16(PropSymbolNumber, value); }
    quint8 LineStyle() const { return GetPVByte(PropLineStyle); }
    void SetLineStyle(quint8 value) { SetPVByte(PropLineStyle, value); }
    quint8 DrawOrder() const { return GetPVByte(PropDrawOrder); }
    void SetDrawOrder(quint8 value) { SetPVByte(PropDrawOrder, value); }
    quint8 TextAlign() const { return GetPVByte(PropTextAlign); }
    void SetTextAlign(quint8 value) { SetPVByte(PropTextAlign, value); }

    // Image 30.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryCodeGraphic() = default;
    void InitProperties() override;
};
