#pragma once

// STORED FORMAT: the scale parameters are stored in every group and object frame of graphic
// documents and layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class TKClass_ScaleParams;
struct TKLPG_ScaleP;

// The unit pair of a scale. Stored as a byte.
enum TScaleUnitFactor : quint8 {
    scuf_cmcm,
    scuf_cmft,
    scuf_inft,
    scuf_mft,
};

// The "Inclination" node under the scale parameters (class id 999): no properties of its own;
// its frame edits the inclination properties of the scale parameters above it.
class TKClass_ScaleParamsAngle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ScaleParamsAngle, TK_Kolvex)
public:
    // Message 5821 "Inclination".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 399; }
    quint16 ClassChangeMsg() const override { return 207; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_ScaleParamsAngle() = default;
    void InitHelpClassID() override;

private:
    friend class TKClass_ScaleParams;   // gives AngleOptions its own help topic
};

// The vertical scale, depth range and page breaks of a group or object frame (class id 108),
// read by the column elements inside it. Its inclination settings (AngleField,
// UseAngleInGraphic, AngleNullHorizontal) are edited through the node AngleOptions.
class TKClass_ScaleParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ScaleParams, TK_Kolvex)
public:
    static constexpr quint8 PropScale = 1;
    static constexpr quint8 PropAutoScale = 2;
    static constexpr quint8 PropFitToPage = 3;
    static constexpr quint8 PropScaleField = 4;
    static constexpr quint8 PropRangeFrom = 5;
    static constexpr quint8 PropRangeTo = 6;
    static constexpr quint8 PropAutoRange = 7;
    static constexpr quint8 PropUserBreak = 8;
    static constexpr quint8 PropUserBreakBy = 9;
    static constexpr quint8 PropAutoBreak = 10;
    static constexpr quint8 PropAngleField = 11;
    static constexpr quint8 PropUseAngleInGraphic = 12;
    static constexpr quint8 PropAngleNullHorizontal = 13;
    static constexpr quint8 PropStartOnDataSequence = 14;
    static constexpr quint8 PropMoveNullBase = 15;
    static constexpr quint8 PropFactor = 16;
    static constexpr quint8 PropScaleUnitFactor = 17;

    // The scale denominator (1:Scale).
    quint32 Scale() const { return GetPVWord32(PropScale); }
    void SetScale(quint32 value) { SetPVWord32(PropScale, value); }
    bool AutoScale() const { return GetPVBoolean(PropAutoScale); }
    void SetAutoScale(bool value) { SetPVBoolean(PropAutoScale, value); }
    bool FitToPage() const { return GetPVBoolean(PropFitToPage); }
    void SetFitToPage(bool value) { SetPVBoolean(PropFitToPage, value); }
    // The general-data field of the frame object whose value becomes the scale.
    QString ScaleField() const { return GetPVString(PropScaleField); }
    void SetScaleField(const QString& value) { SetPVString(PropScaleField, value); }
    double RangeFrom() const { return GetPVReal(PropRangeFrom); }
    void SetRangeFrom(double value) { SetPVReal(PropRangeFrom, value); }
    double RangeTo() const { return GetPVReal(PropRangeTo); }
    void SetRangeTo(double value) { SetPVReal(PropRangeTo, value); }
    bool AutoRange() const { return GetPVBoolean(PropAutoRange); }
    void SetAutoRange(bool value) { SetPVBoolean(PropAutoRange, value); }
    bool UserBreak() const { return GetPVBoolean(PropUserBreak); }
    void SetUserBreak(bool value) { SetPVBoolean(PropUserBreak, value); }
    double UserBreakBy() const { return GetPVReal(PropUserBreakBy); }
    void SetUserBreakBy(double value) { SetPVReal(PropUserBreakBy, value); }
    bool AutoBreak() const { return GetPVBoolean(PropAutoBreak); }
    void SetAutoBreak(bool value) { SetPVBoolean(PropAutoBreak, value); }
    // The general-data field holding the inclination in degrees (0 to 90).
    QString AngleField() const { return GetPVString(PropAngleField); }
    void SetAngleField(const QString& value) { SetPVString(PropAngleField, value); }
    bool UseAngleInGraphic() const { return GetPVBoolean(PropUseAngleInGraphic); }
    void SetUseAngleInGraphic(bool value) { SetPVBoolean(PropUseAngleInGraphic, value); }
    bool AngleNullHorizontal() const { return GetPVBoolean(PropAngleNullHorizontal); }
    void SetAngleNullHorizontal(bool value) { SetPVBoolean(PropAngleNullHorizontal, value); }
    bool StartOnDataSequence() const { return GetPVBoolean(PropStartOnDataSequence); }
    void SetStartOnDataSequence(bool value) { SetPVBoolean(PropStartOnDataSequence, value); }
    bool MoveNullBase() const { return GetPVBoolean(PropMoveNullBase); }
    void SetMoveNullBase(bool value) { SetPVBoolean(PropMoveNullBase, value); }
    // Factor on the scale and the range end, used when UseFactor.
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double value) { SetPVReal(PropFactor, value); }
    TScaleUnitFactor ScaleUnitFactor() const;
    void SetScaleUnitFactor(TScaleUnitFactor value);

    // "cm/cm", "cm/ft", "in/ft" or "m/ft"; unknown stored values read as "cm/cm".
    static QString ScaleUnitFactorName(TScaleUnitFactor value);
    QString ScaleUnitFactorName() const { return ScaleUnitFactorName(ScaleUnitFactor()); }
    // 1.0, 0.0328084, 0.0833333 or 3.28084.
    static double ScaleUnitFactorValue(TScaleUnitFactor value);
    // Factor differs from 1 and is positive.
    bool UseFactor() const;
    // The depth length one 1/10 mm of paper shows: Scale (times Factor when UseFactor) divided
    // by the unit factor and by 10000.
    double GraphicOutScale() const;
    double RangeFinalFrom() const { return RangeFrom(); }
    // RangeTo, divided by Factor when UseFactor.
    double RangeFinalTo() const;

    // The previous major version's scale record: Scale, AutoScale, FitToPage and the range are
    // taken over, ScaleField emptied, the page breaks switched off.
    void CONV3TO5(const TKLPG_ScaleP& V3Params);
    // The previous version's 32-byte record in memory: u16 scale at 0, f64 range start at 8, f64
    // range end at 16, the bytes automatic range, automatic scale and fit to page at 24 to 26
    // (little endian; the other bytes are not read). Fewer than 32 bytes raise EStreamReadError.
    static TKLPG_ScaleP OldScaleRecord(const QByteArray& Record);

    // The inclination node, owned (run-time, not stored); its help topic is this object's.
    TKClass_ScaleParamsAngle* AngleOptions() const { return FAngleOptions.get(); }
    // The factor inclined lengths are multiplied by: the cosine of the angle from AngleField
    // when the group's scale-field check finds one below 90; 1 otherwise.
    double AngleFactor = 1.0;

    // Message 1120 "Scale".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }
    quint16 ClassChangeMsg() const override { return 206; }
    // AngleOptions as the only child node, unless a comparison is shown.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ScaleParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_ScaleParamsAngle> FAngleOptions;
};
