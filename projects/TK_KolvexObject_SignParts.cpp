/*
 * Turns the coded contents of layer fields into the parts of a drawn sign and into texts.
 * walkCodes cuts a field into codes and hands those outside brackets to a visitor; the sign
 * calculation and the special text both build on it. LAYERS_CalulateRecordSignParts picks the
 * fields, LAYERS_CalulateFieldSignParts adds their shares and consistency marks to containers
 * owned by the caller, and LAYERS_CalculateRecordNormText makes a text from the shares. Results
 * accumulate over the fields, so the containers must be initialised before the first call.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/SV_GraphicPics.h"

#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "graphics/primitives/GDI_KTC.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_SignParts_impl {
namespace {

// An empty descriptor and an object of another class both give null, and the callers then skip the
// field.
const TKClass_Dictionary* registeredDictionary(const QString& descriptor)
{
    return descriptor.isEmpty() ? nullptr : dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

// With sep set, a code is a cut from the inclusive range of SEP field kinds; without it, only an
// own-code cut counts.
bool isCodeCut(quint8 kind, bool sep)
{
    if (sep)
        return kind >= DictionaryCutCode::FirstSEPField && kind <= DictionaryCutCode::LastSEPField;
    return kind == DictionaryCutCode::OwnCode;
}

// Fills the next free consistency mark; both filled: nothing.
void addKons(TDIN_Kons& kons, quint8 drawType, qint16 symbol, const TDrawSign& sign)
{
    // A mark is free while its DrType is 0, so an entry added with draw type 0 leaves its mark
    // free for the next call to overwrite.
    for (TDIN_OneKons& mark : kons.Marks) {
        if (mark.DrType != 0)
            continue;
        mark.DrType = drawType;
        mark.SymbolNr = symbol;
        mark.FillSign = sign;
        return;
    }
}

// A number of 0 to 100; false otherwise.
bool percentIn(const QString& text, qint32& value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || v < 0 || v > 100)
        return false;
    // A half goes to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. When the function
    // returns false, value is untouched and the caller's default stands.
    value = qint32(RoundHalfEven(v));
    return true;
}

// Walks the code cuts of one coded field: brackets skipped, codes with the option to draw no
// sign skipped with what belongs to them. Visit gets the cut, its dictionary and its code.
template <typename Visit>
void walkCodes(const TKClass_Dictionary& dictionary, const QString& content, bool sep, qint32 sepDefWB,
               bool skipRemoved, Visit visit)
{
    TDictionaryCutIterator cuts(dictionary, content, sep, sep ? sepDefWB : 0);
    qint32 brackets = 0;
    bool skipping = false;
    while (cuts.Next()) {
        TDictionaryParseHelper& cut = cuts.Cutter();
        const TKClass_Dictionary& codeDictionary = sep ? cuts.CutDictionary() : dictionary;
        const QChar delimiter = cut.CutChar;
        // Taken before the closing bracket is counted, so the cut that ends at the bracket still
        // belongs to the inside and is not visited.
        const bool inside = brackets > 0;
        if (delimiter == u')' && brackets > 0)
            --brackets;
        // Say fS is to be removed from fS-gS,U and the comma is a delimiter of the dictionary: the
        // hyphen after fS starts the skipping, gS ends it at the comma but is itself passed over,
        // and U is visited again.
        if (skipping) {
            if (delimiter == u'(')
                ++brackets;
            else if (brackets == 0 && !delimiter.isNull() && delimiter != u'-' && delimiter != u')' &&
                     codeDictionary.Description()->Dic_CutChar.Contains(delimiter))
                skipping = false;
            continue;
        }
        if (inside) {
            if (delimiter == u'(')
                ++brackets;
            continue;
        }
        // Counted before the test for empty cuts below, since a bracket after an empty cut has to
        // be balanced too.
        if (delimiter == u'(')
            ++brackets;
        if (cut.CutTeil.isEmpty() || cut.CutCode == DictionaryCutCode::Exhausted)
            continue;
        // The lookup gets a copy, so cut.FZ reaches the visitor as it was cut.
        QChar fz = cut.FZ;
        const TKClass_DictionaryCode* code = codeDictionary.SEARCH_CODEExt(cut.CutTeil, fz);
        const bool codeCut = isCodeCut(cut.CutCode, sep);
        // A removed code is still handed to the visitor, with the last argument true, because the
        // sign calculation takes consistency marks even from such codes.
        if (skipRemoved && codeCut && code && code->GetGraphicOptionRemoveSign()) {
            // Skip ahead to the next delimiter outside brackets (a hyphen does not count).
            const bool endsHere = delimiter.isNull() || (delimiter != u'-' && delimiter != u'(' && delimiter != u')' &&
                                                         codeDictionary.Description()->Dic_CutChar.Contains(delimiter));
            if (!endsHere)
                skipping = true;
            visit(cut, codeDictionary, code, codeCut, true);
            continue;
        }
        visit(cut, codeDictionary, code, codeCut, false);
    }
}

// The percentage and norm extension of a quantifier digit.
void digitShare(const TKClass_Dictionary& dictionary, qint32 digit, quint16 language, qint32& proz, QString& ext)
{
    // Digits 10 to 25 mean 100 to 250 percent without an extension, so 12 gives 120. Other digits
    // are looked up in the dictionary's parameters.
    if (digit >= 10 && digit <= 25) {
        proz = digit * 10;
        ext.clear();
    } else {
        proz = dictionary.PARAMS_GetProzent(digit);
        ext = dictionary.PARAMS_GetNormExtension(digit, language);
    }
}

// The norm short text with the extension applied.
QString withExtension(const QString& text, const QString& ext)
{
    // The extension %MACRON is an instruction, not text. A single character gets the combining
    // macron U+0304; a longer text gets the double macron U+035E between neighbouring characters,
    // so gS becomes g, U+035E, S. Other extensions are simply appended.
    if (ext.compare(u"%MACRON"_s, Qt::CaseInsensitive) != 0)
        return text + ext;
    if (text.size() == 1)
        return text + QChar(0x0304);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text.at(i);
        if (i + 1 < text.size())
            result += QChar(0x035E);
    }
    return result;
}

// The fields of the sign level after the depth-to field that have a dictionary.
QList<qint32> signFields(const TKClass_TableStructure& structure, quint8 level)
{
    QList<qint32> result;
    const TKClass_FieldDefs* fields = structure.FieldDefs();
    // The result keeps the field order of the table, which is also the order in which the shares
    // are added later.
    for (qint32 f = structure.GetDepthToFldNr() + 1; f < qint32(fields->Count()); ++f) {
        const TKClass_FieldDef* def = fields->GetFieldDef(f);
        if (def && !def->Field_Dic().isEmpty() && def->UseForSign(level))
            result.append(f);
    }
    return result;
}

} // namespace
} // namespace TK_KolvexObject_SignParts_impl

using namespace TK_KolvexObject_SignParts_impl;

// Two ways lead to the shares. For an SEP3 dictionary CodeStringGAnteile does the decoding and
// only the consistency slots are copied here; for other dictionaries the codes are walked one by
// one, and a code can give a consistency mark, one or more shares, or nothing. An empty field or
// one without a usable dictionary adds nothing.
void TKClass_KolvexObject::LAYERS_CalulateFieldSignParts(const TKClass_Record& LayerRecord,
                                                         const TKClass_TableStructure& LayerStructure, qint32 FieldNr,
                                                         TWBO_GAnteile& GAnteile, TDIN_Kons& Konsistenz,
                                                         const QString& DictionaryDesc, quint16 AnLangDrv) const
{
    const QString content = LayerRecord.GetValue(FieldNr);
    const TKClass_Dictionary* dictionary = content.isEmpty() ? nullptr : registeredDictionary(DictionaryDesc);
    if (!dictionary)
        return;
    const TKClass_DictionaryDescription* description = dictionary->Description();
    if (description->IsSEP3()) {
        TSEP3_Konsistenz slots;
        CodeStringGAnteile(DictionaryDesc, description->IsKA4(), TrimRightText(content), AnLangDrv, GAnteile, slots);
        for (const TSEP3_KonsistenzSlot& slot : slots.Slots) {
            if (slot.GraphicType == 0)
                continue;
            // A slot can lack a sign; the default-constructed one then goes along with the slot's
            // symbol.
            TDrawSign sign;
            if (slot.DrawSign)
                sign = slot.DrawSign->DrawSign();
            addKons(Konsistenz, slot.GraphicType, qint16(slot.SymbolNumber), sign);
        }
        return;
    }
    const bool sep = LayerStructure.IsSEPCombat(FieldNr);
    // Lives outside the visitor because it must last from one code to the next: once the main
    // delimiter has passed, the codes that follow count as minor parts.
    bool minor = false;
    walkCodes(*dictionary, content, sep, LayerStructure.GetSEPDefWB(FieldNr), true,
              [&](const TDictionaryParseHelper& cut, const TKClass_Dictionary& codeDictionary,
                  const TKClass_DictionaryCode* code, bool codeCut, bool removed) {
        const QChar mainDelimiter = codeDictionary.Description()->Dic_CutMain;
        const bool endsMain = !mainDelimiter.isNull() && mainDelimiter != QChar(0) && cut.CutChar == mainDelimiter;
        // The state before this cut is kept, because a code that ends at the main delimiter is
        // itself still a main part. The update stands before the return for an unknown code, so
        // that such a code ends the main part too.
        const bool wasMinor = minor;
        if (endsMain)
            minor = true;
        if (!code)
            return;
        const TKClass_DictionaryCodeDef* definition = code->CodeDefOfLanguage(AnLangDrv);
        // Consistency codes never become shares. They are handled before the test of removed, so a
        // code with the remove-sign option still leaves its mark.
        if (code->IsKonsistenz()) {
            if (definition) {
                const TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic();
                const TKClass_DictionaryCodeSign* sign = definition->GetSign();
                addKons(Konsistenz, graphic ? quint8(graphic->GraphicType()) : 0,
                        graphic ? qint16(graphic->SymbolNumber()) : 0, sign ? sign->DrawSign() : TDrawSign());
            }
            return;
        }
        if (removed || !codeCut || code->SymbolLogGroup() != 0 || !definition)
            return;
        const TKClass_DictionaryCodeSign* sign = definition->GetSign();
        if (!sign)
            return;
        const auto addShare = [&](const TKClass_DictionaryCodeDef& def, const TKClass_DictionaryCodeSign& s,
                                  qint32 width, qint32 start) {
            // A number written with the code wins over the intensity of its sign.
            const qint32 digit = cut.Zahl != 0 ? cut.Zahl : s.Intensity();
            qint32 proz = 0;
            QString ext;
            digitShare(codeDictionary, digit, AnLangDrv, proz, ext);
            // A minor part has to stay below digit 10 and below 100 percent: after the main
            // delimiter a code with digit 12, thus 120 percent, adds no share.
            if (wasMinor && (digit > 9 || proz > 99))
                return;
            // CutTeil is the code found in the field, even when def belongs to another code named
            // in the formula. The width is clamped because it is passed as quint8, where 300 would
            // wrap to 44.
            GAnteile.AddAnteil(cut.CutTeil, def.Norm(), ext, s.Intensity(), code->GetTranslateOptionUseCommaSeparator(),
                               digit, proz, quint8(std::clamp(width, 0, 255)), start, s.Sign1(), s.Sign2(),
                               s.SignColor(), s.BackColor());
        };
        // The formula decides where the bar width and start come from: the sign itself, the mean
        // of two fields, a pair of numbers, or a list of other codes.
        const QString rule = sign->PercentFormula().trimmed();
        if (rule.isEmpty()) {
            addShare(*definition, *sign, sign->BarWide(), 0);
        } else if (rule.compare(u"BWEN_GROBBODEN"_s, Qt::CaseInsensitive) == 0) {
            const qint32 minField = LayerStructure.FieldDefs()->FindFieldIndex(u"GRBMIN"_s);
            const qint32 maxField = LayerStructure.FieldDefs()->FindFieldIndex(u"GRBMAX"_s);
            // The mean is used as bar width: 20 and 45 give 32.5, which rounds to 32. A mean
            // outside 0 to 100 falls back to the sign's own width.
            const double middle = (LayerRecord.GetValueReal(minField) + LayerRecord.GetValueReal(maxField)) / 2.0;
            const qint64 width = RoundHalfEven(middle);
            addShare(*definition, *sign, width >= 0 && width <= 100 ? qint32(width) : sign->BarWide(), 0);
        } else if (rule.count(u'%') == 2 && rule.count(u'-') == 1) {
            // A formula such as 30%-70% gives start 30 and width 70; the second number is a width,
            // not an end position. An unusable start becomes 0, an unreadable width 100, and a
            // width outside 0 to 100 the sign's own.
            qint32 start = 0;
            if (!percentIn(rule.left(rule.indexOf(u'%')), start))
                start = 0;
            const QString after = rule.mid(rule.indexOf(u'-') + 1).remove(u'%');
            bool ok = false;
            const double w = after.trimmed().toDouble(&ok);
            qint32 width = 100;
            if (ok)
                width = w >= 0 && w <= 100 ? qint32(RoundHalfEven(w)) : sign->BarWide();
            addShare(*definition, *sign, width, start);
        } else {
            // What remains is read as a comma-separated list of codes with optional widths. A=30,B
            // adds A with width 30 and B with the width of its own sign, which also replaces a
            // width that percentIn refuses. Entries without a definition or sign are passed over,
            // so one code of the field can give several shares or none.
            for (const QString& entry : rule.split(u',')) {
                const QString name = entry.section(u'=', 0, 0).trimmed();
                const TKClass_DictionaryCodeDef* other = codeDictionary.SEARCH_CodeDef(name, AnLangDrv);
                const TKClass_DictionaryCodeSign* otherSign = other ? other->GetSign() : nullptr;
                if (!otherSign)
                    continue;
                qint32 width = otherSign->BarWide();
                if (entry.contains(u'=')) {
                    qint32 given = 0;
                    if (percentIn(entry.section(u'=', 1), given))
                        width = given;
                }
                addShare(*other, *otherSign, width, 0);
            }
        }
    });
}

void TKClass_KolvexObject::LAYERS_CalulateRecordSignParts(const TKClass_Record& LayerRecord,
                                                          const TKClass_TableStructure& LayerStructure, quint16 ATrcDrv,
                                                          quint8 WhatSignUse, TWBO_GAnteile& GAnteile,
                                                          TDIN_Kons& Konsistenz) const
{
    const TKClass_FieldDefs* fields = LayerStructure.FieldDefs();
    const quint16 tableType = LayerStructure.Description()->Tab_Type();
    // For such an object only the component with the largest percentage counts: PERCENT1 to
    // PERCENT9 are compared and the ROCKNAME field of the same number is evaluated. The strict
    // comparison keeps the lowest number on a tie, and without a percentage above 0 nothing is
    // added.
    if (GetObjectDescriptor().compare(u"BMLLOCAT"_s, Qt::CaseInsensitive) == 0 && (tableType == 2 || tableType == 19)) {
        qint32 chosen = 0;
        double largest = 0.0;
        for (qint32 n = 1; n <= 9; ++n) {
            const qint32 f = fields->FindFieldIndex(u"PERCENT"_s + QString::number(n));
            const double v = f < 0 ? 0.0 : LayerRecord.GetValueReal(f);
            if (v > largest) {
                largest = v;
                chosen = n;
            }
        }
        if (chosen == 0)
            return;
        const qint32 rock = fields->FindFieldIndex(u"ROCKNAME"_s + QString::number(chosen));
        const QString dictionary = rock < 0 ? QString() : fields->GetFieldDictionaryDesc(rock);
        if (!dictionary.isEmpty())
            LAYERS_CalulateFieldSignParts(LayerRecord, LayerStructure, rock, GAnteile, Konsistenz, dictionary, ATrcDrv);
        return;
    }
    // WhatSignUse 0 tries the sign levels 1 to 3 in turn; another value stands for that single
    // level.
    const quint8 first = WhatSignUse == 0 ? 1 : WhatSignUse;
    const quint8 last = WhatSignUse == 0 ? 3 : WhatSignUse;
    for (quint8 level = first; level <= last; ++level) {
        for (qint32 f : signFields(LayerStructure, level))
            LAYERS_CalulateFieldSignParts(LayerRecord, LayerStructure, f, GAnteile, Konsistenz,
                                          fields->GetFieldDictionaryDesc(f), ATrcDrv);
        // The first level with a share ends the search. The count includes shares that were in
        // GAnteile on entry, and consistency marks from levels tried before stay in Konsistenz.
        if (GAnteile.Count() > 0)
            break;
    }
}

QString TKClass_KolvexObject::LAYERS_CalculateRecordNormText(const TKClass_Record& LayerRecord,
                                                             const TKClass_TableStructure& LayerStructure,
                                                             quint16 ATrcDrv, quint8 WhatSignUse) const
{
    TWBO_GAnteile shares;
    TDIN_Kons kons;
    // The marks do not enter the text, but the calculation fills them and addKons looks for a
    // DrType of 0, so they need a defined start.
    InitDINKons(kons);
    LAYERS_CalulateRecordSignParts(LayerRecord, LayerStructure, ATrcDrv, WhatSignUse, shares, kons);
    QString result;
    QStringList used;
    const TWBO_GA* previous = nullptr;
    for (const TWBO_GA& share : shares.Anteile) {
        if (share.Intensity > 14 || share.SignRepl.isEmpty())
            continue;
        const QString text = withExtension(share.SignRepl, share.SignDExt);
        // Duplicates are recognised by the finished text, so the same code with two different
        // extensions appears twice.
        if (used.contains(text))
            continue;
        // Below intensity 10 the separator is a comma. From 10 to 14 the share written before
        // decides: S followed by G with intensity 12 gives S+G, or a comma in place of the plus
        // when S has UseCommaSeparator set.
        if (!used.isEmpty()) {
            if (share.Intensity < 10)
                result += u',';
            else
                result += previous && !previous->UseCommaSeparator ? u'+' : u',';
        }
        used.append(text);
        result += text;
        // Points into shares, which does not change during the loop.
        previous = &share;
    }
    return SpaceAfterPunctuation(result);
}

QString TKClass_KolvexObject::LAYERS_CalculateRecordSpecialText(const TKClass_Record& LayerRecord,
                                                                const TKClass_TableStructure& LayerStructure,
                                                                quint16 ATrcDrv, qint32 SonderCode,
                                                                quint8 WhatText) const
{
    // Kind 0 gives the norm text, 1 the code with its number, and 2 the long text with the
    // translated number in front.
    if (WhatText > 2)
        return QString();
    const TKClass_FieldDefs* fields = LayerStructure.FieldDefs();
    QString result;
    bool any = false;
    QChar lastEnd;
    for (qint32 f = 2; f < qint32(fields->Count()); ++f) {
        const QString content = LayerRecord.GetValue(f);
        const TKClass_Dictionary* dictionary =
            content.isEmpty() ? nullptr : registeredDictionary(fields->GetFieldDictionaryDesc(f));
        if (!dictionary)
            continue;
        walkCodes(*dictionary, content, LayerStructure.IsSEPCombat(f), LayerStructure.GetSEPDefWB(f), true,
                  [&](const TDictionaryParseHelper& cut, const TKClass_Dictionary& codeDictionary,
                      const TKClass_DictionaryCode* code, bool codeCut, bool removed) {
            // SonderCode counts from 1 and the group options from 0, so 3 tests option 2; values
            // below 1 select nothing.
            if (!code || !codeCut || removed || SonderCode < 1 || !code->HasCodeGroupOption(SonderCode - 1))
                return;
            QString text;
            if (WhatText == 0) {
                text = code->TranslationNorm(ATrcDrv);
            } else if (WhatText == 1) {
                text = cut.CutTeil + (cut.Zahl != 0 ? QString::number(cut.Zahl) : QString());
            } else {
                const QString longText = code->TranslationLong(ATrcDrv);
                // Leaving before the separator is written keeps a code without long text from
                // adding a stray one.
                if (longText.isEmpty())
                    return;
                const QString number = cut.Zahl != 0 ? codeDictionary.PARAMS_GetNumberTranslation(
                                                           cut.Zahl, ATrcDrv, code->GetTranslateNumberType())
                                                     : QString();
                text = number.isEmpty() ? longText : number + u' ' + longText;
            }
            // The separator follows from the delimiter behind the last code written, which can lie
            // in an earlier field. A hyphen is kept or, in long text, translated; a plus survives
            // in long text only; anything else becomes a comma.
            if (any) {
                if (lastEnd == u'-') {
                    const QString minus =
                        WhatText == 2 ? codeDictionary.PARAMS_GetMinusTranslation(ATrcDrv, TTranslateTextKind::Klartext)
                                      : QString();
                    result += minus.isEmpty() ? u"-"_s : minus;
                } else if (lastEnd == u'+' && WhatText == 2) {
                    const QString plus = codeDictionary.PARAMS_GetPlusTranslation(ATrcDrv, TTranslateTextKind::Klartext);
                    result += plus.isEmpty() ? u"+"_s : plus;
                } else {
                    result += u',';
                }
            }
            any = true;
            result += text;
            if (cut.FZ != u' ' && !cut.FZ.isNull())
                result += cut.FZ;
            lastEnd = cut.CutChar;
        });
    }
    return result;
}

// Uses the same levels and fields as LAYERS_CalulateRecordSignParts but does not stop at the first
// level with shares, so a field used on several levels is listed several times. The names are
// separated by carriage returns, and an unknown table gives an empty string.
QString TKClass_KolvexObject::LAYERS_GetSignLevelFieldNames(const QString& TabDesc, quint8 WhatSignUse) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    if (!structure)
        return QString();
    QStringList names;
    const quint8 first = WhatSignUse == 0 ? 1 : WhatSignUse;
    const quint8 last = WhatSignUse == 0 ? 3 : WhatSignUse;
    for (quint8 level = first; level <= last; ++level)
        for (qint32 f : signFields(*structure, level))
            names.append(structure->FieldDefs()->GetFieldDef(f)->Field_Long());
    return names.join(QChar(13));
}
