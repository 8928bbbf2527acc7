#pragma once

// STORED FORMAT: the series of a data sequence. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DataSeqGraphic;
class TKClass_DataSeqParam;
class TKClass_LegendMacros;
class TKClass_ValueAxisParams;

// The kinds of series; every stored series is a normal one.
enum TDataSeqSerieType : quint8 {
    dsst_normal,
    dsst_statistic,
};

// One series of a data sequence (class id 131): its parameter, drawing, own value axis, caption
// and legend texts. The values loaded for each object and the pictures made from them come with
// the element's calculation.
class TKClass_DataSeqSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSerie, TK_Kolvex)
public:
    static constexpr quint8 ObjParamDef = 1;
    static constexpr quint8 ObjGraphic = 2;
    static constexpr quint8 ObjParamAxisSerie = 3;
    static constexpr quint8 PropUserCaption = 4;
    static constexpr quint8 ObjLegendMacros = 5;

    TKClass_DataSeqParam* ParamDef() const;
    TKClass_DataSeqGraphic* Graphic() const;
    TKClass_ValueAxisParams* ParamAxisSerie() const;
    // Replaces the parameter name in captions.
    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TKClass_LegendMacros* LegendMacros() const;
    // MFrameObjIndex of the parameter.
    qint32 MFrameObjIndex() const;
    // dsst_normal for every series; no type is stored.
    TDataSeqSerieType SerieType() const { return dsst_normal; }

    // The parameter name, or "(Automatic)" (message 1038) when it is empty; then " (" caption
    // ")" when a caption is set.
    QString UserClassName() const override;
    // By the drawing type: curve 65, bar 315, table 64, symbols 314, curve and symbols 312.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // Series are compared by their display name.
    bool CollectionCompareItemID(QString& id) const override;
    // The parameter; the series' value axis unless the data sequence's value axis shares its
    // scale; the drawing; the legend texts.
    void TreeViewUI_CreateChildNodes() override;
    // When the data sequence's value axis shares its scale, the new series takes a copy of it.
    void AfterAddCollectionItem() override;

protected:
    TKClass_DataSeqSerie() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The series of a data sequence (class id 132); never empty once created or loaded.
class TKClass_DataSeqSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqSeries, TK_Kolvex)
public:
    TKClass_DataSeqSerie* Serie(qsizetype index) const;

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
