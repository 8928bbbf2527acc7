#pragma once

// STORED FORMAT: the calculations of a layer query are stored in every layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_IDList;

// A calculation of a layer query (class id 851): a formula such as "$%MAECHT@SUM$" evaluated
// over the layers of a layer definition, the packets of a generalisation, the results of a
// geothermal operation, or several classifications at once. The engine evaluates it.
class TKClass_SVQ_Calculation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Calculation, TK_Kolvex)
public:
    static constexpr quint8 PropCalculationID = 1;
    static constexpr quint8 PropCalculationName = 2;
    static constexpr quint8 PropCalculationBasis = 3;
    static constexpr quint8 PropBasisID = 4;
    static constexpr quint8 PropGeneralID = 5;
    static constexpr quint8 PropExpression = 6;
    static constexpr quint8 ObjMultiClassification = 7;

    quint16 CalculationID() const { return GetPVWord16(PropCalculationID); }
    void SetCalculationID(quint16 Value) { SetPVWord16(PropCalculationID, Value); }
    QString CalculationName() const { return GetPVString(PropCalculationName); }
    void SetCalculationName(const QString& Value) { SetPVString(PropCalculationName, Value); }
    TSVQ_CalcBasis CalculationBasis() const { return TSVQ_CalcBasis(GetPVByte(PropCalculationBasis)); }
    void SetCalculationBasis(TSVQ_CalcBasis Value) { SetPVByte(PropCalculationBasis, Value); }
    // The layer definition, packet or geothermal operation, by basis.
    quint16 BasisID() const { return GetPVWord16(PropBasisID); }
    void SetBasisID(quint16 Value) { SetPVWord16(PropBasisID, Value); }
    // For the packet basis: the generalisation that builds the packet.
    quint16 GeneralID() const { return GetPVWord16(PropGeneralID); }
    void SetGeneralID(quint16 Value) { SetPVWord16(PropGeneralID, Value); }
    QString Expression() const { return GetPVString(PropExpression); }
    void SetExpression(const QString& Value) { SetPVString(PropExpression, Value); }
    // For the multi-classification basis: the classification ids.
    TKClass_IDList* MultiClassification() const;

    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // 1643 without name; packet basis without generalisation 4565; multi-classification basis
    // without classifications 8383 (it needs no formula); other bases without BasisID 4564 (layer
    // basis) or 4540, without formula 4541.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // The name, or message 3469 "not defined" when empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 46; }

protected:
    TKClass_SVQ_Calculation() = default;
    void InitProperties() override;
};
