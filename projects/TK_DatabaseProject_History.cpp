// Change history and inventory lists: every inserted or changed record of a table with a
// history table is copied, with time stamp and owner, into "HIS_" + descriptor when an object
// is saved; the objects, samples or filters of the database are listed for linking.
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_History_impl {

// Writes history rows for changed records and builds the inventory lists.
// OBJECT_CheckHistoryUpdate pairs saved tables with their structures and inserts one row, in the
// history layout, for each record flagged as inserted or updated, so it has to run while these
// flags are still set. The columns named here are filled by position and must match the start of
// the history field definitions; the columns from kHisFixedFields on are matched by name.
// OBJECT_GetInvList is independent of this and turns one query into display lines.
enum : qint32 {
    kHisID = 0,
    kHisDate = 1,
    kHisTime = 2,
    kHisOwner = 3,
    kHisProject = 4,
    kHisObject = 5,
    kHisZero = 6,
    kHisFixedFields = 7,
};

} // namespace TK_DatabaseProject_History_impl

using namespace TK_DatabaseProject_History_impl;

// Replaces the first "LOC_" wherever it stands and in any case, so "LOC_PRBREG" becomes
// "HIS_PRBREG". A name without it comes back unchanged.
QString TKClass_DatabaseProject::HistoryTableName(const QString& TableName)
{
    QString name = TableName;
    const qsizetype at = name.indexOf(u"LOC_"_s, 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, 4, u"HIS_"_s);
    return name;
}

void TKClass_DatabaseProject::OBJECT_CheckHistoryUpdate(qint32 LocID, const QString& PathRoot,
                                                        const QList<const TKClass_Table*>& HistoryTabs,
                                                        const QList<const TKClass_TableStructure*>& HistoryStrs)
{
    TPJO_Database& database = DatabaseNeeded();
    const QString owner = database.KDO_GetObjOwner();
    // The two lists belong together by index; surplus entries of the longer one are ignored.
    const qsizetype count = std::min(HistoryTabs.size(), HistoryStrs.size());
    for (qsizetype t = 0; t < count; ++t) {
        const TKClass_Table* saved = HistoryTabs.at(t);
        const TKClass_TableStructure* structure = HistoryStrs.at(t);
        const TKClass_FieldDefs* historyFields = structure ? structure->HistoryTableFieldDefs() : nullptr;
        // The fixed columns are written by position, so a layout with fewer than seven fields
        // cannot take them. Tables without a history layout are skipped here too.
        if (!saved || !historyFields || historyFields->Count() < kHisFixedFields)
            continue;
        // The replacement works on the logical name, so a table-set prefix is never touched.
        const QString tableName =
            database.KDO_GetPrjTabName(HistoryTableName(PathRoot + structure->Description()->Tab_Desc()));
        TKOwned<TKClass_Table> work = TK_Kolvex::CreateRoot<TKClass_Table>();
        work->GetFieldDefs()->AssignClass(historyFields);
        const TKClass_FieldDefs& workFields = *work->GetFieldDefs();
        const TKClass_FieldDefs& savedFields = *saved->GetFieldDefs();
        // Where each history field finds its value in the saved table; -1 for none.
        QList<qint32> source;
        // Worked out once per table rather than per record. If history field 7 has the name of
        // saved field 3, source[7] is 3; a field unknown to the saved table stays unset in the
        // row.
        for (qsizetype f = 0; f < workFields.Count(); ++f)
            source.append(f < kHisFixedFields ? -1 : savedFields.FindFieldIndex(workFields.GetFieldName(qint32(f))));

        const TKClass_TableData* data = saved->GetTableData();
        for (qsizetype r = 0; r < data->RecordCount(); ++r) {
            const TKClass_Record* record = data->Record(r);
            if (!data->RecordIDs_RecordWasInserted(record) && !data->RecordIDs_RecordWasUpdated(record))
                continue;
            // The work table is reused, and without clearing it each insert would send the earlier
            // rows again.
            work->GetTableData()->ClearRecords();
            TKClass_Record* row = work->GetTableData()->AppendRecord();
            for (qsizetype f = kHisFixedFields; f < source.size(); ++f) {
                if (source.at(f) >= 0)
                    row->SetValue(qint32(f), record->GetValue(source.at(f)));
            }
            // The last id is a cache of the database's structure, which the caller passes const.
            auto& cached = const_cast<TKClass_TableStructure*>(structure)->HistoryLastID;
            qint32 lastID = qint32(cached);
            const qint32 id = database.GetFreeID(tableName, u"HISID"_s, QString(), lastID);
            // Written back at once, so that the next changed record, or a later save through the
            // same structure, starts from this number.
            cached = quint32(lastID);
            // HistoryClock, when set, replaces the system clock. Date and time come from one
            // reading, so a change around midnight cannot get the old date with the new time.
            const QDateTime now = HistoryClock ? HistoryClock() : QDateTime::currentDateTime();
            row->SetValue(kHisID, QString::number(id));
            row->SetValue(kHisDate, now.date().toString(u"dd.MM.yyyy"_s));
            // Stored to the minute: rows written within the same minute differ in time order only
            // by their id.
            row->SetValue(kHisTime, now.time().toString(u"hh:mm"_s));
            row->SetValue(kHisOwner, owner);
            row->SetValue(kHisProject, ProjectID());
            row->SetValue(kHisObject, QString::number(LocID));
            row->SetValue(kHisZero, u"0"_s);
            database.InsertTableData(tableName, *work, true);
        }
    }
}

// Appends to InvIDList without clearing it. Type 1 lists the objects, 2 the entries of LOC_PRBREG
// and 3 those of LOC_FILREG; any other type leaves the list untouched. Each line is a display
// text, a tab and the inventory id in square brackets.
void TKClass_DatabaseProject::OBJECT_GetInvList(quint8 LInvType, qint16 NoLocID, const QString& InvTyp,
                                                TStringList& InvIDList)
{
    if (LInvType < 1 || LInvType > 3)
        return;
    TPJO_Database& database = DatabaseNeeded();
    InvIDList.BeginUpdate();
    // Ends the update through a destructor, so the list is also released when the query throws.
    struct TEndUpdate {
        TStringList& List;
        ~TEndUpdate() { List.EndUpdate(); }
    } endUpdate{InvIDList};

    const bool objects = LInvType == 1;
    // The join needs the prefix because both of its tables have a LOCID; the query on objects
    // alone uses no alias.
    const QString locID = objects ? u"LOCID"_s : u"LOCREG.LOCID"_s;
    const QString invID = objects ? u"INVID"_s : u"INVREG.INVID"_s;
    QStringList conditions;
    QStringList values;
    // -1 excludes no object.
    if (NoLocID != -1) {
        // The parameter number is the size of the value list before appending, so the condition
        // has to be built first. With both filters they are 0 and 1; with the type filter alone it
        // gets 0.
        conditions.append(u"("_s + locID + u" <> "_s + TPJO_SQLCondition::Param(values.size()) + u")"_s);
        values.append(QString::number(NoLocID));
    }
    if (!InvTyp.isEmpty()) {
        const QChar joker = database.SingleJoker();
        conditions.append(u"("_s + invID + u" LIKE "_s + TPJO_SQLCondition::Param(values.size()) + u")"_s);
        // Ten single-character wildcards, the type, then three more: "AB" finds ids of exactly 15
        // characters with "AB" at the 11th and 12th place.
        values.append(QString(10, joker) + InvTyp + QString(3, joker));
    }
    const QString where = conditions.isEmpty() ? QString() : u" WHERE "_s + conditions.join(u" AND "_s);

    QString sql;
    if (objects) {
        sql = u"SELECT "_s + u"LONGNAME,INVID"_s + u" FROM "_s + SQL_GetTableName(u"LOC_LOCREG"_s) + where +
              u" ORDER BY "_s + u"LONGNAME"_s;
    } else {
        const QString intervals = LInvType == 2 ? u"LOC_PRBREG"_s : u"LOC_FILREG"_s;
        // Joining on project and object number keeps entries of another project's object with the
        // same number out. Only the object list above asks for a sort order.
        sql = u"SELECT "_s + u"LOCREG.LOCID,LOCREG.SHORTNAME,INVREG.INVID,INVREG.INVNAME"_s + u" FROM "_s +
              SQL_GetTableName(u"LOC_LOCREG"_s) + u"LOCREG"_s + u" INNER JOIN "_s + SQL_GetTableName(intervals) +
              u"INVREG"_s + u" ON "_s + u"(LOCREG.PRJ_ID = INVREG.PRJ_ID) AND (LOCREG.LOCID = INVREG.LOCID)"_s + where;
    }
    TKOwned<TKClass_Table> table = SQL_ReadTable(sql, QString(), -1, values);
    const TKClass_TableData* data = table->GetTableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* row = data->Record(i);
        // The indexes follow the order of the SELECT columns. In the join, column 0 (LOCID) is not
        // shown, and a line reads SHORTNAME - INVNAME, tab, [INVID].
        if (objects)
            InvIDList.Add(row->GetValue(0) + u'\t' + u'[' + row->GetValue(1) + u']');
        else
            InvIDList.Add(row->GetValue(1) + u" - "_s + row->GetValue(3) + u'\t' + u'[' + row->GetValue(2) + u']');
    }
}
