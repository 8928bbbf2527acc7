// The measurement system tables of a project database and its measurement description.
#include "db/project/PJ_TC.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_TC_MesShared.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

using namespace Qt::StringLiterals;

namespace PJ_TC_Measurements_impl {
namespace {

constexpr quint16 kMsgInvalidReference = 1886;
constexpr quint16 kMsgInvTypeRelation = 6865;
constexpr quint16 kMsgDatTypeRelation = 6866;
constexpr quint16 kMsgSystemTablesUnread = 6864;
constexpr quint16 kMsgDictionariesMissing = 7527;
constexpr quint16 kMsgParamUpdateFailed = 5247;

// One definition table to read: the descriptor without its SYS_ prefix, which the reader adds, and
// the comma-separated sort columns handed to the select.
struct TSystemRead {
    const char16_t* Descriptor;
    const char16_t* OrderBy;
};

// The position in this array is also the position of the read command in the set, because
// MEASUREMENTS_LoadSystemData adds the commands in a loop over it. DATRELAT has to stay last: it
// is optional, and the loop simply stops one entry earlier when it is absent. The sort columns
// matter too, since groups and parameters enter the description in row order.
constexpr TSystemRead kSystemReads[] = {
    {u"INVTYPES", u"INV_TYPE"},
    {u"INVTABS", u"INV_TYPE"},
    {u"DATTYPES", u"DAT_TYPE"},
    {u"STFGRP", u"DAT_TYPE,TAB_DESC,GRP_CNT"},
    {u"MESSTRS", u"FIELD_GRP,FIELD_CNT"},
    {u"DATRELAT", u"DAT_TYPE,SORTID"},
};

// Indexes into kSystemReads and into the command set, so both lists must change together.
// kReadMesStrs is 4, for example, and selects the fifth entry, MESSTRS.
enum : qsizetype { kReadInvTypes, kReadInvTabs, kReadDatTypes, kReadStfGrp, kReadMesStrs, kReadDatRelat };

// Finds a column by name, ignoring case, in the field list that was assigned to the command. A
// missing column raises an error instead of giving -1, so callers can pass the result straight to
// the record getters.
qint32 Column(const TKDO_DF_ReadCommand& Command, const QString& Name)
{
    for (qsizetype i = 0; i < Command.TabDef->Count(); ++i) {
        if (Command.TabDef->Field(i)->FldName.compare(Name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    throw EKolvexError::CreateStrFmt(0, u"The column %s is missing."_s, {Name});
}

// The register kind of a measuring-point type: that of the first table of the object types that
// carries the type and is one of the register tables (general data, filters, samples).
qint32 registerKindOf(const IKolvexObjectTypeDefinitions* Definitions, const QString& InvType)
{
    // Without definitions the pointer stays null, the loop does not start and the result is
    // mprt_Unknown.
    const TKClass_TableStructures* structures = Definitions ? Definitions->GetTableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || structure->Description()->Tab_InvestigationType().compare(InvType, Qt::CaseInsensitive) != 0)
            continue;
        // A table that carries the type but is no register table does not end the search. A later
        // table of the same type can still supply the kind.
        if (const TMesPointRegType kind = structure->Description()->GetInvTypeRegType(); kind != mprt_Unknown)
            return kind;
    }
    return mprt_Unknown;
}

} // namespace
} // namespace PJ_TC_Measurements_impl

// ---------------------------------------------------------------------------------------------
// Loading

void TPJO_Database::MEASUREMENTS_LoadSystemData()
{
    using namespace PJ_TC_Measurements_impl;
    // Loading starts from nothing: the list of requested object types is emptied and a new
    // description takes the place of the earlier one. Pointers to data types fetched before this
    // call do not belong to the new description and must be looked up again by code.
    DatDictObjectTypes.Clear();
    FDatabaseINV = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FDatabaseINV->DescriptionType = mesdest_DBDefault;
    FDatabaseINV->ParentDatabase = this;
    // The structures of measurement tables were derived from the data types of the earlier
    // description, so they go before the new types are read.
    MEASUREMENTS_RemoveDataTypeStructures();

    // A read-only database that lacks a definition table opens without measurements.
    for (qsizetype i = kReadInvTypes; i <= kReadMesStrs; ++i) {
        // Both conditions are needed to leave quietly. In a writable database a missing definition
        // table lets the loop run on, and the read loop below then reports it as error 8502.
        // DATRELAT is not tested, as its absence is allowed.
        if (!FDatabaseStructures->TableStructureByDescriptor(QString::fromUtf16(kSystemReads[i].Descriptor)) &&
            IsReadOnly())
            return;
    }
    try {
        // Asked before the commands are built, because this call may register the DATRELAT
        // structure that the loop looks up. With relations the set holds six commands, without
        // them five.
        const bool withRelations = MEASUREMENTS_CheckDATRELAT();
        TKDO_DF_ReadCommandSet set;
        for (qsizetype i = kReadInvTypes; i <= (withRelations ? kReadDatRelat : kReadMesStrs); ++i) {
            const QString descriptor = QString::fromUtf16(kSystemReads[i].Descriptor);
            const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
            if (!structure)
                throw EKolvexError::CreateResFmt(8502, {KDO_GetPrjTabName(u"SYS_"_s + descriptor)});
            auto* command = set.Add(new TKDO_DF_ReadCommand());
            command->SQLCmd->SQLCmd = KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"SYS_"_s + descriptor), false, u"*"_s,
                                                             QString(), QString::fromUtf16(kSystemReads[i].OrderBy));
            // These definitions give the command its column names. Column searches them, so the
            // code below depends on names and not on the position of a column in the table.
            structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
            command->ReadColumns = -1;
            command->RecIDField = -1;
            command->AllowAlternateOrder = true;
        }
        // Runs the reads together. The references taken below point into this set, which therefore
        // has to live until the relation rows have been handed over near the end of the block.
        KDO_ReadCommandSet(set);

        const TKDO_DF_ReadCommand& invTypes = *set.Command(kReadInvTypes);
        const TKDO_DF_ReadCommand& invTabs = *set.Command(kReadInvTabs);
        const TKDO_DF_ReadCommand& datTypes = *set.Command(kReadDatTypes);
        const TKDO_DF_ReadCommand& stfGrp = *set.Command(kReadStfGrp);
        const TKDO_DF_ReadCommand& mesStrs = *set.Command(kReadMesStrs);
        const qint32 itInvType = Column(invTypes, u"INV_TYPE"_s);
        const qint32 tbInvType = Column(invTabs, u"INV_TYPE"_s);
        const qint32 tbDatType = Column(invTabs, u"DAT_TYPE"_s);
        const qint32 dtDatType = Column(datTypes, u"DAT_TYPE"_s);

        // Consistency, in this order; within a pair the first direction first.
        set.CheckUniqueEntries(kReadInvTypes, itInvType, KDO_GetPrjTabName(u"SYS_INVTYPES"_s), u"INV_TYPE"_s);
        set.CheckUniqueEntries(kReadDatTypes, dtDatType, KDO_GetPrjTabName(u"SYS_DATTYPES"_s), u"DAT_TYPE"_s);
        QString entry;
        // Result 1 means an entry of the first column has no partner in the second, result 2 the
        // reverse, and entry carries the code for the message. An INVTABS row with type X and no
        // such row in INVTYPES gives 1 and the arguments INVTABS, X, INVTYPES. A measuring-point
        // type without any data type is refused through result 2.
        switch (set.TestRelation(kReadInvTabs, tbInvType, kReadInvTypes, itInvType, entry)) {
        case 1:
            throw EKolvexError::CreateResFmt(kMsgInvTypeRelation, {u"INVTABS"_s, entry, u"INVTYPES"_s});
        case 2:
            throw EKolvexError::CreateResFmt(kMsgInvTypeRelation, {u"INVTYPES"_s, entry, u"INVTABS"_s});
        default:
            break;
        }
        // The same test for data types: each code in DATTYPES must be assigned to some
        // measuring-point type, and each assigned code must exist. Code that writes these tables
        // has to keep both directions intact, or the next load fails here.
        switch (set.TestRelation(kReadDatTypes, dtDatType, kReadInvTabs, tbDatType, entry)) {
        case 1:
            throw EKolvexError::CreateResFmt(kMsgDatTypeRelation, {u"DATTYPES"_s, entry, u"INVTABS"_s});
        case 2:
            throw EKolvexError::CreateResFmt(kMsgDatTypeRelation, {u"INVTABS"_s, entry, u"DATTYPES"_s});
        default:
            break;
        }

        // Measuring-point types with their data types.
        const qint32 itName = Column(invTypes, u"INV_NAME"_s);
        const qint32 itOpt = Column(invTypes, u"INV_OPT"_s);
        TKClass_MeasurementInvTypes* types = FDatabaseINV->GetInvTypes();
        for (qsizetype r = 0; r < invTypes.DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord* row = invTypes.DataRecords->Record(r);
            TKClass_MeasurementInvType* type = types->AddInvType(row->GetStringValue(itInvType),
                                                                 row->GetStringValue(itName),
                                                                 quint32(row->GetIntValue(itOpt)));
            // The register kind is not stored with the type. It is worked out again on each load
            // from the table structures of the object type definitions.
            type->RegType = registerKindOf(FDatabaseOTD.get(), type->Code());
            QStringList codes;
            for (qsizetype t = 0; t < invTabs.DataRecords->Count(); ++t) {
                const TKDO_DF_DataRecord* tab = invTabs.DataRecords->Record(t);
                if (tab->GetStringValue(tbInvType).compare(type->Code(), Qt::CaseInsensitive) != 0)
                    continue;
                const QString code = tab->GetStringValue(tbDatType);
                // An assignment row without a data type code is a broken reference. The message
                // names the measuring-point type, because there is no other code to show.
                if (code.isEmpty())
                    throw EKolvexError::CreateResFmt(kMsgInvalidReference, {type->Code()});
                codes.append(code);
            }
            type->SetDataTypes(codes);
        }

        // Data types with their groups and parameters.
        const qint32 dtName = Column(datTypes, u"DAT_NAME"_s);
        const qint32 dtOpt = Column(datTypes, u"DAT_OPT"_s);
        const qint32 sgDatType = Column(stfGrp, u"DAT_TYPE"_s);
        const qint32 sgGroup = Column(stfGrp, u"FIELD_GRP"_s);
        const qint32 sgName = Column(stfGrp, u"GRP_NAME"_s);
        const qint32 sgOpt = Column(stfGrp, u"GRP_OPT"_s);
        const qint32 msTabDesc = Column(mesStrs, u"TAB_DESC"_s);
        const qint32 msGroup = Column(mesStrs, u"FIELD_GRP"_s);
        TKClass_MeasurementDataTypes* dataTypes = FDatabaseINV->GetDataTypes();
        for (qsizetype r = 0; r < datTypes.DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord* row = datTypes.DataRecords->Record(r);
            TKClass_MeasurementDataType* type = dataTypes->AddDataType(
                row->GetStringValue(dtDatType), row->GetStringValue(dtName), quint32(row->GetIntValue(dtOpt)));
            // Rows arrive sorted by GRP_CNT within data type and TAB_DESC, and AddGroup is called
            // in that order. The whole group table is scanned for each data type and filtered by
            // code.
            for (qsizetype g = 0; g < stfGrp.DataRecords->Count(); ++g) {
                const TKDO_DF_DataRecord* groupRow = stfGrp.DataRecords->Record(g);
                if (groupRow->GetStringValue(sgDatType).compare(type->Code(), Qt::CaseInsensitive) != 0)
                    continue;
                const QString groupCode = groupRow->GetStringValue(sgGroup);
                if (groupCode.isEmpty())
                    throw EKolvexError::CreateResFmt(kMsgInvalidReference, {type->Code()});
                TKClass_MeasurementParameterGroup* group = type->GetMeasurementParameterGroups()->AddGroup(
                    groupCode, groupRow->GetStringValue(sgName), quint32(groupRow->GetIntValue(sgOpt)));
                for (qsizetype p = 0; p < mesStrs.DataRecords->Count(); ++p) {
                    const TKDO_DF_DataRecord* paramRow = mesStrs.DataRecords->Record(p);
                    const QString tabDesc = paramRow->GetStringValue(msTabDesc);
                    // A parameter row has no column of its own for the data type; the first three
                    // characters of TAB_DESC hold it. Both tests are needed, because two data
                    // types may use the same group code. A data type code that is not three
                    // characters long would match no parameter here.
                    if (paramRow->GetStringValue(msGroup).compare(groupCode, Qt::CaseInsensitive) != 0 ||
                        tabDesc.left(3).compare(type->Code(), Qt::CaseInsensitive) != 0)
                        continue;
                    // The collection creates the object and keeps it, so nothing is freed here.
                    // The cast holds because the class passed in is that of TKClass_FieldDef.
                    auto* param = static_cast<TKClass_FieldDef*>(
                        group->GetParamDefs()->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>()));
                    param->SetFromDFRecord(*paramRow);
                    bool ok = false;
                    // The five characters after the data type code are the parameter number.
                    // ABC00012 belongs to data type ABC and gives 12. Text that is no number, a
                    // missing rest, zero or a negative value all give 0, which stands for no
                    // number.
                    const qint32 id = tabDesc.mid(3, 5).toInt(&ok);
                    param->SetParam_ID(ok && id > 0 ? quint32(id) : 0);
                }
            }
        }

        // The FIELD_DTL column tells an enhanced database from a default one. The description was
        // set to mesdest_DBDefault at the start, so only the enhanced case needs an assignment.
        const TKClass_TableStructure* mesStrsStructure =
            FDatabaseStructures->TableStructureByDescriptor(u"MESSTRS"_s);
        if (mesStrsStructure && mesStrsStructure->FieldDefs()->FindFieldIndex(u"FIELD_DTL"_s) >= 0)
            FDatabaseINV->DescriptionType = mesdest_DBEnhanced;

        FDatabaseINV->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();

        // The data types were added above as a flat list. The relation rows then arrange them, so
        // this step has to follow the loop that creates the types. The rows are first moved from
        // the read command into a table with the DATRELAT fields.
        if (withRelations) {
            TKOwned<TKClass_Table> relations = CreateTableFromDatabaseStr(u"DATRELAT"_s);
            relations->GetTableData()->AssignDataFromKDO(*set.Command(kReadDatRelat)->DataRecords, false);
            FDatabaseINV->DESCRIPTION_COMPLEX_BuildStructure(*relations);
        }
        // Comes last because it walks the top-level data types, which are settled once the
        // relations have been applied.
        MEASUREMENTS_LoadDictionaries();
    } catch (const std::exception& e) {
        // Every standard exception from the block, including the consistency errors above, leaves
        // with the message that the system tables could not be read put to it.
        ReraiseWithMessage(e, 1, kMsgSystemTablesUnread);
    }
}

// Asks the database itself and not the description in memory, so the answer also covers rows
// written since the last load. The code is bound as a parameter. An empty result, or a count that
// cannot be read as a number, means false.
bool TPJO_Database::MEASUREMENTS_DataTypeExist(const QString& DataTypeDesc)
{
    TStringList values;
    ReadBoundValues(u"SELECT COUNT(*) FROM "_s + KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"SYS_DATTYPES"_s)) +
                        u" WHERE DAT_TYPE = "_s + Param(0),
                    {DataTypeDesc}, &values);
    return values.Count() > 0 && values[0].toInt() > 0;
}

void TPJO_Database::MEASUREMENTS_GetInvTypes(const QString& ObjectTypeDesc, IKolvexMESEditInvTypes& MESEditInvTypes)
{
    const IKolvexObjectTypeDefinitions& definitions = *FDatabaseOTD;
    const qsizetype index = definitions.ObjectTypeIndex(ObjectTypeDesc);
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    if (index < 0 || !structures)
        return;
    QStringList invTypes;
    for (const QString& table : definitions.ObjectTypeEntry(index).TableNames) {
        const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
        const QString invType = structure ? structure->Description()->Tab_InvestigationType() : QString();
        // Several tables of an object type can carry the same measuring-point type. It is listed
        // once, compared without regard to case and in the spelling met first.
        if (!invType.isEmpty() && !invTypes.contains(invType, Qt::CaseInsensitive))
            invTypes.append(invType);
    }
    // Sorting by code makes the order handed to the caller independent of the order of the tables
    // in the object type.
    invTypes.sort();
    for (const QString& code : invTypes) {
        const QString name = FDatabaseINV->GetInvTypeName(code);
        // The codes come from the object type definitions, the names from this database. A type
        // the database does not know has no name and is left out.
        if (name.isEmpty())
            continue;
        MESEditInvTypes.AddInvType(code, name, FDatabaseINV->GetInvTypeRegType(code), QString(), 0);
    }
}

// An already registered structure answers at once without touching the database. Otherwise a
// missing table means false, and an existing one is checked so that its structure gets registered;
// the last lookup tells whether that worked. No table is created here, that is left to
// MEASUREMENTS_DataTypeCheckMESREGExtension.
bool TPJO_Database::MEASUREMENTS_CheckDATRELAT()
{
    if (FDatabaseStructures->TableStructureByDescriptor(u"DATRELAT"_s))
        return true;
    if (!TableInDBExists(KDO_GetPrjTabName(u"SYS_DATRELAT"_s)))
        return false;
    TABLES_CheckSystemTable(u"SYS_"_s, u"DATRELAT"_s, tddl_Check, {});
    return FDatabaseStructures->TableStructureByDescriptor(u"DATRELAT"_s) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing the definition tables

void TPJO_Database::MEASUREMENTS_DATTYPES(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType)
{
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"DATTYPES"_s);
    const QString table = KDO_GetPrjTabName(u"SYS_DATTYPES"_s);
    TKDO_DF_ExecuteCommandSet set;
    // A delete needs the code alone, so it also works when the table structure is not registered.
    // Insert and update take their columns from the structure and do nothing without it.
    if (CmdAction == tecmd_delete) {
        MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE DAT_TYPE = :P0"_s,
                        {{u'C', DataType.Code()}});
    } else {
        if (!structure)
            return;
        // The command belongs to the set, and CmdAction decides whether its statement inserts or
        // updates, with DAT_TYPE as the key. The one appended record supplies the values.
        TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(CmdAction, nullptr, set, table, u"DAT_TYPE"_s,
                                                                    *structure->FieldDefs(), -1, false);
        DataType.RECORD_Get(*command->AppendRecord());
    }
    KDO_ExecuteCommandSet(set);
}

// An update is a full replacement: the rows of the data type are deleted and its present groups
// inserted, in that order within one set. Groups removed in memory thus vanish from the table
// without being named. Callers that update this table together with MEASUREMENTS_MESSTRS put both
// into one transaction.
void TPJO_Database::MEASUREMENTS_STFGRP(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType)
{
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"STFGRP"_s);
    const QString table = KDO_GetPrjTabName(u"SYS_STFGRP"_s);
    TKDO_DF_ExecuteCommandSet set;
    if (CmdAction != tecmd_insert)
        MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE DAT_TYPE = :P0"_s,
                        {{u'C', DataType.Code()}});
    const TKClass_MeasurementParameterGroups* groups = DataType.GetMeasurementParameterGroups();
    if (CmdAction != tecmd_delete && groups->Count() > 0 && structure) {
        TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, table, u"DAT_TYPE"_s,
                                                                    *structure->FieldDefs(), -1, false);
        for (qsizetype i = 0; i < groups->Count(); ++i)
            groups->Group(i)->DATRECORD_Get(*command->AppendRecord(), DataType.Code());
    }
    // The set can be empty, for example on an insert for a data type without groups, and is then
    // not run.
    if (set.Count() > 0)
        KDO_ExecuteCommandSet(set);
}

// Works like MEASUREMENTS_STFGRP, replacing all parameter rows on an update. The difference is the
// key: the rows are found by the start of TAB_DESC, since the data type code is only its first
// part.
void TPJO_Database::MEASUREMENTS_MESSTRS(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType)
{
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"MESSTRS"_s);
    const QString table = KDO_GetPrjTabName(u"SYS_MESSTRS"_s);
    TKDO_DF_ExecuteCommandSet set;
    if (CmdAction != tecmd_insert) {
        QString pattern;
        // This call returns the condition text and also fills in pattern, so it has to come before
        // the statement that binds the pattern to :P0.
        const QString condition = MesLikePrefixCondition(u"TAB_DESC"_s, DataType.Code(), u":P0"_s, MultiJoker(), pattern);
        MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE "_s + condition,
                        {{u'C', pattern}});
    }
    if (CmdAction != tecmd_delete && structure) {
        const QList<TKClass_FieldDef*> params = DataType.Parameters();
        // A data type without parameters gets no insert command. On an update its old rows are
        // then just deleted.
        if (!params.isEmpty()) {
            TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(
                tecmd_insert, nullptr, set, table, u"TAB_DESC"_s, *structure->FieldDefs(), -1, false);
            for (const TKClass_FieldDef* param : params)
                param->GetDFRecord(DataType.Code(), *command->AppendRecord());
        }
    }
    if (set.Count() > 0)
        KDO_ExecuteCommandSet(set);
}

// Changes the row of a single parameter and leaves the others alone, unlike MEASUREMENTS_MESSTRS
// with its delete and insert.
void TPJO_Database::MEASUREMENTS_MESSTRS_FIELDUPDATE(const TKClass_MeasurementDataType& DataType,
                                                     const TKClass_FieldDef& Field)
{
    using namespace PJ_TC_Measurements_impl;
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"MESSTRS"_s);
    if (!structure)
        return;
    const QString table = KDO_GetPrjTabName(u"SYS_MESSTRS"_s);
    try {
        TKDO_DF_ExecuteCommandSet set;
        const TKClass_FieldDefs& defs = *structure->FieldDefs();
        TKDO_DF_ExecuteCommand* command =
            IDCMD_RecordActionCommand(tecmd_update, nullptr, set, table, u"TAB_DESC"_s, defs, -1, false);
        // TAB_DESC is the key of the generated statement, and this narrows it to one field name.
        // Placeholders are numbered by field index, so with FIELD_NAME at index 3 the text added
        // is " AND FIELD_NAME = :P3", and the same record value serves it. The method therefore
        // cannot rename a parameter. Appending works only while the statement ends with its WHERE
        // clause.
        command->SQLCmd->SQLCmd +=
            u" AND FIELD_NAME = :P"_s + QString::number(defs.FindFieldIndex(u"FIELD_NAME"_s));
        Field.GetDFRecord(DataType.Code(), *command->AppendRecord());
        KDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgParamUpdateFailed, {Field.Field_Name(), table});
    }
}

// Brings the tables of measuring-point types and of their data types into line with the
// description in memory. The caller must change the description first, then call this.
// DataTypeDescriptor limits the assignment rows for an insert or a delete; an update ignores it
// and rewrites all assignments.
void TPJO_Database::MEASUREMENTS_INVTYPESTABS(TExeCmdAction CmdAction, const QString& DataTypeDescriptor)
{
    const TKClass_TableStructure* typesStructure = FDatabaseStructures->TableStructureByDescriptor(u"INVTYPES"_s);
    const TKClass_TableStructure* tabsStructure = FDatabaseStructures->TableStructureByDescriptor(u"INVTABS"_s);
    if (!typesStructure || !tabsStructure)
        return;
    QStringList existingCodes;
    // Codes of all data types go into the check before anything is written, because the loops
    // below store whatever the measuring-point types then hold.
    for (const TKClass_MeasurementDataType* type : FDatabaseINV->AllDataTypes())
        existingCodes.append(type->Code());
    TKClass_MeasurementInvTypes* types = FDatabaseINV->GetInvTypes();
    types->CheckRelations(existingCodes);

    const QString typesTable = KDO_GetPrjTabName(u"SYS_INVTYPES"_s);
    const QString tabsTable = KDO_GetPrjTabName(u"SYS_INVTABS"_s);
    TStringList stored;
    // Starts as the list of stored codes. Each code the description still has is struck out below,
    // so what remains is obsolete. With A, B, C stored and A, C, D in memory, an update changes A
    // and C, inserts D and deletes B.
    ReadFieldValues(typesTable, u"INV_TYPE"_s, QString(), true, &stored);
    QStringList inTable = stored.ToQStringList();

    const TKClass_FieldDefs& typeDefs = *typesStructure->FieldDefs();
    const qint32 codeField = typeDefs.FindFieldIndex(u"INV_TYPE"_s);
    const qint32 nameField = typeDefs.FindFieldIndex(u"INV_NAME"_s);
    const qint32 optField = typeDefs.FindFieldIndex(u"INV_OPT"_s);
    TKDO_DF_ExecuteCommandSet set;
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TKClass_MeasurementInvType* type = types->InvType(i);
        qsizetype at = -1;
        for (qsizetype k = 0; k < inTable.size() && at < 0; ++k) {
            if (inTable.at(k).compare(type->Code(), Qt::CaseInsensitive) == 0)
                at = k;
        }
        const bool exists = at >= 0;
        if (exists)
            inTable.removeAt(at);
        // Placed after the code has been struck out, and that order matters: skipping earlier
        // would leave a valid type in the list and have it deleted below. A delete writes no type
        // rows, and an insert leaves existing ones as they are.
        if (CmdAction == tecmd_delete || (CmdAction == tecmd_insert && exists))
            continue;
        TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(exists ? tecmd_update : tecmd_insert, nullptr, set,
                                                                    typesTable, u"INV_TYPE"_s, typeDefs, -1, false);
        TKDO_DF_DataRecord* row = command->AppendRecord();
        row->SetStringValue(codeField, type->Code());
        row->SetStringValue(nameField, type->Name());
        row->SetIntValue(optField, type->Options());
    }
    // Runs for every action, so types that the description no longer holds disappear on an insert
    // as well.
    for (const QString& code : inTable) {
        TKDO_DF_ExecuteCommand* command =
            IDCMD_RecordActionCommand(tecmd_delete, nullptr, set, typesTable, u"INV_TYPE"_s, typeDefs, -1, false);
        command->AppendRecord()->SetStringValue(codeField, code);
    }

    const TKClass_FieldDefs& tabDefs = *tabsStructure->FieldDefs();
    const QString sqlTabs = KDO_GetSQLDBTabName(tabsTable);
    // A delete removes the rows of one data type. An update empties the whole table, as all
    // assignments are inserted again below. An insert removes nothing and adds only the rows of
    // the given data type.
    if (CmdAction == tecmd_delete)
        MesAddStatement(set, u"DELETE FROM "_s + sqlTabs + u" WHERE DAT_TYPE = :P0"_s, {{u'C', DataTypeDescriptor}});
    else if (CmdAction == tecmd_update)
        MesAddStatement(set, u"DELETE FROM "_s + sqlTabs, {});
    if (CmdAction != tecmd_delete) {
        // Built outside the set, because it is not yet known whether there will be any rows. The
        // set takes the command over only if it has records; otherwise it is freed here.
        auto* command = new TKDO_DF_ExecuteCommand();
        command->SQLCmd->SQLCmd = BuildRecordActionSQL(tecmd_insert, tabsTable, u"INV_TYPE"_s, tabDefs, 0,
                                                       qint32(tabDefs.Count()) - 1);
        tabDefs.AssignToDFTabDef(*command->TabDef);
        const qint32 tabType = tabDefs.FindFieldIndex(u"INV_TYPE"_s);
        const qint32 tabData = tabDefs.FindFieldIndex(u"DAT_TYPE"_s);
        for (qsizetype i = 0; i < types->Count(); ++i) {
            const TKClass_MeasurementInvType* type = types->InvType(i);
            for (const QString& code : type->GetDataTypes()) {
                // When data type ABC is inserted, each measuring-point type that lists ABC gets
                // one row, and its other assignments are skipped because they are already stored.
                if (CmdAction == tecmd_insert && code.compare(DataTypeDescriptor, Qt::CaseInsensitive) != 0)
                    continue;
                // The placeholder of a running sample import lives in memory only.
                if (code == u"$SI"_s)
                    continue;
                TKDO_DF_DataRecord* row = command->AppendRecord();
                row->SetStringValue(tabType, type->Code());
                row->SetStringValue(tabData, code);
            }
        }
        if (command->DataRecords->Count() > 0)
            set.Add(command);
        else
            command->Free();
    }
    if (set.Count() > 0)
        KDO_ExecuteCommandSet(set);
}

void TPJO_Database::MEASUREMENTS_DATRELAT(TExeCmdAction CmdAction, const TKClass_MeasurementDataType& DataType)
{
    const QString table = KDO_GetPrjTabName(u"SYS_DATRELAT"_s);
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"DATRELAT"_s);
    TKDO_DF_ExecuteCommandSet set;
    // Without the DATRELAT structure neither the delete nor the insert is added, so the call has
    // no effect. Data types with sub data types therefore need
    // MEASUREMENTS_DataTypeCheckMESREGExtension to run first.
    if (CmdAction != tecmd_insert && structure)
        MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE DAT_TYPE = :P0"_s,
                        {{u'C', DataType.Code()}});
    if (CmdAction != tecmd_delete && structure) {
        // The delete above is only queued at this point, so the free id is determined while the
        // rows to be replaced are still in the table.
        const qint32 freeID = GetFreeID(table, u"RELATIONID"_s);
        TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, table,
                                                                    u"RELATIONID"_s, *structure->FieldDefs(), -1, false);
        DataType.COMPLEX_BuildRelations(*command, freeID);
    }
    if (set.Count() > 0)
        KDO_ExecuteCommandSet(set);
}

// ---------------------------------------------------------------------------------------------
// Dictionaries

void TPJO_Database::MEASUREMENTS_LoadDataTypeDictionaries(TKClass_MeasurementDataType& DataType,
                                                          QStringList& MissingDictionaries)
{
    // The flag is set at the end even when dictionaries were missing. A failed dictionary is thus
    // not tried again for this data type until a reload builds new data type objects.
    if (DataType.DicsLoaded)
        return;
    const QString invType = DataType.FindFirstInvTypeDescriptor();
    const QString objectType = MesObjectTypeForInvType(*FDatabaseOTD, invType);
    // The object type is noted before the request, so it is asked for once and shared by all data
    // types that need it. MEASUREMENTS_LoadSystemData empties the list again.
    if (!objectType.isEmpty() && DatDictObjectTypes.IndexOf(objectType) < 0) {
        DatDictObjectTypes.Add(objectType);
        MesObjectTypeNeeded(objectType, FDatabaseOTD.get());
    }
    QStringList dictionaries;
    DataType.DICT_COMPLEX_GetList(dictionaries);
    IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    // Each dictionary is loaded by its own call inside its own try, so one failure does not stop
    // the rest. Without a dictionary service the throw below leads to the same handler, and every
    // dictionary of the data type is reported as missing.
    for (const QString& dictionary : dictionaries) {
        try {
            if (!registration)
                throw EKolvexError::CreateStr(dictionary);
            registration->LoadDictionaryList({dictionary}, this);
        } catch (const std::exception&) {
            if (!MissingDictionaries.contains(dictionary, Qt::CaseInsensitive))
                MissingDictionaries.append(dictionary);
        }
    }
    DataType.DicsLoaded = true;
}

void TPJO_Database::MEASUREMENTS_LoadDictionaries()
{
    using namespace PJ_TC_Measurements_impl;
    QStringList missing;
    TKClass_MeasurementDataTypes* roots = FDatabaseINV->GetDataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i)
        MEASUREMENTS_LoadDataTypeDictionaries(*roots->DataType(i), missing);
    if (missing.isEmpty())
        return;
    // The exception is raised only to have the message text formatted and is caught right away.
    // Missing dictionaries are shown to the user but do not make the loading of the database fail.
    try {
        throw EKolvexError::CreateResFmt(kMsgDictionariesMissing, {missing.join(u", "_s)});
    } catch (const EKolvexError& e) {
        KolvexInteraction().Inform(e.Message(), QString(), mtError);
    }
}

// ---------------------------------------------------------------------------------------------
// The register extension

bool TPJO_Database::MEASUREMENTS_DataTypeNeedMESREGExtension(const TKClass_MeasurementDataType& DataType)
{
    // Either feature is enough, and the extension then adds both register columns, not just the
    // one the data type uses.
    return DataType.INFO_HasSubDataTypes() || DataType.Option_KolvexGUID();
}

bool TPJO_Database::MEASUREMENTS_DataBaseNeedMESREGExtension(const TKClass_MeasurementDataType& DataType) const
{
    // A version of 2 or more means the extension was already made, because
    // MEASUREMENTS_DataTypeCheckMESREGExtension writes version 2 as its last step.
    return MEASUREMENTS_DataTypeNeedMESREGExtension(DataType) && FCheckedDBVersion < 2;
}

void TPJO_Database::MEASUREMENTS_DataTypeCheckMESREGExtension(const TKClass_MeasurementDataType& DataType)
{
    // A read-only database runs no DDL and no update.
    if (!MEASUREMENTS_DataTypeNeedMESREGExtension(DataType) || IsReadOnly())
        return;
    // A negative index means that the column was not found when MEASUREMENTS_SetMESREGFieldIndexes
    // last looked. Each column is tested separately, so a register that already has one of them
    // gets only the other.
    if (FMESREGField_PARSMPID < 0 || FMESREGField_KOLVEXGUID < 0) {
        const TKClass_TableStructure* extension = GetSystemStructure(u"MESREGEXT"_s);
        if (!extension)
            throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s, {u"MESREGEXT"_s});
        const QString table = KDO_GetPrjTabName(u"MES_MESREG"_s);
        if (FMESREGField_PARSMPID < 0)
            AlterTableAddField(table, *extension->FieldDefs(), u"PARSMPID"_s);
        if (FMESREGField_KOLVEXGUID < 0) {
            AlterTableAddField(table, *extension->FieldDefs(), u"KOLVEXGUID"_s);
            // DDL runs directly: a prepared statement cannot hold it on every server.
            const QString sql =
                u"CREATE INDEX %1 ON %2 (%3)"_s.arg(table + u"_I8"_s, KDO_GetSQLDBTabName(table), u"KOLVEXGUID"_s);
            // The statement goes to the connection directly and not through a command set, so it
            // is handed to the trace here.
            if (TKDOSQLTrace* trace = KDOSQLTrace(); trace && trace->Active())
                trace->TraceSQL(sql);
            if (!ADOConnection() || !ADOConnection()->Execute(sql))
                RaiseADOErrors(EKolvexError::CreateStr(sql));
        }
        // The registered structure still describes the register without the new columns. It is
        // removed first so that the check reads the table again, and only then can the field
        // indexes be looked up; in another order they would stay at -1.
        FDatabaseStructures->DeleteTableStructure(u"MESREG"_s);
        TABLES_CheckSystemTable(u"MES_"_s, u"MESREG"_s, tddl_Check,
                                TCheckTableOptions(ctopt_ExpandStructure) | ctopt_AllowAlternateOrder);
        MEASUREMENTS_SetMESREGFieldIndexes();
    }
    // Here the relation table is created if it does not exist, unlike in
    // MEASUREMENTS_CheckDATRELAT. It has to be registered before relations are written, since
    // MEASUREMENTS_DATRELAT does nothing without the structure.
    if (!FDatabaseStructures->TableStructureByDescriptor(u"DATRELAT"_s))
        TABLES_CheckSystemTable(u"SYS_"_s, u"DATRELAT"_s, tddl_CheckOrCreate, {});
    if (FCheckedDBVersion < 2)
        SYSINFO_WriteDBVersion(2);
}

// Keeps the positions of the two added columns in the register structure, with -1 for a missing
// column or structure. Must be called again whenever the MESREG structure has been replaced.
void TPJO_Database::MEASUREMENTS_SetMESREGFieldIndexes()
{
    const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(u"MESREG"_s);
    FMESREGField_PARSMPID = structure ? structure->FieldDefs()->FindFieldIndex(u"PARSMPID"_s) : -1;
    FMESREGField_KOLVEXGUID = structure ? structure->FieldDefs()->FindFieldIndex(u"KOLVEXGUID"_s) : -1;
}

// ---------------------------------------------------------------------------------------------
// Structure clean-up

void TPJO_Database::MEASUREMENTS_RemoveDataTypeStructures()
{
    // Runs backwards because freeing an item moves the later ones down. Counting up would skip the
    // item after each one freed.
    for (qsizetype i = FDatabaseStructures->Count() - 1; i >= 0; --i) {
        TKClass_TableStructure* structure = FDatabaseStructures->GetTableStructure(i);
        if (structure && structure->Description()->Tab_Type() == kMesDataTableType)
            FDatabaseStructures->FreeCollectionItem(structure);
    }
}

void TPJO_Database::MEASUREMENTS_RemoveStaleDataTypeStructures()
{
    for (qsizetype i = FDatabaseStructures->Count() - 1; i >= 0; --i) {
        TKClass_TableStructure* structure = FDatabaseStructures->GetTableStructure(i);
        if (!structure || structure->Description()->Tab_Type() != kMesDataTableType)
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        // The first three characters of a table descriptor are the data type code. A structure
        // stays only if that data type exists and lists the table in its current model. After a
        // conversion the tables of the former model fail this test, and so do all tables of a
        // deleted data type.
        const TKClass_MeasurementDataType* type = FDatabaseINV->DATATYPE_COMPLEX_FindDataType(descriptor.left(3));
        if (type && type->INFO_ModelTables().contains(descriptor, Qt::CaseInsensitive))
            continue;
        FDatabaseStructures->FreeCollectionItem(structure);
    }
}
