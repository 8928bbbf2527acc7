#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryParamDefs;

// A named parameter of a dictionary with its texts per language; names beginning with "$TR"
// carry the dictionary's translation texts. Class id 922.
class TKClass_DictionaryParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryParam, TK_Kolvex)
public:
    static constexpr quint8 PropParamName = 1;
    static constexpr quint8 ObjParamDefs = 2;

    QString ParamName() const { return GetPVString(PropParamName); }
    void SetParamName(const QString& value) { SetPVString(PropParamName, value); }
    TKClass_DictionaryParamDefs* GetParamDefs() const;

    // Content of the default definition: empty without one, and writing does nothing then.
    QString DefaultContent() const;
    void SetDefaultContent(const QString& value);
    // The name begins with "$TRNUMB" (without regard to case).
    bool IsTRNUMBVar() const;

    // The name; image 110.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // A new parameter gets its definition of the default language.
    void AfterInitProperties() override;

protected:
    TKClass_DictionaryParam() = default;
    void InitProperties() override;
};
