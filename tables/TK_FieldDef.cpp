// STORED FORMAT: a change here needs a round-trip test.
#include "tables/TK_FieldDef.h"

#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "core/util/ValueFormats.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_SQLNames.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>
#include <array>
#include <limits>

namespace TK_FieldDef_impl {
namespace {

// Messages that GetDisplayName returns in place of the stored long name of the fixed sample
// fields.
constexpr quint16 kMsgSampleName = 1943;
constexpr quint16 kMsgSampleDate = 1944;
constexpr quint16 kMsgSampleTime = 1945;
constexpr quint16 kMsgObject = 2385;
constexpr quint16 kMsgFilter = 6465;
constexpr quint16 kMsgSample = 6158;

// Messages of the checks. The arguments given to CreateResFmt must match the placeholders quoted
// here in number and order.
constexpr quint16 kMsgNameNotAllowed = 1896;   // "The (full)field-name is not allowed (or empty)."
constexpr quint16 kMsgTypeNotAllowed = 1897;   // "The data-type for entry-field %s is not C, N or D."
constexpr quint16 kMsgNumberDimension = 1898;  // "The dimension of the numeric field %s is not allowed (%d,%d)."
constexpr quint16 kMsgTextLength = 1899;       // "The length of the text-field %s is not allowed (%d)."
constexpr quint16 kMsgStructureIncorrect = 1900;
constexpr quint16 kMsgNameNotPlain = 10350;

constexpr int kBitDropDown = TKClass_FieldDef::OptDictionaryDropDown;
constexpr int kBitOneCode = TKClass_FieldDef::OptDictionaryOneCodeOnly;
constexpr int kBitCodeToDB = TKClass_FieldDef::OptDictionaryCodeToDB;
constexpr int kBitRecode = TKClass_FieldDef::OptDictionaryRecodeDefaultText;

// The bits of each dictionary input type and the messages of its description.
struct TInputTypeRow {
    // SetDictionaryInputType writes Bit6 to the drop-down option, Bit17 to code-to-database, Bit7
    // to one-code and Bit18 to recode.
    bool Bit6;
    bool Bit17;
    bool Bit7;
    bool Bit18;
    quint16 FirstMsg;
    quint16 FirstExtraMsg;   // joined to the first by "/"; 0 for none
    quint16 SecondMsg;
};

// The input type is used directly as index, so the rows must stay in enum order and a new type
// needs its own row. Each bit pattern has to read back as the same type in DictionaryInputType.
// The descriptions must also stay distinct, because SetDictionaryInputTypeFromDescription searches
// by text: the rows of TVQK_Single and TVQK_SingleNorm differ in their messages only by 1833.
constexpr TInputTypeRow kInputTypes[9] = {
    {false, false, false, false, 0, 0, 0},         // TV_NoDict
    {false, false, true, false, 5237, 0, 5238},    // TVQC_Single "One code", "Display code"
    {false, false, false, false, 5239, 0, 5240},   // TVQC_Multi "Several codes", "Display codes"
    {false, true, true, false, 5237, 0, 5241},     // TVQK_Single ..., "Display long text of code"
    {false, true, true, true, 5237, 1833, 5241},   // TVQK_SingleNorm "One code/Standard", ...
    {false, true, false, false, 5239, 0, 5242},    // TVQK_Multi ..., "Display long text of codes"
    {true, true, false, false, 5244, 0, 7837},     // TVKK_NoEditC "List of choices", "Code to database"
    {true, false, false, false, 5244, 0, 5245},    // TVKK_NoEditK ..., "Long text in the database"
    {true, false, true, false, 5246, 0, 5245},     // TVKK_EditK "List of suggestions", ...
};

QString inputTypeDescription(TVAL_InpFldType type)
{
    // Keeps the index inside the nine rows of the table. TV_NoDict has a row, but its message
    // numbers are 0, so it must not get further than this.
    if (type == TV_NoDict || type > TVKK_EditK)
        return QStringLiteral("-");
    const TInputTypeRow& row = kInputTypes[type];
    QString first = MessageText(row.FirstMsg);
    if (row.FirstExtraMsg != 0)
        first += u'/' + MessageText(row.FirstExtraMsg);
    return first + QStringLiteral(", ") + MessageText(row.SecondMsg);
}

QString digitsText(qint32 vor, qint32 nach)
{
    return QString::number(vor) + u'.' + QString::number(nach);
}

bool isOneOf(const QString& name, std::initializer_list<const char*> names, Qt::CaseSensitivity cs)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return name.compare(QLatin1StringView(n), cs) == 0; });
}

// The integer of a display-length format; 60 when it is not a positive integer.
qint32 formatLength(const QString& format)
{
    const qint32 value = StrToIntDef0(format);
    return value > 0 ? value : 60;
}

// The unsigned number of a definition-table position; 0 when it is none.
quint32 positionNumber(const TKDO_DF_DataRecord& record, qint32 position)
{
    // Parsed as 64 bits because the option word uses the full unsigned 32-bit range: 4294967295
    // would not fit a signed 32-bit integer.
    bool ok = false;
    const qlonglong value = TrimText(record.GetStringValue(position)).toLongLong(&ok);
    return ok ? static_cast<quint32>(value) : 0;
}

// A length or decimal count; a number too large for a byte becomes 255, which the basic check
// rejects for text and number fields instead of taking a wrapped value.
quint8 positionByte(const TKDO_DF_DataRecord& record, qint32 position)
{
    bool ok = false;
    const qlonglong value = TrimText(record.GetStringValue(position)).toLongLong(&ok);
    // Text that is no integer, such as an empty position or "1.5", ends here as 0.
    if (!ok)
        return 0;
    // Clamping works on both ends: "300" gives 255 and "-5" gives 0. A plain cast would turn 300
    // into 44, which passes as a valid text length.
    return static_cast<quint8>(std::clamp<qlonglong>(value, 0, std::numeric_limits<quint8>::max()));
}

} // namespace
} // namespace TK_FieldDef_impl

// ---------------------------------------------------------------------------------------------
// Schema and run-time members

void TKClass_FieldDef::InitProperties()
{
    // The base class registers its properties first. Length and decimals are byte properties, the
    // option bits share one 32-bit word, and most of the others are strings.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Name);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Type);
    InitProperty(ClassOf<TK_PropertyByte>(), PropField_Len);
    InitProperty(ClassOf<TK_PropertyByte>(), PropField_Dec);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropField_Cnt);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropField_Opt);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Long);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Dic);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Grp);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Unit);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Fmt);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Def);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropParam_ID);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Dtl);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Met);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Lab);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Com);
    InitProperty(ClassOf<TK_PropertyString>(), PropField_Prp);
}

void TKClass_FieldDef::InitRuntimeFields()
{
    // Sets the members that are not registered as properties to their start values.
    // FreeRuntimeFields is the counterpart for the owned validation options.
    TK_Kolvex::InitRuntimeFields();
    PhysicalDataType = ftUnknown;
    PhysicalIndex = -1;
    FValidateOptions.reset();
    CurrentInputUnitSystem = tuc_metric;
    ValueCount = -1;
    ValueS.clear();
}

void TKClass_FieldDef::FreeRuntimeFields()
{
    // The options carry this field as their parent, so they are released while the field is still
    // whole and before the base class clears its part.
    FValidateOptions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_FieldDef::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class still passes on its base part above; only the field members are
    // skipped.
    const auto* field = dynamic_cast<const TKClass_FieldDef*>(source);
    if (!field)
        return;
    PhysicalDataType = field->PhysicalDataType;
    PhysicalIndex = field->PhysicalIndex;
    CurrentInputUnitSystem = field->CurrentInputUnitSystem;
    ValueCount = field->ValueCount;
    StateIndex = field->StateIndex;
    // The options are owned by one field alone, so they go through CheckAssignRuntimeClass instead
    // of a plain pointer assignment like the members above.
    CheckAssignRuntimeClass(field->FValidateOptions.get(), FValidateOptions);
}

void TKClass_FieldDef::SetValidateOptions(TKOwned<TK_Kolvex> options)
{
    // The field becomes owner of the options and replaces those it had. An empty pointer just
    // removes them, which is why the parent is set only after the test.
    FValidateOptions = std::move(options);
    if (FValidateOptions)
        FValidateOptions->ParentKolvex = this;
}

QString TKClass_FieldDef::UserClassName() const
{
    // Inside a measurement parameter group the short name is added, so that a field DEPTH with the
    // long name "Depth" reads "Depth [DEPTH]".
    if (HasAsParent(MeasurementParameterGroupClassID))
        return Field_Long() + QStringLiteral(" [") + Field_Name() + u']';
    return Field_Long();
}

qint32 TKClass_FieldDef::ClassImageIndex() const
{
    return 110;
}

QString TKClass_FieldDef::ObjectPathCollectionItemIdentifier() const
{
    return Field_Name();
}

QVariant TKClass_FieldDef::GetSortValue() const
{
    // Fields sort by their long name, while the path identifier above uses the short one.
    return QVariant(Field_Long());
}

// ---------------------------------------------------------------------------------------------
// Option bits

bool TKClass_FieldDef::GetOptionBit(int bit) const
{
    return TestBitU32(Field_Opt(), bit);
}

void TKClass_FieldDef::SetOptionBit(int bit, bool value)
{
    // Reads the whole option word, changes one bit and writes the word back, so the other options
    // stay as they are.
    quint32 options = Field_Opt();
    if (value)
        SetBitU32(options, bit);
    else
        ClearBitU32(options, bit);
    SetField_Opt(options);
}

bool TKClass_FieldDef::WithoutChangeProtocol() const
{
    // The four listed names count as exempt whatever their option bit says, so clearing the bit
    // has no effect on the answer for them. Upper and lower case make no difference here.
    return GetOptionBit(OptWithoutChangeProtocol) ||
           TK_FieldDef_impl::isOneOf(Field_Name(), {"INVID", "SMPNAME", "SMPDATE", "SMPTIME"}, Qt::CaseInsensitive);
}

// Derives the input type from the option bits; it is not stored anywhere itself. The order of the
// tests matters: without a dictionary the bits are ignored, the drop-down bit then separates the
// choice lists from the rest, and the recode bit counts only when code-to-database and one-code
// are both set without drop-down. Drop-down with one-code, for example, gives TVKK_EditK.
TVAL_InpFldType TKClass_FieldDef::DictionaryInputType() const
{
    using namespace TK_FieldDef_impl;
    if (Field_Dic().isEmpty())
        return TV_NoDict;
    if (GetOptionBit(kBitDropDown)) {
        if (GetOptionBit(kBitCodeToDB))
            return TVKK_NoEditC;
        return GetOptionBit(kBitOneCode) ? TVKK_EditK : TVKK_NoEditK;
    }
    if (GetOptionBit(kBitCodeToDB)) {
        if (GetOptionBit(kBitOneCode))
            return GetOptionBit(kBitRecode) ? TVQK_SingleNorm : TVQK_Single;
        return TVQK_Multi;
    }
    return GetOptionBit(kBitOneCode) ? TVQC_Single : TVQC_Multi;
}

// Writes all four bits of the type's row, so nothing of the previous type is left over. TV_NoDict
// changes nothing, because that state comes from an empty Field_Dic and not from the bits. On a
// field without a dictionary the bits are stored, but DictionaryInputType goes on returning
// TV_NoDict until Field_Dic is set.
void TKClass_FieldDef::SetDictionaryInputType(TVAL_InpFldType value)
{
    using namespace TK_FieldDef_impl;
    if (value == TV_NoDict || value > TVKK_EditK)
        return;
    const TInputTypeRow& row = kInputTypes[value];
    SetOptionBit(kBitRecode, false);
    SetOptionBit(kBitDropDown, row.Bit6);
    SetOptionBit(kBitCodeToDB, row.Bit17);
    SetOptionBit(kBitOneCode, row.Bit7);
    SetOptionBit(kBitRecode, row.Bit18);
}

QString TKClass_FieldDef::DictionaryInputTypeDescription() const
{
    return TK_FieldDef_impl::inputTypeDescription(DictionaryInputType());
}

void TKClass_FieldDef::BuildDictionaryInputTypeList(TStringList& list)
{
    // A temporary field turns each type into bits and back into its description. It needs some
    // dictionary name, since every type would otherwise read back as TV_NoDict and be listed as
    // "-". The entries follow the enum order, starting after TV_NoDict.
    TKOwned<TKClass_FieldDef> probe = CreateRoot<TKClass_FieldDef>();
    probe->SetField_Dic(QStringLiteral("DUMMY"));
    for (int type = TVQC_Single; type <= TVKK_EditK; ++type) {
        probe->SetDictionaryInputType(static_cast<TVAL_InpFldType>(type));
        list.Add(probe->DictionaryInputTypeDescription());
    }
}

// Finds the type by comparing the message texts without regard to case, so the description must
// come from the same message language as the one now in use. A text that matches no type leaves
// the field unchanged.
void TKClass_FieldDef::SetDictionaryInputTypeFromDescription(const QString& description)
{
    for (int type = TVQC_Single; type <= TVKK_EditK; ++type) {
        const auto inputType = static_cast<TVAL_InpFldType>(type);
        if (TK_FieldDef_impl::inputTypeDescription(inputType).compare(description, Qt::CaseInsensitive) == 0) {
            SetDictionaryInputType(inputType);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Type and dimension

QChar TKClass_FieldDef::Field_TypeC() const
{
    const QString type = Field_Type();
    // An empty type counts as text here and in everything built on this method, such as
    // FieldTypeType and the basic check. IsCharField compares the stored string itself and returns
    // false for it.
    return type.isEmpty() ? QChar(u'C') : type.at(0);
}

// Classifies the field by its type letter and, for N, by its dimension. The result is worked out
// on each call, so a change of length or decimals can move a number field to another type.
TKolvexFieldType TKClass_FieldDef::FieldTypeType() const
{
    switch (Field_TypeC().unicode()) {
    case u'B':
        return kolvft_Blob;
    case u'C':
        return kolvft_Text;
    case u'D':
        return kolvft_Date;
    case u'M':
        return kolvft_Memo;
    case u'S':
        return kolvft_TimeStamp;
    case u'N':
        // Decimals decide first, then the length: N 4:0 is Small, N 5:0 and N 10:0 are Long, N
        // 11:0 is Double, and N 4:1 is Double in spite of its short length.
        if (Field_Dec() != 0)
            return kolvft_Double;
        if (Field_Len() < 5)
            return kolvft_Small;
        return Field_Len() <= 10 ? kolvft_Long : kolvft_Double;
    default:
        return kolvft_Unknown;
    }
}

bool TKClass_FieldDef::FieldTypeNumeric() const
{
    const TKolvexFieldType type = FieldTypeType();
    // Letter N leads to one of these three types and no other letter does.
    return type == kolvft_Small || type == kolvft_Long || type == kolvft_Double;
}

void TKClass_FieldDef::InitializeFieldType(const TKolvexFieldTypeDef& fieldTypeDef)
{
    SetField_Type(QString(QChar(fieldTypeDef.TypeChar)));
    SetField_Len(fieldTypeDef.DefaultLength);
    SetField_Dec(fieldTypeDef.DefaultDecimals);
    // Only text fields can have a dictionary, so a change to another type drops it. Its option
    // bits stay in Field_Opt, where they have no effect on the input type while Field_Dic is
    // empty.
    if (!Field_Dic().isEmpty() && fieldTypeDef.TypeChar != u'C')
        SetField_Dic(QString());
}

QString TKClass_FieldDef::FieldTypeName() const
{
    return KolvexFieldTypeName(FieldTypeType());
}

// Accepts the names that FieldTypeName returns, in upper or lower case, and resets length and
// decimals to the defaults of the type found. An unknown name leaves the field as it is.
void TKClass_FieldDef::SetFieldTypeName(const QString& name)
{
    // Every row initialised on a field of its own classifies as the row's type.
    for (int type = 0; type < KolvexFieldTypeCount; ++type) {
        const auto fieldType = static_cast<TKolvexFieldType>(type);
        if (KolvexFieldTypeName(fieldType).compare(name, Qt::CaseInsensitive) == 0) {
            InitializeFieldType(KolvexFieldTypeDef(fieldType));
            return;
        }
    }
}

void TKClass_FieldDef::BuildFieldTypesList(TStringList& list)
{
    // The choice given to the user in a fixed order; blob and time stamp are classified by
    // FieldTypeType but not listed here.
    for (TKolvexFieldType type : {kolvft_Text, kolvft_Small, kolvft_Long, kolvft_Double, kolvft_Date, kolvft_Memo})
        list.Add(KolvexFieldTypeName(type));
}

QString TKClass_FieldDef::FieldTypeDescription() const
{
    // A number of length 8 with 2 decimals reads "N (8:2)".
    return Field_Type() + QStringLiteral(" (") + QString::number(Field_Len()) + u':' + QString::number(Field_Dec()) +
           u')';
}

bool TKClass_FieldDef::IsNumeric() const
{
    return Field_Type() == u"N";
}

bool TKClass_FieldDef::IsCharField() const
{
    return Field_Type() == u"C";
}

bool TKClass_FieldDef::IsDateField() const
{
    return Field_Type() == u"D";
}

bool TKClass_FieldDef::IsTimeStampField() const
{
    return Field_Type() == u"S";
}

bool TKClass_FieldDef::IsDicField() const
{
    return !Field_Dic().isEmpty();
}

qint32 TKClass_FieldDef::GetFieldTypeOpt() const
{
    switch (Field_TypeC().unicode()) {
    case u'N':
        return 2;
    case u'D':
        return 4;
    default:
        return 0;
    }
}

bool TKClass_FieldDef::IsField(const QString& fieldName) const
{
    return Field_Name().compare(fieldName, Qt::CaseInsensitive) == 0;
}

QString TKClass_FieldDef::GetFieldNameAfterDoppelpunkt() const
{
    const QString name = Field_Name();
    // A name without a colon is returned whole, so the result does not depend on what StrAfterChar
    // gives when the character is absent.
    if (!name.contains(u':'))
        return name;
    return StrAfterChar(name, u':', false);
}

bool TKClass_FieldDef::CheckFieldInHeader() const
{
    // The comparison is case-sensitive, unlike the one in WithoutChangeProtocol: "smpname" is no
    // header field here but is exempt there.
    return TK_FieldDef_impl::isOneOf(Field_Name(), {"INVID", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "INVTYPE"},
                                     Qt::CaseSensitive);
}

bool TKClass_FieldDef::UseForSign(quint8 art) const
{
    // The bit lies one above the argument: 0 asks for option bit 1, 3 for option bit 4.
    return GetOptionBit(art + 1);
}

quint16 TKClass_FieldDef::ParentTableType() const
{
    const auto* structure =
        static_cast<TKClass_TableStructure*>(GetParentClass(TK_KolvexClass::Of<TKClass_TableStructure>()));
    // A field outside a table structure has table type 0, so comparisons such as the one with 12
    // in GetDefaultGridColWidth fail for it.
    return structure ? structure->Description()->Tab_Type() : 0;
}

bool TKClass_FieldDef::CanEditField() const
{
    const auto* structure =
        static_cast<TKClass_TableStructure*>(GetParentClass(TK_KolvexClass::Of<TKClass_TableStructure>()));
    // The table's edit permission outranks the field's own setting. Without a parent structure
    // only the read-only flag of the field decides.
    if (structure && !structure->Description()->AllowEdit())
        return false;
    return !IsReadOnly();
}

bool TKClass_FieldDef::IsDatTypReadOnly() const
{
    return MeasurementDataTypeReadOnly(GetParentClass(MeasurementDataTypeClassID));
}

QString TKClass_FieldDef::GetParamDesc(const QString& datTypDesc) const
{
    // The ID is padded to five digits: "AB" with ID 42 gives "AB00042". A longer number is not
    // cut, so 123456 keeps its six digits.
    return datTypDesc + QString::number(Param_ID()).rightJustified(5, u'0');
}

// Tells whether values of the source field fit into this one. The stored types must be equal, and
// a text field must be at least as long as its source: length 20 into length 10 is refused.
bool TKClass_FieldDef::CanAssignData(const TKClass_FieldDef* sourceFieldDef) const
{
    if (!sourceFieldDef || Field_Type() != sourceFieldDef->Field_Type())
        return false;
    if (Field_TypeC() == u'C' && sourceFieldDef->Field_Len() > Field_Len())
        return false;
    if (Field_TypeC() == u'N') {
        // An integer field would lose the source's decimals.
        if (Field_Dec() == 0 && sourceFieldDef->Field_Dec() != 0)
            return false;
        if (Field_Len() < 5 && sourceFieldDef->Field_Len() > 5)
            return false;
    }
    return true;
}

// Returns true at the first setting in which this parameter differs from the system's, and also
// when there is no system parameter to compare with. Settings that mean nothing for the field's
// type are skipped, so a different length on a date field is no difference.
bool TKClass_FieldDef::MES_DiffSysConfig(const TKClass_FieldDef* sysParam) const
{
    if (!sysParam || Field_Type() != sysParam->Field_Type())
        return true;
    // The stored types are equal from here on, so the letter of this field holds for both sides in
    // the tests below.
    const QChar letter = Field_TypeC();
    const bool letterC = letter == u'C';
    const bool letterN = letter == u'N';
    if (Field_Len_Used() && Field_Len() != sysParam->Field_Len())
        return true;
    if (Field_Dec_Used() && Field_Dec() != sysParam->Field_Dec())
        return true;
    if (letterN && MesParamNegativeAllowed() != sysParam->MesParamNegativeAllowed())
        return true;
    if (letterC || letterN) {
        if (Field_Unit() != sysParam->Field_Unit())
            return true;
        if (letterN && UnitConversion() != sysParam->UnitConversion())
            return true;
    }
    if (Field_Long() != sysParam->Field_Long())
        return true;
    if (Field_Fmt_Used() && Field_Fmt() != sysParam->Field_Fmt())
        return true;
    if (Field_Def() != sysParam->Field_Def())
        return true;
    if (IsRequired() != sysParam->IsRequired() || IsReadOnly() != sysParam->IsReadOnly() ||
        MesParamCalculated() != sysParam->MesParamCalculated())
        return true;
    if (FieldTypeType() == kolvft_Double && EditExponent() != sysParam->EditExponent())
        return true;
    if (MesParamLastValueDefault() != sysParam->MesParamLastValueDefault() ||
        IsLastFixedCol() != sysParam->IsLastFixedCol())
        return true;
    // The derived input type is compared and not the raw option bits, so a leftover bit that does
    // not affect the type is no difference.
    if (letterC &&
        (Field_Dic() != sysParam->Field_Dic() || DictionaryInputType() != sysParam->DictionaryInputType()))
        return true;
    if (letterN &&
        (IsMesParamOffset() != sysParam->IsMesParamOffset() || MesParamInorganic() != sysParam->MesParamInorganic()))
        return true;
    // Compares the effective answer, which also depends on the field name, and not just the option
    // bit.
    if (WithoutChangeProtocol() != sysParam->WithoutChangeProtocol())
        return true;
    // The laboratory properties count only when this setting is on; otherwise the two parameters
    // are equal at this point.
    if (!SpecialSettingLaborSolution())
        return false;
    return Field_Lab() != sysParam->Field_Lab() || Field_Met() != sysParam->Field_Met() ||
           Field_Dtl() != sysParam->Field_Dtl() || Field_Prp() != sysParam->Field_Prp() ||
           Field_Com() != sysParam->Field_Com();
}

QString TKClass_FieldDef::GetDateTimeAsString(double dateTime) const
{
    // Text, memo and time stamp fields get date and time, a date field the date alone. Numbers,
    // blobs and unknown types have no such form and give an empty string.
    switch (FieldTypeType()) {
    case kolvft_Text:
    case kolvft_TimeStamp:
    case kolvft_Memo:
        return DateTimeToStrDMYHMS(dateTime);
    case kolvft_Date:
        return DateToStrDMYDecoded(dateTime);
    default:
        return {};
    }
}

bool TKClass_FieldDef::Field_Len_Used() const
{
    const TKolvexFieldType type = FieldTypeType();
    return type == kolvft_Text || type == kolvft_Small || type == kolvft_Long || type == kolvft_Double;
}

quint8 TKClass_FieldDef::Field_Len_Min() const
{
    return Field_Len_Used() ? 1 : 0;
}

quint8 TKClass_FieldDef::Field_Len_Max() const
{
    // The limit belongs to the type the field has at the moment. For N that type depends on length
    // and decimals, so the limit has to be asked for again after either has changed.
    return KolvexFieldTypeDef(FieldTypeType()).MaxLength;
}

bool TKClass_FieldDef::Field_Dec_Used() const
{
    // An integer such as N 8:0 is Long and so has no use for decimals, while N 8:2 and N 12:0 are
    // both Double and have.
    return FieldTypeType() == kolvft_Double;
}

bool TKClass_FieldDef::Field_EditExponent_Used() const
{
    return FieldTypeType() == kolvft_Double;
}

bool TKClass_FieldDef::Field_NegativeAllowed_Used() const
{
    return Field_TypeC() == u'N';
}

bool TKClass_FieldDef::Field_UnitConversion_Used() const
{
    return Field_TypeC() == u'N';
}

bool TKClass_FieldDef::Field_Unit_Used() const
{
    const QChar letter = Field_TypeC();
    return letter == u'C' || letter == u'N';
}

bool TKClass_FieldDef::Field_Fmt_Used() const
{
    const QChar letter = Field_TypeC();
    return letter == u'C' || letter == u'M' || letter == u'N';
}

bool TKClass_FieldDef::Field_Dic_Used() const
{
    return Field_TypeC() == u'C';
}

// ---------------------------------------------------------------------------------------------
// Display

void TKClass_FieldDef::GetDisplayUnits(qint32& vor, qint32& nach, TFormatNumberOptions& formatNumberOptions) const
{
    // Length and decimals of the field are the default; N 8:2 without a format gives 8 and 2. Only
    // a number field with a format replaces them.
    vor = Field_Len();
    nach = Field_Dec();
    formatNumberOptions = 0;
    const QString format = Field_Fmt();
    if (Field_TypeC() == u'N' && !format.isEmpty()) {
        int digits = 0;
        int decimals = 0;
        // The format may also hold a factor. It is parsed because the function returns it, but
        // callers of this method do not receive it.
        double factor = 1;
        int options = 0;
        ParseNumberFormatSpec(format, digits, decimals, factor, options);
        vor = digits;
        nach = decimals;
        formatNumberOptions = options;
    }
}

void TKClass_FieldDef::GetDisplayUnits(qint32& vor, qint32& nach) const
{
    TFormatNumberOptions options = 0;
    GetDisplayUnits(vor, nach, options);
}

qint32 TKClass_FieldDef::GetDisplayDecimals() const
{
    qint32 vor = 0;
    qint32 nach = 0;
    GetDisplayUnits(vor, nach);
    return nach;
}

// Fills the dimensions for both unit systems in one call and returns the unit index of the system
// asked for. Callers that need only the index, such as GetUnitName, still have to pass all four
// variables.
qint32 TKClass_FieldDef::GetDynamicUnit(TUnitType unitType, qint32& metricVor, qint32& metricNach,
                                        qint32& imperialVor, qint32& imperialNach) const
{
    qint32 vor = 0;
    qint32 nach = 0;
    GetDisplayUnits(vor, nach);
    // Both systems start with the field's own display dimensions, so the results are defined on
    // the early return and the parser starts from sensible values.
    metricVor = imperialVor = vor;
    metricNach = imperialNach = nach;
    // Without conversion there is no unit pair to parse, and the fixed indices 0 for metric and 1
    // for imperial are returned. They do not describe the unit text of the field.
    if (!UnitConversion())
        return unitType == tuc_metric ? 0 : 1;
    int metricUnit = 0;
    int imperialUnit = 1;
    ParseUnitPairSpec(Field_Unit(), metricUnit, imperialUnit, metricVor, metricNach, imperialVor, imperialNach);
    return unitType == tuc_metric ? metricUnit : imperialUnit;
}

void TKClass_FieldDef::GetDynamicDisplayUnits(TUnitType unitType, qint32& maxVor, qint32& maxNach) const
{
    qint32 metricVor = 0;
    qint32 metricNach = 0;
    qint32 imperialVor = 0;
    qint32 imperialNach = 0;
    GetDynamicUnit(unitType, metricVor, metricNach, imperialVor, imperialNach);
    maxVor = unitType == tuc_metric ? metricVor : imperialVor;
    maxNach = unitType == tuc_metric ? metricNach : imperialNach;
}

QString TKClass_FieldDef::GetUnitName(TUnitType unitType) const
{
    // Without conversion Field_Unit holds the unit text itself; with it, the field holds a pair
    // specification that has to be resolved to an index first.
    if (!UnitConversion())
        return Field_Unit();
    qint32 metricVor = 0;
    qint32 metricNach = 0;
    qint32 imperialVor = 0;
    qint32 imperialNach = 0;
    return UnitNameByIndex(GetDynamicUnit(unitType, metricVor, metricNach, imperialVor, imperialNach));
}

// Fixes the field to one unit system by changing its stored long name and format. If the unit is
// "ft" with dimensions 6 and 2, "Depth $%du$" becomes "Depth ft" and the format "6.2". The
// placeholder is then gone, so a later call with the other system returns early and leaves both
// name and format alone.
void TKClass_FieldDef::SetLongNameUnits(TUnitType unitType)
{
    static const QString placeholder = QStringLiteral("$%du$");
    QString longName = Field_Long();
    const qsizetype at = longName.indexOf(placeholder);
    if (!UnitConversion() || at < 0)
        return;
    longName.replace(at, placeholder.size(), GetUnitName(unitType));
    SetField_Long(longName);
    qint32 metricVor = 0;
    qint32 metricNach = 0;
    qint32 imperialVor = 0;
    qint32 imperialNach = 0;
    GetDynamicUnit(unitType, metricVor, metricNach, imperialVor, imperialNach);
    SetField_Fmt(unitType == tuc_metric ? TK_FieldDef_impl::digitsText(metricVor, metricNach)
                                        : TK_FieldDef_impl::digitsText(imperialVor, imperialNach));
}

QString TKClass_FieldDef::GetRealFormatEString(double value) const
{
    qint32 vor = 0;
    qint32 nach = 0;
    GetDisplayUnits(vor, nach);
    // The number of decimals comes from the display format if there is one, and the separator from
    // the user's format settings.
    return FloatToTextFixed(value, nach, FormatSettings().DecimalSeparator, vor);
}

QString TKClass_FieldDef::GetRealFormatIString(double value) const
{
    // Same digits as GetRealFormatEString, but with a point whatever the settings say: "12,50"
    // becomes "12.50".
    return GetRealFormatEString(value).replace(FormatSettings().DecimalSeparator, u'.');
}

QString TKClass_FieldDef::Field_LongDisplay() const
{
    // Only a name with unit conversion is split at the bracket; other fields keep theirs,
    // including a unit written into it.
    if (!UnitConversion())
        return Field_Long();
    return StrBeforeTab(Field_Long(), u'[');
}

// Builds the caption of a field. It is not const because for a field with unit conversion it also
// rewrites Field_Fmt to the dimensions of the unit system shown, so asking for a caption changes
// how values are formatted afterwards.
QString TKClass_FieldDef::GetDisplayName(bool useShortName, bool showUnit, TUnitType unitType,
                                         TMesPointRegType mesPointRegType)
{
    using namespace TK_FieldDef_impl;
    const QString name = Field_Name();
    // The fixed sample fields take their caption from the messages and return at once, without
    // unit and without touching the format. With short names they are treated like any other
    // field.
    if (!useShortName) {
        if (name.compare(u"SMPNAME", Qt::CaseInsensitive) == 0)
            return MessageText(kMsgSampleName);
        if (name.compare(u"SMPDATE", Qt::CaseInsensitive) == 0)
            return MessageText(kMsgSampleDate);
        if (name.compare(u"SMPTIME", Qt::CaseInsensitive) == 0)
            return MessageText(kMsgSampleTime);
        if (name.compare(u"INVID", Qt::CaseInsensitive) == 0) {
            // The same field stands for different things depending on the kind of register, and a
            // kind not listed gives an empty caption.
            switch (mesPointRegType) {
            case mprt_LocReg:
                return MessageText(kMsgObject);
            case mprt_FilReg:
                return MessageText(kMsgFilter);
            case mprt_PrbReg:
                return MessageText(kMsgSample);
            default:
                return {};
            }
        }
    }
    QString text = useShortName ? name : Field_Long();
    // Cuts off a unit already written into the name; otherwise "Depth [m]" could end up as "Depth
    // [m] [ft]".
    const qsizetype bracket = text.indexOf(u'[');
    if (bracket >= 0)
        text.truncate(bracket);
    text = TrimText(text);
    if (UnitConversion()) {
        qint32 metricVor = 0;
        qint32 metricNach = 0;
        qint32 imperialVor = 0;
        qint32 imperialNach = 0;
        const qint32 unit = GetDynamicUnit(unitType, metricVor, metricNach, imperialVor, imperialNach);
        // Must follow GetDynamicUnit, which fills the dimensions. Dimensions 6 and 2 are stored as
        // "6.2", the form GetDisplayUnits parses again.
        SetField_Fmt(unitType == tuc_imperial ? digitsText(imperialVor, imperialNach)
                                              : digitsText(metricVor, metricNach));
        if (showUnit && !Field_Unit().isEmpty())
            text += QStringLiteral(" [") + UnitNameByIndex(unit) + u']';
    } else if (showUnit && !Field_Unit().isEmpty()) {
        text += QStringLiteral(" [") + Field_Unit() + u']';
    }
    return text;
}

// Estimates the column width from the number of characters a value needs, then widens it for the
// header and limits it to the visible area.
qint32 TKClass_FieldDef::GetDefaultGridColWidth(const IKolvexGridMetrics& canvas, qint32 clientWidth,
                                                qint32 sortButtonWidth, qint32 filterButtonWidth,
                                                qint32 dateButtonWidth) const
{
    using namespace TK_FieldDef_impl;
    const qint32 available = clientWidth - canvas.VerticalScrollBarWidth();
    const QString name = Field_Name();
    // The division comes first and is an integer one: 1000 pixels give 111 * 4 = 444.
    if (ParentTableType() == 12 && (name == u"INVIDT" || name == u"LNKINVIDT"))
        return available / 9 * 4;

    const QChar letter = Field_TypeC();
    const TVAL_InpFldType inputType = DictionaryInputType();
    qint32 count = 0;
    if (letter == u'N') {
        if (EditExponent()) {
            count = 10;
        } else {
            qint32 vor = 0;
            qint32 nach = 0;
            GetDisplayUnits(vor, nach);
            // N 8:2 without a format counts 8 + 2, plus one for having decimals, so 11 characters.
            // N 3:0 counts 3, plus one for its short length, so 4.
            count = vor + nach;
        }
        if (Field_Dec() != 0)
            ++count;
        if (Field_Len() <= 4)
            ++count;
    } else if (inputType >= TVQK_Single && inputType <= TVKK_NoEditC) {
        // These four input types store the code in the database but show its long text, so the
        // length of the field says nothing about the width. The range test relies on the enum
        // order.
        count = formatLength(Field_Fmt());
    } else if ((letter == u'C' || letter == u'M') && !Field_Fmt().isEmpty()) {
        count = formatLength(Field_Fmt());
        if (letter == u'C')
            count = std::min<qint32>(count, Field_Len());
        if (name.compare(u"WEMSG", Qt::CaseInsensitive) == 0)
            count = 250;
    } else if (letter == u'D') {
        count = Field_Len() + (FormatSettings().DateSeparator == u'.' ? 1 : 2);
    } else {
        count = Field_Len() != 0 ? Field_Len() : 20;
    }

    // The digit 8 serves as measure for all characters, and a negative count is treated as an
    // empty text.
    qint32 width = canvas.TextWidth(QString(std::max<qint32>(count, 0), u'8'));
    if (letter == u'D' || letter == u'S')
        width += dateButtonWidth;
    const qint32 header = canvas.TextWidth(Field_Long()) + filterButtonWidth + sortButtonWidth + 7;
    // The header can widen the column, but the visible width has the last word: content 120,
    // header 260 and 200 available give 200.
    return std::min(std::max(width, header), available);
}

// ---------------------------------------------------------------------------------------------
// Dictionary access

bool TKClass_FieldDef::DICT_GetDictDesc(QString& dictionaryDesc) const
{
    dictionaryDesc = Field_Dic();
    return !dictionaryDesc.isEmpty();
}

IKolvexDictionary* TKClass_FieldDef::DICT_GetDictionary() const
{
    QString descriptor;
    if (!DICT_GetDictDesc(descriptor))
        return nullptr;
    // The result is null both for a field without a dictionary and when the lookup finds none for
    // the descriptor, so callers have to test it.
    return GetDictionaryByDescriptor(descriptor);
}

bool TKClass_FieldDef::DICT_HasLoadedDictionary(QString& dictionaryDesc) const
{
    // The descriptor is filled in even when the dictionary turns out not to be loaded, so after
    // false a non-empty descriptor tells the caller which one is absent.
    return DICT_GetDictDesc(dictionaryDesc) && GetDictionaryByDescriptor(dictionaryDesc) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Laboratory and additional properties

bool TKClass_FieldDef::IsAssigned2Lab(const QString& lab) const
{
    const QString labs = Field_Lab();
    // A single laboratory is compared exactly as stored, apart from case. Only the parts of a
    // comma-separated list are trimmed, so "A1, B2" matches "b2".
    if (!labs.contains(u','))
        return labs.compare(lab, Qt::CaseInsensitive) == 0;
    const QStringList parts = labs.split(u',');
    return std::any_of(parts.begin(), parts.end(),
                       [&](const QString& part) { return TrimText(part).compare(lab, Qt::CaseInsensitive) == 0; });
}

bool TKClass_FieldDef::HasLabDefaults() const
{
    return !Field_Dtl().isEmpty() || !Field_Met().isEmpty() || !Field_Lab().isEmpty() || !Field_Com().isEmpty();
}

bool TKClass_FieldDef::HasProperty(const QString& property) const
{
    // A property that is present with an empty value counts as not set.
    return !GetProperty(property).isEmpty();
}

QString TKClass_FieldDef::GetProperty(const QString& property) const
{
    // A leading percent sign is optional: "%COLOR" and "COLOR" find the same line "COLOR=red".
    // Only one sign is removed.
    const QString name = property.startsWith(u'%') ? property.mid(1) : property;
    TStringList lines;
    lines.SetText(Field_Prp());
    return lines.Values(name);
}

void TKClass_FieldDef::GetPropertyNames(TStringList& propNames) const
{
    TStringList lines;
    lines.SetText(Field_Prp());
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        // Names are added to what the list already holds, without duplicates, so calls for several
        // fields collect the union of their names. Lines without a name are passed over.
        if (!name.isEmpty() && propNames.IndexOf(name) < 0)
            propNames.Add(name);
    }
}

// ---------------------------------------------------------------------------------------------
// Exchange

void TKClass_FieldDef::GetDFRecord(const QString& dataTypeDesc, TKDO_DF_DataRecord& record) const
{
    // Empties the record first, so that no value of an earlier field is left in it. The positions
    // below are the exchange format and must agree with those SetFromDFRecord reads.
    record.Data->FreeAll();
    record.SetStringValue(0, GetParamDesc(dataTypeDesc));
    record.SetStringValue(1, Field_Name());
    record.SetStringValue(2, Field_Type());
    record.SetStringValue(3, QString::number(Field_Len()));
    record.SetStringValue(4, QString::number(Field_Dec()));
    record.SetStringValue(5, QString::number(Field_Cnt()));
    record.SetStringValue(6, QString::number(Field_Opt()));
    record.SetStringValue(7, Field_Long());
    record.SetStringValue(8, Field_Dic());
    record.SetStringValue(9, Field_Grp());
    record.SetStringValue(10, Field_Unit());
    record.SetStringValue(11, Field_Fmt());
    record.SetStringValue(12, Field_Def());
    record.SetStringValue(13, Field_Dtl());
    record.SetStringValue(14, Field_Met());
    record.SetStringValue(15, Field_Lab());
    record.SetStringValue(16, Field_Com());
    record.SetStringValue(17, Field_Prp());
}

// Reads positions 1 to 17 as GetDFRecord writes them. Position 0, the parameter description, is
// not evaluated, so Param_ID keeps its value. The checks run last, on the complete field; when one
// throws, the field already holds the new values, so the caller should discard it.
void TKClass_FieldDef::SetFromDFRecord(const TKDO_DF_DataRecord& record)
{
    using namespace TK_FieldDef_impl;
    SetField_Name(record.GetStringValue(1).left(10));
    const QString type = record.GetStringValue(2);
    // An absent type is stored as a blank, which the basic check rejects. An empty string would
    // pass as text, because Field_TypeC reads it as C.
    SetField_Type(type.isEmpty() ? QStringLiteral(" ") : type.left(1));
    SetField_Len(positionByte(record, 3));
    SetField_Dec(positionByte(record, 4));
    SetField_Cnt(static_cast<quint16>(positionNumber(record, 5)));
    SetField_Opt(positionNumber(record, 6));
    SetField_Long(record.GetStringValue(7));
    // The cut comes before the trim, so leading blanks use up part of the eight characters: two
    // blanks before "ABCDEFGH" leave "ABCDEF".
    SetField_Dic(TrimText(record.GetStringValue(8).left(8)));
    SetField_Grp(TrimText(record.GetStringValue(9).left(3)));
    SetField_Unit(TrimText(record.GetStringValue(10)));
    SetField_Fmt(TrimText(record.GetStringValue(11)));
    SetField_Def(TrimText(record.GetStringValue(12)));
    SetField_Dtl(TrimText(record.GetStringValue(13)));
    SetField_Met(TrimText(record.GetStringValue(14)));
    SetField_Lab(TrimText(record.GetStringValue(15)));
    SetField_Com(TrimText(record.GetStringValue(16)));
    SetField_Prp(TrimText(record.GetStringValue(17)));
    CheckBasicProperties();
    // Comes after the basic check, so an empty name is reported there and this one deals only with
    // the characters of a name.
    CheckPlainFieldName();
}

// ---------------------------------------------------------------------------------------------
// Checks

void TKClass_FieldDef::CheckBasicProperties() const
{
    using namespace TK_FieldDef_impl;
    // Each failure below is thrown inside the try block on purpose: the handler passes it on
    // together with the general message that the structure is incorrect, so callers get both.
    try {
        const QString name = Field_Name();
        if (name.isEmpty() || Field_Long().isEmpty())
            throw EKolvexError::CreateRes(kMsgNameNotAllowed);
        const QChar letter = Field_TypeC();
        if (!QStringLiteral("BCDMNS").contains(letter))
            throw EKolvexError::CreateResFmt(kMsgTypeNotAllowed, {name});
        // Text lengths from 1 to 254 are valid. 255 is also what positionByte makes of a number
        // too large for a byte, so such input is refused here.
        if (letter == u'C' && (Field_Len() == 0 || Field_Len() == 255))
            throw EKolvexError::CreateResFmt(kMsgTextLength, {name, int(Field_Len())});
        // Numbers may have a length of 1 to 20 and up to 10 decimals. The remaining types have no
        // dimension check.
        if (letter == u'N' && (Field_Len() == 0 || Field_Len() > 20 || Field_Dec() > 10))
            throw EKolvexError::CreateResFmt(kMsgNumberDimension, {name, int(Field_Len()), int(Field_Dec())});
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgStructureIncorrect);
    }
}

bool TKClass_FieldDef::IsPlainFieldName() const
{
    return KDO_IsValidSQLName(Field_Name());
}

void TKClass_FieldDef::CheckPlainFieldName() const
{
    // Kept apart from CheckBasicProperties, so a field can pass the basic check, silent or not,
    // with a name that is not valid in SQL.
    if (!IsPlainFieldName())
        throw EKolvexError::CreateResFmt(TK_FieldDef_impl::kMsgNameNotPlain, {Field_Name()});
}

bool TKClass_FieldDef::CheckBasicPropertiesSilent() const
{
    try {
        CheckBasicProperties();
        return true;
    } catch (...) {
        // Catches everything, so a false result does not tell which rule was broken.
        return false;
    }
}

bool TKClass_FieldDef::HasReservedName() const
{
    // Being reserved is a question of its own: none of the checks above asks it, so callers must
    // do so where it matters.
    return IsReservedFieldName(Field_Name());
}

// ---------------------------------------------------------------------------------------------
// Previous-version object-type files

void TKClass_FieldDef::SetToGC(const TLTO_TblFldEntry* fldEntry)
{
    // A null entry leaves the field unchanged. Otherwise the values are taken over as they are,
    // without trimming or checks, and the parameter ID and laboratory properties keep their
    // values.
    if (!fldEntry)
        return;
    SetField_Name(fldEntry->FldName);
    // A null character becomes an empty type, which Field_TypeC then reads as text.
    SetField_Type(fldEntry->FldType.isNull() ? QString() : QString(fldEntry->FldType));
    SetField_Len(fldEntry->FldUnits1);
    SetField_Dec(fldEntry->FldUnits2);
    SetField_Cnt(fldEntry->FldCnt);
    SetField_Opt(static_cast<quint32>(fldEntry->FldOpt));
    SetField_Long(fldEntry->FldLong);
    SetField_Dic(fldEntry->FldDict);
    SetField_Grp(fldEntry->FldGroup);
    SetField_Unit(fldEntry->FldUnit);
    SetField_Fmt(fldEntry->FldFormat);
    SetField_Def(fldEntry->FldDefault);
}

void TKClass_FieldDef::SetExtFieldToGC(const TIVO_ExtField* extField)
{
    if (!extField)
        return;
    // A null field entry is skipped by SetToGC, but the parameter ID and the properties are still
    // taken over.
    SetToGC(extField->FieldObj.get());
    SetParam_ID(static_cast<quint32>(extField->Param_ID));
    // Without a property list the stored properties are cleared, so none of an earlier content
    // remain.
    SetField_Prp(extField->Properties ? extField->Properties->Text() : QString());
}
