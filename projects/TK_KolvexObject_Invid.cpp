// The INVIDs of the project object and of its intervals (filters, samples, well construction
// elements, links), and the translation language numbers of its tables.
//
// An INVID: project id (characters 1-6), object number as four digits (7-10), inventory type
// (11-13) and running number (14-16).

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "projects/KolvexObjectClassData.h"
#include "core/messages/EKolvexError.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Invid_impl {
namespace {

constexpr qint32 kInvidField = 2;
constexpr qint32 kTopField = 3;
constexpr qint32 kBottomField = 4;
constexpr qint32 kNameField = 5;

QString fourDigits(qint64 number)
{
    return u"%1"_s.arg(number, 4, 10, QChar(u'0'));
}

// The records of the table the selection condition holds for ("%FIRST" and "%LAST" name one);
// nothing of the table changes.
QSet<const TKClass_Record*> selectedRecords(const TKClass_Table& table, const QString& condition)
{
    QSet<const TKClass_Record*> selected;
    const TKClass_TableData* data = table.GetTableData();
    const QString trimmed = condition.trimmed();
    if (trimmed.startsWith(u"%FIRST"_s, Qt::CaseInsensitive) || trimmed.startsWith(u"%LAST"_s, Qt::CaseInsensitive)) {
        if (const TKClass_Record* record = data->FindRecord(data->CalculateFirstLastRecordIndex(trimmed)))
            selected.insert(record);
        return selected;
    }
    QString parsed;
    int_OpParams operands;
    try {
        ParseCondition(table.GetFieldDefs(), 0, condition, parsed, operands);
        for (qsizetype i = 0; i < data->Count(); ++i) {
            bool valueMissing = false;
            if (EvaluateParsedCondition(parsed, operands, data->Record(i), u'_', u'%', valueMissing, false, false,
                                        static_cast<QString*>(nullptr), QString()))
                selected.insert(data->Record(i));
        }
    } catch (const std::exception&) {
        throw EKolvexError::CreateStr(SelectionErrorText(condition, QString()));
    }
    return selected;
}

// The list's update bracket, closed on every path.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TStringList& list)
        : FList(list)
    {
        FList.BeginUpdate();
    }
    ~TUpdateBracket() { FList.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    TStringList& FList;
};

TKClass_Record* findRecordByInvid(const TKClass_Table* table, const QString& invid)
{
    return table ? table->GetTableData()->FindRecordByFieldValue(kInvidField, invid) : nullptr;
}

QString intervalName(const TKClass_Record& record)
{
    return record.GetValue(kNameField) + u" ("_s + record.GetValue(kTopField) + u" - "_s
           + record.GetValue(kBottomField) + u')';
}

// The kind list: found (exact match) and exclusion on, or not found and exclusion off, rejects.
bool kindAccepted(const QStringList& kinds, const QString& kind, bool exclude)
{
    const bool found = kinds.contains(kind);
    return found != exclude;
}

QStringList splitKinds(const QString& kinds)
{
    QStringList result;
    for (const QString& part : kinds.split(u','))
        result.append(part.trimmed());
    return result;
}

} // namespace
} // namespace TK_KolvexObject_Invid_impl

using namespace TK_KolvexObject_Invid_impl;

QString TKClass_KolvexObject::INVID_GetLocationInvType() const
{
    const TKClass_TableStructure* structure = TABLES_FindGenDataStructure();
    return structure ? structure->Description()->GetInvTypeDesc() : u"???"_s;
}

QString TKClass_KolvexObject::INVID_GetTableInvType(quint16 TableType) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TableType);
    return structure ? structure->Description()->Tab_InvestigationType() : QString();
}

QString TKClass_KolvexObject::INVID_GetBasicInvID() const
{
    return fourDigits(GetObjectID()) + INVID_GetLocationInvType() + u"000"_s;
}

QString TKClass_KolvexObject::INVID_GetLocationINVID() const
{
    return GetProjectID() + INVID_GetBasicInvID();
}

QString TKClass_KolvexObject::INVID_GetINVIDByDataSourcePos(qint32 DataSourceType, qint32 Position) const
{
    if (DataSourceType == 1)
        return INVID_GetLocationINVID();
    if (DataSourceType != 8 && DataSourceType != 9)
        return {};
    const TKClass_Table* table = TABLES_FindTableByType(quint16(DataSourceType));
    if (!table || Position < 1 || Position > table->GetRecordCount())
        return {};
    return table->GetRecord(Position - 1)->GetValue(kInvidField);
}

QString TKClass_KolvexObject::INVID_GetLongName(const QString& AINVID) const
{
    QString result = GENDATA_GetLongName();
    if (AINVID == INVID_GetLocationINVID())
        return result;
    if (const TKClass_Record* filter = findRecordByInvid(TABLES_FindTableByType(8), AINVID))
        result = intervalName(*filter);
    if (const TKClass_Record* sample = findRecordByInvid(TABLES_FindTableByType(9), AINVID))
        result = intervalName(*sample);
    return result;
}

QString TKClass_KolvexObject::INVID_GetLongNameByDataSourcePos(qint32 DataSourceType, qint32 Position) const
{
    const QString invid = INVID_GetINVIDByDataSourcePos(DataSourceType, Position);
    return invid.isEmpty() ? QString() : INVID_GetLongName(invid);
}

void TKClass_KolvexObject::INVID_GetInvIDList(qint32 WhatInvs, TStringList& InvIDList) const
{
    const TUpdateBracket bracket(InvIDList);
    if (WhatInvs == 1) {
        InvIDList.Add(GENDATA_GetLongName() + u'\t' + u'[' + INVID_GetLocationINVID() + u']');
        return;
    }
    if (WhatInvs != 2 && WhatInvs != 3)
        return;
    const TKClass_Table* table = TABLES_FindTableByType(WhatInvs == 2 ? 8 : 9);
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const QString invid = table->GetRecord(i)->GetValue(kInvidField);
        InvIDList.Add(INVID_GetLongName(invid) + u'\t' + u'[' + invid + u']');
    }
}

void TKClass_KolvexObject::INVID_PrepareINVIDs(quint16 INVIDType, const QString& FrameINVID, const QString& INVArten,
                                               const QString& INVArtenField, bool INVArtenExcl,
                                               const QString& OptionalSelection, TStringList& INVIDList) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(INVIDType);
    TKClass_Table* table = TABLES_FindTableByType(INVIDType);
    if (!structure || !table || table->GetRecordCount() == 0)
        return;
    const QStringList kinds = splitKinds(INVArten);
    if (INVIDType == 1) {
        const QString own = INVID_GetLocationINVID();
        if (!FrameINVID.isEmpty() && FrameINVID != own)
            return;
        if (!INVArten.isEmpty() && !INVArtenField.isEmpty()) {
            const QString kind = GENDATA_GetFieldContent(INVArtenField);
            if (kind.isEmpty() || !kindAccepted(kinds, kind, INVArtenExcl))
                return;
        }
        INVIDList.Add(own);
        return;
    }
    if (INVIDType != 8 && INVIDType != 9)
        return;
    const TKClass_FieldDefs* defs = table->GetFieldDefs();
    const qint32 kindField = INVArtenField.isEmpty() ? defs->GetFirstPrimarySignField()
                                                     : defs->FindFieldIndex(INVArtenField);
    // A look-up: the condition is decided record by record, the table and its marks stay.
    const QSet<const TKClass_Record*> selected =
        OptionalSelection.isEmpty() ? QSet<const TKClass_Record*>() : selectedRecords(*table, OptionalSelection);
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = table->GetRecord(i);
        const QString invid = record->GetValue(kInvidField);
        if (invid.isEmpty() || (!FrameINVID.isEmpty() && FrameINVID != invid))
            continue;
        if (!INVArten.isEmpty()) {
            const QString kind = kindField >= 0 ? record->GetValue(kindField) : QString();
            if (kind.isEmpty() || !kindAccepted(kinds, kind, INVArtenExcl))
                continue;
        }
        if (!OptionalSelection.isEmpty() && !selected.contains(record))
            continue;
        INVIDList.AddObject(invid, record);
    }
}

void TKClass_KolvexObject::INVID_PrepareINVIDs(quint16 INVIDType, TStringList& INVIDList) const
{
    INVID_PrepareINVIDs(INVIDType, QString(), QString(), QString(), false, QString(), INVIDList);
}

void TKClass_KolvexObject::INVID_ChangeINVID(const QString& NewPRJID, qint32 NewLOCID)
{
    TKClass_KolvexObjectParams* params = GetParams();
    params->SetProjectID(NewPRJID);
    if (NewLOCID != -1)
        params->SetLOCID(quint32(NewLOCID));
    params->SetINVID(INVID_GetLocationINVID());
    INVID_ChangeASBINVID(NewPRJID, NewLOCID);
    INVID_ChangePRBINVID(NewPRJID, NewLOCID);
}

void TKClass_KolvexObject::INVID_ChangeTableINVID(quint16 SpezTab, qint32 InvFieldNr, const QString& NewPRJID,
                                                  const QString& NewINVT, qint32 NewLOCID)
{
    const TKClass_TableStructures* structures = GetObjectTypeDefinitions()->GetTableStructures();
    const qint64 number = NewLOCID == -1 ? qint64(GetObjectID()) : qint64(NewLOCID);
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || !structure->ObjectTypeStructureOK(SpezTab))
            continue;
        TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
        if (!table)
            continue;
        const QString invType = NewINVT.isEmpty() ? structure->Description()->Tab_InvestigationType() : NewINVT;
        const QString prefix = NewPRJID + fourDigits(number) + invType;
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            TKClass_Record* record = table->GetRecord(r);
            const QString old = record->GetValue(InvFieldNr);
            if (old.isEmpty())
                continue;
            record->SetValue(InvFieldNr, prefix + old.mid(13, 3));
            record->SetRecordState(trst_update);
        }
    }
}

void TKClass_KolvexObject::INVID_ChangeASBINVID(const QString& NewPRJID, qint32 NewLOCID)
{
    // An element and its filter record share one INVID, made with the element table's interval
    // type (none at all when that table has none), and so do their measurements: only project
    // and object change, the rest stays, so that the pairs stay pairs whatever the tables'
    // own interval types are.
    const TKClass_TableStructures* structures = GetObjectTypeDefinitions()->GetTableStructures();
    const qint64 number = NewLOCID == -1 ? qint64(GetObjectID()) : qint64(NewLOCID);
    const QString head = NewPRJID + fourDigits(number);
    for (const auto& [type, field] : {std::pair<quint16, qint32>{6, 2}, {8, 2}, {29, 3}, {31, 3}}) {
        for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
            const TKClass_TableStructure* structure = structures->GetTableStructure(i);
            if (!structure || !structure->ObjectTypeStructureOK(type))
                continue;
            TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
            for (qsizetype r = 0; table && r < table->GetRecordCount(); ++r) {
                TKClass_Record* record = table->GetRecord(r);
                const QString old = record->GetValue(field);
                if (old.isEmpty())
                    continue;
                record->SetValue(field, head + old.mid(10));
                record->SetRecordState(trst_update);
            }
        }
    }
}

void TKClass_KolvexObject::INVID_ChangePRBINVID(const QString& NewPRJID, qint32 NewLOCID)
{
    INVID_ChangeTableINVID(9, 2, NewPRJID, QString(), NewLOCID);
    // The samples inside the configurable layer description of "K1GROUND" follow; its class
    // belongs to the layer-description subsystem.
    const TKClass_Table* table = TABLES_FindTable(u"K1GROUND"_s);
    if (auto* classData = table ? dynamic_cast<IKolvexObjectClassData*>(table->GetTableClassData()) : nullptr)
        classData->ObjectINVIDChanged(NewPRJID, NewLOCID == -1 ? qint32(GetObjectID()) : NewLOCID);
}

void TKClass_KolvexObject::INVID_ChangeLinks(const QString& NewPrjID, qint16 NewLocID)
{
    const TKClass_TableStructures* structures = GetObjectTypeDefinitions()->GetTableStructures();
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || !structure->ObjectTypeStructureOK(12))
            continue;
        TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
        for (qsizetype r = 0; table && r < table->GetRecordCount(); ++r) {
            TKClass_Record* record = table->GetRecord(r);
            const QString own = record->GetValue(2);
            if (!own.isEmpty())
                record->SetValue(2, NewPrjID + fourDigits(NewLocID) + own.mid(10, 6));
            const QString linked = record->GetValue(3);
            if (!linked.isEmpty())
                record->SetValue(3, NewPrjID + linked.mid(6, 10));
        }
    }
}

QString TKClass_KolvexObject::INVID_ChangeObject(const QString& INVID, const QString& NewPRJID, qint32 NewLOCID) const
{
    return NewPRJID + fourDigits(NewLOCID) + INVID.mid(10, 6);
}

QString TKClass_KolvexObject::INVID_ChangeObject(const QString& INVID) const
{
    return INVID_ChangeObject(INVID, GetProjectID(), qint32(GetObjectID()));
}

void TKClass_KolvexObject::INVID_ListChangeObject(TStringList& INVIDs, const QString& NewPRJID, qint32 NewLOCID) const
{
    for (qsizetype i = 0; i < INVIDs.Count(); ++i)
        INVIDs.SetStrings(i, INVID_ChangeObject(INVIDs.Strings(i), NewPRJID, NewLOCID));
}

quint16 TKClass_KolvexObject::TRC_GetMainDrvNumb() const
{
    const QList<TKClass_TableStructure*> structures = GenDataStructures();
    return structures.isEmpty() ? 0 : structures.first()->Description()->Tab_LanguageID();
}

quint16 TKClass_KolvexObject::TRC_GetASBDrvNumb() const
{
    QString descriptor;
    GetObjectTypeDefinitions()->FindWellDesignTableDesc(WELL_HasVersions(), descriptor);
    const TKClass_TableStructure* structure = descriptor.isEmpty() ? nullptr : TABLES_FindStructure(descriptor);
    return structure ? structure->Description()->Tab_LanguageID() : TRC_GetMainDrvNumb();
}

quint16 TKClass_KolvexObject::TRC_GetPRBDrvNumb() const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(quint16(9));
    return structure ? structure->Description()->Tab_LanguageID() : TRC_GetMainDrvNumb();
}

quint16 TKClass_KolvexObject::TRC_GetDrvNumb(const QString& TabDesc) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    return structure ? structure->Description()->Tab_LanguageID() : TRC_GetMainDrvNumb();
}
