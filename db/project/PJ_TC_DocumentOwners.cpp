// The owners of the document tree of the object manager: which nodes may hold documents, the
// linked owners below a node and every possible owner below it, with names and read-only marks.
#include "db/project/PJ_TC.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC_MesShared.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObjects.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <map>

using namespace Qt::StringLiterals;

namespace PJ_TC_DocumentOwners_impl {
namespace {

// The parts of an INVID: project (6), object number (4), type (3), number (3).
struct TSplitINVID {
    QString PrjID;
    qint32 LocID = 0;
    QString Type;
    qint32 Number = 0;
};

// Example: "ABC1230007GWM001" gives project ABC123, object 7, type GWM and number 1. Text after
// the sixteenth character is ignored. On false, Parts may be partly filled and must not be used.
bool splitINVID(const QString& INVID, TSplitINVID& Parts)
{
    if (INVID.size() < 16)
        return false;
    // toInt returns 0 on failure, and 0 is a meaningful Number to the caller, so success has to be
    // kept apart from the value.
    bool locOk = false;
    bool numberOk = false;
    Parts.PrjID = INVID.left(6);
    Parts.LocID = INVID.mid(6, 4).toInt(&locOk);
    Parts.Type = INVID.mid(10, 3);
    Parts.Number = INVID.mid(13, 3).toInt(&numberOk);
    return locOk && numberOk;
}

// 1 for a filter register type, 2 for samples, 0 for others, from the table that holds the
// measuring-point type.
qint32 registerType(const IKolvexObjectTypeDefinitions& Definitions, const QString& InvType)
{
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    // A missing structure list ends the loop at once and gives 0. A table that matches the
    // measuring-point type but has another table type does not end the search; a later one can
    // still decide.
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || structure->Description()->GetInvTypeDesc().compare(InvType, Qt::CaseInsensitive) != 0)
            continue;
        const qint32 type = structure->Description()->Tab_Type();
        if (type == TKClass_ObjectTypeDefinitions::TypeSamples)
            return 2;
        if (type == 6 || type == 8 || type == 29 || type == 31)
            return 1;
    }
    return 0;
}

// The database's object types include document description types.
bool hasADCTypes(const IKolvexObjectTypeDefinitions* Definitions)
{
    // Null definitions count as having none. OptDocumentDescription is a bit position, not a mask,
    // hence the shift.
    for (qsizetype i = 0; Definitions && i < Definitions->ObjectTypeCount(); ++i)
        if ((Definitions->ObjectTypeEntry(i).Options >> TKClass_ObjectType::OptDocumentDescription) & 1u)
            return true;
    return false;
}

// Reads the lowest bit of the option number: "3" is read-only, "2" is not. Text that is not a
// number counts as not read-only.
bool optReadOnly(const QString& OptParam)
{
    qint32 options = 0;
    return TryTextToInt32(OptParam.trimmed(), options) && (options & 0x1);
}

} // namespace
} // namespace PJ_TC_DocumentOwners_impl

// Documents are allowed where the archive can be used, the node's bit is set in ObjectNodes and
// the database's own object types include a document description.
bool TPJO_Database::DOCUMENTS_AllowOnNode(TADCObjectNode Node) const
{
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    // defs is followed only after DOCUMENTS_CanUse has returned true; the order of the conditions
    // protects against a null pointer and has to stay.
    return DOCUMENTS_CanUse() && (defs->ObjectNodes & ADCObjectNodeBit(Node)) &&
           PJ_TC_DocumentOwners_impl::hasADCTypes(FDatabaseOTD.get());
}

// Wider than DOCUMENTS_AllowOnNode: it also accepts a database without document description types
// of its own, provided the general definitions have one.
bool TPJO_Database::DOCUMENTS_OfferManagerOnNode(TADCObjectNode Node) const
{
    if (DOCUMENTS_AllowOnNode(Node))
        return true;
    const TADCObjectTypeDefs* defs = DOCUMENTS_GetObjectTypeDefs();
    return DOCUMENTS_CanUse() && (defs->ObjectNodes & ADCObjectNodeBit(Node)) &&
           PJ_TC_DocumentOwners_impl::hasADCTypes(KolvexObjectTypeDefinitions());
}

// Being allowed is not enough here; the object manager must also be set to show details.
bool TPJO_Database::DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode Node) const
{
    return DetailsInObjectManager() && DOCUMENTS_AllowOnNode(Node);
}

// Answers for the database as a whole, so no node bit is tested.
bool TPJO_Database::DOCUMENTS_CheckDocumentRefresh() const
{
    return DOCUMENTS_CanUse() && PJ_TC_DocumentOwners_impl::hasADCTypes(FDatabaseOTD.get()) &&
           DetailsInObjectManager();
}

// Lists the owners one level below that have linked documents, one entry per owner. The link rows
// supply the keys; names and read-only marks come from the project list or the registers. Result
// is emptied first and stays empty for levels other than these three.
void TPJO_Database::DOCUMENTS_GetChildADCList(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID,
                                              bool ParentReadOnly, std::vector<TADCLinkInfo>& Result)
{
    using namespace PJ_TC_DocumentOwners_impl;
    Result.clear();
    TStringList links;
    DOCUMENTS_GetChildADCLinks(Level, PRJID, LOCID, links);
    if (links.IsEmpty())
        return;
    links.Sort();
    if (Level == AdcTet_Database) {
        TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        PRJMAN_ReadProjectList(*projects, true, false);
        // Read-only passes downwards: a read-only parent, or a node kind that may not hold
        // documents, marks all entries of this call, whatever their own marks say.
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Project) || ParentReadOnly;
        TStringList seen;
        for (qsizetype i = 0; i < links.Count(); ++i) {
            const QString prjID = links.Strings(i).left(6);
            // Each project appears once, however many of its links are in the list.
            if (prjID.isEmpty() || seen.IndexOf(prjID) >= 0)
                continue;
            seen.Add(prjID);
            const TKClass_ProjectParams* params = projects->FindProjectParams(prjID);
            TADCLinkInfo info;
            info.LI_PRJID = prjID;
            info.LI_INVID = u"PROJECT"_s;
            // A project that is missing from the project list still gets an entry, with its id as
            // its name.
            info.LI_NAME = params && !params->PrjName().isEmpty() ? params->PrjName() : prjID;
            info.LI_READONLY = nodeReadOnly || (params && params->IsReadOnly());
            Result.push_back(info);
        }
    } else if (Level == AdcTet_Project) {
        // One key per object: the object's own INVID when it holds documents itself, else a
        // key of the object built from a point below it.
        std::map<qint32, QString> objects;
        for (qsizetype i = 0; i < links.Count(); ++i) {
            TSplitINVID parts;
            // Keys that are too short or have no digits in the number positions are left out.
            if (!splitINVID(links.Strings(i), parts))
                continue;
            if (parts.Number == 0) {
                objects[parts.LocID] = links.Strings(i);
            } else if (!objects.count(parts.LocID)) {
                QString number;
                IntToStrZeroPad(parts.LocID, 4, number);
                objects[parts.LocID] = parts.PrjID + number + u"???000"_s;
            }
        }
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Location) || ParentReadOnly;
        // The WHERE below is joined on without a blank, so the table name must come with its own
        // trailing separator. The other statements built with KDO_GetPrjSQLTabName rely on the
        // same.
        const QString locReg = KDO_GetPrjSQLTabName(u"LOC_LOCREG"_s);
        // The map is sorted by object number, so the entries come out in ascending order.
        for (const auto& [locID, key] : objects) {
            const QList<QStringList> rows =
                ReadBoundRows(u"SELECT INVID,LONGNAME,OPT_PARAM FROM "_s + locReg + u"WHERE (PRJ_ID = "_s + Param(0) +
                                  u") AND (LOCID = "_s + QString::number(locID) + u')',
                              {PRJID}, 3);
            TADCLinkInfo info;
            info.LI_PRJID = PRJID;
            // Without a register row the key found above stands in, possibly with its question
            // marks, and the plain object number serves as the name.
            if (rows.isEmpty()) {
                info.LI_INVID = key;
                info.LI_NAME = QString::number(locID);
                info.LI_READONLY = nodeReadOnly;
            } else {
                // The INVID of the register replaces the key, so a key built with question marks
                // does not reach the caller when the object is registered.
                info.LI_INVID = rows.first().value(0).trimmed();
                info.LI_NAME = rows.first().value(1).trimmed();
                info.LI_READONLY = nodeReadOnly || optReadOnly(rows.first().value(2));
            }
            Result.push_back(info);
        }
    } else if (Level == AdcTet_Location) {
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Measurementpoint) || ParentReadOnly;
        for (qsizetype i = 0; i < links.Count(); ++i) {
            const QString invID = links.Strings(i);
            // The three characters of the measuring-point type decide where the name is looked up.
            // Without database definitions the kind is 0 and LOC_LOCREG is asked.
            const qint32 kind = FDatabaseOTD ? registerType(*FDatabaseOTD, invID.mid(10, 3)) : 0;
            const QString table = kind == 1 ? u"LOC_FILREG"_s : kind == 2 ? u"LOC_PRBREG"_s : u"LOC_LOCREG"_s;
            // The name column changes with the table: LONGNAME in LOC_LOCREG, INVNAME in the other
            // two. Table and column must be chosen from the same kind.
            const QString field = kind == 0 ? u"LONGNAME"_s : u"INVNAME"_s;
            const QList<QStringList> rows = ReadBoundRows(
                u"SELECT "_s + field + u" FROM "_s + KDO_GetPrjSQLTabName(table) + u"WHERE INVID = "_s + Param(0),
                {invID}, 1);
            TADCLinkInfo info;
            info.LI_PRJID = PRJID;
            info.LI_INVID = invID;
            const QString name = rows.isEmpty() ? QString() : rows.first().value(0).trimmed();
            info.LI_NAME = name.isEmpty() ? invID : name;
            // No mark of the point itself is read, so the value is the same for all points of the
            // object.
            info.LI_READONLY = nodeReadOnly;
            Result.push_back(info);
        }
    }
}

// Builds the same kind of entries as DOCUMENTS_GetChildADCList, but from the project list and the
// registers instead of the link rows. Owners that hold no document yet appear too.
void TPJO_Database::DOCUMENTS_GetCompleteADCList(TADC_TreeEntryType Level, const QString& PRJID, qint32 LOCID,
                                                 bool ParentReadOnly, std::vector<TADCLinkInfo>& Result)
{
    Result.clear();
    if (Level == AdcTet_Database) {
        TKOwned<TKClass_ProjectList> projects = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        PRJMAN_ReadProjectList(*projects, true, false);
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Project) || ParentReadOnly;
        for (qsizetype i = 0; i < projects->Count(); ++i) {
            const TKClass_ProjectParams* params = projects->ProjectParams(i);
            if (!params)
                continue;
            TADCLinkInfo info;
            info.LI_PRJID = params->PrjID();
            info.LI_INVID = u"PROJECT"_s;
            info.LI_NAME = params->PrjName().isEmpty() ? params->PrjID() : params->PrjName();
            info.LI_READONLY = nodeReadOnly || params->IsReadOnly();
            Result.push_back(info);
        }
    } else if (Level == AdcTet_Project) {
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Location) || ParentReadOnly;
        const QList<QStringList> rows =
            ReadBoundRows(u"SELECT INVID,LONGNAME,OPT_PARAM FROM "_s + KDO_GetPrjSQLTabName(u"LOC_LOCREG"_s) +
                              u"WHERE (PRJ_ID = "_s + Param(0) + u") ORDER BY LOCID"_s,
                          {PRJID}, 3);
        for (const QStringList& row : rows) {
            TADCLinkInfo info;
            info.LI_PRJID = PRJID;
            info.LI_INVID = row.value(0).trimmed();
            const QString name = row.value(1).trimmed();
            info.LI_NAME = name.isEmpty() ? info.LI_INVID : name;
            info.LI_READONLY = nodeReadOnly || PJ_TC_DocumentOwners_impl::optReadOnly(row.value(2));
            Result.push_back(info);
        }
    } else if (Level == AdcTet_Location) {
        const bool nodeReadOnly = !DOCUMENTS_AllowOnNode(adcn_Measurementpoint) || ParentReadOnly;
        QString objectID;
        // Keys carry the object number with four digits: 7 becomes "0007", and the prefix is for
        // example "ABC1230007".
        IntToStrZeroPad(LOCID, 4, objectID);
        // Samples come before filters; the sorting by INVID holds within each register, not across
        // both.
        for (const QString& registerTable : {u"LOC_PRBREG"_s, u"LOC_FILREG"_s}) {
            QString pattern;
            // The call also fills pattern, the value bound to Param(0), so it must be finished
            // before the rows are read.
            const QString like =
                MesLikeObjectCondition(u"INVID"_s, PRJID + objectID, Param(0), SingleJoker(), MultiJoker(), pattern);
            const QList<QStringList> rows = ReadBoundRows(u"SELECT INVID,INVNAME FROM "_s +
                                                              KDO_GetPrjSQLTabName(registerTable) + u"WHERE ("_s +
                                                              like + u") ORDER BY INVID"_s,
                                                          {pattern}, 2);
            for (const QStringList& row : rows) {
                TADCLinkInfo info;
                info.LI_PRJID = PRJID;
                info.LI_INVID = row.value(0).trimmed();
                const QString name = row.value(1).trimmed();
                info.LI_NAME = name.isEmpty() ? info.LI_INVID : name;
                info.LI_READONLY = nodeReadOnly;
                Result.push_back(info);
            }
        }
    }
}
