#pragma once

// STORED FORMAT: digitize fields are stored in map documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TStringList;

// The type of the database field a digitize field fills.
enum TFldTyp : quint8 { fld_num, fld_char };

// Which attribute of which map layer fills which database field of an object made from a
// digitized shape.
class TKClass_EGIS_DigitizeField : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_DigitizeField, TK_Kolvex)
public:
    static constexpr quint8 PropGISLayerName = 1;
    static constexpr quint8 PropGISFieldName = 2;
    static constexpr quint8 PropKolvexFieldName = 3;
    static constexpr quint8 PropKolvexFieldMacro = 4;
    static constexpr quint8 PropKolvexFieldType = 5;
    static constexpr quint8 PropPrjIDGenerator = 6;

    QString GISLayerName() const { return GetPVString(PropGISLayerName); }
    void SetGISLayerName(const QString& Value) { SetPVString(PropGISLayerName, Value); }
    QString GISFieldName() const { return GetPVString(PropGISFieldName); }
    void SetGISFieldName(const QString& Value) { SetPVString(PropGISFieldName, Value); }
    QString KolvexFieldName() const { return GetPVString(PropKolvexFieldName); }
    void SetKolvexFieldName(const QString& Value) { SetPVString(PropKolvexFieldName, Value); }
    QString KolvexFieldMacro() const { return GetPVString(PropKolvexFieldMacro); }
    void SetKolvexFieldMacro(const QString& Value) { SetPVString(PropKolvexFieldMacro, Value); }
    TFldTyp KolvexFieldType() const { return GetPVByte(PropKolvexFieldType) == fld_num ? fld_num : fld_char; }
    void SetKolvexFieldType(TFldTyp Value) { SetPVByte(PropKolvexFieldType, Value); }
    bool PrjIDGenerator() const { return GetPVBoolean(PropPrjIDGenerator); }
    void SetPrjIDGenerator(bool Value) { SetPVBoolean(PropPrjIDGenerator, Value); }

    // The display names of the layers of the map that holds the field, each with its layer
    // object; the list is cleared, and stays empty outside a map.
    void GetLayerNames(TStringList& AList) const;

    // Invalid with message 5054 when more than one field of its collection supplies the
    // project id.
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;
    // A field the user adds never supplies the project id at first.
    void AfterUserAddCollectionItem() override;
    void AfterUserDuplicateCollectionItem() override;
    // "layer.field --> dbfield" when all three are set, else message 6513 "Classification".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 63; }

protected:
    TKClass_EGIS_DigitizeField() = default;
    void InitProperties() override;
};
