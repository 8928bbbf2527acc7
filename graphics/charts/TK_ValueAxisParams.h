#pragma once

// STORED FORMAT: value-axis parameters are stored in every data sequence and chart. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QFlags>
#include <QtCore/QString>

#include <vector>

class TKClass_AngleParam;
class TKClass_ExtValueAxisRange;
class TKClass_PolyPoints;
class TKClass_Table;
class TSummaryStatisticResults;

// The drawing options a chart passes to its axis drawing, as bits of an option word. Without
// any of the first three the axis is the bottom x axis.
enum Tvap_DrawOption : quint8 {
    vapdo_AsLeftYAxis = 1,
    vapdo_AsRightYAxis = 2,
    vapdo_AsTopXAxis = 4,
    vapdo_Outerticks = 8,
    vapdo_Innerticks = 16,
    vapdo_WithoutLabels = 32,
    vapdo_DrawNullMainInnerTick = 64,
};
Q_DECLARE_FLAGS(Tvap_DrawOptions, Tvap_DrawOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(Tvap_DrawOptions)

// A decimal digit position -37..37: 2 rounds to hundreds, -2 to hundredths.
using TRoundToRange = qint32;

// One label of a category axis: its position as the caller gives it (the charts keep it
// normalised, 0 to 1) and its caption.
struct TCategorieLabel {
    double LabelPosition = 0.0;
    QString LabelCaption;
};

// The labels of a category axis, in the order added.
class TCategorieLabels {
public:
    void AddLabel(double Position, const QString& Caption);
    qsizetype Count() const { return qsizetype(FLabels.size()); }
    // The label at the index (0 to Count - 1).
    TCategorieLabel& At(qsizetype Index) { return FLabels.at(std::size_t(Index)); }
    const TCategorieLabel& At(qsizetype Index) const { return FLabels.at(std::size_t(Index)); }
    void Clear() { FLabels.clear(); }

private:
    std::vector<TCategorieLabel> FLabels;
};

// The scale of one value axis (class id 123): the range shown (the data's or one the user
// typed), its division (a fixed step or a number of main intervals), linear or logarithmic,
// mirrored, the widening and rounding of an automatic range and the label format. Every chart
// and data sequence converts its values into fractions of the axis length (0 at the axis start,
// 1 at its end) through it, and back.
//
// Calling order: ResetGesamtMinMax, SetGesamtMinMax or AlignGesamtMinMax once per series,
// CheckGesamtMinMax, then CalculateDrawing (or CalcGraphicParams alone for the axis length), then
// the normalisation.
class TKClass_ValueAxisParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ValueAxisParams, TK_Kolvex)
public:
    static constexpr quint8 PropStep = 1;
    static constexpr quint8 PropAnzahlTeil = 2;
    static constexpr quint8 PropUserRange = 3;
    static constexpr quint8 PropUserVon = 4;
    static constexpr quint8 PropUserBis = 5;
    static constexpr quint8 PropUserAbstCMM = 6;
    static constexpr quint8 PropLogScale = 7;
    static constexpr quint8 PropSpiegel = 8;
    static constexpr quint8 PropUseAnzahlHaupt = 9;
    static constexpr quint8 PropAnzahlHaupt = 10;
    static constexpr quint8 PropDecimals = 11;
    static constexpr quint8 PropRoundAuto = 12;
    static constexpr quint8 PropRoundPercent = 13;
    static constexpr quint8 PropCutDec = 14;
    static constexpr quint8 ObjExtValueAxisRange = 15;
    static constexpr quint8 PropUseExponent = 16;
    static constexpr quint8 PropUseThousandSeparator = 17;
    static constexpr quint8 PropYDrawOffset = 18;
    static constexpr quint8 PropDrawAxis = 19;

    // Distance between main ticks; 10.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    // Sub-divisions of a main interval; 1.
    quint8 AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(quint8 value) { SetPVByte(PropAnzahlTeil, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    // The user range; 0 to 100.
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    // Axis length of one main interval; 0: the length of the element.
    qint16 UserAbstCMM() const { return GetPVInt16(PropUserAbstCMM); }
    void SetUserAbstCMM(qint16 value) { SetPVInt16(PropUserAbstCMM, value); }
    bool LogScale() const { return GetPVBoolean(PropLogScale); }
    void SetLogScale(bool value) { SetPVBoolean(PropLogScale, value); }
    bool Spiegel() const { return GetPVBoolean(PropSpiegel); }
    void SetSpiegel(bool value) { SetPVBoolean(PropSpiegel, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    // Main intervals; 2.
    quint8 AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(quint8 value) { SetPVByte(PropAnzahlHaupt, value); }
    // Label decimals; 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    // Widen and round an automatic range; true.
    bool RoundAuto() const { return GetPVBoolean(PropRoundAuto); }
    void SetRoundAuto(bool value) { SetPVBoolean(PropRoundAuto, value); }
    // Margin in per cent of the range; 5.
    quint8 RoundPercent() const { return GetPVByte(PropRoundPercent); }
    void SetRoundPercent(quint8 value) { SetPVByte(PropRoundPercent, value); }
    bool CutDec() const { return GetPVBoolean(PropCutDec); }
    void SetCutDec(bool value) { SetPVBoolean(PropCutDec, value); }
    TKClass_ExtValueAxisRange* ExtValueAxisRange() const;
    bool UseExponent() const { return GetPVBoolean(PropUseExponent); }
    void SetUseExponent(bool value) { SetPVBoolean(PropUseExponent, value); }
    bool UseThousandSeparator() const { return GetPVBoolean(PropUseThousandSeparator); }
    void SetUseThousandSeparator(bool value) { SetPVBoolean(PropUseThousandSeparator, value); }
    qint16 YDrawOffset() const { return GetPVInt16(PropYDrawOffset); }
    void SetYDrawOffset(qint16 value) { SetPVInt16(PropYDrawOffset, value); }
    // Draw the axis (on a series: a separate axis for it); true.
    bool DrawAxis() const { return GetPVBoolean(PropDrawAxis); }
    void SetDrawAxis(bool value) { SetPVBoolean(PropDrawAxis, value); }

    // Chart defaults: UserAbstCMM 0, UserRange false, UserVon 0, UserBis 100, UseAnzahlHaupt
    // true, AnzahlHaupt 3, AnzahlTeil 4.
    void PrepareForCharts();
    // An ancestor is a data-sequence series (class id 131), a time-line chart (383).
    bool IsOnDataSequenceSerie() const;
    bool IsOnTimeLineChart() const;

    // ---- Run time (not stored) ----

    // The fixed axis length in the element's layout units; -1 when not fixed.
    qint32 ActGraphicWide = -1;
    // The data range collected from all series.
    double GesamtMin = 0.0;
    double GesamtMax = 0.0;
    // The axis that is drawn.
    double StartValue = 0.0;
    double EndValue = 0.0;
    double StepValue = 0.0;
    // The power of ten values are multiplied by before their logarithm is taken; 1 on a linear
    // axis.
    double LogMulti = 1.0;
    // Tick indexes: the decades of a logarithmic axis, the multiples of the step of a fixed
    // step, the main ticks (0 to their number) of a number of intervals.
    qint32 StartCounter = 0;
    qint32 EndCounter = 0;
    TRoundToRange RoundToRange = 0;
    TCategorieLabels CategorieLabels;

    // ---- Collecting the data range ----

    // GesamtMin +1.7e38, GesamtMax -1.7e38: nothing collected.
    void ResetGesamtMinMax();
    // Widens the collected range to the series' range.
    void SetGesamtMinMax(double SeriesMin, double SeriesMax);
    // An end still at its sentinel takes the given value; then as SetGesamtMinMax.
    void AlignGesamtMinMax(double AMin, double AMax);
    // Repairs a single value (widened by a tenth) and an empty or inverted range (0..1 with
    // a number of intervals, else 0 to ten steps).
    void CheckGesamtMinMax();

    // ---- The axis ----

    // The step that divides UsedMinValue..UsedMaxValue into AnzahlHaupt intervals, rounded at
    // its leading digit, whose position goes to RoundToRange; 1 (and RoundToRange 1) when the
    // minimum lies above the maximum.
    void CalcAnzahlHauptStep(double UsedMinValue, double UsedMaxValue, double& UsedStep);
    // LogMulti and the fixed axis length ActGraphicWide; repairs a zero Step or AnzahlHaupt and
    // stores a larger Step when an automatic linear range would need more than 99 steps.
    void CalcGraphicParams(double MinSonValue, double MaxSonValue);
    // StartValue, EndValue, StepValue and the counters from the collected range, the user range
    // or the extended range, widened and rounded as the settings say.
    void CalculateDrawing();
    // Value units per unit of axis length (decades on a logarithmic axis); 1 for a length of 0
    // and instead of a scale of 0.
    double GetOutHorScale(double MinSonValue, double MaxSonValue, qint32 UsedGraphicWide) const;
    // CalculateDrawing, then the scale of StartValue..EndValue for the length 1.
    double GetOutHorScale01();

    // ---- Normalisation ----

    // The fraction of the axis of a value (6 decimals): measured from UserVon with a user range,
    // else from StartValue; -1 below the base on a logarithmic axis; 1 - f when mirrored.
    double NormiereWert(double AxisScale, double Value) const;
    // The axis value of a fraction, from the same base as NormiereWert.
    double ReNormiereWert(double AxisScale, double Value) const;
    // The same with the scale of GetOutHorScale01.
    double NormiereEinzelWert(double Value);
    double ReNormiereEinzelWert(double Value);
    // The real values of the column of every record, normalised with 6 decimals.
    void NormiereWerte(TKClass_Table* Pictures, qint32 Column);
    // Polar values: r, the normalised value of ColumnRadius, and a, the angle of the value of
    // ColumnAngle; ColumnRadius becomes r × sin(a), ColumnAngle r × cos(a), with 6 decimals.
    void NormiereKreisWerte(TKClass_Table* Pictures, qint32 ColumnRadius, qint32 ColumnAngle,
                            const TKClass_AngleParam* AAngleParam);
    // The real x (RX) or y (RY) of every point normalised; back to axis values with 4 decimals.
    void NormierePolyPointsX(TKClass_PolyPoints* PolyPoints);
    void NormierePolyPointsY(TKClass_PolyPoints* PolyPoints);
    void ReNormierePolyPointsX(TKClass_PolyPoints* PolyPoints);
    void ReNormierePolyPointsY(TKClass_PolyPoints* PolyPoints);
    // NRes_ := the normalised Res_ value of minimum, maximum, sum, mean, median, standard
    // deviation, variance, coefficient of variation and weighted average.
    void NormiereStatisticResults(TSummaryStatisticResults& StatisticResults);

    // ---- Category axes ----

    // A category axis of CatCount categories: a user range 0..CatCount + 1 (one less for each
    // end on the axis, at least 1) divided into as many intervals, linear, not mirrored, no
    // minor ticks, whole-number labels.
    void SetAxisCategories(qint32 CatCount, bool StartOnAxis, bool EndOnAxis);
    // SetAxisCategories without ends on the axis; with real distances the range runs 5 % of
    // GesamtMax beyond 0 and GesamtMax.
    void PrepareAxisCategories(qint32 CatCount, bool UseRealDistances);
    // Three labels with empty captions at the positions 0, 1 and 2.
    void ClearCategoriesLabels();

    // Message 1275 "Y-axis" as child 3 of a Schoeller chart; inside a data sequence on a series
    // 1148 "Interval" when the series are neither arranged side by side nor have an axis each,
    // off a series 1281 "Axis range (only grid)" when the series are not side by side and the
    // value axis does not share its scale; otherwise 1281 "Axis range".
    QString UserClassName() const override;
    // 52 as child 3 of a Schoeller chart or inside a time-line y axis, else 55.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 213; }
    // The extended range, only inside a time-line chart and only without a user range.
    void TreeViewUI_CreateChildNodes() override;
    // TKFrame_KDChartAxisScale inside a chart axis (349), a circle chart (1152), a Schoeller
    // chart (901) or a time-line y axis (385); on a series of a data sequence whose series are
    // not side by side TKFrame_ValueAxisRange without an axis for each series, and with one
    // TKFrame_DataSeqValueAxisEachSerie from the second series on; else the class's own.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_ValueAxisParams() = default;
    void InitProperties() override;
    // The collected range reset, no fixed length, LogMulti 1, no labels.
    void InitRuntimeFields() override;

private:
    // The step of CalcAnzahlHauptStep, 1 instead of 0.
    double nonZeroAnzahlHauptStep(double UsedMinValue, double UsedMaxValue);
};

// The frame keys of the value-axis parameters (no model of their own): the scale of a chart
// axis, the range of the value axis of a data sequence, and the range of the second and later
// series' own axes.
class TKFrame_KDChartAxisScale : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_KDChartAxisScale, TK_Kolvex)
protected:
    TKFrame_KDChartAxisScale() = default;
};

class TKFrame_ValueAxisRange : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_ValueAxisRange, TK_Kolvex)
protected:
    TKFrame_ValueAxisRange() = default;
};

class TKFrame_DataSeqValueAxisEachSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_DataSeqValueAxisEachSerie, TK_Kolvex)
protected:
    TKFrame_DataSeqValueAxisEachSerie() = default;
};
