#include "measurements/TK_MeasurementDataType.h"

#include "core/collections/TStringList.h"
#include "db/commands/KDO_CommandObjects.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QSet>

namespace TK_MeasurementDataType_impl {
namespace {

// The system structure's fields appended to the list (none without the structure).
void AppendSystemFields(const QString& Descriptor, TKClass_FieldDefs& FieldDefs)
{
    if (const TKClass_TableStructure* structure = GetSystemStructure(Descriptor))
        FieldDefs.AppendFields(structure->FieldDefs(), {}, QString());
}

void AppendOptionalColumns(quint32 Options, bool TextTable, TKClass_FieldDefs& FieldDefs)
{
    for (const TMesOptionalColumn& column : MeasurementOptionalColumns()) {
        if (!((Options >> column.OptionBit) & 1u) || (TextTable && !column.OnTextTable))
            continue;
        FieldDefs.AddField(QString::fromUtf16(column.Name), QString(QChar(column.Type)), column.Len, column.Dec);
    }
}

} // namespace
} // namespace TK_MeasurementDataType_impl

const QList<TMesOptionalColumn>& MeasurementOptionalColumns()
{
    using T = TKClass_MeasurementDataType;
    static const QList<TMesOptionalColumn> columns = {
        {T::OptExtParams, false, u"MESLABORAT", u'C', 100, 0},
        {T::OptExtParams, false, u"MESLABNR", u'C', 50, 0},
        {T::OptExtParams, false, u"MESPREPARA", u'C', 100, 0},
        {T::OptExtParams, false, u"MESCONFIDE", u'N', 16, 10},
        {T::OptExtParams, false, u"MESRESRELA", u'C', 100, 0},
        {T::OptExtParams, false, u"MESEVIDENC", u'N', 16, 10},
        {T::OptExtParams, false, u"MESPLAUSI", u'C', 100, 0},
        {T::OptExtParams, false, u"MESEXTRACT", u'C', 100, 0},
        {T::OptExtParams, false, u"MESMATRIX", u'C', 100, 0},
        {T::OptExtParams, false, u"MESINTERPR", u'C', 100, 0},
        {T::OptExtParams, false, u"MESLABDATE", u'D', 8, 0},
        {T::OptExtParams, false, u"MESLABTIME", u'C', 5, 0},
        {T::OptLabCondition, true, u"MESCOND", u'C', 100, 0},
        {T::OptLabCondition, true, u"FIELD_LAB", u'C', 100, 0},
        {T::OptLabCondition, true, u"MESMATURE", u'D', 8, 0},
        {T::OptLabCondition, true, u"MESCREADAT", u'S', 20, 10},
        {T::OptLabCondition, true, u"MESCREAUSR", u'C', 50, 0},
        {T::OptLabCondition, true, u"MESEDITDAT", u'S', 20, 10},
        {T::OptLabCondition, true, u"MESEDITUSR", u'C', 50, 0},
        {T::OptQualityCheck, true, u"QUALI_FLAG", u'N', 10, 10},
        {T::OptQualityCheck, true, u"QUALI_TEXT", u'C', 250, 0},
        {T::OptQualityCheck, true, u"QUALI_DATE", u'S', 20, 10},
        {T::OptQualityCheck, true, u"QUALI_USER", u'C', 50, 0},
    };
    return columns;
}

// ---------------------------------------------------------------------------------------------
// Data type

void TKClass_MeasurementDataType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitKolvexClass(ClassOf<TKClass_MeasurementParameterGroups>(), ObjParameterGroups);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexGUID);
    InitKolvexClass(ClassOf<TKClass_MeasurementDataTypeGroups>(), ObjDataTypeGroups);
    InitProperty(ClassOf<TK_PropertyString>(), PropSortField);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSortDescending);
}

void TKClass_MeasurementDataType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DicsLoaded = false;
}

void TKClass_MeasurementDataType::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MeasurementDataType>(const_cast<TK_Kolvex*>(source)))
        DicsLoaded = other->DicsLoaded;
}

TKClass_MeasurementParameterGroups* TKClass_MeasurementDataType::GetMeasurementParameterGroups() const
{
    return GetObjectAs<TKClass_MeasurementParameterGroups>(ObjParameterGroups);
}

TKClass_MeasurementDataTypeGroups* TKClass_MeasurementDataType::GetMeasurementDataTypeGroups() const
{
    return GetObjectAs<TKClass_MeasurementDataTypeGroups>(ObjDataTypeGroups);
}

void TKClass_MeasurementDataType::SetOptionBit(int bit, bool value)
{
    quint32 options = Options();
    if (value)
        options |= 1u << bit;
    else
        options &= ~(1u << bit);
    SetOptions(options);
}

bool TKClass_MeasurementDataType::INFO_IsRootDataType() const
{
    const TK_Kolvex* list = ParentKolvex;
    return !list || !list->ParentKolvex || !ObjectAs<TKClass_MeasurementDataTypeGroup>(list->ParentKolvex);
}

bool TKClass_MeasurementDataType::INFO_HasSubDataTypes() const
{
    const TKClass_MeasurementDataTypeGroups* groups = GetMeasurementDataTypeGroups();
    for (qsizetype i = 0; groups && i < groups->Count(); ++i) {
        const TKClass_MeasurementDataTypeGroup* group = groups->Group(i);
        if (group && group->GetMeasurementDataTypes()->Count() > 0)
            return true;
    }
    return false;
}

TKClass_MeasurementDescription* TKClass_MeasurementDataType::Description() const
{
    return static_cast<TKClass_MeasurementDescription*>(
        GetParentClass(TK_KolvexClass::Of<TKClass_MeasurementDescription>()));
}

QList<TKClass_MeasurementDataType*> TKClass_MeasurementDataType::COMPLEX_GetPointer()
{
    QList<TKClass_MeasurementDataType*> list{this};
    const TKClass_MeasurementDataTypeGroups* groups = GetMeasurementDataTypeGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TKClass_MeasurementDataTypes* types = groups->Group(i)->GetMeasurementDataTypes();
        for (qsizetype j = 0; j < types->Count(); ++j)
            list.append(types->DataType(j)->COMPLEX_GetPointer());
    }
    return list;
}

namespace TK_MeasurementDataType_impl {
namespace {

qint32 AppendRelationRow(TKDO_DF_ExecuteCommand& Command, qint32 ID, qint32 ParentID, qint32 SortID, qint32 Type,
                         const QString& Name, const QString& RootCode, const QString& GUID)
{
    TKDO_DF_DataRecord* row = Command.AppendRecord();
    row->SetIntValue(0, ID);
    row->SetIntValue(1, ParentID);
    row->SetIntValue(2, SortID);
    row->SetIntValue(3, Type);
    row->SetStringValue(4, Name);
    row->SetStringValue(5, RootCode);
    row->SetStringValue(6, GUID);
    return ID;
}

qint32 AppendSubTree(const TKClass_MeasurementDataType& Type, qint32 TypeID, const QString& RootCode,
                     TKDO_DF_ExecuteCommand& Command, qint32 NextID)
{
    const TKClass_MeasurementDataTypeGroups* groups = Type.GetMeasurementDataTypeGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TKClass_MeasurementDataTypeGroup* group = groups->Group(i);
        const qint32 groupID = AppendRelationRow(Command, NextID++, TypeID, qint32(i + 1), 2, group->Name(),
                                                 RootCode, group->ID());
        const TKClass_MeasurementDataTypes* types = group->GetMeasurementDataTypes();
        for (qsizetype j = 0; j < types->Count(); ++j) {
            const TKClass_MeasurementDataType* sub = types->DataType(j);
            const qint32 subID = AppendRelationRow(Command, NextID++, groupID, qint32(j + 1), 3, sub->Code(),
                                                   RootCode, sub->KolvexGUID());
            NextID = AppendSubTree(*sub, subID, RootCode, Command, NextID);
        }
    }
    return NextID;
}

} // namespace
} // namespace TK_MeasurementDataType_impl

qint32 TKClass_MeasurementDataType::COMPLEX_BuildRelations(TKDO_DF_ExecuteCommand& Command, qint32 StartID) const
{
    using namespace TK_MeasurementDataType_impl;
    AppendRelationRow(Command, StartID, 0, 1, 1, Code(), Code(), KolvexGUID());
    return AppendSubTree(*this, StartID, Code(), Command, StartID + 1);
}

void TKClass_MeasurementDataType::DICT_COMPLEX_GetList(QStringList& List)
{
    for (const TKClass_MeasurementDataType* type : COMPLEX_GetPointer()) {
        for (const TKClass_FieldDef* param : type->Parameters()) {
            QString dictionary;
            if (param->DICT_GetDictDesc(dictionary) && !dictionary.isEmpty() &&
                !List.contains(dictionary, Qt::CaseInsensitive))
                List.append(dictionary);
        }
    }
}

QStringList TKClass_MeasurementDataType::INFO_ModelTables() const
{
    if (Option_LDM())
        return {INFO_TableTabVal(), INFO_TableTabTxt(), INFO_TableTabDat()};
    return {INFO_TableTab01(), INFO_TableTab02()};
}

QList<TKClass_FieldDef*> TKClass_MeasurementDataType::Parameters() const
{
    QList<TKClass_FieldDef*> list;
    const TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TKClass_FieldDefs* defs = groups->Group(i)->GetParamDefs();
        for (qsizetype j = 0; j < defs->Count(); ++j)
            list.append(defs->GetFieldDef(j));
    }
    return list;
}

void TKClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TKClass_FieldDefs& FieldDefs,
                                                                          TDataTypeFieldListType ListType) const
{
    using namespace TK_MeasurementDataType_impl;
    if (ListType == dtfltp_CompleteTable || ListType == dtfltp_DatabaseTable) {
        AppendSystemFields(QStringLiteral("DATTABS"), FieldDefs);
        if (ListType == dtfltp_CompleteTable)
            AppendSystemFields(QStringLiteral("MESREGEXT"), FieldDefs);
    } else if (ListType == dtfltp_UserParameters) {
        TKOwned<TKClass_FieldDefs> header = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        AppendSystemFields(QStringLiteral("DATTABS"), *header);
        for (const char16_t* name : {u"SMPNAME", u"SMPDATE", u"SMPTIME"}) {
            if (TKClass_FieldDef* def = header->FindFieldDef(QString::fromUtf16(name)))
                FieldDefs.AddClassCopyToCollection(def);
        }
    }
    for (const TKClass_FieldDef* param : Parameters())
        FieldDefs.AddClassCopyToCollection(param);
}

void TKClass_MeasurementDataType::FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType TableType,
                                                                               TKClass_FieldDefs& FieldDefs) const
{
    using namespace TK_MeasurementDataType_impl;
    switch (TableType) {
    case dttt_tab01:
        FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(FieldDefs, dtfltp_DatabaseTable);
        break;
    case dttt_val:
        AppendSystemFields(QStringLiteral("LDMVAL"), FieldDefs);
        AppendOptionalColumns(Options(), false, FieldDefs);
        break;
    case dttt_txt:
        AppendSystemFields(QStringLiteral("LDMTXT"), FieldDefs);
        AppendOptionalColumns(Options(), true, FieldDefs);
        break;
    case dttt_dat:
        AppendSystemFields(QStringLiteral("LDMDAT"), FieldDefs);
        break;
    }
}

TKClass_FieldDef* TKClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& Name) const
{
    for (TKClass_FieldDef* param : Parameters()) {
        if (param->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return param;
    }
    return nullptr;
}

qint32 TKClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const
{
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params.at(i)->IsMesParamOffset())
            return MESPARAM_DATATYPE_ParameterStart() + qint32(i);
    }
    return -1;
}

void TKClass_MeasurementDataType::FIELDS_GetParamIDMap(QHash<qint32, qint32>& Map) const
{
    Map.clear();
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params.at(i)->Param_ID() > 0)
            Map.insert(qint32(params.at(i)->Param_ID()), MESPARAM_DATATYPE_ParameterStart() + qint32(i));
    }
}

quint32 TKClass_MeasurementDataType::MaxParamID() const
{
    quint32 last = 0;
    for (const TKClass_FieldDef* param : Parameters())
        last = qMax(last, param->Param_ID());
    const TKClass_MeasurementDataTypeGroups* groups = GetMeasurementDataTypeGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TKClass_MeasurementDataTypes* types = groups->Group(i)->GetMeasurementDataTypes();
        for (qsizetype j = 0; j < types->Count(); ++j)
            last = qMax(last, types->DataType(j)->MaxParamID());
    }
    return last;
}

bool TKClass_MeasurementDataType::MESPARAM_DATATYPE_CheckParamIDs(quint32 LastUsedParamID)
{
    bool unchanged = true;
    QSet<quint32> used;
    for (TKClass_FieldDef* param : Parameters()) {
        const quint32 id = param->Param_ID();
        if (id == 0 || used.contains(id)) {
            param->SetParam_ID(++LastUsedParamID);
            unchanged = false;
        }
        used.insert(param->Param_ID());
    }
    return unchanged;
}

void TKClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const QStringList& DropFields)
{
    TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    for (qsizetype i = groups->Count() - 1; i >= 0; --i) {
        TKClass_MeasurementParameterGroup* group = groups->Group(i);
        TKClass_FieldDefs* defs = group->GetParamDefs();
        for (qsizetype j = defs->Count() - 1; j >= 0; --j) {
            if (DropFields.contains(defs->GetFieldDef(j)->Field_Name(), Qt::CaseInsensitive))
                defs->FreeCollectionItem(defs->GetFieldDef(j));
        }
        if (defs->Count() == 0)
            groups->FreeCollectionItem(group);
    }
}

void TKClass_MeasurementDataType::RECORD_Get(TKDO_DF_DataRecord& Record) const
{
    Record.SetStringValue(0, Code());
    Record.SetStringValue(1, Name());
    Record.SetIntValue(2, Options());
}

QString TKClass_MeasurementDataType::FindFirstInvTypeDescriptor() const
{
    const TKClass_MeasurementDescription* description = Description();
    return description ? description->FindFirstInvTypeDescriptor(Code()) : QString();
}

// ---------------------------------------------------------------------------------------------
// Lists and groups

void TKClass_MeasurementDataTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MeasurementDataType>());
}

void TKClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementDataType>();
}

TKClass_MeasurementDataType* TKClass_MeasurementDataTypes::DataType(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementDataType>(CollectionItemClass(index));
}

TKClass_MeasurementDataType* TKClass_MeasurementDataTypes::FindDataType(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementDataType* type = DataType(i);
        if (type && type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

TKClass_MeasurementDataType* TKClass_MeasurementDataTypes::AddDataType(const QString& Code, const QString& Name,
                                                                        quint32 Options)
{
    auto* type = static_cast<TKClass_MeasurementDataType*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()));
    type->SetCode(Code);
    type->SetName(Name);
    type->SetOptions(Options);
    return type;
}

void TKClass_MeasurementDataTypeGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropID);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_MeasurementDataTypes>(), ObjDataTypes);
}

TKClass_MeasurementDataTypes* TKClass_MeasurementDataTypeGroup::GetMeasurementDataTypes() const
{
    return GetObjectAs<TKClass_MeasurementDataTypes>(ObjDataTypes);
}

void TKClass_MeasurementDataTypeGroups::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MeasurementDataTypeGroup>());
}

void TKClass_MeasurementDataTypeGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementDataTypeGroup>();
}

TKClass_MeasurementDataTypeGroup* TKClass_MeasurementDataTypeGroups::Group(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementDataTypeGroup>(CollectionItemClass(index));
}

TKClass_MeasurementDataTypeGroup* TKClass_MeasurementDataTypeGroups::FindGroupByName(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementDataTypeGroup* group = Group(i);
        if (group && group->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

TKClass_MeasurementDataTypeGroup* TKClass_MeasurementDataTypeGroups::AddGroup(const QString& ID, const QString& Name)
{
    auto* group = static_cast<TKClass_MeasurementDataTypeGroup*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataTypeGroup>()));
    group->SetID(ID);
    group->SetName(Name);
    return group;
}

void TKClass_MeasurementDataTypes::ROOT_GetDataTypeNames(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_MeasurementDataType* dataType = DataType(i))
            List.AddObject(dataType->Name() + QStringLiteral(" [") + dataType->Code() + u']', dataType);
    }
    List.Sort();
}
