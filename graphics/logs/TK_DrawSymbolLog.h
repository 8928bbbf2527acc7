#pragma once
// STORED FORMAT: the symbol log's parameters are stored in graphic documents and layouts. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_GraphicElementar.h"

#include <QtCore/QString>

#include <memory>

class TKClass_Line;
class TSVO_SpecialPics;
struct TSVO_SpecialPic;
struct TKLPG_ESonderDP;

// Where a symbol log takes its symbols from (class id 200): the layer table (empty: found
// automatically), the group of special symbols, the object of a multi-object frame (1-based)
// and whether component data count too.
class TKClass_SymbolLogDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SymbolLogDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSource = 1;
    static constexpr quint8 PropGroupCode = 2;
    static constexpr quint8 PropMFrameObjIndex = 3;
    static constexpr quint8 PropUseComponentData = 4;

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    // Default 16.
    qint16 GroupCode() const { return GetPVInt16(PropGroupCode); }
    void SetGroupCode(qint16 value) { SetPVInt16(PropGroupCode, value); }
    // Default 1.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    bool UseComponentData() const { return GetPVBoolean(PropUseComponentData); }
    void SetUseComponentData(bool value) { SetPVBoolean(PropUseComponentData, value); }

    // Message 3141 "Data source".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SymbolLogDataSource() = default;
    void InitProperties() override;
};

// The parameters of a symbol log (class id 198): its data source and the outline line of the
// symbols.
class TKClass_SymbolLog : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SymbolLog, TK_Kolvex)
public:
    static constexpr quint8 ObjSymbolLogDataSource = 1;
    static constexpr quint8 ObjLineType = 2;

    TKClass_SymbolLogDataSource* SymbolLogDataSource() const;
    TKClass_Line* LineType() const;

    // The previous version's record: the table (none when it was found automatically), the
    // group code and the line colour; the text settings are not taken over.
    void CONV3TO5(const TKLPG_ESonderDP& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SymbolLog() = default;
    void InitProperties() override;
};

// The special symbols of the frame object's layers as a narrow column beside a borehole log
// (class id 199): the placement (1) and the parameters (2). The pictures come from the project
// object for one layer table and group code; the column never splits pages itself but draws on
// the pages of its group's master, and is calculated only once that master is (CalcError 1 while
// it is not, 10 without one).
class TKClass_DrawSymbolLog : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawSymbolLog, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSymbolLog = 2;
    // The narrowest column (1/10 mm).
    static constexpr qint32 MinColumnWide = 20;
    // The placeholder colours (0xBBGGRR): no frame object, pictures but no calculation, none.
    static constexpr quint32 ErrorNoObject = 0xFF0000;
    static constexpr quint32 ErrorNotCalculated = 0x0000FF;
    static constexpr quint32 ErrorNoPictures = 0xFF00FF;

    TKClass_SymbolLog* SymbolLogParams() const;

    // ---- Run-time fields ----
    // The special pictures; absent until calculated and when there are none.
    std::unique_ptr<TSVO_SpecialPics> GrfPics;
    // The translation type of the layer table.
    qint32 TrcNumb = 0;

    // Whether the special picture is drawn on the page from PageBegin to PageEnd: a point
    // symbol (first mark of draw type 42) only when its bottom lies in the range, ends included.
    static bool PictureOnPage(const TSVO_SpecialPic& Picture, double PageBegin, double PageEnd);

    // ---- Element operations ----
    QString UserClassName() const override;
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // A corner drag: the base's rubber band; a move: the top and bottom lines and an ellipse in
    // the middle third.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // Width UserWidth (20 for -1), at least 20; no depth range. Whether pictures exist.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // Only horizontal moving and sizing.
    void CheckStyle() override;
    // Message 1507 "Special symbol".
    QString GetObjName() override;
    // The frame-object problems; with a frame object and neither calculation nor pictures,
    // message 1508.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The object at the data source's MFrameObjIndex - 1.
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() override { return GrfPics != nullptr; }
    void MFrameGetUsedObjects(TKClass_IDList& IDList) override;
    // The placement's Ident becomes KLOT_ESonder.
    void AfterInitProperties() override;

protected:
    TKClass_DrawSymbolLog() = default;
    ~TKClass_DrawSymbolLog() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
};
