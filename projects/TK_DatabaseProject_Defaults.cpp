// The defaults object of an object type: object number 9999 in the "DEF_" copies of the type's
// general-data tables, kept per project (per user in databases with database-wide unique
// object numbers), and applied to the field defaults of the database's type definitions.
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_DatabaseProjectTransaction.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {

// Loads, stores and applies default field values for object types. Loading builds a new object and
// fills its general data from the DEF_ tables; applying copies the object's record values into the
// field definitions, and storing saves the object back in one transaction. LOCDEF_GetDefaults
// loads and applies without storing, and notes the project in the type so that a repeated call
// returns early. The two LOCDEF_Prepare methods load, fill in project data, then apply and store.
// Load and store must work under the same owner key and object number, or stored rows are not
// found again.
constexpr qint32 kDefaultsLocID = 9999;
// The width of PRJ_ID in the defaults tables of databases with database-wide object numbers.
constexpr qsizetype kOwnerKeyLength = 30;
constexpr quint16 kMsgTypeNotInProject = 1911;

// Drops the const so that callers can write into the definitions. The result is null when the
// interface is implemented by another class, and each caller here tests for that.
TKClass_ObjectTypeDefinitions* Definitions(const IKolvexObjectTypeDefinitions& definitions)
{
    return dynamic_cast<TKClass_ObjectTypeDefinitions*>(const_cast<IKolvexObjectTypeDefinitions*>(&definitions));
}

// Puts the owner key of the defaults in place of the project id for its lifetime, in a database
// with database-wide unique object numbers; the id is back on every path.
class TDefaultsOwnerGuard {
public:
    explicit TDefaultsOwnerGuard(TKClass_DatabaseProject& project)
        : FParams(project.ProjectParams())
    {
        // Without params, without a database, or in a database without unique numbers the guard
        // stays inactive and the defaults are kept under the project's own id.
        const TPJO_Database* database = project.Database();
        if (!FParams || !database || !database->UniqueLocationID())
            return;
        FSavedID = FParams->PrjID();
        FActive = true;
        FParams->SetPrjID(TKClass_DatabaseProject::LOCDEF_OwnerKey());
    }
    ~TDefaultsOwnerGuard()
    {
        // Also runs during unwinding: when a load throws, the project id is back before the catch
        // block of LOCDEF_LoadDefaults is entered.
        if (FActive)
            FParams->SetPrjID(FSavedID);
    }
    // A copy would put the saved id back a second time, at the end of its own lifetime.
    TDefaultsOwnerGuard(const TDefaultsOwnerGuard&) = delete;
    TDefaultsOwnerGuard& operator=(const TDefaultsOwnerGuard&) = delete;

private:
    TKClass_ProjectParams* FParams;
    QString FSavedID;
    bool FActive = false;
};


} // namespace

QString TKClass_DatabaseProject::LOCDEF_OwnerKey()
{
    // Upper case gives one key however the login was typed. The length is tested after the
    // conversion, because upper-casing can lengthen a name.
    const QString user = RecordLoggedOnUserName().toUpper();
    if (user.isEmpty())
        return u"000000"_s;
    if (user.size() <= kOwnerKeyLength)
        return user;
    // A cut login would share its row with every login of the same beginning: a longer one
    // keeps its beginning and ends in "#" and a digest of the whole name.
    const QByteArray digest = QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
    constexpr qsizetype digestLength = 8;
    // The name keeps 30 - 8 - 1 = 21 characters, so a login of 40 characters becomes 21 + "#" + 8
    // hex digits, exactly 30. Changing this split changes the key of long logins, and their stored
    // rows would no longer be found.
    return user.left(kOwnerKeyLength - digestLength - 1) + u'#' + QString::fromLatin1(digest.left(digestLength));
}

bool TKClass_DatabaseProject::LOCDEF_HasDefaultTables(const QString& TheLTPDesc) const
{
    const TKClass_ObjectTypeDefinitions* definitions = Definitions(DatabaseOTD());
    return definitions && definitions->ObjectTypeHasCheckedDefaultTable(TheLTPDesc);
}

// Replaces AnLoc with a new object owned by the caller. An unknown type throws and leaves AnLoc
// empty, while a failed read of the tables still yields an object, so callers can use AnLoc after
// a normal return.
void TKClass_DatabaseProject::LOCDEF_LoadDefaults(TKOwned<TKClass_KolvexObject>& AnLoc, const QString& TheLTPDesc)
{
    AnLoc.reset();
    if (!DatabaseOTD().HasObjectType(TheLTPDesc))
        throw EKolvexError::CreateResFmt(kMsgTypeNotInProject, {TheLTPDesc});
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->RUNTIME_InitialisationNewInProject(this, kDefaultsLocID, DatabaseOTD(), TheLTPDesc);
    if (LOCDEF_HasDefaultTables(TheLTPDesc)) {
        try {
            {
                // The inner block ends the guard right after the read, so the steps that follow
                // run under the real project id.
                TDefaultsOwnerGuard owner(*this);
                TLTO_TabSet generalData;
                generalData.set(1);
                OBJECT_LoadFromDatabase(*object, generalData, TLTO_TabSet(), u"DEF_"_s);
            }
            object->TABLES_RemoveEmptyTables();
            object->TABLES_ResetUpdateFlags();
            object->RUNTIME_PrepareTempTables();
        } catch (const std::exception&) {
            // Unreadable defaults are not reported: the object comes back without them and
            // creating objects goes on.
            object->TABLES_RemoveEmptyTables();
        }
    }
    AnLoc = std::move(object);
}

// Does nothing for a type without default tables. Otherwise the caller's own object is renumbered
// to 9999 and keeps that number afterwards. Database errors go on to the caller.
void TKClass_DatabaseProject::LOCDEF_StoreDefaults(TKClass_KolvexObject& AnLoc)
{
    if (!LOCDEF_HasDefaultTables(AnLoc.GetObjectDescriptor()))
        return;
    AnLoc.GetParams()->SetLOCID(quint32(kDefaultsLocID));
    AnLoc.LocRegUpdate = false;
    AnLoc.TABLES_CalculateUpdated();
    // Declared before the transaction object and therefore destroyed after it: on a failure the
    // transaction object goes first, and only then does the project id return.
    TDefaultsOwnerGuard owner(*this);
    SQL_BeginTransaction();
    TKDatabaseProjectTransaction transaction(*this, &TKClass_DatabaseProject::SQL_Rollback);
    OBJECT_SaveTables(AnLoc, TLTO_TabSet(), u"DEF_"_s, {});
    SQL_Commit();
    transaction.Committed();
    // Reached only after the commit, so a failed save leaves the update flags as they were.
    AnLoc.TABLES_ResetUpdateFlags();
}

// Writes the object's general data into the shared field definitions, so it affects whoever reads
// these defaults afterwards. An unknown type is ignored and nothing is stored; a table without a
// record in AnLoc keeps its previous defaults.
void TKClass_DatabaseProject::LOCDEF_SetDefaults(TKClass_KolvexObject& AnLoc, bool WithStore)
{
    const TKClass_ObjectTypeDefinitions* definitions = Definitions(DatabaseOTD());
    const QString descriptor = AnLoc.GetObjectDescriptor();
    const TKClass_ObjectType* type = definitions ? definitions->FindObjectType(descriptor) : nullptr;
    if (!type)
        return;
    TStringList tables;
    type->GetTableNames()->GetItems(tables, false);
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        const TKClass_TableStructure* structure = definitions->TableStructureByDescriptor(tables[t]);
        if (!structure || !structure->ObjectTypeStructureOK(TKClass_ObjectTypeDefinitions::TypeGeneralData))
            continue;
        const TKClass_Record* record = AnLoc.GENDATA_FindRecord(tables[t]);
        if (!record)
            continue;
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        // The first two fields keep their defaults; with five fields, 2, 3 and 4 are set. The same
        // index addresses definition and record, so both must have the same field order.
        for (qsizetype f = 2; f < fields->Count(); ++f)
            if (TKClass_FieldDef* field = fields->GetFieldDef(f))
                field->SetField_Def(record->GetValue(qint32(f)));
    }
    // The definitions are already changed here, and an error while storing does not take that
    // back.
    if (WithStore)
        LOCDEF_StoreDefaults(AnLoc);
}

void TKClass_DatabaseProject::LOCDEF_GetDefaults(const QString& TheLTPDesc)
{
    TKClass_ObjectTypeDefinitions* definitions = Definitions(DatabaseOTD());
    TKClass_ObjectType* type = definitions ? definitions->FindObjectType(TheLTPDesc) : nullptr;
    if (!type)
        return;
    const QString projectID = ProjectID();
    // The type remembers just the last project, so going from project A to B and back to A loads
    // A's defaults again.
    if (type->LastLoadedDefaultsID == projectID)
        return;

    // This type takes its defaults from the K1BORLOG object instead of its own tables and does not
    // reach the general path below.
    if (TheLTPDesc.compare(u"K1GRGRM"_s, Qt::CaseInsensitive) == 0) {
        TKClass_TableStructure* options = definitions->TableStructureByDescriptor(u"K1GROOPT"_s);
        // Leaves without noting the project, so the next call tries again.
        if (!options || !definitions->HasObjectType(u"K1BORLOG"_s))
            return;
        try {
            DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(u"K1BORLOG"_s);
            TKOwned<TKClass_KolvexObject> defaults;
            LOCDEF_LoadDefaults(defaults, u"K1BORLOG"_s);
            const TKClass_FieldDefs* fields = options->FieldDefs();
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                TKClass_FieldDef* field = fields->GetFieldDef(f);
                // Values are looked up by field name, since the two types have different tables
                // and an index would not carry over.
                if (field && field->MesParamLastValueDefault())
                    field->SetField_Def(defaults->GENDATA_GetFieldContent(field->Field_Name()));
            }
        } catch (const std::exception&) {
        }
        // Also reached after an exception: a failed load is not repeated until the type is asked
        // for another project.
        type->LastLoadedDefaultsID = projectID;
        return;
    }

    bool applied = false;
    if (LOCDEF_HasDefaultTables(TheLTPDesc)) {
        try {
            TKOwned<TKClass_KolvexObject> defaults;
            LOCDEF_LoadDefaults(defaults, TheLTPDesc);
            // Loading swallows read errors and removes empty tables, so a missing general-data
            // table is the sign that there was nothing to apply.
            if (defaults->TABLES_FindTableByType(TKClass_ObjectTypeDefinitions::TypeGeneralData)) {
                // No store, as the values have just been read from the database.
                LOCDEF_SetDefaults(*defaults, false);
                applied = true;
            }
        } catch (const std::exception&) {
        }
    }
    type->LastLoadedDefaultsID = projectID;
    if (!applied) {
        // A project without stored defaults gets the system defaults, not those of the project
        // opened before.
        const auto* system = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(KolvexObjectTypeDefinitions());
        // When the database works directly on the system definitions, there is no second set to
        // reset from.
        if (system && system != &DatabaseOTD())
            system->ResetGeneralDataDefaults(DatabaseOTD());
    }
}

// Fills the K1BORLOG defaults with project data, then applies and stores them. An exception ends
// the method quietly, so missing defaults do not stop the caller.
void TKClass_DatabaseProject::LOCDEF_PrepareFirstK1BORLOGDefaults()
{
    try {
        TKOwned<TKClass_KolvexObject> defaults;
        LOCDEF_LoadDefaults(defaults, u"K1BORLOG"_s);
        const TKClass_ProjectParams* params = ProjectParams();
        defaults->GENDATA_SetFieldContent(u"PROJNAME"_s, ProjectName(), true, false);
        defaults->GENDATA_SetFieldContent(u"AUTHOR"_s, params->PrjAuthor(), true, false);
        TStringList enhanced;
        if (const TKClass_StringList* list = params->EnhancedProjectParams())
            list->GetItems(enhanced, false);
        static const char16_t* const kFields[] = {u"REPORTNO", u"PROJTITLE", u"CLIENT", u"GEOGRZONE"};
        // List entries and fields are paired by position, and the shorter side ends the loop: two
        // entries fill REPORTNO and PROJTITLE, a fifth entry is ignored.
        for (qsizetype i = 0; i < qsizetype(std::size(kFields)) && i < enhanced.Count(); ++i)
            defaults->GENDATA_SetFieldContent(QString::fromUtf16(kFields[i]), enhanced[i], true, false);
        LOCDEF_SetDefaults(*defaults, true);
    } catch (const std::exception&) {
    }
}

// Same course as for K1BORLOG, here for the UXBORSND object, with the project alias as PROJECTID.
void TKClass_DatabaseProject::LOCDEF_PrepareHOMV_WFMDefaults()
{
    try {
        TKOwned<TKClass_KolvexObject> defaults;
        LOCDEF_LoadDefaults(defaults, u"UXBORSND"_s);
        const TKClass_ProjectParams* params = ProjectParams();
        defaults->GENDATA_SetFieldContent(u"PROJECTID"_s, params->PrjAlias(), true, false);
        TStringList enhanced;
        if (const TKClass_StringList* list = params->EnhancedProjectParams())
            list->GetItems(enhanced, false);
        // The order belongs to the list of enhanced params and differs from the K1BORLOG one:
        // entry 2 goes to PROJCITY here but to CLIENT there. Inserting a name shifts all fields
        // after it.
        static const char16_t* const kFields[] = {u"Project",    u"SUBTITLE",   u"PROJCITY",   u"ADDRESS",
                                                  u"REFERENCE",  u"CLIENT",     u"CONTACTPER", u"CONTACTTEL",
                                                  u"CONTACTEMA", u"PROJECTLDR", u"PROJECTASS"};
        for (qsizetype i = 0; i < qsizetype(std::size(kFields)) && i < enhanced.Count(); ++i)
            defaults->GENDATA_SetFieldContent(QString::fromUtf16(kFields[i]), enhanced[i], true, false);
        LOCDEF_SetDefaults(*defaults, true);
    } catch (const std::exception&) {
    }
}
