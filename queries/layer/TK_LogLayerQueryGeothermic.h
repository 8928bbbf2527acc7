#pragma once

// STORED FORMAT: the geothermal display options are stored with the layer-query operations of
// borehole logs. Property ids, types and defaults are part of it. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

// How a log shows the geothermal results of a layer query (class id 869): per layer, per
// depth interval of a list of interval bottoms, or for the whole profile down to a depth, and
// which value labels them. Its depth intervals (CalcIntervalls) are a run-time list of its own,
// rebuilt by PrepareIntervalls. It is the geothermal operation that the customer assessments
// of the project database create.
class TKClass_LogLayerQueryGeothermic : public TK_Kolvex, public IKolvexGeothermicOperation {
    TK_DECLARE_CLASS(TKClass_LogLayerQueryGeothermic, TK_Kolvex)
public:
    static constexpr quint8 PropGeothermicDisplay = 1;
    static constexpr quint8 PropIntervalls = 2;
    static constexpr quint8 PropEndDepth = 3;
    static constexpr quint8 PropGeothermicText = 4;
    static constexpr quint8 PropIgnoreUnknownLayers = 5;

    TLayerQueryGeothermicDisplay GeothermicDisplay() const
    {
        return TLayerQueryGeothermicDisplay(GetPVByte(PropGeothermicDisplay));
    }
    void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Value) override { SetPVByte(PropGeothermicDisplay, Value); }
    // The interval bottoms (metres) of lqgtd_Intervalls, separated by commas.
    QString Intervalls() const { return GetPVString(PropIntervalls); }
    void SetIntervalls(const QString& Value) { SetPVString(PropIntervalls, Value); }
    // The depth (metres) of lqgtd_SingleLog.
    double EndDepth() const { return GetPVReal(PropEndDepth); }
    void SetEndDepth(double Value) { SetPVReal(PropEndDepth, Value); }
    TLayerQueryGeothermicText GeothermicText() const { return TLayerQueryGeothermicText(GetPVByte(PropGeothermicText)); }
    void SetGeothermicText(TLayerQueryGeothermicText Value) { SetPVByte(PropGeothermicText, Value); }
    // Intervals also get a value when they are not fully covered or a contributing layer has
    // none (the geothermal run).
    bool IgnoreUnknownLayers() const { return GetPVBoolean(PropIgnoreUnknownLayers); }
    void SetIgnoreUnknownLayers(bool Value) { SetPVBoolean(PropIgnoreUnknownLayers, Value); }

    // Rebuilds the intervals: for lqgtd_Intervalls those of the list (GeothermicIntervallsOfList),
    // for lqgtd_SingleLog one from 0 to EndDepth when it is above 0, for lqgtd_Layers none.
    // Whether there is at least one.
    bool PrepareIntervalls() override;
    QList<TGeothermicIntervall>& CalcIntervalls() override { return FCalcIntervalls; }
    const QList<TGeothermicIntervall>& CalcIntervalls() const { return FCalcIntervalls; }
    // Some interval has a gap not yet covered that the object's depth range overlaps.
    bool IsHelpFullObject(double From, double To) const override;
    // The interval list of lqgtd_Intervalls (SetIntervalls).
    void SetDepthList(const QString& Depths) override { SetIntervalls(Depths); }
    void ReleaseGeothermicOperation() override { Free(); }

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 311; }

protected:
    TKClass_LogLayerQueryGeothermic() = default;
    void InitProperties() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    QList<TGeothermicIntervall> FCalcIntervalls;
};
