#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The texts of one dictionary parameter in one language. Class id 920.
class TKClass_DictionaryParamDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryParamDef, TK_Kolvex)
public:
    static constexpr quint8 PropLanguageID = 1;
    static constexpr quint8 PropContent = 2;
    static constexpr quint8 PropNorm = 3;

    quint16 LanguageID() const { return GetPVWord16(PropLanguageID); }
    void SetLanguageID(quint16 value) { SetPVWord16(PropLanguageID, value); }
    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& value) { SetPVString(PropContent, value); }
    QString Norm() const { return GetPVString(PropNorm); }
    void SetNorm(const QString& value) { SetPVString(PropNorm, value); }

    // Message 3469 "not defined"; image 190.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryParamDef() = default;
    void InitProperties() override;
};
