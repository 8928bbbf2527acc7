#pragma once

// STORED FORMAT: the parameters of site plans and the overview's scale setting, stored in plans
// and layouts of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_QVConfigs.h"

#include <QtCore/QList>

class TKClass_SiteplanCalculationOptions;

// Where and how large a site plan is drawn (class id 298): scale, central meridian, rounded plan
// limits, paper position and size, coordinate options and the label placement options; from
// them the final plan frame (the world rectangle the plan shows) and, with the size on paper,
// the scale.
class TKClass_SitePlanParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanParams, TK_Kolvex)
public:
    static constexpr quint8 PropScale = 1;
    static constexpr quint8 PropMeridian = 2;
    static constexpr quint8 PropRoundCorners = 3;
    static constexpr quint8 PropRoundStep = 4;
    static constexpr quint8 PropSouthernHemisphere = 5;
    static constexpr quint8 PropLabelsOutside = 6;
    static constexpr quint8 PropLabelsOverlap = 7;
    static constexpr quint8 PropMaxTagLength = 8;
    static constexpr quint8 PropTagToCentre = 9;
    static constexpr quint8 PropPaperX = 10;
    static constexpr quint8 PropPaperY = 11;
    static constexpr quint8 PropAutoPageLayout = 12;
    static constexpr quint8 PropOldFlag = 13;
    static constexpr quint8 PropLabelsToTagLine = 14;
    static constexpr quint8 PropMinX = 15;
    static constexpr quint8 PropMaxX = 16;
    static constexpr quint8 PropMinY = 17;
    static constexpr quint8 PropMaxY = 18;
    static constexpr quint8 PropCoordFactor = 19;
    static constexpr quint8 PropSizeOnPaper = 20;
    static constexpr quint8 PropPaperWidth = 21;
    static constexpr quint8 PropPaperHeight = 22;
    static constexpr quint8 PropAutoLimits = 23;
    static constexpr quint8 PropScaleSteps = 24;
    static constexpr quint8 PropXField = 25;
    static constexpr quint8 PropYField = 26;

    // The grid fit gives up when its widening factor reaches this; the plain case is used then.
    static constexpr double GridFitWideningCap = 100.0;

    double Scale() const { return GetPVReal(PropScale); }
    void SetScale(double value) { SetPVReal(PropScale, value); }
    double Meridian() const { return GetPVReal(PropMeridian); }
    void SetMeridian(double value) { SetPVReal(PropMeridian, value); }
    bool RoundCorners() const { return GetPVBoolean(PropRoundCorners); }
    void SetRoundCorners(bool value) { SetPVBoolean(PropRoundCorners, value); }
    double RoundStep() const { return GetPVReal(PropRoundStep); }
    void SetRoundStep(double value) { SetPVReal(PropRoundStep, value); }
    bool SouthernHemisphere() const { return GetPVBoolean(PropSouthernHemisphere); }
    void SetSouthernHemisphere(bool value) { SetPVBoolean(PropSouthernHemisphere, value); }
    bool LabelsOutside() const { return GetPVBoolean(PropLabelsOutside); }
    void SetLabelsOutside(bool value) { SetPVBoolean(PropLabelsOutside, value); }
    bool LabelsOverlap() const { return GetPVBoolean(PropLabelsOverlap); }
    void SetLabelsOverlap(bool value) { SetPVBoolean(PropLabelsOverlap, value); }
    // Millimetres.
    quint16 MaxTagLength() const { return GetPVWord16(PropMaxTagLength); }
    void SetMaxTagLength(quint16 value) { SetPVWord16(PropMaxTagLength, value); }
    bool TagToCentre() const { return GetPVBoolean(PropTagToCentre); }
    void SetTagToCentre(bool value) { SetPVBoolean(PropTagToCentre, value); }
    qint32 PaperX() const { return GetPVInt32(PropPaperX); }
    void SetPaperX(qint32 value) { SetPVInt32(PropPaperX, value); }
    qint32 PaperY() const { return GetPVInt32(PropPaperY); }
    void SetPaperY(qint32 value) { SetPVInt32(PropPaperY, value); }
    bool AutoPageLayout() const { return GetPVBoolean(PropAutoPageLayout); }
    void SetAutoPageLayout(bool value) { SetPVBoolean(PropAutoPageLayout, value); }
    bool LabelsToTagLine() const { return GetPVBoolean(PropLabelsToTagLine); }
    void SetLabelsToTagLine(bool value) { SetPVBoolean(PropLabelsToTagLine, value); }
    double MinX() const { return GetPVReal(PropMinX); }
    void SetMinX(double value) { SetPVReal(PropMinX, value); }
    double MaxX() const { return GetPVReal(PropMaxX); }
    void SetMaxX(double value) { SetPVReal(PropMaxX, value); }
    double MinY() const { return GetPVReal(PropMinY); }
    void SetMinY(double value) { SetPVReal(PropMinY, value); }
    double MaxY() const { return GetPVReal(PropMaxY); }
    void SetMaxY(double value) { SetPVReal(PropMaxY, value); }
    // Sets the four plan limits.
    void SetLimits(double AMinX, double AMaxX, double AMinY, double AMaxY);
    double CoordFactor() const { return GetPVReal(PropCoordFactor); }
    void SetCoordFactor(double value) { SetPVReal(PropCoordFactor, value); }
    bool SizeOnPaper() const { return GetPVBoolean(PropSizeOnPaper); }
    void SetSizeOnPaper(bool value) { SetPVBoolean(PropSizeOnPaper, value); }
    qint32 PaperWidth() const { return GetPVInt32(PropPaperWidth); }
    void SetPaperWidth(qint32 value) { SetPVInt32(PropPaperWidth, value); }
    qint32 PaperHeight() const { return GetPVInt32(PropPaperHeight); }
    void SetPaperHeight(qint32 value) { SetPVInt32(PropPaperHeight, value); }
    bool AutoLimits() const { return GetPVBoolean(PropAutoLimits); }
    void SetAutoLimits(bool value) { SetPVBoolean(PropAutoLimits, value); }
    QString ScaleSteps() const { return GetPVString(PropScaleSteps); }
    void SetScaleSteps(const QString& value) { SetPVString(PropScaleSteps, value); }
    QString XField() const { return GetPVString(PropXField); }
    void SetXField(const QString& value) { SetPVString(PropXField, value); }
    QString YField() const { return GetPVString(PropYField); }
    void SetYField(const QString& value) { SetPVString(PropYField, value); }

    // ---- Run time ----
    // The tree node of the label placement options; its parent link points here.
    TKOwned<TKClass_SiteplanCalculationOptions> SiteplanCalculationOptions;
    // The final plan frame (x is R, y is H).
    double FinalMinR = 0.0;
    double FinalMaxR = 0.0;
    double FinalMinH = 0.0;
    double FinalMaxH = 0.0;
    // The last frame fitted to the grid and its grid step in world units.
    double FitFinalMinR = 0.0;
    double FitFinalMaxR = 0.0;
    double FitFinalMinH = 0.0;
    double FitFinalMaxH = 0.0;
    double FitStepWide = 0.0;
    // The final frame came from the grid fit.
    bool FinalValuesFited = false;
    // The layout overview has set the scale, or the start point.
    bool QVScaleSetting = false;
    bool QVStartSetting = false;

    // CalculateAutoScale, then CalculateFinalFrame.
    void FrameChanged();
    // The final values; with the size on paper the scale of the final frame.
    void CalculateAutoScale();
    // The final values; with the size on paper the final frame widened about its centre to the
    // paper's aspect ratio.
    void CalculateFinalFrame();
    // The final frame: fitted to whole grid cells (automatic limits and size on paper), else the
    // limits, rounded outward to the step when rounding is on.
    void CalcFinalValues();
    // The scale at which the frame fills the paper size, raised to the next value of the scale
    // steps (integers separated by ","; other tokens are skipped).
    double CalcScaleFromExtent(double AMaxY, double AMinY, double AMaxX, double AMinX) const;
    // The scale set by the layout overview: false (nothing changed) for a value not above 0.
    bool SetQVCMapScale(double Value);
    // The start point set by the layout overview: the final frame moved, size unchanged.
    void SetQVCMapStart(double AMinY, double AMinX);

    // The scale steps as read: integers separated by ","; tokens that are not integers are
    // skipped.
    QList<qint64> ScaleStepValues() const;

    // Message 1120 "Scale", " / ", message 1256 "Position".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The label placement options, the only child node.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SitePlanParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // The plain case: the limits, rounded outward to the step when rounding is on.
    void CalcPlainFinalValues();
    // The grid fit; false when the plain case is to be used.
    bool CalcGridFitValues();
    // One fitting step of the grid fit over the current final frame; the grid step in Step.
    bool FitToGrid(double CellSize, qint32 DivisionsX, qint32 DivisionsY, double& Step);
};

// The tree node under which the label placement options of its parent parameters are edited
// (class id 990). No properties.
class TKClass_SiteplanCalculationOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SiteplanCalculationOptions, TK_Kolvex)
public:
    // The parameters it belongs to, or none.
    TKClass_SitePlanParams* Params() const;

    // Message 1469 "Processing options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_SiteplanCalculationOptions() = default;
};

// The scale and start point the layout overview imposes on a master site plan (class id 1076).
class TKClass_QVC_SiteplanScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_SiteplanScale, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropScale = 1;
    static constexpr quint8 PropMinX = 2;
    static constexpr quint8 PropMinY = 3;

    double Scale() const { return GetPVReal(PropScale); }
    void SetScale(double value) { SetPVReal(PropScale, value); }
    double MinX() const { return GetPVReal(PropMinX); }
    void SetMinX(double value) { SetPVReal(PropMinX, value); }
    double MinY() const { return GetPVReal(PropMinY); }
    void SetMinY(double value) { SetPVReal(PropMinY, value); }

    // ---- Run time ----
    // The grid step the plan handed over.
    double StartStep = 0.0;

    // Writes the start step, the start point and the scale.
    void SetParams(double AStartStep, double AMinY, double AMinX, double AScale);

    // Message 1120 "Scale".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }
    quint16 ClassChangeMsg() const override { return 244; }

protected:
    TKClass_QVC_SiteplanScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
