#pragma once

// STORED FORMAT: the parameter set of a data-sequence element. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_DataSeqDrawSeries;
class TKClass_DataSeqLayout;
class TKClass_DataSeqSeries;
class TKClass_DataSeqSeriesOptions;
class TKClass_DepthAxis;
class TKClass_ValueAxis;
class TKClass_ValueAxisParams;
struct TKLPG_ESondiDP;

// The complete parameter set of one data-sequence element (class id 134): the series with
// their options, the value axis, the depth axis and the layout. There is no child 1.
class TKClass_DataSeq : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeq, TK_Kolvex)
public:
    static constexpr quint8 ObjDrawSeries = 2;
    static constexpr quint8 ObjParameterAchse = 3;
    static constexpr quint8 ObjTiefenAchse = 4;
    static constexpr quint8 ObjLayout = 5;

    TKClass_DataSeqDrawSeries* DrawSeries() const;
    TKClass_ValueAxis* ParameterAchse() const;
    TKClass_DepthAxis* TiefenAchse() const;
    TKClass_DataSeqLayout* Layout() const;
    // The series collection of DrawSeries.
    TKClass_DataSeqSeries* Serien() const;
    // The options of all series (of DrawSeries).
    TKClass_DataSeqSeriesOptions* SeriesOptions() const;

    // Every series' axis becomes a copy of the given axis parameters.
    void ParamAxisChange(const TKClass_ValueAxisParams* masterParams);

    // Loads the sign libraries of the series' curve fills and of the background fill and the
    // symbol libraries of the series' symbols into the program's registries (failures ignored,
    // loaded ones skipped). A non-empty ChangeZOZAVAD first becomes the sign table of every
    // fill.
    void LoadSgnSymTabs(const QString& ChangeZOZAVAD);
    // Takes over the data-sequence record of the previous major version: one series with the
    // record's parameter, drawing and links, the value and depth axes, grid, background and
    // heading. The old scale pair, the centring flag and the spare bytes are not used.
    void CONV3TO5(const TKLPG_ESondiDP& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }
    quint16 ClassChangeMsg() const override { return 203; }
    // Inside a graphic document first the depth and length scale of the nearest ancestor that
    // has one, then the series, the value axis, the depth axis and the layout.
    void TreeViewUI_CreateChildNodes() override;
    // The value labels' font gets TextAlign 14, the depth labels' font 10; while the value axis
    // shares its scale, every series takes a copy of it.
    void AfterInitProperties() override;

protected:
    TKClass_DataSeq() = default;
    // The value labels' font TextAlign 14, the depth labels' font 10.
    void SetLabelAlignments();
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The data sequence a part belongs to: the object itself or its nearest ancestor of the class;
// none outside one.
const TKClass_DataSeq* DataSeqOf(const TK_Kolvex* part);
