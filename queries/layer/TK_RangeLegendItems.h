#pragma once

// STORED FORMAT: range legends are stored with the geothermal operations of every layer-query
// file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

class TKClass_GraphicSign;
class TKClass_RangeLegendItem;

// A value-range legend (class id 871): range items in significant order. It is the legend that
// the geothermal assessments look values up in.
class TKClass_RangeLegendItems : public TK_Kolvex, public IKolvexGeothermicLegend {
    TK_DECLARE_CLASS(TKClass_RangeLegendItems, TK_Kolvex)
public:
    TKClass_RangeLegendItem* LegendItem(qsizetype Index) const;
    TKClass_RangeLegendItem* AddLegendItem();

    // The first item in collection order whose bounds admit the value; none when none does.
    TKClass_RangeLegendItem* FindLegendItem(double Value) const;
    // The fill sign of that item; none without one.
    TKClass_GraphicSign* FindLegendSign(double Value) const;
    // The sort id of that item.
    bool FindLegendItem(double Value, qint32& SortID) const override;

    // Range items as items, order significant.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 1335 "Legend".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 186; }

protected:
    TKClass_RangeLegendItems() = default;
    void InitProperties() override;
};
