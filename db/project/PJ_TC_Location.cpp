// The object register LOC_LOCREG and its measuring-point registers LOC_FILREG and LOC_PRBREG:
// free object numbers, object type, coordinates, display names and the number checks of
// customer object validation.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace PJ_TC_Location_impl {
namespace {

constexpr quint16 kMsgNoNumber = 1608;
constexpr qsizetype kIdsPerStatement = 50;
constexpr qint32 kOptImperial = 2;   // bit of OPT_PARAM: the object is measured in feet

// A whole number, also one written with decimals ("41.0"); raises when the text is none.
qint32 wholeNumber(const QString& text)
{
    qint32 value = 0;
    if (TryTextToInt32(text.trimmed(), value))
        return value;
    double number = 0;
    if (TryTextToFloat(text.trimmed(), u'.', number) && std::isfinite(number) && number == std::floor(number) &&
        std::fabs(number) <= 2147483647.0)
        return static_cast<qint32>(number);
    RaiseInvalidInteger(text);
}

} // namespace
} // namespace PJ_TC_Location_impl

qint64 TPJO_Database::LOCATION_GetFreeUniqueID(QString& PrjID, qint32& LocID)
{
    using namespace PJ_TC_Location_impl;
    const QString table = KDO_GetPrjTabName(u"LOC_LOCREG"_s);
    QString maximum;
    GetFieldValue(table, u"MAX(INVID)"_s, QString(), maximum);
    qint64 number = 1;
    if (!maximum.isEmpty()) {
        // The first ten characters are a ten-digit number in a database with unique ids;
        // 64-bit, so that numbers from 2147483648 on count on.
        const QString digits = maximum.left(10);
        bool ok = !digits.isEmpty();
        for (const QChar c : digits)
            ok = ok && c >= u'0' && c <= u'9';
        if (!ok)
            throw EKolvexError::CreateResFmt(kMsgNoNumber, {table, u"INVID"_s});
        number = digits.toLongLong() + 1;
    }
    QString text;
    IntToStrZeroPad(number, 10, text);
    PrjID = text.left(6);
    LocID = text.mid(6).toInt();
    return number;
}

QString TPJO_Database::LOCATION_GetObjectTypeDesc(const QString& PrjID, qint32 LocID)
{
    TStringList values;
    ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"LOC_LOCREG"_s), true, u"LOCTYPE"_s,
                                           u"PRJ_ID = "_s + Param(0) + u" AND "_s + u"LOCID"_s + u" = "_s +
                                               QString::number(LocID),
                                           QString()),
                    {PrjID}, &values);
    return values.Count() > 0 ? values.Strings(0) : QString();
}

void TPJO_Database::LOCATION_GetCoords(const QString& INVID, double& XCoord, double& YCoord)
{
    const QList<QStringList> rows =
        ReadBoundRows(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"LOC_LOCREG"_s), false, u"XCOORD,YCOORD"_s,
                                             u"INVID = "_s + Param(0), QString()),
                      {INVID}, 2);
    XCoord = rows.isEmpty() ? 0 : StrToRealDef0(rows.first().at(0));
    YCoord = rows.isEmpty() ? 0 : StrToRealDef0(rows.first().at(1));
}

void TPJO_Database::LOCATION_ReadREGInfo(const TStringList& INVIDList, const QString& From, const QString& Fields,
                                         const QString& INVIDPrefix, TKClass_Table& ResultTable)
{
    const QString base = u"SELECT "_s + Fields + u" FROM "_s + From;
    for (qsizetype start = 0; start < INVIDList.Count(); start += PJ_TC_Location_impl::kIdsPerStatement) {
        const qsizetype end = qMin(INVIDList.Count(), start + PJ_TC_Location_impl::kIdsPerStatement);
        TStringList conditions;
        QStringList values;
        for (qsizetype i = start; i < end; ++i) {
            conditions.Add(INVIDPrefix + u"INVID"_s + u" = "_s + Param(values.size()));
            values.append(INVIDList.Strings(i));
        }
        ReadBoundTableData(base + u" WHERE "_s + KDO_SQL_CombineOrClausels(conditions), values, ResultTable, true);
    }
}

void TPJO_Database::LOCATION_ReadREGNames(quint8 ObjectType, TStringList& INVIDList)
{
    TStringList ids;
    // The entries of each identifier, found once: a name is set on every entry of its identifier.
    QHash<QString, QList<qsizetype>> entries;
    for (qsizetype i = 0; i < INVIDList.Count(); ++i) {
        const QString id = INVIDList.Names(i).isEmpty() ? INVIDList.Strings(i) : INVIDList.Names(i);
        ids.Add(id);
        entries[id].append(i);
    }
    const auto setName = [&INVIDList, &entries](const QString& id, const QString& name) {
        const auto found = entries.constFind(id);
        if (found == entries.constEnd())
            return;
        for (const qsizetype i : *found)
            INVIDList.SetStrings(i, id + INVIDList.NameValueSeparator() + name);
    };
    const QString locReg = KDO_GetPrjSQLTabName(u"LOC_LOCREG"_s).trimmed();
    if (ObjectType == 0) {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        LOCATION_ReadREGInfo(ids, locReg, u"INVID,LONGNAME"_s, QString(), *table);
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r)
            setName(table->GetRecord(r)->GetValue(0), table->GetRecord(r)->GetValue(1));
        return;
    }
    for (const QString& registerTable : {u"LOC_FILREG"_s, u"LOC_PRBREG"_s}) {
        const QString reg = KDO_GetPrjSQLTabName(registerTable).trimmed();
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        LOCATION_ReadREGInfo(ids, InnerJoinPRJID_LOCID(reg, locReg),
                             reg + u".INVID,SHORTNAME,INVNAME,INVZBEG,INVZEND,OPT_PARAM"_s, reg + u'.', *table);
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            const TKClass_Record& record = *table->GetRecord(r);
            qint32 options = 0;
            TryTextToInt32(record.GetValue(5).trimmed(), options);
            const QString unit = (options >> PJ_TC_Location_impl::kOptImperial) & 1 ? u"ft."_s : u"m"_s;
            setName(record.GetValue(0), record.GetValue(1) + u" : "_s + record.GetValue(2) + u" ("_s +
                                            FloatToStrFixedLocal(StrToRealDef0(record.GetValue(3)), 2) + u" - "_s +
                                            FloatToStrFixedLocal(StrToRealDef0(record.GetValue(4)), 2) + unit +
                                            u')');
        }
    }
}

QString TPJO_Database::GeneralDataQuery(const QString& Fields, const QString& GENTABNAME, const QString& INVID,
                                        const QList<std::pair<QString, QString>>& Equal, QStringList& Bound) const
{
    const TKClass_TableStructure* structure =
        FDatabaseOTD->GetTableStructures()->TableStructureByDescriptor(GENTABNAME);
    Bound = {INVID};
    QString sql = u"SELECT "_s + Fields + u" FROM "_s +
                  InnerJoinPRJID_LOCID(KDO_GetPrjSQLTabName(u"LOC_"_s + GENTABNAME),
                                       KDO_GetPrjSQLTabName(u"LOC_LOCREG"_s)) +
                  u" WHERE "_s + u"INVID"_s + u" <> "_s + Param(0);
    for (const auto& [field, value] : Equal) {
        const TKClass_FieldDef* definition = structure ? structure->FieldDefs()->FindFieldDef(field) : nullptr;
        QString operand;
        if (definition && definition->Field_TypeC() == u'N') {
            operand = FormatParamValue(value, u'N');
        } else {
            operand = Param(Bound.size());
            Bound.append(value);
        }
        sql += u" AND "_s + field + u" = "_s + operand;
    }
    return sql;
}

qint32 TPJO_Database::LOCATION_GetNextARNUM(const QString& GENTABNAME, const QString& INVID, const QString& TK25,
                                            const QString& ARFACH)
{
    QStringList bound;
    const QString sql =
        GeneralDataQuery(u"MAX(ARNUM)"_s, GENTABNAME, INVID, {{u"TK25"_s, TK25}, {u"ARFACH"_s, ARFACH}}, bound);
    TStringList values;
    ReadBoundValues(sql, bound, &values);
    if (values.Count() == 0 || values.Strings(0).trimmed().isEmpty())
        return 1;
    return PJ_TC_Location_impl::wholeNumber(values.Strings(0)) + 1;
}

bool TPJO_Database::LOCATION_HasARNUM(const QString& GENTABNAME, const QString& INVID, const QString& TK25,
                                      const QString& ARFACH, const QString& ARNUM)
{
    QStringList bound;
    const QString sql = GeneralDataQuery(u"INVID"_s, GENTABNAME, INVID,
                                         {{u"TK25"_s, TK25}, {u"ARFACH"_s, ARFACH}, {u"ARNUM"_s, ARNUM}}, bound);
    return ReadBoundValues(sql, bound, nullptr) > 0;
}

bool TPJO_Database::LOCATION_HasENWNR(const QString& GENTABNAME, const QString& INVID, const QString& ENWNR,
                                      const QString& LFDENWNR)
{
    QStringList bound;
    const QString sql = GeneralDataQuery(u"INVID"_s, GENTABNAME, INVID,
                                         {{u"EINWANDNR"_s, ENWNR}, {u"LFDNR"_s, LFDENWNR}}, bound);
    return ReadBoundValues(sql, bound, nullptr) > 0;
}

bool TPJO_Database::LOCATION_HasDuplicateCoordinates(const QString& INVID, double XCoord, double YCoord,
                                                     QString& ALongName)
{
    const QString table = KDO_GetPrjTabName(u"LOC_LOCREG"_s);
    TStringList found;
    ReadBoundValues(KDO_CreateSimpleSelect(table, false, u"INVID"_s,
                                           u"INVID"_s + u" <> "_s + Param(0) + u" AND "_s + u"XCOORD"_s + u" = "_s +
                                               FloatToStrDot(XCoord) + u" AND "_s + u"YCOORD"_s + u" = "_s +
                                               FloatToStrDot(YCoord),
                                           QString()),
                    {INVID}, &found);
    if (found.Count() == 0) {
        ALongName.clear();
        return false;
    }
    TStringList names;
    ReadBoundValues(KDO_CreateSimpleSelect(table, false, u"LONGNAME"_s, u"INVID = "_s + Param(0), QString()),
                    {found.Strings(0)}, &names);
    ALongName = names.Count() > 0 ? names.Strings(0) : QString();
    return true;
}
