#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_IDList;

// Of which types a code (or a type) is, to which types a transition is allowed and which
// attributes apply: lists of TypeIDs of the dictionary's type parameters. Class id 924.
class TKClass_DictionaryCodeTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeTypes, TK_Kolvex)
public:
    static constexpr quint8 ObjTypes = 1;
    static constexpr quint8 ObjTransitions = 2;
    static constexpr quint8 ObjAttributes = 3;

    TKClass_IDList* GetTypes() const;
    TKClass_IDList* GetTransitions() const;
    TKClass_IDList* GetAttributes() const;
    // One of the three lists is not empty.
    bool HasTypeInfo() const;

    // Message 3469 "not defined"; image 190.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryCodeTypes() = default;
    void InitProperties() override;
};
