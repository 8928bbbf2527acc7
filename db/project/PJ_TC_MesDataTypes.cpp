// Data-type maintenance and data-model conversion of a project database.
#include "db/project/PJ_TC.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "db/project/PJ_TC_MesShared.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace PJ_TC_MesDataTypes_impl {
namespace {

constexpr quint16 kMsgCreateFailed = 7350;
constexpr quint16 kMsgRemoveFailed = 5177;
constexpr quint16 kMsgExtendFailed = 5165;
constexpr quint16 kMsgTooManyFields = 5166;
constexpr quint16 kMsgConsultHelp = 5167;
constexpr qint32 kHelpExtend = 5918;
constexpr quint16 kMsgConversionFailed = 6046;
constexpr quint16 kMsgTooManyColumns = 7985;
constexpr quint16 kMsgMeasurementCaption = 6255;
constexpr quint16 kMsgConversionCancelled = 5159;
constexpr quint16 kMsgConvert = 3782;
constexpr quint16 kMsgAddDataType = 7066;
constexpr quint16 kMsgRemoveDataType = 5178;
constexpr quint16 kMsgExtendDataType = 5168;
constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgStandardPrograms = 2688;

// One handler shared by the whole program, created empty on first use. It is returned by reference
// so that SetPJODataModelAskHandler can replace it in place.
TPJODataModelAskHandler& askHandler()
{
    static TPJODataModelAskHandler handler;
    return handler;
}

// Runs the step and ignores its failure (roll-back steps after an error).
template <class F>
void Quietly(F&& step)
{
    // Only standard exceptions are swallowed. Callers wrap each roll-back step separately, so a
    // step that fails does not keep the following ones from running.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Brings a data type of another database into an existing one, level by level: first the
// parameters, then the groups and sub data types, calling itself for each sub data type. Nothing
// is removed from the destination; what the source lacks stays.
void Merge(TPJO_Database& Target, const TKClass_MeasurementDataType& Source, TKClass_MeasurementDataType& Destination,
           TCopyObjectOptions Options)
{
    // A root data type gains parameters only if the caller asked for it, while sub data types are
    // extended in any case.
    if (!Source.INFO_IsRootDataType() || Options.testFlag(cpop_addParameters))
        Target.MEASUREMENTS_ExtendDataType(Source, nullptr);
    bool created = false;
    const TKClass_MeasurementDataTypeGroups* sourceGroups = Source.GetMeasurementDataTypeGroups();
    for (qsizetype g = 0; g < sourceGroups->Count(); ++g) {
        const TKClass_MeasurementDataTypeGroup* sourceGroup = sourceGroups->Group(g);
        TKClass_MeasurementDataTypeGroups* destGroups = Destination.GetMeasurementDataTypeGroups();
        // Groups are matched by name and not by id, since the ids of two databases need not agree.
        // A new group takes over the id of the source.
        TKClass_MeasurementDataTypeGroup* destGroup = destGroups->FindGroupByName(sourceGroup->Name());
        if (!destGroup)
            destGroup = destGroups->AddGroup(sourceGroup->ID(), sourceGroup->Name());
        const TKClass_MeasurementDataTypes* sourceTypes = sourceGroup->GetMeasurementDataTypes();
        for (qsizetype t = 0; t < sourceTypes->Count(); ++t) {
            const TKClass_MeasurementDataType* sourceType = sourceTypes->DataType(t);
            TKClass_MeasurementDataType* destType =
                destGroup->GetMeasurementDataTypes()->FindDataType(sourceType->Code());
            if (!destType) {
                destType = Target.DatabaseINV().DATATYPE_COMPLEX_AddDataType(
                    *Source.Description(), nullptr, *sourceType, destGroup->GetMeasurementDataTypes());
                // The copied sub data types are taken off again, so that this step creates only
                // the tables and rows of one data type. The recursive call below then finds them
                // missing and creates each in turn. If they stayed, they would look present
                // although their tables do not exist.
                destType->GetMeasurementDataTypeGroups()->FreeAll();
                try {
                    Target.MEASUREMENTS_CreateDataType(*destType, {});
                } catch (...) {
                    // Takes the data type out of the description when its tables or system rows
                    // could not be made, so memory does not list a type the database lacks.
                    destGroup->GetMeasurementDataTypes()->FreeCollectionItem(destType);
                    throw;
                }
                created = true;
            }
            Merge(Target, *sourceType, *destType, Options);
        }
    }
    if (created)
        Target.MEASUREMENTS_DATRELAT(tecmd_update, Source);
}

// The number of values of the records that the large model keeps in its value tables.
qint64 StorableValueCount(const TKClass_MeasurementDataType& DataType, const TKClass_Table& Table)
{
    // Counts the values a conversion to the large model should write, one row for each non-empty
    // value of type N, C, M or D. Two records with three such parameters and one empty value give
    // 5. MEASUREMENTS_ConvertDataModel compares this with the rows it finds.
    const QList<TKClass_FieldDef*> params = DataType.Parameters();
    qint64 count = 0;
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r) {
        const TKClass_Record* record = Table.GetRecord(r);
        for (qsizetype p = 0; p < params.size(); ++p) {
            // Parameter number p is expected at the field ParameterStart plus p, so the table must
            // have its parameter fields in the order of Parameters().
            if (u"NCMD"_s.contains(params.at(p)->Field_TypeC()) &&
                !record->GetValueEmpty(TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart() + qint32(p)))
                ++count;
        }
    }
    return count;
}

} // namespace
} // namespace PJ_TC_MesDataTypes_impl

// Returns the handler that was set before, so a caller can install its own for a while and put the
// former one back.
TPJODataModelAskHandler SetPJODataModelAskHandler(TPJODataModelAskHandler Handler)
{
    return std::exchange(PJ_TC_MesDataTypes_impl::askHandler(), std::move(Handler));
}

bool AskDataModelChangeDialog(quint16 Mode, const TKClass_MeasurementDataType& DataType)
{
    const TPJODataModelAskHandler& handler = PJ_TC_MesDataTypes_impl::askHandler();
    // With no handler set the answer is no, so code that runs without a user interface gets a
    // refusal and not a prompt.
    return handler ? handler(Mode, DataType) : false;
}

// ---------------------------------------------------------------------------------------------
// Adding and removing data types

void TPJO_Database::MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& ObjectType)
{
    using namespace PJ_TC_MesDataTypes_impl;
    const IKolvexObjectTypeDefinitions* system = KolvexObjectTypeDefinitions();
    if (!system)
        return;
    TStringList dataTypes;
    // Fills the list with codes and attaches the data type of the system definitions to each as
    // its object, which the loop casts back.
    FDatabaseINV->DATATYPE_ROOT_ObjectTypeMesProgDataTypes(*system, ObjectType, dataTypes);
    if (dataTypes.IsEmpty())
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgStandardPrograms, qint32(dataTypes.Count()), kdaOpt_AllowCancel);
    for (qsizetype i = 0; i < dataTypes.Count(); ++i) {
        interaction.IncProgressPosition();
        // Cancelling stops before the next data type. Those already added stay, since each one is
        // complete in itself.
        if (interaction.ActionCancelled())
            break;
        const auto* systemType = static_cast<const TKClass_MeasurementDataType*>(dataTypes.Objects(i));
        // Data types without a standard program, or with a program that names no fields, are
        // passed over. The others are added with just the fields of the program, not with their
        // full parameter list.
        const TKClass_MesProgram* program = systemType ? systemType->MESPROGRAM_GetStandard() : nullptr;
        if (!program)
            continue;
        const QStringList fields = program->Fields();
        if (fields.isEmpty())
            continue;
        // False means the addition was not carried out, for instance because the question about
        // the data model was declined. It ends the whole run, so the user is not asked again for
        // each further type.
        if (!MEASUREMENTS_ROOT_AddDataType(*systemType, {madtop_AskLDM}, &fields))
            break;
    }
}

// Creates the tables first and the system rows after them, so a failure while creating tables
// leaves no rows that name them. False means the data model was refused before anything was
// written; every other failure is an exception.
bool TPJO_Database::MEASUREMENTS_CreateDataType(TKClass_MeasurementDataType& DataType, TMESAddDataTypeOptions Options)
{
    using namespace PJ_TC_MesDataTypes_impl;
    try {
        // The question has to come before the first change, because returning here undoes nothing.
        if (Options.testFlag(madtop_AskLDM) && !MEASUREMENTS_CanCreateSDMTable(DataType))
            return false;
        MEASUREMENTS_CreateDataTypeTables(DataType);
        try {
            MEASUREMENTS_DATTYPES(tecmd_insert, DataType);
            MEASUREMENTS_STFGRP(tecmd_insert, DataType);
            MEASUREMENTS_MESSTRS(tecmd_insert, DataType);
            MEASUREMENTS_INVTYPESTABS(tecmd_insert, DataType.Code());
        } catch (...) {
            // Undoes all steps without noting how far the insert came, which works because
            // deleting rows that are not there does no harm. The bare throw then passes on the
            // original error and not one from the roll-back.
            Quietly([&] { MEASUREMENTS_DATTYPES(tecmd_delete, DataType); });
            Quietly([&] { MEASUREMENTS_STFGRP(tecmd_delete, DataType); });
            Quietly([&] { MEASUREMENTS_MESSTRS(tecmd_delete, DataType); });
            Quietly([&] { MEASUREMENTS_INVTYPESTABS(tecmd_delete, DataType.Code()); });
            Quietly([&] { MEASUREMENTS_DropDataTypeTables(DataType); });
            throw;
        }
        return true;
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgCreateFailed, {DataType.Name()});
    }
}

// Adds a root data type with all its sub data types: description first, then tables and system
// rows for each type, and the relations at the end. A refusal and an exception both run the same
// roll-back; the first returns false, the second is passed on.
bool TPJO_Database::MEASUREMENTS_ROOT_AddDataType(const TKClass_MeasurementDataType& SourceDataType,
                                                  TMESAddDataTypeOptions Options, const QStringList* SelectedFields)
{
    using namespace PJ_TC_MesDataTypes_impl;
    if (!SourceDataType.INFO_IsRootDataType())
        throw EKolvexError::CreateStr(u"Internal error: only a root data type can be added."_s);
    const TKClass_MeasurementDescription* source = SourceDataType.Description();
    if (!source)
        return false;
    // Comes first because the relations written at the end are silently left out while the
    // DATRELAT structure is missing.
    MEASUREMENTS_DataTypeCheckMESREGExtension(SourceDataType);
    const bool hasSubs = SourceDataType.INFO_HasSubDataTypes();
    TKClass_MeasurementDataType* added = FDatabaseINV->DATATYPE_COMPLEX_AddDataType(*source, SelectedFields, SourceDataType);
    // Copied now, because the roll-back still needs the code after the data type object has been
    // removed from the description.
    const QString code = added->Code();
    const QList<TKClass_MeasurementDataType*> collected = added->COMPLEX_GetPointer();
    // Holds the types whose creation succeeded. A type that failed is not in it, as
    // MEASUREMENTS_CreateDataType has its own roll-back for that one.
    QList<TKClass_MeasurementDataType*> created;

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgAddDataType, qint32(collected.size() + 1));
    const auto rollBack = [&] {
        for (TKClass_MeasurementDataType* type : collected) {
            // Only the tables this addition created are dropped.
            if (created.contains(type))
                Quietly([&] { MEASUREMENTS_DropDataTypeTables(*type); });
            Quietly([&] { MEASUREMENTS_DATTYPES(tecmd_delete, *type); });
            Quietly([&] { MEASUREMENTS_STFGRP(tecmd_delete, *type); });
            Quietly([&] { MEASUREMENTS_MESSTRS(tecmd_delete, *type); });
        }
        if (hasSubs)
            Quietly([&] { MEASUREMENTS_DATRELAT(tecmd_delete, *added); });
        // Must follow the steps above, since collected and added point into the description. The
        // assignment tables are then rewritten from a description without the type, and the stale
        // clean-up frees the structures whose data type is now gone.
        FDatabaseINV->DATATYPE_COMPLEX_DeleteDataType(code);
        Quietly([&] { MEASUREMENTS_INVTYPESTABS(tecmd_update, code); });
        MEASUREMENTS_RemoveStaleDataTypeStructures();
    };
    try {
        for (TKClass_MeasurementDataType* type : collected) {
            interaction.SetActionTxt(type->Name());
            interaction.IncProgressPosition();
            if (!MEASUREMENTS_CreateDataType(*type, Options)) {
                rollBack();
                return false;
            }
            created.append(type);
        }
        // Written once for the whole tree, after every type in it exists.
        if (hasSubs)
            MEASUREMENTS_DATRELAT(tecmd_insert, *added);
    } catch (...) {
        rollBack();
        throw;
    }
    return true;
}

void TPJO_Database::MEASUREMENTS_DeleteDataType(TKClass_MeasurementDataType& DataType)
{
    using namespace PJ_TC_MesDataTypes_impl;
    if (!DataType.INFO_IsRootDataType())
        throw EKolvexError::CreateStr(u"Internal error: only a root data type can be removed."_s);
    MEASUREMENTS_DataTypeCheckMESREGExtension(DataType);
    const bool hasSubs = DataType.INFO_HasSubDataTypes();
    const QString code = DataType.Code();
    const QList<TKClass_MeasurementDataType*> collected = DataType.COMPLEX_GetPointer();
    // The tables of each, dropped after the system rows have changed.
    QList<std::pair<QString, QStringList>> tables;
    // Names and table descriptors are copied as plain strings. The data type objects are gone once
    // the description has been changed, and the drop loop at the end still needs both.
    for (const TKClass_MeasurementDataType* type : collected)
        tables.append({type->Name(), type->INFO_ModelTables()});

    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgRemoveDataType, qint32(collected.size() + 1));
    try {
        // Covers the register rows and all definition rows of the tree. The tables are dropped
        // after the commit, so a failed drop can leave a table nobody refers to, but no definition
        // of a table that is gone.
        TMesTransaction transaction(ADOConnection());
        for (TKClass_MeasurementDataType* type : collected) {
            interaction.SetActionTxt(type->Name());
            interaction.IncProgressPosition();
            // The inner handler adds the name of the data type being removed, while the outer one
            // restores the description for any failure.
            try {
                TKDO_DF_ExecuteCommandSet set;
                MesAddStatement(set,
                                u"DELETE FROM "_s + KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_MESREG"_s)) +
                                    u" WHERE DAT_TYPE = :P0"_s,
                                {{u'C', type->Code()}});
                KDO_ExecuteCommandSet(set);
                MEASUREMENTS_MESSTRS(tecmd_delete, *type);
                MEASUREMENTS_STFGRP(tecmd_delete, *type);
                MEASUREMENTS_DATTYPES(tecmd_delete, *type);
            } catch (const std::exception& e) {
                ReraiseWithMessage(e, 2, kMsgRemoveFailed, {type->Name()});
            }
        }
        if (hasSubs)
            MEASUREMENTS_DATRELAT(tecmd_delete, DataType);
        // The description has to lose the type before the next call, because
        // MEASUREMENTS_INVTYPESTABS writes the assignments it finds in memory.
        FDatabaseINV->DATATYPE_COMPLEX_DeleteDataType(code);
        MEASUREMENTS_INVTYPESTABS(tecmd_update, code);
        transaction.Commit();
    } catch (...) {
        // The system rows are as before: the description follows them again.
        Quietly([&] { MEASUREMENTS_LoadSystemData(); });
        // After the reload the caller's DataType no longer belongs to the current description. It
        // has to be found again by its code.
        throw;
    }
    for (const auto& [name, descriptors] : tables) {
        try {
            for (const QString& descriptor : descriptors) {
                const QString table = KDO_GetPrjTabName(u"MES_"_s + descriptor);
                // Not every table of the model has to exist, so a missing one is passed over. Its
                // structure entry is removed all the same.
                if (TableInDBExists(table))
                    DropTableInDB(table);
                FDatabaseStructures->DeleteTableStructure(descriptor);
            }
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgRemoveFailed, {name});
        }
    }
    MEASUREMENTS_RemoveStaleDataTypeStructures();
}

// ---------------------------------------------------------------------------------------------
// Parameters

void TPJO_Database::MEASUREMENTS_ExtendDataType(const TKClass_MeasurementDataType& SourceDataType,
                                                const QStringList* SelectedFields)
{
    using namespace PJ_TC_MesDataTypes_impl;
    // Parameters can only be added to a data type this database already has. An unknown code is
    // ignored without an error.
    TKClass_MeasurementDataType* target = FDatabaseINV->DATATYPE_COMPLEX_FindDataType(SourceDataType.Code());
    if (!target)
        return;
    // All changes are made to a copy. The data type in the description stays as it was until the
    // table and the system rows have been written, so a failure needs no repair in memory.
    TKOwned<TKClass_MeasurementDataType> copy = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    copy->AssignClass(target);
    QStringList added;
    FDatabaseINV->DATATYPE_COMPLEX_ExtendDataType(SourceDataType, *copy, &added, SelectedFields);
    // With no new parameter neither the table nor the definition rows are touched, so repeating
    // the call costs little.
    if (added.isEmpty())
        return;
    // Only the small model has a column for each parameter and needs its table altered. In the
    // other model values are rows, so a new parameter changes the definitions alone.
    if (copy->Option_SDM()) {
        const QString table = KDO_GetPrjTabName(u"MES_"_s + copy->INFO_TableTab01());
        TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        copy->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_ParametersOnly);
        // Remembers the columns added so far. If the third of five fails, the first two are
        // dropped again and the remaining ones were not yet tried.
        QStringList done;
        try {
            for (const QString& name : added) {
                AlterTableAddField(table, *fields, name);
                done.append(name);
            }
        } catch (const std::exception& e) {
            for (const QString& name : done)
                Quietly([&] { AlterTableDropField(table, name); });
            // The text joins three messages: what failed for which data type and database, the
            // hint about too many fields, and the pointer to the help. The help number goes along
            // as an argument of its own.
            ReraiseWithText(e,
                            GetResMessageFmt(kMsgExtendFailed, {copy->Name(), DatabaseName()}) + u"\r\n"_s +
                                MessageText(kMsgTooManyFields) + u"\r\n\r\n"_s + MessageText(kMsgConsultHelp),
                            kHelpExtend);
        }
        // The registered structure does not know the new columns, so it is removed and cannot be
        // used in its old form.
        FDatabaseStructures->DeleteTableStructure(copy->INFO_TableTab01());
    }
    {
        // Parameters refer to groups by code, so both tables are replaced in one transaction.
        // Otherwise a failure between them could leave parameters whose group is not stored.
        TMesTransaction transaction(ADOConnection());
        MEASUREMENTS_MESSTRS(tecmd_update, *copy);
        MEASUREMENTS_STFGRP(tecmd_update, *copy);
        transaction.Commit();
    }
    // The new groups and their parameters enter the description only now, after the commit.
    target->GetMeasurementParameterGroups()->MoveCollectionItems(copy->GetMeasurementParameterGroups());
}

void TPJO_Database::MEASUREMENTS_DropDataTypeFields(TKClass_MeasurementDataType& DataType,
                                                    const QStringList& DropFields)
{
    // The copy holds the data type as it will be, DataType as it still is. The lookups below use
    // DataType, because the copy no longer has the fields to be dropped.
    TKOwned<TKClass_MeasurementDataType> copy = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    copy->AssignClass(&DataType);
    copy->MESPARAM_DATATYPE_DropFields(DropFields);
    if (DataType.Option_SDM()) {
        TKOwned<TKClass_FieldDefs> drop = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        for (const TKClass_FieldDef* param : DataType.Parameters()) {
            // Names that are no parameter of the data type simply match nothing. If none matches,
            // the table is not altered.
            if (DropFields.contains(param->Field_Name(), Qt::CaseInsensitive))
                drop->AddClassCopyToCollection(param);
        }
        if (drop->Count() > 0)
            AlterTableDropFields(KDO_GetPrjTabName(u"MES_"_s + DataType.INFO_TableTab01()), *drop);
        // The registered structure still lists the dropped columns and is therefore removed.
        FDatabaseStructures->DeleteTableStructure(DataType.INFO_TableTab01());
    } else {
        TKDO_DF_ExecuteCommandSet set;
        for (const QString& name : DropFields) {
            const TKClass_FieldDef* param = DataType.MESPARAM_DATTYPE_FindFieldDef(name);
            if (!param)
                continue;
            const QChar type = param->Field_TypeC();
            // In the large model the field type decides the table: N values are in the value
            // table, C and M in the text table, everything else in the date table. Dropping an M
            // parameter thus deletes its rows from the text table.
            const QString descriptor = type == u'N'                    ? DataType.INFO_TableTabVal()
                                       : (type == u'C' || type == u'M') ? DataType.INFO_TableTabTxt()
                                                                        : DataType.INFO_TableTabDat();
            const QString table = KDO_GetPrjTabName(u"MES_"_s + descriptor);
            // A value table that does not exist holds no values for the parameter, so there is
            // nothing to delete.
            if (!TableInDBExists(table))
                continue;
            MesAddStatement(set, u"DELETE FROM "_s + KDO_GetSQLDBTabName(table) + u" WHERE PARAM_DESC = :P0"_s,
                            {{u'C', param->GetParamDesc(DataType.Code())}});
        }
        if (set.Count() > 0)
            KDO_ExecuteCommandSet(set);
    }
    {
        // Writes the remaining parameters and groups together, as in MEASUREMENTS_ExtendDataType,
        // and the description follows after the commit.
        TMesTransaction transaction(ADOConnection());
        MEASUREMENTS_MESSTRS(tecmd_update, *copy);
        MEASUREMENTS_STFGRP(tecmd_update, *copy);
        transaction.Commit();
    }
    DataType.GetMeasurementParameterGroups()->MoveCollectionItems(copy->GetMeasurementParameterGroups());
}

// ---------------------------------------------------------------------------------------------
// Data types of another database

void TPJO_Database::MEASUREMENTS_ExtendObjectsDataTypes(const QStringList& ObjectTypes, TPJO_Database& SourceDatabase,
                                                        TCopyObjectOptions CopyObjectOptions)
{
    using namespace PJ_TC_MesDataTypes_impl;
    QStringList codes;
    const TKClass_MeasurementDescription& source = SourceDatabase.DatabaseINV();
    // The source database decides which data types belong to the object types, since its
    // definitions and description are used and not those of this database.
    source.DATATYPE_ROOT_ObjectTypesDataTypes(SourceDatabase.DatabaseOTD(), ObjectTypes, codes);
    if (codes.isEmpty())
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgExtendDataType, qint32(codes.size()));
    for (const QString& code : codes) {
        const TKClass_MeasurementDataType* type = source.DATATYPE_ROOT_FindDataType(code);
        if (!type)
            continue;
        interaction.SetActionTxt(type->Name());
        interaction.IncProgressPosition();
        MEASUREMENTS_ExtendDataTypeFromSource(*type, CopyObjectOptions);
    }
}

void TPJO_Database::MEASUREMENTS_ExtendObjectsDataTypes(const QString& ObjectType, TPJO_Database& SourceDatabase,
                                                        TCopyObjectOptions CopyObjectOptions)
{
    MEASUREMENTS_ExtendObjectsDataTypes(QStringList{ObjectType}, SourceDatabase, CopyObjectOptions);
}

// Selects the object types of the source database by the condition and passes both options on, so
// data types missing here are added and existing ones gain the parameters they lack.
void TPJO_Database::MEASUREMENTS_AddDataTypes(TPJO_Database& SourceDatabase, const QString& ObjectTypeCondition)
{
    TStringList objectTypes;
    SourceDatabase.INFO_GetValueList(QString(), u"LOC_"_s, u"LOCREG.LOCTYPE"_s, ObjectTypeCondition, true, objectTypes);
    MEASUREMENTS_ExtendObjectsDataTypes(objectTypes.ToQStringList(), SourceDatabase,
                                        TCopyObjectOptions(cpop_addDataTypes) | cpop_addParameters);
}

void TPJO_Database::MEASUREMENTS_ExtendDataTypeFromSource(const TKClass_MeasurementDataType& SourceDataType,
                                                          TCopyObjectOptions CopyObjectOptions)
{
    if (!SourceDataType.Description())
        return;
    // Done before either branch, because both may write relations for sub data types.
    MEASUREMENTS_DataTypeCheckMESREGExtension(SourceDataType);
    // A data type that exists here is merged. A missing one is added complete, without a field
    // selection and without asking for the data model, but only if the caller allowed new data
    // types.
    if (TKClass_MeasurementDataType* target = FDatabaseINV->DATATYPE_ROOT_FindDataType(SourceDataType.Code()))
        PJ_TC_MesDataTypes_impl::Merge(*this, SourceDataType, *target, CopyObjectOptions);
    else if (CopyObjectOptions.testFlag(cpop_addDataTypes))
        MEASUREMENTS_ROOT_AddDataType(SourceDataType, {}, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Measurements of objects and projects

void TPJO_Database::MEASUREMENTS_CopyObject(TPJO_Database& DestinationDatabase, const QString& SourceObjectType,
                                            const QString& SourceProjectID, const QString& DestinationProjectID,
                                            qint32 SourceObjectID, qint32 DestinationObjectID)
{
    using namespace PJ_TC_MesDataTypes_impl;
    QStringList codes;
    FDatabaseINV->DATATYPE_ROOT_ObjectTypesDataTypes(*FDatabaseOTD, {SourceObjectType}, codes);
    if (codes.isEmpty())
        return;
    // A measuring-point id is the project id, the object number padded to four digits and six more
    // characters. Project ABCDEF with object 27 gives ABCDEF0027 followed by six single-character
    // wildcards.
    const QString pattern = SourceProjectID + QString::number(SourceObjectID).rightJustified(4, u'0') +
                            QString(6, SingleJoker());
    const QString prefix = DestinationProjectID + QString::number(DestinationObjectID).rightJustified(4, u'0');
    const bool sameDatabase = &DestinationDatabase == this;
    const bool moved = SourceProjectID != DestinationProjectID || SourceObjectID != DestinationObjectID;
    for (const QString& code : codes) {
        TKClass_MeasurementDataType* sourceType = FDatabaseINV->DATATYPE_ROOT_FindDataType(code);
        TKClass_MeasurementDataType* destType = DestinationDatabase.DatabaseINV().DATATYPE_ROOT_FindDataType(code);
        // A data type the destination does not have is skipped, so the caller has to add the data
        // types beforehand if all measurements are to be copied.
        if (!sourceType || !destType)
            continue;
        // Data types with sub data types are left to the loader, which gets the pattern for
        // reading and the prefix for the new ids. The code below handles flat data types only.
        if (sourceType->INFO_HasSubDataTypes()) {
            KolvexMeasurementDataLoader(*this)->CopyComplexDataType(*sourceType, DestinationDatabase, *destType,
                                                                    pattern, prefix);
            continue;
        }
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        if (!MEASUREMENTS_LoadDataType(pattern, *sourceType, *table, mlopt_LoadExtMesVal, kMsgAddObjects) ||
            table->GetRecordCount() == 0)
            continue;
        if (moved) {
            for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
                TKClass_Record* record = table->GetRecord(r);
                // Field 0 holds the measuring-point id. Dropping ten characters removes project
                // and object, so ABCDEF0027000003 keeps 000003 behind the new prefix. This relies
                // on project ids of six characters.
                record->SetValue(0, prefix + record->GetValue(0).mid(10));
            }
        }
        if (sameDatabase) {
            // In the same database the original rows keep their value in field 7, so the copies
            // must not repeat it. A copy into another database takes the value along.
            if (sourceType->Option_KolvexGUID()) {
                for (qsizetype r = 0; r < table->GetRecordCount(); ++r)
                    table->GetRecord(r)->SetValue(7, QString());
            }
            MEASUREMENTS_InsertTable(*sourceType, *table, kMsgAddObjects, msop_NewSMPID);
        } else {
            // The destination may define other parameters or another order, so the rows are
            // rebuilt on its field definitions before they are inserted.
            TKOwned<TKClass_Table> converted = TK_Kolvex::CreateRoot<TKClass_Table>();
            destType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*converted->GetFieldDefs(), dtfltp_CompleteTable);
            // By field name, each value with its extension.
            QList<std::pair<qint32, qint32>> map;
            const TKClass_FieldDefs* fields = converted->GetFieldDefs();
            for (qsizetype i = 0; i < fields->Count(); ++i) {
                // Pairs the fields by name. A field at position 9 in the source and 11 in the
                // destination gives the pair 9, 11. Source fields unknown to the destination are
                // left out, and destination fields without a source stay unset.
                const qint32 from = table->GetFieldDefs()->FindFieldIndex(fields->GetFieldDef(i)->Field_Name());
                if (from >= 0)
                    map.append({from, qint32(i)});
            }
            for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
                TKClass_Record* copy = converted->AppendRecord();
                for (const auto& [from, into] : map)
                    copy->CopyValue(table->GetRecord(r), from, into);
            }
            DestinationDatabase.MEASUREMENTS_InsertTable(*destType, *converted, kMsgAddObjects, msop_NewSMPID);
        }
    }
}

namespace PJ_TC_MesDataTypes_impl {
namespace {

// Deletes the rows matching the condition from the data types' tables, the last data type first,
// then from the register.
void DeleteMatching(TPJO_Database& Database, const QList<TKClass_MeasurementDataType*>& Types,
                    const QString& Condition, const QString& Pattern)
{
    // One transaction for all tables and the register, so the samples of a measuring point and its
    // register rows disappear together or not at all.
    TMesTransaction transaction(Database.ADOConnection());
    for (qsizetype i = Types.size() - 1; i >= 0; --i) {
        TKDO_DF_ExecuteCommandSet set;
        // The same condition is used on every table. It may therefore name only columns that all
        // of them and the register have, such as INVID, and must contain the single placeholder
        // :P0.
        for (const QString& descriptor : Types.at(i)->INFO_ModelTables()) {
            const QString table = Database.KDO_GetPrjTabName(u"MES_"_s + descriptor);
            if (Database.TableInDBExists(table))
                MesAddStatement(set, u"DELETE FROM "_s + Database.KDO_GetSQLDBTabName(table) + u" WHERE "_s + Condition,
                                {{u'C', Pattern}});
        }
        if (set.Count() > 0)
            Database.KDO_ExecuteCommandSet(set);
    }
    const QString registerTable = Database.KDO_GetPrjTabName(u"MES_MESREG"_s);
    if (Database.TableInDBExists(registerTable)) {
        TKDO_DF_ExecuteCommandSet set;
        MesAddStatement(set, u"DELETE FROM "_s + Database.KDO_GetSQLDBTabName(registerTable) + u" WHERE "_s + Condition,
                        {{u'C', Pattern}});
        Database.KDO_ExecuteCommandSet(set);
    }
    transaction.Commit();
}

} // namespace
} // namespace PJ_TC_MesDataTypes_impl

void TPJO_Database::MEASUREMENTS_DeleteObject(const QString& ObjectType, const QString& ProjectID, qint32 ObjectID)
{
    QStringList codes;
    FDatabaseINV->DATATYPE_ROOT_ObjectTypesDataTypes(*FDatabaseOTD, {ObjectType}, codes);
    QList<TKClass_MeasurementDataType*> types;
    // Each root brings its sub data types with it, so their tables are cleared as well.
    for (const QString& code : codes) {
        if (TKClass_MeasurementDataType* root = FDatabaseINV->DATATYPE_ROOT_FindDataType(code))
            types.append(root->COMPLEX_GetPointer());
    }
    QString pattern;
    // The object number is padded to four digits as in the stored ids: project ABCDEF and object
    // 27 select by ABCDEF0027. The call also fills in pattern, which must be done before
    // DeleteMatching binds it.
    const QString condition =
        MesLikeObjectCondition(u"INVID"_s, ProjectID + QString::number(ObjectID).rightJustified(4, u'0'), u":P0"_s,
                               SingleJoker(), MultiJoker(), pattern);
    PJ_TC_MesDataTypes_impl::DeleteMatching(*this, types, condition, pattern);
}

void TPJO_Database::MEASUREMENTS_DeleteMesPoint(const QString& ObjectType, const QString& INVID)
{
    // An empty id selects nothing and is ignored. The match below is exact and uses no wildcards,
    // unlike the deletion of an object or a project.
    if (INVID.isEmpty())
        return;
    QStringList codes;
    FDatabaseINV->DATATYPE_ROOT_ObjectTypesDataTypes(*FDatabaseOTD, {ObjectType}, codes);
    QList<TKClass_MeasurementDataType*> types;
    for (const QString& code : codes) {
        if (TKClass_MeasurementDataType* root = FDatabaseINV->DATATYPE_ROOT_FindDataType(code))
            types.append(root->COMPLEX_GetPointer());
    }
    PJ_TC_MesDataTypes_impl::DeleteMatching(*this, types, u"INVID = :P0"_s, INVID);
}

void TPJO_Database::MEASUREMENTS_DeleteProject(const QString& ProjectID)
{
    // An empty id must not get further: as a prefix it would match the measurements of every
    // project. An error is raised so that the caller does not take the call for a successful
    // deletion.
    if (ProjectID.isEmpty())
        throw EKolvexError::CreateStrFmt(
            0, u"The measurements of the project %s cannot be selected by its id."_s, {ProjectID});
    QString pattern;
    const QString condition = MesLikePrefixCondition(u"INVID"_s, ProjectID, u":P0"_s, MultiJoker(), pattern);
    // Uses all data types of the database and not those of certain object types, since a project
    // may hold objects of any type.
    PJ_TC_MesDataTypes_impl::DeleteMatching(*this, FDatabaseINV->AllDataTypes(), condition, pattern);
}

void TPJO_Database::MEASUREMENTS_ChangeINVID(const QString& ObjectTypeDesc, const QString& OldINVID,
                                             const QString& NewINVID)
{
    QStringList codes;
    FDatabaseINV->DATATYPE_COMPLEX_ObjectTypesDataTypes(*FDatabaseOTD, {ObjectTypeDesc}, codes);
    if (codes.isEmpty())
        return;
    QStringList tables;
    for (const QString& code : codes) {
        const TKClass_MeasurementDataType* type = FDatabaseINV->DATATYPE_COMPLEX_FindDataType(code);
        // A code without a data type contributes an empty list and so no table.
        for (const QString& descriptor : type ? type->INFO_ModelTables() : QStringList()) {
            const QString table = KDO_GetPrjTabName(u"MES_"_s + descriptor);
            if (TableInDBExists(table))
                tables.append(table);
        }
    }
    // The register is changed in the same set as the sample tables, because both carry the
    // measuring-point id and must agree. The statement binds the new id first and the old one
    // second.
    tables.append(KDO_GetPrjTabName(u"MES_MESREG"_s));
    TKDO_DF_ExecuteCommandSet set;
    for (const QString& table : tables)
        MesAddStatement(set, u"UPDATE "_s + KDO_GetSQLDBTabName(table) + u" SET INVID = :P0 WHERE INVID = :P1"_s,
                        {{u'C', NewINVID}, {u'C', OldINVID}});
    KDO_ExecuteCommandSet(set);
}

// ---------------------------------------------------------------------------------------------
// Conversion

bool TPJO_Database::MEASUREMENTS_ConvertDataModel(TKClass_MeasurementDataType& DataType,
                                                  TMESDataModelConversion ConversionDirection)
{
    using namespace PJ_TC_MesDataTypes_impl;
    const bool toLDM = ConversionDirection == mdmc_toLDM;
    // Only a small-model type can go to the large model, and only a large-model type back. If the
    // type is already in the wanted model, both sides differ and the call returns false without a
    // change.
    if (toLDM != DataType.Option_SDM())
        return false;
    // Rows of the large model name their parameter, so the parameter numbers are checked against
    // the last number in use. If the check does not succeed, the definition rows are written again
    // before any value is converted.
    if (toLDM && !DataType.MESPARAM_DATATYPE_CheckParamIDs(FDatabaseINV->COMPLEX_PARAMID_GetLast()))
        MEASUREMENTS_MESSTRS(tecmd_update, DataType);

    // The destructor runs on every way out from here, exceptions included. It keeps the structures
    // of the model DataType has at that moment: the new one after success, the old one after a
    // failure or a cancel.
    struct TStaleCleanup {
        TPJO_Database& Database;
        ~TStaleCleanup() { Database.MEASUREMENTS_RemoveStaleDataTypeStructures(); }
    } cleanup{*this};

    // The copy stands for the data type in its new model. Samples are read through DataType and
    // written through the copy, so both sets of tables exist side by side until the check has
    // passed.
    TKOwned<TKClass_MeasurementDataType> copy = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
    copy->AssignClass(&DataType);
    if (toLDM)
        copy->TABLE_SetLDM();
    else
        copy->TABLE_SetSDM();
    if (!toLDM) {
        TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        copy->FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, *fields);
        // The small model needs one column for each parameter in a single table. A trial table
        // shows whether the database accepts that many, before any real table is created.
        if (!CreateTestTableInDB(*fields, KDO_GetPrjTabName(u"MES_"_s + copy->INFO_TableTab01()), false)) {
            KolvexInteraction().Inform(GetResMessageFmt(kMsgTooManyColumns, {DataType.Name()}),
                                       MessageText(kMsgMeasurementCaption), mtError);
            return false;
        }
    }
    IKolvexInteraction& interaction = KolvexInteraction();
    bool cancelled = false;
    try {
        MEASUREMENTS_CreateDataTypeTables(*copy);
        // Every sample of the data type, whatever its measuring-point id looks like.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        cancelled = !MEASUREMENTS_LoadDataType(QString(MultiJoker()), DataType, *table, mlopt_LoadExtMesVal,
                                               kMsgConvert);
        if (!cancelled) {
            MEASUREMENTS_InsertTable(*copy, *table, kMsgConvert, {});
            // The insert gives no result of its own here, so a cancel during writing is picked up
            // from the interaction.
            cancelled = interaction.ActionCancelled();
        }
        if (!cancelled) {
            // Nothing is dropped unless the new tables hold what the old ones held.
            const qint64 samples = MEASUREMENTS_CountRecords(DataType);
            qint64 written = 0;
            qint64 expected = table->GetRecordCount();
            // The large model is checked by values: the rows of all its tables together must equal
            // the number of non-empty values. With no target list given, ReadBoundValues is used
            // for its row count.
            if (toLDM) {
                expected = StorableValueCount(DataType, *table);
                for (const QString& descriptor : copy->INFO_ModelTables())
                    written += ReadBoundValues(u"SELECT INVID FROM "_s +
                                                   KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_"_s + descriptor)),
                                               {}, nullptr);
            } else {
                // The small model holds one row for each sample, so the row count must equal the
                // number of records read.
                written = ReadBoundValues(u"SELECT SMPID FROM "_s +
                                              KDO_GetSQLDBTabName(KDO_GetPrjTabName(u"MES_"_s + copy->INFO_TableTab01())),
                                          {}, nullptr);
            }
            // Two separate checks: the first shows that every stored sample was read, the second
            // that everything read was written. Either mismatch leads to the handler below while
            // the old tables still exist.
            if (samples != table->GetRecordCount() || written != expected)
                throw EKolvexError::CreateStrFmt(0, u"The data type %s: %d samples read, %d rows written of %d."_s,
                                                 {DataType.Name(), qint32(table->GetRecordCount()), qint32(written),
                                                  qint32(expected)});
            MEASUREMENTS_DATTYPES(tecmd_update, *copy);
            MEASUREMENTS_DropDataTypeTables(DataType);
            // DataType changes its model last, because the call before it takes the tables to drop
            // from the model DataType still has.
            if (toLDM)
                DataType.TABLE_SetLDM();
            else
                DataType.TABLE_SetSDM();
            return true;
        }
    } catch (const std::exception& e) {
        Quietly([&] { MEASUREMENTS_DropDataTypeTables(*copy); });
        ReraiseWithMessage(e, 1, kMsgConversionFailed);
    }
    // Reached after a cancel. The new tables are dropped, while the old tables, the system row and
    // DataType were not changed, so the type can be used as before.
    Quietly([&] { MEASUREMENTS_DropDataTypeTables(*copy); });
    interaction.Inform(MessageText(kMsgConversionCancelled), MessageText(kMsgConvert), mtInformation);
    return false;
}
