// Runtime initialisation of the project object and its preparation for creating, editing,
// drawing and macro evaluation.
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QLocale>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Message numbers looked up through GetResMessage when a text is needed. In the warnings after
// saving, kMsgRuntimeInputControl supplies the title of the dialog and kMsgWarning the words put
// in front of the actual message.
constexpr quint16 kMsgRuntimeInputControl = 1635;
constexpr quint16 kMsgWarning = 5950;
constexpr quint16 kMsgTK25DoesNotMatchProject = 9117;
constexpr quint16 kMsgArchiveNumberTaken = 9118;
constexpr quint16 kMsgEndDepthBelowLastLayer = 1846;
constexpr quint16 kMsgProject = 2084;
constexpr quint16 kMsgSystemDate = 5936;
constexpr quint16 kMsgSystemTime = 5937;
// The imperial-units bit of the register options.
constexpr quint32 kLocRegImperialUnits = 0x4;
constexpr quint16 kClassUGLBorehole = 539;

// The whole descriptor has to match one of the given types, ignoring case; a common prefix is not
// enough. An empty type list gives false.
bool isObjectType(const TKClass_KolvexObject& Object, std::initializer_list<QLatin1StringView> Types)
{
    const QString descriptor = Object.GetObjectDescriptor();
    for (QLatin1StringView type : Types)
        if (descriptor.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Accepts ASCII 0 to 9 alone, so signs, blanks and digits of other scripts are refused, and empty
// text counts as not numeric. RUNTIME_SpecialInitsAfterCreate relies on this before it converts
// part of the project ID.
bool allDigits(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    for (QChar c : Text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// One row ties a coordinate field to the field for its hemisphere and to the letter stored there
// when the coordinate is negative.
struct TEditHemispherePair {
    const char* Coordinate;
    const char* Indicator;
    const char* Letter;
};
constexpr TEditHemispherePair kEditHemispherePairs[] = {
    {"LATITUDE", "LATIT_NS", "s"},
    {"LONGITUDE", "LONG_EW", "w"},
    {"LATWGS84", "LATWGS84D", "s"},
    {"LONGWGS84", "LONGWGS84D", "w"},
};

// The "%Project_" fields of the project parameters: field name, caption message.
struct TProjectInfoField {
    const char* Name;
    quint16 Caption;
};
// The rows run parallel to the values array in RUNTIME_AddProjectInfoForGraphic, which is read
// with the same index. A new row needs a new value at the same position, otherwise captions and
// values shift or the index runs past the array.
constexpr TProjectInfoField kProjectInfoFields[] = {
    {"PRJ_ID", 2050}, {"PRJ_NAME", 2051}, {"PRJ_ALIAS", 2052}, {"PRJ_USER", 2048}, {"PRJ_DATE", 2053},
};
// The row number is also the index into the project's extended parameter strings: PRJ_REPORT takes
// string 0 and PRJ_GEOPOS string 3. Reordering the rows would show values under the wrong
// captions.
constexpr TProjectInfoField kExtendedProjectInfoFields[] = {
    {"PRJ_REPORT", 3362}, {"PRJ_TITLE", 7742}, {"PRJ_CLIENT", 7743}, {"PRJ_GEOPOS", 7744},
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Initialisation

void TKClass_KolvexObject::RUNTIME_InitialisationLoadFromProject(TKClass_DatabaseProject* AParentProject,
                                                                 qint32 LocID,
                                                                 const IKolvexObjectTypeDefinitions& SourceOTD,
                                                                 const QString& ObjectTypeDesc,
                                                                 const QString& ACreateDate, quint32 ALocRegOptions)
{
    // A null project is accepted here; the project ID then becomes empty. ParentProject stays null
    // in that case, and the methods below that need the project or its database return early or
    // answer false.
    ParentProject = AParentProject;
    GetParams()->SetProjectID(AParentProject ? AParentProject->ProjectID() : QString());
    GetParams()->SetLOCID(quint32(LocID));
    SetCreateDate(ACreateDate);
    SetLocRegOptions(ALocRegOptions);
    // A single bit decides the units: options 0x5 contain 0x4 and give imperial, 0x3 gives metric.
    // RUNTIME_InitialisationNewInProject passes 0, so a new object starts out metric.
    GetParams()->SetObjectTypeUnits((ALocRegOptions & kLocRegImperialUnits) ? tkotu_imperial : tkotu_metric);
    RUNTIME_Initialisation(GetParams()->ProjectID(), LocID, SourceOTD, ObjectTypeDesc);
}

// A new object takes the same path as a loaded one, with the current date as creation date and no
// register options set.
void TKClass_KolvexObject::RUNTIME_InitialisationNewInProject(TKClass_DatabaseProject* AParentProject, qint32 LocID,
                                                              const IKolvexObjectTypeDefinitions& SourceOTD,
                                                              const QString& ObjectTypeDesc)
{
    RUNTIME_InitialisationLoadFromProject(AParentProject, LocID, SourceOTD, ObjectTypeDesc,
                                          DateToYYYYMMDD(KolvexObjectNow(), false), 0);
}

// Binds the object to one project, location and type. It can run again on an object already in
// use: other types are dropped and the data tables freed, so table pointers obtained earlier must
// not be used afterwards.
void TKClass_KolvexObject::RUNTIME_Initialisation(const QString& PrjID, qint32 LocID,
                                                  const IKolvexObjectTypeDefinitions& SourceOTD,
                                                  const QString& ObjectTypeDesc)
{
    GetParams()->SetProjectID(PrjID);
    GetParams()->SetLOCID(quint32(LocID));
    // The own definition holds the one type, in the version of the source.
    TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    // Runs from the last entry to the first, because removing an entry shortens the list and a
    // forward loop would skip the one after it. The descriptor is held in a local string,
    // independent of the entry being removed.
    for (qsizetype i = definitions->ObjectTypeCount() - 1; i >= 0; --i) {
        const QString descriptor = definitions->ObjectTypeEntry(i).Descriptor;
        if (descriptor.compare(ObjectTypeDesc, Qt::CaseInsensitive) != 0)
            definitions->RemoveObjectType(descriptor);
    }
    // A type that is already present is kept as it is; SourceOTD is consulted when the type is
    // missing.
    if (!definitions->HasObjectType(ObjectTypeDesc))
        definitions->AddObjectType(SourceOTD, ObjectTypeDesc, true);
    // The old tables go before RUNTIME_Prepare sets up structures and temporary tables for the
    // type now in force.
    GetDataTables()->FreeAll();
    RUNTIME_Prepare();
    // Comes last, when project ID, location ID and type are all in place.
    GetParams()->SetINVID(INVID_GetLocationINVID());
}

void TKClass_KolvexObject::RUNTIME_PrepareStructureData()
{
    TTABS_PrepareTempASBVersionsStructures();
    CallDesignProfileTableHook(*this);
}

// Structures come first and the temporary tables second; the design profile hook thus runs between
// the temporary structures and the temporary tables.
void TKClass_KolvexObject::RUNTIME_Prepare()
{
    RUNTIME_PrepareStructureData();
    RUNTIME_PrepareTempTables();
}

// ---------------------------------------------------------------------------------------------
// Per-type initialisation

namespace {

// Fills the class data of a new foundation-analysis object and carries its GUID over into the
// general data. The three kinds use different property numbers and a different order of steps, so
// the branches cannot simply be merged. Types outside the three kinds, and objects without a class
// table or class data, are left untouched.
void foundationAnalysisAfterCreate(TKClass_KolvexObject& O, bool WirdImportiert)
{
    const bool action = isObjectType(O, {"K1GRACTN"_L1});
    const bool groundModel = isObjectType(O, {"K1GRGRM"_L1});
    const bool analysisRun = isObjectType(O, {"K1GRANLY"_L1, "K1GRPANL"_L1});
    if (!action && !groundModel && !analysisRun)
        return;
    const TKClass_Table* table = O.GENDATA_GetKolvexClassTable();
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    if (!classData)
        return;
    IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    // Without the analysis service this does nothing, whereas notify still runs, so the object
    // gets its OBJECTGUID either way.
    const auto prepare = [&](quint8 unitSystemProperty) {
        if (!analysis)
            return;
        classData->SetPVString(unitSystemProperty, analysis->DefaultUnitSystemGUID());
        analysis->PrepareProperties(*classData);
    };
    // The GUID is read after AfterAddCollectionItem has run, so whatever that call sets in the
    // property is what reaches OBJECTGUID. The property number is 2 for actions and ground models
    // and 1 for analysis runs.
    const auto notify = [&](quint8 guidProperty) {
        classData->AfterAddCollectionItem();
        O.GENDATA_SetFieldContent(u"OBJECTGUID"_s, classData->GetPVString(guidProperty), true, false);
        O.GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 1, true);
    };
    if (action) {
        const TK_Kolvex* actionTemplate = analysis ? analysis->ActionTemplate() : nullptr;
        // An imported action keeps its own content. A template can only have come from the
        // analysis service, so analysis is not null inside this block.
        if (!WirdImportiert && actionTemplate) {
            classData->AssignClass(actionTemplate);
            O.GENDATA_SetFieldContent(u"LONGNAME"_s, actionTemplate->GetPVString(1), true, false);
            // The default unit system replaces the template's own value in property 9 only if the
            // template has property 10 set.
            if (actionTemplate->GetPVBoolean(10))
                classData->SetPVString(9, analysis->DefaultUnitSystemGUID());
            analysis->PrepareProperties(*classData);
        }
        notify(2);
    } else if (groundModel) {
        notify(2);
        if (!WirdImportiert)
            prepare(8);
    } else {
        if (!WirdImportiert)
            prepare(15);
        notify(1);
    }
}

} // namespace

namespace {

// The per-type fields of a new object that is not imported, row for row.
void createABDBSEP3(TKClass_KolvexObject& O, const QString& Today)
{
    if (!SpecialFunctionFNetworkFESK())
        O.GENDATA_SetFieldContentInteger(u"ARNUM"_s, qint64(O.GetObjectID()) + 9000, true);
    else
        O.GENDATA_SetFieldContent(u"VERTR"_s, u"U"_s, true, false);
    O.GENDATA_SetFieldContent(u"ERFNAME"_s, O.RUNTIME_OwnerName(), true, false);
    O.GENDATA_SetFieldContent(u"ERFDATUM"_s, Today, true, false);
}

void createDateOfEntry(TKClass_KolvexObject& O, const QString& Today)
{
    O.GENDATA_SetFieldContent(u"ERFDAT"_s, Today, true, false);
}

void createDateOfEntryWithoutName(TKClass_KolvexObject& O, const QString& Today)
{
    O.GENDATA_SetFieldContent(u"ERFDAT"_s, Today, true, false);
    O.GENDATA_SetFieldContent(u"LONGNAME"_s, QString(), true, false);
}

void createFUMIGEOA(TKClass_KolvexObject& O, const QString& Today)
{
    O.GENDATA_SetFieldContent(u"B_DATUM"_s, Today, true, false);
    O.GENDATA_SetFieldContent(u"S_DATUM"_s, Today, true, false);
}

void createPMVNHA(TKClass_KolvexObject& O, const QString& Today)
{
    O.GENDATA_SetFieldContent(u"ERFKD"_s, O.RUNTIME_RecorderName(), true, false);
    O.GENDATA_SetFieldContent(u"ERFDAT"_s, Today, true, false);
}

// Links up to two object types with one fill function. A row naming a single type leaves the
// second pointer null, so the loop over the types must test for null before comparing.
struct TCreateRule {
    std::array<const char*, 2> Types;
    void (*Apply)(TKClass_KolvexObject&, const QString&);
};

const TCreateRule kCreateRules[] = {
    {{"ABDBSEP3"}, &createABDBSEP3},
    {{"ABDBVOSK", "AWTHXVN"}, &createDateOfEntry},
    {{"GUTAVOSK", "GWTHXVN"}, &createDateOfEntryWithoutName},
    {{"KABLOKAT"}, &createDateOfEntry},
    {{"FUMIGEOA"}, &createFUMIGEOA},
    {{"PMVNHA"}, &createPMVNHA},
};

} // namespace

// Runs once the object exists. An imported object skips the general defaults so that its own
// values survive, but the PRADSTV2 numbering and the foundation-analysis step are still reached.
void TKClass_KolvexObject::RUNTIME_SpecialInitsAfterCreate(bool WirdImportiert)
{
    const QString today = KolvexObjectToday();
    if (!WirdImportiert) {
        // Head records are prepared and automatic fields and formulas calculated before the rules
        // run, so the values written by a rule are set last and are not overwritten by these
        // calculations.
        GENDATA_PrepareAllHeadRecords();
        TABLES_AutoCalculateFields(ilo_CalculateNewAutoIDs);
        TABLES_AutoCalculateFormulas(ilo_CalculateNewAutoIDs);
        const QString descriptor = GetObjectDescriptor();
        for (const TCreateRule& rule : kCreateRules)
            for (const char* type : rule.Types)
                if (type && descriptor.compare(QLatin1StringView(type), Qt::CaseInsensitive) == 0)
                    rule.Apply(*this, today);
    }
    if (isObjectType(*this, {"PRADSTV2"_L1})) {
        if (RUNTIME_LocCreatePRAD()) {
            // Characters 3 to 6 of the project ID are taken as the sheet: "AB1234X" gives 1234,
            // and a part that is empty or not numeric gives 9999. With object ID 57, GA_IDENT
            // becomes 57 + 1234 * 100000 = 123400057. IDs below 100000 leave the sheet digits
            // unchanged.
            const QString sheet = GetProjectID().mid(2, 4);
            const qint64 tk25 = allDigits(sheet) ? sheet.toLongLong() : 9999;
            GENDATA_SetFieldContentInteger(u"TK25"_s, tk25, true);
            GENDATA_SetFieldContentInteger(u"GA_IDENT"_s, qint64(GetObjectID()) + tk25 * 100000, true);
        }
        if (!WirdImportiert) {
            GENDATA_SetFieldContent(u"ERFNAME"_s, RUNTIME_OwnerName(), true, false);
            GENDATA_SetFieldContent(u"ERFDAT"_s, today, true, false);
        }
    }
    foundationAnalysisAfterCreate(*this, WirdImportiert);
}

// Remembers key fields and coordinates as they were loaded and resets the MEDRO error flag. It has
// to run after the records are in the tables, since it reads them directly.
void TKClass_KolvexObject::RUNTIME_SpecialInitsAfterLoad()
{
    // Read from the head records that were loaded: creating a missing one here would mark the
    // general data as changed.
    const auto loaded = [this](const QString& FieldName) {
        const TKClass_TableStructures* structures = GetObjectTypeDefinitions()->GetTableStructures();
        for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
            const TKClass_TableStructure* structure = structures->GetTableStructure(i);
            if (!structure || !structure->ObjectTypeStructureChecked || !structure->ObjectTypeStructureOK(1))
                continue;
            const qint32 field = structure->FieldDefs()->FindFieldIndex(FieldName);
            const TKClass_Table* table =
                field < 0 ? nullptr : GetDataTables()->FindTableByDescriptor(structure->Description()->Tab_Desc());
            const TKClass_Record* head = table ? table->FindRecord(0) : nullptr;
            if (head && !head->GetValueEmpty(field))
                return head->GetValue(field);
        }
        return QString();
    };
    REM_LoadTK25 = loaded(u"TK25"_s);
    REM_LoadARFACH = loaded(u"ARFACH"_s);
    REM_LoadARNUM = loaded(u"ARNUM"_s);
    REM_CurrentXCoord = StrToRealDef0(loaded(u"XCOORD"_s));
    REM_CurrentYCoord = StrToRealDef0(loaded(u"YCOORD"_s));
    REM_CurrentZCoordB = StrToRealDef0(loaded(u"ZCOORDB"_s));
    REM_MEDRO_CalcGemError = false;
}

// Turns signed coordinates into an absolute value plus hemisphere letter: LATITUDE -33.5 becomes
// 33.5 with "s" in LATIT_NS. Zero and positive values leave the indicator alone, so a second call
// changes nothing and an "s" already set is kept.
void TKClass_KolvexObject::RUNTIME_SpecialInitsBeforeEdit()
{
    if (!isObjectType(*this, {"K1BORLOG"_L1, "K1GRGRM"_L1, "K1GRACTN"_L1, "K1GRANLY"_L1, "K1GRPANL"_L1}))
        return;
    for (const TEditHemispherePair& pair : kEditHemispherePairs) {
        const QString coordinate = QLatin1StringView(pair.Coordinate);
        const QString indicator = QLatin1StringView(pair.Indicator);
        if (!GENDATA_HasField(coordinate))
            continue;
        const double value = GENDATA_GetFieldContentReal(coordinate);
        if (value < 0) {
            GENDATA_SetFieldContentReal(coordinate, std::fabs(value), true);
            GENDATA_SetFieldContent(indicator, QLatin1StringView(pair.Letter), true, false);
        }
    }
}

// The deeper of the two layer tables counts, as the layers may be in either one.
double TKClass_KolvexObject::RUNTIME_PMVNHALayerDepth() const
{
    return std::max(TABLES_GetMaxTableDepth(u"PMVSCHGE"_s), TABLES_GetMaxTableDepth(u"PMVSCHS3"_s));
}

// Returns true when a message was shown. The first check that fails ends the method, so the user
// sees at most one message per save; without a project database nothing is checked.
bool TKClass_KolvexObject::RUNTIME_SpecialWarningAfterEditAfterSave()
{
    if (!ParentProject || !ParentProject->Database())
        return false;
    const TPJO_Database& database = *ParentProject->Database();
    const auto warn = [](quint16 Message) {
        KolvexInteraction().Inform(GetResMessage(kMsgWarning) + u' ' + GetResMessage(Message),
                                   GetResMessage(kMsgRuntimeInputControl), mtWarning);
        return true;
    };
    const bool vosk = isObjectType(*this, {"ABDBVOSK"_L1}) && database.LocEditVOSK();
    const bool lxvn = isObjectType(*this, {"AWTHXVN"_L1}) && database.LocEditLXVN();
    if (vosk || lxvn) {
        if (!GENDATA_CHECK_TK25PRJID(GetProjectID()))
            return warn(kMsgTK25DoesNotMatchProject);
        // At this point exactly one type applies, since a descriptor cannot match both; the flag
        // vosk therefore suffices to choose the field.
        if (!GENDATA_CHECK_VOSKARNUM(vosk ? u"VOSKSTM"_s : u"LXVNSTM"_s, true))
            return warn(kMsgArchiveNumberTaken);
    }
    if (isObjectType(*this, {"PMVNHA"_L1})) {
        const double layers = RUNTIME_PMVNHALayerDepth();
        // A depth of 0 means there are no layers to compare with, so no message appears. With
        // layers down to 10.0 and an end depth of 12.5 the user is informed.
        if (layers > 0 && GENDATA_GetEndDepth() > layers) {
            KolvexInteraction().Inform(GetResMessage(kMsgEndDepthBelowLastLayer), GetResMessage(kMsgRuntimeInputControl),
                                       mtInformation);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Graphics

void TKClass_KolvexObject::RUNTIME_AddGenDataField(const QString& Field_Name, const QString& Field_Type,
                                                   quint8 Field_Len, quint8 Field_Dec, const QString& Field_Long)
{
    TKClass_TableStructure* structure = TABLES_FindGenDataStructure();
    if (!structure)
        return;
    // The structure and an existing table hold separate field lists, so the field goes into both.
    // A name already present is skipped, which makes repeated calls harmless. Positions count from
    // 1: after 12 fields the new one gets 13.
    const auto add = [&](TKClass_FieldDefs* fields) {
        if (fields && !fields->HasField(Field_Name))
            fields->AddField(Field_Name, Field_Type, Field_Len, Field_Dec, quint16(fields->Count() + 1), 0, Field_Long);
    };
    add(structure->FieldDefs());
    if (TKClass_Table* table = GetDataTables()->FindTableByDescriptor(structure->Description()->Tab_Desc()))
        add(table->GetFieldDefs());
}

void TKClass_KolvexObject::RUNTIME_AddProjectInfoForGraphic()
{
    if (!ParentProject || !TABLES_FindGenDataStructure())
        return;
    const TKClass_ProjectParams* params = ParentProject->ProjectParams();
    const QString prefix = u"%Project_"_s;
    const QString project = GetResMessage(kMsgProject) + u' ';
    // The field must exist before its content is set. On a repeated call the field stays and its
    // value is refreshed.
    const auto addAndFill = [&](const QString& name, const QString& caption, const QString& value) {
        RUNTIME_AddGenDataField(prefix + name, u"C"_s, 254, 0, project + caption);
        GENDATA_SetFieldContent(prefix + name, value, true, false);
    };
    const QString values[] = {
        ParentProject->ProjectID(),
        ParentProject->ProjectName(),
        params ? params->PrjAlias() : QString(),
        params ? params->PrjAuthor() : QString(),
        params ? DateToStrDMY(params->PrjCreateDate()) : QString(),
    };
    for (std::size_t i = 0; i < std::size(kProjectInfoFields); ++i)
        addAndFill(QLatin1StringView(kProjectInfoFields[i].Name), GetResMessage(kProjectInfoFields[i].Caption),
                   values[i]);
    // The basic fields are already filled by now; without a database the drawing simply lacks the
    // extended ones.
    TPJO_Database* database = ParentProject->Database();
    if (!database)
        return;
    try {
        database->PRJMAN_Prepare();
    } catch (const std::exception&) {
        // The project-manager tables are optional here.
    }
    const TKClass_TableStructure* manager = database->DatabaseStructures().TableStructureByDescriptor(u"PRJMGR"_s);
    if (!manager || !manager->FieldDefs())
        return;
    try {
        const TKClass_StringList* extended = params ? params->EnhancedProjectParams() : nullptr;
        const auto extendedValue = [extended](qsizetype index) {
            return extended && index >= 0 && index < extended->Count() ? extended->GetString(index) : QString();
        };
        const TKClass_FieldDefs* fields = manager->FieldDefs();
        if (fields->HasExtendPrMgr_QuarnE()) {
            for (std::size_t i = 0; i < std::size(kExtendedProjectInfoFields); ++i)
                addAndFill(QLatin1StringView(kExtendedProjectInfoFields[i].Name),
                           GetResMessage(kExtendedProjectInfoFields[i].Caption), extendedValue(qsizetype(i)));
        } else {
            // The first eight fields of the table are passed over, and the rest map to the
            // extended strings by offset: field 8 takes string 0, field 10 string 2. Missing
            // strings give an empty value. The field name doubles as caption.
            for (qsizetype f = 8; f < fields->Count(); ++f) {
                const TKClass_FieldDef* def = fields->GetFieldDef(f);
                if (def)
                    addAndFill(def->Field_Name(), def->Field_Name(), extendedValue(f - 8));
            }
        }
    } catch (const std::exception&) {
        // Extended parameters that cannot be read leave the fields added so far.
    }
}

// Adds the project fields for every type, then lets the matching service prepare borehole logs or
// analysis runs. A missing service or missing class data ends the preparation quietly.
void TKClass_KolvexObject::RUNTIME_PrepareForGraphic()
{
    RUNTIME_AddProjectInfoForGraphic();
    if (isObjectType(*this, {"K1BORLOG"_L1})) {
        TKClass_Table* table = TABLES_FindTable(u"K1GROUND"_s);
        TK_Kolvex* borehole = table ? table->GetTableClassData() : nullptr;
        IKolvexLayerDescriptionGraphics* graphics = KolvexLayerDescriptionGraphics();
        if (!borehole || !borehole->IsClassType(kClassUGLBorehole) || !graphics)
            return;
        graphics->PrepareForGraphic(*borehole, *table);
        // The object's own structure is assigned after PrepareForGraphic, so that changes made to
        // the table's structure by that call are included.
        if (TKClass_TableStructure* own = TABLES_FindStructure(u"K1GROUND"_s))
            own->AssignClass(table->GetTableStructure());
        return;
    }
    if (isObjectType(*this, {"K1GRANLY"_L1, "K1GRPANL"_L1})) {
        const TKClass_Table* table = GENDATA_GetKolvexClassTable();
        IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
        if (table && table->GetTableClassData() && analysis)
            analysis->PrepareRuntimeGeneralData(*table->GetTableClassData());
    }
}

// ---------------------------------------------------------------------------------------------
// Simple macros

void TKClass_KolvexObject::RUNTIME_PrepareBasicMacros()
{
    const QString descriptor = u"%SYSLTPG"_s;
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    definitions->AppendObjectType({descriptor, descriptor, 1, {}});
    if (TKClass_ObjectType* type = definitions->FindObjectType(descriptor)) {
        type->AddRuntimeObjectTypeVars();
        if (TKClass_ObjectTypeVars* vars = type->GetObjectTypeVars()) {
            vars->AddRuntimeObjectTypeVar(TKClass_ObjectTypeVar::TypeRuntimeValue, 11, u"SYSDATE"_s,
                                          GetResMessage(kMsgSystemDate));
            vars->AddRuntimeObjectTypeVar(TKClass_ObjectTypeVar::TypeRuntimeValue, 12, u"SYSTIME"_s,
                                          GetResMessage(kMsgSystemTime));
        }
    }
    RUNTIME_Initialisation(u"030164"_s, 9999, *definitions, descriptor);
}

// Evaluates a macro with the date and time values. As it goes through RUNTIME_PrepareBasicMacros,
// the object's previous type and tables are lost.
QString TKClass_KolvexObject::RUNTIME_CalcSimpleMacros(const QString& Macro)
{
    RUNTIME_PrepareBasicMacros();
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const double now = KolvexObjectNow();
    // The keys 11 and 12 must equal the numbers given to SYSDATE and SYSTIME in
    // RUNTIME_PrepareBasicMacros. A value of 45000.75 yields "45000" for key 11; the time is
    // formatted with the default locale, so its decimal separator can be a comma.
    const QList<QPair<qint32, QString>> calculated = {
        {11, QString::number(qint64(std::floor(now)))},
        {12, QLocale().toString(TimePartOf(now), 'g', 15)},
    };
    return KolvexTranslateGeneralData(*this, Macro, calculated);
}

// ---------------------------------------------------------------------------------------------
// Customer procedures and rights

bool TKClass_KolvexObject::RUNTIME_LocCreatePRAD() const
{
    return ParentProject && ParentProject->Database() && ParentProject->Database()->LocCreatePRAD();
}

// The right applies to PMVNHA objects alone; for other types the answer is false whatever the
// database says.
bool TKClass_KolvexObject::RUNTIME_LocEditMEDRO() const
{
    return isObjectType(*this, {"PMVNHA"_L1}) && ParentProject && ParentProject->Database() &&
           ParentProject->Database()->LocEditMEDRO();
}

bool TKClass_KolvexObject::RUNTIME_CanDeleteFromDatabase() const
{
    return ParentProject && ParentProject->CanDelLocation();
}

// ---------------------------------------------------------------------------------------------
// Runtime data of a foundation-analysis run

TKClass_Table* TKClass_KolvexObject::TRuntimeData::TABLES_TableNeeded(quint16 tableType)
{
    return FObject.TABLES_TableNeeded(tableType);
}

void TKClass_KolvexObject::TRuntimeData::GENDATA_SetFieldContent(const QString& fieldName, const QString& content,
                                                                bool overrideContent, bool allRecords)
{
    // The flag is inverted because the last parameter of the object's method has the opposite
    // sense: allRecords true is passed on as false.
    FObject.GENDATA_SetFieldContent(fieldName, content, overrideContent, !allRecords);
}

bool TKClass_KolvexObject::TRuntimeData::DATASEQ_NameExists(const QString& name)
{
    return FObject.DATASEQ_IsRegistered(name);
}

TKClass_Table* TKClass_KolvexObject::TRuntimeData::DATASEQ_CreateNew(const QString& name)
{
    return FObject.DATASEQ_CreateNew(name);
}

qint32 TKClass_KolvexObject::TRuntimeData::TTABS_GetTempTabID(const TKClass_Table* table)
{
    // The outer class is named explicitly because the method of the same name here hides it. A
    // null table gives -1.
    return table ? TKClass_KolvexObject::TTABS_GetTempTabID(table->GetDescriptor()) : -1;
}

void TKClass_KolvexObject::TRuntimeData::DATASEQ_AddSndBlobString(qint32 dataSequenceID, const QString& lines)
{
    // An ID without a table is ignored without notice, and the lines are dropped.
    if (TKClass_Table* table = FObject.DATASEQ_GetTable(dataSequenceID))
        FObject.DATASEQ_AddSndBlobString(*table, QString::number(dataSequenceID), lines);
}
