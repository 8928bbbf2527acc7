/*
 * Checks field values against dictionaries and lookup lists, derives a text field from its code
 * field, and tests the records of table type 6 as a whole. The field check picks its path by the
 * field's input type: code types go to the dictionary registration, the no-edit types to the
 * field's dictionary or its lookup items. Findings travel back in the caller's TTK_ValidInfo,
 * which is left untouched where a check does not apply. The code text rule reports no findings; it
 * writes to the record itself and notes the changed field for the caller.
 */
#include "tables/TK_Table_EditChecks.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>
#include <cmath>

namespace TK_Table_DictValidation_impl {
namespace {

// The match is exact, including case and blanks: "A " does not match "A". An empty list matches
// nothing.
bool inLookupItems(const TKClass_FieldValidate& options, const QString& text)
{
    const TStringList& items = options.LookupItems();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        if (items[i] == text)
            return true;
    }
    return false;
}

QString rightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Comma and point both serve as decimal sign: "1,5" and "1.5" give 1.5. Blank text returns false
// and leaves value as the caller set it.
bool readNumber(const QString& text, double& value)
{
    QString dotted = text.trimmed();
    dotted.replace(u',', u'.');
    return !dotted.isEmpty() && TryTextToFloat(QStringView(dotted), u'.', value);
}

bool sameNumber(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 for values near
    // zero. At 1000 it is 1e-9, so 1000 and 1000.0000000005 count as equal.
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

// Codes validated against the dictionary (input types 1 to 5).
void validateCodes(const TKClass_Table& table, const TKClass_FieldDef& field, TTK_ValidInfo& info,
                   const QString& text, bool isStatic, QString* corrected)
{
    const TVAL_InpFldType inputType = field.DictionaryInputType();
    // Outside the static check this type is not validated here, and info stays as it came in.
    if (inputType == TVQK_Multi && !isStatic)
        return;
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!registration)
        return;
    if (const TKClass_TableStructure* structure = table.GetTableStructure()) {
        info.LayerSEPCombat = structure->IsSEPCombat(info.FieldIndex);
        info.LayerSepDefWB = structure->GetSEPDefWB(info.FieldIndex);
    }
    info.MaxFieldLen = field.Field_Len();
    info.FieldDictionary = field.Field_Dic();
    info.FieldLongName = field.Field_Long();
    // ErrorMessage arrives holding the caller's heading. It is set aside so that the registration
    // writes only its own text; success restores the heading alone, failure puts it in front of
    // that text.
    const QString heading = info.ErrorMessage;
    info.ErrorMessage.clear();
    // The static check uses TVQC_Multi whatever the field's own input type is.
    info.IsValid = registration->ValidateDictionary(isStatic ? TVQC_Multi : inputType, text, info);
    if (info.IsValid) {
        info.ErrorMessage = heading;
        return;
    }
    // A second chance for text that is no valid code but a default norm text. If a code is found
    // for it, the value counts as valid and the code's long text is offered through corrected,
    // which may be null and keeps its content when there is no long text.
    if (inputType == TVQK_SingleNorm) {
        QString code;
        if (IKolvexDictionary* dictionary = field.DICT_GetDictionary();
            dictionary && dictionary->SEARCH_SearchCodeByDefaultNormText(text, code)) {
            QString longText;
            if (dictionary->GetDefaultLongText(code, longText) && corrected)
                *corrected = longText;
            info.IsValid = true;
            info.ErrorMessage = heading;
            return;
        }
    }
    info.ErrorMessage = heading + info.ErrorMessage;
}

} // namespace
} // namespace TK_Table_DictValidation_impl

void TK_TableDict_ValidateField(const TKClass_Table& table, const TKClass_FieldDef& field,
                                const TKClass_FieldValidate& options, TTK_ValidInfo& validInfo, const QString& text,
                                bool isStatic, QString* corrected)
{
    using namespace TK_Table_DictValidation_impl;
    switch (field.DictionaryInputType()) {
    case TVQC_Single:
    case TVQC_Multi:
    case TVQK_Single:
    case TVQK_SingleNorm:
    case TVQK_Multi: validateCodes(table, field, validInfo, text, isStatic, corrected); return;
    case TVKK_NoEditC:
        if (isStatic) {
            IKolvexDictionary* dictionary = field.DICT_GetDictionary();
            if (!dictionary)
                return;
            bool emptyClass = false;
            const bool exists = dictionary->SEARCH_CODEExistExt(text, validInfo.DictionaryClass, emptyClass);
            // Passed on before the result is tested, so the caller gets it for existing codes too.
            validInfo.ErrorEmptyClass = emptyClass;
            if (exists)
                return;
            // A rejected code that still has a long text shows it ahead of the finding, set off by
            // a blank line.
            QString longText;
            if (dictionary->GetDefaultLongText(text, longText) && !longText.isEmpty())
                validInfo.ErrorMessage += longText + QStringLiteral("\r\n\r\n");
            AddValidationFinding(validInfo, TableMessage(1641, {field.Field_Dic()}));
            return;
        }
        // Outside the static check this type is held to the lookup items, just like TVKK_NoEditK.
        [[fallthrough]];
    case TVKK_NoEditK:
        if (!inLookupItems(options, text))
            AddValidationFinding(validInfo, TableMessage(1636));
        return;
    default: return;
    }
}

void TK_TableDict_CodeTextRule(const TKClass_Table& table, TKClass_Record* record, qint32 fieldIndex,
                               TKClass_IDList* calculatedFields)
{
    using namespace TK_Table_DictValidation_impl;
    const quint16 tableType = table.GetTableType();
    TKClass_FieldDefs* fields = table.GetFieldDefs();
    if (!record || !fields || tableType < 5 || tableType > 7 || fieldIndex < 0 || fieldIndex >= fields->Count())
        return;
    static const struct {
        const char* code;
        const char* target;
    } kCodeTexts[] = {{"VFCODE", "VFTYP"}, {"ELCODE", "ELTYP"}};
    TKClass_FieldDef* codeField = fields->GetFieldDef(fieldIndex);
    // The field's name selects the pair, so an edit of ELCODE can only fill ELTYP; other fields
    // fall through the loop without effect.
    for (const auto& pair : kCodeTexts) {
        if (codeField->Field_Name().compare(QLatin1String(pair.code), Qt::CaseInsensitive) != 0)
            continue;
        const qint32 target = fields->FindFieldIndex(QString::fromLatin1(pair.target));
        const QString code = record->GetValue(fieldIndex);
        // An emptied code does not clear the target; its old text stays.
        if (target < 0 || code.isEmpty())
            return;
        QString text;
        const TVAL_InpFldType inputType = codeField->DictionaryInputType();
        // With these input types the value itself holds the text, followed by a tab or a bracketed
        // part. "Sand\tS" and "Sand [S]" both give "Sand"; the last bracket counts, so "Clay
        // [grey] [C]" gives "Clay [grey]". Without either mark the whole value is used.
        if (inputType == TVKK_NoEditK || inputType == TVKK_EditK) {
            qsizetype end = code.indexOf(u'\t');
            if (end < 0)
                end = code.lastIndexOf(u'[');
            text = rightTrimmed(end < 0 ? code : code.left(end));
        } else if (IKolvexDictionary* dictionary = codeField->DICT_GetDictionary()) {
            dictionary->GetDefaultLongText(code, text);
        }
        if (text.isEmpty())
            return;
        TKClass_FieldDef* targetField = fields->GetFieldDef(target);
        // The length limit is read from the validation options, so they are prepared here if the
        // target has none yet.
        if (!targetField->ValidateOptions())
            targetField->PrepareValidationOptions(targetField->CurrentInputUnitSystem);
        if (const auto* options = dynamic_cast<const TKClass_FieldValidate*>(targetField->ValidateOptions());
            options && options->ValidateMaxLength() > 0)
            text = text.left(options->ValidateMaxLength());
        record->SetValue(target, text);
        record->SetRecordState(trst_update);
        // The list is optional; it tells the caller which further field has changed.
        if (calculatedFields)
            calculatedFields->AddNotExistingID(quint32(target));
        return;
    }
}

bool TK_TableWell_CheckRecord(const TKClass_Table& table, TKClass_Record* record, const TKClass_IDList* fields,
                              TTK_ValidInfo& validInfo)
{
    using namespace TK_Table_DictValidation_impl;
    const TKClass_FieldDefs* defs = table.GetFieldDefs();
    // A record that cannot be checked, or belongs to another table type, passes.
    if (table.GetTableType() != 6 || !record || !defs || !fields)
        return true;
    // The sign test must come first: a field that was not found has index -1, which would turn
    // into a huge id in the cast.
    auto inFields = [&](qint32 index) { return index >= 0 && fields->HasID(quint32(index)); };
    auto fail = [&](qint32 index, const QString& text) {
        validInfo.FieldIndex = index;
        validInfo.IsValid = false;
        validInfo.ErrorMessage = text;
        return false;
    };
    const qint32 codeIndex = defs->FindFieldIndex(QStringLiteral("ELCODE"));
    const QString code = codeIndex >= 0 ? record->GetValue(codeIndex) : QString();
    IKolvexDictionary* dictionary = codeIndex >= 0 ? defs->GetFieldDef(codeIndex)->DICT_GetDictionary() : nullptr;
    // Design points are exempt from the range and width checks. Without an ELCODE field, a code or
    // a dictionary the record is no design point, and both checks apply.
    const bool wellDesignPoint = dictionary && !code.isEmpty() && dictionary->SEARCH_CODEIsWellDesignPoint(code);
    if (!wellDesignPoint) {
        const qint32 from = defs->FindFieldIndex(QStringLiteral("ELBEG"));
        const qint32 to = defs->FindFieldIndex(QStringLiteral("ELEND"));
        if (inFields(from) && inFields(to)) {
            // An empty bound counts as 0, since readNumber leaves the value alone for blank text.
            double fromValue = 0;
            double toValue = 0;
            readNumber(record->GetValue(from), fromValue);
            readNumber(record->GetValue(to), toValue);
            // Equal bounds pass, and sameNumber keeps rounding noise from being reported. The
            // finding is placed on ELEND.
            if (fromValue > toValue && !sameNumber(fromValue, toValue))
                return fail(to, TableMessage(1650));
        }
        const qint32 wide = defs->FindFieldIndex(QStringLiteral("ELWIDE"));
        if (inFields(wide) && record->GetValueEmpty(wide))
            return fail(wide, TableMessage(1648));
    }
    // This check covers design points as well. The message names the kind of use: text 2441 for
    // uit_Mes, 2857 for the others.
    if (record->UsedINV != uit_NotUsed && inFields(codeIndex) && dictionary &&
        !dictionary->SEARCH_CODEIsMeasurementPointCode(code))
        return fail(codeIndex, TableMessage(2683, {MessageText(record->UsedINV == uit_Mes ? 2441 : 2857)}));
    return true;
}
