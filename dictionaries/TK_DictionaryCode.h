#pragma once

// STORED FORMAT: part of every dictionary file; the option word is a database format. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryCodeDefs;
class TKClass_DictionaryCodeDef;
class TKClass_DictionaryCodeTypes;
class TWBO_SignDef;

// The kind of number translation of a code: proportion (Anteil), amount (Menge) or quality.
enum TDictCodeTranslateNumberType : quint8 {
    dctnu_Empty = 0,
    dctnu_Anteil1 = 1,
    dctnu_Anteil2 = 2,
    dctnu_Menge1 = 3,
    dctnu_Menge2 = 4,
    dctnu_Qualität = 5,
    dctnu_Menge3 = 6,
};

// The bits of CodeBaseOptions, each also a boolean property of the code.
namespace CodeBaseOption {
constexpr int SyntaxColon = 0;
constexpr int SyntaxParenthesis = 1;
constexpr int RemoveSeparator = 2;
constexpr int RemoveSign = 3;
constexpr int MeasurementPoint = 4;
constexpr int WellDesignPoint = 5;
constexpr int UseCommaSeparator = 6;
constexpr int TopDepthOnly = 7;
} // namespace CodeBaseOption

// One code of a dictionary: the key users type into coded fields, with its texts, signs and
// settings per language. Class id 736.
class TKClass_DictionaryCode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryCode, TK_Kolvex)
public:
    static constexpr quint8 PropCode = 1;
    static constexpr quint8 PropCodeDB = 2;
    static constexpr quint8 PropCodeBaseOptions = 3;
    static constexpr quint8 ObjCodeDefs = 4;
    static constexpr quint8 PropTranslateNumberType = 5;
    static constexpr quint8 PropCodeGroupOptions = 6;
    static constexpr quint8 PropSymbolLogGroup = 7;
    static constexpr quint8 ObjCodeTypes = 8;

    // The code as entered: the key of the code list.
    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    // The code as written to the database (recoding).
    QString CodeDB() const { return GetPVString(PropCodeDB); }
    void SetCodeDB(const QString& value) { SetPVString(PropCodeDB, value); }
    quint32 CodeBaseOptions() const { return GetPVWord32(PropCodeBaseOptions); }
    void SetCodeBaseOptions(quint32 value) { SetPVWord32(PropCodeBaseOptions, value); }
    TKClass_DictionaryCodeDefs* GetCodeDefs() const;
    // The stored ordinal as it is.
    TDictCodeTranslateNumberType GetTranslateNumberType() const
    {
        return TDictCodeTranslateNumberType(GetPVByte(PropTranslateNumberType));
    }
    void SetTranslateNumberType(TDictCodeTranslateNumberType value) { SetPVByte(PropTranslateNumberType, value); }
    // Code group bits 0 to 5.
    quint32 CodeGroupOptions() const { return GetPVWord32(PropCodeGroupOptions); }
    void SetCodeGroupOptions(quint32 value) { SetPVWord32(PropCodeGroupOptions, value); }
    quint8 SymbolLogGroup() const { return GetPVByte(PropSymbolLogGroup); }
    void SetSymbolLogGroup(quint8 value) { SetPVByte(PropSymbolLogGroup, value); }
    TKClass_DictionaryCodeTypes* GetCodeTypes() const;

    // The bits of CodeBaseOptions.
    bool SyntaxOptionColon() const { return GetItemOption(PropCodeBaseOptions, CodeBaseOption::SyntaxColon); }
    void SetSyntaxOptionColon(bool value) { SetItemOption(PropCodeBaseOptions, CodeBaseOption::SyntaxColon, value); }
    bool SyntaxOptionParenthesis() const { return GetItemOption(PropCodeBaseOptions, CodeBaseOption::SyntaxParenthesis); }
    void SetSyntaxOptionParenthesis(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::SyntaxParenthesis, value);
    }
    bool TranslateOptionRemoveSeparator() const
    {
        return GetItemOption(PropCodeBaseOptions, CodeBaseOption::RemoveSeparator);
    }
    void SetTranslateOptionRemoveSeparator(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::RemoveSeparator, value);
    }
    // No fill sign is drawn for the code in layer pictures.
    bool GetGraphicOptionRemoveSign() const { return GetItemOption(PropCodeBaseOptions, CodeBaseOption::RemoveSign); }
    void SetGraphicOptionRemoveSign(bool value) { SetItemOption(PropCodeBaseOptions, CodeBaseOption::RemoveSign, value); }
    // The code marks a measuring point.
    bool SyntaxOptionMeasurementPoint() const
    {
        return GetItemOption(PropCodeBaseOptions, CodeBaseOption::MeasurementPoint);
    }
    void SetSyntaxOptionMeasurementPoint(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::MeasurementPoint, value);
    }
    // The code marks a well design point.
    bool SyntaxOptionWellDesignPoint() const
    {
        return GetItemOption(PropCodeBaseOptions, CodeBaseOption::WellDesignPoint);
    }
    void SetSyntaxOptionWellDesignPoint(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::WellDesignPoint, value);
    }
    bool GetTranslateOptionUseCommaSeparator() const
    {
        return GetItemOption(PropCodeBaseOptions, CodeBaseOption::UseCommaSeparator);
    }
    void SetTranslateOptionUseCommaSeparator(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::UseCommaSeparator, value);
    }
    bool TranslateOptionTopDepthOnly() const { return GetItemOption(PropCodeBaseOptions, CodeBaseOption::TopDepthOnly); }
    void SetTranslateOptionTopDepthOnly(bool value)
    {
        SetItemOption(PropCodeBaseOptions, CodeBaseOption::TopDepthOnly, value);
    }

    // Long and Norm of the default code definition: empty without one, and writing does
    // nothing then.
    QString DefaultLong() const;
    void SetDefaultLong(const QString& value);
    QString DefaultNormText() const;
    void SetDefaultNormText(const QString& value);
    // 1 to 6 for the lowest set bit 0 to 5 of CodeGroupOptions, 0 when none is set. Setting 1 to 6
    // stores a word with only that bit; any other value stores 0.
    int CodeGroupOptionType() const;
    void SetCodeGroupOptionType(int value);
    bool HasCodeGroupOption(int bit) const;
    // Consistency codes: symbol-log group 1 or 3.
    bool IsKonsistenz() const;

    // The long text in a language (0: the default language), cut before its last "[" when that
    // is not the first character, trailing blanks removed; empty without a definition.
    QString TranslationLong(quint16 languageId) const;
    // The norm text in a language; the stored text "' '" stands for a single blank.
    QString TranslationNorm(quint16 languageId) const;

    // The option word of the code tables (ObjectCodeOpt in DictionaryCodePacking.h).
    quint32 GetObjectCodeOpt() const;
    void SetObjectCodeOpt(quint32 value);

    // A new sign definition of the previous version packed from one code definition (the
    // layout of SignDefPacking); the code-wide parts only for the default language. Owned by the
    // caller; none without a definition.
    TKOwned<TWBO_SignDef> CreateSignDef(const TKClass_DictionaryCodeDef* sourceCodeDef, bool defaultLanguage) const;
    // Unpacks a sign definition into the code-wide properties and the default code definition;
    // nothing for none.
    void AssignDefaultLanguageSignDef(const TWBO_SignDef* sourceSignDef);

    // The definition of the language (0: default), or none.
    TKClass_DictionaryCodeDef* CodeDefOfLanguage(quint16 languageId) const;

    // Code and long text required; inside a dictionary neither Code nor CodeDB may contain a
    // blank (in "WTDGK5" only leading and trailing ones count).
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // The code; image 110.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The code as text: the key of sorting and of the binary searches.
    QVariant GetSortValue() const override;
    // DefaultLong.
    QString CollectionItemListBoxText() const override;
    QString ObjectPathCollectionItemIdentifier() const override;
    // The default code definition made sure of, and its sign shown (not below a typed input
    // parameter).
    void TreeViewUI_CreateChildNodes() override;
    // A new code gets its definition of the default language.
    void AfterInitProperties() override;

protected:
    TKClass_DictionaryCode() = default;
    void InitProperties() override;
};
