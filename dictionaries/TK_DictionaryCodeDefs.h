#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryCodeDef;

// The definitions of a code per language, at most one per language by convention. The default
// language is that of the enclosing dictionary (0 outside one). Class id 739.
class TKClass_DictionaryCodeDefs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeDefs, TK_Kolvex)
public:
    TKClass_DictionaryCodeDef* CodeDef(qsizetype index) const;

    // LanguageID of the enclosing dictionary's description; 0 when there is none.
    quint16 DefaultLanguageID() const;
    // The first definition of the default language; none when missing.
    TKClass_DictionaryCodeDef* DefaultCodeDef() const;
    // Adds a definition of the default language when DefaultCodeDef is missing.
    void CheckDefaultItem();
    // The first definition of the language, or none.
    TKClass_DictionaryCodeDef* FindCodeDef(quint16 languageId) const;
    // The same, adding a new definition of the language when missing.
    TKClass_DictionaryCodeDef* LanguageCodeDefNeeded(quint16 languageId);

    // Message 1795 "Languages"; image 190.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, at least 1 item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryCodeDefs() = default;
    void InitProperties() override;
};
