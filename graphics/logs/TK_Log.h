#pragma once

// STORED FORMAT: the log parameter tree is stored in the class stream of every borehole log.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/legacy/KL3_GraphicElements.h"   // TWB_WhatText
#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/World.h"         // FitType

#include <QtCore/QRect>
#include <QtCore/QString>

class TKClass_Font;
class TKClass_Line;
class TKClass_LogDataSource;
class TKClass_MainLayers;
class TKClass_SignOutLine;
class TKClass_SubLayers;
struct TKLPG_EDinColDP;

enum TLogDrawType : quint8 { dlogdt_Borhole, dlogdt_table };
enum TLogTableType : quint8 { dlogtt_table, dlogtt_rectangle, dlogtt_roundrectangle, dlogtt_circle };

// The header image of a picture log (class id 728).
class TKClass_LogBoreholeDocumentsHeader : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogBoreholeDocumentsHeader, TK_Kolvex)
public:
    static constexpr quint8 PropDrawHeader = 1;
    static constexpr quint8 PropRepeatHeader = 2;
    static constexpr quint8 PropUserSelection = 3;
    static constexpr quint8 PropPosTop = 4;
    static constexpr quint8 PropPosBottom = 5;

    bool DrawHeader() const { return GetPVBoolean(PropDrawHeader); }
    void SetDrawHeader(bool value) { SetPVBoolean(PropDrawHeader, value); }
    bool RepeatHeader() const { return GetPVBoolean(PropRepeatHeader); }
    void SetRepeatHeader(bool value) { SetPVBoolean(PropRepeatHeader, value); }
    bool UserSelection() const { return GetPVBoolean(PropUserSelection); }
    void SetUserSelection(bool value) { SetPVBoolean(PropUserSelection, value); }
    qint32 PosTop() const { return GetPVInt32(PropPosTop); }
    void SetPosTop(qint32 value) { SetPVInt32(PropPosTop, value); }
    qint32 PosBottom() const { return GetPVInt32(PropPosBottom); }
    void SetPosBottom(qint32 value) { SetPVInt32(PropPosBottom, value); }

    // The height in pixels of the header part of the first picture (run-time).
    qint32 Pixel = 0;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 188; }
    quint16 ClassChangeMsg() const override { return 0; }

protected:
    TKClass_LogBoreholeDocumentsHeader() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};

// The picture-log settings (class id 729).
class TKClass_LogBoreholeDocuments : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogBoreholeDocuments, TK_Kolvex)
public:
    static constexpr quint8 PropMaxWidthScale = 1;
    static constexpr quint8 PropDisplayStatic = 2;
    static constexpr quint8 PropPosLeft = 3;
    static constexpr quint8 PropPosRight = 4;
    static constexpr quint8 ObjLogBoreholeDocumentsHeader = 5;
    static constexpr quint8 PropCutLeft = 6;
    static constexpr quint8 PropAlign = 7;
    static constexpr quint8 ObjSignOutLine = 8;
    static constexpr quint8 PropAlignFull = 9;

    bool MaxWidthScale() const { return GetPVBoolean(PropMaxWidthScale); }
    void SetMaxWidthScale(bool value) { SetPVBoolean(PropMaxWidthScale, value); }
    bool DisplayStatic() const { return GetPVBoolean(PropDisplayStatic); }
    void SetDisplayStatic(bool value) { SetPVBoolean(PropDisplayStatic, value); }
    qint32 PosLeft() const { return GetPVInt32(PropPosLeft); }
    void SetPosLeft(qint32 value) { SetPVInt32(PropPosLeft, value); }
    qint32 PosRight() const { return GetPVInt32(PropPosRight); }
    void SetPosRight(qint32 value) { SetPVInt32(PropPosRight, value); }
    TKClass_LogBoreholeDocumentsHeader* LogBoreholeDocumentsHeader() const;
    qint32 CutLeft() const { return GetPVInt32(PropCutLeft); }
    void SetCutLeft(qint32 value) { SetPVInt32(PropCutLeft, value); }
    // Unknown stored values read as LeftLower.
    FitType Align() const;
    void SetAlign(FitType value) { SetPVByte(PropAlign, quint8(value)); }
    TKClass_SignOutLine* SignOutLine() const;
    bool AlignFull() const { return GetPVBoolean(PropAlignFull); }
    void SetAlignFull(bool value) { SetPVBoolean(PropAlignFull, value); }

    // Run-time: written by every draw, read by the settings' editor.
    QRect PageRect;
    QRect FrameRect;
    qint32 DisplayWidth = 0;
    qint32 NewLeft = 0;
    qint32 MaxCutLeft = 0;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 47; }
    quint16 ClassChangeMsg() const override { return 0; }
    // The header and the outline line of the frame.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogBoreholeDocuments() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};

// The layer-text macro (class id 185).
class TKClass_LogTextMacro : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogTextMacro, TK_Kolvex)
public:
    static constexpr quint8 PropTextType = 1;
    static constexpr quint8 PropTextMacro = 2;
    static constexpr quint8 PropIgnoreBackSlashInDBFields = 3;
    static constexpr quint8 PropReduce = 4;
    static constexpr quint8 PropIgnoreUnknownFields = 5;

    // Unknown stored values read as Klartext.
    TWB_WhatText TextType() const;
    void SetTextType(TWB_WhatText value) { SetPVByte(PropTextType, quint8(value)); }
    // Unless TextType is UserDef, the layer table's default macro replaces it on every
    // calculation.
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    bool IgnoreBackSlashInDBFields() const { return GetPVBoolean(PropIgnoreBackSlashInDBFields); }
    void SetIgnoreBackSlashInDBFields(bool value) { SetPVBoolean(PropIgnoreBackSlashInDBFields, value); }
    bool Reduce() const { return GetPVBoolean(PropReduce); }
    void SetReduce(bool value) { SetPVBoolean(PropReduce, value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(PropIgnoreUnknownFields); }
    void SetIgnoreUnknownFields(bool value) { SetPVBoolean(PropIgnoreUnknownFields, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element that owns the tree.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_LogTextMacro() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The depth and layer text options (class id 179); edited in the frame of the log's text node.
class TKClass_LogTextOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogTextOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTextTRC = 1;
    static constexpr quint8 PropDrawDepth = 2;
    static constexpr quint8 PropAbsoluteDepth = 3;
    static constexpr quint8 PropDrawData = 4;
    static constexpr quint8 PropDepthRelatedComponents = 5;
    static constexpr quint8 PropTextAlignTRC = 6;
    static constexpr quint8 ObjTextTicks = 7;
    static constexpr quint8 PropTextOnLayerBottomOnly = 8;
    static constexpr quint8 PropUseObjectAngle = 9;

    // 0: the translation type of the layer table.
    quint8 TextTRC() const { return GetPVByte(PropTextTRC); }
    void SetTextTRC(quint8 value) { SetPVByte(PropTextTRC, value); }
    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    bool DepthRelatedComponents() const { return GetPVBoolean(PropDepthRelatedComponents); }
    void SetDepthRelatedComponents(bool value) { SetPVBoolean(PropDepthRelatedComponents, value); }
    // Placement mode 1, 2 or 3; 0: the default of the layer table's translation type.
    quint8 TextAlignTRC() const { return GetPVByte(PropTextAlignTRC); }
    void SetTextAlignTRC(quint8 value) { SetPVByte(PropTextAlignTRC, value); }
    TKClass_Line* TextTicks() const;
    bool TextOnLayerBottomOnly() const { return GetPVBoolean(PropTextOnLayerBottomOnly); }
    void SetTextOnLayerBottomOnly(bool value) { SetPVBoolean(PropTextOnLayerBottomOnly, value); }
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }

    // No name, no image and no change code of its own.
    QString UserClassName() const override { return QString(); }
    qint32 ClassImageIndex() const override { return -1; }
    quint16 ClassChangeMsg() const override { return 0; }

protected:
    TKClass_LogTextOptions() = default;
    void InitProperties() override;
};

// The texts of a log (class id 180).
class TKClass_LogText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogText, TK_Kolvex)
public:
    static constexpr quint8 ObjLogTextOptions = 1;
    static constexpr quint8 ObjLogTextMacro = 2;
    static constexpr quint8 ObjSchriftart = 3;

    TKClass_LogTextOptions* LogTextOptions() const;
    TKClass_LogTextMacro* LogTextMacro() const;
    // The font of every text of the log.
    TKClass_Font* Schriftart() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_LogText() = default;
    void InitProperties() override;
    // The macro text is read again as Cyrillic when the font needs it.
    void AfterInitProperties() override;
    void InitHelpClassID() override;
};

// The tabular form (class id 175).
class TKClass_LogTable : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogTable, TK_Kolvex)
public:
    static constexpr quint8 PropTableType = 1;
    static constexpr quint8 ObjBoundaries = 2;
    static constexpr quint8 ObjSides = 3;
    static constexpr quint8 ObjTicks = 4;
    static constexpr quint8 ObjSignOutLine = 5;

    // Unknown stored values read as dlogtt_table.
    TLogTableType TableType() const;
    void SetTableType(TLogTableType value) { SetPVByte(PropTableType, value); }
    TKClass_Line* Boundaries() const;
    TKClass_Line* Sides() const;
    TKClass_Line* Ticks() const;
    TKClass_SignOutLine* SignOutLine() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 71; }
    quint16 ClassChangeMsg() const override { return 202; }
    // The frame fill for the frame types, else the three lines.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogTable() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Filter sections in the column (class id 197).
class TKClass_LogFilters : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogFilters, TK_Kolvex)
public:
    static constexpr quint8 PropDrawFilters = 1;

    bool DrawFilters() const { return GetPVBoolean(PropDrawFilters); }
    void SetDrawFilters(bool value) { SetPVBoolean(PropDrawFilters, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 41; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_LogFilters() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The centre and bottom lines (class id 194).
class TKClass_LogLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogLines, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLines = 1;
    static constexpr quint8 ObjCenterLine = 2;
    static constexpr quint8 ObjBottomLine = 3;

    bool DrawLines() const { return GetPVBoolean(PropDrawLines); }
    void SetDrawLines(bool value) { SetPVBoolean(PropDrawLines, value); }
    TKClass_Line* CenterLine() const;
    TKClass_Line* BottomLine() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 39; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_LogLines() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The consistency marks (class id 195).
class TKClass_LogPlasticity : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogPlasticity, TK_Kolvex)
public:
    static constexpr quint8 PropDrawPlasticity = 1;
    static constexpr quint8 ObjLineType = 2;

    bool DrawPlasticity() const { return GetPVBoolean(PropDrawPlasticity); }
    void SetDrawPlasticity(bool value) { SetPVBoolean(PropDrawPlasticity, value); }
    TKClass_Line* LineType() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 40; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_LogPlasticity() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Consistency marks, lines and filters (class id 196).
class TKClass_LogSpecialElements : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogSpecialElements, TK_Kolvex)
public:
    static constexpr quint8 ObjLogPlasticity = 1;
    static constexpr quint8 ObjLogLines = 2;
    static constexpr quint8 ObjLogFilters = 3;

    TKClass_LogPlasticity* LogPlasticity() const;
    TKClass_LogLines* LogLines() const;
    TKClass_LogFilters* LogFilters() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 42; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_LogSpecialElements() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The layer column (class id 181).
class TKClass_LogLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogLayers, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLayers = 1;
    static constexpr quint8 PropLogTRC = 2;
    static constexpr quint8 PropLogWidthAuto = 3;
    static constexpr quint8 PropLogWidth = 4;
    static constexpr quint8 ObjMainLayers = 5;
    static constexpr quint8 ObjSubLayers = 6;

    bool DrawLayers() const { return GetPVBoolean(PropDrawLayers); }
    void SetDrawLayers(bool value) { SetPVBoolean(PropDrawLayers, value); }
    // The translation type of the signs; 0: that of the layer table.
    quint8 LogTRC() const { return GetPVByte(PropLogTRC); }
    void SetLogTRC(quint8 value) { SetPVByte(PropLogTRC, value); }
    bool LogWidthAuto() const { return GetPVBoolean(PropLogWidthAuto); }
    void SetLogWidthAuto(bool value) { SetPVBoolean(PropLogWidthAuto, value); }
    // 1/10 mm, used without LogWidthAuto.
    qint16 LogWidth() const { return GetPVInt16(PropLogWidth); }
    void SetLogWidth(qint16 value) { SetPVInt16(PropLogWidth, value); }
    TKClass_MainLayers* MainLayers() const;
    TKClass_SubLayers* SubLayers() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 28; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The main and sub-layers only while DrawLayers.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogLayers() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The graphical column (class id 174).
class TKClass_LogBorhole : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogBorhole, TK_Kolvex)
public:
    static constexpr quint8 ObjLogLayers = 1;

    TKClass_LogLayers* LogLayers() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return -1; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_LogBorhole() = default;
    void InitProperties() override;
};

// What the log draws (class id 176).
class TKClass_LogGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropDrawType = 1;
    static constexpr quint8 ObjLogBorhole = 2;
    static constexpr quint8 ObjLogSpecialElements = 3;
    static constexpr quint8 ObjLogTable = 4;

    // Unknown stored values read as dlogdt_Borhole.
    TLogDrawType DrawType() const;
    void SetDrawType(TLogDrawType value) { SetPVByte(PropDrawType, value); }
    TKClass_LogBorhole* LogBorhole() const;
    TKClass_LogSpecialElements* LogSpecialElements() const;
    TKClass_LogTable* LogTable() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 27; }
    quint16 ClassChangeMsg() const override { return 211; }
    // The table settings in table form, else the layer column and the special elements.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogGraphic() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The settings tree of a borehole log (class id 177); nothing under index 1.
class TKClass_Log : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Log, TK_Kolvex)
public:
    static constexpr quint8 ObjLogDataSource = 2;
    static constexpr quint8 ObjLogGraphic = 3;
    static constexpr quint8 ObjLogText = 4;
    static constexpr quint8 ObjLogBoreholeDocuments = 5;

    TKClass_LogDataSource* LogDataSource() const;
    TKClass_LogGraphic* LogGraphic() const;
    TKClass_LogText* LogText() const;
    TKClass_LogBoreholeDocuments* LogBoreholeDocuments() const;
    // The layer column's settings.
    TKClass_LogLayers* LogLayers() const;

    // With a LogTRC, the sign and symbol tables of that translation type; failures are
    // swallowed.
    void LoadSgnSymTabs();
    // Fills the tree from a previous-version log column.
    void CONV3TO5(const TKLPG_EDinColDP& V3Params);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }
    // Inside a graphic document the scale parameters first; then the data source; then the
    // picture-log settings, or the graphic and the texts.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Log() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
