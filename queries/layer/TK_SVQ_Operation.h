#pragma once

// STORED FORMAT: the classifications, generalisations and profile types of a layer query are
// stored in every layer-query file. Property ids and types are part of it. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_IDList;

// One classification, generalisation or profile type of a layer query (class id 853): the
// layer definitions, packets or packet sequences it uses. Its kind is not stored: the nearest
// ancestor collection gives it, with its image and help topic.
class TKClass_SVQ_Operation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Operation, TK_Kolvex)
public:
    static constexpr quint8 PropOperationID = 1;
    static constexpr quint8 PropOperationName = 2;
    static constexpr quint8 ObjIDs = 3;

    quint16 OperationID() const { return GetPVWord16(PropOperationID); }
    void SetOperationID(quint16 Value) { SetPVWord16(PropOperationID, Value); }
    QString OperationName() const { return GetPVString(PropOperationName); }
    void SetOperationName(const QString& Value) { SetPVString(PropOperationName, Value); }
    // The layer-definition, packet or sequence ids; the single id 0 stands for all of them.
    TKClass_IDList* IDs() const;

    // 0 classification, 1 generalisation (inside the generalisations), 2 profile type (inside
    // the profile types).
    qint32 GetOperationType() const;
    // IDs holds one id, and it is 0.
    bool OperationID0() const;

    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // The name; 1643 when empty, then by kind 4397, 4474 or 4510 for an empty member list. Inside
    // a layer query, unless the list is the single id 0: 4395, 4475 or 4518 for an id that names
    // no layer definition, packet or sequence; a generalisation also 4495 with the name of a
    // packet sharing layer definitions with another of its packets.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // The name, or message 3321 "Selector" when empty.
    QString UserClassName() const override;
    // 329 classification, 327 generalisation, 252 profile type.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_SVQ_Operation() = default;
    void InitProperties() override;
    // 6573 classification, 6665 generalisation, 6673 profile type.
    void InitHelpClassID() override;
};
