#pragma once

// STORED FORMAT: the geothermal operations of a layer query are stored in every layer-query
// file. Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_InputProperties;
class TKClass_RangeLegendItems;

// A geothermal operation of a layer query (class id 860): a heat-extraction value per layer
// from one of three formulas, by the layer's position to the ground-water level, over the
// geothermal parameters of the layer definitions of a classification, with input parameters of
// its own and a value-range legend of the results.
class TKClass_SVQ_Geothermic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Geothermic, TK_Kolvex)
public:
    static constexpr quint8 PropGeothermicID = 1;
    static constexpr quint8 PropGeothermicName = 2;
    static constexpr quint8 PropGeothermicBasis = 3;
    static constexpr quint8 PropBasisID = 4;
    static constexpr quint8 PropExpressionWithoutWater = 5;
    static constexpr quint8 PropExpressionWithWater = 6;
    static constexpr quint8 ObjInputProperties = 7;
    static constexpr quint8 ObjLegend = 8;
    static constexpr quint8 PropExpressionUnknownWater = 9;

    quint16 GeothermicID() const { return GetPVWord16(PropGeothermicID); }
    void SetGeothermicID(quint16 Value) { SetPVWord16(PropGeothermicID, Value); }
    QString GeothermicName() const { return GetPVString(PropGeothermicName); }
    void SetGeothermicName(const QString& Value) { SetPVString(PropGeothermicName, Value); }
    // qlc_layer: BasisID names a classification, otherwise a generalisation. The editor offers
    // and checks it; the geothermal run does not consult it.
    TSVQ_CalcBasis GeothermicBasis() const { return TSVQ_CalcBasis(GetPVByte(PropGeothermicBasis)); }
    void SetGeothermicBasis(TSVQ_CalcBasis Value) { SetPVByte(PropGeothermicBasis, Value); }
    quint16 BasisID() const { return GetPVWord16(PropBasisID); }
    void SetBasisID(quint16 Value) { SetPVWord16(PropBasisID, Value); }
    // The formulas for layers above, below and at an unknown ground-water level.
    QString ExpressionWithoutWater() const { return GetPVString(PropExpressionWithoutWater); }
    void SetExpressionWithoutWater(const QString& Value) { SetPVString(PropExpressionWithoutWater, Value); }
    QString ExpressionWithWater() const { return GetPVString(PropExpressionWithWater); }
    void SetExpressionWithWater(const QString& Value) { SetPVString(PropExpressionWithWater, Value); }
    QString ExpressionUnknownWater() const { return GetPVString(PropExpressionUnknownWater); }
    void SetExpressionUnknownWater(const QString& Value) { SetPVString(PropExpressionUnknownWater, Value); }
    // The input parameters that the formulas refer to beside those of the layer definitions.
    TKClass_InputProperties* InputProperties() const;
    TKClass_RangeLegendItems* Legend() const;

    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // 1643 without name, 2257 without BasisID, 2260 when one of the three formulas is empty.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // The input parameters' topic 6713 and the legend's 6716, else the operation's.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The name, " [", the id and "]"; message 3469 "not defined" without name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 311; }

protected:
    TKClass_SVQ_Geothermic() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
