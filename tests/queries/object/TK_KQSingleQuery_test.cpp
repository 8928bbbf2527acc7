// The SQL texts of single queries, character by character: model queries of both scopes,
// alternative SQL with its placeholders, template queries with their bindings and DISTINCT
// rules, the owner prefix, and the standard constructors as rows of the same table.
#include "queries/object/TK_KQSingleQuery.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/NumberParsing.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace TK_KQSingleQuery_test {
namespace {

// A null pointer gives a null QString here. The refused rows carry a null Expected, and the row
// loop moves on before passing it to this function.
QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// The settings of the database a text is built for.
struct TSettings {
    // Comes before the table names: with P, the table LOCREG of a model query is written as
    // P_LOC_LOCREG with LOCREG as its alias. Template queries use the full name throughout and
    // have no alias.
    const char* Prefix = "P";
    // The text goes in front of a table name as it stands, so it has to bring its own dot: "OWN."
    // gives OWN.P_LOC_LOCREG.
    const char* Owner = "";
    bool OwnerForArcGIS = true;
};

// Chooses the method that Text calls. Project scope fixes the project id as a value in the text,
// while database scope joins tables on PRJ_ID and, for model and template location queries,
// selects PRJ_ID ahead of LOCID.
enum TScope { scProject, scDatabase };

class KQSingleQueryTest : public QueriesObjectFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because the next line passes ADO_DataBase to the new
        // database object.
        QueriesObjectFixture::SetUp();
        FDb = std::make_unique<TPJO_Database>(ADO_DataBase, Q("QueryDB"));
        // A table of registration type 8 (a table of measuring points) of the object types.
        TKClass_TableStructures* structures = FDb->DatabaseOTD().GetTableStructures();
        // The static_cast is unchecked and holds because the class asked for is the very class
        // cast to. Change one and the other must follow.
        auto* structure =
            static_cast<TKClass_TableStructure*>(structures->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        // The name is given without prefix, the way the model queries name their tables. One row
        // relies on this entry: BRGLAYER is added first there, yet BRGFIL must lead the FROM list
        // and supply INVID, which BRGFIL earns through its registration type.
        structure->Description()->SetTab_Desc(Q("BRGFIL"));
        structure->Description()->SetTab_Type(8);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the database object was built on ADO_DataBase, so it goes
        // before the base fixture is torn down.
        FDb.reset();
        QueriesObjectFixture::TearDown();
    }
    // Overwrites all three settings at once. The rows of the big table share one FDb, so without
    // this call before each row an owner such as "OWN." would stay in force for the rows after it.
    void Apply(const TSettings& Settings)
    {
        TKDODatabaseDefs& defs = FDb->DatabaseDefs();
        defs.FOneTableSetPrefix = Q(Settings.Prefix);
        defs.FDBOwner = Q(Settings.Owner);
        defs.FOracleOwnerNamesForArcGIS = Settings.OwnerForArcGIS;
    }
    // The text of the single query in the scope, with the conditions prepared as a run does.
    QString Text(TKClass_KQSingleQuery& Single, TScope Scope, TKQ_QueryResultType ResultType, bool AsPreview = false,
                 bool UseDistinct = true)
    {
        // Both scopes need this step before the text is built. Tests below that call GetProjektSQL
        // or GetDatabaseSQL directly skip it, which works because they add no conditions to the
        // where part of those queries.
        Single.GetWhere()->CheckFinalConditions();
        // The id passed here equals the first six characters of the template object id that the
        // row loop sets, so a project condition and a $PRJID$ placeholder give the same value in
        // the table. A later test gives them different values to tell the two sources apart.
        return Scope == scProject ? Single.GetProjektSQL(*FDb, Q("P00001"), ResultType, AsPreview, true, UseDistinct)
                                  : Single.GetDatabaseSQL(*FDb, ResultType, AsPreview, true, UseDistinct);
    }

    std::unique_ptr<TPJO_Database> FDb;
};

// A model query of the tables, the conditions (field, condition) in one group and displayed
// fields (field, sort).
TKClass_KQSingleQuery* ModelQuery(TKClass_KQQuery& Query, TKQ_SingleQueryType Type, const QStringList& Tables,
                                  const QList<std::pair<const char*, const char*>>& Conditions,
                                  const QList<std::pair<const char*, TKQ_VisualSort>>& Visuals)
{
    // The query keeps the new single query and the caller gets a plain pointer, which must not be
    // used once the query is gone.
    TKClass_KQSingleQuery* single = Query.AddSingleQuery();
    single->SetQueryType(Type);
    for (const QString& table : Tables)
        single->GetTables()->AddTable(table);
    // Without conditions no group is created, so those rows test a where part that is truly empty
    // and not one holding an empty group.
    if (!Conditions.isEmpty()) {
        TKClass_KQOr* group = single->GetWhere()->AddOr();
        for (const auto& [field, condition] : Conditions)
            group->AddAnd(Q(field), Q(condition));
    }
    for (const auto& [field, sort] : Visuals)
        single->GetVisuals()->AddVisual(Q(field), QString(), sort);
    return single;
}

// The captions of the object's own child nodes in the tree.
QStringList ChildCaptions(TK_Kolvex& Object)
{
    RecordingTreeViewHandler handler;
    Object.SetTreeViewUI_Handler(&handler);
    Object.TreeViewUI_AddRootClassNode();
    // Throws away the calls recorded while the root node was added, so that the next TakeCalls
    // returns just what creating the children caused.
    handler.TakeCalls();
    Object.TreeViewUI_CreateChildNodes();
    // Built from the object's current class name, so the filter keeps nodes placed directly under
    // this object and drops those under one of its children.
    const QString under = QStringLiteral(" under ") + Object.UserClassName() + QStringLiteral(" image ");
    QStringList captions;
    for (const QString& call : handler.TakeCalls()) {
        // The 4 is the length of "Add ". In "Add Tables under Tree image 3" the text " under Tree
        // image " starts at index 10, so mid(4, 6) returns "Tables".
        if (call.startsWith(QStringLiteral("Add ")) && call.contains(under))
            captions.append(call.mid(4, call.indexOf(under) - 4));
    }
    // Takes the nodes out again while the local handler still exists, so the same object can pass
    // through this function several times, as the tree test does.
    Object.TreeViewUI_RemoveClass();
    return captions;
}

// Tables names the tables that may receive the owner text inside the typed SQL. The rows that run
// without an owner leave the list empty.
TKClass_KQSingleQuery* AlternativeQuery(TKClass_KQQuery& Query, const char* SQL, const QStringList& Tables = {})
{
    TKClass_KQSingleQuery* single = Query.AddSingleQuery();
    single->SetQueryType(kqsqt_UserSQL);
    single->GetUserSQL()->SetSQL(Q(SQL));
    for (const QString& table : Tables)
        single->GetTables()->AddTable(table);
    return single;
}

// Each row builds one single query, sets the database up for it and compares the whole text,
// double blanks included. A new case needs just a new row, unless it depends on a setting that
// TRow does not carry.
TEST_F(KQSingleQueryTest, TextsOfEveryKindCompareCharacterByCharacter)
{
    using TBuild = std::function<TKClass_KQSingleQuery*(TKClass_KQQuery&, TPJO_Database&)>;
    struct TRow {
        const char* Name;
        // Called in the loop after the settings are applied and the query has its result type and
        // object id. The pointer it returns belongs to the query passed in.
        TBuild Build;
        TScope Scope;
        TKQ_QueryResultType ResultType;
        TSettings Settings;
        const char* Expected;    // none: refused with the message
        // Compared just for rows whose Expected is null, so such a row has to give its message
        // number. In the others it merely fills the place before AsPreview.
        quint16 Error = 0;
        bool AsPreview = false;
        // Rows are filled by position, so setting a late member means spelling out those before
        // it: "0, false, false" keeps Error and AsPreview at their defaults in order to switch
        // UseDistinct off.
        bool UseDistinct = true;
    };
    const TSettings plain;
    const TSettings owner{"P", "OWN.", true};
    const QList<std::pair<const char*, TKQ_VisualSort>> noVisuals;
    const QList<std::pair<const char*, const char*>> noConditions;
    const auto model = [&](TKQ_SingleQueryType type, QStringList tables,
                           QList<std::pair<const char*, const char*>> conditions,
                           QList<std::pair<const char*, TKQ_VisualSort>> visuals) -> TBuild {
        // Captures by value, because the returned function runs long after the parameters of the
        // outer lambda are gone. A capture by reference would leave it with dangling tables and
        // conditions.
        return [=](TKClass_KQQuery& query, TPJO_Database&) { return ModelQuery(query, type, tables, conditions, visuals); };
    };
    const auto alternative = [](const char* sql, QStringList tables = {}) -> TBuild {
        return [=](TKClass_KQQuery& query, TPJO_Database&) { return AlternativeQuery(query, sql, tables); };
    };
    const auto locType = [](const char* type) -> TBuild {
        return [=](TKClass_KQQuery& query, TPJO_Database& db) {
            // The prefix is read when the row runs and not when the table is written down, so it
            // is the one that Apply has just set.
            query.InitLocTypeQuery(Q(type), db.OneTableSetPrefix());
            return query.FirstSingleQuery();
        };
    };
    // The model rows also fix the default order: without a sorted view field the text is ordered
    // by the leading id, LOCID or INVID. A sorted field replaces that order, whereas one with
    // kqvs_NoSort, such as BRGGEN.NAME, is selected but leaves ORDER BY at LOCID.
    const std::vector<TRow> rows = {
        // ---- Model queries
        {"one table, one project", model(kqsqt_DefaultJoin, {Q("LOCREG")}, noConditions, noVisuals), scProject,
         kqqrt_loc, plain,
         "SELECT LOCREG.LOCID FROM P_LOC_LOCREG  LOCREG  WHERE (LOCREG.PRJ_ID = 'P00001')  ORDER BY LOCREG.LOCID"},
        {"one table, whole database", model(kqsqt_DefaultJoin, {Q("LOCREG")}, noConditions, noVisuals), scDatabase,
         kqqrt_loc, plain, "SELECT LOCREG.PRJ_ID, LOCREG.LOCID FROM P_LOC_LOCREG  LOCREG   ORDER BY LOCREG.LOCID"},
        {"two tables, one project",
         model(kqsqt_DefaultJoin, {Q("LOCREG"), Q("BRGGEN")}, {{"BRGGEN.DEPTH", "> 10"}}, {{"LOCREG.LONGNAME", kqvs_AscSort}}),
         scProject, kqqrt_loc, plain,
         "SELECT LOCREG.LOCID, LOCREG.LONGNAME FROM P_LOC_LOCREG  LOCREG, P_LOC_BRGGEN  BRGGEN  WHERE "
         "(LOCREG.PRJ_ID = 'P00001') AND (BRGGEN.PRJ_ID = 'P00001') AND (LOCREG.LOCID = BRGGEN.LOCID) AND "
         "(BRGGEN.DEPTH > 10)  ORDER BY LOCREG.LONGNAME"},
        {"two tables, whole database",
         model(kqsqt_DefaultJoin, {Q("LOCREG"), Q("BRGGEN")}, {{"BRGGEN.DEPTH", "> 10"}}, {{"LOCREG.LONGNAME", kqvs_AscSort}}),
         scDatabase, kqqrt_loc, plain,
         "SELECT LOCREG.PRJ_ID, LOCREG.LOCID, LOCREG.LONGNAME FROM P_LOC_LOCREG  LOCREG, P_LOC_BRGGEN  BRGGEN  WHERE "
         "(LOCREG.PRJ_ID = BRGGEN.PRJ_ID) AND (LOCREG.LOCID = BRGGEN.LOCID) AND (BRGGEN.DEPTH > 10)  ORDER BY "
         "LOCREG.LONGNAME"},
        {"a location query not using LOCREG drops its first table",
         model(kqsqt_DefaultJoin, {Q("LOCREG"), Q("BRGGEN")}, {{"BRGGEN.DEPTH", "> 10"}}, {{"BRGGEN.NAME", kqvs_NoSort}}),
         scProject, kqqrt_loc, plain,
         "SELECT BRGGEN.LOCID, BRGGEN.NAME FROM P_LOC_BRGGEN  BRGGEN  WHERE (BRGGEN.PRJ_ID = 'P00001') AND "
         "(BRGGEN.DEPTH > 10)  ORDER BY BRGGEN.LOCID"},
        {"a user join uses only the tables it names",
         model(kqsqt_UserJoin, {Q("LOCREG"), Q("BRGGEN"), Q("BRGWAT")}, {{"BRGWAT.LEVEL", "< 5"}},
               {{"LOCREG.LONGNAME", kqvs_DescSort}}),
         scProject, kqqrt_loc, plain,
         "SELECT LOCREG.LOCID, LOCREG.LONGNAME FROM P_LOC_LOCREG  LOCREG, P_LOC_BRGWAT  BRGWAT  WHERE "
         "(LOCREG.PRJ_ID = 'P00001') AND (BRGWAT.PRJ_ID = 'P00001') AND (LOCREG.LOCID = BRGWAT.LOCID) AND "
         "(BRGWAT.LEVEL < 5)  ORDER BY LOCREG.LONGNAME DESC"},
        {"a user join using nothing takes its first table",
         model(kqsqt_UserJoin, {Q("BRGGEN"), Q("BRGWAT")}, noConditions, noVisuals), scProject, kqqrt_loc, plain,
         "SELECT BRGGEN.LOCID FROM P_LOC_BRGGEN  BRGGEN  WHERE (BRGGEN.PRJ_ID = 'P00001')  ORDER BY BRGGEN.LOCID"},
        {"measuring points lead with FILREG",
         model(kqsqt_DefaultJoin, {Q("BRGLAYER"), Q("FILREG")}, noConditions, noVisuals), scProject, kqqrt_mes, plain,
         "SELECT FILREG.INVID FROM P_LOC_FILREG  FILREG, P_LOC_BRGLAYER  BRGLAYER  WHERE (FILREG.PRJ_ID = 'P00001') "
         "AND (BRGLAYER.PRJ_ID = 'P00001') AND (FILREG.LOCID = BRGLAYER.LOCID)  ORDER BY FILREG.INVID"},
        {"measuring points lead with a table of registration type 8",
         model(kqsqt_DefaultJoin, {Q("BRGLAYER"), Q("BRGFIL")}, noConditions, noVisuals), scDatabase, kqqrt_mes, plain,
         "SELECT BRGFIL.INVID FROM P_LOC_BRGFIL  BRGFIL, P_LOC_BRGLAYER  BRGLAYER  WHERE (BRGFIL.PRJ_ID = "
         "BRGLAYER.PRJ_ID) AND (BRGFIL.LOCID = BRGLAYER.LOCID)  ORDER BY BRGFIL.INVID"},
        {"measuring points without a table carrying INVID",
         model(kqsqt_DefaultJoin, {Q("BRGLAYER")}, noConditions, noVisuals), scProject, kqqrt_mes, plain, nullptr, 2414},
        {"the owner text stands in the SQL names of a model query",
         model(kqsqt_DefaultJoin, {Q("LOCREG")}, noConditions, noVisuals), scProject, kqqrt_loc, owner,
         "SELECT LOCREG.LOCID FROM OWN.P_LOC_LOCREG  LOCREG  WHERE (LOCREG.PRJ_ID = 'P00001')  ORDER BY LOCREG.LOCID"},
        // ---- Alternative SQL
        {"placeholders in any case",
         alternative("select * from X where INVID = '$INVID$' and PRJ = '$prjid$' and LOC = $LocId$"), scProject,
         kqqrt_loc, plain, "select * from X where INVID = 'P000010012BRG001' and PRJ = 'P00001' and LOC = 12"},
        {"EXEC is taken", alternative("Exec KOLVEX_LIST '$PRJID$'"), scDatabase, kqqrt_loc, plain,
         "Exec KOLVEX_LIST 'P00001'"},
        {"TRANSFORM is taken", alternative("TRANSFORM Count(*) SELECT A FROM B"), scProject, kqqrt_loc, plain,
         "TRANSFORM Count(*) SELECT A FROM B"},
        {"no SELECT", alternative("UPDATE LOCREG SET X = 1"), scProject, kqqrt_loc, plain, nullptr, 2566},
        {"SELECT not at the first character", alternative(" SELECT 1"), scProject, kqqrt_loc, plain, nullptr, 2566},
        {"the owner prefixes whole table names only",
         alternative("SELECT LOCREG.LOCID, 'LOCREG' AS T, \"LOC\" FROM LOCREG, loc WHERE LOC.LOCID = LOCREG.LOCID",
                     {Q("LOC"), Q("LOCREG")}),
         scProject, kqqrt_loc, owner,
         "SELECT OWN.LOCREG.LOCID, 'LOCREG' AS T, \"LOC\" FROM OWN.LOCREG, OWN.loc WHERE OWN.LOC.LOCID = "
         "OWN.LOCREG.LOCID"},
        {"a name after a dot keeps its own owner",
         alternative("SELECT X.LOCREG.A FROM X.LOCREG", {Q("LOCREG")}), scProject, kqqrt_loc, owner,
         "SELECT X.LOCREG.A FROM X.LOCREG"},
        // ---- Template queries
        {"object-type template, one project", locType("BH"), scProject, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE (P_LOC_LOCREG.PRJ_ID = "
         "'P00001') AND (P_LOC_LOCREG.LOCTYPE = 'BH')  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"object-type template, whole database", locType("BH"), scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE "
         "(P_LOC_LOCREG.LOCTYPE = 'BH')  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"all-objects template without conditions", locType(""), scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG  ORDER BY "
         "P_LOC_LOCREG.LONGNAME"},
        {"a preview shows the placeholders", locType("BH"), scProject, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE (P_LOC_LOCREG.PRJ_ID = "
         "'$PRJID') AND (P_LOC_LOCREG.LOCTYPE = 'BH')  ORDER BY P_LOC_LOCREG.LONGNAME",
         0, true},
        {"without UseDistinct no DISTINCT", locType("BH"), scProject, kqqrt_loc, plain,
         "SELECT P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE (P_LOC_LOCREG.PRJ_ID = 'P00001') "
         "AND (P_LOC_LOCREG.LOCTYPE = 'BH')  ORDER BY P_LOC_LOCREG.LONGNAME",
         0, false, false},
        {"DISTINCT selects the fields ordered for the object manager",
         [=](TKClass_KQQuery& query, TPJO_Database& db) {
             TKClass_KQSingleQuery* single = locType("")(query, db);
             // Orders count for the object manager unless told otherwise, so SHORTNAME appears in
             // ORDER BY and also in the select list. SQL asks for the latter: with SELECT
             // DISTINCT, a sort field has to be among the selected ones.
             single->GetOrders()->AddOrder(Q("P_LOC_LOCREG.SHORTNAME"));
             // Switched off for the object manager, XCOORD must be missing from both the select
             // list and ORDER BY.
             single->GetOrders()->AddOrder(Q("P_LOC_LOCREG.XCOORD"))->SetUseKOM(false);
             return single;
         },
         scProject, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME, P_LOC_LOCREG.SHORTNAME FROM P_LOC_LOCREG WHERE "
         "(P_LOC_LOCREG.PRJ_ID = 'P00001')  ORDER BY P_LOC_LOCREG.LONGNAME, P_LOC_LOCREG.SHORTNAME"},
        {"KOMDistinct false writes no DISTINCT and selects no order field",
         [=](TKClass_KQQuery& query, TPJO_Database& db) {
             TKClass_KQSingleQuery* single = locType("")(query, db);
             // The row still passes UseDistinct as true, so this shows that the template's own
             // setting is enough to suppress DISTINCT. SHORTNAME then stays in ORDER BY without
             // being selected.
             single->GetTemplateDef()->SetKOMDistinct(false);
             single->GetOrders()->AddOrder(Q("P_LOC_LOCREG.SHORTNAME"));
             return single;
         },
         scProject, kqqrt_loc, plain,
         "SELECT P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE (P_LOC_LOCREG.PRJ_ID = 'P00001')  "
         "ORDER BY P_LOC_LOCREG.LONGNAME, P_LOC_LOCREG.SHORTNAME"},
        {"a system query bound to a location",
         [=](TKClass_KQQuery& query, TPJO_Database& db) {
             query.SetQueryType(kqkqt_SysExecute);
             // Binding to a location splits the object id P000010012BRG001: the first six
             // characters give PRJ_ID = 'P00001', the next four, 0012, give LOCID = 12 without
             // quotes. The project condition therefore appears although the text is built for the
             // whole database.
             query.GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(kqqn_Location);
             return locType("")(query, db);
         },
         scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE "
         "(P_LOC_LOCREG.PRJ_ID = 'P00001') AND (P_LOC_LOCREG.LOCID = 12)  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"a system query bound to a measuring point",
         [=](TKClass_KQQuery& query, TPJO_Database& db) {
             query.SetQueryType(kqkqt_SysExecute);
             // Binding to a measuring point compares the whole sixteen-character id with INVID. No
             // separate condition on PRJ_ID or LOCID is written.
             query.GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(kqqn_Mespoint);
             return locType("")(query, db);
         },
         scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE "
         "(P_LOC_LOCREG.INVID = 'P000010012BRG001')  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"the owner prefixes every table name of a template", locType("BH"), scProject, kqqrt_loc, owner,
         "SELECT DISTINCT OWN.P_LOC_LOCREG.LOCID, OWN.P_LOC_LOCREG.LONGNAME FROM OWN.P_LOC_LOCREG WHERE "
         "(OWN.P_LOC_LOCREG.PRJ_ID = 'P00001') AND (OWN.P_LOC_LOCREG.LOCTYPE = 'BH')  ORDER BY "
         "OWN.P_LOC_LOCREG.LONGNAME"},
        {"a map layer takes no owner without OracleOwnerNamesForArcGIS",
         [=](TKClass_KQQuery& query, TPJO_Database& db) {
             TKClass_KQSingleQuery* single = locType("")(query, db);
             // The flag sits on the single query and the permission on the database. The row's
             // owner is still "OWN.", but with this flag set and OwnerForArcGIS false it must not
             // show up anywhere in the text.
             single->UseForArcGIS = true;
             return single;
         },
         scDatabase, kqqrt_loc, {"P", "OWN.", false},
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG  ORDER BY "
         "P_LOC_LOCREG.LONGNAME"},
        // ---- Standard constructors
        {"measuring points of a type in the filter register",
         [](TKClass_KQQuery& query, TPJO_Database& db) {
             // With 2 the ids come from FILREG, joined to LOCREG on both LOCID and PRJ_ID. In the
             // LIKE pattern an underscore stands for one character: ten cover project and
             // location, then comes the type GWM, and three more cover the running number, sixteen
             // in all.
             query.InitInvTypeQuery(Q("GWM"), 2, &db);
             return query.FirstSingleQuery();
         },
         scProject, kqqrt_mes, plain,
         "SELECT DISTINCT P_LOC_FILREG.INVID, P_LOC_LOCREG.SHORTNAME, P_LOC_FILREG.INVNAME, P_LOC_FILREG.INVZBEG, "
         "P_LOC_FILREG.INVZEND FROM P_LOC_LOCREG INNER JOIN P_LOC_FILREG ON (P_LOC_LOCREG.LOCID = P_LOC_FILREG.LOCID) "
         "AND (P_LOC_LOCREG.PRJ_ID = P_LOC_FILREG.PRJ_ID) WHERE (P_LOC_LOCREG.PRJ_ID = 'P00001') AND "
         "(P_LOC_FILREG.INVID LIKE '__________GWM___')  ORDER BY P_LOC_LOCREG.SHORTNAME, P_LOC_FILREG.INVNAME, "
         "P_LOC_FILREG.INVZBEG, P_LOC_FILREG.INVZEND"},
        {"measuring points of a type in the object register",
         [](TKClass_KQQuery& query, TPJO_Database& db) {
             // With 1 the type is looked up in LOCREG itself, so no join is needed. Although the
             // scope is the whole database, PRJ_ID is not selected, since a measuring point query
             // leads with INVID alone.
             query.InitInvTypeQuery(Q("BRG"), 1, &db);
             return query.FirstSingleQuery();
         },
         scDatabase, kqqrt_mes, plain,
         "SELECT DISTINCT P_LOC_LOCREG.INVID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE (P_LOC_LOCREG.INVID LIKE "
         "'__________BRG___')  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"objects created today",
         [](TKClass_KQQuery& query, TPJO_Database& db) {
             // The expected text holds a fixed day as eight digits, so this row passes only while
             // the clock that the query reads stands on that day.
             query.InitCreateLocNowQuery(db.KDO_GetPrjTabName(Q("LOC_LOCREG")));
             return query.FirstSingleQuery();
         },
         scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_LOCREG.PRJ_ID, P_LOC_LOCREG.LOCID, P_LOC_LOCREG.LONGNAME FROM P_LOC_LOCREG WHERE "
         "(P_LOC_LOCREG.PHYSFILE = '20240315')  ORDER BY P_LOC_LOCREG.LONGNAME"},
        {"a simple location query",
         [](TKClass_KQQuery& query, TPJO_Database&) {
             // Table and field are handed over with their full names, prefix included. No view
             // field or order results from this constructor, so the text ends after the condition
             // without an ORDER BY.
             query.InitSimpleLocQuery(Q("P_LOC_BRGGEN"), Q("P_LOC_BRGGEN.DEPTH"), Q("> 10"));
             return query.FirstSingleQuery();
         },
         scDatabase, kqqrt_loc, plain,
         "SELECT DISTINCT P_LOC_BRGGEN.PRJ_ID, P_LOC_BRGGEN.LOCID FROM P_LOC_BRGGEN WHERE (P_LOC_BRGGEN.DEPTH > 10)"},
        {"a layer-query run",
         [](TKClass_KQQuery& query, TPJO_Database&) {
             // Unlike the other constructors, this one yields a text in the form of a model query,
             // with aliases and without DISTINCT. The 5 ends up in the KLQ_ID condition, and
             // KLQLAYER stands for P_KLQ_LAYER rather than a P_LOC_ table.
             query.InitKLQQuery(5, true);
             return query.FirstSingleQuery();
         },
         scProject, kqqrt_loc, plain,
         "SELECT LOCREG.LOCID, LOCREG.LONGNAME FROM P_LOC_LOCREG  LOCREG, P_KLQ_LAYER  KLQLAYER  WHERE "
         "(LOCREG.PRJ_ID = 'P00001') AND (KLQLAYER.PRJ_ID = 'P00001') AND (LOCREG.LOCID = KLQLAYER.LOCID) AND "
         "((KLQLAYER.KLQ_ID = 5) AND (KLQLAYER.RES_ID <>0))  ORDER BY LOCREG.LONGNAME"},
        {"a customer project",
         [](TKClass_KQQuery& query, TPJO_Database& db) {
             // The third argument brings its own dot because it follows the table name directly.
             // The number is the sole condition: PRJ_ID is selected even in project scope, but the
             // project id itself does not enter the text.
             query.InitMIRTProjectQuery(4711, db.OneTableSetPrefix(), Q(".LONGNAME"));
             return query.FirstSingleQuery();
         },
         scProject, kqqrt_loc, plain,
         "SELECT P_MIRT_PRJLOC.PRJ_ID,P_MIRT_PRJLOC.LOCID,P_MIRT_PRJLOC.LONGNAME FROM P_MIRT_PRJLOC WHERE "
         "P_MIRT_PRJLOC.PNR = 4711"},
    };
    for (const TRow& row : rows) {
        // Adds the row's name to any failure message. All rows fail at the same few lines, so
        // without it the failing row could not be told.
        SCOPED_TRACE(row.Name);
        // Must come before Build, since several builders read the prefix from the database while
        // they set up the query.
        Apply(row.Settings);
        // A fresh query for each row keeps single queries, query type and bindings of one row out
        // of the next. FDb is the one object that the rows share.
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryResultType(row.ResultType);
        // Source of the placeholder values and of the ids in bound system queries. It is read as
        // project P00001, location 0012 and, taken whole, the measuring point.
        query->SetTemplateObjID(Q("P000010012BRG001"));
        TKClass_KQSingleQuery* single = row.Build(*query, *FDb);
        // The lines below dereference the pointer, so a null ends the entire test here and the
        // remaining rows do not run.
        ASSERT_NE(single, nullptr);
        if (!row.Expected) {
            try {
                Text(*single, row.Scope, row.ResultType, row.AsPreview, row.UseDistinct);
                // Reached just when Text returns instead of throwing. An exception of another
                // class is not caught below and leaves the test function as a failure.
                ADD_FAILURE() << "no error";
            } catch (const EKolvexError& e) {
                EXPECT_EQ(e.KDError(), row.Error);
            }
            continue;
        }
        EXPECT_EQ(Text(*single, row.Scope, row.ResultType, row.AsPreview, row.UseDistinct), Q(row.Expected));
    }
}

// Ids the program inserts go in as quoted values, whatever they hold.
TEST_F(KQSingleQueryTest, ObjectIdsEnterTheTextAsQuotedValues)
{
    Apply({});
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* model = ModelQuery(*query, kqsqt_DefaultJoin, {Q("LOCREG")}, {}, {});
    // The quote inside the id is doubled, so P0'001 becomes 'P0''001' and stays one SQL value.
    EXPECT_EQ(model->GetProjektSQL(*FDb, Q("P0'001"), kqqrt_loc, false, true, true),
              Q("SELECT LOCREG.LOCID FROM P_LOC_LOCREG  LOCREG  WHERE (LOCREG.PRJ_ID = 'P0''001')  ORDER BY "
                "LOCREG.LOCID"));
    // The quote counts as one of the six project characters: P0'001 is the project, 0012 the
    // location.
    query->SetTemplateObjID(Q("P0'0010012BRG001"));
    TKClass_KQSingleQuery* alternative = AlternativeQuery(*query, "SELECT A FROM B WHERE I = '$INVID$' OR P = '$PRJID$'");
    // The project argument is P00001, yet $PRJID$ yields P0''001, which proves that the
    // placeholder is filled from the template object id. The outer quotes belong to the typed SQL,
    // so only the quote inside the value is doubled.
    EXPECT_EQ(alternative->GetProjektSQL(*FDb, Q("P00001"), kqqrt_loc, false, true, true),
              Q("SELECT A FROM B WHERE I = 'P0''0010012BRG001' OR P = 'P0''001'"));
    query->SetQueryType(kqkqt_SysExecute);
    query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(kqqn_Mespoint);
    query->InitLocTypeQuery(QString(), Q("P"));
    // The query already holds the model and the alternative query, and InitLocTypeQuery adds to
    // them, so the template is the third one, at index 2.
    TKClass_KQSingleQuery* bound = ObjectAs<TKClass_KQSingleQuery>(query->GetQueries()->GetSingleQueries()->SingleQuery(2));
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(bound->GetDatabaseSQL(*FDb, kqqrt_loc, false, true, true)
                    .contains(Q("(P_LOC_LOCREG.INVID = 'P0''0010012BRG001')")));
}

// "$LOCID$" is a number: characters 7 to 10 of the template object id, or 0.
TEST_F(KQSingleQueryTest, TheLocationNumberOfAPlaceholderIsZeroUnlessItIsDigits)
{
    Apply({});
    // Leading zeros go, so 0012 gives 12 and 0100 gives 100. Fewer than four characters are
    // accepted: P0000112 leaves "12" after the project and gives 12. AB12, or "1 2" with its
    // blank, is not a number and gives 0, as does an id that ends with the project.
    const struct {
        const char* ObjectID;
        const char* Expected;
    } cases[] = {
        {"P000010012BRG001", "12"}, {"P00001", "0"}, {"P0000", "0"}, {"P00001AB12", "0"},
        {"P000010100", "100"},     {"P0000112", "12"}, {"P000011 2", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ObjectID);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetTemplateObjID(Q(c.ObjectID));
        TKClass_KQSingleQuery* single = AlternativeQuery(*query, "SELECT $LOCID$");
        EXPECT_EQ(single->GetDatabaseSQL(*FDb, kqqrt_loc, false, true, true), Q("SELECT ") + Q(c.Expected));
    }
    // A frame query of a graphic belongs to no object query: its text stays.
    TKOwned<TKClass_KQSingleQuery> frame = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    // Created as a root, this single query has no object query above it from which a template
    // object id could come.
    frame->SetQueryType(kqsqt_UserSQL);
    frame->GetUserSQL()->SetSQL(Q("SELECT $LOCID$"));
    EXPECT_TRUE(frame->IsInGraphic());
    EXPECT_EQ(frame->GetDatabaseSQL(*FDb, kqqrt_loc, false, true, true), Q("SELECT $LOCID$"));
    // Neither does a template there give a text.
    frame->SetQueryType(kqsqt_UserTemplate);
    // QString() equals any empty string in Qt, so the check accepts a null as well as an empty
    // result.
    EXPECT_EQ(frame->GetDatabaseSQL(*FDb, kqqrt_loc, false, true, true), QString());
}

TEST_F(KQSingleQueryTest, ATemplateBoundToALocationNeedsANumber)
{
    Apply({});
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryType(kqkqt_SysExecute);
    query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(kqqn_Location);
    // The location part is AB12. A $LOCID$ placeholder in typed SQL would turn this into 0, but a
    // bound template throws instead of selecting objects by a number that the id does not contain.
    query->SetTemplateObjID(Q("P00001AB12???000"));
    query->InitLocTypeQuery(QString(), Q("P"));
    EXPECT_THROW(query->FirstSingleQuery()->GetDatabaseSQL(*FDb, kqqrt_loc, false, true, true), EConvertError);
    // The preview shows the placeholder.
    EXPECT_TRUE(query->FirstSingleQuery()->GetDatabaseSQL(*FDb, kqqrt_loc, true, true, true)
                    .contains(Q("(P_LOC_LOCREG.PRJ_ID = '$PRJID') AND (P_LOC_LOCREG.LOCID = $LOCID)")));
}

TEST_F(KQSingleQueryTest, DuplicatesAreCheckedUnlessTheTextIsDistinctOrADefaultJoin)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = query->AddSingleQuery();
    // The word DISTINCT counts for templates only: typed SQL is checked in spite of it. It is
    // found in any case but as a whole word, so "distinct A" switches the check off and
    // "DISTINCTA" does not.
    const struct {
        TKQ_SingleQueryType Type;
        const char* SQL;
        bool Expected;
    } cases[] = {
        {kqsqt_DefaultJoin, "SELECT A", false},          {kqsqt_UserJoin, "SELECT A", true},
        {kqsqt_UserSQL, "SELECT DISTINCT A", true},      {kqsqt_UserTemplate, "SELECT A", true},
        {kqsqt_UserTemplate, "SELECT distinct A", false}, {kqsqt_UserTemplate, "SELECT DISTINCTA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SQL);
        single->SetQueryType(c.Type);
        EXPECT_EQ(single->MustCheckDuplicateInsert(Q(c.SQL)), c.Expected);
    }
    // Several single queries always check; without an object query nothing is checked.
    query->AddSingleQuery();
    single->SetQueryType(kqsqt_DefaultJoin);
    EXPECT_TRUE(single->MustCheckDuplicateInsert(Q("SELECT A")));
    TKOwned<TKClass_KQSingleQuery> frame = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    frame->SetQueryType(kqsqt_UserJoin);
    EXPECT_FALSE(frame->MustCheckDuplicateInsert(Q("SELECT A")));
    // Counts the id fields that come before the displayed ones: PRJ_ID and LOCID for locations in
    // the whole database, LOCID alone within one project, and INVID alone for measuring points.
    EXPECT_EQ(single->GetVisualStartField(true, kqqrt_loc), 2);
    EXPECT_EQ(single->GetVisualStartField(false, kqqrt_loc), 1);
    EXPECT_EQ(single->GetVisualStartField(true, kqqrt_mes), 1);
}

TEST_F(KQSingleQueryTest, TemplatePartsForPlugInsAndTheProjectIdOfTheTypedSQL)
{
    Apply({"P", "OWN.", true});
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->InitLocTypeQuery(Q("BH"), Q("P"));
    TKClass_KQSingleQuery* single = query->FirstSingleQuery();
    // Switched off for the database, this order must be missing from the ORDER BY line, which
    // keeps just the LONGNAME that the constructor added.
    single->GetOrders()->AddOrder(Q("P_LOC_LOCREG.SHORTNAME"))->SetUseDB(false);
    TStringList lines;
    single->GetTemplateSQLParams(*FDb, lines);
    EXPECT_EQ(lines.ToQStringList(),
              (QStringList{Q("SELECT=OWN.P_LOC_LOCREG.*"), Q("FROM=OWN.P_LOC_LOCREG"),
                           Q("WHERE=(OWN.P_LOC_LOCREG.LOCTYPE = 'BH')"), Q("ORDER BY=OWN.P_LOC_LOCREG.LONGNAME")}));
    // The same four parts as one text under a [Query] heading, each line closed by CR LF, the last
    // one too.
    EXPECT_EQ(query->LastSQueryPluginParams(*FDb),
              Q("[Query]\r\nSELECT=OWN.P_LOC_LOCREG.*\r\nFROM=OWN.P_LOC_LOCREG\r\nWHERE=(OWN.P_LOC_LOCREG.LOCTYPE = "
                "'BH')\r\nORDER BY=OWN.P_LOC_LOCREG.LONGNAME\r\n"));
    EXPECT_TRUE(query->LastSQuerySysTemplate());
    // Other kinds give no lines.
    single->SetQueryType(kqsqt_UserJoin);
    // Emptied first, so that a count of 0 shows that the call added nothing.
    lines.Clear();
    single->GetTemplateSQLParams(*FDb, lines);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_FALSE(query->LastSQuerySysTemplate());

    single->SetQueryType(kqsqt_UserSQL);
    single->GetUserSQL()->SetSQL(Q("SELECT A FROM B WHERE P = 'P00001' OR Q = 'p00001' OR R = 'P000011'"));
    // Replaces the id only where the whole value matches in the same case: 'p00001' differs in
    // case and 'P000011' merely begins with the old id, so both stay.
    query->ChangeQueryPrjID(Q("P00001"), Q("P00002"));
    EXPECT_EQ(single->GetUserSQL()->SQL(), Q("SELECT A FROM B WHERE P = 'P00002' OR Q = 'p00001' OR R = 'P000011'"));
}

TEST_F(KQSingleQueryTest, DefaultFieldsNamesParametersAndTree)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* first = query->AddSingleQuery();
    TKClass_KQSingleQuery* second = query->AddSingleQuery();
    EXPECT_EQ(first->QueryName(), GetResMessage(1955));
    // The first query already bears the default name, so the step after a user's add appends "
    // (1)" to keep the names apart.
    second->AfterUserAddCollectionItem();
    EXPECT_EQ(second->QueryName(), GetResMessage(1955) + Q(" (1)"));
    // With an empty name the class name falls back to the general "Sub-query".
    first->SetQueryName(QString());
    EXPECT_EQ(first->UserClassName(), Q("Sub-query"));
    EXPECT_EQ(first->ClassImageIndex(), 90);
    EXPECT_EQ(first->HelpClassID(), 6975);
    EXPECT_EQ(first->ClassChangeMsg(), 303);

    // Two different table names are used so that a call writing into the wrong set of fields would
    // show. The object id field has no column of its own and receives INVID.
    first->SetDefaultTemplateFieldsToTable(Q("T"), templateFields_Dest);
    first->SetDefaultTemplateFieldsToTable(Q("W"), templateFields_Where);
    const TKClass_KQTemplateDestFields* dest = first->GetTemplateDef()->GetTemplateDestFields();
    EXPECT_EQ((QStringList{dest->DestPRJIDField(), dest->DestLOCIDField(), dest->DestINVIDField(),
                           dest->DestXCOORDField(), dest->DestYCOORDField(), dest->DestOIDField()}),
              (QStringList{Q("T.PRJ_ID"), Q("T.LOCID"), Q("T.INVID"), Q("T.XCOORD"), Q("T.YCOORD"), Q("T.INVID")}));
    const TKClass_KQTemplateWhereFields* where = first->GetTemplateDef()->GetTemplateWhereFields();
    EXPECT_EQ((QStringList{where->WherePRJIDField(), where->WhereLOCIDField(), where->WhereINVIDField()}),
              (QStringList{Q("W.PRJ_ID"), Q("W.LOCID"), Q("W.INVID")}));

    // A missing value asks the parameter dialog, which no one shows here: Cancel. The last
    // values with tsqps_LastValue need no dialog.
    TKClass_KQAnd* parameter = first->GetWhere()->AddOr()->AddAnd(Q("T.NAME"), Q("= :?"));
    parameter->SetDefaultValue(Q("Sand"));
    parameter->SetLastParamValue(Q("Clay"));
    parameter->SetLastOperator(Q("<>"));
    // With no source allowed, neither the default "Sand" nor the last value "Clay" is taken
    // silently: the call reports false and the final condition stays empty.
    EXPECT_FALSE(first->ParamsNeeded(0, FDatabase));
    EXPECT_EQ(parameter->FinalCondition, QString());
    first->GetWhere()->ClearParams();
    // The stored operator replaces the one in the condition: "= :?" with "<>" and Clay becomes
    // <>'Clay'.
    EXPECT_TRUE(first->ParamsNeeded(KQParamsSourceBit(tsqps_LastValue), FDatabase));
    EXPECT_EQ(parameter->FinalCondition, Q("<>'Clay'"));

    // Copies take the binding of a template along.
    first->ParentTemplateObjID = Q("P000010001???000");
    first->ParentNodeType = kqqn_Location;
    first->RecCnt = 7;
    TKOwned<TK_Kolvex> copy = first->CreateCopy();
    // Points into the object that copy owns, so it is valid only as long as copy is.
    const auto* copied = ObjectAs<TKClass_KQSingleQuery>(copy.get());
    EXPECT_EQ(copied->ParentTemplateObjID, Q("P000010001???000"));
    EXPECT_EQ(copied->ParentNodeType, kqqn_Location);
    EXPECT_EQ(copied->RecCnt, 7);

}

TEST_F(KQSingleQueryTest, TreeChildrenFollowKindPlaceAndTheQueryBuilder)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = query->AddSingleQuery();
    // Gives the query a name of its own, which ChildCaptions then meets as the parent name in the
    // recorded calls.
    single->SetQueryName(Q("Tree"));
    const QStringList all{Q("Tables"), Q("Configuration"), Q("Condition"), Q("View fields"), Q("Sorting fields"),
                          Q("Result fields (ArcGIS / Export)")};
    EXPECT_EQ(ChildCaptions(*single), all);
    single->SetQueryType(kqsqt_UserSQL);
    EXPECT_EQ(ChildCaptions(*single), (QStringList{Q("Tables"), Q("Alternative SQL-Command")}));
    // Stays set for the following checks. It hides the nodes for tables and typed SQL, so an
    // alternative query keeps only its view fields, and a default join loses Tables and
    // Configuration.
    single->KOMBuildMethod = true;
    EXPECT_EQ(ChildCaptions(*single), QStringList{Q("View fields")});
    single->SetQueryType(kqsqt_DefaultJoin);
    EXPECT_EQ(ChildCaptions(*single),
              (QStringList{Q("Condition"), Q("View fields"), Q("Sorting fields"), Q("Result fields (ArcGIS / Export)")}));
    // In a graphic no displayed fields and no result fields.
    TKOwned<TKClass_KQSingleQuery> frame = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    frame->SetQueryName(Q("Tree"));
    EXPECT_EQ(ChildCaptions(*frame), (QStringList{Q("Tables"), Q("Configuration"), Q("Condition"), Q("Sorting fields")}));
}

} // namespace
} // namespace TK_KQSingleQuery_test
