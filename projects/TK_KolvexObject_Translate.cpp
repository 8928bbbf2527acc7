// Text macros filled from object data: the "$" pass over a template, the %CALC pass, the
// {a|b} alternatives and the line breaks. A call keeps its state in locals only, since object
// variables of special texts re-enter the engine.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/util/TextUtils.h"
#include "core/util/DateUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "core/util/TextConversions.h"
#include "core/util/ValueFormats.h"
#include "graphics/primitives/KolvexRTF.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <array>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace KolvexObjectTranslate_impl {
namespace {

using Group = TKClass_KolvexObject::TTranslateCalcGroup;

// Id -> handling group, in id order.
constexpr std::array<Group, TKClass_KolvexObject::TranslateCalcIdCount> kCalcGroups = [] {
    // The table is built while compiling, so an id outside the array stops the build instead of
    // writing past its end. Later calls overwrite earlier ones, which is why the blanket tcg_Empty
    // for 0 to 77 has to come first; after all the calls ids 0 and 61 are still tcg_Empty.
    std::array<Group, TKClass_KolvexObject::TranslateCalcIdCount> g{};
    // Both ends of the range are included: set(34, 35, ...) marks two ids.
    auto set = [&g](int from, int to, Group group) {
        for (int i = from; i <= to; ++i)
            g[std::size_t(i)] = group;
    };
    set(0, 77, TKClass_KolvexObject::tcg_Empty);
    set(1, 1, TKClass_KolvexObject::tcg_NormText);
    for (int id : {2, 6, 9, 10})
        set(id, id, TKClass_KolvexObject::tcg_Numeric);
    set(15, 32, TKClass_KolvexObject::tcg_Numeric);
    set(42, 53, TKClass_KolvexObject::tcg_Numeric);
    for (int id : {3, 4, 5, 7, 8, 69})
        set(id, id, TKClass_KolvexObject::tcg_Applied);
    set(71, 74, TKClass_KolvexObject::tcg_Applied);
    set(11, 11, TKClass_KolvexObject::tcg_Date);
    set(55, 60, TKClass_KolvexObject::tcg_Date);
    set(65, 67, TKClass_KolvexObject::tcg_Date);
    set(12, 12, TKClass_KolvexObject::tcg_Time);
    set(68, 68, TKClass_KolvexObject::tcg_Time);
    for (int id : {13, 14, 76, 77})
        set(id, id, TKClass_KolvexObject::tcg_AsIs);
    set(39, 41, TKClass_KolvexObject::tcg_AsIs);
    set(33, 33, TKClass_KolvexObject::tcg_Offset);
    set(34, 35, TKClass_KolvexObject::tcg_FUMIText);
    set(36, 38, TKClass_KolvexObject::tcg_RecordExtra);
    set(54, 54, TKClass_KolvexObject::tcg_Invid);
    set(62, 62, TKClass_KolvexObject::tcg_Project);
    set(63, 63, TKClass_KolvexObject::tcg_LocationNumber);
    set(64, 64, TKClass_KolvexObject::tcg_Selected);
    set(70, 70, TKClass_KolvexObject::tcg_GUID);
    set(75, 75, TKClass_KolvexObject::tcg_ObjectType);
    return g;
}();

// These three bits are combined with "or" into the caller's SpezVarFnd and tell it what kinds of
// values the template met, so each needs a bit of its own.
constexpr quint32 kSpezCalc14 = 1u << 0;
constexpr quint32 kSpezNumeric = 1u << 1;
constexpr quint32 kSpezDate = 1u << 2;

// Stands in for a backslash that comes from field data while backslashes of the template still
// mean line breaks; TRANSLATE_Core turns it back at the end.
const QChar kPilcrow(0x00B6);

} // namespace
} // namespace KolvexObjectTranslate_impl

// What a run of translations of one object may reuse. Nothing in here is refreshed once it is set,
// so the object's elevation, main language and field definitions have to stay unchanged while the
// scope lives.
struct TKClass_KolvexObject::TTranslateRunScope::TCache {
    // A macro text split into its parts (ParseMacroSpec).
    struct TParsedMacro {
        // Stays false for text between two "$" that is no macro. Such results are remembered too,
        // so the same text is not parsed again.
        bool Valid = false;
        QString Name, Lead, Trail, Format, Condition;
        bool Percent = false;
    };

    // TRANSLATE_Core compares this with its own object and ignores the cache for another one, so a
    // translation of a second object inside the scope does not pick up the wrong elevation or
    // language.
    const TKClass_KolvexObject* Object = nullptr;
    // Empty until first asked for. A content that reads as 0 is stored as 0 and counts as read.
    std::optional<double> Elevation;
    // Shared, so that a translation entered again meanwhile may grow the table.
    QHash<QString, std::shared_ptr<const TParsedMacro>> Macros;
    // The field indexes by name (-1 for none) of the scope's structure, and whether it holds
    // general data.
    const TKClass_TableStructure* Structure = nullptr;
    std::optional<bool> GeneralData;
    // These indexes belong to Structure alone. A call with another structure bypasses them in
    // resolveField, because the same name may have another index there.
    QHash<QString, qint32> Fields;
    // What formatting reads of the definitions of the fields met, by structure and index.
    struct TFieldFormatEntry {
        // Structure and index form the key together, since dotted macros can bring fields of
        // several tables into one run.
        const TKClass_TableStructure* Structure;
        qint32 Index;
        TKClass_TableStructure::TFieldFormat Format;
    };
    std::vector<TFieldFormatEntry> FieldFormats;
    // The object's main language (TRC_GetMainDrvNumb).
    std::optional<quint16> MainLanguage;
};

namespace KolvexObjectTranslate_impl {
namespace {

using TRunCache = TKClass_KolvexObject::TTranslateRunScope::TCache;
using TParsedMacro = TRunCache::TParsedMacro;
// One pointer per thread: a scope opened on one thread is not seen by translations on another.
// Null means no scope is active, and each call then works from its own state.
thread_local TRunCache* tActiveRunCache = nullptr;

TParsedMacro parseMacro(const QString& macroText)
{
    TParsedMacro p;
    p.Valid = ParseMacroSpec(macroText, p.Name, p.Lead, p.Trail, p.Format, p.Condition, p.Percent);
    return p;
}

// The state of one call.
struct TranslateState {
    const TKClass_KolvexObject& Object;
    // May be null, as for general data; fields then still resolve, with an empty value unless the
    // general data supply one.
    const TKClass_Record* Record;
    const TKClass_TableStructure* Structure;
    quint16 Language;
    // May be null, which differs from a list without the wanted id: see lookupValue.
    const TKClass_KolvexObject::TTranslateValueList* Values;
    TSVO_TransOpts Opts;
    // The caller's flags. The passes add bits and clear none, so the caller has to start from a
    // defined value, as the wrappers below do with 0.
    quint32& Spez;
    const QString& Invid;
    // The settings numbers are written with in the locale form.
    const TFormatSettings& Settings;
    // Set once a DEPTH field has been resolved and cleared by the next prefix that is written;
    // withParts reads it.
    bool AfterDepth = false;
    // The object's elevation, read once per call.
    mutable std::optional<double> Elevation{};
    // The run scope's cache when one is active for this object.
    TRunCache* Run = nullptr;
};

// Returns false when there is no list at all. With a list the answer is true even if the id is
// missing, and the value is then empty. The callers depend on this: without a list they leave
// before setting a flag, with one they set it even for an empty value. If an id occurs twice, the
// first entry counts.
bool lookupValue(const TranslateState& st, qint32 id, QString& value)
{
    if (!st.Values)
        return false;
    for (const auto& entry : *st.Values) {
        if (entry.first == id) {
            value = entry.second;
            return true;
        }
    }
    value.clear();
    return true;
}

// 0 stands for no structure or no description; the comparisons below test for other numbers, so a
// missing table matches none of them.
quint16 tableTypeOf(const TKClass_TableStructure* structure)
{
    return structure && structure->Description() ? structure->Description()->Tab_Type() : 0;
}

bool isGenDataStructure(const TKClass_TableStructure* structure)
{
    return tableTypeOf(structure) == 1;
}

// Translation reads the general data as they are: a missing head record is no record and is not
// created.
const TKClass_Record* existingHeadRecord(const TranslateState& st, const TKClass_TableStructure* structure)
{
    if (!structure || !structure->Description())
        return nullptr;
    return st.Object.GENDATA_ExistingRecord(structure->Description()->Tab_Desc());
}

double elevationOf(const TranslateState& st)
{
    // With a run scope the value outlives the call and serves the following translations as well;
    // otherwise it is kept in the call's own state.
    std::optional<double>& elevation = st.Run ? st.Run->Elevation : st.Elevation;
    if (!elevation)
        elevation = StrToRealDef0(st.Object.GENDATA_ExistingFieldContent(u"ZCOORDB"_s));
    return *elevation;
}

// Prefix + value + suffix, with the rule that a prefix used right after a DEPTH field loses a
// leading ",".
QString withParts(TranslateState& st, const QString& value, const QString& lead, const QString& trail)
{
    if (value.isEmpty())
        return QString();
    QString prefix = lead;
    // The mark survives macros that are empty or have no prefix and is used up by the next prefix,
    // with or without a comma. After "$DEPTH$" a prefix ", " becomes " ", and the prefix after
    // that keeps its comma.
    if (!prefix.isEmpty()) {
        if (st.AfterDepth && prefix.startsWith(u','))
            prefix.remove(0, 1);
        st.AfterDepth = false;
    }
    return prefix + value + trail;
}

// Turns a calculated-value id into text. The group decides where the value comes from (the
// caller's list, the record, the object) and how the format is applied. An unknown id gives an
// empty text, which withParts then drops together with its prefix and suffix.
QString calculatedValue(TranslateState& st, qint32 id, const QString& format)
{
    // Ids come from the text of object-type variables, so the range has to be checked before the
    // table is indexed.
    if (id < 0 || id >= TKClass_KolvexObject::TranslateCalcIdCount)
        return QString();
    const double elevation = elevationOf(st);
    const bool reformat = !st.Opts.testFlag(to_WithOutReformat);
    QString value;
    switch (kCalcGroups[std::size_t(id)]) {
    case TKClass_KolvexObject::tcg_NormText:
        if (!st.Record || !st.Structure)
            return QString();
        return st.Object.LAYERS_CalculateRecordNormText(*st.Record, *st.Structure, st.Language, 0);
    case TKClass_KolvexObject::tcg_Empty:
        return QString();
    case TKClass_KolvexObject::tcg_FUMIText:
        if (!st.Record || !st.Structure || !st.Structure->Description())
            return QString();
        return st.Object.LAYERS_CalcFUMITextDS(st.Record, st.Structure->Description()->Tab_Desc(), id, st.Language);
    case TKClass_KolvexObject::tcg_Numeric:
        if (!lookupValue(st, id, value))
            return QString();
        // Set after the look-up succeeded and before formatting, so the caller learns of a numeric
        // variable even when its value is empty.
        st.Spez |= kSpezNumeric;
        return reformat ? FormatValueBySpec(value, format, elevation, st.Settings) : value;
    case TKClass_KolvexObject::tcg_Applied:
        if (!lookupValue(st, id, value))
            return QString();
        // Same course as the numeric group, but through another format function and without
        // reporting a numeric value.
        return reformat ? ApplyValueFormat(value, format, elevation, st.Settings) : value;
    case TKClass_KolvexObject::tcg_Date: {
        if (!lookupValue(st, id, value))
            return QString();
        st.Spez |= kSpezDate;
        // With to_DateToFloat the caller wants the day number itself, so it goes out before any
        // conversion to a date text.
        if (value.isEmpty() || st.Opts.testFlag(to_DateToFloat))
            return value;
        bool ok = false;
        const double day = value.toDouble(&ok);
        // A value that is no number is taken to be date text already and is passed on as it
        // stands, still subject to the format.
        QString text = ok ? DateToStrDMY(day) : value;
        return reformat && !format.isEmpty() ? FormatDMYDateDefault(text, format) : text;
    }
    case TKClass_KolvexObject::tcg_Time: {
        if (!lookupValue(st, id, value))
            return QString();
        // As for dates: the flag asks for the raw number. No bit of Spez reports a time.
        if (value.isEmpty() || st.Opts.testFlag(to_DateToFloat))
            return value;
        bool ok = false;
        const double time = value.toDouble(&ok);
        QString text = ok ? TimeToStrHMSZ(time) : value;
        return reformat && !format.isEmpty() ? ReformatTimeText(text, format) : text;
    }
    case TKClass_KolvexObject::tcg_AsIs:
        if (!lookupValue(st, id, value))
            return QString();
        // Within this group id 14 alone is reported to the caller.
        if (id == 14)
            st.Spez |= kSpezCalc14;
        return value;
    case TKClass_KolvexObject::tcg_Offset: {
        if (!lookupValue(st, id, value))
            return QString();
        if (format.isEmpty())
            return value;
        bool ok = false;
        // The format is a 1-based count added to the value: value "5" with format "3" gives 5 + 3
        // - 1 = 7, and format "1" leaves 5 as it is. A value that is no whole number is returned
        // unchanged.
        const qint64 base = value.trimmed().toLongLong(&ok);
        if (!ok)
            return value;
        return QString::number(base + format.trimmed().toLongLong() - 1);
    }
    case TKClass_KolvexObject::tcg_RecordExtra: {
        if (!st.Record || !st.Structure || !st.Structure->FieldDefs())
            return QString();
        // These values stand in the record right behind the defined fields, so the index is
        // counted from the number of definitions: with 20 fields id 36 reads index 20 and id 38
        // index 22. Changing the ids or their order shifts what is read.
        const qint32 index = qint32(st.Structure->FieldDefs()->Count()) + (id - 36);
        value = st.Record->GetValue(index);
        if (id == 38) {
            st.Spez |= kSpezNumeric;
            if (reformat)
                value = FormatValueBySpec(value, format, elevation, st.Settings);
        }
        return value;
    }
    case TKClass_KolvexObject::tcg_Invid:
    case TKClass_KolvexObject::tcg_Project:
    case TKClass_KolvexObject::tcg_LocationNumber: {
        // An INVID handed in by the caller goes before that of the object's location.
        QString invid = st.Invid.isEmpty() ? st.Object.INVID_GetLocationINVID() : st.Invid;
        const Group group = kCalcGroups[std::size_t(id)];
        if (group == TKClass_KolvexObject::tcg_LocationNumber) {
            bool ok = false;
            // The number is characters 7 to 10 of the INVID. Converting it removes leading zeros:
            // "ABCDEF0012" gives "12". If these characters are no number the result is empty.
            const qint32 number = invid.mid(6, 4).toInt(&ok);
            return ok ? QString::number(number) : QString();
        }
        // The project is the first six characters, "ABCDEF" in the example above.
        if (group == TKClass_KolvexObject::tcg_Project)
            invid = invid.left(6);
        // Quotes are put around the INVID and the project, not around the location number, which
        // has already returned.
        return st.Opts.testFlag(to_StringInApostroph) ? u'\'' + invid + u'\'' : invid;
    }
    case TKClass_KolvexObject::tcg_Selected:
        return u"SelectedKOMObject"_s;
    case TKClass_KolvexObject::tcg_GUID:
        return NewGUIDString();
    case TKClass_KolvexObject::tcg_ObjectType:
        return st.Object.GetObjectDescriptor();
    }
    return QString();
}

// The object-type variable of the name: the object's own type first, then the system's
// definitions.
bool findObjectVariable(const TKClass_KolvexObject& object, const QString& name, QString& value, qint32& varType)
{
    const QString type = object.GetObjectDescriptor();
    if (const TKClass_ObjectTypeDefinitions* own = object.GetObjectTypeDefinitions())
        if (own->FindObjectTypeVarDefs(type, name, value, varType))
            return true;
    if (const TKClass_ObjectTypeDefinitions* system = ObjectTypeDefinitions())
        if (system->FindObjectTypeVarDefs(type, name, value, varType))
            return true;
    return false;
}

// Object-type variables of the web portal.
constexpr qint32 kPortalVariableType = 26;

// Gives a variable its text by its kind. For the first group of kinds the stored value is a
// calculated-value id written as text: "15" leads to calculatedValue(15) and so to the numeric
// group. Kinds not listed give an empty text.
QString variableValue(TranslateState& st, qint32 varType, const QString& varValue, const QString& format)
{
    switch (varType) {
    case 1:
    case 3:
    case 4:
    case 12:
    case 22: {
        bool ok = false;
        const qint32 id = varValue.trimmed().toInt(&ok);
        return ok ? calculatedValue(st, id, format) : QString();
    }
    case 2: {
        // A special layer text of code group n (1 to 32): "C" the codes, "R" the norm texts, else
        // the long texts.
        bool ok = false;
        const qint32 group = varValue.trimmed().toInt(&ok);
        // Without a record and its structure there are no layer codes to read, and a group outside
        // 1 to 32 is refused before it reaches the layer functions.
        if (!ok || group < 1 || group > 32 || !st.Record || !st.Structure)
            return QString();
        const QChar form = format.isEmpty() ? QChar() : format.at(0).toUpper();
        const quint8 whatText = form == u'C' ? 1 : form == u'R' ? 0 : 2;
        return SpaceAfterPunctuation(
            st.Object.LAYERS_CalculateRecordSpecialText(*st.Record, *st.Structure, st.Language, group, whatText));
    }
    default:
        return QString();
    }
}

// A record of the version table with the id among the split tables.
const TKClass_Record* versionRecord(const TKClass_Tables* tables, qint32 versionId, qint32 recordNo)
{
    // The record number is 0-based. A negative one, such as the -2 that stands for "no number
    // given", yields no record.
    const TKClass_Table* table = TKClass_KolvexObject::TTABS_FindTempTable(tables, versionId);
    if (!table || recordNo < 0 || recordNo >= table->GetRecordCount())
        return nullptr;
    return table->GetRecord(recordNo);
}

// "%BoreholeVersion" and "%WellVersion" in a "%Find:" selector take calculated values 76, 77.
QString prepareFindPart(const TranslateState& st, const QString& part)
{
    const qsizetype open = part.indexOf(u'(');
    // Without calculated values the part stays as it is, placeholders included.
    if (open < 0 || !st.Values)
        return part;
    const qsizetype close = part.lastIndexOf(u')');
    // The selector reaches from the first "(" to the last ")", so brackets inside it are kept. If
    // the closing one is missing, -1 makes mid() take the rest of the text.
    const QString inside = part.mid(open + 1, close > open ? close - open - 1 : -1);
    if (!inside.trimmed().startsWith(u"%Find:"_s, Qt::CaseInsensitive))
        return part;
    QString v76, v77;
    lookupValue(st, 76, v76);
    lookupValue(st, 77, v77);
    // The placeholders are replaced in the whole part. An id missing from the list puts in an
    // empty text.
    QString result = part;
    result.replace(u"%BoreholeVersion"_s, v76, Qt::CaseInsensitive);
    result.replace(u"%WellVersion"_s, v77, Qt::CaseInsensitive);
    return result;
}

// Where a field name leads: the structure that defines the field and the record that holds its
// value. Record may be null although Structure is known; the field then exists but has no value.
struct FieldTarget {
    const TKClass_Record* Record = nullptr;
    const TKClass_TableStructure* Structure = nullptr;
    QString FieldName;
};

// Splits a dotted name into FIELD, TABLE.FIELD or HEAD.DETAIL.FIELD and finds the matching
// structure and record. It never reports failure: a name it cannot place stays with the call's own
// record and structure, and resolveField decides whether a field exists.
FieldTarget resolveTarget(const TranslateState& st, const QString& name)
{
    const TKClass_KolvexObject& object = st.Object;
    // The start value keeps the full name with its dots. If no table is found, it is this whole
    // name that is searched for in the call's own structure.
    FieldTarget t{st.Record, st.Structure, name};
    QStringList parts = name.split(u'.');
    for (QString& part : parts)
        part = part.trimmed();
    if (parts.size() == 2) {
        QString tabName;
        // -2 means that the table part named no record. If it is still there after the search, the
        // record is derived from the call's own one.
        qint32 recordNo = -2;
        const TKClass_TableStructure* found =
            object.TABLES_FindMacroTable(prepareFindPart(st, parts[0]), st.Invid, tabName, recordNo);
        if (found) {
            t.Structure = found;
            t.FieldName = parts[1];
            if (recordNo == -2) {
                const quint16 recordType = tableTypeOf(st.Structure);
                // Integer field 2 of a detail record holds its version id. It leads from table
                // types 2 and 19 to the head record in type 18, and from type 23 to the one in
                // type 22. For other pairs the call's record is kept.
                if (st.Record && (recordType == 2 || recordType == 19) && tableTypeOf(found) == 18)
                    t.Record = object.TTABS_GetGenRecordByVersion(vttps_Layer, st.Record->GetValueInt(2));
                else if (st.Record && recordType == 23 && tableTypeOf(found) == 22)
                    t.Record = object.TTABS_GetGenRecordByVersion(vttps_Pumping, st.Record->GetValueInt(2));
            } else {
                // The macro picked a record itself, so the call's record plays no part; the result
                // may be null.
                t.Record = object.TABLES_GetRecord(tabName, recordNo, -1);
            }
        } else if (parts[0].compare(u"LOCREGHD"_s, Qt::CaseInsensitive) == 0) {
            // This name stands for the general data even when no table was found under it. The
            // record need not be set here, as resolveField reads general data from the object.
            t.Structure = object.TABLES_FindGenDataStructure();
            t.FieldName = parts[1];
        }
    } else if (parts.size() == 3) {
        QString headName, tabName;
        qint32 headNo = -2, recordNo = -2;
        const TKClass_TableStructure* head =
            object.TABLES_FindMacroTable(prepareFindPart(st, parts[0]), st.Invid, headName, headNo);
        if (head) {
            const TKClass_TableStructure* detail =
                object.TABLES_FindMacroTable(prepareFindPart(st, parts[1]), st.Invid, tabName, recordNo);
            if (detail) {
                t.Structure = detail;
                t.FieldName = parts[2];
                // The head record supplies the version id in its field 2, and the detail record is
                // then taken by its number from the split table of that version. Without a head
                // record the version is -1.
                const TKClass_Record* headRecord = object.TABLES_GetRecord(headName, headNo, -1);
                const qint32 version = headRecord ? headRecord->GetValueInt(2) : -1;
                const quint16 h = tableTypeOf(head), d = tableTypeOf(detail);
                // Layers are looked up in SVTabs and pumping data in NMTabs; the table types of
                // head and detail must fit together for either.
                if (h == 18 && (d == 2 || d == 19))
                    t.Record = versionRecord(object.SVTabs.get(), version, recordNo);
                else if (h == 22 && d == 23)
                    t.Record = versionRecord(object.NMTabs.get(), version, recordNo);
            } else {
                // With a known head but an unknown detail table, the last part is tried as a field
                // of the call's own structure.
                t.Structure = st.Structure;
                t.FieldName = parts[2];
            }
        }
    }
    return t;
}

// A field macro: false when no field definition is found.
// t receives the resolved target, its structure the one that formats the value.
// FieldIndex: the index of the field in t.Structure, -1 for a general-data field.
bool resolveField(TranslateState& st, const QString& name, const QString& condition, QString& value,
                  const TKClass_FieldDef*& def, FieldTarget& t, qint32& FieldIndex)
{
    // All outputs are reset first, since a false return or a field without a record must not leave
    // older values behind.
    FieldIndex = -1;
    def = nullptr;
    value.clear();
    // A plain name within the record's own structure: the run scope remembers the look-up.
    TRunCache* run = st.Run;
    // The short way applies to the scope's own structure and to names without a dot, because
    // dotted names depend on the record and the INVID and cannot be remembered by name.
    if (run && st.Structure && run->Structure == st.Structure && !name.contains(u'.') && st.Structure->FieldDefs()) {
        t = FieldTarget{st.Record, st.Structure, name};
        if (!run->GeneralData)
            run->GeneralData = isGenDataStructure(st.Structure);
        // General data leave the short way here, with t already filled, and go on below, where the
        // field may lie in another structure.
        if (!*run->GeneralData) {
            auto found = run->Fields.constFind(name);
            // A name that is not found is stored as -1, so a macro unknown to the structure is
            // searched for once per run.
            if (found == run->Fields.cend())
                found = run->Fields.insert(name, st.Structure->FieldDefs()->FindFieldIndex(name));
            const qint32 index = *found;
            def = index < 0 ? nullptr : st.Structure->FieldDefs()->GetFieldDef(index);
            if (!def)
                return false;
            FieldIndex = index;
            if (st.Record)
                value = st.Record->GetValue(index);
            // An unmet condition empties the value but the field still counts as resolved. The
            // macro is thus replaced by nothing instead of staying in the text, unless
            // to_KeepEmptyFieldMacro is set.
            if (!condition.isEmpty() && st.Record &&
                !EvaluateRecordSelection(condition, st.Record, st.Structure->FieldDefs()))
                value.clear();
            return true;
        }
    } else {
        t = resolveTarget(st, name);
    }
    const TKClass_Record* record = t.Record;
    const TKClass_FieldDefs* conditionFields = t.Structure ? t.Structure->FieldDefs() : nullptr;
    // The field may belong to a different general-data structure than the one named, so structure,
    // record and condition fields all switch to the one that has it. The value comes from the
    // object by field name; the record serves the condition. FieldIndex stays -1, which makes
    // formatFieldValue look the field up by name.
    if (isGenDataStructure(t.Structure)) {
        TKClass_TableStructure* genStructure = nullptr;
        if (const TKClass_FieldDef* genDef = st.Object.GENDATA_FindField(t.FieldName, genStructure)) {
            def = genDef;
            t.Structure = genStructure;
            record = existingHeadRecord(st, genStructure);
            conditionFields = genStructure->FieldDefs();
            value = st.Object.GENDATA_ExistingFieldContent(t.FieldName);
        }
    }
    // The normal case, and also the second attempt for a general-data name that GENDATA_FindField
    // did not know.
    if (!def && t.Structure && t.Structure->FieldDefs()) {
        qint32 index = -1;
        def = t.Structure->FieldDefs()->FindFieldDef(t.FieldName, index);
        if (def && record)
            value = record->GetValue(index);
        if (def)
            FieldIndex = index;
    }
    if (!def)
        return false;
    // Without a record there is nothing to test, so the condition is passed over and the value
    // stays.
    if (!condition.isEmpty() && record && !EvaluateRecordSelection(condition, record, conditionFields))
        value.clear();
    return true;
}

// The format functions; false when none applied.
bool applyFormatFunction(const QString& format, QString& value)
{
    const qsizetype open = format.indexOf(u'(');
    if (open < 0)
        return false;
    const QString function = format.left(open).trimmed();
    const qsizetype close = format.lastIndexOf(u')');
    const QStringList args = format.mid(open + 1, close > open ? close - open - 1 : -1).split(u',');
    if (function.compare(u"Copy"_s, Qt::CaseInsensitive) == 0) {
        bool okA = false, okB = false;
        const qint32 a = args.value(0).trimmed().toInt(&okA);
        const qint32 b = args.value(1).trimmed().toInt(&okB);
        // The arguments are positions counted from 1, with the second one not included: Copy(3,7)
        // on "ABCDEFGH" takes mid(2, 4) and gives "CDEF". An end at or before the start is not
        // treated as a function call.
        if (!okA || !okB || b <= a)
            return false;
        value = value.mid(qMax(a - 1, 0), b - a);
        return true;
    }
    if (function.compare(u"DepthDec"_s, Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const qint32 decimals = args.value(0).trimmed().toInt(&ok);
        if (!ok || decimals < 0)
            return false;
        // Matches numbers with a decimal point followed by one blank and "m" or "ft". "12 m" has
        // no decimals and stays as it is.
        static const QRegularExpression depth(u"[0-9]+\\.[0-9]+\\sm|[0-9]+\\.[0-9]+\\sft"_s);
        // The matches are collected as texts first, because the positions in the value shift as
        // soon as one is replaced.
        QStringList matches;
        for (auto it = depth.globalMatch(value); it.hasNext();)
            matches.append(it.next().captured(0));
        for (const QString& match : std::as_const(matches)) {
            // Splits a match at its blank: DepthDec(1) turns "3.456 m" into 3.456 and "m" and
            // writes "3.5 m". With 0 decimals the point goes too.
            const qsizetype blank = match.indexOf(QRegularExpression(u"\\s"_s));
            const double number = match.left(blank).toDouble();
            value.replace(match, QString::number(number, 'f', decimals) + u' ' + match.mid(blank + 1));
        }
        return true;
    }
    return false; // RegEx and anything else: not applied
}

// What formatting reads of the field's definition: once per field and structure in a run.
TKClass_TableStructure::TFieldFormat fieldFormatOf(TranslateState& st, const TKClass_TableStructure& structure,
                                                   qint32 index)
{
    if (!st.Run)
        return structure.FieldFormatAt(index);
    // A plain search is enough for the few fields a template uses. The result is returned as a
    // copy, so a later push_back that moves the vector does no harm to it.
    for (const TRunCache::TFieldFormatEntry& entry : st.Run->FieldFormats) {
        if (entry.Structure == &structure && entry.Index == index)
            return entry.Format;
    }
    st.Run->FieldFormats.push_back({&structure, index, structure.FieldFormatAt(index)});
    return st.Run->FieldFormats.back().Format;
}

// FieldIndex: the field's index in the structure when known (-1: looked up by its name).
QString formatFieldValue(TranslateState& st, const TKClass_TableStructure* structure, const TKClass_FieldDef& def,
                         qint32 FieldIndex, const QString& raw, const QString& format)
{
    // A known index allows the run's remembered format to be used; otherwise the type comes from
    // the definition and the structure searches by field name.
    const bool indexed = structure && FieldIndex >= 0;
    const TKClass_TableStructure::TFieldFormat known =
        indexed ? fieldFormatOf(st, *structure, FieldIndex) : TKClass_TableStructure::TFieldFormat();
    const QChar type = (indexed ? known.Type : def.Field_TypeC()).toUpper();
    // Set before the test for an empty value, so the caller hears of a date or number field even
    // if this record has none.
    if (type == u'D')
        st.Spez |= kSpezDate;
    else if (type == u'N')
        st.Spez |= kSpezNumeric;
    if (raw.isEmpty())
        return QString();
    QString value = raw;
    // A format function takes the place of the structure's formatting; the two are never combined.
    // Without a structure the raw value stands.
    if (!applyFormatFunction(format, value) && structure)
        value = indexed ? structure->FormatFieldDataAt(known, FieldIndex, value, st.Opts, elevationOf(st),
                                                       st.Language, format, st.Settings)
                        : structure->FormatFieldData(def.Field_Name(), value, st.Opts, elevationOf(st), st.Language,
                                                     format, st.Settings);
    // Backslashes in data are handled here, before the value enters the template, because
    // TRANSLATE_Core later reads every backslash as a line break if to_UseChar13 is set. They
    // become blanks or, if that option is off, pilcrows. If both options are set, the blank wins.
    if (st.Opts.testFlag(to_DBFieldCharSpace))
        value.replace(u'\\', u' ');
    else if (st.Opts.testFlag(to_DBFieldChar182))
        value.replace(u'\\', kPilcrow);
    return value;
}

// Resolves one macro; false when it does not resolve.
bool resolveMacro(TranslateState& st, const QString& macroText, QString& replacement)
{
    // Holds a share of the parsed macro for the whole call. Formatting can start another
    // translation that adds to the table, and a bare reference into the table could then dangle.
    std::shared_ptr<const TParsedMacro> cached;
    TParsedMacro own;
    if (st.Run) {
        auto found = st.Run->Macros.constFind(macroText);
        // The key is the full text between and including the "$" signs, so two macros that differ
        // in format or condition alone are stored apart.
        if (found == st.Run->Macros.cend())
            found = st.Run->Macros.insert(macroText, std::make_shared<const TParsedMacro>(parseMacro(macroText)));
        cached = *found;
    } else {
        own = parseMacro(macroText);
    }
    const TParsedMacro& parsed = cached ? *cached : own;
    if (!parsed.Valid)
        return false;
    // A copy, unlike the other parts, because the "%" may be put back in front of it.
    QString name = parsed.Name;
    const QString& lead = parsed.Lead;
    const QString& trail = parsed.Trail;
    const QString& format = parsed.Format;
    const QString& condition = parsed.Condition;
    const bool percent = parsed.Percent;
    bool portalVariable = false;
    if (percent) {
        QString varValue;
        qint32 varType = 0;
        if (findObjectVariable(st.Object, name, varValue, varType)) {
            // A portal variable has no value of its own: the record that carries it holds it in
            // the field of its "%" name (the tick date of a time axis's portal areas).
            portalVariable = varType == kPortalVariableType;
            if (!portalVariable) {
                replacement = withParts(st, variableValue(st, varType, varValue, format), lead, trail);
                return true;
            }
        }
        // No variable that has its own value was found, so the name with its "%" is now tried as a
        // field name.
        name.prepend(u'%');
    }
    QString value;
    const TKClass_FieldDef* def = nullptr;
    FieldTarget t;
    qint32 index = -1;
    if (resolveField(st, name, condition, value, def, t, index)) {
        replacement = withParts(st, formatFieldValue(st, t.Structure, *def, index, value, format), lead, trail);
        // Set after withParts has run, so the prefix of the DEPTH field itself still follows the
        // macro before it. The mark is also set when the depth is empty.
        if (t.FieldName.compare(u"DEPTH"_s, Qt::CaseInsensitive) == 0)
            st.AfterDepth = true;
        return true;
    }
    // The variable is known but this table has no field for it: the macro disappears and is not
    // reported as unresolved.
    if (portalVariable) {
        replacement = withParts(st, QString(), lead, trail);
        return true;
    }
    // A quoted text with a condition is put out when the condition holds: the name 'yes' gives yes
    // for a matching record and nothing otherwise. Prefix and suffix are not used here. Without a
    // record to test, the literal stays.
    if (!condition.isEmpty() && name.endsWith(u'\'')) {
        QString literal = name;
        literal.chop(1);
        if (literal.startsWith(u'\''))
            literal.remove(0, 1);
        const TKClass_Record* record = st.Record;
        const TKClass_FieldDefs* fields = st.Structure ? st.Structure->FieldDefs() : nullptr;
        // For general data the caller passes no record, so the condition is tested on the existing
        // head record, if there is one.
        if (!record && isGenDataStructure(st.Structure))
            record = existingHeadRecord(st, st.Structure);
        if (record && !EvaluateRecordSelection(condition, record, fields))
            literal.clear();
        replacement = literal;
        return true;
    }
    // With this option an unknown macro vanishes; without it the false below leaves its text
    // standing, "$" signs included.
    if (st.Opts.testFlag(to_IgnoreUnknownFields)) {
        replacement.clear();
        return true;
    }
    return false;
}

// The text the passes work on: a plain copy of the template or, for rich text, the text of the
// document (a paragraph end as one CR), each replacement made in the document as well.
class TWorkText {
public:
    explicit TWorkText(const QString& text) : FText(text) {}
    explicit TWorkText(TKolvexRTF& document) : FText(document.GetTextRange(0, -1)), FDocument(&document) {}

    qsizetype indexOf(QChar c, qsizetype from = 0) const { return FText.indexOf(c, from); }
    qsizetype indexOf(const QString& s, qsizetype from, Qt::CaseSensitivity cs) const
    {
        return FText.indexOf(s, from, cs);
    }
    QString mid(qsizetype pos, qsizetype n) const { return FText.mid(pos, n); }
    void replace(qsizetype pos, qsizetype n, const QString& with)
    {
        // The document comes first, since the text to be found there is read from FText before
        // that changes. Making the same replacement in both keeps later positions valid for both.
        if (FDocument)
            FDocument->ReplaceText(FText.mid(pos, n), with, qint32(pos), qint32(n), kst_MatchCase);
        FText.replace(pos, n, with);
    }
    const QString& text() const { return FText; }

private:
    QString FText;
    TKolvexRTF* FDocument = nullptr;
};

// Replaces the "$...$" pairs from left to right. Text that was put in is skipped, so a "$" inside
// field data does not start a macro.
void macroPass(TranslateState& st, TWorkText& text)
{
    qsizetype p = text.indexOf(u'$');
    while (p >= 0) {
        // A last "$" without a partner ends the pass and remains in the text.
        const qsizetype q = text.indexOf(u'$', p + 1);
        if (q < 0)
            return;
        const QString macroText = text.mid(p, q - p + 1);
        QString replacement;
        // An unresolved macro is stepped over with both its signs, so its closing "$" is not taken
        // for the start of the next one. In "a$X$b$Y$" the search resumes at position 4 if X
        // stays, or at 3 if it was replaced by "12".
        qsizetype next = q + 1;
        if (resolveMacro(st, macroText, replacement)
            && !(replacement.isEmpty() && st.Opts.testFlag(to_KeepEmptyFieldMacro))) {
            text.replace(p, q - p + 1, replacement);
            next = p + replacement.size();
        }
        p = text.indexOf(u'$', next);
    }
}

// Evaluates each "%CALC...]" after the macros have been filled in, so field values already stand
// in the formula.
void calcPass(const TranslateState& st, TWorkText& text)
{
    const double elevation = elevationOf(st);
    for (;;) {
        const qsizetype p = text.indexOf(u"%CALC"_s, 0, Qt::CaseInsensitive);
        if (p < 0)
            return;
        const qsizetype close = text.indexOf(u']', p + 1);
        if (close < 0) {
            // Without a closing bracket the formula has no end. The five characters of the keyword
            // become the error mark, which shows in the result, and the pass stops.
            text.replace(p, 5, u"%CERR"_s);
            return;
        }
        QString result;
        FormatCalcMacroValue(text.mid(p, close - p + 1), false, elevation, result, st.Settings);
        text.replace(p, close - p + 1, result);
    }
}

// Takes the first alternative that is not empty: "{|b|c}" gives "b" and "{|}" gives nothing.
// Running after the macros, "{$A$|$B$}" falls back to B when A was replaced by an empty text. A
// group ends at the first "}", so groups do not nest.
void alternativesPass(TWorkText& text)
{
    qsizetype p = text.indexOf(u'{');
    while (p >= 0) {
        const qsizetype close = text.indexOf(u'}', p + 1);
        if (close < 0)
            return;
        QString replacement;
        const QStringList parts = text.mid(p + 1, close - p - 1).split(u'|');
        for (const QString& part : parts) {
            if (!part.isEmpty()) {
                replacement = part;
                break;
            }
        }
        text.replace(p, close - p + 1, replacement);
        p = text.indexOf(u'{', p + replacement.size());
    }
}

} // namespace
} // namespace KolvexObjectTranslate_impl

// Makes a fresh cache the active one for this thread and remembers the one before. Scopes must
// therefore end in reverse order of their creation and on the same thread. Object and structure
// are kept as pointers and have to outlive the scope.
TKClass_KolvexObject::TTranslateRunScope::TTranslateRunScope(const TKClass_KolvexObject& Object,
                                                             const TKClass_TableStructure* Structure)
    : FCache(std::make_unique<TCache>()), FPrevious(KolvexObjectTranslate_impl::tActiveRunCache)
{
    FCache->Object = &Object;
    FCache->Structure = Structure;
    KolvexObjectTranslate_impl::tActiveRunCache = FCache.get();
}

TKClass_KolvexObject::TTranslateRunScope::~TTranslateRunScope()
{
    // Brings back the enclosing scope's cache, or null, before FCache is released, so the thread's
    // pointer never refers to a destroyed cache.
    KolvexObjectTranslate_impl::tActiveRunCache = FPrevious;
}

// An id outside the table counts as tcg_Empty, in line with the empty text calculatedValue returns
// for it.
TKClass_KolvexObject::TTranslateCalcGroup TKClass_KolvexObject::TRANSLATE_CalcGroup(qint32 Id)
{
    if (Id < 0 || Id >= TranslateCalcIdCount)
        return tcg_Empty;
    return KolvexObjectTranslate_impl::kCalcGroups[std::size_t(Id)];
}

// All the public translate calls end here. The passes run in a fixed order, as each works on the
// output of the one before: macros, formulas, alternatives, then line breaks.
QString TKClass_KolvexObject::TRANSLATE_Core(const QString& TheMacro, const TKClass_Record* TranslateRecord,
                                             const TKClass_TableStructure* TableStructure, quint16 LanguageID,
                                             const TTranslateValueList* TheValueList, TSVO_TransOpts TransOpts,
                                             quint32& SpezVarFnd, const QString& AnInvid,
                                             const TFormatSettings& Settings) const
{
    using namespace KolvexObjectTranslate_impl;
    if (TheMacro.isEmpty())
        return QString();
    // The values follow the order of the members in TranslateState; a member inserted there has to
    // be inserted here too.
    TranslateState st{*this,      TranslateRecord, TableStructure, LanguageID, TheValueList,
                      TransOpts,  SpezVarFnd,      AnInvid,        Settings};
    // A scope that belongs to another object is ignored, and the call then runs without a cache.
    if (tActiveRunCache && tActiveRunCache->Object == this)
        st.Run = tActiveRunCache;
    // Rich text: the passes replace ranges of a document loaded from the template.
    std::optional<TKolvexRTF> document;
    if (TransOpts.testFlag(to_AsRTF)) {
        document.emplace();
        document->SetRTFString(TheMacro);
    }
    // For rich text the work text points into the document above, which is declared first and so
    // lives longer.
    TWorkText text = document ? TWorkText(*document) : TWorkText(TheMacro);
    macroPass(st, text);
    if (!TransOpts.testFlag(to_WithOutCalc))
        calcPass(st, text);
    if (!TransOpts.testFlag(to_WithOutOr))
        alternativesPass(text);
    if (document) {
        if (TransOpts.testFlag(to_UseChar13)) {
            // In rich text a line break is a paragraph separator. Replacing the pilcrows has to
            // come second, or backslashes from field data would turn into paragraph ends as well.
            document->ReplaceAll(u"\\"_s, QString(QChar::ParagraphSeparator));
            if (TransOpts.testFlag(to_DBFieldChar182))
                document->ReplaceAll(QString(kPilcrow), u"\\"_s);
        }
        return document->RTFString();
    }
    QString result = text.text();
    if (TransOpts.testFlag(to_UseChar13)) {
        // Same order as for rich text: first the template's backslashes become CR, then the
        // pilcrows from field data become backslashes again. "a\b" with a field value "x\y" in
        // place of b ends as a, CR, x\y.
        result.replace(u'\\', QChar(13));
        if (TransOpts.testFlag(to_DBFieldChar182))
            result.replace(kPilcrow, u'\\');
    }
    // Line feeds are dropped with or without to_UseChar13, so a CR LF pair in the template or in a
    // value leaves a single CR. Rich text has returned before this.
    result.remove(QChar(10));
    return result;
}

QString TKClass_KolvexObject::TRANSLATE_RecordDataExtendedSpezVar(const QString& TextMacro,
                                                                  const TKClass_Record* TranslateRecord,
                                                                  const TKClass_TableStructure* TableStructure,
                                                                  const TTranslateValueList* TheValueList,
                                                                  quint32& SpezVarFnd, const QString& AnInvid,
                                                                  TSVO_TransOpts TransOpts, quint16 ATRC,
                                                                  const TFormatSettings& Settings) const
{
    if (TextMacro.isEmpty())
        return QString();
    // 0 asks for the object's main language. It is read once per run scope of this object, and
    // otherwise on every call.
    if (ATRC == 0) {
        using KolvexObjectTranslate_impl::tActiveRunCache;
        if (tActiveRunCache && tActiveRunCache->Object == this) {
            if (!tActiveRunCache->MainLanguage)
                tActiveRunCache->MainLanguage = TRC_GetMainDrvNumb();
            ATRC = *tActiveRunCache->MainLanguage;
        } else {
            ATRC = TRC_GetMainDrvNumb();
        }
    }
    return TRANSLATE_Core(TextMacro, TranslateRecord, TableStructure, ATRC, TheValueList, TransOpts, SpezVarFnd,
                          AnInvid, Settings);
}

QString TKClass_KolvexObject::TRANSLATE_RecordDataExtended(const QString& TextMacro,
                                                           const TKClass_Record* TranslateRecord,
                                                           const TKClass_TableStructure* TableStructure,
                                                           const TTranslateValueList* TheValueList,
                                                           TSVO_TransOpts TransOpts, quint16 ATRC,
                                                           const TFormatSettings& Settings) const
{
    // The flags are collected but dropped; callers that need them use the SpezVar form.
    quint32 spez = 0;
    return TRANSLATE_RecordDataExtendedSpezVar(TextMacro, TranslateRecord, TableStructure, TheValueList, spez,
                                               QString(), TransOpts, ATRC, Settings);
}

QString TKClass_KolvexObject::TRANSLATE_RecordData(const QString& TextMacro, const TKClass_Record* TranslateRecord,
                                                   const TKClass_TableStructure* TableStructure,
                                                   TSVO_TransOpts TransOpts, quint16 ATRC,
                                                   const TFormatSettings& Settings) const
{
    return TRANSLATE_RecordDataExtended(TextMacro, TranslateRecord, TableStructure, nullptr, TransOpts, ATRC,
                                        Settings);
}

QString TKClass_KolvexObject::TRANSLATE_GeneralDataExtended(const QString& TextMacro,
                                                            const TTranslateValueList* TheValueList,
                                                            quint32& SpezVarFnd, const QString& AnInvid,
                                                            TSVO_TransOpts TransOpts, quint16 ATRC,
                                                            const TFormatSettings& Settings) const
{
    // General data go in without a record. resolveField recognises the structure and reads the
    // values from the object, taking the existing head record for conditions.
    return TRANSLATE_RecordDataExtendedSpezVar(TextMacro, nullptr, TABLES_FindGenDataStructure(), TheValueList,
                                               SpezVarFnd, AnInvid, TransOpts, ATRC, Settings);
}

QString TKClass_KolvexObject::TRANSLATE_GeneralData(const QString& TextMacro, TSVO_TransOpts TransOpts,
                                                    quint16 ATRC, const TFormatSettings& Settings) const
{
    quint32 spez = 0;
    return TRANSLATE_GeneralDataExtended(TextMacro, nullptr, spez, QString(), TransOpts, ATRC, Settings);
}

QString TKClass_KolvexObject::TRANSLATE_GeneralData(const QString& TextMacro, const TTranslateValueList* TheValueList,
                                                    TSVO_TransOpts TransOpts, quint16 ATRC,
                                                    const TFormatSettings& Settings) const
{
    quint32 spez = 0;
    return TRANSLATE_GeneralDataExtended(TextMacro, TheValueList, spez, QString(), TransOpts, ATRC, Settings);
}

QString TKClass_KolvexObject::Translate_GeneralDataINVID(const QString& TextMacro, const QString& AnInvid,
                                                         const TTranslateValueList* TheValueList,
                                                         TSVO_TransOpts TransOpts, quint16 ATRC) const
{
    // No settings are passed on, so numbers are written with the default settings of the called
    // method.
    quint32 spez = 0;
    return TRANSLATE_GeneralDataExtended(TextMacro, TheValueList, spez, AnInvid, TransOpts, ATRC);
}

namespace KolvexObjectTranslate_impl {
namespace {

// The object-type variable kinds offered beside a table of the type; -1 for none.
std::pair<qint32, qint32> parameterVarTypes(quint16 tableType)
{
    switch (tableType) {
    case 2:
    case 19:
        return {1, 2};
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15:
        return {12, 12};
    case 9:
        return {4, 4};
    default:
        return {-1, -1};
    }
}

} // namespace
} // namespace KolvexObjectTranslate_impl

void TKClass_KolvexObject::TRANSLATE_BuildParameters(const QString& TabDesc, TKClass_KolvexTree* Tree,
                                                     TKClass_KolvexTreeNode* ParentNode, bool AddLocVars) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    // The object's own definitions are required here; unlike findObjectVariable, this does not
    // fall back to the system's. If anything is missing the tree stays untouched.
    if (!Tree || !structure || !structure->Description() || !definitions)
        return;
    const QString type = GetObjectDescriptor();
    definitions->BuildParameters(Tree, ParentNode, QString(), lbtvo_addsingletable, -1, -1, TabDesc, type);
    if (!AddLocVars)
        return;
    // For table types without variable kinds both numbers are -1, and the call below is still made
    // with them.
    const auto [varType1, varType2] =
        KolvexObjectTranslate_impl::parameterVarTypes(structure->Description()->Tab_Type());
    // The second kind is passed before the first: for table type 2 the arguments are 2, then 1.
    // The table name is left empty, since these entries belong to the object type.
    definitions->BuildParameters(Tree, ParentNode, QString(), lbtvo_locvars, varType2, varType1, QString(), type);
}
