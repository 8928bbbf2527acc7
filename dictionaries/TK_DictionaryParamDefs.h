#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryParamDef;

// The definitions of a parameter per language; the default language is that of the enclosing
// dictionary (0 outside one). Class id 921.
class TKClass_DictionaryParamDefs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryParamDefs, TK_Kolvex)
public:
    TKClass_DictionaryParamDef* ParamDef(qsizetype index) const;

    quint16 DefaultLanguageID() const;
    TKClass_DictionaryParamDef* DefaultParamDef() const;
    void CheckDefaultItem();
    TKClass_DictionaryParamDef* FindParamDef(quint16 languageId) const;
    TKClass_DictionaryParamDef* LanguageParamDefNeeded(quint16 languageId);
    // Content or Norm of the language (0: the default definition); empty when missing.
    QString ParamContent(quint16 languageId) const;
    QString ParamNorm(quint16 languageId) const;

    // Message 1795 "Languages"; image 190.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, at least 1 item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryParamDefs() = default;
    void InitProperties() override;

private:
    TKClass_DictionaryParamDef* ParamDefOfLanguage(quint16 languageId) const;
};
