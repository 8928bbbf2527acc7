#pragma once

// STORED FORMAT: the well parameter tree is stored in the class stream of every well element.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_QVConfigs.h"

#include <QtCore/QString>

#include <array>

class TKClass_Font;
class TKClass_Line;
class TColl;
struct TKLPG_EAusbauDP;

// Which pipe strings are hidden: entry i-1 for piezometer i.
using TSV_ASBHideRT = std::array<bool, 9>;

// The horizontal scale of a well (class id 265). The four Old values are run-time: the values
// last applied to the element's width (TKClass_DrawWell::SetNewHorScale).
class TKClass_WellHorScale : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellHorScale, TK_Kolvex)
public:
    static constexpr quint8 PropScale = 1;
    static constexpr quint8 PropUseConstantWide = 2;
    static constexpr quint8 PropConstantWide = 3;
    static constexpr quint8 PropBoreHolePercent = 4;

    // 1:Scale for diameters: d mm are drawn d / (Scale / 10) tenths of a millimetre wide.
    quint16 Scale() const { return GetPVWord16(PropScale); }
    void SetScale(quint16 value) { SetPVWord16(PropScale, value); }
    // The column gets the fixed width ConstantWide (1/10 mm) and the scale follows from the
    // largest diameter.
    bool UseConstantWide() const { return GetPVBoolean(PropUseConstantWide); }
    void SetUseConstantWide(bool value) { SetPVBoolean(PropUseConstantWide, value); }
    quint16 ConstantWide() const { return GetPVWord16(PropConstantWide); }
    void SetConstantWide(quint16 value) { SetPVWord16(PropConstantWide, value); }
    // Borehole, backfill and special installations are drawn this many percent wider.
    qint16 BoreHolePercent() const { return GetPVInt16(PropBoreHolePercent); }
    void SetBoreHolePercent(qint16 value) { SetPVInt16(PropBoreHolePercent, value); }

    // BoreHolePercent / 100 + 1.
    double GetBlFactor() const;
    // Scale / 10.
    double GetOutHorScale() const;

    quint16 OldScale = 0;
    bool OldUseConstantWide = false;
    quint16 OldConstantWide = 0;
    qint16 OldBoreHolePercent = 0;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 31; }
    quint16 ClassChangeMsg() const override { return 212; }

protected:
    TKClass_WellHorScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// Where the well data come from (class id 266).
class TKClass_WellSourceOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellSourceOptions, TK_Kolvex)
public:
    static constexpr quint8 PropVersion = 1;
    static constexpr quint8 PropMFrameObjIndex = 2;

    // The well construction version drawn; empty: the object's current version.
    QString Version() const { return GetPVString(PropVersion); }
    void SetVersion(const QString& value) { SetPVString(PropVersion, value); }
    // The object of a multi-object frame drawn (1-based).
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 32; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_WellSourceOptions() = default;
    void InitProperties() override;
};

// The outline lines of the well (class id 282).
class TKClass_WellGraphicLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellGraphicLines, TK_Kolvex)
public:
    static constexpr quint8 ObjBoreholeLineOptions = 1;
    static constexpr quint8 ObjCasingLineOptions = 2;

    // Outline of borehole and backfill areas.
    TKClass_Line* BoreholeLineOptions() const;
    // Outline of pipes, walls and installations.
    TKClass_Line* CasingLineOptions() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 39; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_WellGraphicLines() = default;
    void InitProperties() override;
};

// How the well is drawn (class id 267).
class TKClass_WellGraphicOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellGraphicOptions, TK_Kolvex)
public:
    static constexpr quint8 PropWellTRC = 1;
    static constexpr quint8 PropDrawColors = 2;
    static constexpr quint8 PropSignPenWidth = 3;
    static constexpr quint8 PropDrawCasingWall = 4;
    static constexpr quint8 PropDrawBorehole = 5;
    static constexpr quint8 PropDrawSpecialCasing = 6;
    static constexpr quint8 PropWallColor = 7;
    static constexpr quint8 ObjLines = 8;

    // The translation type of patterns and symbols; 0: the object's default for wells.
    quint8 WellTRC() const { return GetPVByte(PropWellTRC); }
    void SetWellTRC(quint8 value) { SetPVByte(PropWellTRC, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    quint8 SignPenWidth() const { return GetPVByte(PropSignPenWidth); }
    void SetSignPenWidth(quint8 value) { SetPVByte(PropSignPenWidth, value); }
    // Pipe walls as solid bands.
    bool DrawCasingWall() const { return GetPVBoolean(PropDrawCasingWall); }
    void SetDrawCasingWall(bool value) { SetPVBoolean(PropDrawCasingWall, value); }
    bool DrawBorehole() const { return GetPVBoolean(PropDrawBorehole); }
    void SetDrawBorehole(bool value) { SetPVBoolean(PropDrawBorehole, value); }
    bool DrawSpecialCasing() const { return GetPVBoolean(PropDrawSpecialCasing); }
    void SetDrawSpecialCasing(bool value) { SetPVBoolean(PropDrawSpecialCasing, value); }
    // A Windows colour value (0x00BBGGRR) of the wall bands.
    qint32 WallColor() const { return GetPVInt32(PropWallColor); }
    void SetWallColor(qint32 value) { SetPVInt32(PropWallColor, value); }
    TKClass_WellGraphicLines* Lines() const;

    bool HideBorehole() const { return !DrawBorehole(); }
    bool HideSpecialCasing() const { return !DrawSpecialCasing(); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 27; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_WellGraphicOptions() = default;
    void InitProperties() override;
};

// The depth and data text switches (class id 268); edited with the well's text node.
class TKClass_WellTextOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellTextOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTextTRC = 1;
    static constexpr quint8 PropDrawDepth = 2;
    static constexpr quint8 PropAbsoluteDepth = 3;
    static constexpr quint8 PropDrawData = 4;
    static constexpr quint8 PropUseObjectAngle = 5;

    // The translation type of the texts; 0: the object's default.
    quint8 TextTRC() const { return GetPVByte(PropTextTRC); }
    void SetTextTRC(quint8 value) { SetPVByte(PropTextTRC, value); }
    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    // Depth texts as elevations.
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    // Depth texts corrected for the borehole inclination.
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }

    QString UserClassName() const override { return QString(); }
    qint32 ClassImageIndex() const override { return -1; }
    quint16 ClassChangeMsg() const override { return 0; }

protected:
    TKClass_WellTextOptions() = default;
    void InitProperties() override;
};

enum TWellTextMacroType : quint8 { wtmt_default, wtmt_user };

// The data text of one well table (class id 269); its name follows its ident in the text node.
class TKClass_WellTableText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellTableText, TK_Kolvex)
public:
    static constexpr quint8 PropDrawText = 1;
    static constexpr quint8 PropTextType = 2;
    static constexpr quint8 PropTextMacro = 3;
    static constexpr quint8 PropTickAlign = 4;

    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    // With wtmt_default the element replaces the macro by the table's default text before each
    // calculation. Unknown stored values read as wtmt_default.
    TWellTextMacroType TextType() const;
    void SetTextType(TWellTextMacroType value) { SetPVByte(PropTextType, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    // Where a well-design text's tick points: 0 as the code says, 1 the pipe axis, 2 the wall.
    quint8 TickAlign() const { return GetPVByte(PropTickAlign); }
    void SetTickAlign(quint8 value) { SetPVByte(PropTickAlign, value); }

    // The object table type of the text, from its ident: 3 to 7 give 4 to 8, others 0.
    quint8 TabType() const;
    // DrawText and a macro.
    bool UseText() const;

    // From the old list of text options (of TWBO_DSTransOpt): the first entry of this text's
    // table type; the defaults stay without one.
    void CONV3TO5(const TColl* V3Params);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element that owns the tree.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_WellTableText() = default;
    void InitProperties() override;
};

// The texts of a well (class id 270).
class TKClass_WellText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WellText, TK_Kolvex)
public:
    static constexpr quint8 ObjWellTextOptions = 1;
    static constexpr quint8 ObjSchriftart = 2;
    static constexpr quint8 ObjTextBorehole = 3;
    static constexpr quint8 ObjTextBackfill = 4;
    static constexpr quint8 ObjTextWellDesign = 5;
    static constexpr quint8 ObjTextSpecial = 6;
    static constexpr quint8 ObjTextFilter = 7;
    static constexpr quint8 ObjTextTicks = 8;

    TKClass_WellTextOptions* WellTextOptions() const;
    // The font of all well texts.
    TKClass_Font* Schriftart() const;
    TKClass_WellTableText* TextBorehole() const;
    TKClass_WellTableText* TextBackfill() const;
    TKClass_WellTableText* TextWellDesign() const;
    TKClass_WellTableText* TextSpecial() const;
    TKClass_WellTableText* TextFilter() const;
    // The five table texts in ident order.
    std::array<TKClass_WellTableText*, 5> TableTexts() const;
    // The ticks joining texts with their depths.
    TKClass_Line* TextTicks() const;

    // DrawData and at least one table text with DrawText.
    bool DataTextOn() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_WellText() = default;
    void InitProperties() override;
    // The macros are read again as Cyrillic when the font needs it.
    void AfterInitProperties() override;
};

// One pipe string's piezometer (class id 271), named by its number (ident - 1).
class TKClass_Piezometer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Piezometer, TK_Kolvex)
public:
    static constexpr quint8 PropDrawPiezometer = 1;
    static constexpr quint8 PropPiezometerOffset = 2;

    bool DrawPiezometer() const { return GetPVBoolean(PropDrawPiezometer); }
    void SetDrawPiezometer(bool value) { SetPVBoolean(PropDrawPiezometer, value); }
    // The pipe string's axis relative to the well axis, 1/10 mm (without AutoOffsets).
    qint16 PiezometerOffset() const { return GetPVInt16(PropPiezometerOffset); }
    void SetPiezometerOffset(qint16 value) { SetPVInt16(PropPiezometerOffset, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 41; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_Piezometer() = default;
    void InitProperties() override;
};

// The nine pipe strings (class id 272).
class TKClass_Piezometers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Piezometers, TK_Kolvex)
public:
    static constexpr quint8 PropAutoOffsets = 1;
    static constexpr quint8 ObjPiezometer1 = 2;   // to ObjPiezometer1 + 8

    // Pipe strings placed automatically; otherwise by the piezometers' offsets.
    bool AutoOffsets() const { return GetPVBoolean(PropAutoOffsets); }
    void SetAutoOffsets(bool value) { SetPVBoolean(PropAutoOffsets, value); }

    // Piezometer 1 to 8; any other number gives piezometer 9.
    TKClass_Piezometer* Piezometer(qint32 Index) const;
    // Entry i-1: piezometer i is not drawn.
    void InitHideRT(TSV_ASBHideRT& HideRT) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 42; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_Piezometers() = default;
    void InitProperties() override;
};

// The parameter tree of a well element (class id 263); nothing under index 1.
class TKClass_Well : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Well, TK_Kolvex)
public:
    static constexpr quint8 ObjWellHorScale = 2;
    static constexpr quint8 ObjWellSourceOptions = 3;
    static constexpr quint8 ObjWellGraphicOptions = 4;
    static constexpr quint8 ObjWellText = 5;
    static constexpr quint8 ObjPiezometers = 6;

    TKClass_WellHorScale* WellHorScale() const;
    TKClass_WellSourceOptions* WellSourceOptions() const;
    TKClass_WellGraphicOptions* WellGraphicOptions() const;
    TKClass_WellText* WellText() const;
    TKClass_Piezometers* Piezometers() const;

    // With a WellTRC, the sign and symbol tables of that translation type; failures are
    // swallowed.
    void LoadSgnSymTabs();
    // Fills the tree from a previous-version well record.
    void CONV3TO5(const TKLPG_EAusbauDP& V3Params);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }
    // Inside a graphic document the nearest scale parameters first; then the five children.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Well() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The horizontal scale of the wells as a quick-view setting of layouts (class id 467).
class TKClass_QVC_ScaleParamsHorScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_ScaleParamsHorScale, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropScale = 1;

    quint32 Scale() const { return GetPVWord32(PropScale); }
    void SetScale(quint32 value) { SetPVWord32(PropScale, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 31; }
    quint16 ClassChangeMsg() const override { return 206; }

protected:
    TKClass_QVC_ScaleParamsHorScale() = default;
    void InitProperties() override;
    // StateIndex 0.
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
