/*
 * Decides which customer commands a tree node offers. KOMCustomerMethodOffered joins two tests:
 * conditionHolds, which looks at the configuration switch, the node kind and the database state
 * for each command, and the node's own list of hidden methods. Whatever is absent, be it the
 * configuration, a matching node type or an open database, leads to a refusal and not to an error.
 * A new command needs an entry in IsKOMCustomerMethod and, if a node is to offer it, a case in
 * conditionHolds.
 */
#include "manager/nodes/TKOMCustomerMethods.h"

#include "config/TK_KolvexConfig.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMSY_System.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexMethods.h"

namespace TKOMCustomerMethods_impl {
namespace {

// Null without a program configuration; conditionHolds then treats each switch as off.
const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

bool isObjectOrQueryNode(const TKOM_Elementar& Node)
{
    const TKOMNodeKind kind = Node.GetKOMNodeKind();
    return kind == komnk_Object || kind == komnk_ObjectQuery;
}

// An open database that keeps its projects in one table set, on its own node.
TPJO_Database* openDatabaseOfNode(TKOM_Elementar& Node)
{
    // The cast gives null for other node types, so the callers can pass whatever node they were
    // handed.
    auto* databaseNode = ObjectAs<TKOMDB_Database>(&Node);
    TPJO_Database* database = databaseNode ? databaseNode->GetPPJO_Database() : nullptr;
    return database && database->IsOpen() && database->OneTableSet() ? database : nullptr;
}

// Reads the parameters as "name=value" lines. The first line with the name decides, and later
// duplicates are not looked at. " dosvgeothermie = 1" gives true, since case and outer blanks do
// not count, while the values "01" and "true" give false.
bool geothermalDatabase(const TPJO_Database& Database)
{
    const TStringList& params = Database.ConfigParams();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        const QString& line = params.Strings(i);
        const qsizetype equal = line.indexOf(u'=');
        // An index of -1 means no equals sign and 0 an empty name; both lines are skipped.
        if (equal > 0 && line.left(equal).trimmed().compare(QStringLiteral("DOSVGEOTHERMIE"), Qt::CaseInsensitive) == 0)
            return line.mid(equal + 1).trimmed() == QStringLiteral("1");
    }
    return false;
}

// A customer project query whose option value is 0.
bool mirtProjectQuery(TKOM_Elementar& Node)
{
    auto* query = ObjectAs<TKOMDB_ObjectQuery>(&Node);
    return query && query->ThePrjDefObj && query->ThePrjDefObj->IsMIRTProjektQuery() && query->ThePrjDefObj->Obj_Opt == 0;
}

// Looks for a running window of the method other than Self. With Self null each window of that
// method counts. Without a method list it answers false, so callers that need the list test for it
// themselves.
bool otherWindowOpen(TMethodIdent Ident, const TKolvexMethodForm* Self)
{
    const TKolvexMethods* methods = KOMRunningMethods();
    if (!methods)
        return false;
    for (TKolvexMethodForm* form : methods->RunningMethods()) {
        if (form->MIdent == Ident && form != Self)
            return true;
    }
    return false;
}

// The command's own condition: switch, node kind and database state, without the rights that
// hide methods.
bool conditionHolds(TMethodIdent Ident, TKOM_Elementar& Node, const TKolvexMethodForm* Self,
                    const TKClass_KolvexConfigSpecialFunctions* Functions)
{
    // Takes the switch as a pointer to a member function, which keeps the null check for the
    // configuration in one place.
    const auto on = [Functions](bool (TKClass_KolvexConfigSpecialFunctions::*Switch)() const) {
        return Functions && (Functions->*Switch)();
    };
    switch (Ident) {
    case CWT_VOSK_ImportExtData:
        // Besides the switch, the node must list the command among its user methods; the import
        // and archive commands further down do without that test.
        return isObjectOrQueryNode(Node) &&
               (on(&TKClass_KolvexConfigSpecialFunctions::NetworkVOSK) ||
                on(&TKClass_KolvexConfigSpecialFunctions::NetworkWTHXVN)) &&
               Node.IsUserMethod(Ident);
    case CWT_VOSK_MoveToArchiv:
        return isObjectOrQueryNode(Node) && on(&TKClass_KolvexConfigSpecialFunctions::NetworkVOSK) &&
               Node.IsUserMethod(Ident);
    case CWT_GRASK_ImportExtData:
        return isObjectOrQueryNode(Node) &&
               on(&TKClass_KolvexConfigSpecialFunctions::GetShowMethod_VRIMDULPImportExtData);
    case CWT_QZ_ImportToArchive:
        return isObjectOrQueryNode(Node) && on(&TKClass_KolvexConfigSpecialFunctions::NetworkQZ);
    case CWT_GRASK_Sep3Convert:
        // Narrower than the commands above: a query node qualifies, a single object does not.
        return Node.GetKOMNodeKind() == komnk_ObjectQuery && on(&TKClass_KolvexConfigSpecialFunctions::NetworkDULP);
    case CWT_PRADIMPEXT: {
        const TPJO_Database* database = openDatabaseOfNode(Node);
        return database && on(&TKClass_KolvexConfigSpecialFunctions::NetworkDOSVB) && database->CanAddLoc() &&
               database->LocCreatePRAD() && database->RegGetShowProjectList();
    }
    case CWT_VOSKDict:
        // Changing the dictionaries needs the right to edit the system as well; the staff and
        // address commands below ask for the switch alone.
        return ObjectAs<TKOMSY_Dictionaries>(&Node) && KOMSY_SystemEdit() &&
               (on(&TKClass_KolvexConfigSpecialFunctions::NetworkVOSK) ||
                on(&TKClass_KolvexConfigSpecialFunctions::NetworkWTHXVN));
    case CWT_VOSKMitarb:
    case CWT_VOSKAdressen:
        return ObjectAs<TKOMSY_Dictionaries>(&Node) && on(&TKClass_KolvexConfigSpecialFunctions::NetworkVOSK);
    case CWT_ProjectCreateMIRT: {
        const TPJO_Database* database = openDatabaseOfNode(Node);
        return database && database->MIRTProjectManager();
    }
    case CWT_ProjectBuildMIRT:
        // A second build window is refused, but the window that asks does not block itself.
        return mirtProjectQuery(Node) && KOMRunningMethods() && !otherWindowOpen(CWT_ProjectBuildMIRT, Self);
    case CWT_ProjectDeleteMIRT:
        // Looks for windows of the build command on purpose, not of the delete command: nothing
        // may be deleted while a build window is open, whoever asks, hence the null.
        return mirtProjectQuery(Node) && KOMRunningMethods() && !otherWindowOpen(CWT_ProjectBuildMIRT, nullptr);
    case CWT_DOSV_Geothermie: {
        const TPJO_Database* database = openDatabaseOfNode(Node);
        // Depends on a parameter of the database and on no switch.
        return database && geothermalDatabase(*database);
    }
    case CWT_MulpaImportWst: {
        const TPJO_Database* database = openDatabaseOfNode(Node);
        if (!database || !on(&TKClass_KolvexConfigSpecialFunctions::NetworkMulpa) || database->IsReadOnly() ||
            !database->AllowDatTypMan())
            return false;
        // The import is bound to two database names, compared without regard to case: "GeoTest"
        // passes, "GEO2" does not.
        const QString upper = database->DatabaseName().toUpper();
        return upper == QStringLiteral("GEO") || upper == QStringLiteral("GEOTEST");
    }
    default:
        return false;
    }
}

} // namespace
} // namespace TKOMCustomerMethods_impl

// Answers for the command alone, without a node. CWT_PRADAdd is listed here but has no case in
// conditionHolds, so it counts as a customer command that no node offers.
bool IsKOMCustomerMethod(TMethodIdent Ident)
{
    switch (Ident) {
    case CWT_VOSK_ImportExtData:
    case CWT_VOSK_MoveToArchiv:
    case CWT_GRASK_ImportExtData:
    case CWT_QZ_ImportToArchive:
    case CWT_GRASK_Sep3Convert:
    case CWT_PRADIMPEXT:
    case CWT_PRADAdd:
    case CWT_VOSKDict:
    case CWT_VOSKAdressen:
    case CWT_VOSKMitarb:
    case CWT_ProjectCreateMIRT:
    case CWT_ProjectBuildMIRT:
    case CWT_ProjectDeleteMIRT:
    case CWT_DOSV_Geothermie:
    case CWT_MulpaImportWst:
        return true;
    default:
        return false;
    }
}

bool KOMCustomerMethodOffered(TMethodIdent Ident, TKOM_Elementar& Node, const TKolvexMethodForm* Self)
{
    using namespace TKOMCustomerMethods_impl;
    // The switches are fetched anew for each question, and the hidden methods are asked last, once
    // the command's own condition holds.
    return conditionHolds(Ident, Node, Self, specialFunctions()) && !Node.IsHiddenMethod(Ident);
}
