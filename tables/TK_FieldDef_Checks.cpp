/*
 * Checks a single field definition and the text entered for it, and prepares the validation
 * options for its input. CheckValue and PrepareValidationOptions both branch on the field's type
 * letter, while the length methods branch on FieldTypeType, so a new type has to be considered in
 * both places. PrepareValidationOptions works in layers: reset options, settings by type letter,
 * the field's own read-only state, then rules of the table it belongs to. Later layers overwrite
 * earlier ones, so their order matters.
 */
#include "tables/TK_FieldDef.h"

#include "core/messages/MessageText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>

namespace TK_FieldDef_Checks_impl {
namespace {

// Text without arguments is returned as it is and does not pass through FormatMessagePattern.
QString message(quint16 id, const QVariantList& args = {})
{
    return args.isEmpty() ? MessageText(id) : FormatMessagePattern(MessageText(id), args);
}

const QString kDateMask = QStringLiteral("00/00/0000;1; ");
const QString kDateTimeMask = QStringLiteral("00/00/0000 00:00;1; ");
// Used for the text field SMPTIME, which holds a time although its type letter is C.
const QString kTimeMask = QStringLiteral("00:00;1; ");

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Fields whose change is validated at once, by table descriptor.
struct ImmediateChangeRule {
    const char* descriptor;
    // An initializer_list does not own its elements. They live as long as the static table below
    // because the rules are brace-initialized in place there.
    std::initializer_list<const char*> fields;
    bool allButWlmWlr;   // every field except those whose names hold both "WLM" and "WLR"
};
const ImmediateChangeRule kImmediateChangeRules[] = {
    {"FUMISCHV", {"HBS1", "ABFOLGE"}, false},
    {"FUMIHYDI", {"HBS1", "ABFOLGE"}, false},
    {"FUMIINGI", {"HBS1", "ABFOLGE"}, false},
    {"ABDBSEP3", {"GEMEINDESL", "PROJEKTSL", "AUFGEBSL", "BFIRMASL"}, false},
    {"K1BORLOG", {"WDMETHOD"}, true},
};

// A descriptor may have several rows: a row that matches the descriptor but not the field does not
// end the search.
bool immediateChangeByDescriptor(const QString& descriptor, const QString& fieldName)
{
    for (const ImmediateChangeRule& rule : kImmediateChangeRules) {
        if (!sameName(descriptor, rule.descriptor))
            continue;
        for (const char* field : rule.fields) {
            if (sameName(fieldName, field))
                return true;
        }
        // A name is excluded only when it holds both parts, so one with just "WLM" still returns
        // true. This substring test is case-sensitive, unlike sameName.
        if (rule.allButWlmWlr && !(fieldName.contains(QLatin1String("WLM")) && fieldName.contains(QLatin1String("WLR"))))
            return true;
    }
    return false;
}

} // namespace
} // namespace TK_FieldDef_Checks_impl

// False covers three cases: no registration, an empty descriptor, or a refusal by the
// registration. PrepareValidationOptions answers each with a read-only field.
bool CanUseDictionary(const QString& descriptor)
{
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!registration || descriptor.isEmpty())
        return false;
    return registration->CanUseDictionary(descriptor);
}

// errText is written only on failure, so a caller must look at the result first. Type letters
// without a branch here are accepted unchecked.
bool TKClass_FieldDef::CheckValue(const QString& value, QString& errText) const
{
    using namespace TK_FieldDef_Checks_impl;
    const QChar letter = Field_TypeC();
    const int length = Field_Len();
    const int decimals = Field_Dec();
    if (letter == u'C') {
        if (value.size() > length) {
            errText = message(7771, {length});
            return false;
        }
    } else if (letter == u'N') {
        // Built up front because two different failures below report this same text.
        const QString invalid = message(7773, {length, decimals});
        double number = 0;
        // Only the success of the conversion counts; the parsed number is not used further. The
        // size checks work on the typed text, so a sign takes up one character.
        if (!TryTextToFloat(value, number)) {
            errText = invalid;
            return false;
        }
        const QChar separator = LocaleDecimalSeparator();
        const qsizetype at = value.indexOf(separator);
        if (decimals == 0) {
            if (at >= 0) {
                errText = message(7774);
                return false;
            }
            if (value.size() > length) {
                errText = message(7772, {length});
                return false;
            }
        } else {
            const QString integerPart = at < 0 ? QString() : value.left(at);
            QString fraction = at < 0 ? QString() : value.mid(at + 1);
            // Trailing blanks do not count as decimals, but they still count in value.size()
            // below.
            while (!fraction.isEmpty() && fraction.back().isSpace())
                fraction.chop(1);
            // One position is kept for the separator. With length 8 and 2 decimals, up to 8 - 2 -
            // 1 = 5 characters may stand before it: "12345.67" passes where the point is the
            // locale's separator, "123456.7" does not.
            if (value.size() > length || integerPart.size() > length - decimals - 1 || fraction.size() > decimals) {
                errText = invalid;
                return false;
            }
        }
    } else if (letter == u'D') {
        // A result of 0.0 is taken as "not a date".
        if (StrToDateByOrder(value) == 0.0) {
            errText = message(6045);
            return false;
        }
    }
    return true;
}

// Accepts 1 to 10 characters. Lowercase and accented letters fail, since only A to Z are compared.
bool TKClass_FieldDef::IsValidFieldName() const
{
    const QString name = Field_Name();
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool letter = c >= u'A' && c <= u'Z';
        // The first character must be a letter; digits and the underscore are allowed from the
        // second on. "A_1" is valid, "1A" is not.
        if (i == 0 ? !letter : !(letter || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    return true;
}

// The ranges of whole-number types join up: 1 to 4 is Small, 5 to 10 Long, and 11 to 20 without
// decimals Double. Other types accept any length.
bool TKClass_FieldDef::IsValidFieldLength(quint8 length, quint8 decimals) const
{
    switch (FieldTypeType()) {
    case kolvft_Small: return decimals == 0 && length >= 1 && length <= 4;
    case kolvft_Long: return decimals == 0 && length >= 5 && length <= 10;
    case kolvft_Double:
        // The two extra positions are for one leading digit and the separator: 3 decimals need a
        // length of at least 5.
        if (decimals > 0)
            return length >= decimals + 2 && length <= 20;
        return length >= 11 && length <= 20;
    default: return true;
    }
}

void TKClass_FieldDef::SetValidFieldLength(quint8 length, quint8 decimals)
{
    // Read once before the setters run, so the branch taken cannot change while length and
    // decimals are being written.
    const TKolvexFieldType type = FieldTypeType();
    switch (type) {
    case kolvft_Double: {
        const quint8 dec = std::min<quint8>(decimals, 10);
        SetField_Dec(dec);
        // Uses the capped decimals: length 3 with 12 decimals becomes length 12 with 10 decimals.
        SetField_Len(std::max<quint8>(length, quint8(dec + 2)));
        break;
    }
    case kolvft_Text:
    case kolvft_Small:
    case kolvft_Long:
        SetField_Dec(0);
        // Lengths are only cut down to the type's maximum here; a short one stays as given.
        SetField_Len(std::min<quint8>(length, KolvexFieldTypeDef(type).MaxLength));
        break;
    default: break;
    }
}

void TKClass_FieldDef::PrepareValidationOptions(TUnitType inputUnitSystem)
{
    using namespace TK_FieldDef_Checks_impl;
    CurrentInputUnitSystem = inputUnitSystem;
    // An options object of another class is replaced too, because the cast then gives null. A
    // reused one is reset, otherwise flags from an earlier call would survive, as the code below
    // mostly switches flags on.
    auto* options = dynamic_cast<TKClass_FieldValidate*>(ValidateOptions());
    if (!options) {
        SetValidateOptions(TK_Kolvex::CreateRoot<TKClass_FieldValidate>());
        options = static_cast<TKClass_FieldValidate*>(ValidateOptions());
    } else {
        options->ResetToDefaults();
    }
    const QString name = Field_Name();
    const int length = Field_Len();
    switch (Field_TypeC().unicode()) {
    case u'C': {
        const QString dictionary = Field_Dic();
        if (dictionary.isEmpty()) {
            if (sameName(name, "SMPTIME")) {
                options->SetValidateType(VPxTime);
                options->SetValidatePicture(kTimeMask);
            }
            options->SetValidateMaxLength(length);
        } else if (dictionary.startsWith(u'@')) {
            options->SetValidateType(VUserBtn);
            options->SetValidateMaxLength(length);
        } else if (CanUseDictionary(dictionary)) {
            const TVAL_InpFldType inputType = DictionaryInputType();
            // These three input types get the combo box with a filled lookup list; every other
            // type gets the plain dictionary input.
            if (inputType != TVKK_NoEditC && inputType != TVKK_NoEditK && inputType != TVKK_EditK) {
                options->SetValidateType(VDictV);
                if (inputType == TVQK_Multi)
                    options->SetValidateFieldIsReadOnly(true);
                if (inputType == TVQC_Single || inputType == TVQC_Multi)
                    options->SetValidateMaxLength(length);
            } else {
                options->SetValidateType(VDictComboV);
                if (sameName(name, "INVID"))
                    options->SetDisableMouseWheel(true);
                if (inputType == TVKK_EditK) {
                    options->SetValidateAllowLookupEdit(true);
                    options->SetValidateMaxLength(length);
                }
                // The blank entry comes first, so the field can be left empty. It is also the only
                // entry when the dictionary cannot be obtained.
                options->LookupItems().Add(QString());
                if (IKolvexDictionary* loaded = GetDictionaryByDescriptor(dictionary))
                    options->LookupItems().AddStrings(loaded->GetDefaultLongs());
            }
        } else {
            // An unusable dictionary locks the field, and the second flag records why.
            options->SetValidateFieldIsReadOnly(true);
            options->SetValidateDictionaryMissing(true);
        }
        break;
    }
    case u'D':
        options->SetValidateType(VPxDate);
        options->SetValidatePicture(kDateMask);
        break;
    case u'S':
        options->SetValidateType(VPxDateTime);
        options->SetValidatePicture(kDateTimeMask);
        break;
    case u'M':
        options->SetValidateType(VMemoV);
        options->SetValidateMaxLength(length);
        break;
    case u'N':
        if (Field_Dec() > 0) {
            qint32 vor = 0;
            qint32 nach = 0;
            GetDisplayUnits(vor, nach);
            options->SetValidateType(VRealV);
            options->SetValidateFloatMinPre(0);
            // vor is the total width, so decimals and separator come off: vor 8 and nach 2 leave 5
            // places. vor must be greater than nach, since quint8 cannot hold a negative result.
            options->SetValidateFloatMaxPre(quint8(vor - nach - 1));
            options->SetValidateFloatMinDec(0);
            options->SetValidateFloatMaxDec(quint8(nach));
            options->SetValidateFloatSigned(true);
            options->SetValidateFloatExponent(EditExponent());
        } else {
            options->SetValidateType(VRangeV);
            options->SetValidateRangeMin(0);
            options->SetValidateRangeMax(0);
            options->SetValidateFloatMaxDec(0);
            options->SetValidateMaxLength(length);
        }
        break;
    default: break;
    }
    // From here on the read-only flag is only ever switched on, so no later rule can unlock a
    // field.
    if (IsReadOnly())
        options->SetValidateFieldIsReadOnly(true);

    // A field outside a table structure keeps the settings made so far; the rules below need the
    // table's description.
    const auto* structure =
        static_cast<TKClass_TableStructure*>(GetParentClass(TK_KolvexClass::Of<TKClass_TableStructure>()));
    if (!structure)
        return;
    const TKClass_TableDescription* description = structure->Description();
    if (!description->AllowEdit())
        options->SetValidateFieldIsReadOnly(true);
    const quint16 tableType = description->Tab_Type();
    if ((tableType == 5 && sameName(name, "VFCODE")) ||
        ((tableType == 6 || tableType == 7) && sameName(name, "ELCODE")))
        options->SetValidateImmediateChangeEvent(true);
    // Replaces the validate type chosen by letter above, so it must stay after the switch.
    // SetIsRequired changes the field itself, not the options, and is not undone by the next
    // reset.
    if ((tableType == 12 || tableType == 14) && (sameName(name, "INVIDT") || sameName(name, "LNKINVIDT"))) {
        SetIsRequired(true);
        options->SetValidateType(VLinkV);
        options->SetValidateFieldIsReadOnly(true);
    }
    if (immediateChangeByDescriptor(description->Tab_Desc(), name))
        options->SetValidateImmediateChangeEvent(true);
}
