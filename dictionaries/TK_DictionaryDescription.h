#pragma once

// STORED FORMAT: the description is sub-object 1 of every dictionary file. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <bitset>

// A set of whole characters: the delimiters of coded text. Characters up to U+00FF are kept in
// a bit table, the few others in a text.
class TDictionaryCharSet {
public:
    bool Contains(QChar c) const
    {
        return c.unicode() < 256 ? FLatin.test(c.unicode()) : FOthers.contains(c);
    }
    void Insert(QChar c);
    void Clear();
    bool IsEmpty() const { return Count() == 0; }
    qsizetype Count() const { return qsizetype(FLatin.count()) + FOthers.size(); }
    bool operator==(const TDictionaryCharSet& other) const = default;

private:
    std::bitset<256> FLatin;
    QString FOthers;   // each character once
};

// The description of a dictionary: its descriptor (the key by which fields, object types and
// files refer to it, and the name of its file), its display name, options, default language and
// delimiter characters, with the delimiter sets derived from them. Class id 879.
class TKClass_DictionaryDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryDescription, TK_Kolvex)
public:
    static constexpr quint8 PropDescriptor = 1;
    static constexpr quint8 PropDisplayName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 PropLanguageID = 4;
    static constexpr quint8 PropDelimiters = 5;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    // The option bits of DictionaryOptions.h.
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    // The default language: a translation type id.
    quint16 LanguageID() const { return GetPVWord16(PropLanguageID); }
    void SetLanguageID(quint16 value) { SetPVWord16(PropLanguageID, value); }
    // Changing the delimiters alone does not rebuild the delimiter sets (PrepareDelimiters).
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    void SetDelimiters(const QString& value) { SetPVString(PropDelimiters, value); }

    // Option bit 3 clear; setting writes bit 3 as the negation.
    bool AllowCodeChange() const;
    void SetAllowCodeChange(bool value);
    bool IsSEP3() const;
    bool IsKA4() const;
    bool UseExtIntCodes() const;
    bool AllowConcatCode() const;
    bool UseRecode() const;
    bool AllowKlartext() const;

    // The customer map-grid dictionary "WTDGK5" (any case), whose codes may contain inner blanks.
    bool FESK_IsDGK5() const;
    // A dictionary that exists only in memory: the descriptor begins with "%IMD", or is
    // "$GEGTYPE" or "$GEGBEHA" (all without regard to case).
    bool IsInMem() const;

    // Rebuilds the delimiter sets from Delimiters and option bit 8. Runs after creation and
    // loading, and after a dictionary of the previous version has been converted.
    void PrepareDelimiters();

    // Runtime members (not stored). Dic_CutChar holds every character of Delimiters; a
    // character code 0 stands for "none".
    TDictionaryCharSet Dic_CutChar;
    QChar Dic_CutMain;
    QChar Dic_CutDef;

    void AfterInitProperties() override;

protected:
    TKClass_DictionaryDescription() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
