// Which fields of a record the user may edit and which dictionary class or group narrows the
// codes of a field, by the general rule for fields fixed after creation and the rules of the
// tables and customer modes; the FESK map-sheet dictionary narrowed to the original point.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TStringList.h"
#include "db/project/PJ_MapServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditFields_impl {
namespace {

// Compares without regard to case, so table and field names match however the structure spells
// them. The second name is read as Latin-1.
bool fieldNameIs(const QString& a, const char* b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

bool fieldNameIn(const QString& text, std::initializer_list<const char*> list)
{
    for (const char* entry : list)
        if (fieldNameIs(text, entry))
            return true;
    return false;
}

bool isFUMILayerTable(const QString& descriptor)
{
    return fieldNameIn(descriptor, {"FUMISCHV", "FUMIHYDI", "FUMIINGI"});
}

// Null when there is no configuration, so callers must check it; the two mode queries below then
// answer false.
const TKClass_KolvexConfigSpecialFunctions* specialFunctionsOfConfig()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

bool networkFESK()
{
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctionsOfConfig();
    return functions && functions->NetworkFESK();
}

bool networkDOSVB()
{
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctionsOfConfig();
    return functions && functions->NetworkDOSVB();
}

// Long-text fields of the SEP3 head and the key fields that fix them.
struct TKeyedField {
    const char* Field;
    // The field whose content decides: in the SEP3 head any content locks Field, in the TQBORLOG
    // cascade it is the parent code that narrows Field's dictionary.
    const char* Key;
};
constexpr TKeyedField kSep3KeyedFields[] = {
    {"GEMEINDE", "GEMEINDESL"}, {"PROJEKT", "PROJEKTSL"}, {"AUFGEB", "AUFGEBSL"}, {"BFIRMA", "BFIRMASL"}};

// The parent fields of the dictionary cascade of TQBORLOG.
constexpr TKeyedField kTQBorlogParents[] = {{"DISTRICT", "PROVINCE"},
                                            {"CONSTITNCY", "DISTRICT"},
                                            {"WARD", "CONSTITNCY"},
                                            {"CATCHMENT", "DRAINAREA"},
                                            {"SUBDRAIN", "CATCHMENT"}};

// Marker that a field definition carries as its whole Field_Def text; the comparison is exact and
// case-sensitive.
const QString kReadOnlyAfterCreate = u"$%ReadOnlyAfterCreate$"_s;

} // namespace
} // namespace TK_KolvexObject_EditFields_impl

using namespace TK_KolvexObject_EditFields_impl;

// A field is editable unless a rule forbids it. Past the initial checks each rule can only return
// false, so several rules on one table add up and their order does not change the result. Without
// a structure or field definition no rule can be applied and the answer is true.
bool TKClass_KolvexObject::Edit_CanEditField(const TKClass_Record* EditRecord, qint32 FieldIndex) const
{
    const TKClass_TableStructure* structure = EditRecord ? EditRecord->TableStructure() : nullptr;
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return true;
    const TKClass_FieldDef* def = structure->FieldDefs()->GetFieldDef(FieldIndex);
    if (!def)
        return true;
    const QString table = structure->Description()->Tab_Desc();
    const QString field = def->Field_Name();
    // Reads the edited record by fixed position. The rules using 7, 11, 13, 18 and 44 therefore
    // depend on the field order of their tables and must follow if it changes.
    auto value = [&](qint32 index) { return EditRecord->GetValue(index); };
    // Reads by name from the general data, not from the record passed in.
    auto general = [&](const char* name) { return GENDATA_GetFieldContent(QString::fromLatin1(name)); };
    // The lock begins once the general data hold a value for the field; while that is empty, the
    // field can still be filled in.
    if (def->Field_Def() == kReadOnlyAfterCreate && !GENDATA_GetFieldContent(field).isEmpty())
        return false;
    if (fieldNameIs(table, "ABDBSEP3"))
        for (const TKeyedField& keyed : kSep3KeyedFields)
            if (fieldNameIs(field, keyed.Field) && !general(keyed.Key).isEmpty())
                return false;
    if (fieldNameIs(table, "S3SCHTIT") && fieldNameIs(field, "INTGRUPPE")) {
        if (value(11) == u"ERST" || LAYERS_TableHasIntKlassen(EditRecord->GetValueInt(2)) || value(13) == u"3")
            return false;
    }
    // Position 18 is also the group name that Edit_GetDictionaryRestriction returns for INTKLASSE.
    // Without it there would be nothing to narrow the codes by, so the field stays locked until it
    // is set.
    if (fieldNameIs(table, "S3SCHDAT") && fieldNameIs(field, "INTKLASSE") && (value(18).isEmpty() || value(18) == u"ERST"))
        return false;
    // Once position 7 is filled, only these two fields remain open.
    if (fieldNameIn(table, {"VOSKSD", "LXVNSD"}) && !value(7).isEmpty() && !fieldNameIn(field, {"DEPTHTO", "PETBEM"}))
        return false;
    if (fieldNameIs(table, "PRADSTV2") && RUNTIME_LocCreatePRAD() && fieldNameIs(field, "TK25"))
        return false;
    if (networkDOSVB() && fieldNameIs(table, "PRA2SVST") && fieldNameIn(field, {"ERFNAME", "ERFDAT"}))
        return false;
    // The three tests are cumulative, so only fields on every list that applies stay open. With
    // code type 1 in HBS1 and position 44 filled, that is BEMERKUNG alone, as DEPTHTO and HBS1
    // fail the last test and ABFOLGE the first.
    if (isFUMILayerTable(table)) {
        if (EditRecord->GetValueHasCodeType(u"HBS1"_s, 1) && !fieldNameIn(field, {"DEPTHTO", "HBS1", "BEMERKUNG"}))
            return false;
        if (EditRecord->GetValueHasCodeType(u"HBS1"_s, 2)
            && !fieldNameIn(field, {"DEPTHTO", "HBS1", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"}))
            return false;
        if (!value(44).isEmpty() && !fieldNameIn(field, {"ABFOLGE", "BEMERKUNG"}))
            return false;
    }
    // These rules do not look at the table, so they hold for any record with a field of that name
    // while the mode is on. GEMARKUNG works the other way round: it opens only while
    // REM_MEDRO_CalcGemError is set.
    if (RUNTIME_LocEditMEDRO()) {
        if (fieldNameIs(field, "HFIND") && general("HFIND") == u"D")
            return false;
        if (fieldNameIs(field, "GEMSCHL") && general("GEMSCHL").startsWith(u"15"))
            return false;
        if (fieldNameIs(field, "GEMARKUNG") && !REM_MEDRO_CalcGemError)
            return false;
    }
    return true;
}

// Both outputs are cleared first, so they are empty whenever the result is false. True does not
// promise a class name: for REG and in K1GROUND it can come with both names empty, and callers
// have to allow for that.
bool TKClass_KolvexObject::Edit_GetDictionaryRestriction(const TKClass_Record* EditRecord, qint32 FieldIndex,
                                                         const QString& DefaultClassName, QString& DClassName,
                                                         QString& DGroupName) const
{
    DClassName.clear();
    DGroupName.clear();
    const TKClass_TableStructure* structure = EditRecord ? EditRecord->TableStructure() : nullptr;
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return false;
    const TKClass_FieldDef* def = structure->FieldDefs()->GetFieldDef(FieldIndex);
    if (!def)
        return false;
    const QString table = structure->Description()->Tab_Desc();
    const QString field = def->Field_Name();
    if (fieldNameIs(table, "S3SCHDAT") && fieldNameIs(field, "INTKLASSE")) {
        DGroupName = EditRecord->GetValue(18);
        return true;
    }
    if (isFUMILayerTable(table) && fieldNameIs(field, "REG")) {
        const qint32 chrono = structure->FieldDefs()->FindFieldIndex(u"CHRSTRAT"_s);
        // If the table has no CHRSTRAT, the class stays empty but the result is still true. The
        // count and ageOrder values are only needed for the call and are dropped.
        if (chrono >= 0) {
            qint32 count = 0;
            bool ageOrder = true;
            DClassName = LAYERS_GetFUMIRegStratClassData(EditRecord->GetValue(chrono), QString(), count, ageOrder);
        }
        return true;
    }
    // Applies to every field of this table. The default class is kept unless the field has a
    // dictionary without a code tree; with no dictionary at all it is kept too.
    if (fieldNameIs(table, "K1GROUND")) {
        DClassName = DefaultClassName;
        IKolvexDictionary* dictionary = structure->GetFieldDictionary(FieldIndex);
        if (dictionary && !dictionary->HasCodeTree())
            DClassName.clear();
        return true;
    }
    if (fieldNameIs(table, "TQBORLOG")) {
        // With PROVINCE = "05" the field DISTRICT gets "U", a tab and "05". The prefix is added
        // even if the parent is empty, so the result below is false only for fields outside the
        // cascade.
        for (const TKeyedField& parent : kTQBorlogParents)
            if (fieldNameIs(field, parent.Field))
                DClassName = u"U\t"_s + GENDATA_GetFieldContent(QString::fromLatin1(parent.Key));
        return !DClassName.isEmpty();
    }
    if (fieldNameIs(table, "ABDBSEP3") && networkFESK() && fieldNameIs(field, "BOHRPUNKTK")
        && Edit_FESK_HasValidCoordinates()) {
        DClassName = u"U\t%ValidKeys"_s;
        return true;
    }
    return false;
}

// Zero stands for a missing value, so a point with either coordinate at exactly 0 counts as having
// none.
bool TKClass_KolvexObject::Edit_FESK_HasValidCoordinates() const
{
    return GENDATA_GetFieldContentReal(u"XCOORD_ORI"_s) != 0 && GENDATA_GetFieldContentReal(u"YCOORD_ORI"_s) != 0
        && GENDATA_GetFieldContentInteger(u"KSYS"_s) != 0;
}

// Rebuilds the key tree of SHBPKART for the current original point. Edit_GetDictionaryRestriction
// applies the same coordinate test before it restricts BOHRPUNKTK to the valid keys, so both must
// keep using Edit_FESK_HasValidCoordinates.
void TKClass_KolvexObject::Edit_PrepareFESK_DictionaryBPKART() const
{
    if (!GetIsSEP3() || !networkFESK() || !SystemDictionaryRegistration())
        return;
    auto* dictionary =
        dynamic_cast<TKClass_Dictionary*>(SystemDictionaryRegistration()->GetDictionaryByDescriptor(u"SHBPKART"_s));
    // Null if the dictionary is not registered or is not a TKClass_Dictionary, the type that
    // offers the tree functions used here.
    if (!dictionary)
        return;
    if (!Edit_FESK_HasValidCoordinates()) {
        // Drops the tree of an earlier point, whose keys would otherwise still be offered.
        dictionary->TREE_Reset();
        return;
    }
    const double x = GENDATA_GetFieldContentReal(u"XCOORD_ORI"_s);
    const double y = GENDATA_GetFieldContentReal(u"YCOORD_ORI"_s);
    const qint32 epsg = GENDATA_GetFieldContentInteger(u"KSYS"_s);
    IKolvexGISPointValues* gis = KolvexGISPointValues();
    // The pointer needs no check here, because networkFESK returned true above and does so only
    // when the special functions exist.
    const TKolvexFeskSettings& settings = specialFunctionsOfConfig()->FeskSettings();
    TStringList keys;
    // Without the GIS service the list stays empty, and the tree is still built from it.
    if (gis) {
        // A file that cannot be opened raises; the key list goes with the stack.
        keys.Add(gis->GetFieldValueFromGISFile(settings.GISTK25, settings.GISTK25FIELD, epsg, x, y));
        keys.Add(gis->GetFieldValueFromGISFile(settings.GISDGK5, settings.GISDGK5FIELD, epsg, x, y));
        keys.Add(gis->GetFieldValueFromGISFile(settings.GISTK2, settings.GISTK2FIELD, epsg, x, y));
    }
    // Reached only after all lookups have succeeded; if one raises, the tree stays as it was.
    dictionary->TREE_BuildValidKeysTree(keys);
}
