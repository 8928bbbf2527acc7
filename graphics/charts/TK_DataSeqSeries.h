#pragma once

// STORED FORMAT: the series of a data sequence. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_DataSeqSerie.h"

class TStringList;

// The series of a data sequence (class id 132); never empty once created or loaded.
class TKClass_DataSeqSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSeries, TK_Kolvex)
public:
    TKClass_DataSeqSerie* Serie(qsizetype index) const;

    // Every series' axis becomes a copy of the master parameters.
    void ParamAxisChange(const TKClass_ValueAxisParams* MasterParams);
    // The series whose object data's last picture lies deepest (LG above 0; the first on a tie)
    // and that picture list; none and none when no picture lies below 0.
    TKClass_DataSeqSerie* GetMasterSerie(TSVO_DataSeqPics*& MasterPics) const;
    TKClass_DataSeqSerie* GetMasterSerie() const;
    // MinSonValue and MaxSonValue over all series with pictures; 0 and 0 without any.
    void CalcMinMaxValues();
    // The elevation of the first object of the first series that has objects; 0.
    double FirstSeriesElevation() const;
    // Every object's pictures are shifted by MaxElevation less its elevation.
    void CalcElevations(double MaxElevation);
    // Stacks the values of the series depth by depth along the first series with pictures:
    // each series then shows its share drawn from 0 (the master the sum, or 100 with
    // Stapel100). A depth where some series has no picture is dropped. Where the master's value
    // is not valid the others keep the proportions of the last valid master depth (100 and 0
    // before the first).
    void CalcStapel(bool Stapel100);
    // Some series uses a chart legend of that chart name (ignoring case).
    bool IsLinkedTo(const QString& ALinkToName) const;
    void ClearSeriesPictures();
    // Every series draws a table (true without series).
    bool AllSeriesAsTabelle() const;
    // Some series draws a mini table.
    bool HasGraphWithTab() const;
    // The largest text widths over all series.
    void GetMaxTxtLen(const TWO_System& World, qint32& Einzelwerte, qint32& Ausreisser) const;
    // Some series' pre-selection has quick-view selectors (collected into List; without one the
    // first answers).
    bool HasQVSelectors(TStringList* List) const;
    // Every pre-selection takes the selector's value; true when some had that selector.
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    // The depth range of the loaded values of every series' first object; +1.7e38 and -1.7e38
    // without values.
    void CalculateMinMaxDepth(double& MinDepth, double& MaxDepth) const;
    // Some parameter comes from measurements.
    bool HasMeasurementSerie() const;
    // Some series shows all objects of a multi-object frame (MFrameObjIndex 0).
    bool HasAllMFrameSeries() const;

    // Run time: the value range of all series, 0 after creation.
    double MinSonValue = 0.0;
    double MaxSonValue = 0.0;

    // "Series definitions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, items of TKClass_DataSeqSerie, change 203, hint 3101 "Doubleclick on a serie
    // to edit properties", at least one item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // New series go first while the series are stacked.
    bool ListViewUI_AddFirst() const override;
    // An empty list gets one new series; the series are numbered 1, 2, 3 ... in list order.
    void AfterInitProperties() override;

protected:
    TKClass_DataSeqSeries() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The options shared by all series of a data sequence (class id 140).
class TKClass_DataSeqSeriesOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSeriesOptions, TK_Kolvex)
public:
    static constexpr quint8 PropArangeHorizontal = 1;
    static constexpr quint8 PropDrawEmptySeries = 2;
    static constexpr quint8 PropDrawStapel = 3;
    static constexpr quint8 PropStapel100 = 4;
    static constexpr quint8 PropAutoHorizontalWide = 5;
    static constexpr quint8 PropUserHorizontalWide = 6;
    static constexpr quint8 PropAutoHorizontalDistance = 7;
    static constexpr quint8 PropUserHorizontalDistance = 8;
    static constexpr quint8 PropParameterAxisEachSerie = 9;

    // Series side by side in tracks of their own (else overlaid).
    bool ArangeHorizontal() const { return GetPVBoolean(PropArangeHorizontal); }
    void SetArangeHorizontal(bool value) { SetPVBoolean(PropArangeHorizontal, value); }
    // Tracks of series without data are kept; true.
    bool DrawEmptySeries() const { return GetPVBoolean(PropDrawEmptySeries); }
    void SetDrawEmptySeries(bool value) { SetPVBoolean(PropDrawEmptySeries, value); }
    bool DrawStapel() const { return GetPVBoolean(PropDrawStapel); }
    void SetDrawStapel(bool value) { SetPVBoolean(PropDrawStapel, value); }
    bool Stapel100() const { return GetPVBoolean(PropStapel100); }
    void SetStapel100(bool value) { SetPVBoolean(PropStapel100, value); }
    // Track width automatic (true), else 400.
    bool AutoHorizontalWide() const { return GetPVBoolean(PropAutoHorizontalWide); }
    void SetAutoHorizontalWide(bool value) { SetPVBoolean(PropAutoHorizontalWide, value); }
    qint16 UserHorizontalWide() const { return GetPVInt16(PropUserHorizontalWide); }
    void SetUserHorizontalWide(qint16 value) { SetPVInt16(PropUserHorizontalWide, value); }
    // Distance between tracks automatic (true), else 100.
    bool AutoHorizontalDistance() const { return GetPVBoolean(PropAutoHorizontalDistance); }
    void SetAutoHorizontalDistance(bool value) { SetPVBoolean(PropAutoHorizontalDistance, value); }
    qint16 UserHorizontalDistance() const { return GetPVInt16(PropUserHorizontalDistance); }
    void SetUserHorizontalDistance(qint16 value) { SetPVInt16(PropUserHorizontalDistance, value); }
    // One value axis per series.
    bool ParameterAxisEachSerie() const { return GetPVBoolean(PropParameterAxisEachSerie); }
    void SetParameterAxisEachSerie(bool value) { SetPVBoolean(PropParameterAxisEachSerie, value); }

protected:
    TKClass_DataSeqSeriesOptions() = default;
    void InitProperties() override;
};

// Further options of the series (class id 252).
class TKClass_DataSeqSeriesExtOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSeriesExtOptions, TK_Kolvex)
public:
    static constexpr quint8 PropCutCurve = 1;
    static constexpr quint8 PropCutCurveDistance = 2;
    static constexpr quint8 PropOriginalDrawOrder = 3;

    bool CutCurve() const { return GetPVBoolean(PropCutCurve); }
    void SetCutCurve(bool value) { SetPVBoolean(PropCutCurve, value); }
    // 1.
    double CutCurveDistance() const { return GetPVReal(PropCutCurveDistance); }
    void SetCutCurveDistance(double value) { SetPVReal(PropCutCurveDistance, value); }
    bool OriginalDrawOrder() const { return GetPVBoolean(PropOriginalDrawOrder); }
    void SetOriginalDrawOrder(bool value) { SetPVBoolean(PropOriginalDrawOrder, value); }

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 27; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_DataSeqSeriesExtOptions() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The series with their options (class id 232).
class TKClass_DataSeqDrawSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqDrawSeries, TK_Kolvex)
public:
    static constexpr quint8 ObjSeries = 1;
    static constexpr quint8 ObjSeriesOptions = 2;
    static constexpr quint8 ObjSeriesExtOptions = 3;

    TKClass_DataSeqSeries* Series() const;
    TKClass_DataSeqSeriesOptions* SeriesOptions() const;
    TKClass_DataSeqSeriesExtOptions* SeriesExtOptions() const;

    // Message 1746 "Series".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 8; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_DataSeqDrawSeries() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
