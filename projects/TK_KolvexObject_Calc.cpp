// Calculations before saving: the customer rules of the object types, the layer rules, the
// calculated and formula fields of the object-type variables, GUID fields and the special
// macros of macro texts.
#include "projects/TK_KolvexObject.h"

#include "projects/SV_GraphicPics.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextConversions.h"
#include "db/project/PJ_TC.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "ui/forms/coordinates/GaussKrueger.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Fills in and corrects an object's records just before they are saved.
// TABLES_SpecialCalcBeforeSave drives the run: it drops empty version registrations, applies the
// rule tables for the object's type and its layers, and then evaluates the variables of the object
// type as fields, formulas and on-change fields. The steps share the records themselves, so a
// later step sees what an earlier one wrote. A record state of trst_update marks a changed record
// and, in the edit modes, also decides which records a later variable may touch. Macro values pass
// through TABLES_LOCVARS_SpecialMacros first and then through the general translation or the
// formula calculation.
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgLayerDepthBelowEndDepth = 9219;

// True as soon as one of the two edit options is set; inRecordScope and the general-data branch of
// the variables both narrow their work by it.
bool changedRecordsOnly(TPJO_ImportLOCOptions Options)
{
    return Options & (ilo_BaseEdit | ilo_ObjectQueryEdit);
}

// Up to four object-type descriptors; unused places are none.
using TTypeList = std::array<const char*, 4>;

bool isType(const TKClass_KolvexObject& Object, const TTypeList& Types)
{
    // The comparison ignores case, and places left out of a type list are null and skipped, so a
    // list may name one to four types.
    const QString descriptor = Object.GetObjectDescriptor();
    for (const char* type : Types)
        if (type && descriptor.compare(QLatin1StringView(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

bool networkDULP()
{
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    return functions && functions->NetworkDULP();
}

// Leading zeros up to the width; a longer text stays as it is.
QString zeroPad(const QString& Text, qsizetype Width)
{
    // "7" with width 4 gives "0007", and an empty text gives "0000", so callers that want nothing
    // for an empty value have to test for it first, as archiveName does.
    return Text.rightJustified(Width, u'0');
}

// Gives -1 for an unknown field as well as for a table without field definitions, so callers need
// one test for both.
qint32 fieldIndex(const TKClass_Table& Table, const QString& FieldName)
{
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    return fields ? fields->FindFieldIndex(FieldName) : -1;
}

// Writes the value when it differs; the record then carries trst_update.
bool setChecked(TKClass_Record& Record, qint32 Field, const QString& Value)
{
    // A negative index is accepted and does nothing, which lets callers pass the result of a
    // failed field lookup straight in. An equal value is left alone too, so the record is not
    // marked as changed without reason.
    if (Field < 0 || Record.GetValue(Field) == Value)
        return false;
    Record.SetValue(Field, Value);
    Record.SetRecordState(trst_update);
    return true;
}

// The records a variable of that type writes.
bool inRecordScope(qint32 VarType, TPJO_ImportLOCOptions Options, const TKClass_Record& Record)
{
    // Variables of these three types reach every record, even in the edit modes. For the other
    // types an edit touches new or updated records, while a run without an edit option covers them
    // all.
    if (VarType == 28 || VarType == 29 || VarType == 30)
        return true;
    if (!changedRecordsOnly(Options))
        return true;
    return Record.RecordState() == trst_update || Record.RecordState() == trst_new;
}

// The place a variable writes to, as split from its long name by targetOf.
struct TFieldTarget {
    QString Table;   // empty for a general-data field
    QString Field;
};

TFieldTarget targetOf(const TKClass_ObjectTypeVar& Var)
{
    // The name is cut at its first dot and put in upper case: "pra2filt.m_ident" gives table
    // PRA2FILT and field M_IDENT, while "longname" has no dot and gives an empty table, which
    // sends it to the general data.
    const QString name = Var.LongName().trimmed().toUpper();
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return {QString(), name};
    return {name.left(dot), name.mid(dot + 1)};
}

// Parameters "NAME=value" separated by ";" (names in upper case).
QHash<QString, QString> parameters(const QString& Text)
{
    QHash<QString, QString> result;
    for (const QString& part : Text.split(u';', Qt::SkipEmptyParts)) {
        // A part without "=" or with nothing before it is skipped. Later "=" signs belong to the
        // value, and a repeated name keeps its last value. "x=XCOORD; y=YCOORD" gives X and Y with
        // the blanks trimmed; the values keep their case.
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0)
            result.insert(part.left(eq).trimmed().toUpper(), part.mid(eq + 1).trimmed());
    }
    return result;
}

QString configParameter(const TKClass_KolvexObject& Object, const QString& Name)
{
    // A missing project or database reads as an empty parameter, so callers need no check of their
    // own.
    if (!Object.ParentProject || !Object.ParentProject->Database())
        return {};
    return Object.ParentProject->Database()->ConfigParams().Values(Name);
}

QString rootMacroToPath(const QString& Path)
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->RootMacroToPath(Path) : Path;
}

// The records of the object's tables as TKClass_Table pointers.
QList<TKClass_Table*> dataTables(const TKClass_KolvexObject& Object)
{
    // Null entries are left out, so callers can use each pointer without a test.
    QList<TKClass_Table*> tables;
    const TKClass_Tables* all = Object.GetDataTables();
    for (qsizetype i = 0; all && i < all->Count(); ++i)
        if (TKClass_Table* table = all->Table(i))
            tables.append(table);
    return tables;
}

// ---- Hemisphere signs.

struct THemispherePair {
    // Name of the general-data field holding the number whose sign is corrected.
    const char* Coordinate;
    const char* Indicator;
    // The content of the indicator field that asks for a negative coordinate. It is compared
    // exactly, so upper and lower case count as different.
    const char* Letter;
};
constexpr THemispherePair kHemispherePairs[] = {
    {"LATITUDE", "LATIT_NS", "s"},
    {"LONGITUDE", "LONG_EW", "w"},
    {"LATWGS84", "LATWGS84D", "s"},
    {"LONGWGS84", "LONGWGS84D", "w"},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Helpers shared with the runtime family.

QString TKClass_KolvexObject::RUNTIME_OwnerName() const
{
    if (!ParentProject || !ParentProject->Database())
        return {};
    return ParentProject->Database()->KDO_GetObjOwner();
}

QString TKClass_KolvexObject::RUNTIME_RecorderName() const
{
    // With the DULP network setting the name is that of the active user; otherwise it is the owner
    // name taken from the project's database, which is empty without a project.
    return networkDULP() ? GetActiveDSUserName() : RUNTIME_OwnerName();
}

void TKClass_KolvexObject::TABLES_SaveHemisphereSigns()
{
    for (const THemispherePair& pair : kHemispherePairs) {
        const QString coordinate = QLatin1StringView(pair.Coordinate);
        const QString indicator = QLatin1StringView(pair.Indicator);
        // Both fields of a pair must exist, so an object type that has just some of the four pairs
        // passes through without effect on the others.
        if (!GENDATA_HasField(coordinate) || !GENDATA_HasField(indicator))
            continue;
        if (GENDATA_GetFieldContent(indicator) != QLatin1StringView(pair.Letter))
            continue;
        const double value = GENDATA_GetFieldContentReal(coordinate);
        // The test for a positive value makes the step repeatable: 33.5 with the letter "s"
        // becomes -33.5, and at the next save -33.5 is no longer above 0 and keeps its sign.
        if (value > 0)
            GENDATA_SetFieldContentReal(coordinate, -value, true);
    }
}

// ---------------------------------------------------------------------------------------------
// The object-type rules, in the order they run.

namespace {

using TRule = void (*)(TKClass_KolvexObject&, TPJO_ImportLOCOptions);

void rulePRADCoordinatesAndSymbols(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // This condition guards the whole rule, so without it neither the symbols nor the filter
    // numbers further down are written.
    if (!O.RUNTIME_LocCreatePRAD())
        return;
    // An object without coordinates has nothing to convert.
    if (O.GENDATA_HasCoordinates()) {
        const TGKCoordinates zone12 = GK_ChangeZone(O.GENDATA_GetX(), O.GENDATA_GetY(), 12);
        O.GENDATA_SetFieldContentReal(u"XCOORD_4"_s, zone12.Easting, true);
        O.GENDATA_SetFieldContentReal(u"YCOORD_4"_s, zone12.Northing, true);
    }
    const double depth = O.GENDATA_GetEndDepth();
    // The limits belong to the deeper class: 19.99 gives 1, exactly 20 gives 3, 50 gives 10, and
    // 100 or more gives 14.
    const qint32 symbolColour = depth < 20 ? 1 : depth < 50 ? 3 : depth < 100 ? 10 : 14;
    O.GENDATA_SetFieldContentInteger(u"LP_SYMCOL"_s, symbolColour, true);
    O.GENDATA_SetFieldContentInteger(u"LP_SYMNR"_s, O.TABLES_GetRecordCount(u"PRA2SVDA"_s) > 0 ? 56 : 17, true);
    // The parts are padded so that the result has a fixed width: "1998", "3" and "7" give
    // "19980307". Empty parts become zeros rather than shortening the text. The two flags at the
    // end stand where TABLES_AutoCalculateFields passes its overwrite and onlyChanged values.
    O.GENDATA_SetFieldContent(u"BOHRZ_VON"_s,
                              zeroPad(O.GENDATA_GetFieldContent(u"BZEITA_J"_s), 4) +
                                  zeroPad(O.GENDATA_GetFieldContent(u"BZEITA_M"_s), 2) +
                                  zeroPad(O.GENDATA_GetFieldContent(u"BZEITA_T"_s), 2),
                              true, false);
    TKClass_Table* filters = O.TABLES_FindTable(u"PRA2FILT"_s);
    if (!filters || !O.ParentProject || !O.ParentProject->Database())
        return;
    // -1 means that no number has been fetched yet. The database is asked for a free number at the
    // first record that lacks one, and the following records count on from there, for instance
    // 120, 121, 122. Asking again for each record could return the same number, because the new
    // ones are so far just in the records.
    qint32 next = -1;
    for (qsizetype i = 0; i < filters->GetRecordCount(); ++i) {
        TKClass_Record* record = filters->GetRecord(i);
        // Records that already carry a number in field 8 keep it, and they use up none of the new
        // ones.
        if (!record || !record->GetValueEmpty(8))
            continue;
        TPJO_Database& database = *O.ParentProject->Database();
        next = next < 0 ? database.GetFreeID(database.KDO_GetPrjTabName(u"LOC_PRA2FILT"_s), u"M_IDENT"_s) : next + 1;
        record->SetValue(8, QString::number(next));
        record->SetRecordState(trst_update);
    }
}

void ruleShortNameFromLongName(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // A name of up to 12 characters is taken whole. A longer one is cut to 12 plus three dots, so
    // the result has at most 15 characters.
    const QString longName = O.GENDATA_GetLongName();
    O.GENDATA_SetFieldContent(u"SHORTNAME"_s, longName.size() > 12 ? longName.left(12) + u"..."_s : longName, true,
                              false);
}

void removeRecordsWhenFirstEmpty(TKClass_KolvexObject& O, const QString& Descriptor)
{
    TKClass_Table* table = O.TABLES_FindTable(Descriptor);
    // The first record decides for the whole table: if it is empty, all records go; if it is
    // filled, the table is left as it is, including any empty records further down.
    if (!table || table->GetRecordCount() == 0 || !table->RecordEmpty(qsizetype(0)))
        return;
    while (table->GetRecordCount() > 0)
        table->DeleteRecord(table->GetRecordCount() - 1);
}

void ruleJOWKGWMB(TKClass_KolvexObject& O, TPJO_ImportLOCOptions) { removeRecordsWhenFirstEmpty(O, u"JOWKGMBE"_s); }
void ruleJOWKQUEL(TKClass_KolvexObject& O, TPJO_ImportLOCOptions) { removeRecordsWhenFirstEmpty(O, u"JOWKQLSE"_s); }

// Base, "/" and the archive number padded to 4 when it is not empty, "/" and the drawer when
// that is not empty.
QString archiveName(const TKClass_KolvexObject& O, const QString& Base, const QString& Number, const QString& Drawer)
{
    // Base "5412", number "37" and drawer "B" give "5412/0037/B"; without a number the result is
    // "5412/B". The slash comes with the part it precedes, so an empty part leaves no double
    // slash.
    QString name = O.GENDATA_GetFieldContent(Base);
    const QString number = O.GENDATA_GetFieldContent(Number);
    if (!number.isEmpty())
        name += u'/' + zeroPad(number, 4);
    const QString drawer = O.GENDATA_GetFieldContent(Drawer);
    if (!drawer.isEmpty())
        name += u'/' + drawer;
    return name;
}

void ruleWTSTDAGD(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    O.GENDATA_SetFieldContent(u"LONGNAME"_s, archiveName(O, u"BPKTKARTE"_s, u"LFD_ARNUM"_s, u"ARFACH"_s), true, false);
}

void ruleDateOfEnd(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // An object whose general data did not change keeps its earlier date, so a plain save does not
    // move it.
    if (O.GENDATA_WasChanged())
        O.GENDATA_SetFieldContent(u"DATAEND"_s, KolvexObjectToday(), true, false);
}

void ruleMEDROGEO(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // The copy runs from the short name to the long name, the opposite direction to
    // ruleShortNameFromLongName, and replaces whatever the long name held.
    O.GENDATA_SetFieldContent(u"LONGNAME"_s, O.GENDATA_GetShortName(), true, false);
}

void rulePMVNHA(TKClass_KolvexObject& O, TPJO_ImportLOCOptions Options)
{
    // Name and date stay untouched when the original data is to be kept or when nothing in the
    // general data changed.
    if ((Options & ilo_KeepOriginalData) || !O.GENDATA_WasChanged())
        return;
    O.GENDATA_SetFieldContent(u"UEBERN"_s, O.RUNTIME_RecorderName(), true, false);
    O.GENDATA_SetFieldContent(u"DATUMUE"_s, KolvexObjectToday(), true, false);
}

void ruleABDBSEP3(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // An existing BID is kept, so later changes to its three source fields do not alter it.
    // Reading ARNUM as a number before padding brings "037" and "37" to the same "0037".
    if (O.GENDATA_GetFieldContent(u"BID"_s).isEmpty())
        O.GENDATA_SetFieldContent(u"BID"_s,
                                  O.GENDATA_GetFieldContent(u"TK25"_s) + O.GENDATA_GetFieldContent(u"ARFACH"_s) +
                                      zeroPad(QString::number(O.GENDATA_GetFieldContentInteger(u"ARNUM"_s)), 4),
                                  true, false);
    O.GENDATA_SetFieldContent(u"SHORTNAME"_s, O.GENDATA_GetFieldContent(u"AKBEZ"_s).left(15), true, false);
    // ANAME has to be built before the last step of this rule, which takes the long name from its
    // first 40 characters. In the other order the long name would lag one save behind.
    if (SpecialFunctionFNetworkFESK())
        O.GENDATA_SetFieldContent(u"ANAME"_s, archiveName(O, u"BOHRPUNKTK"_s, u"ARNUM"_s, u"ARFACH"_s), true, false);
    O.GENDATA_SetFieldContent(u"LONGNAME"_s, O.GENDATA_GetFieldContent(u"ANAME"_s).left(40), true, false);
}

void ruleK1SPRING(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    // Both names are rebuilt from the same three fields at each run, which overwrites names typed
    // by hand. Set "A", spring "12" and 5 March 2011 give the short name "A12110305" and the long
    // name "A/12 - 2011-03-05".
    const QString set = O.GENDATA_GetFieldContent(u"SETID"_s);
    const QString spring = O.GENDATA_GetFieldContent(u"SPRINGID"_s);
    const QString date = O.GENDATA_GetFieldContent(u"CALIBDATE"_s);
    O.GENDATA_SetFieldContent(u"SHORTNAME"_s, set + spring + FormatDMYDate(date, u"YYMMDD"_s), true, false);
    O.GENDATA_SetFieldContent(u"LONGNAME"_s, set + u'/' + spring + u" - "_s + FormatDMYDate(date, u"YYYY-MM-DD"_s),
                              true, false);
    O.LocRegUpdate = true;
}

void ruleK1BORLOG(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    const QString shortName = O.GENDATA_GetLongName().left(15);
    // The comparison keeps LocRegUpdate from being set when the short name already matches the
    // first 15 characters of the long name. ruleK1SPRING, in contrast, sets the flag at each run.
    if (O.GENDATA_GetShortName() != shortName) {
        O.GENDATA_SetFieldContent(u"SHORTNAME"_s, shortName, true, false);
        O.LocRegUpdate = true;
    }
    O.TABLES_SaveHemisphereSigns();
}

void ruleFoundationAnalysis(TKClass_KolvexObject& O, TPJO_ImportLOCOptions Options)
{
    // The signs come before the check for original data, so they are corrected even when the
    // configuration version below is left alone.
    O.TABLES_SaveHemisphereSigns();
    if (Options & ilo_KeepOriginalData)
        return;
    const IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    const TKClass_Table* table = O.GENDATA_GetKolvexClassTable();
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    if (!analysis || !classData)
        return;
    // One rule serves four types. K1GRGRM stores the version in property 11 and K1GRACTN in 13;
    // the remaining two types of its row, K1GRANLY and K1GRPANL, use 21. A further type added to
    // that row would also land on 21.
    const quint8 property = isType(O, {"K1GRGRM"}) ? 11 : isType(O, {"K1GRACTN"}) ? 13 : 21;
    classData->SetPVString(property, analysis->ConfigVersion());
}

// One row of a rule table: the types it applies to and the function to run for them. The position
// of a row matters, because applyRules works through the table from top to bottom.
struct TObjectTypeRule {
    TTypeList Types;
    TRule Apply;
};

// Row for row the rules of the object types; a type may carry several rows.
const TObjectTypeRule kObjectTypeRules[] = {
    {{"PRADSTV2"}, &rulePRADCoordinatesAndSymbols},
    {{"PRADSTV2", "KABLOKAT"}, &ruleShortNameFromLongName},
    {{"JOWKGWMB"}, &ruleJOWKGWMB},
    {{"JOWKQUEL"}, &ruleJOWKQUEL},
    {{"WTSTDAGD"}, &ruleWTSTDAGD},
    {{"ABDBVOSK", "GUTAVOSK", "AWTHXVN", "GWTHXVN"}, &ruleDateOfEnd},
    {{"MEDROGEO"}, &ruleMEDROGEO},
    {{"PMVNHA"}, &rulePMVNHA},
    {{"ABDBSEP3"}, &ruleABDBSEP3},
    {{"K1SPRING"}, &ruleK1SPRING},
    {{"K1BORLOG"}, &ruleK1BORLOG},
    {{"K1GRGRM", "K1GRACTN", "K1GRANLY", "K1GRPANL"}, &ruleFoundationAnalysis},
};

// ---- Layer rules.

void layersPRADSTV2(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    TKClass_Table* table = O.TABLES_FindTable(u"PRA2SVDA"_s);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return;
    // The layer functions may be absent. Then fields 16 to 18 stay as they are, while the
    // splitting of field 4 further down still takes place.
    IKolvexObjectLayerFunctions* functions = KolvexObjectLayerFunctions();
    const TKClass_FieldDef* codeField = structure->FieldDefs()->GetFieldDef(5);
    const QString dictionary = codeField ? codeField->Field_Dic() : QString();
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = table->GetRecord(i);
        if (!record)
            continue;
        if (functions) {
            TWBO_GAnteile shares;
            TDIN_Kons kons;
            InitDINKons(kons);
            functions->LAYERS_CalulateFieldSignParts(O, *record, *structure, 5, shares, kons, dictionary,
                                                     O.TRC_GetDrvNumb(u"PRA2SVDA"_s));
            QStringList codes;
            // Takes the first three shares with an intensity from 10 to 14, both ends included, in
            // the order they were calculated.
            for (const TWBO_GA& share : shares.Anteile)
                if (share.Intensity >= 10 && share.Intensity <= 14 && codes.size() < 3)
                    codes.append(share.SignCode);
            // All three fields, 16 to 18, are written even with fewer codes, so a code left from
            // an earlier calculation is cleared. With two codes, field 18 becomes empty.
            for (qint32 n = 0; n < 3; ++n)
                setChecked(*record, 16 + n, n < codes.size() ? codes.at(n) : QString());
        }
        QStringList pieces;
        // Comma and hyphen both separate, and blank pieces are dropped before counting. "qh,
        // tg-mo" gives qh for field 19 and tg for field 20; mo has no field and is not stored.
        // With a single piece, field 20 is emptied.
        for (QString piece : record->GetValue(4).split(QRegularExpression(u"[,-]"_s))) {
            piece = piece.trimmed();
            if (!piece.isEmpty())
                pieces.append(piece);
        }
        for (qint32 n = 0; n < 2; ++n)
            setChecked(*record, 19 + n, n < pieces.size() ? pieces.at(n) : QString());
    }
}

void layersFUMIGEOA(TKClass_KolvexObject& O, TPJO_ImportLOCOptions)
{
    IKolvexObjectLayerFunctions* functions = KolvexObjectLayerFunctions();
    for (const QString& descriptor : {u"FUMISCHV"_s, u"FUMIHYDI"_s, u"FUMIINGI"_s}) {
        TKClass_Table* table = O.TABLES_FindTable(descriptor);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        if (!structure)
            continue;
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        // The field indexes in list order.
        QList<qint32> order;
        // Two views of the same fields: order holds the indexes in list order for clearing
        // everything behind a given field, and byName finds a field by its upper-case name. The
        // three tables need not have the same fields, so each builds its own pair.
        QHash<QString, qint32> byName;
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            const TKClass_FieldDef* def = fields->GetFieldDef(f);
            if (!def)
                continue;
            const qint32 index = fields->FindFieldIndex(def->Field_Name());
            order.append(index);
            byName.insert(def->Field_Name().toUpper(), index);
        }
        // An unknown name gives -1, which setChecked ignores, so the clearing steps below need no
        // test for fields the table lacks.
        const auto indexOf = [&byName](const char* name) { return byName.value(QLatin1StringView(name), -1); };
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            TKClass_Record* record = table->GetRecord(i);
            if (!record)
                continue;
            // For each of the five numbered pairs, a filled NBS field whose A field is still empty
            // gets "3" there; an A value already present is kept. This comes before the check for
            // the layer functions and so works without them.
            for (int n = 1; n <= 5; ++n) {
                const qint32 sign = byName.value(u"NBS"_s + QString::number(n), -1);
                const qint32 kind = byName.value(u"A"_s + QString::number(n), -1);
                if (sign >= 0 && !record->GetValueEmpty(sign) && kind >= 0 && record->GetValueEmpty(kind))
                    setChecked(*record, kind, u"3"_s);
            }
            if (!functions)
                continue;
            bool isW = false, isK = false, isSequence = false, hasRegStrat = false;
            functions->LAYERS_GetFUMISchichtInfo(O, record, structure, isW, isK, isSequence, hasRegStrat);
            // Clears the fields from the given position in list order to the end of the list,
            // except those named in keep. Going through setChecked means that fields which are
            // already empty do not mark the record as changed.
            const auto emptyFields = [&](qsizetype from, std::initializer_list<const char*> keep) {
                for (qsizetype p = from; p < order.size(); ++p) {
                    const qint32 index = order.at(p);
                    bool kept = false;
                    for (const char* name : keep)
                        kept = kept || index == indexOf(name);
                    if (!kept)
                        setChecked(*record, index, QString());
                }
            };
            const qint32 hbs1 = indexOf("HBS1");
            if (hbs1 >= 0) {
                const qsizetype position = order.indexOf(hbs1);
                // Clearing starts one place behind HBS1, so HBS1 itself survives. The W case is
                // tested first and keeps just the remark; the K case keeps three more fields. If
                // both flags are set, the W case applies.
                if (isW)
                    emptyFields(position + 1, {"BEMERKUNG"});
                else if (isK)
                    emptyFields(position + 1, {"BEMERKUNG", "CHRSTRAT", "REG", "KOPP"});
                // Here clearing starts at HBS1 itself, so that field is emptied too. BES is named
                // separately because a field in front of HBS1 would not be reached. This step is
                // not an alternative to the two above and can follow either of them.
                if (indexOf("ABFOLGE") >= 0 && isSequence) {
                    setChecked(*record, indexOf("BES"), QString());
                    emptyFields(position, {"BEMERKUNG", "ABFOLGE"});
                }
            }
            // This stands outside the HBS1 block, so it also applies to tables without that field.
            // The presence of REG decides whether KOPP is looked at.
            if (indexOf("REG") >= 0 && !hasRegStrat)
                setChecked(*record, indexOf("KOPP"), QString());
        }
    }
}

// Before the first "," and then before the first "-".
QString stratigraphyOf(const QString& Text)
{
    // The order of the two cuts does not change the result, which ends at whichever sign comes
    // first: "so-sm,mu" becomes "so-sm" and then "so". A text without either sign comes back
    // whole, and blanks are not trimmed.
    QString result = Text;
    qsizetype cut = result.indexOf(u',');
    if (cut >= 0)
        result = result.left(cut);
    cut = result.indexOf(u'-');
    if (cut >= 0)
        result = result.left(cut);
    return result;
}

void layersPMVNHA(TKClass_KolvexObject& O, TPJO_ImportLOCOptions Options)
{
    // The two layer tables keep the stratigraphy in different fields, 7 in one and 3 in the other,
    // so the index travels with the descriptor.
    const struct {
        QString Descriptor;
        qint32 StratigraphyField;
    } tables[] = {{u"PMVSCHGE"_s, 7}, {u"PMVSCHS3"_s, 3}};
    bool hasRecords = false;
    for (const auto& entry : tables) {
        TKClass_Table* table = O.TABLES_FindTable(entry.Descriptor);
        if (!table)
            continue;
        // Counted before the test for changes, because the SVZ mark at the end has to reflect the
        // records of both tables, whether or not they were edited.
        hasRecords = hasRecords || table->GetRecordCount() > 0;
        if (!table->STATE_CalculateUpdated())
            continue;
        if (!(Options & ilo_KeepOriginalData)) {
            O.GENDATA_SetFieldContent(u"ERFSD"_s, O.RUNTIME_RecorderName(), true, false);
            O.GENDATA_SetFieldContent(u"DATUMSD"_s, KolvexObjectToday(), true, false);
        }
        // The last record supplies the value. If both tables changed, the second one is handled
        // later and its value stays. A table without records leaves ESTRAT as it was.
        if (table->GetRecordCount() > 0)
            O.GENDATA_SetFieldContent(
                u"ESTRAT"_s,
                stratigraphyOf(table->GetRecord(table->GetRecordCount() - 1)->GetValue(entry.StratigraphyField)), true,
                false);
        // The question appears in the base edit alone, so imports and other runs do not stop for
        // an answer. With layers down to 12.40 and an end depth of 10.00 the user is asked, and
        // "yes" raises the end depth to 12.40; with "no" both values remain.
        if (Options & ilo_BaseEdit) {
            const double layers = O.RUNTIME_PMVNHALayerDepth();
            const double endDepth = O.GENDATA_GetEndDepth();
            if (layers > endDepth) {
                const QString question =
                    GetResMessageFmt(kMsgLayerDepthBelowEndDepth,
                                     {FloatToStrFixedDot(layers, 2), FloatToStrFixedDot(endDepth, 2)});
                if (KolvexInteraction().Ask(question, GetResMessage(kMsgInputControl), {mbYes, mbNo}, mbYes,
                                            mtConfirmation) == mrYes)
                    O.GENDATA_SetFieldContentReal(u"ZCOORDE"_s, layers, true);
            }
        }
    }
    O.GENDATA_SetFieldContent(u"SVZ"_s, hasRecords ? u"J"_s : u"N"_s, true, false);
}

// These rows share the format of the object-type rules but sit in a table of their own, because
// TABLES_SpecialCalcBeforeSave leaves them out for an object that has just general data.
const TObjectTypeRule kLayerRules[] = {
    {{"PRADSTV2"}, &layersPRADSTV2},
    {{"FUMIGEOA"}, &layersFUMIGEOA},
    {{"PMVNHA"}, &layersPMVNHA},
};

void applyRules(TKClass_KolvexObject& Object, const TObjectTypeRule* Rules, std::size_t Count,
                TPJO_ImportLOCOptions Options)
{
    // The loop does not stop at the first match. PRADSTV2 stands in two rows of the object-type
    // table and gets both rules, in that order.
    for (std::size_t i = 0; i < Count; ++i)
        if (isType(Object, Rules[i].Types))
            Rules[i].Apply(Object, Options);
}

} // namespace

// ---------------------------------------------------------------------------------------------

void TKClass_KolvexObject::TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions ImportLOCOptions)
{
    if (!ParentProject)
        return;
    // Empty version registrations: data sequences, pumping tests, layer versions.
    for (const quint16 registerType : {quint16(10), quint16(22), quint16(18)}) {
        TKClass_Table* registers = TABLES_FindTableByType(registerType);
        // Counting down keeps the indexes of the records still to be tested valid after a
        // deletion. A missing table starts at -1 and skips the loop.
        for (qsizetype i = registers ? registers->GetRecordCount() - 1 : -1; i >= 0; --i) {
            const TKClass_Record* record = registers->GetRecord(i);
            // A registration goes when both its own record and its detail table are empty; a blank
            // registration with details behind it stays.
            if (TTABS_RegisterRecordEmpty(registerType, registers, record) && TTABS_DetailTabEmpty(registerType, record))
                registers->DeleteRecord(i);
        }
    }
    applyRules(*this, kObjectTypeRules, std::size(kObjectTypeRules), ImportLOCOptions);
    // The qualified name calls this class's own test without virtual dispatch, so an override in a
    // derived class would not change the decision here.
    if (!TKClass_KolvexObject::TABLES_ObjectHasOnlyGeneralData(ImportLOCOptions))
        TABLES_SpecialCalcLayersBeforeSave(ImportLOCOptions);
    // The order matters: the rules have already written their fields, the field variables may use
    // those results, and the formulas can calculate with both. Moving the formulas forward would
    // let them work on values from before this save.
    TABLES_AutoCalculateFields(ImportLOCOptions);
    TABLES_AutoCalculateFormulas(ImportLOCOptions);
    // The on-change variables run last and need two things: one of the three options, and an
    // object that counts as updated. The update test comes after the earlier steps, so it is made
    // on their results.
    if ((ImportLOCOptions & (ilo_ImportGeneralData | ilo_BaseEdit | ilo_ObjectQueryEdit)) && TABLES_CalculateUpdated())
        TABLES_AutoCalculateOnChangeFields(ImportLOCOptions);
}

void TKClass_KolvexObject::TABLES_SpecialCalcLayersBeforeSave(TPJO_ImportLOCOptions ImportLOCOptions)
{
    if (!ParentProject)
        return;
    // The check for objects with just general data is made by TABLES_SpecialCalcBeforeSave; a
    // direct call of this method runs the layer rules without it.
    applyRules(*this, kLayerRules, std::size(kLayerRules), ImportLOCOptions);
}

namespace {

// The variables of the object's type, none without.
QList<TKClass_ObjectTypeVar*> typeVars(const TKClass_KolvexObject& Object, std::initializer_list<qint32> Types)
{
    QList<TKClass_ObjectTypeVar*> result;
    const TKClass_ObjectType* type = Object.GetObjectType();
    const TKClass_ObjectTypeVars* vars = type ? type->GetObjectTypeVars() : nullptr;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        TKClass_ObjectTypeVar* var = vars->ObjectTypeVar(i);
        // Variables with an empty value are skipped whatever their type. The result follows the
        // order of the object type's own list, not that of the Types argument, and that order is
        // the order of calculation.
        if (var && !var->Value().isEmpty() && std::find(Types.begin(), Types.end(), var->VarType()) != Types.end())
            result.append(var);
    }
    return result;
}

// A macro variable's value with the special macros of the head record expanded and translated
// over the general data; nothing when a macro parameter is wrong.
std::optional<QString> expandedMacroVar(TKClass_KolvexObject& Object, TPJO_ImportLOCOptions ImportLOCOptions,
                                        const TKClass_ObjectTypeVar& Var)
{
    // Record 0 of the main table stands in as the current record. Without it the special macros
    // are not expanded, and the text goes to the translation as it is.
    TKClass_Table* main = Object.TABLES_FindTable(Object.GENDATA_MainTableDescriptor());
    TKClass_Record* head = main ? main->FindRecord(0) : nullptr;
    bool parameterError = false;
    QString macro = Var.Value();
    if (head)
        macro = Object.TABLES_LOCVARS_SpecialMacros(ImportLOCOptions, macro, main, head, false, parameterError);
    // No value is different from an empty one: callers leave the field alone here, while an empty
    // translated text is handed on as the new content.
    if (parameterError)
        return std::nullopt;
    return KolvexTranslateGeneralData(Object, macro);
}

} // namespace

void TKClass_KolvexObject::TABLES_AutoCalculateFields(TPJO_ImportLOCOptions ImportLOCOptions)
{
    const TKClass_ObjectType* type = GetObjectType();
    // This return also covers the GUID step at the end of the method, so an object without type
    // variables gets no GUIDs here.
    if (!type || !type->GetObjectTypeVars())
        return;
    const bool newIDs = ImportLOCOptions & ilo_CalculateNewAutoIDs;
    QString lastID;
    // The previous ID is handed back to the generator with each call, so it has the last one at
    // hand when several are needed in quick succession. All variables of this run share the one
    // lastID.
    const auto newID = [&lastID]() {
        lastID = NewUniqueTimeStampID(lastID);
        return lastID;
    };
    for (const TKClass_ObjectTypeVar* var : typeVars(*this, {15, 24, 28})) {
        const qint32 varType = var->VarType();
        // Types 15 and 28 replace an existing value; type 24 fills empty fields. Automatic IDs do
        // not follow this flag and have a test of their own.
        const bool overwrite = varType == 15 || varType == 28;
        const TLocVarCalcMacroType kind = var->CalcMacroType();
        const TFieldTarget target = targetOf(*var);
        if (!target.Table.isEmpty()) {
            TKClass_Table* table = TABLES_FindTable(target.Table);
            const TKClass_FieldDefs* fields = table ? table->GetFieldDefs() : nullptr;
            qint32 field = -1;
            // The lookup also hands back the index through its second argument. Both are checked,
            // so a variable that names an unknown table or field is passed over and the rest still
            // run.
            const TKClass_FieldDef* def = fields ? fields->FindFieldDef(target.Field, field) : nullptr;
            if (!def || field < 0)
                continue;
            for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
                TKClass_Record* record = table->GetRecord(i);
                if (!record || !inRecordScope(varType, ImportLOCOptions, *record))
                    continue;
                QString text;
                switch (kind) {
                case cmt_autocharid:
                    // An ID is given once and kept, unless the options ask for new ones. The
                    // continue below goes on to the next record and so bypasses the comparison
                    // after the switch.
                    if (newIDs || record->GetValueEmpty(field)) {
                        record->SetValue(field, newID());
                        record->SetRecordState(trst_update);
                    }
                    continue;
                case cmt_dbusername: text = RUNTIME_OwnerName(); break;
                case cmt_now: text = def->GetDateTimeAsString(KolvexObjectNow()); break;
                case cmt_macro: {
                    bool parameterError = false;
                    const QString macro = TABLES_LOCVARS_SpecialMacros(ImportLOCOptions, var->Value(), table, record,
                                                                       false, parameterError);
                    // A faulty macro parameter leaves this record's field as it was and moves on
                    // to the next record, since the same macro can succeed there with other field
                    // values.
                    if (parameterError)
                        continue;
                    text = KolvexTranslateRecordData(*this, macro, *record, *table->GetTableStructure());
                    break;
                }
                }
                // Comparing first keeps an unchanged record from being marked as updated, which
                // would bring it into the scope of later variables during an edit.
                if (text != record->GetValue(field) && (overwrite || record->GetValueEmpty(field))) {
                    record->SetValue(field, text);
                    record->SetRecordState(trst_update);
                }
            }
            continue;
        }
        // Type 28 is left out of the restriction, in line with inRecordScope, so it also writes to
        // general data that did not change in an edit.
        const bool onlyChanged = (varType == 15 || varType == 24) && changedRecordsOnly(ImportLOCOptions);
        switch (kind) {
        case cmt_autocharid:
            // Here again an existing ID stays unless new ones are asked for, which is why
            // overwrite can be passed as true.
            if (newIDs || GENDATA_GetFieldContent(target.Field).isEmpty())
                GENDATA_SetFieldContent(target.Field, newID(), true, onlyChanged);
            break;
        case cmt_dbusername:
            if (ParentProject)
                GENDATA_SetFieldContent(target.Field, RUNTIME_OwnerName(), overwrite, onlyChanged);
            break;
        case cmt_now: GENDATA_SetFieldContentDateTime(target.Field, KolvexObjectNow(), overwrite, onlyChanged); break;
        case cmt_macro: {
            if (const std::optional<QString> value = expandedMacroVar(*this, ImportLOCOptions, *var))
                GENDATA_SetFieldContent(target.Field, *value, overwrite, onlyChanged);
            break;
        }
        }
    }
    // GUID fields of every table.
    for (TKClass_Table* table : dataTables(*this)) {
        const qint32 field = fieldIndex(*table, u"KOLVEXGUID"_s);
        if (field < 0)
            continue;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            TKClass_Record* record = table->GetRecord(i);
            if (record && (newIDs || record->GetValueEmpty(field))) {
                record->SetValue(field, NewGUIDString());
                record->SetRecordState(trst_update);
            }
        }
    }
}

void TKClass_KolvexObject::TABLES_AutoCalculateFormulas(TPJO_ImportLOCOptions ImportLOCOptions)
{
    const TKClass_ObjectType* type = GetObjectType();
    if (!type || !type->GetObjectTypeVars())
        return;
    for (const TKClass_ObjectTypeVar* var : typeVars(*this, {18, 25, 29})) {
        const TFieldTarget target = targetOf(*var);
        // Formulas are calculated for table fields; a target in the general data is skipped.
        if (target.Table.isEmpty())
            continue;
        TKClass_Table* table = TABLES_FindTable(target.Table);
        const TKClass_FieldDefs* fields = table ? table->GetFieldDefs() : nullptr;
        qint32 field = -1;
        const TKClass_FieldDef* def = fields ? fields->FindFieldDef(target.Field, field) : nullptr;
        if (!def || field < 0)
            continue;
        // Types 18 and 29 replace an existing result, type 25 fills empty fields.
        const bool overwrite = var->VarType() == 18 || var->VarType() == 29;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            TKClass_Record* record = table->GetRecord(i);
            if (!record || !inRecordScope(var->VarType(), ImportLOCOptions, *record))
                continue;
            // The try block sits inside the record loop, so an exception costs one record its
            // result and the following ones are still calculated.
            try {
                bool parameterError = false;
                const QString formula =
                    TABLES_LOCVARS_SpecialMacros(ImportLOCOptions, var->Value(), table, record, true, parameterError);
                if (parameterError)
                    continue;
                bool ok = false;
                const double value = CalculateFormulaForRecord(formula, *record, *fields, 0, ok);
                if (!ok)
                    continue;
                // The number is brought into the field's own format before the comparison.
                // Otherwise a stored text and a fresh result of the same value could differ in
                // form, and the record would be marked as changed at each save.
                const QString text = def->GetRealFormatIString(value);
                if (text != record->GetValue(field) && (overwrite || record->GetValueEmpty(field))) {
                    record->SetValue(field, text);
                    record->SetRecordState(trst_update);
                    // Reached just after a real write, so a formula that confirms the stored value
                    // does not touch the registration.
                    TABLES_CheckSetLocRegUpdate(target.Field);
                }
            } catch (const std::exception&) {
                // One record's failure leaves its field as it was.
            }
        }
    }
}

void TKClass_KolvexObject::TABLES_AutoCalculateOnChangeFields(TPJO_ImportLOCOptions ImportLOCOptions)
{
    QString lastID;
    for (const TKClass_ObjectTypeVar* var : typeVars(*this, {30})) {
        const TLocVarCalcMacroType kind = var->CalcMacroType();
        const TFieldTarget target = targetOf(*var);
        if (!target.Table.isEmpty()) {
            // In a table, an on-change variable can set the user name or the time; IDs and macros
            // are handled for general data further down.
            if (kind != cmt_dbusername && kind != cmt_now)
                continue;
            TKClass_Table* table = TABLES_FindTable(target.Table);
            const TKClass_FieldDefs* fields = table ? table->GetFieldDefs() : nullptr;
            qint32 field = -1;
            const TKClass_FieldDef* def = fields ? fields->FindFieldDef(target.Field, field) : nullptr;
            if (!def || field < 0)
                continue;
            // Determined once before the loop, so all records filled by this variable carry the
            // same time.
            const QString text =
                kind == cmt_dbusername ? RUNTIME_OwnerName() : def->GetDateTimeAsString(KolvexObjectNow());
            for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
                TKClass_Record* record = table->GetRecord(i);
                // Records fill up once and keep their entry, whereas the general-data fields below
                // are overwritten at each run.
                if (record && record->GetValueEmpty(field))
                    setChecked(*record, field, text);
            }
            continue;
        }
        switch (kind) {
        case cmt_now: GENDATA_SetFieldContentDateTime(target.Field, KolvexObjectNow(), true, false); break;
        case cmt_dbusername:
            if (ParentProject)
                GENDATA_SetFieldContent(target.Field, RUNTIME_OwnerName(), true, false);
            break;
        case cmt_autocharid:
            // A new ID is assigned each time this step runs, even over an existing one, unlike the
            // automatic IDs in TABLES_AutoCalculateFields.
            lastID = NewUniqueTimeStampID(lastID);
            GENDATA_SetFieldContent(target.Field, lastID, true, false);
            break;
        case cmt_macro: {
            if (const std::optional<QString> value = expandedMacroVar(*this, ImportLOCOptions, *var))
                GENDATA_SetFieldContent(target.Field, *value, true, false);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Special macros.

QString TKClass_KolvexObject::TABLES_LOCVARS_SpecialMacros(TPJO_ImportLOCOptions ImportLOCOptions,
                                                           const QString& SourceMacro, const TKClass_Table* Table,
                                                           const TKClass_Record* CurrentRecord,
                                                           bool FormulaCalculation, bool& ParameterError)
{
    // Replaces the special macros between pairs of "$" and leaves others for the translation that
    // follows. "$%MAXDEPTH:PRA2SVDA$ m" becomes "12 m" when the greatest depth is 12.
    // ParameterError reports on the whole text: one failed macro sets it, and later ones that
    // succeed do not take it back. The callers here then discard the text.
    ParameterError = false;
    QString text = SourceMacro;
    qsizetype p = text.indexOf(u'$');
    while (p >= 0) {
        const qsizetype close = text.indexOf(u'$', p + 1);
        // A "$" without a partner ends the search, and the rest of the text stays as it is.
        if (close < 0)
            break;
        const QString macro = text.mid(p, close - p + 1);
        const QString inner = macro.mid(1, macro.size() - 2);
        // Starting from the macro itself means that an unknown one is put back unchanged.
        QString value = macro;
        const auto startsWith = [&inner](const char* name) {
            return inner.startsWith(QLatin1StringView(name), Qt::CaseInsensitive);
        };
        const auto failed = [&ParameterError, &value]() {
            ParameterError = true;
            value.clear();
        };
        const bool special = startsWith("%EGIS_GETPOINTVALUE:") || startsWith("%CHECKTABLECOUNT:") ||
                             startsWith("%MAXDEPTH:") || startsWith("%KLQ=");
        try {
            // The four special macros count as failed without a project, while other macros are
            // still passed through untouched.
            if (special && !ParentProject) {
                failed();
            } else if (startsWith("%EGIS_GETPOINTVALUE:")) {
                const QHash<QString, QString> params = parameters(inner.mid(inner.indexOf(u':') + 1));
                IKolvexGISPointValues* gis = KolvexGISPointValues();
                const QString source = params.value(u"SOURCE"_s);
                // X and Y name fields of the table, not coordinates; the numbers are read from the
                // current record. A missing or unknown name gives -1 and fails the macro.
                const qint32 xField = Table ? fieldIndex(*Table, params.value(u"X"_s)) : -1;
                const qint32 yField = Table ? fieldIndex(*Table, params.value(u"Y"_s)) : -1;
                if (!gis || !ParentProject || !CurrentRecord || source.isEmpty() || xField < 0 || yField < 0) {
                    failed();
                } else {
                    // EPSG is optional: without it, or with a field the table does not have, 0 is
                    // passed on.
                    const qint32 epsgField = params.contains(u"EPSG"_s) ? fieldIndex(*Table, params.value(u"EPSG"_s)) : -1;
                    const qint32 epsg = epsgField < 0 ? 0 : CurrentRecord->GetValueInt(epsgField);
                    // SOURCE names a configuration parameter that holds the file path. The
                    // attribute comes from a second one with FIELD added, so a SOURCE of MAP reads
                    // MAP and MAPFIELD.
                    const QString file = rootMacroToPath(configParameter(*this, source));
                    const QString attribute = configParameter(*this, source + u"FIELD"_s);
                    value = gis->GetFieldValueFromGISFile(file, attribute, epsg, CurrentRecord->GetValueReal(xField),
                                                          CurrentRecord->GetValueReal(yField));
                    // The formula needs "." as decimal sign: with a comma locale, "3,5" would
                    // otherwise reach it with a comma.
                    if (FormulaCalculation)
                        value.replace(QLocale().decimalPoint(), u"."_s);
                }
            } else if (startsWith("%CHECKTABLECOUNT:") || startsWith("%MAXDEPTH:") || startsWith("%KLQ=")) {
                if (TKClass_KolvexObject::TABLES_ObjectHasOnlyGeneralData(ImportLOCOptions)) {
                    ParameterError = true;   // the value stays the macro text
                } else if (startsWith("%CHECKTABLECOUNT:")) {
                    const QHash<QString, QString> params = parameters(inner.mid(inner.indexOf(u':') + 1));
                    if (!params.contains(u"TABLES"_s)) {
                        failed();
                    } else {
                        // One table with records is enough.
                        // "TABLES=PRA2SVDA,PRA2FILT;VALUETRUE=J;VALUEFALSE=N" gives J if either
                        // has a record and N if both are empty. A value that is not given counts
                        // as an empty text, not as an error.
                        bool any = false;
                        for (const QString& descriptor : params.value(u"TABLES"_s).split(u',', Qt::SkipEmptyParts))
                            any = any || TABLES_GetRecordCount(descriptor.trimmed()) > 0;
                        value = params.value(any ? u"VALUETRUE"_s : u"VALUEFALSE"_s);
                    }
                } else if (startsWith("%MAXDEPTH:")) {
                    const QString descriptor = inner.mid(inner.indexOf(u':') + 1).trimmed();
                    if (descriptor.isEmpty())
                        failed();
                    else
                        value = FloatToStrShort(TABLES_GetMaxTableDepth(descriptor));
                } else {
                    const QString name = inner.mid(inner.indexOf(u'=') + 1).trimmed();
                    IKolvexLayerQueryMacros* queries = KolvexLayerQueryMacros();
                    if (name.isEmpty() || !queries || !ParentProject) {
                        failed();
                    } else {
                        // The name after "=" leads to three parameters: the name itself for the
                        // file, and the name with OPERATION and with OPERATIONID added for two
                        // numbers. A missing or unreadable number becomes 0.
                        const QString file = rootMacroToPath(configParameter(*this, name));
                        const qint32 operation = configParameter(*this, name + u"OPERATION"_s).trimmed().toInt();
                        const qint32 operationID = configParameter(*this, name + u"OPERATIONID"_s).trimmed().toInt();
                        QString result;
                        if (queries->LOCVAR_Macro(file, operation, result, CurrentRecord, Table, *this, operationID))
                            value = result;
                        else
                            failed();
                    }
                }
            }
        } catch (const std::exception&) {
            // An exception from one of the services is treated like a wrong parameter, so it does
            // not break off the calculation of the object.
            failed();
        }
        text.replace(p, macro.size(), value);
        // The search goes on behind the inserted value. A "$" within a value is therefore not
        // taken for the start of a macro, and a macro that was put back unchanged is not found
        // again, which would keep the loop from ending.
        p = text.indexOf(u'$', p + value.size());
    }
    return text;
}
