#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryCodeTypes;

// One code type of a dictionary. Class id 925.
class TKClass_DictionaryTypeParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryTypeParam, TK_Kolvex)
public:
    static constexpr quint8 PropTypeID = 1;
    static constexpr quint8 PropTypeName = 2;
    static constexpr quint8 PropTypeOption = 3;
    static constexpr quint8 ObjTypeTypes = 4;

    quint32 TypeID() const { return GetPVWord32(PropTypeID); }
    void SetTypeID(quint32 value) { SetPVWord32(PropTypeID, value); }
    QString TypeName() const { return GetPVString(PropTypeName); }
    void SetTypeName(const QString& value) { SetPVString(PropTypeName, value); }
    quint32 TypeOption() const { return GetPVWord32(PropTypeOption); }
    void SetTypeOption(quint32 value) { SetPVWord32(PropTypeOption, value); }
    // The types, transitions and attributes of the type itself.
    TKClass_DictionaryCodeTypes* GetTypeTypes() const;

    // TypeName, or message 1778 "Code" when empty; image 110.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryTypeParam() = default;
    void InitProperties() override;
};
