#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryCodeSign;
class TKClass_DictionaryCodeGraphic;
class TKClass_DictionaryCodeGrammar;

// The stored class id of the typed input parameter: below it a code definition shows no sign.
constexpr quint16 InputPropertyClassID = 864;

// The texts and settings of one code in one language. Class id 738.
class TKClass_DictionaryCodeDef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCodeDef, TK_Kolvex)
public:
    static constexpr quint8 PropLanguageID = 1;
    static constexpr quint8 PropLong = 2;
    static constexpr quint8 PropNorm = 3;
    static constexpr quint8 ObjSign = 4;
    static constexpr quint8 ObjGraphic = 5;
    static constexpr quint8 ObjGrammar = 6;

    // The translation type id of the language.
    quint16 LanguageID() const { return GetPVWord16(PropLanguageID); }
    void SetLanguageID(quint16 value) { SetPVWord16(PropLanguageID, value); }
    // The long text: what the code means.
    QString Long() const { return GetPVString(PropLong); }
    void SetLong(const QString& value) { SetPVString(PropLong, value); }
    // The norm text: the short standard text of the code.
    QString Norm() const { return GetPVString(PropNorm); }
    void SetNorm(const QString& value) { SetPVString(PropNorm, value); }
    TKClass_DictionaryCodeSign* GetSign() const;
    TKClass_DictionaryCodeGraphic* GetGraphic() const;
    TKClass_DictionaryCodeGrammar* GetGrammar() const;

    // The sign table of the language (translation type LanguageID); empty when it has none.
    QString SignTable() const;
    // SignTable, after asking the sign registry to load that library (failures raise).
    QString SignTableNeeded() const;

    // Unpacks a sign definition of the previous version (TWBO_SignDef) into Norm, Sign, Graphic
    // and Grammar; the language and the code-wide parts are the caller's. Other sources change
    // nothing.
    void ConvertFromObject(TKBaseObject* source) override;

    // The name of the language; message 3469 "not defined" for language 0 or an unknown one.
    QString UserClassName() const override;
    // Image 190.
    qint32 ClassImageIndex() const override;
    // The sign as child node, except below a typed input parameter.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_DictionaryCodeDef() = default;
    void InitProperties() override;
};
