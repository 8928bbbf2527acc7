#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryParam;

// The parameters of a dictionary. Class id 923.
class TKClass_DictionaryParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryParams, TK_Kolvex)
public:
    TKClass_DictionaryParam* Param(qsizetype index) const;
    // The first parameter of the name, without regard to the case of the letters a to z; none
    // when missing.
    TKClass_DictionaryParam* FindParam(const QString& paramName) const;
    // Content or Norm of that parameter in the language (0: its default definition); empty when
    // the parameter or the definition is missing.
    QString GetParamContent(const QString& paramName, quint16 languageId) const;
    QString GetParamNorm(const QString& paramName, quint16 languageId) const;

    // Message 4071 "List of codes"; image 132.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, at least 1 item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryParams() = default;
    void InitProperties() override;
};
