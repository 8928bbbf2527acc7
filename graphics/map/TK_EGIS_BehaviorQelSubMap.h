#pragma once

// STORED FORMAT: kept in the user's map behaviour (class XML in the per-user store). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The object maps: the folder of the maps and the shape file that maps objects to them.
class TKClass_EGIS_BehaviorQelSubMap : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_BehaviorQelSubMap, TK_Kolvex)
public:
    static constexpr quint8 PropSourceFolder = 1;
    static constexpr quint8 PropMappingShape = 2;
    static constexpr quint8 PropMappingField = 3;

    QString SourceFolder() const { return GetPVString(PropSourceFolder); }
    void SetSourceFolder(const QString& Value) { SetPVString(PropSourceFolder, Value); }
    QString MappingShape() const { return GetPVString(PropMappingShape); }
    void SetMappingShape(const QString& Value) { SetPVString(PropMappingShape, Value); }
    QString MappingField() const { return GetPVString(PropMappingField); }
    void SetMappingField(const QString& Value) { SetPVString(PropMappingField, Value); }

    // Valid unless the special function NetworkMulpa is on; then the folder must exist
    // (message 8212), the shape file must exist (3692) and a field must be named (8213).
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;
    // Message 8211 "Object maps".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 10; }

protected:
    TKClass_EGIS_BehaviorQelSubMap() = default;
    void InitProperties() override;
};

// The special function NetworkMulpa of the program configuration is switched on.
bool EGISNetworkMulpa();
