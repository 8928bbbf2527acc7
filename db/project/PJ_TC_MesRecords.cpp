// The measurement records of a project database in the small and the large data model.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextConversions.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/project/PJ_TC_MesShared.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QCoreApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace PJ_TC_MesRecords_impl {
namespace {

constexpr quint16 kMsgTooManyFields = 5166;
constexpr qint32 kHelpTooManyFields = 8627;
constexpr quint16 kMsgWriting = 6574;
constexpr quint16 kMsgDataRecordOf = 3293;
constexpr quint16 kMsgObject = 2385;
constexpr quint16 kMsgFromOf = 1707;
constexpr quint16 kMsgReadData = 6260;
constexpr quint16 kMsgSort = 7098;
// Ids are read in slices of this size, which bounds the number of bound parameters in one
// statement. 250 ids give three rounds with 100, 100 and 50 ids.
constexpr qsizetype kBatch = 100;
// A memory record holds the register fields at positions 0 to 7; parameter p of the data type sits
// at position kParamStart + p. Loops over the parameter list rely on this offset, so the list and
// the record have to keep the same order.
constexpr qint32 kParamStart = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
// Attempts 1 and 2 may be repeated after a collision of a new sample id; a failure of attempt 3
// goes to the caller.
constexpr int kNewIDAttempts = 3;

// The table kinds of the model's tables, in their order.
QList<std::pair<QString, TDataTypeTableType>> ModelTables(const TKClass_MeasurementDataType& DataType)
{
    // The large model spreads the values over three tables by type, while the small model keeps
    // one wide table plus a table for the extensions. That second table is also reported as
    // dttt_val, so both models share the code for value tables; whoever needs to tell them apart
    // has to ask the data type for its model as well.
    if (DataType.Option_LDM())
        return {{DataType.INFO_TableTabVal(), dttt_val},
                {DataType.INFO_TableTabTxt(), dttt_txt},
                {DataType.INFO_TableTabDat(), dttt_dat}};
    return {{DataType.INFO_TableTab01(), dttt_tab01}, {DataType.INFO_TableTab02(), dttt_val}};
}

// The type letters whose values go into the value table.
QString ValueLetters(const TKClass_MeasurementDataType& DataType, TDataTypeTableType Kind)
{
    // The model is tested before the kind because dttt_val occurs in both models. In the small
    // model the one extension table takes C, M and N together; in the large model the same kind
    // takes N alone.
    if (!DataType.Option_LDM())
        return u"CMN"_s;
    switch (Kind) {
    case dttt_val:
        return u"N"_s;
    case dttt_txt:
        return u"CM"_s;
    case dttt_dat:
        return u"D"_s;
    default:
        // An empty letter list matches no parameter, so a table of another kind would receive no
        // value rows.
        return QString();
    }
}

bool IsUniqueViolation(const std::exception& e)
{
    // The match is on the words of the error text, whatever the error's class. A message such as
    // "Cannot insert duplicate key" counts as a collision; a text with neither word is handled
    // like any other failure and is not retried.
    const QString text = GetErrorText(e, false);
    return text.contains(u"UNIQUE"_s, Qt::CaseInsensitive) || text.contains(u"duplicate"_s, Qt::CaseInsensitive);
}

// A value table with its prepared command: the extension items and the key positions.
struct TValueTable {
    QString Table;                          // logical name "MES_..."
    TDataTypeTableType Kind = dttt_val;
    // Borrowed pointer, obtained from the collection of database structures. It must not be used
    // after the structure for this table has been deleted from that collection.
    const TKClass_TableStructure* Structure = nullptr;
    TMesValueExtensionItems Items;
    // The type letters this table accepts; a parameter of another type is passed over when the
    // rows are built.
    QString Letters;
};

// Fills the column positions from the structure, so Structure and Kind have to be set before the
// call. The positions belong to that structure's column order and are valid only for commands
// whose table definition comes from the same field definitions.
void PrepareValueTable(TValueTable& Value, const TKClass_MeasurementDataType& DataType)
{
    Value.Items.PrepareExtensionItems(Value.Structure);
    const TKClass_FieldDefs* defs = Value.Structure->FieldDefs();
    Value.Items.INVIDIndex = defs->FindFieldIndex(u"INVID"_s);
    Value.Items.SMPIDIndex = defs->FindFieldIndex(u"SMPID"_s);
    Value.Items.PARAMDESCIndex = defs->FindFieldIndex(u"PARAM_DESC"_s);
    Value.Items.VALUEIndex = defs->FindFieldIndex(u"MESVALUE"_s);
    // The value column has a different name in each kind of value table, so the names are tried in
    // turn. If none of them exists the index stays negative, which matters only in the large
    // model, the one that writes this column.
    if (Value.Items.VALUEIndex < 0)
        Value.Items.VALUEIndex = defs->FindFieldIndex(u"MESTEXT"_s);
    if (Value.Items.VALUEIndex < 0)
        Value.Items.VALUEIndex = defs->FindFieldIndex(u"MESDATE"_s);
    Value.Letters = ValueLetters(DataType, Value.Kind);
}

// Appends the value rows of the record to the command; the small model writes only values with
// an extension, and those without the value itself.
void AppendValueRows(const TValueTable& Value, const TKClass_MeasurementDataType& DataType,
                     const QList<TKClass_FieldDef*>& Params, const TKClass_Record& Record,
                     TKDO_DF_ExecuteCommand& Command)
{
    // In the small model the plain value is already a column of the wide table, so a row here is
    // worth writing only for its extension. In the large model this row is the only place where
    // the value is stored.
    const bool writeValues = DataType.Option_LDM();
    for (qsizetype p = 0; p < Params.size(); ++p) {
        const qint32 field = kParamStart + qint32(p);
        const QString text = Record.GetValue(field);
        // An empty value produces no row in either model, even if an extension is attached to it.
        if (text.isEmpty())
            continue;
        const TKClass_FieldDef* param = Params.at(p);
        if (!Value.Letters.contains(param->Field_TypeC()))
            continue;
        const TMEMClass_MesValueExtension* extension = Record.GetValueExtRead(field);
        // Without this test the small model would append and then discard a row for each plain
        // value. A null extension is allowed in the large model, where the loop below then simply
        // does not run.
        if (!writeValues && (!extension || extension->LineCount() == 0))
            continue;
        TKDO_DF_DataRecord* row = Command.AppendRecord();
        bool stored = false;
        // The null test belongs to the loop condition: a large-model value without an extension
        // skips the loop and still gets its key and value columns.
        for (qsizetype k = 0; extension && k < Value.Items.Count(); ++k) {
            const TMesValueExtensionItem& item = Value.Items.Item(k);
            const QString extText = extension->GetExtensionValue(item.MVExt_Value);
            // Only filled extension items are set, and only these count as stored.
            if (extText.isEmpty())
                continue;
            if (item.MVExt_Read == mvert_integer)
                row->SetIntValue(item.MVExt_Index, extText.toInt());
            else
                row->SetStringValue(item.MVExt_Index, extText);
            stored = true;
        }
        // The extension may have lines but no filled item that this table has a column for. The
        // row was appended last, so removing the last index takes back exactly this row.
        if (!writeValues && !stored) {
            Command.DataRecords->AtFree(Command.DataRecords->Count() - 1);
            continue;
        }
        // The keys are set after the decision to keep the row. They are copied from the record at
        // this moment, so a new sample id must already stand at position 2 when the rows are
        // built.
        row->SetStringValue(Value.Items.INVIDIndex, Record.GetValue(0));
        row->SetStringValue(Value.Items.SMPIDIndex, Record.GetValue(2));
        row->SetStringValue(Value.Items.PARAMDESCIndex, param->GetParamDesc(DataType.Code()));
        if (writeValues)
            row->SetStringValue(Value.Items.VALUEIndex, text);
    }
}

// The large model has no table for the values of other type letters: such a value is refused.
void CheckStorableValues(const TKClass_MeasurementDataType& DataType, const QList<TKClass_FieldDef*>& Params,
                         const TKClass_Record& Record)
{
    // The small model has one column per parameter and needs no such check.
    if (!DataType.Option_LDM())
        return;
    for (qsizetype p = 0; p < Params.size(); ++p) {
        // AppendValueRows skips a type letter that no table accepts without a word, so the value
        // would be lost unnoticed. This check runs before anything is written and turns that case
        // into an error; an empty value of such a type is harmless and passes.
        if (u"NCMD"_s.contains(Params.at(p)->Field_TypeC()) || Record.GetValueEmpty(kParamStart + qint32(p)))
            continue;
        throw EKolvexError::CreateStrFmt(
            0, u"The data type %s stores no values of the type %s in the large data model: the parameter %s cannot be written."_s,
            {DataType.Name(), Params.at(p)->Field_Type(), Params.at(p)->Field_Name()});
    }
}

// The register row of a sample record in the register's column order.
void SetRegisterRow(TKDO_DF_DataRecord& Row, const TKClass_FieldDefs& Defs, const TKClass_Record& Record,
                    const QString& Code, bool WithExtension)
{
    // A column that the register does not have is left out instead of failing, so the same code
    // serves registers with different sets of columns.
    const auto set = [&](const char16_t* name, const QString& value) {
        const qint32 index = Defs.FindFieldIndex(QString::fromUtf16(name));
        if (index >= 0)
            Row.SetStringValue(index, value);
    };
    set(u"SMPID", Record.GetValue(2));
    set(u"INVID", Record.GetValue(0));
    set(u"SMPNAME", Record.GetValue(3));
    set(u"SMPDATE", Record.GetValue(4));
    set(u"SMPTIME", Record.GetValue(5));
    set(u"INV_TYPE", Record.GetValue(1));
    set(u"DAT_TYPE", Code);
    // The parent sample id and the GUID are written only if the caller found both columns in the
    // register.
    if (WithExtension) {
        set(u"PARSMPID", Record.GetValue(6));
        set(u"KOLVEXGUID", Record.GetValue(7));
    }
}

QString BatchCondition(const QString& Field, const QStringList& IDs, qsizetype From, qsizetype Count, qint32 Base,
                       QStringList& Values)
{
    QStringList parts;
    for (qsizetype i = From; i < From + Count; ++i) {
        // The number of each placeholder comes from the current size of Values, and the value is
        // appended right after it. With an empty list and a base of B, three ids give :PB, :PB+1
        // and :PB+2, joined by OR. A caller can go on numbering with Base + Values.size() for
        // further conditions.
        parts.append(Field + u" = :P"_s + QString::number(Base + Values.size()));
        Values.append(IDs.at(i));
    }
    return parts.join(u" OR "_s);
}

void AddParamRow(TKDO_DF_DataRecords& Records, const QStringList& Values, qint32 Base)
{
    // A statement without parameters gets no parameter row at all.
    if (Values.isEmpty())
        return;
    // The record set takes over the new row. Value i is stored at column Base + i, which has to be
    // the number of its placeholder in the statement, so Base must be the one the condition was
    // built with.
    auto* record = Records.Add(new TKDO_DF_DataRecord());
    for (qsizetype i = 0; i < Values.size(); ++i)
        record->SetValue(Base + qint32(i), Values.at(i));
}

bool Cancelled()
{
    // The user's click on cancel reaches the program only when events are processed, so a long
    // loop has to call this regularly. Other pending events are handled here too, which means
    // slots can run in the middle of a load or a save.
    QCoreApplication::processEvents();
    return KolvexInteraction().ActionCancelled();
}

} // namespace
} // namespace PJ_TC_MesRecords_impl

// ---------------------------------------------------------------------------------------------
// Tables

void TPJO_Database::MEASUREMENTS_CheckDataTypeStructures(TKClass_MeasurementDataType& DataType)
{
    using namespace PJ_TC_MesRecords_impl;
    // The check against the database is done once per table; later calls find the flags set and
    // return early. Methods that use the data type's tables call this first, because they look up
    // the structures that are registered here.
    const QList<std::pair<QString, TDataTypeTableType>> tables = ModelTables(DataType);
    bool allChecked = true;
    for (const auto& table : tables)
        allChecked = allChecked && FDatabaseStructures->StructureChecked(table.first);
    if (allChecked)
        return;
    for (const auto& [descriptor, kind] : tables) {
        if (FDatabaseStructures->StructureChecked(descriptor))
            continue;
        // An unchecked entry may describe other columns than the data type has now, so it is
        // dropped and built again from the field definitions.
        FDatabaseStructures->DeleteTableStructure(descriptor);
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Name(DataType.Name());
        structure->Description()->SetTab_Type(kMesDataTableType);
        DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(kind, *structure->FieldDefs());
        const QString tableName = KDO_GetPrjTabName(u"MES_"_s + descriptor);
        // Missing columns may be added to the value tables, but not to the wide table, whose
        // columns follow the parameters. Another order of the columns is accepted for both.
        const TCheckTableOptions options = kind == dttt_tab01
                                               ? TCheckTableOptions(ctopt_AllowAlternateOrder)
                                               : TCheckTableOptions(ctopt_ExpandStructure) | ctopt_AllowAlternateOrder;
        // A read-only database cannot create the table, so the user is warned and the operation
        // ends here instead of failing inside the check.
        if (IsReadOnly() && !TableInDBExists(tableName)) {
            WarnMissingTables({tableName});
            throw EKolvexError::CreateResFmt(8502, {tableName});
        }
        // An older table has no comment column: only then is the check repeated without it. Any
        // other failure (a lock, a lost connection, a column of another type) is reported, so
        // that comments are not dropped for the rest of the session.
        const auto commentColumnMissing = [&] {
            try {
                if (!TableInDBExists(tableName))
                    return false;
                TKOwned<TKClass_Table> existing = TK_Kolvex::CreateRoot<TKClass_Table>();
                PrepareDataTableStructure(tableName, *existing);
                return existing->GetFieldDefs()->FindFieldIndex(u"MESCOMMENT"_s) < 0;
            } catch (const std::exception&) {
                // If the look at the existing table fails as well, the answer is "not missing", so
                // the first error is passed on rather than hidden by a second attempt.
                return false;
            }
        };
        try {
            CheckTableInDB(tableName, tddl_CheckOrCreate, *structure->FieldDefs(), options);
        } catch (const std::exception&) {
            // The order of the tests matters: the database is read again only if the wanted
            // structure has a comment column at all. A bare throw keeps the original error.
            if (structure->FieldDefs()->FindFieldIndex(u"MESCOMMENT"_s) < 0 || !commentColumnMissing())
                throw;
            structure->FieldDefs()->RemoveField(u"MESCOMMENT"_s);
            CheckTableInDB(tableName, tddl_CheckOrCreate, *structure->FieldDefs(), options);
        }
        // The collection keeps a copy, so the flag is set on the returned object and not on the
        // local one. If the comment column was removed above, the copy lacks it too, and
        // statements built from this structure leave it out.
        auto* added = static_cast<TKClass_TableStructure*>(FDatabaseStructures->AddClassCopyToCollection(structure.get()));
        added->StructurePhysicalChecked = true;
    }
    for (const auto& table : tables) {
        // A table whose flag cannot be set has no registered structure; stopping here avoids a
        // null structure in the callers, which use it without asking.
        if (!FDatabaseStructures->SetStructureFlag(table.first))
            throw EKolvexError::CreateStrFmt(0, u"Internal error: the data table %s was not checked."_s,
                                             {table.first});
    }
}

void TPJO_Database::MEASUREMENTS_CheckComplexDataTypeStructures(TKClass_MeasurementDataType& DataType)
{
    // A complex data type consists of several types with tables of their own, and each goes
    // through the same check.
    for (TKClass_MeasurementDataType* type : DataType.COMPLEX_GetPointer())
        MEASUREMENTS_CheckDataTypeStructures(*type);
}

TKClass_TableStructure* TPJO_Database::MEASUREMENTS_GetExtMesValStructure(const TKClass_MeasurementDataType& DataType,
                                                                         QChar FieldType) const
{
    // Type letters are single-byte characters, so anything beyond that range has no table.
    if (FieldType.unicode() > 255)
        return nullptr;
    QString descriptor;
    if (DataType.Option_SDM()) {
        if (FieldType == u'C' || FieldType == u'M' || FieldType == u'N')
            descriptor = DataType.INFO_TableTab02();
    } else if (FieldType == u'N') {
        descriptor = DataType.INFO_TableTabVal();
    } else if (FieldType == u'C' || FieldType == u'M') {
        descriptor = DataType.INFO_TableTabTxt();
    } else if (FieldType == u'D') {
        descriptor = DataType.INFO_TableTabDat();
    }
    // Null stands for "no extension table for this type". In the small model that is the case for
    // D, because its second table takes C, M and N; in the large model D has a table. The
    // structure stays in the hands of the collection.
    return descriptor.isEmpty() ? nullptr : FDatabaseStructures->TableStructureByDescriptor(descriptor);
}

bool TPJO_Database::MEASUREMENTS_CanCreateSDMTable(TKClass_MeasurementDataType& DataType)
{
    // The large model does not need one column per parameter, so the number of parameters cannot
    // make its tables too wide.
    if (DataType.Option_LDM())
        return true;
    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, *fields);
    // The limit on columns depends on the database, so it is found by trying to create a table
    // with the real field definitions.
    if (CreateTestTableInDB(*fields, KDO_GetPrjTabName(u"MES_"_s + DataType.INFO_TableTab01()), false))
        return true;
    if (!AskDataModelChangeDialog(7982, DataType))
        return false;
    // True can therefore also mean that the data type was switched to the large model. A caller
    // has to ask for the model, and for the table names, after this call and not before it.
    DataType.TABLE_SetLDM();
    return true;
}

void TPJO_Database::MEASUREMENTS_CreateDataTypeTables(TKClass_MeasurementDataType& DataType)
{
    using namespace PJ_TC_MesRecords_impl;
    const QList<std::pair<QString, TDataTypeTableType>> tables = ModelTables(DataType);
    TKDO_DF_DDLCommandSet set;
    std::vector<TKOwned<TKClass_TableStructure>> structures;
    QList<TKDO_DF_DDLCommand*> commands;
    for (const auto& [descriptor, kind] : tables) {
        TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Name(DataType.Name());
        structure->Description()->SetTab_Type(kMesDataTableType);
        DataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(kind, *structure->FieldDefs());
        // The command belongs to the set; the list only remembers its address. Structures and
        // commands are filled in the same order, so index i means the same table in both, and the
        // set has to outlive the loop below.
        commands.append(AddDDLCommand(set, tddl_Create, u"MES_"_s + descriptor, *structure->FieldDefs()));
        structures.push_back(std::move(structure));
    }
    // All tables are created before any structure is registered. If the creation throws, the
    // collection still has its former entries.
    KDO_DDLCommandSet(set);
    for (qsizetype i = 0; i < qsizetype(structures.size()); ++i) {
        // An entry left under this descriptor is removed first, so that the lookup finds the
        // structure just created.
        FDatabaseStructures->DeleteTableStructure(structures.at(size_t(i))->Description()->Tab_Desc());
        TKClass_TableStructure* added =
            FDatabaseStructures->AddDatabaseStructure(structures.at(size_t(i)).get(), *commands.at(i)->TabDef, false);
        if (added)
            added->StructurePhysicalChecked = true;
    }
}

void TPJO_Database::MEASUREMENTS_DropDataTypeTables(const TKClass_MeasurementDataType& DataType)
{
    for (const QString& descriptor : DataType.INFO_ModelTables()) {
        DropTableInDB(KDO_GetPrjTabName(u"MES_"_s + descriptor));
        // With the structure gone, its checked flag is gone too, and the next
        // MEASUREMENTS_CheckDataTypeStructures looks at the database again.
        FDatabaseStructures->DeleteTableStructure(descriptor);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

qint32 TPJO_Database::MEASUREMENTS_GetNewSMPID()
{
    // Both writers call this inside their open transaction and retry on a unique violation, since
    // another connection may take the same id in between.
    return GetFreeID(KDO_GetPrjTabName(u"MES_MESREG"_s), u"SMPID"_s);
}

void TPJO_Database::MEASUREMENTS_RecordAction(TKClass_MeasurementDataType& DataType, TKClass_Record& GRecord,
                                              TExeCmdAction CmdAction, TMESSaveOptions SaveOptions)
{
    using namespace PJ_TC_MesRecords_impl;
    MEASUREMENTS_CheckDataTypeStructures(DataType);
    // The GUID is made outside the retry loop and only if the field is empty, so a record keeps
    // one GUID through all attempts and later updates.
    if (DataType.Option_KolvexGUID() && GRecord.GetValueEmpty(7))
        GRecord.SetValue(7, NewGUIDString());
    const QList<TKClass_FieldDef*> params = DataType.Parameters();
    const TKClass_TableStructure* mesreg = FDatabaseStructures->TableStructureByDescriptor(u"MESREG"_s);
    const QString registerTable = KDO_GetPrjTabName(u"MES_MESREG"_s);

    if (CmdAction == tecmd_delete) {
        TKDO_DF_ExecuteCommandSet set;
        QStringList tables;
        for (const QString& descriptor : DataType.INFO_ModelTables())
            tables.append(KDO_GetPrjTabName(u"MES_"_s + descriptor));
        // The register comes last, so the value rows go before the entry that names their sample.
        tables.append(registerTable);
        for (const QString& table : tables)
            MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE SMPID = :P0"_s,
                            {{u'N', GRecord.GetValue(2)}});
        KDO_ExecuteCommandSet(set);
        GRecord.SetRecordState(trst_read);
        return;
    }

    CheckStorableValues(DataType, params, GRecord);
    // Only an insert without msop_KeepSMPID draws a new id. For an update, or when the id is kept,
    // a collision cannot be cured by another id and is reported at once.
    const bool newID = CmdAction == tecmd_insert && !SaveOptions.testFlag(msop_KeepSMPID);
    const QString previousID = GRecord.GetValue(2);
    for (int attempt = 1;; ++attempt) {
        try {
            TMesTransaction transaction(ADOConnection());
            // The id has to be in the record before any command is built, because the register
            // row, the mapped record and the value rows each copy it from position 2.
            if (newID)
                GRecord.SetValue(2, QString::number(MEASUREMENTS_GetNewSMPID()));
            TKDO_DF_ExecuteCommandSet set;
            // The flag msop_WithOutMESREGUpdate acts on updates only; an insert writes the
            // register row even if the flag is set.
            if (!(CmdAction == tecmd_update && SaveOptions.testFlag(msop_WithOutMESREGUpdate)) && mesreg) {
                TKDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(
                    CmdAction, nullptr, set, registerTable, u"SMPID"_s, *mesreg->FieldDefs(), -1, false);
                SetRegisterRow(*command->AppendRecord(), *mesreg->FieldDefs(), GRecord, DataType.Code(),
                               FMESREGField_PARSMPID >= 0 && FMESREGField_KOLVEXGUID >= 0);
            }
            QList<TValueTable> values;
            for (const auto& [descriptor, kind] : ModelTables(DataType)) {
                const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
                const QString table = KDO_GetPrjTabName(u"MES_"_s + descriptor);
                if (kind == dttt_tab01) {
                    // The values are mapped into a separate record in the layout of the wide
                    // table, so the caller's record keeps its memory layout.
                    TKOwned<TKClass_Record> mapped = TK_Kolvex::CreateRoot<TKClass_Record>();
                    mapped->MES_MapMemoryToDatabaseRecord(&GRecord);
                    IDCMD_RecordActionCommand(CmdAction, mapped.get(), set, table, u"SMPID"_s, *structure->FieldDefs(),
                                              -1, true);
                    continue;
                }
                TValueTable value;
                value.Table = table;
                value.Kind = kind;
                value.Structure = structure;
                PrepareValueTable(value, DataType);
                // An update replaces all value rows of the sample, as values may have been emptied
                // or filled since the last save. The delete is added to the set before the insert,
                // and the order must stay so, or the new rows would be deleted.
                if (CmdAction == tecmd_update)
                    MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE SMPID = :P0"_s,
                                    {{u'N', GRecord.GetValue(2)}});
                auto* command = new TKDO_DF_ExecuteCommand();
                const TKClass_FieldDefs& defs = *structure->FieldDefs();
                command->SQLCmd->SQLCmd =
                    BuildRecordActionSQL(tecmd_insert, table, u"SMPID"_s, defs, 0, qint32(defs.Count()) - 1);
                defs.AssignToDFTabDef(*command->TabDef);
                AppendValueRows(value, DataType, params, GRecord, *command);
                // The set takes over a command with rows. An empty one was not handed over and has
                // to be freed here.
                if (command->DataRecords->Count() > 0)
                    set.Add(command);
                else
                    command->Free();
            }
            try {
                KDO_ExecuteCommandSet(set);
            } catch (const EKolvexError& e) {
                // An error with this code gets an extra line and a help topic about the number of
                // fields; others pass unchanged. Both kinds still reach the outer handler, which
                // decides on a retry.
                if (e.HasADOError(u"80004005"_s)) {
                    EKolvexError error = EKolvexError::CreateE(e);
                    error.AddErrorLine(MessageText(kMsgTooManyFields));
                    error.SetErrorHelpClassID(kHelpTooManyFields);
                    throw error;
                }
                throw;
            }
            transaction.Commit();
            break;
        } catch (const std::exception& e) {
            // The id was not stored, so the record gets its former one back, whether the loop goes
            // on or the error leaves the method. The transaction object has already left its scope
            // at this point, without a commit.
            if (newID)
                GRecord.SetValue(2, previousID);
            if (!newID || attempt >= kNewIDAttempts || !IsUniqueViolation(e))
                throw;
        }
    }
    GRecord.SetRecordState(trst_read);
}

void TPJO_Database::MEASUREMENTS_InsertTable(TKClass_MeasurementDataType& DataType, TKClass_Table& MesTable,
                                             quint16 ActionCaption, TMESSaveOptions SaveOptions)
{
    using namespace PJ_TC_MesRecords_impl;
    MEASUREMENTS_CheckDataTypeStructures(DataType);
    const QList<TKClass_FieldDef*> params = DataType.Parameters();
    const qsizetype count = MesTable.GetRecordCount();
    // All records are checked before the transaction starts, so one value that cannot be stored
    // stops the call before the first row is written.
    for (qsizetype i = 0; i < count; ++i)
        CheckStorableValues(DataType, params, *MesTable.GetRecord(i));

    // The work tables in their order: register, TAB01, TAB02, VAL01, TXT01, DAT01.
    struct TWork {
        QString Table;
        const TKClass_TableStructure* Structure = nullptr;
        QString SQL;
        bool Register = false;
        bool Tab01 = false;
        TValueTable Value;
    };
    QList<TWork> work;
    const auto addWork = [&](const QString& descriptor, bool isRegister, TDataTypeTableType kind) {
        const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
        // A table without a registered structure is left out of the work list; the loop over the
        // records does not ask again.
        if (!structure)
            return;
        TWork item;
        item.Table = KDO_GetPrjTabName(u"MES_"_s + descriptor);
        item.Structure = structure;
        const TKClass_FieldDefs& defs = *structure->FieldDefs();
        // The statement depends only on the table's columns, so it is built once here and shared
        // by all records.
        item.SQL = BuildRecordActionSQL(tecmd_insert, item.Table, u"SMPID"_s, defs, 0, qint32(defs.Count()) - 1);
        item.Register = isRegister;
        item.Tab01 = kind == dttt_tab01 && !isRegister;
        if (!isRegister && kind != dttt_tab01) {
            item.Value.Table = item.Table;
            item.Value.Kind = kind;
            item.Value.Structure = structure;
            PrepareValueTable(item.Value, DataType);
        }
        work.append(std::move(item));
    };
    // With msop_NewSMPID the samples are new and need register rows. Without it the records keep
    // the ids at position 2 and only the data tables are written.
    const bool newIDs = SaveOptions.testFlag(msop_NewSMPID);
    if (newIDs)
        addWork(u"MESREG"_s, true, dttt_tab01);
    for (const auto& [descriptor, kind] : ModelTables(DataType))
        addWork(descriptor, false, kind);
    const bool withExtension = FMESREGField_PARSMPID >= 0 && FMESREGField_KOLVEXGUID >= 0;

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(ActionCaption, qint32(count), kdaOpt_AllowCancel);
    QStringList previousIDs;
    // The former ids are kept for the error path; the list stays empty without new ids, and then
    // nothing is restored.
    if (newIDs) {
        for (qsizetype i = 0; i < count; ++i)
            previousIDs.append(MesTable.GetRecord(i)->GetValue(2));
    }
    for (int attempt = 1;; ++attempt) {
        try {
            // The whole table is one transaction: new sample ids are taken under the write lock.
            TMesTransaction transaction(ADOConnection());
            // One free id is fetched and the rest are counted up from it, which saves a query per
            // record. Each retry fetches a new start.
            const qint32 first = newIDs ? MEASUREMENTS_GetNewSMPID() : 0;
            for (qsizetype i = 0; i < count; ++i) {
                interaction.SetActionTxt(MessageText(kMsgWriting) + u"\r\n"_s +
                                         GetResMessageFmt(kMsgDataRecordOf, {qint32(i + 1), interaction.Max()}));
                interaction.IncProgressPosition();
                if (Cancelled())
                    break;
                TKClass_Record& record = *MesTable.GetRecord(i);
                if (DataType.Option_KolvexGUID() && record.GetValueEmpty(7))
                    record.SetValue(7, NewGUIDString());
                // The ids run downwards through the table: with first = 10 and three records they
                // become 12, 11 and 10. The block covers first to first + count - 1 without gaps
                // or duplicates.
                if (newIDs)
                    record.SetValue(2, QString::number(first + count - 1 - i));
                TKDO_DF_ExecuteCommandSet set;
                for (const TWork& item : work) {
                    auto* command = new TKDO_DF_ExecuteCommand();
                    command->SQLCmd->SQLCmd = item.SQL;
                    item.Structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
                    if (item.Register) {
                        SetRegisterRow(*command->AppendRecord(), *item.Structure->FieldDefs(), record, DataType.Code(),
                                       withExtension);
                    } else if (item.Tab01) {
                        // The mapping comes after the id and GUID were set, because it copies them
                        // from the record.
                        TKOwned<TKClass_Record> mapped = TK_Kolvex::CreateRoot<TKClass_Record>();
                        mapped->MES_MapMemoryToDatabaseRecord(&record);
                        mapped->AssignToDFRecord(*command->AppendRecord());
                    } else {
                        AppendValueRows(item.Value, DataType, params, record, *command);
                    }
                    if (command->DataRecords->Count() > 0)
                        set.Add(command);
                    else
                        command->Free();
                }
                // A large-model record without any value, written without a new id, has neither
                // register nor value rows, so there is nothing to execute.
                if (set.Count() == 0)
                    continue;
                try {
                    KDO_ExecuteCommandSet(set);
                } catch (const EKolvexError& e) {
                    if (e.HasADOError(u"80004005"_s)) {
                        EKolvexError error = EKolvexError::CreateE(e);
                        error.AddErrorLine(MessageText(kMsgTooManyFields));
                        error.SetErrorHelpClassID(kHelpTooManyFields);
                        throw error;
                    }
                    throw;
                }
            }
            transaction.Commit();
            break;
        } catch (const std::exception& e) {
            for (qsizetype i = 0; i < previousIDs.size(); ++i)
                MesTable.GetRecord(i)->SetValue(2, previousIDs.at(i));
            // A retry makes sense only for new ids, and only for a collision. After a cancel by
            // the user the error is passed on instead of starting the whole table again.
            if (!newIDs || attempt >= kNewIDAttempts || !IsUniqueViolation(e) || interaction.ActionCancelled())
                throw;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Loading

void TPJO_Database::MEASUREMENTS_LoadMESREG(const QStringList& IDs, const TKClass_MeasurementDataType& DataType,
                                            TKClass_Table& DestinationTable, TSampleIDIndex& IDColl,
                                            TMESLoadOptions MESLoadOptions, bool SingleWildCardID)
{
    using namespace PJ_TC_MesRecords_impl;
    if (IDs.isEmpty())
        return;
    // The wildcard branch below binds only the first id, so a longer list would be cut without
    // notice.
    if (SingleWildCardID && IDs.size() > 1)
        throw EKolvexError::CreateStr(u"Internal error: a wildcard id loads the register alone."_s);
    const TKClass_TableStructure* mesreg = FDatabaseStructures->TableStructureByDescriptor(u"MESREG"_s);
    if (!mesreg)
        return;
    bool descending = false;
    if (const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
        // Only the direction is decided here, and only if the system data type names no sort
        // field. A named field is applied in MEASUREMENTS_LoadDataTypeValues, once the values are
        // there.
        if (const TKClass_MeasurementDataType* sys = system->DATATYPE_COMPLEX_FindDataType(DataType.Code()))
            descending = sys->SortField().isEmpty() && sys->SortDescending();
    }
    const QString order = descending ? u"INVID, SMPDATE DESC, SMPTIME DESC"_s : u"INVID, SMPDATE, SMPTIME"_s;
    const TKClass_FieldDefs& defs = *mesreg->FieldDefs();
    // The order of this array is the layout of the first eight fields of a memory record: entry f
    // is the register column for record field f. An absent column gives a negative index and
    // leaves its field unset.
    const qint32 columns[8] = {defs.FindFieldIndex(u"INVID"_s),    defs.FindFieldIndex(u"INV_TYPE"_s),
                               defs.FindFieldIndex(u"SMPID"_s),    defs.FindFieldIndex(u"SMPNAME"_s),
                               defs.FindFieldIndex(u"SMPDATE"_s),  defs.FindFieldIndex(u"SMPTIME"_s),
                               defs.FindFieldIndex(u"PARSMPID"_s), defs.FindFieldIndex(u"KOLVEXGUID"_s)};
    const QString table = KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_MESREG"_s));
    IKolvexInteraction& interaction = KolvexInteraction();
    bool cancelled = false;
    // The index must hold positions in the destination table, which may already have records. With
    // five records present, the first row read is entered under position 5.
    qsizetype recordIndex = DestinationTable.GetRecordCount();
    for (qsizetype from = 0; from < IDs.size() && !cancelled; from += kBatch) {
        const qsizetype n = qMin(kBatch, IDs.size() - from);
        QStringList values;
        QString condition;
        if (MESLoadOptions.testFlag(mlopt_LoadSMPIds))
            condition = BatchCondition(u"SMPID"_s, IDs, from, n, kParamBase, values);
        else if (SingleWildCardID) {
            condition = u"INVID LIKE :P"_s + QString::number(kParamBase);
            values.append(IDs.first());
        } else
            condition = BatchCondition(u"INVID"_s, IDs, from, n, kParamBase, values);
        // The brackets around the id condition are needed because AND binds tighter than OR;
        // without them the data type would restrict only the last id of the batch. Its placeholder
        // takes the next free number, so a batch of 100 ids uses kParamBase + 100 for it.
        condition = u"("_s + condition + u") AND (DAT_TYPE = :P"_s + QString::number(kParamBase + values.size()) + u")"_s;
        values.append(DataType.Code());
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        command->SQLCmd->SQLCmd = u"SELECT * FROM "_s + table + u" WHERE "_s + condition + u" ORDER BY "_s + order;
        defs.AssignToDFTabDef(*command->TabDef);
        command->ReadColumns = -1;
        command->RecIDField = -1;
        command->AllowAlternateOrder = true;
        AddParamRow(*command->DataRecords, values, kParamBase);
        KDO_ReadCommandSet(set);
        const TKDO_DF_DataRecords& rows = *command->DataRecords;
        for (qsizetype r = 0; r < rows.Count(); ++r) {
            const TKDO_DF_DataRecord* row = rows.Record(r);
            TKClass_Record* record = DestinationTable.AppendRecord();
            for (qint32 f = 0; f < 8; ++f) {
                if (columns[f] >= 0)
                    record->SetValue(f, row->GetStringValue(columns[f]));
            }
            IDColl.insert(row->GetIntValue(columns[2]), recordIndex++);
            // The event loop runs on rows 0, 64, 128 and so on, which keeps the cancel button
            // alive without slowing down each row.
            if ((r & 63) == 0 && Cancelled()) {
                cancelled = true;
                break;
            }
        }
        interaction.SetActionTxt(MessageText(kMsgObject) + u": "_s +
                                 GetResMessageFmt(kMsgFromOf, {qint32(from + n), qint32(IDs.size())}));
        interaction.SetPosition(qint32(from + n));
        if (Cancelled())
            cancelled = true;
    }
    if (cancelled) {
        // A cancelled load leaves no partial result. Records that were in the destination table
        // before the call are cleared as well, so the index is emptied with them.
        DestinationTable.GetTableData()->ClearRecords();
        IDColl.clear();
    }
}

void TPJO_Database::MEASUREMENTS_LoadMESREG(const QString& INVID, const TKClass_MeasurementDataType& DataType,
                                            TKClass_Table& DestinationTable, TMESLoadOptions MESLoadOptions)
{
    // The index is needed only to attach values later, so this form drops it.
    TSampleIDIndex index;
    MEASUREMENTS_LoadMESREG(QStringList{INVID}, DataType, DestinationTable, index, MESLoadOptions, false);
}

bool TPJO_Database::MEASUREMENTS_LoadDataType(const QStringList& IDs, TKClass_MeasurementDataType& DataType,
                                              TKClass_Table& ResultTable, TMESLoadOptions MESLoadOptions,
                                              quint16 ActionCaption)
{
    using namespace PJ_TC_MesRecords_impl;
    // The result tells whether the load ran without being cancelled: an empty id list, or ids
    // without any sample, also give true.
    if (IDs.isEmpty())
        return true;
    MEASUREMENTS_CheckDataTypeStructures(DataType);
    TKClass_FieldDefs* fields = ResultTable.GetFieldDefs();
    // The caller may pass a table with its own field definitions; they are filled in only if there
    // are none.
    if (fields->Count() == 0)
        DataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    TKClass_TableDescription* description = ResultTable.GetTableStructure()->Description();
    description->SetTab_Name(DataType.Name());
    description->SetTab_Desc(DataType.Code());
    description->SetTab_Type(kMesDataTableType);
    // Looking at the first id is enough, since a wildcard is accepted only as the single id of a
    // call.
    const bool wildcard = IDs.first().contains(SingleJoker()) || IDs.first().contains(MultiJoker());

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(ActionCaption, qint32(IDs.size()), kdaOpt_AllowCancel);
    TSampleIDIndex index;
    MEASUREMENTS_LoadMESREG(IDs, DataType, ResultTable, index, MESLoadOptions, wildcard);
    if (interaction.ActionCancelled())
        return false;
    if (ResultTable.GetRecordCount() > 0) {
        QStringList valueIDs = IDs;
        if (wildcard) {
            TStringList found;
            const qint32 field = MESLoadOptions.testFlag(mlopt_LoadSMPIds) ? 2 : 0;
            ResultTable.GetTableData()->GetFieldContentList(field, found, -1, 0, tfclo_distinct | tfclo_ignoreempty);
            // The values are read by equality, where a wildcard would match nothing. It is
            // replaced by the distinct ids of the samples just found.
            valueIDs = found.ToQStringList();
        }
        MEASUREMENTS_LoadDataTypeValues(valueIDs, DataType, MESLoadOptions, index, ResultTable);
    }
    return !interaction.ActionCancelled();
}

bool TPJO_Database::MEASUREMENTS_LoadDataType(const QString& ID, TKClass_MeasurementDataType& DataType,
                                              TKClass_Table& ResultTable, TMESLoadOptions MESLoadOptions,
                                              quint16 ActionCaption)
{
    return MEASUREMENTS_LoadDataType(QStringList{ID}, DataType, ResultTable, MESLoadOptions, ActionCaption);
}

void TPJO_Database::MEASUREMENTS_LoadDataTypeValues(const QStringList& IDs, TKClass_MeasurementDataType& DataType,
                                                    TMESLoadOptions MESLoadOptions, const TSampleIDIndex& IDColl,
                                                    TKClass_Table& Table)
{
    using namespace PJ_TC_MesRecords_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    const qint32 total = qint32(Table.GetRecordCount());
    interaction.SetMax(total);
    interaction.SetPosition(0);
    const auto progress = [&](qint32 done) {
        interaction.SetActionTxt(MessageText(kMsgReadData) + u"...\r\n"_s +
                                 GetResMessageFmt(kMsgDataRecordOf, {done, total}));
    };
    progress(0);

    // The tables read per batch.
    struct TRead {
        QString Table;
        const TKClass_TableStructure* Structure = nullptr;
        bool Tab01 = false;
        TValueTable Value;
    };
    QList<TRead> reads;
    for (const auto& [descriptor, kind] : ModelTables(DataType)) {
        // In the small model the values come from the wide table, and the second table holds just
        // their extensions, so it is read on request only. In the large model dttt_val holds the
        // numeric values themselves and cannot be left out.
        if (kind == dttt_val && DataType.Option_SDM() && !MESLoadOptions.testFlag(mlopt_LoadExtMesVal))
            continue;
        TRead read;
        read.Table = KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_"_s + descriptor));
        read.Structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
        read.Tab01 = kind == dttt_tab01;
        if (!read.Tab01) {
            read.Value.Kind = kind;
            read.Value.Structure = read.Structure;
            PrepareValueTable(read.Value, DataType);
        }
        reads.append(std::move(read));
    }
    TParameterIDIndex paramMap;
    DataType.FIELDS_GetParamIDMap(paramMap);
    const QString idField = MESLoadOptions.testFlag(mlopt_LoadSMPIds) ? u"SMPID"_s : u"INVID"_s;
    TKClass_TableData& data = *Table.GetTableData();
    qint32 done = 0;
    bool cancelled = false;
    for (qsizetype from = 0; from < IDs.size(); from += kBatch) {
        if (Cancelled()) {
            cancelled = true;
            break;
        }
        const qsizetype n = qMin(kBatch, IDs.size() - from);
        QStringList values;
        // All tables of the batch share this condition and its values, because each has the same
        // key column. Rows are matched to the loaded samples through IDColl afterwards.
        const QString condition = BatchCondition(idField, IDs, from, n, kParamBase, values);
        TKDO_DF_ReadCommandSet set;
        for (const TRead& read : reads) {
            auto* command = set.Add(new TKDO_DF_ReadCommand());
            // A value table has several rows per sample, and the sorting brings them one after
            // another; the wide table holds one row per sample.
            command->SQLCmd->SQLCmd = u"SELECT * FROM "_s + read.Table + u" WHERE "_s + condition +
                                      (read.Tab01 ? QString() : u" ORDER BY SMPID"_s);
            read.Structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
            command->ReadColumns = -1;
            command->RecIDField = -1;
            command->AllowAlternateOrder = true;
            AddParamRow(*command->DataRecords, values, kParamBase);
        }
        KDO_ReadCommandSet(set);
        if (interaction.ActionCancelled()) {
            cancelled = true;
            break;
        }
        qint32 largest = 0;
        for (qsizetype r = 0; r < reads.size(); ++r) {
            // The commands were added in the order of reads, so index r names the same table in
            // both. Skipping a table in one loop only would assign rows with the wrong structure.
            const TKDO_DF_DataRecords& rows = *set.Command(r)->DataRecords;
            if (reads.at(r).Tab01) {
                data.AssignDataFromKDOSDMDataTable(rows, IDColl);
                done += qint32(rows.Count());
            } else {
                qint32 found = 0;
                data.AssignDataFromKDOLDMDataTable(rows, IDColl, found, true, &reads.at(r).Value.Items, paramMap);
                // A sample of the large model can have rows in all three tables, so adding up the
                // counts would push the progress past the total. With counts of 40, 25 and 0 the
                // batch advances by 40; the small model counts the rows of the wide table.
                largest = qMax(largest, found);
            }
        }
        if (DataType.Option_LDM())
            done += largest;
        interaction.SetPosition(done);
        progress(done);
    }
    if (cancelled || interaction.ActionCancelled()) {
        // The register part is already in the table, so a cancel clears it too instead of leaving
        // samples without values.
        data.ClearRecords();
        return;
    }

    // Sorting: by the offset parameter, else by the sort field of the system data type.
    const qint32 offset = DataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    if (offset >= 0) {
        Table.SortByField(offset, u'N');
    } else if (const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
        const TKClass_MeasurementDataType* sys = system->DATATYPE_COMPLEX_FindDataType(DataType.Code());
        const QString sortField = sys ? sys->SortField() : QString();
        const qsizetype open = sortField.indexOf(u'[');
        const qsizetype close = sortField.indexOf(u']', open + 1);
        // The field name stands between the brackets: "X [DEPTH]" has open = 2 and close = 8, and
        // five characters from position 3 give DEPTH. A missing system type leaves the text empty,
        // so open is -1 and sys is not used below.
        if (open >= 0 && close > open) {
            const qint32 field = Table.GetFieldDefs()->FindFieldIndex(sortField.mid(open + 1, close - open - 1));
            if (field >= 0)
                Table.SortByField(field, -1, sys->SortDescending());
        }
    }

    // Regroup in the order of the ids.
    if (IDs.size() > 1) {
        const qint32 keyField = MESLoadOptions.testFlag(mlopt_LoadSMPIds) ? 2 : 0;
        QHash<QString, QList<TKClass_Record*>> byID;
        // Appending in table order keeps the sorting from above within each group, so the sort
        // must run before this step.
        for (qsizetype i = 0; i < data.RecordCount(); ++i)
            byID[data.Record(i)->GetValue(keyField)].append(data.Record(i));
        QList<TKClass_Record*> ordered;
        ordered.reserve(data.RecordCount());
        for (qsizetype i = 0; i < IDs.size(); ++i) {
            if (i % 10 == 0) {
                interaction.SetActionTxt(MessageText(kMsgSort) + u"...\r\n"_s +
                                         GetResMessageFmt(kMsgDataRecordOf, {qint32(i), qint32(IDs.size())}));
                // The cancel is checked while the table still owns all records, so clearing it
                // frees them all. Once they are detached below there is no further exit.
                if (Cancelled()) {
                    data.ClearRecords();
                    return;
                }
            }
            const auto hit = byID.find(IDs.at(i));
            if (hit == byID.end())
                continue;
            ordered.append(hit.value());
            // The group is taken out after its first use. An id listed twice would otherwise
            // insert the same records twice into a table that owns them, and what remains in the
            // hash is exactly what no id asked for.
            byID.erase(hit);
        }
        // Detach every record, then put back the listed ones in order; the others are freed.
        QList<TKClass_Record*> all;
        for (qsizetype i = 0; i < data.RecordCount(); ++i)
            all.append(data.Record(i));
        data.DeleteAll();
        for (TKClass_Record* record : ordered)
            data.Insert(record);
        for (auto it = byID.begin(); it != byID.end(); ++it) {
            // These records were detached with the others and not put back, so nothing else would
            // free them.
            for (TKClass_Record* record : it.value())
                record->Free();
        }
        Q_UNUSED(all);
    }
}

// ---------------------------------------------------------------------------------------------
// Counting and ids

void TPJO_Database::MEASUREMENTS_GetChildSMPIDs(const QString& DataTypeDesc, qint32 ParentSMPID, TStringList& SMPIds)
{
    SMPIds.Clear();
    const QString table = KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_MESREG"_s));
    // A register without the parent column cannot have child samples; the list, cleared above,
    // stays empty.
    if (FMESREGField_PARSMPID < 0)
        return;
    ReadBoundValues(u"SELECT SMPID FROM "_s + table + u" WHERE (PARSMPID = "_s + Param(0) + u") AND (DAT_TYPE = "_s +
                        Param(1) + u")"_s,
                    {QString::number(ParentSMPID), DataTypeDesc}, &SMPIds);
}

qint32 TPJO_Database::MEASUREMENTS_CountRecords(const TKClass_MeasurementDataType& DataType)
{
    TStringList values;
    ReadBoundValues(u"SELECT COUNT(SMPID) FROM "_s + KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_MESREG"_s)) +
                        u" WHERE DAT_TYPE = "_s + Param(0),
                    {DataType.Code()}, &values);
    // A query that returns no row counts as zero.
    return values.Count() > 0 ? values[0].toInt() : 0;
}

qint32 TPJO_Database::MEASUREMENTS_CountRecords(const QString& DataTypeDesc, const QString& InvTypeDesc)
{
    TStringList values;
    ReadBoundValues(u"SELECT COUNT(SMPID) FROM "_s + KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_MESREG"_s)) +
                        u" WHERE (INV_TYPE = "_s + Param(0) + u") AND (DAT_TYPE = "_s + Param(1) + u")"_s,
                    {InvTypeDesc, DataTypeDesc}, &values);
    return values.Count() > 0 ? values[0].toInt() : 0;
}

qint32 TPJO_Database::MEASUREMENTS_CountFieldValues(TKClass_MeasurementDataType& DataType, const QString& FieldName)
{
    const TKClass_FieldDef* param = DataType.MESPARAM_DATTYPE_FindFieldDef(FieldName);
    if (!param)
        return 0;
    MEASUREMENTS_CheckDataTypeStructures(DataType);
    TStringList values;
    if (DataType.Option_SDM()) {
        // A column name cannot be bound as a parameter and has to be put into the statement as
        // text, so it is checked first.
        KDO_CheckSQLName(param->Field_Name());
        // COUNT on a column leaves out NULL, so only samples with an entry for this parameter are
        // counted.
        ReadBoundValues(u"SELECT COUNT("_s + param->Field_Name() + u") FROM "_s +
                            KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_"_s + DataType.INFO_TableTab01())),
                        {}, &values);
    } else {
        const QChar type = param->Field_TypeC();
        // The large model keeps a row per stored value, so rows are counted by the parameter's
        // description. N goes to the numeric table, C and M go to the text table, and any other
        // letter falls to the date table.
        const QString descriptor = type == u'N'                  ? DataType.INFO_TableTabVal()
                                   : (type == u'C' || type == u'M') ? DataType.INFO_TableTabTxt()
                                                                    : DataType.INFO_TableTabDat();
        ReadBoundValues(u"SELECT COUNT(*) FROM "_s + KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_"_s + descriptor)) +
                            u" WHERE PARAM_DESC = "_s + Param(0),
                        {param->GetParamDesc(DataType.Code())}, &values);
    }
    return values.Count() > 0 ? values[0].toInt() : 0;
}
