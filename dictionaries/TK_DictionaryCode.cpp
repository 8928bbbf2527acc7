// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryCode.h"

#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "dictionaries/DictionaryCodePacking.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryDescription.h"

namespace TK_DictionaryCode_impl {
namespace {

// Gives a dictionary code its stored properties, checks its input and converts it to and from two
// packed forms: the option word and the sign definition TWBO_SignDef. The texts sit in definitions
// per language below GetCodeDefs, where language 0 leads to the default one. AfterInitProperties
// makes sure of that definition, and the text getters still cope with its absence. Packing and
// unpacking share the same bit layouts, so both sides must change together.
constexpr quint16 kMsgEnterCode = 1770;
constexpr quint16 kMsgTextRequired = 1769;
constexpr quint16 kMsgNoBlanks = 1801;
constexpr int kCodeGroupBits = 6;

// The number types of the option word, in the order SetObjectCodeOpt tries their bits.
struct TNumberTypeBit {
    quint32 Bit;
    TDictCodeTranslateNumberType Type;
};
// Used for reading and writing, so a type missing here would be lost in the option word. The order
// counts when several bits are set: with NumberAnteil2 and NumberMenge1 together, dctnu_Anteil2 is
// taken.
constexpr TNumberTypeBit kNumberTypeBits[] = {
    {ObjectCodeOpt::NumberAnteil1, dctnu_Anteil1}, {ObjectCodeOpt::NumberAnteil2, dctnu_Anteil2},
    {ObjectCodeOpt::NumberMenge1, dctnu_Menge1},   {ObjectCodeOpt::NumberMenge2, dctnu_Menge2},
    {ObjectCodeOpt::NumberQualitaet, dctnu_Qualität}, {ObjectCodeOpt::NumberMenge3, dctnu_Menge3},
};

// With inner blanks allowed, "A B" is accepted but " AB" and "AB " are not; otherwise all three
// are refused. Empty text has no blank in either mode, and tabs are not looked for.
bool hasBlank(const QString& text, bool innerBlanksAllowed)
{
    const QChar blank(u' ');
    if (!innerBlanksAllowed)
        return text.contains(blank);
    return text.startsWith(blank) || text.endsWith(blank);
}

bool setInvalid(TTK_ValidInfo& validInfo, TK_Kolvex* object, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = object;
    validInfo.ErrorMessage = message;
    return false;
}

} // namespace
} // namespace TK_DictionaryCode_impl

void TKClass_DictionaryCode::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropCodeDB);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropCodeBaseOptions);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeDefs>(), ObjCodeDefs);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTranslateNumberType))
        SetTranslateNumberType(dctnu_Empty);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropCodeGroupOptions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSymbolLogGroup);
    InitKolvexClass(ClassOf<TKClass_DictionaryCodeTypes>(), ObjCodeTypes);
}

void TKClass_DictionaryCode::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Needs the collection set up in InitProperties, since the pointer is used without a check.
    GetCodeDefs()->CheckDefaultItem();
}

TKClass_DictionaryCodeDefs* TKClass_DictionaryCode::GetCodeDefs() const
{
    return GetObjectAs<TKClass_DictionaryCodeDefs>(ObjCodeDefs);
}

TKClass_DictionaryCodeTypes* TKClass_DictionaryCode::GetCodeTypes() const
{
    return GetObjectAs<TKClass_DictionaryCodeTypes>(ObjCodeTypes);
}

// Language 0 stands for the dictionary's own language and is not searched for as an id. If that
// language is 7, then 0 and 7 give the same definition.
TKClass_DictionaryCodeDef* TKClass_DictionaryCode::CodeDefOfLanguage(quint16 languageId) const
{
    const TKClass_DictionaryCodeDefs* codeDefs = GetCodeDefs();
    if (!codeDefs)
        return nullptr;
    return languageId == 0 ? codeDefs->DefaultCodeDef() : codeDefs->FindCodeDef(languageId);
}

QString TKClass_DictionaryCode::DefaultLong() const
{
    const TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(0);
    return codeDef ? codeDef->Long() : QString();
}

void TKClass_DictionaryCode::SetDefaultLong(const QString& value)
{
    if (TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(0))
        codeDef->SetLong(value);
}

QString TKClass_DictionaryCode::DefaultNormText() const
{
    const TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(0);
    return codeDef ? codeDef->Norm() : QString();
}

void TKClass_DictionaryCode::SetDefaultNormText(const QString& value)
{
    if (TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(0))
        codeDef->SetNorm(value);
}

// Scans upward, so the lowest bit wins: options 20 (bits 2 and 4) give 3. A word with only bit 6
// or higher set gives 0.
int TKClass_DictionaryCode::CodeGroupOptionType() const
{
    const quint32 options = CodeGroupOptions();
    for (int bit = 0; bit < TK_DictionaryCode_impl::kCodeGroupBits; ++bit) {
        if (options & (1u << bit))
            return bit + 1;
    }
    return 0;
}

// Replaces the whole word, including bits the getter ignores. Type 3 stores 1 << 2 = 4, which
// reads back as 3; 0 and 7 both store 0.
void TKClass_DictionaryCode::SetCodeGroupOptionType(int value)
{
    const bool valid = value >= 1 && value <= TK_DictionaryCode_impl::kCodeGroupBits;
    SetCodeGroupOptions(valid ? 1u << (value - 1) : 0);
}

// The bit counts from 0, while CodeGroupOptionType counts from 1: type 3 is bit 2.
bool TKClass_DictionaryCode::HasCodeGroupOption(int bit) const
{
    return GetItemOption(PropCodeGroupOptions, bit);
}

bool TKClass_DictionaryCode::IsKonsistenz() const
{
    const quint8 group = SymbolLogGroup();
    return group == 1 || group == 3;
}

// Only the last bracket counts: "Sand [a] [b]" becomes "Sand [a]", and "[a]" stays whole.
QString TKClass_DictionaryCode::TranslationLong(quint16 languageId) const
{
    const TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(languageId);
    if (!codeDef)
        return QString();
    const QString text = codeDef->Long();
    // A "[" as first character belongs to the text (0-based index 0 is position 1).
    const qsizetype bracket = text.lastIndexOf(u'[');
    // Covers both no bracket (-1) and a leading one (0). Such text is returned as stored,
    // including trailing blanks.
    if (bracket <= 0)
        return text;
    return TrimRightText(text.left(bracket));
}

QString TKClass_DictionaryCode::TranslationNorm(quint16 languageId) const
{
    const TKClass_DictionaryCodeDef* codeDef = CodeDefOfLanguage(languageId);
    if (!codeDef)
        return QString();
    const QString text = codeDef->Norm();
    // Only an exact match of the three characters is replaced. CreateSignDef passes the stored
    // form on without this replacement.
    return text == QStringLiteral("' '") ? QStringLiteral(" ") : text;
}

quint32 TKClass_DictionaryCode::GetObjectCodeOpt() const
{
    using namespace ObjectCodeOpt;
    quint32 word = 0;
    if (TranslateOptionRemoveSeparator())
        word |= RemoveSeparator;
    if (SyntaxOptionColon())
        word |= SyntaxColon;
    if (SyntaxOptionParenthesis())
        word |= SyntaxParenthesis;
    if (GetGraphicOptionRemoveSign())
        word |= RemoveSign;
    const TDictCodeTranslateNumberType numberType = GetTranslateNumberType();
    // dctnu_Empty is not in the table and so sets no number bit, which SetObjectCodeOpt reads back
    // as dctnu_Empty.
    for (const auto& entry : TK_DictionaryCode_impl::kNumberTypeBits) {
        if (entry.Type == numberType)
            word |= entry.Bit;
    }
    return word;
}

// A cleared bit switches its option off, so a word of 0 resets the four options and the number
// type. Base options outside the word, such as TopDepthOnly, keep their values.
void TKClass_DictionaryCode::SetObjectCodeOpt(quint32 value)
{
    using namespace ObjectCodeOpt;
    SetTranslateOptionRemoveSeparator(value & RemoveSeparator);
    SetSyntaxOptionColon(value & SyntaxColon);
    SetSyntaxOptionParenthesis(value & SyntaxParenthesis);
    SetGraphicOptionRemoveSign(value & RemoveSign);
    TDictCodeTranslateNumberType numberType = dctnu_Empty;
    for (const auto& entry : TK_DictionaryCode_impl::kNumberTypeBits) {
        if (value & entry.Bit) {
            numberType = entry.Type;
            // Stopping at the first hit gives the table order its meaning; without it the last
            // matching entry would win.
            break;
        }
    }
    SetTranslateNumberType(numberType);
}

// Reports the first failure only, in the order code, text, blanks. On success validInfo is left
// untouched.
bool TKClass_DictionaryCode::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_DictionaryCode_impl;
    if (Code().isEmpty())
        return setInvalid(validInfo, this, GetResMessage(kMsgEnterCode));
    // Also fails when there is no default definition, because DefaultLong is empty then.
    if (DefaultLong().isEmpty())
        return setInvalid(validInfo, this, GetResMessage(kMsgTextRequired));
    if (EnclosingDictionary(this)) {
        const TKClass_DictionaryDescription* description = EnclosingDictionaryDescription(this);
        // Without a description the strict rule applies and an inner blank is refused too.
        const bool innerBlanksAllowed = description && description->FESK_IsDGK5();
        if (hasBlank(Code(), innerBlanksAllowed) || hasBlank(CodeDB(), innerBlanksAllowed))
            return setInvalid(validInfo, this, GetResMessage(kMsgNoBlanks));
    }
    return true;
}

QString TKClass_DictionaryCode::UserClassName() const
{
    return Code();
}

qint32 TKClass_DictionaryCode::ClassImageIndex() const
{
    return 110;
}

QVariant TKClass_DictionaryCode::GetSortValue() const
{
    return QVariant(Code());
}

QString TKClass_DictionaryCode::CollectionItemListBoxText() const
{
    return DefaultLong();
}

QString TKClass_DictionaryCode::ObjectPathCollectionItemIdentifier() const
{
    return Code();
}

void TKClass_DictionaryCode::TreeViewUI_CreateChildNodes()
{
    TKClass_DictionaryCodeDefs* codeDefs = GetCodeDefs();
    // Runs before the parent test, so the default definition is created even where no sign node is
    // added.
    codeDefs->CheckDefaultItem();
    if (HasAsParent(InputPropertyClassID))
        return;
    if (TKClass_DictionaryCodeDef* codeDef = codeDefs->DefaultCodeDef())
        TreeViewUI_AddChildClass(codeDef->GetSign());
}

// Packs into unsigned words and casts them to signed at the end, which keeps the bit pattern.
// ConvertFromObject and AssignDefaultLanguageSignDef are the way back; the long text is not
// carried.
TKOwned<TWBO_SignDef> TKClass_DictionaryCode::CreateSignDef(const TKClass_DictionaryCodeDef* sourceCodeDef,
                                                            bool defaultLanguage) const
{
    using namespace SignDefPacking;
    if (!sourceCodeDef)
        return TKOwned<TWBO_SignDef>();
    const TKClass_DictionaryCodeSign* sign = sourceCodeDef->GetSign();
    const TKClass_DictionaryCodeGraphic* graphic = sourceCodeDef->GetGraphic();
    const TKClass_DictionaryCodeGrammar* grammar = sourceCodeDef->GetGrammar();

    quint32 opt1 = 0;
    // Values from the limit up leave the field at 0. The same field can carry the symbol-log
    // group, and ConvertFromObject applies the same limit when reading.
    if (sign->Intensity() < IntensityLimit)
        opt1 = Opt1Intensity.Put(opt1, sign->Intensity());
    opt1 = Opt1GrammarTypeWrite.Put(opt1, grammar->GetGrammarType());
    if (grammar->UseGrammar())
        opt1 |= Opt1UseGrammar;

    quint32 opt2 = 0;
    opt2 = Opt2GraphicType.Put(opt2, graphic->GraphicType());
    opt2 = Opt2LineStyle.Put(opt2, graphic->LineStyle());
    opt2 = Opt2DrawOrder.Put(opt2, graphic->DrawOrder());
    opt2 = Opt2TextAlign.Put(opt2, graphic->TextAlign());
    opt2 = Opt2SymbolNumber.Put(opt2, graphic->SymbolNumber());

    quint32 opt3 = 0;
    // These settings belong to the code, not to one language. For other languages their bits and
    // all of Opt3 stay 0.
    if (defaultLanguage) {
        if (SyntaxOptionMeasurementPoint())
            opt1 |= Opt1MeasurementPoint;
        if (SyntaxOptionWellDesignPoint())
            opt1 |= Opt1WellDesignPoint;
        if (GetTranslateOptionUseCommaSeparator())
            opt1 |= Opt1UseCommaSeparator;
        if (TranslateOptionTopDepthOnly())
            opt1 |= Opt1TopDepthOnly;
        opt3 = CodeGroupOptions();
        // Last, so that the group replaces the intensity.
        if (const quint8 group = SymbolLogGroup(); group > 0)
            opt1 = Opt1Intensity.Put(opt1, group + SymbolLogGroupOffset);
    }

    TKOwned<TWBO_SignDef> signDef = TWBO_SignDef::Create(
        quint8(sourceCodeDef->LanguageID()), qint32(opt1), qint32(opt2), qint32(opt3), sourceCodeDef->Norm(),
        qint16(sign->Sign1()), qint16(sign->Sign2()), sign->SignColor(), sign->BackColor(), sign->BarWide(), 0);
    signDef->TheSignDef.RelFormel = sign->PercentFormula();
    return signDef;
}

// Cleared bits count too: they switch off the matching settings of this code. The language part is
// left to ConvertFromObject of the default definition.
void TKClass_DictionaryCode::AssignDefaultLanguageSignDef(const TWBO_SignDef* sourceSignDef)
{
    using namespace SignDefPacking;
    if (!sourceSignDef)
        return;
    const quint32 opt1 = quint32(sourceSignDef->TheSignDef.Opt1);
    SetCodeGroupOptions(quint32(sourceSignDef->TheSignDef.Opt3));
    SetSyntaxOptionMeasurementPoint(opt1 & Opt1MeasurementPoint);
    SetSyntaxOptionWellDesignPoint(opt1 & Opt1WellDesignPoint);
    SetTranslateOptionUseCommaSeparator(opt1 & Opt1UseCommaSeparator);
    SetTranslateOptionTopDepthOnly(opt1 & Opt1TopDepthOnly);
    TKClass_DictionaryCodeDefs* codeDefs = GetCodeDefs();
    // Makes sure of the definition that the next line uses without a null check.
    codeDefs->CheckDefaultItem();
    // The cast is needed because ConvertFromObject takes a non-const source; it only reads from
    // it.
    codeDefs->DefaultCodeDef()->ConvertFromObject(const_cast<TWBO_SignDef*>(sourceSignDef));
    const quint32 intensity = Opt1Intensity.Get(opt1);
    // Reverses the offset added in CreateSignDef: group 3 is stored as 3 + SymbolLogGroupOffset
    // and comes back as 3. A value outside the range sets no group.
    if (intensity >= SymbolLogGroupFirst && intensity <= SymbolLogGroupLast)
        SetSymbolLogGroup(quint8(intensity - SymbolLogGroupOffset));
}
