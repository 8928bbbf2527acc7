// STORED FORMAT: a change here needs a round-trip test.
#include "tables/TK_TableStructure.h"

#include "core/legacy/KL3_LocTypes.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "core/util/ValueFormats.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_SQLNames.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"

#include <algorithm>

namespace TK_TableStructure_impl {
namespace {

// Whole names are compared without regard to case: "locreg" matches "LOCREG", but "LOCREG2" does
// not.
bool isOneOf(const QString& text, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) {
        return text.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
    });
}

// The number between "(" and ")" of a format "B(factor)".
bool bracketFactor(const QString& format, double& factor)
{
    // For "B(2.5)" open is 1 and close is 5, so the three characters from position 2, "2.5", are
    // converted. The factor may only be used when the result is true.
    const qsizetype open = format.indexOf(u'(');
    const qsizetype close = format.indexOf(u')', open + 1);
    if (open < 0 || close < 0)
        return false;
    return StrToRealChecked(format.mid(open + 1, close - open - 1), factor);
}

// The first letter of the format picks the treatment, in upper or lower case. C only respaces the
// text and needs no dictionary, K adds the option tlo_OnlyKlarTexte, and R asks for the DIN text
// kind. Any other letter, or an empty format, translates with the default options. Without a
// dictionary the text comes back unchanged, except under C.
QString dictionaryText(IKolvexDictionary* dictionary, const QString& text, const QString& format,
                       qint32 languageNumber, qint32 sepWordClass, bool sepCompatible)
{
    const QChar first = format.isEmpty() ? QChar() : format.at(0).toUpper();
    if (first == u'C')
        return SpaceAfterPunctuation(text);
    if (!dictionary)
        return text;
    TTranslateOptions options = tlo_AppendBlanks;
    TTranslateTextKind kind = TTranslateTextKind::Klartext;
    if (first == u'K')
        options |= tlo_OnlyKlarTexte;
    else if (first == u'R')
        kind = TTranslateTextKind::DIN;
    return dictionary->TRANSLATE_Content(text, languageNumber, sepWordClass, sepCompatible, options, kind);
}

// The characters of a format that are removed from a translated text: round brackets, plus,
// comma, minus, colon and semicolon.
QString punctuationOf(const QString& format)
{
    // Letters are skipped, so the format "K,;" yields ",;" and its leading K never reaches the set
    // of characters to remove.
    QString chars;
    for (const QChar c : format) {
        if (QStringView(u"()+,-:;").contains(c))
            chars += c;
    }
    return chars;
}

} // namespace
} // namespace TK_TableStructure_impl

// ---------------------------------------------------------------------------------------------
// Schema and run-time members

void TKClass_TableStructure::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_TableDescription>(), ObjDescription);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_FieldDefs>(), ObjFieldDefs);
}

void TKClass_TableStructure::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ObjectTypeStructureChecked = false;
    StructurePhysicalChecked = false;
    DefaultTableChecked = false;
    HistoryTableChecked = false;
    HistoryLastID = 0;
    ClassTableChecked = false;
    FHistoryTableFieldDefs.reset();
    FClassTableFieldDefs.reset();
}

void TKClass_TableStructure::FreeRuntimeFields()
{
    FHistoryTableFieldDefs.reset();
    FClassTableFieldDefs.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// The base class part is copied for any source; the rest needs a source that is itself a table
// structure. The check flags travel together with the history and class field definitions, so the
// copy does not claim a finished check while lacking what the source holds for it.
void TKClass_TableStructure::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    const auto* structure = dynamic_cast<const TKClass_TableStructure*>(source);
    if (!structure)
        return;
    ObjectTypeStructureChecked = structure->ObjectTypeStructureChecked;
    StructurePhysicalChecked = structure->StructurePhysicalChecked;
    DefaultTableChecked = structure->DefaultTableChecked;
    HistoryTableChecked = structure->HistoryTableChecked;
    HistoryLastID = structure->HistoryLastID;
    ClassTableChecked = structure->ClassTableChecked;
    CheckAssignRuntimeClass(structure->FHistoryTableFieldDefs.get(), FHistoryTableFieldDefs);
    CheckAssignRuntimeClass(structure->FClassTableFieldDefs.get(), FClassTableFieldDefs);
}

// Takes over ownership and replaces the list held before. The parent link is set here because the
// list arrives from outside and would otherwise not point to this structure. Passing null just
// clears the member.
void TKClass_TableStructure::SetHistoryTableFieldDefs(TKOwned<TKClass_FieldDefs> fieldDefs)
{
    FHistoryTableFieldDefs = std::move(fieldDefs);
    if (FHistoryTableFieldDefs)
        FHistoryTableFieldDefs->ParentKolvex = this;
}

void TKClass_TableStructure::SetClassTableFieldDefs(TKOwned<TKClass_FieldDefs> fieldDefs)
{
    FClassTableFieldDefs = std::move(fieldDefs);
    if (FClassTableFieldDefs)
        FClassTableFieldDefs->ParentKolvex = this;
}

QString TKClass_TableStructure::UserClassName() const
{
    return Description()->Tab_Name();
}

QString TKClass_TableStructure::ObjectPathCollectionItemIdentifier() const
{
    return Description()->Tab_Desc();
}

void TKClass_TableStructure::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

qint32 TKClass_TableStructure::ClassImageIndex() const
{
    // The table type decides first, and the descriptor is consulted only for types not listed
    // here. A table of type 2 named LOCREG therefore gets 23, while the same name with an unlisted
    // type gets 34.
    switch (TableType()) {
    case 1:
    case 16:
    case 18:
        return 34;
    case 2:
    case 19:
        return 23;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 15:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 32:
        return 83;
    case 8:
    case 31:
        return 41;
    case 9:
        return 77;
    case 10:
        return 8;
    case 11:
        return 9;
    case 12:
    case 13:
    case 14:
        return 112;
    case 22:
        return 43;
    case 23:
        return 44;
    case 33:
        return 157;
    default:
        break;
    }
    using TK_TableStructure_impl::isOneOf;
    const QString descriptor = Description()->Tab_Desc();
    if (isOneOf(descriptor, {"LOCREG", "FILREG", "PRBREG"}))
        return 34;
    if (isOneOf(descriptor, {"KLQLAYER", "KLQEXEC", "KLQDESC"}))
        return 23;
    if (isOneOf(descriptor, {"ADCALIAS", "ADCDATA", "ADCDESC", "ADCLINK", "ADCSTRUC"}))
        return 157;
    return 132;
}

// ---------------------------------------------------------------------------------------------
// Layout rules

quint16 TKClass_TableStructure::TableType() const
{
    return Description()->Tab_Type();
}

bool TKClass_TableStructure::DepthNumbered() const
{
    return Description()->IsDepthNumb();
}

// Field index of the upper depth, or -1 when the layout has none. Types 2 and 19 have this column
// only when they are depth numbered; otherwise they carry just the lower depth, which
// GetDepthToFldNr finds.
qint32 TKClass_TableStructure::GetDepthFromFldNr() const
{
    switch (TableType()) {
    case 2:
        return DepthNumbered() ? 4 : -1;
    case 19:
        return DepthNumbered() ? 5 : -1;
    case 4:
    case 15:
        return 2;
    case 5:
    case 7:
    case 8:
    case 9:
        return 3;
    case 6:
        return 5;
    default:
        return -1;
    }
}

qint32 TKClass_TableStructure::GetDepthToFldNr() const
{
    // In a depth numbered table of type 2 the fields 2 to 5 are layer id, layer counter, upper
    // depth and lower depth; in type 19 the same four sit at 3 to 6. Without numbering the lower
    // depth moves up to 2 or 3. These four methods describe one layout and have to be changed
    // together.
    switch (TableType()) {
    case 2:
        return DepthNumbered() ? 5 : 2;
    case 19:
        return DepthNumbered() ? 6 : 3;
    case 4:
    case 15:
        return 3;
    case 5:
    case 7:
    case 8:
    case 9:
        return 4;
    case 6:
        return 6;
    case 11:
        return 3;
    case 16:
        // Type 16 alone does not settle the layout, so the descriptor has to be checked as well;
        // other tables of this type report no lower depth.
        return Description()->Tab_Desc().compare(u"ONGRUNDW", Qt::CaseInsensitive) == 0 ? 3 : -1;
    default:
        return -1;
    }
}

qint32 TKClass_TableStructure::GetDepthLayerIDFld() const
{
    if (!DepthNumbered())
        return -1;
    switch (TableType()) {
    case 2:
        return 2;
    case 19:
        return 3;
    default:
        return -1;
    }
}

qint32 TKClass_TableStructure::GetDepthLayerCntFld() const
{
    if (!DepthNumbered())
        return -1;
    switch (TableType()) {
    case 2:
        return 3;
    case 19:
        return 4;
    default:
        return -1;
    }
}

qint32 TKClass_TableStructure::GetPlotLayerFld() const
{
    // Only these four tables are searched. Any other table gets -1 even if it has a field called
    // PLOTLAYER.
    if (!TK_TableStructure_impl::isOneOf(Description()->Tab_Desc(), {"K1SRCLAS", "K3SRCLAS", "R1SRCLAS", "MESRCLAS"}))
        return -1;
    return FieldDefs()->FindFieldIndex(QStringLiteral("PLOTLAYER"));
}

bool TKClass_TableStructure::ObjectTypeStructureOK(quint16 tableType) const
{
    // The flag is false after InitRuntimeFields, so the answer stays false until a check has been
    // recorded, even when the type already matches.
    return ObjectTypeStructureChecked && TableType() == tableType;
}

bool TKClass_TableStructure::HasTableOption(int bit) const
{
    // This table counts as read-only whatever its stored bit says. AllowEdit of the description
    // looks at the bit alone and can therefore answer differently.
    if (bit == TKClass_TableDescription::OptReadOnly &&
        Description()->Tab_Desc().compare(u"K1GRWAER", Qt::CaseInsensitive) == 0)
        return true;
    return Description()->GetOptionBit(bit);
}

bool TKClass_TableStructure::IsSEPCombat(qint32 fieldIndex) const
{
    const quint16 type = TableType();
    if (!Description()->IsSEP1Compatible())
        return false;
    // The index -1 asks about the table as a whole. With a real index only the leading fields
    // qualify: 0 to 12 in type 2 and 0 to 17 in type 19.
    if (fieldIndex == -1)
        return type == 2 || type == 19;
    return (type == 2 && fieldIndex < 13) || (type == 19 && fieldIndex < 18);
}

// Maps a field index to a word class from 1 to 9. In type 2 the fields 3 to 7 give 1 to 5 and the
// fields 9 to 12 give 6 to 9; field 8 between them falls through to the default. The default 2 is
// also the regular result for field 4, so a 2 does not show whether the field was mapped.
qint32 TKClass_TableStructure::GetSEPDefWB(qint32 i) const
{
    switch (TableType()) {
    case 2:
        if (i >= 3 && i <= 7)
            return i - 2;
        if (i >= 9 && i <= 12)
            return i - 3;
        break;
    case 19:
        // The same nine classes sit four fields later when the table is depth numbered: field 8
        // gives 8 - 7 = 1 here, and field 4 gives 4 - 3 = 1 in the other branch.
        if (DepthNumbered()) {
            if (i >= 8 && i <= 12)
                return i - 7;
            if (i >= 14 && i <= 17)
                return i - 8;
        } else {
            if (i >= 4 && i <= 8)
                return i - 3;
            if (i >= 10 && i <= 13)
                return i - 4;
        }
        break;
    default:
        break;
    }
    return 2;
}

// The result must be compared with -1, not tested as a flag: 0 is a valid answer for type 1.
qint32 TKClass_TableStructure::ShouldCreateINVID() const
{
    switch (TableType()) {
    case 1:
        return 0;
    case 6:
    case 8:
    case 9:
        return 2;
    default:
        return -1;
    }
}

IKolvexDictionary* TKClass_TableStructure::GetFieldDictionary(qint32 fieldIndex) const
{
    // Null covers a field that does not exist, so callers have to test the result; dictionaryText
    // and CalcBreakProz both do.
    const TKClass_FieldDef* field = FieldDefs()->GetFieldDef(fieldIndex);
    return field ? GetDictionaryByDescriptor(field->Field_Dic()) : nullptr;
}

IKolvexDictionary* TKClass_TableStructure::GetFieldDictionary(const QString& fieldName) const
{
    return GetFieldDictionary(FieldDefs()->FindFieldIndex(fieldName));
}

// Returns the largest break percentage among the dictionaries of the fields used for the given
// sign, but never less than 60. Dictionaries with 50 and 75 give 75, and a single one with 40
// gives 60. A signUse of 0 combines the uses 1 to 3.
qint32 TKClass_TableStructure::CalcBreakProz(quint8 signUse) const
{
    qint32 result = 60;
    const TKClass_FieldDefs* fields = FieldDefs();
    // The scan begins behind the depth columns: a table of type 4 has its lower depth at 3 and so
    // starts at field 4.
    const qint32 first = GetDepthToFldNr() + 1;   // 0 when there is no bottom depth
    auto visit = [&](quint8 use) {
        for (qint32 i = first; i < fields->Count(); ++i) {
            const TKClass_FieldDef* field = fields->GetFieldDef(i);
            if (!field || !field->IsDicField() || !field->UseForSign(use))
                continue;
            if (IKolvexDictionary* dictionary = GetDictionaryByDescriptor(field->Field_Dic()))
                result = std::max(result, dictionary->PARAMS_GetBreakProzent());
        }
    };
    if (signUse == 0) {
        for (quint8 use = 1; use <= 3; ++use)
            visit(use);
    } else {
        visit(signUse);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Output texts

QString TKClass_TableStructure::FormatFieldData(const QString& fieldName, const QString& fieldData,
                                                TSVO_TransOpts transOpts, double absoluteDatum,
                                                qint32 languageNumber, const QString& format,
                                                const TFormatSettings& settings) const
{
    // An index that stays at -1 makes FieldFormatAt return an entry without a field, and the data
    // is then handed back unchanged.
    qint32 index = -1;
    FieldDefs()->FindFieldDef(fieldName, index);
    return FormatFieldDataAt(index, fieldData, transOpts, absoluteDatum, languageNumber, format, settings);
}

// Gathers what formatting needs to know about a column, so that a caller with many values can do
// this once and use the overload that takes a TFieldFormat. Display units are read only for type N
// and the dictionary flag only for C and M. Field stays null for an unknown index, which the
// formatter checks before anything else.
TKClass_TableStructure::TFieldFormat TKClass_TableStructure::FieldFormatAt(qint32 index) const
{
    TFieldFormat format;
    format.Field = index < 0 ? nullptr : FieldDefs()->GetFieldDef(index);
    if (!format.Field)
        return format;
    format.Type = format.Field->Field_TypeC();
    if (format.Type == u'C' || format.Type == u'M')
        format.Dictionary = format.Field->IsDicField();
    if (format.Type == u'N') {
        format.NegativeAllowed = format.Field->MesParamNegativeAllowed();
        format.Field->GetDisplayUnits(format.Digits, format.Decimals, format.Options);
    }
    return format;
}

QString TKClass_TableStructure::FormatFieldDataAt(qint32 index, const QString& fieldData, TSVO_TransOpts transOpts,
                                                  double absoluteDatum, qint32 languageNumber,
                                                  const QString& format, const TFormatSettings& settings) const
{
    if (fieldData.isEmpty())
        return fieldData;
    return FormatFieldDataAt(FieldFormatAt(index), index, fieldData, transOpts, absoluteDatum, languageNumber, format,
                             settings);
}

// The index must be the one the field entry was built from. Type, decimals and options come from
// the entry, but the dictionary, the word class and the SEP check are looked up by index, so a
// mismatch would mix two columns.
QString TKClass_TableStructure::FormatFieldDataAt(const TFieldFormat& field, qint32 index, const QString& fieldData,
                                                  TSVO_TransOpts transOpts, double absoluteDatum,
                                                  qint32 languageNumber, const QString& format,
                                                  const TFormatSettings& settings) const
{
    using namespace TK_TableStructure_impl;
    if (fieldData.isEmpty() || !field.Field)
        return fieldData;
    const bool reformat = !transOpts.testFlag(to_WithOutReformat);
    switch (field.Type.unicode()) {
    case u'C':
    case u'M': {
        QString result = fieldData;
        // Dictionary fields are translated even under to_WithOutReformat; for C and M that flag
        // only holds back ApplyValueFormat on plain text.
        if (field.Dictionary) {
            result = dictionaryText(GetFieldDictionary(index), fieldData, format, languageNumber, GetSEPDefWB(index),
                                    IsSEPCombat(index));
            // Removal comes after the translation so that it also catches punctuation the
            // dictionary brought in. The format "K," translates and then strips the commas.
            if (!format.isEmpty())
                result = RemoveCharSet(result, punctuationOf(format));
        } else if (reformat) {
            result = ApplyValueFormat(fieldData, format, absoluteDatum, settings);
        }
        if (transOpts.testFlag(to_StringInApostroph))
            result = u'\'' + result + u'\'';
        return result;
    }
    case u'D':
        if (!reformat)
            return fieldData;
        // The float output takes precedence, and the format is ignored when this option is set.
        if (transOpts.testFlag(to_DateToFloat))
            return FloatToStrLocal(StrDMYToDate(fieldData), settings);
        return FormatDMYDateDefault(fieldData, format);
    case u'N': {
        if (!reformat)
            return fieldData;
        if (format.compare(u"CUTDEC", Qt::CaseInsensitive) == 0)
            return ApplyCutDecFormat(fieldData, format, settings);
        qint32 nach = 0;
        TFormatNumberOptions options = 0;
        if (format.startsWith(u"B(", Qt::CaseInsensitive)) {
            nach = field.Decimals;
            options = field.Options;
            // Where negative values are not allowed, a leading minus or "<" is cut off and the
            // rest is multiplied by the bracket factor: "-4" with "B(0.5)" becomes 2, written with
            // the decimals of the field. If either number cannot be read, the data is returned as
            // it was. Values without such a sign go on to FormatValueText with factor 1, so the
            // bracket factor does not touch them.
            if (!field.NegativeAllowed && (fieldData.startsWith(u'-') || fieldData.startsWith(u'<'))) {
                double value = 0;
                double factor = 0;
                if (!StrToRealChecked(fieldData.mid(1), value) || !bracketFactor(format, factor))
                    return fieldData;
                return FloatToStrFixedLocal(value * factor, nach, settings);
            }
            return FormatValueText(fieldData, nach, options, 1, absoluteDatum, settings);
        }
        double factor = 1;
        // An empty format falls back to the display units of the field with factor 1. A given
        // format replaces decimals, options and factor together, so nothing of the field's own
        // units is mixed in.
        if (format.isEmpty()) {
            nach = field.Decimals;
            options = field.Options;
        } else {
            int digits = 0;
            int decimals = 0;
            int specOptions = 0;
            ParseNumberFormatSpec(format, digits, decimals, factor, specOptions);
            nach = decimals;
            options = specOptions;
        }
        return FormatValueText(fieldData, nach, options, factor, absoluteDatum, settings);
    }
    case u'S':
        if (!reformat || format.isEmpty())
            return fieldData;
        // Stored text that cannot be read as a date and time is shown as it is, so one bad value
        // does not abort the output of a whole table.
        try {
            return FormatDMYDateTime(fieldData, format);
        } catch (const std::exception&) {
            return fieldData;
        }
    default:
        return fieldData;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

namespace TK_TableStructure_impl {
namespace {

// The names a command puts into its text as they stand: the table and the fields up to Last.
void checkCommandNames(const QString& tableName, const TKClass_FieldDefs& fields, qint32 last)
{
    // Names cannot be bound as parameters, so they are checked before any statement text is built.
    // The loop includes last, because that field is written too.
    KDO_CheckQualifiedSQLName(tableName);
    for (qint32 i = 0; i <= last; ++i)
        KDO_CheckSQLName(fields.GetFieldName(i));
}

} // namespace
} // namespace TK_TableStructure_impl

qint32 TKClass_TableStructure::LastCommandField(qint32 lastField) const
{
    // A negative or too large lastField means all fields: with 10 fields both -1 and 20 give 9,
    // while 4 stays 4.
    const auto last = static_cast<qint32>(FieldDefs()->Count() - 1);
    return lastField < 0 || lastField > last ? last : lastField;
}

TKOwned<TKDO_DF_ExecuteCommand> TKClass_TableStructure::LOCATION_CreateUpdateCmd(const QString& tableName,
                                                                                 const QString& whereClause,
                                                                                 qint32 lastField) const
{
    const TKClass_FieldDefs* fields = FieldDefs();
    const qint32 last = LastCommandField(lastField);
    TK_TableStructure_impl::checkCommandNames(tableName, *fields, last);
    QStringList lines;
    lines.append(QStringLiteral("UPDATE ") + tableName + QStringLiteral(" SET "));
    // Parameter numbers equal field indexes. The SET list starts at 2 because :P1 is needed for
    // the record id in the WHERE clause, and field 0 is not written at all. With last = 3 the
    // lines end in ":P2," and ":P3".
    for (qint32 i = 2; i <= last; ++i) {
        QString line = fields->GetFieldName(i) + QStringLiteral(" = :P") + QString::number(i);
        if (i < last)
            line += u',';
        lines.append(line);
    }
    // The caller passes a bare condition without the word WHERE; the record id is added to it
    // here, which narrows the update to that record.
    lines.append(QStringLiteral(" WHERE ") + whereClause + QStringLiteral(" AND (RECID = :P1)"));
    TKOwned<TKDO_DF_ExecuteCommand> command(new TKDO_DF_ExecuteCommand());
    // The command receives the complete field definitions, even when lastField shortens the
    // statement.
    fields->AssignToDFTabDef(*command->TabDef);
    command->SQLCmd->SQLCmd = lines.join(QStringLiteral("\r\n"));
    return command;
}

TKOwned<TKDO_DF_ExecuteCommand> TKClass_TableStructure::LOCATION_CreateInsertCmd(const QString& tableName,
                                                                                 const QString& projectID,
                                                                                 qint32 lastField, qint32 objectID,
                                                                                 bool oneTableSet) const
{
    const TKClass_FieldDefs* fields = FieldDefs();
    const qint32 last = LastCommandField(lastField);
    TK_TableStructure_impl::checkCommandNames(tableName, *fields, last);
    QStringList lines;
    lines.append(QStringLiteral("INSERT INTO ") + tableName + QStringLiteral(" ("));
    // The project column and its value further down depend on the same flag and both come first.
    // Changing one without the other would shift the values against the columns.
    if (oneTableSet)
        lines.append(QStringLiteral("PRJ_ID,"));
    for (qint32 i = 0; i <= last; ++i)
        lines.append(fields->GetFieldName(i) + (i < last ? u',' : u')'));
    lines.append(QStringLiteral(" VALUES ("));
    if (oneTableSet) {
        // The project id goes into the text as a literal, so its apostrophes are doubled: A'B is
        // written as 'A''B'.
        QString quoted = projectID;
        quoted.replace(u'\'', QStringLiteral("''"));
        lines.append(u'\'' + quoted + QStringLiteral("',"));
    }
    // The object id stands in the text as the value of field 0, so there is no :P0. From :P1 on
    // the numbers again equal the field indexes, as in the update command.
    lines.append(QString::number(objectID) + u',');
    for (qint32 i = 1; i <= last; ++i)
        lines.append(QStringLiteral(":P") + QString::number(i) + (i < last ? u',' : u')'));
    TKOwned<TKDO_DF_ExecuteCommand> command(new TKDO_DF_ExecuteCommand());
    fields->AssignToDFTabDef(*command->TabDef);
    command->SQLCmd->SQLCmd = lines.join(QStringLiteral("\r\n"));
    return command;
}

void TKClass_TableStructure::SetToGC(const TLTO_LocStrs* locStrs)
{
    // A null source leaves the structure as it is instead of clearing it. With a source, the
    // description and field definitions are overwritten, while the run-time check flags and the
    // history and class field lists are not reset here.
    if (!locStrs)
        return;
    TKClass_TableDescription* description = Description();
    description->SetTab_Desc(locStrs->Descriptor);
    description->SetTab_Name(locStrs->DisplayName);
    description->SetTab_Opt(static_cast<quint32>(locStrs->LocStrOptions));
    description->SetTab_Type(static_cast<quint16>(locStrs->LocStrTyp));
    description->SetTab_LanguageID(locStrs->LocStrTrc);
    description->SetTab_InvestigationType(locStrs->LocStrInv);
    FieldDefs()->SetToGC(locStrs->LocStrDes.get());
}
