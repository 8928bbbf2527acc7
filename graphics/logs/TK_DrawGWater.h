#pragma once
// STORED FORMAT: the groundwater column and its parameter tree are stored in graphic documents
// and layouts. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/SV_GraphicPics.h"

#include <QtCore/QString>

#include <memory>

class IKolvexColumnCanvas;
class TKClass_Font;
class TKClass_Line;
struct TKLPG_EGrundwDP;

// Where the levels come from (class id 277): the layer table (empty: found automatically) and
// the object of a multi-object frame (1-based).
class TKClass_GWaterSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GWaterSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSource = 1;
    static constexpr quint8 PropMFrameObjIndex = 2;

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_GWaterSource() = default;
    void InitProperties() override;
};

// The labels (class id 276): the depth (as elevation, with its decimals, corrected by the
// inclination), the data text and the additional text, in the label font. A font pasted here
// becomes the label font with its simple parameters reset.
class TKClass_GWaterTextOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GWaterTextOptions, TK_Kolvex)
public:
    static constexpr quint8 PropDrawDepth = 1;
    static constexpr quint8 PropAbsoluteDepth = 2;
    static constexpr quint8 PropDecimals = 3;
    static constexpr quint8 PropDrawData = 4;
    static constexpr quint8 PropDrawDataExt = 5;
    static constexpr quint8 ObjSchriftart = 6;
    static constexpr quint8 PropUseObjectAngle = 7;

    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    bool DrawDataExt() const { return GetPVBoolean(PropDrawDataExt); }
    void SetDrawDataExt(bool value) { SetPVBoolean(PropDrawDataExt, value); }
    TKClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
    // A label is drawn at all.
    bool DrawAText() const { return DrawDepth() || DrawData() || DrawDataExt(); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 202; }
    // A font can be pasted ("Font", 1022); so can text options.
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;
    void ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption) override;

protected:
    TKClass_GWaterTextOptions() = default;
    void InitProperties() override;
};

// Symbols and ticks (class id 275).
class TKClass_GWaterGraphicOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GWaterGraphicOptions, TK_Kolvex)
public:
    static constexpr quint8 PropDrawTicks = 1;
    static constexpr quint8 PropAutoXWide = 2;
    static constexpr quint8 ObjSymbols = 3;
    static constexpr quint8 ObjTicks = 4;
    static constexpr quint8 PropDrawSymbol = 5;
    static constexpr quint8 PropDrawToLeft = 6;
    static constexpr quint8 PropSymbolColorFromDictionary = 7;
    static constexpr quint8 PropTickColorFromDictionary = 8;
    static constexpr quint8 PropTextColorFromDictionary = 9;

    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    bool AutoXWide() const { return GetPVBoolean(PropAutoXWide); }
    void SetAutoXWide(bool value) { SetPVBoolean(PropAutoXWide, value); }
    TKClass_Line* Symbols() const;
    TKClass_Line* Ticks() const;
    bool DrawSymbol() const { return GetPVBoolean(PropDrawSymbol); }
    void SetDrawSymbol(bool value) { SetPVBoolean(PropDrawSymbol, value); }
    bool DrawToLeft() const { return GetPVBoolean(PropDrawToLeft); }
    void SetDrawToLeft(bool value) { SetPVBoolean(PropDrawToLeft, value); }
    bool SymbolColorFromDictionary() const { return GetPVBoolean(PropSymbolColorFromDictionary); }
    void SetSymbolColorFromDictionary(bool value) { SetPVBoolean(PropSymbolColorFromDictionary, value); }
    bool TickColorFromDictionary() const { return GetPVBoolean(PropTickColorFromDictionary); }
    void SetTickColorFromDictionary(bool value) { SetPVBoolean(PropTickColorFromDictionary, value); }
    bool TextColorFromDictionary() const { return GetPVBoolean(PropTextColorFromDictionary); }
    void SetTextColorFromDictionary(bool value) { SetPVBoolean(PropTextColorFromDictionary, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 79; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_GWaterGraphicOptions() = default;
    void InitProperties() override;
};

// The parameters of a groundwater column (class id 278).
class TKClass_GWater : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GWater, TK_Kolvex)
public:
    static constexpr quint8 ObjGWaterDataSource = 1;
    static constexpr quint8 ObjTextOptions = 2;
    static constexpr quint8 ObjGraphicOptions = 3;

    TKClass_GWaterSource* GWaterDataSource() const;
    TKClass_GWaterTextOptions* TextOptions() const;
    TKClass_GWaterGraphicOptions* GraphicOptions() const;

    // The previous version's record; GWTrc is not read.
    void CONV3TO5(const TKLPG_EGrundwDP& V3Params);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_GWater() = default;
    void InitProperties() override;
};

// The water levels of the frame object beside the borehole log (class id 279): the placement
// (1) and the parameters (2). Each level gets the groundwater sign of its kind in the style of
// the object's standard (DrawTRC; 2, 4 and 22 have rules of their own), a depth and data label
// pushed below the previous one and a tick back to the true depth; levels that belong together
// get partner marks. The column has no depth scale of its own: it is calculated only after a
// calculated master of its group (CalcError 10 without one, 1 while it is not calculated).
class TKClass_DrawGWater : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawGWater, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjGWater = 2;
    static constexpr qint32 MinColumnWide = 50;
    static constexpr qint32 DefaultColumnWide = 200;
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    static constexpr quint32 ErrorNoPictures = 0xFF00FF;
    static constexpr quint32 ErrorNotCalculated = 0x0000FF;

    TKClass_GWater* GWaterParams() const;

    // ---- Run-time fields ----
    std::unique_ptr<TSVO_GWaterPics> GWPics;
    quint8 DrawTRC = 0;
    double NNHoehe = 0;
    // The label height and width estimate of the last calculation (1/10 mm).
    qint32 LabelHeight = 0;
    qint32 LabelWidth = 0;

    // The x positions of sign, partner marks and label for the standard and DrawToLeft.
    struct TPositions {
        qint32 SX = 0;
        qint32 PX = 0;
        qint32 TX = 0;
    };
    static TPositions Positions(qint32 X0, quint8 DrawTRC, bool DrawToLeft);

    // Both passes of the page through the canvas; false when the column is not drawn this way.
    bool DrawPasses(IKolvexColumnCanvas& Canvas, qint32 Page);
    bool ErrorFrameColor(quint32& Color);

    // ---- Element operations ----
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 78; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // A corner drag: the base's rubber band; a move: the top and bottom lines and a downward
    // triangle from the first third to the middle of the second.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // Width UserWidth (200 for -1), at least 50; no depth range. Whether pictures exist.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // Only horizontal moving and sizing: the column follows its master vertically.
    void CheckStyle() override;
    QString GetObjName() override;
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() override { return GWPics != nullptr; }
    bool UseAbsoluteTiefenText() override;
    bool UseAngleTiefenText() override;
    void MFrameGetUsedObjects(TKClass_IDList& IDList) override;
    // The placement's Ident becomes KLOT_EGrundW.
    void AfterInitProperties() override;

protected:
    TKClass_DrawGWater() = default;
    ~TKClass_DrawGWater() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    struct TPass;
    void DrawLevel(TPass& Pass, const TSVO_GWaterPic& Level);
    void DrawPartnerMarks(TPass& Pass, const TSVO_GWaterPic& Level);
};
