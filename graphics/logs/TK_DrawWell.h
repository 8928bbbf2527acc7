#pragma once

// STORED FORMAT: well elements are stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "graphics/document/KolvexWellScaleInfo.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/KolvexWellText.h"

#include <QtCore/QString>

#include <bitset>
#include <memory>

class IKolvexWellCanvas;
class TKClass_KolvexObject;
class TKClass_Well;
class TKClass_WellTableText;
class TSVO_BackFillPics;
class TSVO_WellDepthPics;
class TSVO_WellPics;
class TSVO_WellTextPics;
struct TSVO_BackFillPic;
struct TSVO_WellPic;

// The construction of the frame object's well as a column beside the logs (class id 264): the
// placement (1) and the well parameter tree (2). Each calculation asks the project object for
// the well's pictures, lays them out at the horizontal scale and splits the column over pages
// as the group's master or follows its master; the drawing fills backfill, pipe strings and
// special installations, then the depth texts left and the data texts right of the column.
//
// Layout numbers are 1/10 mm of the page, diameters mm. Scale, ConstantWide and BoreHolePercent
// are read in the layout as at least 1, 1 and -99 (a smaller stored value would give no, a
// negative or an infinite width); the stored values stay as they are.
class TKClass_DrawWell : public TKClass_GraphicElementar, public IKolvexWellScaleInfo {
    TK_DECLARE_CLASS(TKClass_DrawWell, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjWell = 2;

    // The parameter tree.
    TKClass_Well* WellParams() const;

    // ---- Run-time (not stored) ----
    std::unique_ptr<TSVO_BackFillPics> ASBAPics;
    std::unique_ptr<TSVO_WellPics> ASBRPics;
    std::unique_ptr<TSVO_WellPics> ASBEPics;
    std::unique_ptr<TSVO_WellDepthPics> ASBTeufen;
    std::unique_ptr<TSVO_WellTextPics> ASBElemente;
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    bool AnyASBExist = false;
    double ASBMinT = 0;
    double ASBMaxT = 0;
    double NNHoehe = 0;
    qint32 ASBRohrAbst = 0;
    qint32 ASBRohrBeg = 0;
    qint32 ASBMaxDum = 0;
    bool HasVFDum = false;
    qint32 YWideForUse = 0;
    qint32 ALineHigh = 0;

    // ---- The horizontal layout of a drawing pass ----
    struct TLayout {
        double Hs = 1;   // horizontal scale
        double Bf = 1;   // borehole factor
        qint32 Ax = 0;   // well axis, relative to XPos
    };
    // hs, bf and ax from the current settings and ASBMaxDum.
    TLayout HorizontalLayout() const;
    // The axis of pipe string Number (relative to XPos) with an extra offset in mm.
    qint32 PipeStringAxis(const TLayout& Layout, qint32 Number, double ExtraOffset = 0) const;
    // The horizontal extent of a pipe piece (true diameter) and of a special installation or a
    // backfill piece (with the borehole factor), relative to XPos. A backfill piece without a
    // diameter reaches 10 beyond the pipes that overlap its interval, else it has no width.
    void PipeExtent(const TLayout& Layout, const TSVO_WellPic& Pic, qint32& Left, qint32& Right) const;
    void SpecialExtent(const TLayout& Layout, const TSVO_WellPic& Pic, qint32& Left, qint32& Right) const;
    void BackfillExtent(const TLayout& Layout, const TSVO_BackFillPic& Pic, qint32& Left, qint32& Right) const;

    // The drawing of a calculated element onto the canvas for the active page: backfill, the
    // seven passes of special installations and pipe pieces, then the texts. On screen output
    // texts below the element's bottom are left out.
    void DrawWell(IKolvexWellCanvas& Canvas, bool ToScreen);

    // ---- Own operations ----
    // Run at the start of every picture calculation: the graphic's well version, the translation
    // types and the default text macros.
    void GetCalculateParams(TKClass_KolvexObject* Project);
    // The object's default macro of the text's table, empty without a frame object.
    void SetDefaultTextMacro(TKClass_WellTableText& Text);
    // The object's version name for the descriptor in Version; empty without a frame object.
    QString GetWellVersionName() override;
    // The width of the column for the settings (1/10 mm).
    qint32 GetGraphicWide(qint32 AScale, qint32 ABoreHolePercent, qint32 AConstantWide, bool AUseConstantWide) const;
    // Keeps the right edge and the axis in place when the horizontal scale changed since it was
    // last applied; UpRect the area to repaint. False when nothing changed.
    bool SetNewHorScale(TKRect& UpRect);
    bool SetNewHorScale();

    // The horizontal scale and borehole percentage, and the pipe-string lengths once the
    // pictures are built (for the texts of the group).
    TKL_WellScaleInfo GetWellScaleInfo() const override;

    // ---- Element operations ----
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 43; }
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    void DrawPositionFaks(TKolvexDC& DC, const TWO_System& World) override;
    void CalcWorldCoord() override;
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TKolvexDC& CalcDC) override;
    bool KeepInSectionBreakOff() override { return CalcOK; }
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override;
    // The element's corner of a position point.
    void PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const;
    void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo) override;
    QString GetObjName() override;
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    double GetMinTiefe() override;
    double GetMaxTiefe() override;
    bool HasPict() override { return AnyASBExist; }
    void GetSumAndMae(double& Sum, double& Mae) override;
    double GetPageBeg(qint32 Page) override;
    double GetPageEnd(qint32 Page) override;
    bool UseAbsoluteTiefenText() override;
    bool UseAngleTiefenText() override;
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    void MFrameGetUsedObjects(TKClass_IDList& IDs) override;
    // The placement's Ident becomes KLOT_EAusbau.
    void AfterInitProperties() override;

protected:
    TKClass_DrawWell() = default;
    ~TKClass_DrawWell() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
    // The project object's well calculation into the five lists (created, empty) and the layout
    // numbers; whether the object has well data. The object's version is already switched.
    virtual bool CalcWellPictures(TKClass_KolvexObject& Object, qint32 BoreHolePercent, const TWellTextParams& Text,
                                  bool HideBorehole, bool HideSpecialCasing, const std::bitset<9>& HideRT,
                                  double AngleFactor);

private:
    void FreePictures();
    // The master's page split; CalcOK when it fits.
    void CalculateWellPages();
    // The page step of the master: YWideForUse less the group's largest base y under
    // MoveNullBase.
    qint32 PageStep();
    void DrawTexts(IKolvexWellCanvas& Canvas, bool ToScreen, const TLayout& Layout, double PageBegin,
                   double PageEnd);
    void DrawWellFaks(TKolvexDC& DC, const TWO_System& World, qint32 X, qint32 Y, qint32 Width, qint32 Height);
};
