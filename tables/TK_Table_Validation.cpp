/*
 * Checks field contents, recalculates dependent fields and converts values between their stored
 * form and the text of an edit control. Typed text and stored values run through the same field
 * check, which reports into a TTK_ValidInfo; the record check and the import check call it field
 * by field. Numbers are stored with a point and dates as day, month, year, while controls show the
 * local form, so reading from a control reverses what showing did. After an edit the recalculation
 * writes dependent values straight into the record and lists their field numbers for the caller.
 */
#include "tables/TK_Table.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateUtils.h"
#include "core/util/EditMask.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Table_EditChecks.h"
#include "tables/TK_Table_Rules.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>

QString TableMessage(quint16 id, const QVariantList& args)
{
    // Without arguments the text is taken as it stands and does not go through the pattern
    // formatter.
    return args.isEmpty() ? MessageText(id) : FormatMessagePattern(MessageText(id), args);
}

// Appends the text, so the heading that validateField has already put into ErrorMessage stays in
// front of the finding.
void AddValidationFinding(TTK_ValidInfo& info, const QString& text)
{
    info.IsValid = false;
    info.ErrorMessage += text;
}

namespace TK_Table_Validation_impl {
namespace {

// Accepts comma and point alike as decimal sign, so 1,5 and 1.5 are equal. Thousands separators
// are not removed: 1.234,5 turns into 1.234.5. Empty text gives false and leaves value untouched.
bool readAnyNumber(const QString& text, double& value)
{
    QString dotted = text.trimmed();
    dotted.replace(u',', u'.');
    return !dotted.isEmpty() && TryTextToFloat(QStringView(dotted), u'.', value);
}

bool isWholeNumber(const QString& text, qint64& value)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    if (!pattern.match(text.trimmed()).hasMatch())
        return false;
    // The pattern sets no limit on the digits; a number too large for 64 bits is turned down here.
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

// Takes hours and minutes with optional seconds: 7:05 and 23:59:59 pass, 24:00 and 7:5 do not. The
// text is not trimmed, so blanks around it fail.
bool isTimeOfDay(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int seconds = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    return match.captured(1).toInt() < 24 && match.captured(2).toInt() < 60 && seconds < 60;
}

bool isDateDMY(const QString& text)
{
    // Checks length and form first, then the calendar value; a result of 0.0 counts as no date.
    return text.size() == 10 && IsDMYDateText(text) && StrDMYToDate(text) != 0.0;
}

// The digits before and after the point of a plain decimal text (a sign counts before it).
void countDigits(const QString& plain, int& before, int& after)
{
    // For -12.50 the point is at index 3, which gives 3 before and 2 after. Without a point all
    // characters count as before.
    const qsizetype point = plain.indexOf(u'.');
    before = int(point < 0 ? plain.size() : point);
    after = int(point < 0 ? 0 : plain.size() - point - 1);
}

// A number in plain decimals, without exponent: as many decimals as the text needs.
QString plainDecimals(const QString& dotted, double value)
{
    // Text without exponent keeps its trailing zeros, so 1.50 counts as two decimals later on.
    if (!dotted.contains(u'e', Qt::CaseInsensitive))
        return dotted.trimmed();
    QString text = QString::number(value, 'f', 15);
    // Strips the filling zeros: 1.5e-3 is written as 0.001500000000000 and ends as 0.0015.
    // Stopping at the point keeps the zeros of whole numbers, so 1e2 ends as 100.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        const bool point = text.endsWith(u'.');
        text.chop(1);
        if (point)
            break;
    }
    return text;
}

bool sameNumber(double a, double b)
{
    // The tolerance is relative to the smaller amount but at least 1e-12: about 1e-6 for values
    // around a million. Without it, sums such as 0.1 + 0.2 would differ from 0.3.
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

} // namespace
} // namespace TK_Table_Validation_impl

namespace TK_Table_Validation_impl {
namespace {

// Runs from general to special checks and mostly leaves at the first finding. isStatic tells a
// stored value from typed text, which decides how dates and lengths are checked. corrected is
// passed on to the dictionary check alone and is null for stored values.
void validateField(TKClass_Table& table, TKClass_Record* record, TTK_ValidInfo& info, const QString& text,
                   bool isStatic, QString* corrected)
{
    // A field number out of range or a field without validation options therefore counts as valid.
    info.IsValid = true;
    TKClass_FieldDefs* fields = table.GetFieldDefs();
    if (!fields || info.FieldIndex < 0 || info.FieldIndex >= fields->Count())
        return;
    TKClass_FieldDef* field = fields->GetFieldDef(info.FieldIndex);
    // The options are built on first use for the field's current unit system; options already
    // present are used as they are.
    if (!field->ValidateOptions())
        field->PrepareValidationOptions(field->CurrentInputUnitSystem);
    const auto* options = dynamic_cast<const TKClass_FieldValidate*>(field->ValidateOptions());
    if (!options)
        return;
    const QChar letter = field->Field_TypeC();
    const TVAL_VType type = options->ValidateType();

    // Record and heading are filled in before anything is checked. ErrorMessage is thus not empty
    // for valid content either, and callers must test IsValid.
    info.InvalidClass = record;
    QString shown = text;
    if (letter == u'N')
        shown.replace(u'.', LocaleDecimalSeparator());
    info.ErrorMessage = MessageText(5896) + QStringLiteral(": ") + field->Field_Long() + QStringLiteral("\r\n") +
                        MessageText(4716) + QStringLiteral(": ") + shown + QStringLiteral("\r\n\r\n");
    // Read-only fields are passed over unless the caller asks for them; type VLinkV is checked in
    // either case.
    if (!info.CheckReadOnlyFields && type != VLinkV && options->ValidateFieldIsReadOnly())
        return;

    // InvalidEmpty lets the import check tell an empty required field from wrong content.
    if (field->IsRequired() && text.isEmpty() && !KolvexInteraction().SuppressRequiredCheck()) {
        info.InvalidEmpty = true;
        AddValidationFinding(info, TableMessage(1637));
    }
    // Memo fields have no check beyond the required one. A required finding also ends here, so an
    // empty field is not reported twice.
    if (type == VMemoV || !info.IsValid)
        return;

    if (type == VPxPV || type == VPxDate || type == VPxDateTime || type == VPxTime) {
        // Stored dates and times have a fixed form and are tested directly. Typed ones are
        // compared with the edit mask further down, and only if CheckDateControlText is set; VPxPV
        // uses the mask in both cases.
        if (isStatic && type != VPxPV) {
            if (text.isEmpty())
                return;
            if (type == VPxDate && !isDateDMY(text))
                AddValidationFinding(info, TableMessage(1645, {text}));
            else if (type == VPxDateTime && !(isDateDMY(text.left(10)) && isTimeOfDay(text.mid(11))))
                AddValidationFinding(info, TableMessage(1645, {text}));
            else if (type == VPxTime && !isTimeOfDay(text))
                AddValidationFinding(info, TableMessage(8896, {text}));
            return;
        }
        if ((type == VPxPV || info.CheckDateControlText) && !text.isEmpty()) {
            TPictureEditRules rules;
            rules.EditMask = options->ValidatePicture();
            rules.Required = field->IsRequired();
            rules.InputDate = type == VPxDate;
            rules.InputTime = type == VPxTime;
            rules.InputDateTime = type == VPxDateTime;
            rules.AutoCheckValid = true;
            QString error;
            if (!PictureTextValidMsg(rules, text, error, &KDO_IsTimeText))
                AddValidationFinding(info, error);
        }
        return;
    }
    // From here on the text is not empty; whether it may be was settled by the required check.
    if (text.isEmpty())
        return;
    // Applies to stored values only; the length is counted in UTF-16 units, as QString does.
    if (isStatic && letter == u'C' && text.size() > field->Field_Len()) {
        AddValidationFinding(info, TableMessage(8894, {int(field->Field_Len())}));
        return;
    }
    // The optional hook runs before the dictionary and type checks, and only for content that
    // passed the empty and length checks.
    if (table.FOnGetExtendedValidationInfo)
        table.FOnGetExtendedValidationInfo(&table, record, info);

    auto inLookupItems = [&] {
        qsizetype index = 0;
        for (index = 0; index < options->LookupItems().Count(); ++index) {
            if (options->LookupItems()[index] == text)
                return true;
        }
        return false;
    };
    // Content of dictionary fields is judged by the dictionary alone; the type checks below do not
    // apply. If the options mark the dictionary as missing, the content is accepted without
    // further check.
    const TVAL_InpFldType inputType = field->DictionaryInputType();
    if (inputType != TV_NoDict) {
        if (!options->ValidateDictionaryMissing())
            TK_TableDict_ValidateField(table, *field, *options, info, text, isStatic, corrected);
        return;
    }
    switch (type) {
    case VStrLV:
        // The text has to equal one of the items exactly.
        if (!inLookupItems())
            AddValidationFinding(info, TableMessage(1636));
        return;
    case VRangeV: {
        qint64 value = 0;
        if (!isWholeNumber(text, value)) {
            AddValidationFinding(info, TableMessage(8897));
            return;
        }
        // Equal limits mean that no range is set, so with 0 and 0 each whole number passes. The
        // value has 64 bits, so 3000000000 is compared correctly with the 32-bit limits.
        const qint32 minimum = options->ValidateRangeMin();
        const qint32 maximum = options->ValidateRangeMax();
        if (minimum != maximum && (value < minimum || value > maximum))
            AddValidationFinding(info, TableMessage(1639, {minimum, maximum}));
        return;
    }
    case VRealV: {
        QString dotted = text;
        dotted.replace(LocaleDecimalSeparator(), u'.');
        dotted.replace(u',', u'.');
        double value = 0;
        // One message with the allowed digits serves both for text that is no number and for a
        // number with too many or too few digits.
        const QString limits = TableMessage(8895, {int(options->ValidateFloatMaxPre()), int(options->ValidateFloatMaxDec())});
        if (!readAnyNumber(dotted, value)) {
            AddValidationFinding(info, limits);
            return;
        }
        if (options->ValidateFloatExponent())
            return;
        int before = 0;
        int after = 0;
        // Exponent notation is written out before counting: 1.5e3 becomes 1500, four digits before
        // the point and none after.
        countDigits(plainDecimals(dotted, value), before, after);
        if (before < options->ValidateFloatMinPre() || before > options->ValidateFloatMaxPre() ||
            after < options->ValidateFloatMinDec() || after > options->ValidateFloatMaxDec()) {
            AddValidationFinding(info, limits);
            return;
        }
        // Real numbers within their limits go on to the test ID and depth checks below, as do the
        // types the switch does not name.
        break;
    }
    default: break;
    }
    if (table.Edit_FieldIsK1TestID(field) && !table.Edit_ValidK1TestID(record, info, text))
        return;
    const TKClass_TableStructure* structure = table.GetTableStructure();
    // Only tables of type 2 are searched for duplicate depths, and only for the depth-to field.
    // The result can be ignored, as the finding is already in info.
    if (structure && table.GetTableType() == 2 && structure->GetDepthToFldNr() == info.FieldIndex)
        table.Edit_ValidDuplicateDepths(record, info, text);
}

} // namespace
} // namespace TK_Table_Validation_impl

void TKClass_Table::Edit_ValidateFieldContent(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo,
                                              QString& EditContent)
{
    // The text is copied because EditContent is cleared for the answer. It comes back empty unless
    // the dictionary check fills it, so the caller must not take it for the text it passed in.
    const QString text = EditContent;
    EditContent.clear();
    TK_Table_Validation_impl::validateField(*this, ValidateRecord, ValidInfo, text, false, &EditContent);
}

void TKClass_Table::Edit_ValidateStaticFieldContent(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo)
{
    // Without a record an empty text is checked, so a required field is then reported as empty.
    const QString text = ValidateRecord ? ValidateRecord->GetValue(ValidInfo.FieldIndex) : QString();
    TK_Table_Validation_impl::validateField(*this, ValidateRecord, ValidInfo, text, true, nullptr);
}

// Looks through the whole table for another record with the same bottom depth. A table without
// depth field or a depth that is no number gives true, as there is nothing to compare.
bool TKClass_Table::Edit_ValidDuplicateDepths(TKClass_Record* ValidateRecord, TTK_ValidInfo& ValidInfo,
                                              const QString& CurrentDepth) const
{
    using namespace TK_Table_Validation_impl;
    const TKClass_TableStructure* structure = GetTableStructure();
    const qint32 bottom = structure ? structure->GetDepthToFldNr() : -1;
    if (bottom < 0)
        return true;
    double depth = 0;
    if (!readAnyNumber(CurrentDepth, depth))
        return true;
    for (qsizetype i = 0; i < GetRecordCount(); ++i) {
        const TKClass_Record* other = GetRecord(i);
        double value = 0;
        // The record itself is left out by its address. Depths are compared as numbers, so 2,50
        // and 2.5 are duplicates although their texts differ.
        if (other != ValidateRecord && readAnyNumber(other->GetValue(bottom), value) && sameNumber(value, depth)) {
            ValidInfo.InvalidClass = ValidateRecord;
            AddValidationFinding(ValidInfo, TableMessage(4749, {CurrentDepth}));
            return false;
        }
    }
    return true;
}

// Checks the listed fields one by one, then the depth pair of the table type, then the well and
// table rules. It stops at the first finding, and FieldIndex then names the field concerned where
// a field or depth pair failed. Without record or field list the result is valid.
void TKClass_Table::EDIT_ValidateRecordContent(TKClass_Record* ValidateRecord, const TKClass_IDList* Fields,
                                               TTK_ValidInfo& ValidInfo)
{
    using namespace TK_Table_Validation_impl;
    ValidInfo.LayerValidType = rt_standard;
    ValidInfo.InvalidClass = ValidateRecord;
    ValidInfo.IsValid = true;
    if (!ValidateRecord || !Fields)
        return;
    for (qsizetype i = 0; i < Fields->Count(); ++i) {
        ValidInfo.FieldIndex = qint32(Fields->GetID(i));
        Edit_ValidateStaticFieldContent(ValidateRecord, ValidInfo);
        if (!ValidInfo.IsValid)
            return;
    }
    // Depth pairs by table type: the From value may not exceed the To value.
    static const struct {
        quint16 tableType;
        const char* from;
        const char* to;
    } kDepthPairs[] = {
        {9, "INVZBEG", "INVZEND"}, {4, "BLBEG", "BLEND"}, {15, "SPBEG", "SPEND"},
        {5, "VFBEG", "VFEND"},     {7, "ELBEG", "ELEND"},
    };
    const TKClass_FieldDefs* fields = GetFieldDefs();
    for (const auto& pair : kDepthPairs) {
        if (pair.tableType != GetTableType())
            continue;
        const qint32 from = fields->FindFieldIndex(QString::fromLatin1(pair.from));
        const qint32 to = fields->FindFieldIndex(QString::fromLatin1(pair.to));
        // A pair is checked only if the table has both fields and both are in the list to be
        // checked.
        if (from < 0 || to < 0 || !Fields->HasID(quint32(from)) || !Fields->HasID(quint32(to)))
            continue;
        double fromValue = 0;
        double toValue = 0;
        readAnyNumber(ValidateRecord->GetValue(from), fromValue);
        readAnyNumber(ValidateRecord->GetValue(to), toValue);
        // Equal depths are allowed, also when they differ only by rounding.
        if (fromValue > toValue && !sameNumber(fromValue, toValue)) {
            // The finding is placed on the To field. The message is assigned and not appended, as
            // the heading left by the last field check belongs to another field.
            ValidInfo.FieldIndex = to;
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = TableMessage(1650);
            return;
        }
    }
    // The well check enters its own findings; if it returns false, the table rules are not run.
    if (!TK_TableWell_CheckRecord(*this, ValidateRecord, Fields, ValidInfo))
        return;
    TK_TableRules_CheckRecord(*this, ValidateRecord, Fields, ValidInfo);
}

namespace TK_Table_Validation_impl {
namespace {

// Writes a derived value, marks the record as changed and lists the field once for the caller. It
// does not call Edit_FieldContentChanged, so length and end depth cannot trigger each other
// endlessly.
void storeCalculated(TKClass_Record* record, qint32 field, const QString& text, TKClass_IDList* calculated)
{
    record->SetValue(field, text);
    record->SetRecordState(trst_update);
    if (calculated)
        calculated->AddNotExistingID(quint32(field));
}

// Tells whether a length is kept in the unit of the depths (imperial) or in hundredths of it. The
// field number is not tested here; callers make sure it is not negative.
bool imperialTarget(const TKClass_FieldDefs* fields, qint32 target)
{
    const TKClass_FieldDef* field = fields->GetFieldDef(target);
    return field->UnitConversion() && field->CurrentInputUnitSystem == tuc_imperial;
}

} // namespace
} // namespace TK_Table_Validation_impl

void TKClass_Table::Edit_FieldContentChanged(TKClass_Record* EditRecord, qint32 FieldIndex,
                                             QString& CalculationMessage, TKClass_IDList* CalculatedFields)
{
    using namespace TK_Table_Validation_impl;
    CalculationMessage.clear();
    // The table and dictionary rules run for all table types and before the arguments are tested
    // below. What follows applies to type 9 only.
    TK_TableRules_Recalculate(*this, EditRecord, FieldIndex, CalculationMessage, CalculatedFields);
    TK_TableDict_CodeTextRule(*this, EditRecord, FieldIndex, CalculatedFields);
    const TKClass_FieldDefs* fields = GetFieldDefs();
    if (!EditRecord || !fields || FieldIndex < 0 || FieldIndex >= fields->Count() || GetTableType() != 9)
        return;
    const QString changed = fields->GetFieldDef(FieldIndex)->Field_Name().toUpper();
    const qint32 zBeg = fields->FindFieldIndex(QStringLiteral("INVZBEG"));
    const qint32 zEnd = fields->FindFieldIndex(QStringLiteral("INVZEND"));
    const qint32 length = fields->FindFieldIndex(QStringLiteral("INVLENGTH"));
    // False for a field the table does not have, for an empty value and for text that is no
    // number, so the rules below need just one test.
    auto number = [&](qint32 field, double& value) {
        return field >= 0 && readAnyNumber(EditRecord->GetValue(field), value);
    };
    // Length from begin and end: 1.25 and 2.5 give 125, or 1.25 with imperial input. If a depth is
    // not readable or the end lies above the begin, the stored length stays as it is.
    auto lengthRule = [&] {
        double begin = 0;
        double end = 0;
        if (length < 0 || !number(zBeg, begin) || !number(zEnd, end) || end - begin < 0)
            return;
        const QString text = imperialTarget(fields, length) ? QString::number(end - begin, 'f', 2)
                                                            : QString::number(std::llround((end - begin) * 100));
        storeCalculated(EditRecord, length, text, CalculatedFields);
    };
    if (changed == u"INVZBEG") {
        // An empty end takes over the begin, so the length rule that follows gives 0. An end
        // already entered is kept.
        if (zEnd >= 0 && EditRecord->GetValueEmpty(zEnd))
            storeCalculated(EditRecord, zEnd, EditRecord->GetValue(FieldIndex), CalculatedFields);
        lengthRule();
    } else if (changed == u"INVZEND") {
        lengthRule();
    } else if (changed == u"INVLENGTH") {
        double begin = 0;
        double len = 0;
        if (zEnd >= 0 && number(zBeg, begin) && number(length, len)) {
            // Reverses the length rule: begin 1.25 and length 125 give 1.25 + 1.25 = 2.50. With
            // imperial input the length is added undivided.
            const double end = imperialTarget(fields, zEnd) ? begin + len : begin + len / 100.0;
            storeCalculated(EditRecord, zEnd, QString::number(end, 'f', 2), CalculatedFields);
        }
    }
    // Comes last, so that it works on the depths and length just stored.
    TK_TableK1_Recalculate(*this, EditRecord, FieldIndex, CalculatedFields);
}

namespace TK_Table_Validation_impl {
namespace {

// Builds the options on first use, as validateField does. The result is null if the field has none
// of this class, and callers must test for it.
const TKClass_FieldValidate* preparedOptions(TKClass_FieldDef* field)
{
    if (!field->ValidateOptions())
        field->PrepareValidationOptions(field->CurrentInputUnitSystem);
    return dynamic_cast<const TKClass_FieldValidate*>(field->ValidateOptions());
}

int decimalsOf(const QString& dotted)
{
    // Expects a point as decimal sign: 2.50 gives 2 and 7 gives 0.
    const qsizetype point = dotted.indexOf(u'.');
    return point < 0 ? 0 : int(dotted.size() - point - 1);
}

} // namespace
} // namespace TK_Table_Validation_impl

// Gives the text a control shows for a stored value: dictionary codes become long texts, dates and
// numbers take their local form. The record is not changed. An invalid field or an empty value
// gives an empty text.
QString TKClass_Table::Edit_ContentToControl(const TKClass_Record* EditRecord, qint32 FieldIndex) const
{
    using namespace TK_Table_Validation_impl;
    const TKClass_FieldDefs* fields = GetFieldDefs();
    if (!EditRecord || !fields || FieldIndex < 0 || FieldIndex >= fields->Count())
        return {};
    QString text = EditRecord->GetValue(FieldIndex);
    if (text.isEmpty())
        return text;
    TKClass_FieldDef* field = fields->GetFieldDef(FieldIndex);
    const TKClass_FieldValidate* options = preparedOptions(field);
    // Joined memo text is put together by field name and returned without any of the conversions
    // below.
    if (options && options->ValidateJoinedMemoInput())
        return EditRecord->GetValueJoinedByFieldNameToControl(field->Field_Name());
    const TVAL_InpFldType inputType = field->DictionaryInputType();
    // The dictionary can be null even for a dictionary field; the stored code is then shown.
    if (IKolvexDictionary* dictionary = inputType != TV_NoDict ? field->DICT_GetDictionary() : nullptr) {
        const TKClass_TableStructure* structure = GetTableStructure();
        if (inputType == TVQK_Multi) {
            text = dictionary->TRANSLATE_Content(text, 0, structure ? structure->GetSEPDefWB(FieldIndex) : 2,
                                                 structure && structure->IsSEPCombat(FieldIndex), tlo_AppendBlanks,
                                                 TTranslateTextKind::Klartext);
        } else if (inputType == TVQK_Single || inputType == TVQK_SingleNorm || inputType == TVKK_NoEditC) {
            QString longText;
            // Replaced only if the code was found, so an unknown code stays visible instead of
            // turning empty.
            if (dictionary->GetDefaultLongText(text, longText))
                text = longText;
        }
    }
    switch (field->Field_TypeC().unicode()) {
    case u'D': return LocalizeDMYDate(text);
    case u'S': return DMYHMToLocalText(text, true);
    case u'N': {
        const TVAL_VType type = options ? options->ValidateType() : VNoV;
        double value = 0;
        const bool number = readAnyNumber(text, value);
        // VRealV can only have come from existing options, so the pointer is not tested again.
        if (number && type == VRealV) {
            // Decimals are filled up but not cut off: with two decimals 1.5 shows as 1.50, while
            // 1.234 stays as it is, since saving the shown text would otherwise lose digits.
            const int maxDec = options->ValidateFloatMaxDec();
            if (options->ValidateFloatExponent())
                text = QString::number(value, 'E', maxDec);
            else if (decimalsOf(text) <= maxDec)
                text = QString::number(value, 'f', maxDec);
        } else if (number && type == VRangeV && !text.contains(u'.')) {
            text = QString::number(value, 'f', 0);
        }
        // For tables of type 39 the display format takes precedence. It starts from the stored
        // number and not from the text formatted above, and the decimals are kept within 0 to 15.
        if (number && GetTableType() == 39 && !field->Field_Fmt().isEmpty()) {
            qint32 vor = 0;
            qint32 nach = 0;
            field->GetDisplayUnits(vor, nach);
            text = QString::number(value, 'f', std::clamp(nach, 0, 15));
        }
        // The local separator is put in last, because the steps above work with the point.
        text.replace(u'.', LocaleDecimalSeparator());
        return text;
    }
    default: return text;
    }
}

// Stores what a control holds and returns whether the record changed. Date and time controls pass
// Value, the others EditContent. Read-only fields, fields without options and multiple-code fields
// are left alone and give false.
bool TKClass_Table::Edit_ContentFromControl(TKClass_Record* EditRecord, qint32 FieldIndex,
                                            TKClass_IDList* UpdateFields, double Value, const QString& EditContent)
{
    using namespace TK_Table_Validation_impl;
    const TKClass_FieldDefs* fields = GetFieldDefs();
    if (!EditRecord || !fields || FieldIndex < 0 || FieldIndex >= fields->Count())
        return false;
    TKClass_FieldDef* field = fields->GetFieldDef(FieldIndex);
    const TKClass_FieldValidate* options = preparedOptions(field);
    const TVAL_InpFldType inputType = field->DictionaryInputType();
    if (!options || options->ValidateFieldIsReadOnly() || inputType == TVQK_Multi)
        return false;
    bool changed = false;
    const TVAL_VType type = options->ValidateType();
    // A Value of 0 goes the text way below, which is how a date is emptied; midnight in a time
    // field is then taken from the text as well.
    if (Value > 0 && (type == VPxDate || type == VPxDateTime || type == VPxTime)) {
        // Compared first in all three cases, so that leaving a control without an edit does not
        // mark the record as changed.
        if (type == VPxDate && EditRecord->GetValueDate(FieldIndex) != Value) {
            EditRecord->SetValueDate(FieldIndex, Value);
            changed = true;
        } else if (type == VPxDateTime && EditRecord->GetValueTimeStamp(FieldIndex) != Value) {
            EditRecord->SetValueTimeStamp(FieldIndex, Value);
            changed = true;
        } else if (type == VPxTime && EditRecord->GetValueTime(FieldIndex) != Value) {
            EditRecord->SetValueTime(FieldIndex, Value);
            changed = true;
        }
    } else {
        QString text = EditContent;
        // Only blanks at the end are dropped; leading ones are kept.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (options->ValidateJoinedMemoInput()) {
            changed = EditRecord->SetValueJoinedByFieldNameFromControl(field->Field_Name(), text, UpdateFields);
        } else {
            const QString stored = EditRecord->GetValue(FieldIndex);
            bool differs = false;
            if (inputType == TVQK_Single || inputType == TVQK_SingleNorm || inputType == TVKK_NoEditC) {
                QString code;
                // Turns the long text back into its code. A text the dictionary does not know is
                // kept as typed.
                if (IKolvexDictionary* dictionary = field->DICT_GetDictionary();
                    dictionary && dictionary->FindCodeByLongText(text, code))
                    text = code;
            }
            switch (field->Field_TypeC().unicode()) {
            case u'D': {
                // Text that gives no date is stored as empty, so the comparison is made with the
                // value that would really be written.
                text = LocalDateToDMY(text);
                if (StrDMYToDate(text) == 0.0)
                    text.clear();
                differs = text != stored;
                break;
            }
            case u'N': {
                text.replace(LocaleDecimalSeparator(), u'.');
                double a = 0;
                double b = 0;
                // Numbers are compared by value, so 2.50 against a stored 2.5 is no change and the
                // stored spelling stays. An empty text is tested apart, because it is not the same
                // as 0.
                if (text.isEmpty() || stored.isEmpty())
                    differs = text.isEmpty() != stored.isEmpty();
                else if (readAnyNumber(text, a) && readAnyNumber(stored, b))
                    differs = a != b;
                else
                    differs = text != stored;
                break;
            }
            case u'S': {
                const QString date = LocalDateToDMY(text.left(10));
                // The date is taken from the first ten characters and the time from the five
                // starting at index 11. Without a valid date the whole value is emptied; without a
                // time only the date remains after trimming.
                text = StrDMYToDate(date) == 0.0 ? QString() : QString(date + u' ' + text.mid(11, 5)).trimmed();
                double a = 0;
                double b = 0;
                try {
                    a = StrDMYToDateTime(text);
                    b = StrDMYToDateTime(stored);
                    differs = a != b;
                } catch (const std::exception&) {
                    // If either text cannot be converted, the texts themselves are compared.
                    differs = text != stored;
                }
                break;
            }
            default: differs = text != stored; break;
            }
            if (differs) {
                EditRecord->SetValue(FieldIndex, text);
                changed = true;
            }
        }
    }
    // Reached by all ways of storing, so state and field list are kept in one place. UpdateFields
    // may be null.
    if (changed) {
        EditRecord->SetRecordState(trst_update);
        if (UpdateFields)
            UpdateFields->AddNotExistingID(quint32(FieldIndex));
    }
    return changed;
}

// Checks the imported records field by field and attaches each finding to the import information
// of its record. Unlike the record check it does not stop at the first finding, and it runs no
// depth pair or table rules.
void TKClass_Table::EDIT_ValidateImportData(const TKClass_IDList* IgnoreFields)
{
    TKClass_FieldDefs* fields = GetFieldDefs();
    if (!fields)
        return;
    // Done for all fields beforehand, because the field check builds options only where there are
    // none and would then use the current input units instead of the original ones.
    for (qsizetype i = 0; i < fields->Count(); ++i)
        fields->GetFieldDef(i)->PrepareValidationOptions(tuc_original);
    TTK_ValidInfo info;
    for (qsizetype r = 0; r < GetRecordCount(); ++r) {
        TKClass_Record* record = GetRecord(r);
        IKMesImportRecordInfo* importInfo = record->ImportRecordInfo();
        // Only records the import will add or update are checked; others are passed over.
        if (!importInfo || (importInfo->ImportRecordState() != kmirs_NewImport &&
                            importInfo->ImportRecordState() != kmirs_UpdateImport))
            continue;
        for (qint32 field = 0; field < fields->Count(); ++field) {
            if (IgnoreFields && IgnoreFields->HasID(quint32(field)))
                continue;
            // The same info serves all fields. It must be cleared each time, since the field check
            // sets InvalidEmpty but does not reset it.
            info.Clear();
            // An import can also bring values for read-only fields, so these are checked too; the
            // flag is set after Clear so that it holds for each field.
            info.CheckReadOnlyFields = true;
            info.FieldIndex = field;
            Edit_ValidateStaticFieldContent(record, info);
            if (!info.IsValid)
                importInfo->AddValidInfo(field, info.InvalidEmpty ? kmivs_IsInValidEmpty : kmivs_IsInValid,
                                         info.ErrorMessage);
        }
    }
}
