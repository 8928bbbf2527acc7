// Information queries: value lists of register and system tables and whether related records
// (measurements, documents) exist.
#include "db/project/PJ_TC.h"

#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC_MesShared.h"

using namespace Qt::StringLiterals;

namespace PJ_TC_Info_impl {
namespace {

// The one-table-set table and the field of "table.field"; both the text without a ".".
void splitTabField(const QString& tabField, QString& table, QString& field)
{
    // Splits at the first dot: "MESREG.INVID" gives MESREG and INVID, while "A.B.C" gives A and
    // "B.C".
    const qsizetype dot = tabField.indexOf(u'.');
    table = dot < 0 ? tabField : tabField.left(dot);
    field = dot < 0 ? tabField : tabField.mid(dot + 1);
}

} // namespace
} // namespace PJ_TC_Info_impl

// Reads one column of a table, limited to a project if APrjID is given. An empty APrjID drops the
// project filter, and if Clausel is empty too, the condition is empty.
qint32 TPJO_Database::INFO_GetValueList(const QString& APrjID, const QString& Pool, const QString& TabField,
                                        const QString& Clausel, bool Distinct, TStringList& ValueList)
{
    QString table, field;
    PJ_TC_Info_impl::splitTabField(TabField, table, field);
    QStringList values;
    QString condition;
    if (!APrjID.isEmpty()) {
        condition = u"(PRJ_ID = "_s + Param(0) + u')';
        values.append(APrjID);
        // The parentheses keep an OR inside Clausel from bypassing the project filter: "A = 1 OR B
        // = 2" becomes "(PRJ_ID = ...) AND (A = 1 OR B = 2)". Only the project id is bound, so
        // Clausel must not bring placeholders of its own.
        if (!Clausel.isEmpty())
            condition += u" AND ("_s + Clausel + u')';
    } else {
        condition = Clausel;
    }
    // Pool and table are joined without a separator, so Pool has to carry it: "MES_" and "MESREG"
    // give MES_MESREG.
    const QString sql = KDO_CreateSimpleSelect(KDO_GetPrjTabName(Pool + table), Distinct, field, condition, field);
    return ReadBoundValues(sql, values, &ValueList);
}

// Passing null for the list asks ReadBoundValues for the count alone; the other existence checks
// do the same. Where is used as given, with no bound values.
bool TPJO_Database::INFO_ObjektHasRecords(const QString& TabName, const QString& Field, const QString& Where)
{
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(TabName), true, Field, Where, QString()), {},
                           nullptr) > 0;
}

// Matches by pattern on the project id followed by the four-digit object number, so LocID 12 in
// "ABC123" searches for "ABC1230012".
bool TPJO_Database::INFO_LocationHasINV(const QString& PRJID, qint32 LocID)
{
    QString objectID;
    IntToStrZeroPad(LocID, 4, objectID);
    QString pattern;
    // Needs its own statement before the query: the call also fills pattern, which is then bound
    // as the value.
    const QString condition =
        MesLikeObjectCondition(u"INVID"_s, PRJID + objectID, Param(0), SingleJoker(), MultiJoker(), pattern);
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"MES_MESREG"_s), true, u"INVID"_s, condition,
                                                  QString()),
                           {pattern}, nullptr) > 0;
}

// Compares the full INVID for equality, unlike the pattern search for a whole object.
bool TPJO_Database::INFO_MesPointHasINV(const QString& INVID)
{
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"MES_MESREG"_s), true, u"INVID"_s,
                                                  u"INVID = "_s + Param(0), QString()),
                           {INVID}, nullptr) > 0;
}

bool TPJO_Database::INFO_LocationHasADC(const QString& PRJID, qint32 LocID)
{
    // Without the archive tables there is nothing to query, so the answer is no instead of a
    // failing SELECT. The document checks below start with the same test.
    if (!HasADCTabs)
        return false;
    QString objectID;
    IntToStrZeroPad(LocID, 4, objectID);
    QString pattern;
    const QString condition =
        MesLikeObjectCondition(u"INVID"_s, PRJID + objectID, Param(0), SingleJoker(), MultiJoker(), pattern);
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCLINK"_s), true, u"ADC_ID"_s, condition,
                                                  QString()),
                           {pattern}, nullptr) > 0;
}

bool TPJO_Database::INFO_MesPointHasADC(const QString& INVID)
{
    if (!HasADCTabs)
        return false;
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCLINK"_s), true, u"ADC_ID"_s,
                                                  u"INVID = "_s + Param(0), QString()),
                           {INVID}, nullptr) > 0;
}

// Filters on PRJ_ID alone, so links of the project itself count as well as those of its objects
// and points. Database-level links do not, as DOCUMENTS_GetADCLinkInfo gives them the project id
// "DBDEF".
bool TPJO_Database::INFO_ProjektHasADC(const QString& PRJID)
{
    if (!HasADCTabs)
        return false;
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCLINK"_s), true, u"ADC_ID"_s,
                                                  u"PRJ_ID = "_s + Param(0), QString()),
                           {PRJID}, nullptr) > 0;
}

// "DATABASE" is the INVID that DOCUMENTS_GetADCLinkInfo assigns to level 2; the two literals must
// stay equal or database-level documents are no longer found.
bool TPJO_Database::INFO_DataBaseHasADC()
{
    if (!HasADCTabs)
        return false;
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"ADC_ADCLINK"_s), true, u"ADC_ID"_s,
                                                  u"INVID = "_s + Param(0), QString()),
                           {u"DATABASE"_s}, nullptr) > 0;
}
