#pragma once

// STORED FORMAT: the legend settings are stored in every legend element. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_SignOutLine;
class TKClass_TextFrame;

// The options of a legend (class id 471): the element whose entries it shows, the spaces and
// margins (layout units of the legend element) and a fixed text width.
class TKClass_LegendOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendOptions, TK_Kolvex)
public:
    static constexpr quint8 PropSourceElementName = 1;
    static constexpr quint8 PropElementSpaceX = 2;
    static constexpr quint8 PropElementSpaceY = 3;
    static constexpr quint8 PropAlign = 4;
    static constexpr quint8 PropBorderSpaceX = 5;
    static constexpr quint8 PropBorderSpaceY = 6;
    static constexpr quint8 PropUseFixedWidth = 7;
    static constexpr quint8 PropFixedWidth = 8;

    QString SourceElementName() const { return GetPVString(PropSourceElementName); }
    void SetSourceElementName(const QString& value) { SetPVString(PropSourceElementName, value); }
    // Space between and beside entries; 50 each.
    qint32 ElementSpaceX() const { return GetPVInt32(PropElementSpaceX); }
    void SetElementSpaceX(qint32 value) { SetPVInt32(PropElementSpaceX, value); }
    qint32 ElementSpaceY() const { return GetPVInt32(PropElementSpaceY); }
    void SetElementSpaceY(qint32 value) { SetPVInt32(PropElementSpaceY, value); }
    // 1 centre, 2 right, otherwise left; default 1.
    quint8 Align() const { return GetPVByte(PropAlign); }
    void SetAlign(quint8 value) { SetPVByte(PropAlign, value); }
    // Margins inside the frame; 30 and 20.
    qint32 BorderSpaceX() const { return GetPVInt32(PropBorderSpaceX); }
    void SetBorderSpaceX(qint32 value) { SetPVInt32(PropBorderSpaceX, value); }
    qint32 BorderSpaceY() const { return GetPVInt32(PropBorderSpaceY); }
    void SetBorderSpaceY(qint32 value) { SetPVInt32(PropBorderSpaceY, value); }
    bool UseFixedWidth() const { return GetPVBoolean(PropUseFixedWidth); }
    void SetUseFixedWidth(bool value) { SetPVBoolean(PropUseFixedWidth, value); }
    // 500.
    quint16 FixedWidth() const { return GetPVWord16(PropFixedWidth); }
    void SetFixedWidth(quint16 value) { SetPVWord16(PropFixedWidth, value); }

    // Message 2253 "Options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 70; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_LegendOptions() = default;
    void InitProperties() override;
};

// How an entry arranges its symbol and text (class id 470): TextAlign 0 text left of the symbol,
// 1 symbol left of the text, 2 text above the symbol, 3 symbol above the text; the symbol size,
// the font and the text frame.
class TKClass_LegendItemStructure : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LegendItemStructure, TK_Kolvex)
public:
    static constexpr quint8 PropTextAlign = 1;
    static constexpr quint8 PropSymbolWidth = 2;
    static constexpr quint8 PropSymbolHeight = 3;
    static constexpr quint8 ObjFont = 4;
    static constexpr quint8 ObjTextFrame = 5;

    // Default 1.
    quint8 TextAlign() const { return GetPVByte(PropTextAlign); }
    void SetTextAlign(quint8 value) { SetPVByte(PropTextAlign, value); }
    // 100 and 50.
    qint32 SymbolWidth() const { return GetPVInt32(PropSymbolWidth); }
    void SetSymbolWidth(qint32 value) { SetPVInt32(PropSymbolWidth, value); }
    qint32 SymbolHeight() const { return GetPVInt32(PropSymbolHeight); }
    void SetSymbolHeight(qint32 value) { SetPVInt32(PropSymbolHeight, value); }
    TKClass_Font* Font() const;
    TKClass_TextFrame* TextFrame() const;

    // Message 3866 "Legend elements".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 187; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_LegendItemStructure() = default;
    void InitProperties() override;
};

// The settings of a legend (class id 472): options, entry layout and the fill and outline of
// its frame. The legend element of the graphic document owns one.
class TKClass_GraphicLegend : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicLegend, TK_Kolvex)
public:
    static constexpr quint8 ObjLegendOptions = 1;
    static constexpr quint8 ObjLegendItemStructure = 2;
    static constexpr quint8 ObjSignOutline = 3;

    TKClass_LegendOptions* LegendOptions() const;
    TKClass_LegendItemStructure* LegendItemStructure() const;
    TKClass_SignOutLine* SignOutline() const;

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_GraphicLegend() = default;
    void InitProperties() override;
};
