// The object register of the opened project: the register rows of one object in memory
// (TPJO_LOCRegInfo) and the operations that read, list, write and delete register rows.
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/ValueFormats.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_Invid.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Register_impl {
namespace {

constexpr quint16 kMsgStructureUpdate = 2018;
constexpr quint16 kMsgObjectNotFound = 2025;
constexpr quint16 kMsgInvalidSortField = 1896;
constexpr quint16 kMsgStructureErrors = 1892;
constexpr quint16 kMsgTableNotFound = 8502;
// Parameters of program-built conditions start past every register column.
constexpr qint32 kConditionParamBase = 1000;

const QString kLocReg = u"LOC_LOCREG"_s;
const QString kFilReg = u"LOC_FILREG"_s;
const QString kPrbReg = u"LOC_PRBREG"_s;

// A depth text with two decimals and ".", trailing zeros after the point dropped.
QString depthText(double value)
{
    return NormalizeDecimalText(FloatToStrFixedDot(value, 2), u'.').trimmed();
}

// A depth converted between metres and feet (direction 1 metric to imperial, 2 back), each
// with the number format 20.2; 0 and direction 0 leave it.
double convertDepth(double value, int direction)
{
    if (direction != 0)
        ConvertUnitValue(value, u"m@20.2_ft@20.2"_s, 2, 2, direction);
    return value;
}

// The conversion of the depths read for the wanted unit: by the stored and the shown unit of
// the object (mode 1 for metric, 2 for imperial, 3 for the object's own display unit).
int conversionKind(bool storedImperial, bool shownImperial, TUnitType wanted)
{
    switch (wanted) {
    case tuc_metric:
        return CompareFlagState(storedImperial, shownImperial, 1);
    case tuc_imperial:
        return CompareFlagState(storedImperial, shownImperial, 2);
    case tuc_locreg:
        return CompareFlagState(storedImperial, shownImperial, 3);
    default:
        return 0;
    }
}

// The structure of a register table as the database found it (LOCREG for LOC_LOCREG ...);
// a database without the table lacks it (8502 with the table's name).
const TKClass_TableStructure& structureNeeded(TPJO_Database& database, const QString& descriptor)
{
    const TKClass_TableStructure* structure = database.DatabaseStructures().TableStructureByDescriptor(descriptor);
    if (!structure)
        throw EKolvexError::CreateResFmt(kMsgTableNotFound, {database.KDO_GetPrjTabName(u"LOC_"_s + descriptor)});
    return *structure;
}

// The register's interval rows (filters or samples) of a read, depths converted.
template <class TInfo>
void takeIntervals(const TKClass_Table& table, int direction, std::vector<std::unique_ptr<TInfo>>& entries)
{
    const TKClass_FieldDefs& fields = *table.GetFieldDefs();
    const qint32 top = fields.FindFieldIndex(u"INVZBEG"_s);
    const qint32 bottom = fields.FindFieldIndex(u"INVZEND"_s);
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
        const TKClass_Record* record = table.GetRecord(i);
        auto entry = std::make_unique<TInfo>();
        entry->InvId = record->GetValue(u"INVID"_s);
        entry->InvZBeg = convertDepth(record->GetValueReal(top), direction);
        entry->InvZEnd = convertDepth(record->GetValueReal(bottom), direction);
        entry->InvName = record->GetValue(u"INVNAME"_s);
        entries.push_back(std::move(entry));
    }
}

// An interval name whose leading number is padded with "0" to three digits ("7a": "007a").
QString paddedIntervalName(const QString& name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name.at(digits).isDigit() && name.at(digits).unicode() < 128)
        ++digits;
    if (digits == 0 || digits >= 3)
        return name;
    return QString(3 - digits, u'0') + name;
}

} // namespace
} // namespace TK_DatabaseProject_Register_impl

// ---------------------------------------------------------------------------------------------
// Register info

QString TPJO_IntervalRegInfo::GetIntervall(TUnitType ADstUnitType) const
{
    using namespace TK_DatabaseProject_Register_impl;
    QString text = depthText(InvZBeg) + u" - "_s + depthText(InvZEnd);
    if (ADstUnitType == tuc_metric)
        text += u"m"_s;
    else if (ADstUnitType == tuc_imperial)
        text += u"ft"_s;
    return text;
}

void TPJO_LOCRegInfo::Clear(TPJ_LocRegClearSet ALocRegClearSet)
{
    if (ALocRegClearSet == TPJ_LocRegClearSet())
        ALocRegClearSet = lrcLOC | lrcFIL | lrcPRB;
    if (ALocRegClearSet.testFlag(lrcLOC)) {
        LocLocId = -1;
        LocType.clear();
        InvID.clear();
        OptParam = 0;
        XCOORD = YCOORD = ZCOORDB = ZCOORDE = 0;
        HasCoordinates = false;
        ShortName.clear();
        LongName.clear();
        PhysFile.clear();
    }
    if (ALocRegClearSet.testFlag(lrcFIL)) {
        FilLocId = -1;
        FilRegInfos.clear();
    }
    if (ALocRegClearSet.testFlag(lrcPRB)) {
        PrbLocId = -1;
        PrbRegInfos.clear();
    }
}

TUnitConversionType TPJO_LOCRegInfo::UnitConversionType() const
{
    if (FSrcUnit == tuc_metric && FDstUnit == tuc_imperial)
        return ucv_Metric2Imperial;
    if (FSrcUnit == tuc_imperial && FDstUnit == tuc_metric)
        return ucv_Imperial2Metric;
    return uvc_NoConversion;
}

const TPJO_FILRegInfo* TPJO_LOCRegInfo::GetFilRegInvid(const QString& TheInvId) const
{
    for (const auto& entry : FilRegInfos) {
        if (entry->InvId.compare(TheInvId, Qt::CaseInsensitive) == 0)
            return entry.get();
    }
    return nullptr;
}

const TPJO_PRBRegInfo* TPJO_LOCRegInfo::GetPrbRegInvid(const QString& TheInvId) const
{
    for (const auto& entry : PrbRegInfos) {
        if (entry->InvId.compare(TheInvId, Qt::CaseInsensitive) == 0)
            return entry.get();
    }
    return nullptr;
}

const TPJO_IntervalRegInfo* TPJO_LOCRegInfo::FindInterval(const QString& AInvId, TMesPointRegType ARegTyp) const
{
    if (ARegTyp == mprt_FilReg)
        return GetFilRegInvid(AInvId);
    if (ARegTyp == mprt_PrbReg)
        return GetPrbRegInvid(AInvId);
    return nullptr;
}

QString TPJO_LOCRegInfo::GetInvName(const QString& AInvId, TMesPointRegType ARegTyp) const
{
    const TPJO_IntervalRegInfo* entry = FindInterval(AInvId, ARegTyp);
    return entry ? entry->InvName : QString();
}

double TPJO_LOCRegInfo::GetInvZBeg(const QString& AInvId, TMesPointRegType ARegTyp) const
{
    const TPJO_IntervalRegInfo* entry = FindInterval(AInvId, ARegTyp);
    return entry ? entry->InvZBeg : 0;
}

double TPJO_LOCRegInfo::GetInvZEnd(const QString& AInvId, TMesPointRegType ARegTyp) const
{
    const TPJO_IntervalRegInfo* entry = FindInterval(AInvId, ARegTyp);
    return entry ? entry->InvZEnd : 0;
}

QString TPJO_LOCRegInfo::GetIntervall(const QString& AInvid, TMesPointRegType ARegTyp) const
{
    const TPJO_IntervalRegInfo* entry = FindInterval(AInvid, ARegTyp);
    return entry ? entry->GetIntervall(FDstUnit) : QString();
}

void TPJO_LOCRegInfo::GetRegTypInvidList(TStringList& AInvidList, TMesPointRegType ARegTyp) const
{
    AInvidList.Clear();
    if (ARegTyp == mprt_LocReg) {
        AInvidList.Add(InvID);
        return;
    }
    auto addOnce = [&AInvidList](const QString& id) {
        if (AInvidList.IndexOf(id) < 0)
            AInvidList.Add(id);
    };
    if (ARegTyp == mprt_FilReg) {
        for (const auto& entry : FilRegInfos)
            addOnce(entry->InvId);
    } else if (ARegTyp == mprt_PrbReg) {
        for (const auto& entry : PrbRegInfos)
            addOnce(entry->InvId);
    }
}

QString TPJO_LOCRegInfo::GetMstName(const QString& TheInvId, TMesPointRegType TheRegTyp, qint32 SortOrder,
                                    bool WithTab) const
{
    const QString interval = GetInvName(TheInvId, TheRegTyp);
    QString shortName = ShortName;
    const bool replace = TheRegTyp == mprt_LocReg ? shortName.isEmpty() : shortName == interval;
    if (replace)
        shortName = LongName.left(15);
    const QString tab = WithTab ? u"\t"_s : QString();
    auto join = [&tab](const QString& a, const QString& b) -> QString { return a + u" "_s + tab + u": "_s + u" "_s + b; };
    if (TheRegTyp == mprt_LocReg) {
        if (SortOrder == 0)
            return join(LongName, shortName);
        if (SortOrder == 1)
            return join(shortName, LongName);
    } else if (TheRegTyp == mprt_FilReg || TheRegTyp == mprt_PrbReg) {
        if (SortOrder == 0)
            return join(shortName, interval);
        if (SortOrder == 1)
            return join(interval, shortName);
    }
    return QString();
}

void TPJO_LOCRegInfo::GetNamesListDic(const TStringList& InputINVIDList, TMesPointRegType ARegTyp,
                                      TStringList& OutputList) const
{
    using namespace TK_DatabaseProject_Register_impl;
    OutputList.Clear();
    auto listed = [&InputINVIDList](const QString& id) {
        for (qsizetype i = 0; i < InputINVIDList.Count(); ++i) {
            if (InputINVIDList.Strings(i).compare(id, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (ARegTyp == mprt_LocReg) {
        if (listed(InvID))
            OutputList.Add(InvID + u'\t' + LongName + u'\t' + ShortName);
        return;
    }
    auto addEntry = [&](const TPJO_IntervalRegInfo& entry) {
        if (!listed(entry.InvId))
            return;
        const QString visible = ShortName + u" : "_s + paddedIntervalName(entry.InvName) + u" ("_s +
                                entry.GetIntervall(FDstUnit) + u")"_s;
        OutputList.Add(entry.InvId + u'\t' + visible + u'\t' + entry.InvName);
    };
    if (ARegTyp == mprt_FilReg) {
        for (const auto& entry : FilRegInfos)
            addEntry(*entry);
    } else if (ARegTyp == mprt_PrbReg) {
        for (const auto& entry : PrbRegInfos)
            addEntry(*entry);
    }
}

QString TPJO_LOCRegInfo::GetVisualName(const QString& AInvid, TMesPointRegType& RegTyp) const
{
    RegTyp = mprt_Unknown;
    if (AInvid == InvID) {
        RegTyp = mprt_LocReg;
        return LongName;
    }
    auto visible = [this](const TPJO_IntervalRegInfo& entry) -> QString {
        return ShortName + u" : "_s + entry.InvName + u" ("_s + entry.GetIntervall(FDstUnit) + u")"_s;
    };
    if (const TPJO_FILRegInfo* filter = GetFilRegInvid(AInvid)) {
        RegTyp = mprt_FilReg;
        return visible(*filter);
    }
    if (const TPJO_PRBRegInfo* sample = GetPrbRegInvid(AInvid)) {
        RegTyp = mprt_PrbReg;
        return visible(*sample);
    }
    return QString();
}

QString TPJO_LOCRegInfo::GetField(const QString& ATabDesc, const QString& AInvid, const QString& AField) const
{
    auto is = [](const QString& text, const char16_t* name) { return text.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(ATabDesc, u"LOCREG")) {
        if (is(AField, u"SHORTNAME"))
            return ShortName;
        if (is(AField, u"LONGNAME"))
            return LongName;
        if (is(AField, u"XCOORD"))
            return FloatToStrFixedDot(XCOORD, 2);
        if (is(AField, u"YCOORD"))
            return FloatToStrFixedDot(YCOORD, 2);
        if (is(AField, u"ZCOORDB"))
            return FloatToStrFixedDot(ZCOORDB, 2);
        if (is(AField, u"ZCOORDE"))
            return FloatToStrFixedDot(ZCOORDE, 2);
        return QString();
    }
    TMesPointRegType kind = mprt_Unknown;
    if (is(ATabDesc, u"FILREG"))
        kind = mprt_FilReg;
    else if (is(ATabDesc, u"PRBREG"))
        kind = mprt_PrbReg;
    const TPJO_IntervalRegInfo* entry = FindInterval(AInvid, kind);
    if (!entry)
        return QString();
    if (is(AField, u"INVNAME"))
        return entry->InvName;
    if (is(AField, u"INVZBEG"))
        return FloatToStrFixedDot(entry->InvZBeg, 2);
    if (is(AField, u"INVZEND"))
        return FloatToStrFixedDot(entry->InvZEnd, 2);
    return QString();
}

QString TPJO_SQLCondition::Param(qsizetype index)
{
    return u":P"_s + QString::number(TK_DatabaseProject_Register_impl::kConditionParamBase + index);
}

// ---------------------------------------------------------------------------------------------
// Reading the register

TKOwned<TKClass_Table> TKClass_DatabaseProject::SQL_ReadTable(const QString& SQL, const QString& Descriptor,
                                                              qint32 Columns, const QStringList& Values)
{
    using namespace TK_DatabaseProject_Register_impl;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    const bool typed = !Descriptor.isEmpty();
    if (typed)
        table->GetTableStructure()->AssignClass(&structureNeeded(DatabaseNeeded(), Descriptor));
    TKClass_FieldDefs& fields = *table->GetFieldDefs();
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = SQL;
    fields.AssignToDFTabDef(*command->TabDef);
    command->ExtendTabDef = !typed;
    command->ReadColumns = typed ? Columns : -1;
    command->RecIDField = -1;
    if (!Values.isEmpty()) {
        TKDO_DF_DataRecord* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
        for (qsizetype i = 0; i < Values.size(); ++i)
            parameters->SetValue(qint32(kConditionParamBase + i), Values.at(i));
    }
    SQL_ReadCommandSet(set);
    if (!typed)
        fields.AppendFieldsFromDFTabDef(*command->TabDef);
    table->GetTableData()->AssignDataFromKDO(*command->DataRecords, false);
    if (!typed)
        fields.GetPhysDataTypesFromDFTabDef(*command->TabDef);
    return table;
}

void TKClass_DatabaseProject::LOCREG_ReadInfo(qint16 LocID, TPJ_LocRegLoadSet ALocRegLoadSet, TUnitType UnitType)
{
    using namespace TK_DatabaseProject_Register_impl;
    TPJO_Database& database = DatabaseNeeded();
    TPJO_LOCRegInfo& info = *FLOCRegInfo;
    // 1. The wanted unit.
    const TUnitType wanted = GetLoadUnitType(UnitType);
    // 2. A cached row held in another unit than the wanted one is dropped.
    if (LocID == info.LocLocId) {
        bool fits = true;
        switch (wanted) {
        case tuc_original:
            fits = info.SrcUnitType() == info.DstUnitType();
            break;
        case tuc_metric:
            fits = info.DstUnitType() == tuc_metric;
            break;
        case tuc_imperial:
            fits = info.DstUnitType() == tuc_imperial;
            break;
        case tuc_locreg:
            fits = info.DstUnitType() == (info.ShowImperialUnit() ? tuc_imperial : tuc_metric);
            break;
        }
        if (!fits)
            info.Clear();
    }
    const QString condition = SQL_GetLocIDClausel(LocID);
    // 3. The object row.
    if (LocID != info.LocLocId) {
        const QString sql = database.KDO_CreateSimpleSelect(
            database.KDO_GetPrjTabName(kLocReg), false,
            u"PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,XCOORD,YCOORD,ZCOORDB,ZCOORDE,SHORTNAME,LONGNAME,PHYSFILE"_s,
            condition, QString());
        TKOwned<TKClass_Table> table = SQL_ReadTable(sql, u"LOCREG"_s, 12);
        if (table->GetRecordCount() == 0)
            throw EKolvexError::CreateResFmt(kMsgObjectNotFound, {qint32(LocID)});
        if (LastLocRegLocID < LocID)
            LastLocRegLocID = LocID;
        const TKClass_Record& row = *table->GetRecord(0);
        const TKClass_FieldDefs& fields = *table->GetFieldDefs();
        auto real = [&](const QString& name) { return row.GetValueReal(fields.FindFieldIndex(name)); };
        info.LocLocId = LocID;
        info.LocType = row.GetValue(u"LOCTYPE"_s);
        info.InvID = row.GetValue(u"INVID"_s);
        info.OptParam = row.GetValueInt(fields.FindFieldIndex(u"OPT_PARAM"_s));
        info.XCOORD = real(u"XCOORD"_s);
        info.YCOORD = real(u"YCOORD"_s);
        // 4. The depths in the wanted unit; coordinates stay as stored.
        const int kind = conversionKind(info.ImperialUnit(), info.ShowImperialUnit(), wanted);
        info.ZCOORDB = convertDepth(real(u"ZCOORDB"_s), kind);
        info.ZCOORDE = convertDepth(real(u"ZCOORDE"_s), kind);
        info.HasCoordinates = !row.GetValue(u"XCOORD"_s).isEmpty() && !row.GetValue(u"YCOORD"_s).isEmpty();
        info.ShortName = row.GetValue(u"SHORTNAME"_s);
        info.LongName = row.GetValue(u"LONGNAME"_s);
        info.PhysFile = row.GetValue(u"PHYSFILE"_s);
        // 5. The units of what is held now.
        info.SetSrcUnitType(info.ImperialUnit() ? tuc_imperial : tuc_metric);
        TUnitType destination = info.SrcUnitType();
        if (wanted == tuc_metric)
            destination = tuc_metric;
        else if (wanted == tuc_imperial)
            destination = tuc_imperial;
        else if (wanted == tuc_locreg)
            destination = info.ShowImperialUnit() ? tuc_imperial : tuc_metric;
        info.SetDstUnitType(destination);
    }
    if (ALocRegLoadSet != lrlAll)
        return;
    const int kind = conversionKind(info.ImperialUnit(), info.ShowImperialUnit(), wanted);
    const QString intervalColumns = u"LOCID,RECID,INVID,INVZBEG,INVZEND,INVNAME"_s;
    // 6. The filters.
    if (LocID != info.FilLocId) {
        info.FilRegInfos.clear();
        TKOwned<TKClass_Table> table = SQL_ReadTable(
            database.KDO_CreateSimpleSelect(database.KDO_GetPrjTabName(kFilReg), false, intervalColumns, condition,
                                            QString()),
            u"FILREG"_s, 6);
        takeIntervals(*table, kind, info.FilRegInfos);
        info.FilLocId = LocID;
    }
    // 7. The samples.
    if (LocID != info.PrbLocId) {
        info.PrbRegInfos.clear();
        TKOwned<TKClass_Table> table = SQL_ReadTable(
            database.KDO_CreateSimpleSelect(database.KDO_GetPrjTabName(kPrbReg), false, intervalColumns, condition,
                                            QString()),
            u"PRBREG"_s, 6);
        takeIntervals(*table, kind, info.PrbRegInfos);
        info.PrbLocId = LocID;
    }
}

void TKClass_DatabaseProject::LOCREG_ReadInfoDynamicUnits(qint16 ALocID, TPJ_LocRegLoadSet ALocRegLoadSet)
{
    LOCREG_ReadInfo(ALocID, ALocRegLoadSet, tuc_locreg);
    TPJO_LOCRegInfo& info = *FLOCRegInfo;
    info.SetSrcUnitType(info.ImperialUnit() ? tuc_imperial : tuc_metric);
    TUnitType destination = GetLoadUnitType(tuc_locreg);
    if (destination == tuc_locreg)
        destination = info.ShowImperialUnit() ? tuc_imperial : tuc_metric;
    info.SetDstUnitType(destination);
}

// ---------------------------------------------------------------------------------------------
// The object list

void TKClass_DatabaseProject::LOCREG_GetLocationList(TKOwned<TKClass_Table>& LocationList,
                                                     const TPJO_SQLCondition& ExtClausel, const QString& SortField)
{
    using namespace TK_DatabaseProject_Register_impl;
    LocationList.reset();
    TPJO_Database& database = DatabaseNeeded();
    // The sort field is one column of the register, never text of the caller's.
    QString order = u"LOCID"_s;
    if (!SortField.isEmpty()) {
        const TKClass_TableStructure& structure = structureNeeded(database, u"LOCREG"_s);
        const qint32 index = structure.FieldDefs()->FindFieldIndex(SortField.trimmed());
        if (index < 0) {
            EKolvexError error = EKolvexError::CreateRes(kMsgInvalidSortField);
            error.AddErrorLine(SortField);
            throw error;
        }
        order = structure.FieldDefs()->GetFieldName(index);
    }
    QString condition = ProjectIDClausel();
    if (!ExtClausel.Text.isEmpty())
        condition += u" AND "_s + ExtClausel.Text;
    const QString sql = database.KDO_CreateSimpleSelect(database.KDO_GetPrjTabName(kLocReg), false,
                                                        u"LOCID,LOCTYPE,LONGNAME,PHYSFILE,OPT_PARAM"_s, condition,
                                                        order);
    TKOwned<TKClass_Table> table = SQL_ReadTable(sql, QString(), -1, ExtClausel.Values);
    LocationList = std::move(table);
}

void TKClass_DatabaseProject::LOCREG_FreeLocationList(TKOwned<TKClass_Table>& LocationList)
{
    LocationList.reset();
}

// ---------------------------------------------------------------------------------------------
// Writing and deleting register rows

void TKClass_DatabaseProject::LOCREG_InsertUpdate(qint32 TheAction, const IKolvexRegisterObject& KolvexObject)
{
    using namespace TK_DatabaseProject_Register_impl;
    try {
        TPJO_Database& database = DatabaseNeeded();
        const TKClass_TableStructure& structure = structureNeeded(database, u"LOCREG"_s);
        const TKClass_FieldDefs& fields = *structure.FieldDefs();
        if (fields.Count() < 12)
            throw EKolvexError::CreateResFmt(kMsgStructureErrors, {u"LOCREG"_s});
        auto name = [&fields](qint32 index) { return fields.GetFieldName(index); };
        const qint32 locID = KolvexObject.GetLocID();
        const QString table = SQL_GetTableName(kLocReg);
        QStringList lines;
        if (TheAction == 1) {
            QString columns = u"INSERT INTO "_s + table + u" ("_s;
            for (qint32 i = 0; i < 12; ++i)
                columns += name(i) + (i < 11 ? u","_s : u")"_s);
            lines.append(columns);
            QString values = u" VALUES ("_s + PJO_QuotedSQL(ProjectID()) + u',';
            for (qint32 p = 1; p <= 11; ++p)
                values += u":P"_s + QString::number(p) + (p < 11 ? u","_s : u")"_s);
            lines.append(values);
        } else {
            lines.append(u"UPDATE "_s + table + u" "_s + u" SET "_s);
            QStringList assignments;
            for (qint32 i = 2; i < 12; ++i)
                assignments.append(name(i) + u" = "_s + u":P"_s + QString::number(i));
            lines.append(assignments.join(u','));
            lines.append(u" WHERE "_s + SQL_GetLocIDClausel(locID));
        }
        TKDO_DF_ExecuteCommandSet set;
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = lines.join(u"\r\n"_s);
        fields.AssignToDFTabDef(*command->TabDef);
        TKDO_DF_DataRecord* record = command->AppendRecord();
        record->SetIntValue(1, locID);
        record->SetValue(2, KolvexObject.GetObjectDescriptor());
        record->SetValue(3, ProjectID() + KolvexObject.INVID_GetBasicInvID());
        record->SetIntValue(4, qint64(KolvexObject.LocRegOptions()));
        const QString generalData[] = {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s, u"SHORTNAME"_s, u"LONGNAME"_s};
        for (qint32 i = 0; i < 6; ++i) {
            QString text = KolvexObject.GENDATA_GetFieldContent(generalData[i]);
            // Numbers go to the register with "." whatever separator the record holds.
            if (i < 4)
                text = text.trimmed().replace(u',', u'.');
            record->SetValue(5 + i, text);
        }
        record->SetValue(11, KolvexObject.CreateDate());
        SQL_ExecuteCommandSet(set);
        if (TheAction == 1) {
            FLOCRegInfo->Clear(lrcLOC);
        } else {
            auto number = [&KolvexObject](const QString& field) {
                double value = 0;
                const QString text = KolvexObject.GENDATA_GetFieldContent(field).trimmed().replace(u',', u'.');
                return TryTextToFloat(text, u'.', value) ? value : 0.0;
            };
            TPJO_LOCRegInfo& info = *FLOCRegInfo;
            info.XCOORD = number(u"XCOORD"_s);
            info.YCOORD = number(u"YCOORD"_s);
            info.ZCOORDB = number(u"ZCOORDB"_s);
            info.ZCOORDE = number(u"ZCOORDE"_s);
            info.ShortName = KolvexObject.GENDATA_GetFieldContent(u"SHORTNAME"_s);
            info.LongName = KolvexObject.GENDATA_GetFieldContent(u"LONGNAME"_s);
        }
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgStructureUpdate);
    }
}

void TKClass_DatabaseProject::OBJECT_DeleteRegisterRecords(qint32 AnLocID)
{
    using namespace TK_DatabaseProject_Register_impl;
    struct ClearGuard {
        TPJO_LOCRegInfo& Info;
        ~ClearGuard() { Info.Clear(); }
    } guard{*FLOCRegInfo};
    TKDO_DF_ExecuteCommandSet set;
    for (const QString& table : {kFilReg, kPrbReg, kLocReg}) {
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = u"DELETE FROM "_s + SQL_GetTableName(table) + u" WHERE "_s + u" "_s +
                                  SQL_GetLocIDClausel(AnLocID);
    }
    SQL_ExecuteCommandSet(set);
}
