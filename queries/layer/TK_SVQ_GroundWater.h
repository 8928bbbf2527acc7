#pragma once

// STORED FORMAT: the ground-water rule is stored inside every layer definition and packet
// sequence of a layer-query file. Property ids, types and defaults are part of it. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

// The ground-water levels of an object, as depths in metres below its top.
struct TSVQ_GroundWaterLevels {
    QList<double> Measured;   // levels encountered while drilling
    QList<double> Static;     // static (rest) levels

    // The level layer queries compare with: the highest (shallowest) measured level, else the
    // highest static level; false when the object has neither.
    bool HighestLevel(double& Level) const;
};

// Where a layer or sequence must lie relative to the ground-water level (class id 759).
class TKClass_SVQ_GroundWater : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_GroundWater, TK_Kolvex)
public:
    static constexpr quint8 PropLayerWasser = 1;

    TSVQ_GrundWasser LayerWasser() const { return TSVQ_GrundWasser(GetPVByte(PropLayerWasser)); }
    void SetLayerWasser(TSVQ_GrundWasser Value) { SetPVByte(PropLayerWasser, Value); }

    // Message 1068 "Groundwater".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 79; }

protected:
    TKClass_SVQ_GroundWater() = default;
    void InitProperties() override;
    // By its owner: a layer definition's or a sequence's topic.
    void InitHelpClassID() override;
};
