#pragma once
// STORED FORMAT: the sample column and its parameter tree are stored in graphic documents,
// layouts and section scenes. Property ids, types and defaults are part of it. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/SV_GraphicPics.h"

#include <QtCore/QString>

#include <memory>

class IKolvexColumnCanvas;
class TKClass_Font;
class TKClass_KolvexObject;
class TKClass_Line;
class TKClass_TableSelection;
struct TKLPG_EProbenDP;

enum TSampleDrawType : quint8 { dsmpdt_graphic = 0, dsmpdt_table = 1 };
enum TSampleSymbolPosition : quint8 { dsmpsp_center = 0, dsmpsp_top = 1, dsmpsp_bottom = 2 };
enum TSampleTextMacroType : quint8 { dstmt_default = 0, dstmt_user = 1 };

// Where the samples come from (class id 260): the kinds to take (or to leave out), the field of
// the kind (empty: the first primary sign field), a selection, the object of a multi-object
// frame (1-based) and the fields of the top and bottom depth.
class TKClass_SampleSourceOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleSourceOptions, TK_Kolvex)
public:
    static constexpr quint8 PropProbenarten = 1;
    static constexpr quint8 PropProbenartenExl = 2;
    static constexpr quint8 PropProbenartenField = 3;
    static constexpr quint8 ObjSelection = 4;
    static constexpr quint8 PropMFrameObjIndex = 5;
    static constexpr quint8 PropSampleBeginField = 6;
    static constexpr quint8 PropSampleEndField = 7;

    QString Probenarten() const { return GetPVString(PropProbenarten); }
    void SetProbenarten(const QString& value) { SetPVString(PropProbenarten, value); }
    bool ProbenartenExl() const { return GetPVBoolean(PropProbenartenExl); }
    void SetProbenartenExl(bool value) { SetPVBoolean(PropProbenartenExl, value); }
    QString ProbenartenField() const { return GetPVString(PropProbenartenField); }
    void SetProbenartenField(const QString& value) { SetPVString(PropProbenartenField, value); }
    TKClass_TableSelection* Selection() const;
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString SampleBeginField() const { return GetPVString(PropSampleBeginField); }
    void SetSampleBeginField(const QString& value) { SetPVString(PropSampleBeginField, value); }
    QString SampleEndField() const { return GetPVString(PropSampleEndField); }
    void SetSampleEndField(const QString& value) { SetPVString(PropSampleEndField, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 25; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SampleSourceOptions() = default;
    void InitProperties() override;
};

// The symbols of the graphic form (class id 257).
class TKClass_SampleGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropSampleTRC = 1;
    static constexpr quint8 PropDrawColors = 2;
    static constexpr quint8 PropDrawTicks = 3;
    static constexpr quint8 PropDrawIntervall = 4;
    static constexpr quint8 PropRectangleWidth = 5;
    static constexpr quint8 PropRectangleHeight = 6;
    static constexpr quint8 PropUseIntervallHeight = 7;
    static constexpr quint8 PropSymbolField = 8;
    static constexpr quint8 PropSymbolPosition = 9;

    quint8 SampleTRC() const { return GetPVByte(PropSampleTRC); }
    void SetSampleTRC(quint8 value) { SetPVByte(PropSampleTRC, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    bool DrawIntervall() const { return GetPVBoolean(PropDrawIntervall); }
    void SetDrawIntervall(bool value) { SetPVBoolean(PropDrawIntervall, value); }
    quint16 RectangleWidth() const { return GetPVWord16(PropRectangleWidth); }
    void SetRectangleWidth(quint16 value) { SetPVWord16(PropRectangleWidth, value); }
    quint16 RectangleHeight() const { return GetPVWord16(PropRectangleHeight); }
    void SetRectangleHeight(quint16 value) { SetPVWord16(PropRectangleHeight, value); }
    bool UseIntervallHeight() const { return GetPVBoolean(PropUseIntervallHeight); }
    void SetUseIntervallHeight(bool value) { SetPVBoolean(PropUseIntervallHeight, value); }
    QString SymbolField() const { return GetPVString(PropSymbolField); }
    void SetSymbolField(const QString& value) { SetPVString(PropSymbolField, value); }
    // Unknown stored values read as centre. Stored and edited; no drawing rule reads it.
    TSampleSymbolPosition SymbolPosition() const;
    void SetSymbolPosition(TSampleSymbolPosition value) { SetPVByte(PropSymbolPosition, quint8(value)); }

protected:
    TKClass_SampleGraphic() = default;
    void InitProperties() override;
};

// The graphic form (class id 258): the symbols, their outline (whose colour fills the filled
// symbols), the tick at the label's bottom (whose colour fills the interval bar) and the leader
// to the true depth.
class TKClass_SampleGraphicOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleGraphicOptions, TK_Kolvex)
public:
    static constexpr quint8 ObjSampleGraphic = 1;
    static constexpr quint8 ObjSymbolLine = 2;
    static constexpr quint8 ObjBottomTick = 3;
    static constexpr quint8 ObjDepthTick = 4;

    TKClass_SampleGraphic* SampleGraphic() const;
    TKClass_Line* SymbolLine() const;
    TKClass_Line* BottomTick() const;
    TKClass_Line* DepthTick() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 76; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SampleGraphicOptions() = default;
    void InitProperties() override;
};

// The lines of the table form (class id 256).
class TKClass_SampleTable : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleTable, TK_Kolvex)
public:
    static constexpr quint8 ObjBoundaries = 1;
    static constexpr quint8 ObjSides = 2;
    static constexpr quint8 ObjTicks = 3;

    TKClass_Line* Boundaries() const;
    TKClass_Line* Sides() const;
    TKClass_Line* Ticks() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 71; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_SampleTable() = default;
    void InitProperties() override;
};

// The drawing type (class id 259): graphic or table, automatic width and the options of both
// forms; the tree shows those of the current form.
class TKClass_SampleDrawType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleDrawType, TK_Kolvex)
public:
    static constexpr quint8 PropDrawType = 1;
    static constexpr quint8 PropAutoXWide = 2;
    static constexpr quint8 ObjSampleGraphicOptions = 3;
    static constexpr quint8 ObjSampleTable = 4;

    // Unknown stored values read as graphic.
    TSampleDrawType DrawType() const;
    void SetDrawType(TSampleDrawType value) { SetPVByte(PropDrawType, quint8(value)); }
    bool AutoXWide() const { return GetPVBoolean(PropAutoXWide); }
    void SetAutoXWide(bool value) { SetPVBoolean(PropAutoXWide, value); }
    TKClass_SampleGraphicOptions* SampleGraphicOptions() const;
    TKClass_SampleTable* SampleTable() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 27; }
    quint16 ClassChangeMsg() const override { return 202; }
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SampleDrawType() = default;
    void InitProperties() override;
};

// The label options (class id 253): translation type (0: the sample table's), whether labels
// are drawn, their alignment in the slot (1 top, 2 centre, 3 bottom) and whether they may
// overlap instead of being pushed below the previous one.
class TKClass_SampleTextOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleTextOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTextTRC = 1;
    static constexpr quint8 PropDrawData = 2;
    static constexpr quint8 PropTextAlignTRC = 3;
    static constexpr quint8 PropAllowOverlapping = 4;

    quint8 TextTRC() const { return GetPVByte(PropTextTRC); }
    void SetTextTRC(quint8 value) { SetPVByte(PropTextTRC, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    quint8 TextAlignTRC() const { return GetPVByte(PropTextAlignTRC); }
    void SetTextAlignTRC(quint8 value) { SetPVByte(PropTextAlignTRC, value); }
    bool AllowOverlapping() const { return GetPVBoolean(PropAllowOverlapping); }
    void SetAllowOverlapping(bool value) { SetPVBoolean(PropAllowOverlapping, value); }

protected:
    TKClass_SampleTextOptions() = default;
    void InitProperties() override;
};

// The label macro (class id 254): the default one (rebuilt at every calculation) or the user's.
class TKClass_SampleTextMacro : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleTextMacro, TK_Kolvex)
public:
    static constexpr quint8 PropTextType = 1;
    static constexpr quint8 PropTextMacro = 2;

    // Unknown stored values read as default.
    TSampleTextMacroType TextType() const;
    void SetTextType(TSampleTextMacroType value) { SetPVByte(PropTextType, quint8(value)); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_SampleTextMacro() = default;
    void InitProperties() override;
};

// The labels (class id 255): options, macro and font. After loading the font checks the macro
// for the Cyrillic character set.
class TKClass_SampleText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SampleText, TK_Kolvex)
public:
    static constexpr quint8 ObjSampleTextOptions = 1;
    static constexpr quint8 ObjSampleTextMacro = 2;
    static constexpr quint8 ObjSchriftart = 3;

    TKClass_SampleTextOptions* SampleTextOptions() const;
    TKClass_SampleTextMacro* SampleTextMacro() const;
    TKClass_Font* Schriftart() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }
    quint16 ClassChangeMsg() const override { return 203; }
    void AfterInitProperties() override;

protected:
    TKClass_SampleText() = default;
    void InitProperties() override;
};

// The parameters of a sample column (class id 261): data source (2), drawing type (3) and
// labels (4); index 1 is not used. Section scenes use the same tree.
class TKClass_Samples : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Samples, TK_Kolvex)
public:
    static constexpr quint8 ObjSampleSourceOptions = 2;
    static constexpr quint8 ObjSampleDrawType = 3;
    static constexpr quint8 ObjSampleText = 4;

    TKClass_SampleSourceOptions* SampleSourceOptions() const;
    TKClass_SampleDrawType* SampleDrawType() const;
    TKClass_SampleText* SampleText() const;
    // Shortcuts into the tree; none when a part is missing.
    TKClass_SampleGraphic* Graphic() const;
    TKClass_SampleGraphicOptions* GraphicOptions() const;
    TKClass_SampleTable* Table() const;
    TKClass_SampleTextOptions* TextOptions() const;
    TKClass_SampleTextMacro* TextMacro() const;
    TKClass_Font* Font() const;
    bool IsTableForm() const;

    // The sign and symbol libraries of SampleTRC when it is not 0; a failure is ignored.
    void LoadSgnSymTabs() const;
    // The previous version's record; what it lacks keeps its default.
    void CONV3TO5(const TKLPG_EProbenDP& V3Params);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }
    // Inside a graphic document first the scale parameters of the parent, then data source,
    // drawing type and text.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Samples() = default;
    void InitProperties() override;
};

// The samples of the frame object as a narrow column beside the borehole log (class id 262):
// the placement (1) and the parameters (2). Each sample is a symbol of its kind with an
// optional interval bar, a label and leader ticks (graphic form), or a ruled table row. The
// column splits pages as the group's master or follows its master's pages.
class TKClass_DrawSamples : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawSamples, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSamples = 2;
    // The narrowest column (1/10 mm) and the width of a new one.
    static constexpr qint32 MinColumnWide = 100;
    static constexpr qint32 DefaultColumnWide = 200;
    // The placeholder colours (0xBBGGRR): no frame object, no pictures, a failed calculation.
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    static constexpr quint32 ErrorNoPictures = 0xFF00FF;
    static constexpr quint32 ErrorNotCalculated = 0x0000FF;

    TKClass_Samples* SampleParams() const;

    // ---- Run-time fields ----
    std::unique_ptr<TSVO_SamplePics> PRBPics;
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    // 0, -1 (no picture made) or -2 (no depth fields or no sample selected).
    qint32 CalcRes = 0;

    // ---- Own operations ----
    // Sign and text translation types from the object (when the settings leave them 0) and,
    // for the default type, the macro rebuilt from the object.
    void GetCalculateParams(TKClass_KolvexObject* Object);
    // The object's default label macro; empty without one.
    QString GetDefaultTextMacro();
    // The label of picture Index; empty out of range.
    QString GetPRBTxt(qint32 Index) const;
    // The width the labels have: W - 40 in table form; W - InnerRight, less 40 with labels.
    qint32 WideForText() const;
    // The samples of one page through the canvas (page coordinates).
    void DrawProben(IKolvexColumnCanvas& Canvas, TKolvexDC* CalcDC, double PageEnd, double PageBegin, qint32 Page,
                    const TKL_DrawOptions& DrawOptions, const TWO_System& World);
    // The active page's begin, end and count as DrawToDevice takes them, then DrawProben; false
    // when the page is not drawn.
    bool DrawActivePage(IKolvexColumnCanvas& Canvas, TKolvexDC* CalcDC, const TKL_DrawOptions& DrawOptions,
                        const TWO_System& World);
    // The placeholder colour; false when none is drawn.
    bool ErrorFrameColor(quint32& Color);

    // ---- Element operations ----
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 77; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // Hint 2715; with a frame object the fields of the sample table, in macro form for the text
    // macro and in selection form for the selection.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // A corner drag: the base's rubber band; a move: the top and bottom lines and a rectangle
    // over the middle third.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // Width UserWidth (200 for -1), at least 100; the depth range 0 to the deepest sample with
    // the automatic range, else the scale's range. False without scale parameters or pictures.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // The sample under the point: RightIParam its 1-based number, RightRect its band.
    void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo) override;
    // "Samples", with " (Master)" for the master.
    QString GetObjName() override;
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The object at the data source's MFrameObjIndex - 1.
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    double GetMaxTiefe() override;
    double GetMaxTiefeParams() override;
    bool HasPict() override { return PRBPics != nullptr; }
    qint32 PictCount() override;
    double PictLG(qint32 Picture) override;
    double PictHG(qint32 Picture) override;
    // The depth span of the samples and the largest thickness a page must hold: of each sample
    // its own, and down from the top of the one before (the begin of page 1 for the first).
    void GetSumAndMae(double& Sum, double& Mae) override;
    double GetPageEnd(qint32 Page) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    bool CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                        qint32 Picture) override;
    void MFrameGetUsedObjects(TKClass_IDList& IDList) override;
    // The placement's Ident becomes KLOT_EProben.
    void AfterInitProperties() override;

protected:
    TKClass_DrawSamples() = default;
    ~TKClass_DrawSamples() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKClass_KolvexObject* FrameKolvexObject();
    // One sample with its interval's page top and bottom (step after the placement).
    struct TPagePass;
    void DrawSample(TPagePass& Pass, const TSVO_SamplePic& Picture, qint32 Index, qint32 YTop, qint32 YBottom);
};
