/*
 * Implements the measurement data type: its parameters in groups, its nested sub data types, and
 * the lists, trees, table layouts and record defaults derived from them. Much of the code rests on
 * one numbering of fields, in which the system fields come first and the parameters follow from
 * MESPARAM_DATATYPE_ParameterStart() in the order Parameters() returns them. Lookups, grid columns
 * and record access share these indexes, so a change to the order of groups, parameters or system
 * fields shifts them all. Sub data types are reached by recursion through groups and their lists,
 * and parent links lead back up to the description and its database.
 */
#include "measurements/TK_MeasurementDataType.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/model/TK_KolvexTree.h"
#include "db/commands/KDO_CommandObjects.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/TK_ShortCut.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QSet>

namespace TK_MeasurementDataType_impl {
namespace {

// Text number of the caption for a data type that has neither a code nor a name.
constexpr quint16 kMsgNewDataType = 11860;
constexpr quint16 kMsgDataTypes = 7065;

// The system structure's fields appended to the list (none without the structure).
void AppendSystemFields(const QString& Descriptor, TKClass_FieldDefs& FieldDefs)
{
    if (const TKClass_TableStructure* structure = GetSystemStructure(Descriptor))
        FieldDefs.AppendFields(structure->FieldDefs(), {}, QString());
}

// The system fields of the complete field list, in their order.
const QStringList& CompleteSystemFields()
{
    // The position of a name is its field index, so INVID is 0, SMPNAME 3, SMPDATE 4 and SMPTIME
    // 5. The EDIT_ methods use these numbers directly; inserting or moving a name here would make
    // them address other fields.
    static const QStringList names{QStringLiteral("INVID"),   QStringLiteral("INVTYPE"), QStringLiteral("SMPID"),
                                   QStringLiteral("SMPNAME"), QStringLiteral("SMPDATE"), QStringLiteral("SMPTIME"),
                                   QStringLiteral("PARSMPID"), QStringLiteral("KOLVEXGUID")};
    return names;
}

// The system structure's definition of a system field; none without the structures.
TKClass_FieldDef* SystemFieldDef(const QString& Name)
{
    // DATTABS is searched first, so its definition wins when both structures have the field. The
    // result still belongs to the system structure; callers that need it in a list of their own
    // add a copy.
    for (const char16_t* descriptor : {u"DATTABS", u"MESREGEXT"}) {
        if (const TKClass_TableStructure* structure = GetSystemStructure(QString::fromUtf16(descriptor))) {
            if (TKClass_FieldDef* def = structure->FieldDefs()->FindFieldDef(Name))
                return def;
        }
    }
    return nullptr;
}

// Adds the optional columns whose option bit is set, in the order of the table below. With only
// OptExtParams set, the value table gets twelve columns and the text table none, because those
// rows have OnTextTable false. With only OptQualityCheck set, both tables get the four QUALI_
// columns.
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

// One row holds the option bit, whether the text table has the column too, then name, type letter,
// length and decimals. The row order is the column order in the field lists built from it. The
// list is a static built on the first call, so the returned reference stays valid between calls.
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
    // The typed getters below fetch the child objects by the same ids that are initialised here,
    // so a child's class must agree in both places.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCode);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitKolvexClass(ClassOf<TKClass_MeasurementParameterGroups>(), ObjParameterGroups);
    InitKolvexClass(ClassOf<TKClass_CalcFormulas>(), ObjCalcFormulas);
    InitKolvexClass(ClassOf<TKClass_Plausibilities>(), ObjPlausibilities);
    InitKolvexClass(ClassOf<TKClass_MesPrograms>(), ObjMesPrograms);
    InitKolvexClass(ClassOf<TKClass_CompListGroups>(), ObjCompareLists);
    InitKolvexClass(ClassOf<TKClass_ShortCut>(), ObjShortCut);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexGUID);
    // This child makes the data type recursive: the groups hold lists, and the lists hold data
    // types again. The methods that walk the whole tree rely on this.
    InitKolvexClass(ClassOf<TKClass_MeasurementDataTypeGroups>(), ObjDataTypeGroups);
    InitProperty(ClassOf<TK_PropertyString>(), PropSortField);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSortDescending);
}

void TKClass_MeasurementDataType::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DicsLoaded = false;
    // A count of -1 cannot be mistaken for the 0 of a data type without records.
    RecordCount = -1;
}

// Carries the run-time state over to a copy, since it is not among the properties set up in
// InitProperties. A source of another class leaves this object's flag and count as they are. The
// const_cast only serves the cast helper; the source is not changed.
void TKClass_MeasurementDataType::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_MeasurementDataType>(const_cast<TK_Kolvex*>(source))) {
        DicsLoaded = other->DicsLoaded;
        RecordCount = other->RecordCount;
    }
}

TKClass_MeasurementParameterGroups* TKClass_MeasurementDataType::GetMeasurementParameterGroups() const
{
    return GetObjectAs<TKClass_MeasurementParameterGroups>(ObjParameterGroups);
}

TKClass_MeasurementDataTypeGroups* TKClass_MeasurementDataType::GetMeasurementDataTypeGroups() const
{
    return GetObjectAs<TKClass_MeasurementDataTypeGroups>(ObjDataTypeGroups);
}

TKClass_CalcFormulas* TKClass_MeasurementDataType::GetCalcFormulas() const
{
    return GetObjectAs<TKClass_CalcFormulas>(ObjCalcFormulas);
}

TKClass_Plausibilities* TKClass_MeasurementDataType::GetPlausibilities() const
{
    return GetObjectAs<TKClass_Plausibilities>(ObjPlausibilities);
}

TKClass_MesPrograms* TKClass_MeasurementDataType::GetMesPrograms() const
{
    return GetObjectAs<TKClass_MesPrograms>(ObjMesPrograms);
}

TKClass_CompListGroups* TKClass_MeasurementDataType::GetCompareLists() const
{
    return GetObjectAs<TKClass_CompListGroups>(ObjCompareLists);
}

TKClass_ShortCut* TKClass_MeasurementDataType::GetShortCut() const
{
    return GetObjectAs<TKClass_ShortCut>(ObjShortCut);
}

// ---------------------------------------------------------------------------------------------
// Information

bool TKClass_MeasurementDataType::INFO_CanImportData() const
{
    // One of the three options is enough to rule out an import.
    return !Option_KolvexClass() && !Option_Hidden() && !Option_ReadOnly();
}

// Accepts codes of exactly three characters, L in either case and two digits with a value above
// zero. "L01" and "l27" pass, while "L00", "L1" and "LA1" do not.
bool TKClass_MeasurementDataType::INFO_IsGeotechnical() const
{
    const QString code = Code();
    if (code.size() != 3 || code.at(0).toUpper() != u'L' || !code.at(1).isDigit() || !code.at(2).isDigit())
        return false;
    // The two characters after the letter are known to be digits here, so only "00" is left to be
    // refused.
    return code.mid(1).toInt() > 0;
}

bool TKClass_MeasurementDataType::INFO_IsGrainSize() const
{
    return Code().compare(QStringLiteral("K78"), Qt::CaseInsensitive) == 0;
}

QString TKClass_MeasurementDataType::DATTYP_GetName() const
{
    // The code stands in for a missing name, so the result is empty only when both are.
    const QString name = Name();
    return name.isEmpty() ? Code() : name;
}

TKDODatabase* TKClass_MeasurementDataType::BoundDatabase() const
{
    // A data type outside a description, for example a free copy, has no database, and neither has
    // one whose description is not bound to one. Callers must expect null.
    const TKClass_MeasurementDescription* description = Description();
    return description ? description->ParentDatabase : nullptr;
}

// Builds the caption from name and code: "Water" with code "WAT" gives "Water [WAT]", and either
// one alone is shown without brackets. Only when both are empty does the text for a new data type
// appear.
QString TKClass_MeasurementDataType::UserClassName() const
{
    using namespace TK_MeasurementDataType_impl;
    const QString code = Code();
    const QString name = Name();
    if (code.isEmpty())
        return name.isEmpty() ? MessageText(kMsgNewDataType) : name;
    return name.isEmpty() ? code : name + QStringLiteral(" [") + code + u']';
}

TK_KolvexClass TKClass_MeasurementDataType::GetFrameClass(TK_Kolvex* ReferenceObject) const
{
    // The database frame is used only below a description that is bound to a database; otherwise
    // the base class chooses.
    if (BoundDatabase())
        return TK_KolvexClass::Of<TKFrame_MeasurementDataTypeDB>();
    return TK_Kolvex::GetFrameClass(ReferenceObject);
}

// Climbs from a sub data type to the data type that contains it, and gives null for a root data
// type.
TKClass_MeasurementDataType* TKClass_MeasurementDataType::INFO_GetParentDataType() const
{
    // This test also proves that the list and its group exist, so the first two parent steps below
    // need no check of their own. Only the groups object can still be missing.
    if (INFO_IsRootDataType())
        return nullptr;
    // list -> data-type group -> groups -> data type
    const TK_Kolvex* groups = ParentKolvex->ParentKolvex->ParentKolvex;
    return groups ? ObjectAs<TKClass_MeasurementDataType>(groups->ParentKolvex) : nullptr;
}

qint32 TKClass_MeasurementDataType::INFO_COMPLEX_DataTypeCount() const
{
    // The walk is not const because it puts this object itself into the list. The count therefore
    // includes this data type and is at least 1.
    return qint32(const_cast<TKClass_MeasurementDataType*>(this)->COMPLEX_GetPointer().size());
}

// Changes one option and leaves the others alone: bit 3 set to true turns options 1 into 9, and
// set to false turns 9 back into 1. The bit must lie between 0 and 31, because a wider shift of a
// 32-bit value is undefined.
void TKClass_MeasurementDataType::SetOptionBit(int bit, bool value)
{
    quint32 options = Options();
    if (value)
        options |= 1u << bit;
    else
        options &= ~(1u << bit);
    SetOptions(options);
}

// A data type is a root unless the list holding it belongs to a data-type group. One without a
// list, or in a list without a parent, counts as a root too.
bool TKClass_MeasurementDataType::INFO_IsRootDataType() const
{
    const TK_Kolvex* list = ParentKolvex;
    return !list || !list->ParentKolvex || !ObjectAs<TKClass_MeasurementDataTypeGroup>(list->ParentKolvex);
}

// Looks for a group whose list has an entry. Groups alone do not count, so a data type with only
// empty groups has no sub data types.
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
    // The search goes up the parents, so a sub data type at any depth finds the same description
    // as its root. The result is null outside a description.
    return static_cast<TKClass_MeasurementDescription*>(
        GetParentClass(TK_KolvexClass::Of<TKClass_MeasurementDescription>()));
}

// Returns this data type and all data types below it, parents before their children and siblings
// in list order. For A with subs B and C, where B holds D, the result is A, B, D, C. The pointers
// are not owned and hold only while the tree is unchanged.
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

// Appends one row of the relation table and returns its id, so that the caller can use it as the
// parent of the next level. The column positions are fixed here: id, parent, sort number, kind,
// name, root code and GUID.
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

// Writes the rows below a data type depth first and returns the next free id. The caller must go
// on with the returned value, or ids used deeper down would be given out twice.
qint32 AppendSubTree(const TKClass_MeasurementDataType& Type, qint32 TypeID, const QString& RootCode,
                     TKDO_DF_ExecuteCommand& Command, qint32 NextID)
{
    const TKClass_MeasurementDataTypeGroups* groups = Type.GetMeasurementDataTypeGroups();
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const TKClass_MeasurementDataTypeGroup* group = groups->Group(i);
        // Kind 2 marks a group and kind 3 a sub data type. Sort numbers start at 1 again under
        // each parent.
        const qint32 groupID = AppendRelationRow(Command, NextID++, TypeID, qint32(i + 1), 2, group->Name(),
                                                 RootCode, group->ID());
        const TKClass_MeasurementDataTypes* types = group->GetMeasurementDataTypes();
        for (qsizetype j = 0; j < types->Count(); ++j) {
            const TKClass_MeasurementDataType* sub = types->DataType(j);
            const qint32 subID = AppendRelationRow(Command, NextID++, groupID, qint32(j + 1), 3, sub->Code(),
                                                   RootCode, sub->KolvexGUID());
            // The whole branch of this sub data type is written before its next sibling, so ids
            // follow the depth-first order.
            NextID = AppendSubTree(*sub, subID, RootCode, Command, NextID);
        }
    }
    return NextID;
}

} // namespace
} // namespace TK_MeasurementDataType_impl

// Writes the root as kind 1 with parent 0 and then everything below it. With StartID 1, one group
// and two plain sub data types, the rows get ids 1, 2, 3 and 4 and the result is 5, which can
// serve as StartID of the next data type. StartID should not be 0, because the groups would then
// have the parent id that marks a root.
qint32 TKClass_MeasurementDataType::COMPLEX_BuildRelations(TKDO_DF_ExecuteCommand& Command, qint32 StartID) const
{
    using namespace TK_MeasurementDataType_impl;
    AppendRelationRow(Command, StartID, 0, 1, 1, Code(), Code(), KolvexGUID());
    return AppendSubTree(*this, StartID, Code(), Command, StartID + 1);
}

// Collects the dictionaries used by the parameters of this data type and its sub data types. The
// list is not cleared, so calls for several data types add up, and a name already present in other
// case is not added again.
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
    // The LDM model spreads the data over three tables for values, texts and data; the other model
    // uses two.
    if (Option_LDM())
        return {INFO_TableTabVal(), INFO_TableTabTxt(), INFO_TableTabDat()};
    return {INFO_TableTab01(), INFO_TableTab02()};
}

// Lists the parameters group by group. The position in this list plus
// MESPARAM_DATATYPE_ParameterStart() is the field index used throughout. Sub data types are not
// included. The list is rebuilt at each call while the definitions stay owned by their groups, so
// its pointers must not be used after fields have been dropped.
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

// Adds the system fields the list type asks for and then copies of the parameters. The complete
// table takes DATTABS and MESREGEXT, the database table only DATTABS, and the user parameters just
// name, date and time of the sample. Other list types get the parameters alone. FieldDefs is added
// to and not cleared.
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
            // The header list is temporary and goes at the end of this block, so the target needs
            // its own copy.
            if (TKClass_FieldDef* def = header->FindFieldDef(QString::fromUtf16(name)))
                FieldDefs.AddClassCopyToCollection(def);
        }
    }
    for (const TKClass_FieldDef* param : Parameters())
        FieldDefs.AddClassCopyToCollection(param);
}

// Builds the layout of one physical table. Only dttt_tab01 contains the parameters as columns; the
// three LDM tables have fixed system columns, and values and texts may add the optional ones. A
// table type without a case here leaves the list as it was.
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

// Compares names without regard to case and returns the first match in parameter order. System
// fields and sub data types are not searched.
TKClass_FieldDef* TKClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDef(const QString& Name) const
{
    for (TKClass_FieldDef* param : Parameters()) {
        if (param->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return param;
    }
    return nullptr;
}

// Gives the field index, not the parameter position, of the first parameter marked as offset, or
// -1 when none is marked.
qint32 TKClass_MeasurementDataType::MESPARAM_DATTYPE_GetOffsetFieldIndex() const
{
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params.at(i)->IsMesParamOffset())
            return MESPARAM_DATATYPE_ParameterStart() + qint32(i);
    }
    return -1;
}

// Maps parameter ids to field indexes. Parameters with id 0 are left out; if two share an id, the
// later one stays in the map, because insert replaces the value.
void TKClass_MeasurementDataType::FIELDS_GetParamIDMap(QHash<qint32, qint32>& Map) const
{
    Map.clear();
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params.at(i)->Param_ID() > 0)
            Map.insert(qint32(params.at(i)->Param_ID()), MESPARAM_DATATYPE_ParameterStart() + qint32(i));
    }
}

// Finds the highest parameter id in this data type and everything below it, or 0 when no id has
// been given. The ids of a data type and its sub data types are thus treated as one range.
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

// Gives a new id to each parameter whose id is 0 or already taken by an earlier one, and returns
// true only if nothing had to change. Ids 3, 0, 3 with LastUsedParamID 7 become 3, 8, 9.
// LastUsedParamID must not be below the highest id in use, since a new id is not compared with
// those already seen. Sub data types are not touched.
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
        // The id is read again because it may just have been replaced; the new one must count as
        // used for the parameters that follow.
        used.insert(param->Param_ID());
    }
    return unchanged;
}

// Frees the parameters with the given names, ignoring case, and then the groups left without any.
// A group that was empty before goes as well, even when DropFields is empty. Later parameters move
// up, so field indexes taken before this call are no longer valid.
void TKClass_MeasurementDataType::MESPARAM_DATATYPE_DropFields(const QStringList& DropFields)
{
    TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    // Both loops run backwards, because freeing an item moves the later ones down and a forward
    // loop would skip the next.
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
    // The record must have code, name and options as its first three fields.
    Record.SetStringValue(0, Code());
    Record.SetStringValue(1, Name());
    Record.SetIntValue(2, Options());
}

QString TKClass_MeasurementDataType::FindFirstInvTypeDescriptor() const
{
    // Without a description there is nothing to search, and the descriptor is empty.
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

QString TKClass_MeasurementDataTypes::UserClassName() const
{
    return MessageText(TK_MeasurementDataType_impl::kMsgDataTypes);
}

void TKClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementDataType>();
    const auto* description = dynamic_cast<const TKClass_MeasurementDescription*>(
        GetParentClass(TK_KolvexClass::Of<TKClass_MeasurementDescription>()));
    // Inside a database-bound description the list offers only the Add button and hides the work
    // button; elsewhere the base class options stay.
    if (description && description->ParentDatabase) {
        options.CollectionFrameOption = TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_hideworkbutton;
        options.CollectionFrameButton = tcfbtn_Add;
    }
}

TKClass_MeasurementDataType* TKClass_MeasurementDataTypes::DataType(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementDataType>(CollectionItemClass(index));
}

// Searches this list only, ignoring case, and does not descend into sub data types. The first
// match wins.
TKClass_MeasurementDataType* TKClass_MeasurementDataTypes::FindDataType(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementDataType* type = DataType(i);
        if (type && type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

// Appends a data type without looking for an existing one of the same code, so a caller that needs
// unique codes must call FindDataType first. The new object belongs to the list.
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

// Group names are compared without regard to case. An empty name finds the first unnamed group.
TKClass_MeasurementDataTypeGroup* TKClass_MeasurementDataTypeGroups::FindGroupByName(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_MeasurementDataTypeGroup* group = Group(i);
        if (group && group->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

// Neither the id nor the name is checked against existing groups. The new group has its own
// data-type list from InitProperties, ready to be filled.
TKClass_MeasurementDataTypeGroup* TKClass_MeasurementDataTypeGroups::AddGroup(const QString& ID, const QString& Name)
{
    auto* group = static_cast<TKClass_MeasurementDataTypeGroup*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataTypeGroup>()));
    group->SetID(ID);
    group->SetName(Name);
    return group;
}

// Adds each data type as "Name [Code]" with its object attached, so a chosen line leads back to
// the data type. The objects stay owned by this list. Sub data types are not included.
void TKClass_MeasurementDataTypes::ROOT_GetDataTypeNames(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_MeasurementDataType* dataType = DataType(i))
            List.AddObject(dataType->Name() + QStringLiteral(" [") + dataType->Code() + u']', dataType);
    }
    // Sorting covers the whole list, including lines the caller had put in before.
    List.Sort();
}

TK_Kolvex* TKClass_MeasurementDataTypeGroup::NamedCollectionItems() const
{
    // The group hands on its list of data types, so its items are the data types and not the list
    // object between them.
    return GetMeasurementDataTypes();
}

// ---------------------------------------------------------------------------------------------
// Fields

TKClass_FieldDef* TKClass_MeasurementDataType::MESPARAM_DATTYPE_FindFieldDefByIndex(qint32 FieldIndex) const
{
    // The reverse of adding the parameter start: the index must be at or above it. System field
    // indexes give a negative position and therefore null, as do indexes behind the last
    // parameter.
    const QList<TKClass_FieldDef*> params = Parameters();
    const qint32 index = FieldIndex - MESPARAM_DATATYPE_ParameterStart();
    return index >= 0 && index < params.size() ? params.at(index) : nullptr;
}

// Gives the field index of a system field or parameter, ignoring case, or -1. System names are
// tested first, so SMPNAME gives 3 even if a parameter had that name.
qint32 TKClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldIndex(const QString& Name) const
{
    const QStringList& system = TK_MeasurementDataType_impl::CompleteSystemFields();
    for (qsizetype i = 0; i < system.size(); ++i) {
        if (system.at(i).compare(Name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (params.at(i)->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return MESPARAM_DATATYPE_ParameterStart() + qint32(i);
    }
    return -1;
}

// Here a parameter is preferred to a system field of the same name, the opposite order to
// FIELDDEFS_DATTYPE_FindFieldIndex. The result is owned by the data type or by a system structure
// and is null for unknown names, or when no structure defines the system field.
TKClass_FieldDef* TKClass_MeasurementDataType::FIELDDEFS_DATTYPE_FindFieldDef(const QString& Name) const
{
    if (TKClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDef(Name))
        return param;
    if (!TK_MeasurementDataType_impl::CompleteSystemFields().contains(Name, Qt::CaseInsensitive))
        return nullptr;
    return TK_MeasurementDataType_impl::SystemFieldDef(Name);
}

// Turns a field index back into its name, and gives an empty string for an index that is negative
// or behind the last parameter.
QString TKClass_MeasurementDataType::FIELD_GetShortByNumber(qint32 FieldIndex) const
{
    const QStringList& system = TK_MeasurementDataType_impl::CompleteSystemFields();
    if (FieldIndex >= 0 && FieldIndex < system.size())
        return system.at(FieldIndex);
    const TKClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDefByIndex(FieldIndex);
    return param ? param->Field_Name() : QString();
}

QString TKClass_MeasurementDataType::FIELD_GetUnit(const QString& Name) const
{
    // Only parameters are looked up, so a system field gives an empty unit just as an unknown name
    // does.
    const TKClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDef(Name);
    return param ? param->Field_Unit() : QString();
}

// Adds one line "field,value" for each parameter that has the property. Parameters without it
// leave no line, so line numbers are not parameter positions.
void TKClass_MeasurementDataType::MESPARAM_DATTYPE_GetByProperty(TStringList& List, const QString& Property) const
{
    for (const TKClass_FieldDef* param : Parameters()) {
        if (param->HasProperty(Property))
            List.Add(param->Field_Name() + u',' + param->GetProperty(Property));
    }
}

// Keeps only the parameters that FieldDefs also contains. The names are gathered first and dropped
// in one call, because freeing fields inside the loop would leave dead pointers in the list being
// walked.
void TKClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnFieldDefs(const TKClass_FieldDefs& FieldDefs)
{
    QStringList drop;
    for (const TKClass_FieldDef* param : Parameters()) {
        if (!FieldDefs.FindFieldDef(param->Field_Name()))
            drop.append(param->Field_Name());
    }
    MESPARAM_DATATYPE_DropFields(drop);
}

// Keeps only the parameters that have the property, whatever its value, with the same two steps of
// gathering and dropping.
void TKClass_MeasurementDataType::MESPARAM_DATTYPE_ReduceOnProperty(const QString& Property)
{
    QStringList drop;
    for (const TKClass_FieldDef* param : Parameters()) {
        if (!param->HasProperty(Property))
            drop.append(param->Field_Name());
    }
    MESPARAM_DATATYPE_DropFields(drop);
}

// Appends the indexes in the order of the names, so the caller's order is kept. Unknown names are
// skipped without a placeholder, so Indexes can be shorter than FieldNames. Blanks around a name,
// as left by splitting "A, B", do not matter.
void TKClass_MeasurementDataType::GetIdxCollByFieldList(QList<qint32>& Indexes, const QStringList& FieldNames) const
{
    for (const QString& name : FieldNames) {
        if (const qint32 index = FIELDDEFS_DATTYPE_FindFieldIndex(name.trimmed()); index >= 0)
            Indexes.append(index);
    }
}

// Makes Copy a full copy of this data type and then removes the parameters missing from FieldList.
// This data type is not changed. Groups, formulas and other children come along from the
// assignment, and only parameters and emptied parameter groups are removed.
void TKClass_MeasurementDataType::DATTYP_GetFromFieldList(TKClass_MeasurementDataType& Copy,
                                                          const QStringList& FieldList) const
{
    Copy.AssignClass(this);
    QStringList drop;
    for (const TKClass_FieldDef* param : Copy.Parameters()) {
        if (!FieldList.contains(param->Field_Name(), Qt::CaseInsensitive))
            drop.append(param->Field_Name());
    }
    Copy.MESPARAM_DATATYPE_DropFields(drop);
}

void TKClass_MeasurementDataType::FIELDDEFS_GetFieldNames(TStringList& List, TFieldListFormat ListFormat,
                                                          bool WithSampleFields) const
{
    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    if (WithSampleFields) {
        // The sample fields the data type has, defined as the system structure defines them.
        for (const char16_t* name : {u"SMPNAME", u"SMPDATE", u"SMPTIME"}) {
            const QString field = QString::fromUtf16(name);
            // Each sample field has its own option that hides it.
            if ((field == u"SMPNAME" && Option_WithoutName()) || (field == u"SMPDATE" && Option_WithoutDateTime()) ||
                (field == u"SMPTIME" && Option_WithoutTime()))
                continue;
            // Without a system definition the field is still listed, as a text of 40 characters
            // with its own name as description.
            if (const TKClass_FieldDef* def = TK_MeasurementDataType_impl::SystemFieldDef(field))
                fields->AddClassCopyToCollection(def);
            else
                fields->AddField(field, QStringLiteral("C"), 40, 0, field);
        }
    }
    for (const TKClass_FieldDef* param : Parameters())
        fields->AddClassCopyToCollection(param);
    // The field list formats the lines into a list of its own first, because their objects point
    // at the temporary copies and must be exchanged.
    TStringList names;
    fields->GetFieldNames(names, ListFormat);
    // The copies go with the temporary list: the lines carry the data type's own parameters.
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const auto* copy = static_cast<const TKClass_FieldDef*>(names.Objects(i));
        // The copy is still alive here and gives the name for the lookup. A sample field gets a
        // null object unless a parameter has the same name.
        List.AddObject(names.Strings(i), copy ? MESPARAM_DATTYPE_FindFieldDef(copy->Field_Name()) : nullptr);
    }
}

// Builds the text that identifies a parameter in the tree. Code "WAT" and field "PH" give "WAT:PH"
// without a prefix; with the prefix "X" the result is "XWAT: PH", with a blank after the colon.
QString TKClass_MeasurementDataType::ParameterReference(const QString& FieldName, const QString& Prefix) const
{
    return Prefix + Code() + (Prefix.isEmpty() ? QStringLiteral(":") : QStringLiteral(": ")) + FieldName;
}

// Fills a flat tree with the sample fields and the parameters, without groups or sub data types.
// It returns true even when there is no tree, and InfoHint is cleared in either case.
bool TKClass_MeasurementDataType::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* Tree, QString& InfoHint)
{
    InfoHint.clear();
    if (!Tree)
        return true;
    constexpr qint32 kFieldImage = 110;
    const auto add = [Tree](const TKClass_FieldDef& field) {
        // The long name is the caption where there is one; the descriptor is the short field name
        // in either case.
        const QString caption = field.Field_Long().isEmpty() ? field.Field_Name() : field.Field_Long();
        Tree->AddNameDescriptorNode(nullptr, caption, field.Field_Name(), kFieldImage,
                                    const_cast<TKClass_FieldDef*>(&field));
    };
    for (const char16_t* name : {u"SMPNAME", u"SMPDATE", u"SMPTIME"}) {
        const QString field = QString::fromUtf16(name);
        if ((field == u"SMPNAME" && Option_WithoutName()) || (field == u"SMPDATE" && Option_WithoutDateTime()) ||
            (field == u"SMPTIME" && Option_WithoutTime()))
            continue;
        // A sample field without a system definition is left out here, because the node needs a
        // definition to point to.
        if (const TKClass_FieldDef* def = TK_MeasurementDataType_impl::SystemFieldDef(field))
            add(*def);
    }
    for (const TKClass_FieldDef* param : Parameters())
        add(*param);
    return true;
}

// Adds a node for this data type with its fields below it. With mbpo_Structure the parameters
// stand under their groups and the sub data types follow recursively; without it all parameters
// hang directly on the data type and sub data types are left out.
void TKClass_MeasurementDataType::BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                                  quint32 Option, const QString& Prefix) const
{
    if (!Tree)
        return;
    constexpr qint32 kFieldImage = 110;
    TKClass_KolvexTreeNode* node =
        Tree->AddNameDescriptorNode(ParentNode, DATTYP_GetName(), Prefix + Code(), ClassImageIndex(),
                                    const_cast<TKClass_MeasurementDataType*>(this));
    const auto addField = [&](TKClass_KolvexTreeNode* parent, const TKClass_FieldDef& field) {
        const QString caption = field.Field_Long().isEmpty() ? field.Field_Name() : field.Field_Long();
        Tree->AddNameDescriptorNode(parent, caption, ParameterReference(field.Field_Name(), Prefix), kFieldImage,
                                    const_cast<TKClass_FieldDef*>(&field));
    };
    // mbpo_NumberFieldsOnly has no effect on the sample fields; it filters only the parameters
    // further down.
    if (Option & mbpo_SampleFields) {
        for (const char16_t* name : {u"SMPNAME", u"SMPDATE", u"SMPTIME"}) {
            const QString field = QString::fromUtf16(name);
            if ((field == u"SMPNAME" && Option_WithoutName()) || (field == u"SMPDATE" && Option_WithoutDateTime()) ||
                (field == u"SMPTIME" && Option_WithoutTime()))
                continue;
            const TKClass_FieldDef* def = TK_MeasurementDataType_impl::SystemFieldDef(field);
            const QString caption = def && !def->Field_Long().isEmpty() ? def->Field_Long() : field;
            // The node carries no object, and a missing definition only costs the long caption,
            // since the field name is used instead.
            Tree->AddNameDescriptorNode(node, caption, ParameterReference(field, Prefix), kFieldImage, nullptr);
        }
    }
    const bool numbersOnly = Option & mbpo_NumberFieldsOnly;
    const TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TKClass_MeasurementParameterGroup* group = groups->Group(g);
        const TKClass_FieldDefs* defs = group->GetParamDefs();
        // The group node is created when the first field passes the filter. As long as parent
        // equals node it does not exist, so a group without a shown field leaves no empty branch.
        TKClass_KolvexTreeNode* parent = node;
        for (qsizetype f = 0; f < defs->Count(); ++f) {
            const TKClass_FieldDef* field = defs->GetFieldDef(f);
            if (!field || (numbersOnly && field->Field_Type() != u"N"))
                continue;
            if ((Option & mbpo_Structure) && parent == node)
                parent = Tree->AddNameDescriptorNode(node, group->Name(), QString(), group->ClassImageIndex(), nullptr);
            addField(parent, *field);
        }
    }
    if (!(Option & mbpo_Structure))
        return;
    const TKClass_MeasurementDataTypeGroups* typeGroups = GetMeasurementDataTypeGroups();
    for (qsizetype g = 0; g < typeGroups->Count(); ++g) {
        const TKClass_MeasurementDataTypeGroup* group = typeGroups->Group(g);
        const TKClass_MeasurementDataTypes* subs = group->GetMeasurementDataTypes();
        // Groups without data types are skipped before their node is made, so they leave no empty
        // branch either.
        if (subs->Count() == 0)
            continue;
        TKClass_KolvexTreeNode* groupNode =
            Tree->AddNameDescriptorNode(node, group->Name(), QString(), group->ClassImageIndex(), nullptr);
        for (qsizetype t = 0; t < subs->Count(); ++t)
            subs->DataType(t)->BuildParameters(Tree, groupNode, Option, Prefix);
    }
}

// ---------------------------------------------------------------------------------------------
// Measurement programs and comparison lists

TKClass_MesProgram* TKClass_MeasurementDataType::MESPROGRAM_Get(const QString& Name) const
{
    // The program methods pass the call on to the child list, so programs of sub data types are
    // not searched.
    return GetMesPrograms()->MESPROGRAM_Get(Name);
}

TKClass_MesProgram* TKClass_MeasurementDataType::MESPROGRAM_GetStandard() const
{
    return GetMesPrograms()->MESPROGRAM_GetStandard();
}

void TKClass_MeasurementDataType::MESPROGRAMS_GetList(TStringList& List) const
{
    GetMesPrograms()->MESPROGRAMS_GetList(List);
}

void TKClass_MeasurementDataType::COMPLISTGROUPS_GetList(TStringList& List) const
{
    GetCompareLists()->GROUPS_GetList(List);
}

bool TKClass_MeasurementDataType::HasDestinationActive() const
{
    return GetCalcFormulas()->HasDestinationActive();
}

// Takes over a data type of the old layout: code, name, options, parameter groups and shortcut.
// The other children, such as formulas and programs, are not touched.
void TKClass_MeasurementDataType::SetToGC(const TIVO_DATTYP& Old)
{
    SetCode(Old.IV_Desc);
    SetName(Old.IV_Name);
    SetOptions(quint32(Old.IV_Options));
    TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    // The existing groups go first, so converting into a data type that is already filled replaces
    // them and does not append.
    groups->FreeAll();
    for (qsizetype i = 0; i < Old.GroupCount(); ++i) {
        // An empty slot in the old list is skipped, so the new groups can be fewer than
        // GroupCount().
        if (TIVO_STFGRP* group = Old.Group(i))
            groups->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementParameterGroup>())->ConvertFromObject(group);
    }
    GetShortCut()->SetToGC(Old.ShortCut.get());
}

// Adds a branch with the comparison lists of the data types in this list: data type, group, then
// list. Levels without a comparison list get no node, and if no data type has any, the tree stays
// unchanged.
void TKClass_MeasurementDataTypes::COMPLISTS_BuildParameters(TKClass_KolvexTree* Tree,
                                                             TKClass_KolvexTreeNode* ParentNode) const
{
    constexpr quint16 kMsgComparisonLists = 4070;
    if (!Tree)
        return;
    TKClass_KolvexTreeNode* root = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_MeasurementDataType* type = DataType(i);
        const TKClass_CompListGroups* groups = type ? type->GetCompareLists() : nullptr;
        if (!groups || !groups->HasLists())
            continue;
        // The common node is made at the first data type that has lists, and takes its image from
        // that data type's groups.
        if (!root)
            root = Tree->AddNameDescriptorNode(ParentNode, kMsgComparisonLists, QStringLiteral("CALCPARS"),
                                               groups->ClassImageIndex(), nullptr);
        TKClass_KolvexTreeNode* typeNode =
            Tree->AddNameDescriptorNode(root, type->DATTYP_GetName(), type->Code(), type->ClassImageIndex(), nullptr);
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            const TKClass_CompListGroup* group = groups->Group(g);
            const TKClass_CompLists* lists = group->GetLists();
            if (lists->Count() == 0)
                continue;
            TKClass_KolvexTreeNode* groupNode =
                Tree->AddNameDescriptorNode(typeNode, group->Name(), QString(), group->ClassImageIndex(), nullptr);
            for (qsizetype l = 0; l < lists->Count(); ++l) {
                TKClass_CompList* list = lists->List(l);
                // The descriptor joins group and list name: list "Soil" in group "Limits" gives
                // "%LCVALUE:Limits#Soil". The node also carries the list object, which stays owned
                // by its group.
                Tree->AddNameDescriptorNode(groupNode, list->Name(),
                                            QStringLiteral("%LCVALUE:") + group->Name() + u'#' + list->Name(), 110,
                                            list);
            }
        }
    }
}

// Copies the parameters that have a value in the record, together with that value, into Fields.
// The record must be laid out by the field indexes of this data type, with the system fields
// before the parameters.
void TKClass_MeasurementDataType::RECORD_GetUsedFields(const TKClass_Record& Record, TKClass_FieldDefs& Fields) const
{
    const QList<TKClass_FieldDef*> params = Parameters();
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QString value = Record.GetValue(MESPARAM_DATATYPE_ParameterStart() + qint32(i));
        if (value.isEmpty())
            continue;
        auto* copy = static_cast<TKClass_FieldDef*>(Fields.AddClassCopyToCollection(params.at(i)));
        // The value is set on the copy only, so the definition in the data type stays free of
        // record data.
        copy->ValueS = value;
    }
}

// Collects the field indexes of the named parameters, limited to one parameter group when
// GroupCode is given. The result follows the parameter order and not the order of FieldNames;
// unknown names are ignored.
void TKClass_MeasurementDataType::MESPARAM_DATTYPE_BuildGridFields(const QStringList& FieldNames,
                                                                   const QString& GroupCode,
                                                                   QList<qint32>& GridFields) const
{
    GridFields.clear();
    const TKClass_MeasurementParameterGroups* groups = GetMeasurementParameterGroups();
    qint32 index = MESPARAM_DATATYPE_ParameterStart();
    for (qsizetype g = 0; g < groups->Count(); ++g) {
        const TKClass_MeasurementParameterGroup* group = groups->Group(g);
        const TKClass_FieldDefs* defs = group->GetParamDefs();
        const bool chosen = GroupCode.isEmpty() || group->Code().compare(GroupCode, Qt::CaseInsensitive) == 0;
        // The index counts on in groups that are not chosen as well. With groups of three and two
        // parameters and only the second chosen, its fields are start + 3 and start + 4.
        for (qsizetype j = 0; j < defs->Count(); ++j, ++index) {
            if (chosen && FieldNames.contains(defs->GetFieldDef(j)->Field_Name(), Qt::CaseInsensitive))
                GridFields.append(index);
        }
    }
}

// Puts the identifying columns in front of the grid fields: 0 is INVID, 3 SMPNAME, 4 SMPDATE and 5
// SMPTIME. If all four apply, the list 12, 4, 11 becomes 0, 3, 4, 5, 12, 11.
void TKClass_MeasurementDataType::EDIT_CheckAddIdentFields(QList<qint32>& GridFields,
                                                           bool ShowsMeasurementPointColumn) const
{
    QList<qint32> front;
    if (ShowsMeasurementPointColumn)
        front.append(0);
    // Geotechnical data types get no name column added, even if their options allow a name.
    if (!Option_WithoutName() && !INFO_IsGeotechnical())
        front.append(3);
    if (!Option_WithoutDateTime())
        front.append(4);
    if (!Option_WithoutTime())
        front.append(5);
    // A column that is already in the list is removed first, so it moves to the front and does not
    // appear twice. A column that does not apply is not removed if the caller had included it.
    for (const qint32 field : front)
        GridFields.removeAll(field);
    GridFields = front + GridFields;
}

void TKClass_MeasurementDataType::EDIT_PrepareINVIDField(TKClass_FieldDef& Field, bool StartParameterMode)
{
    Field.SetField_Dic(QStringLiteral("%IMDIID"));
    // The flag is set in both directions, so a field that was read-only becomes editable again
    // when StartParameterMode is false.
    Field.SetIsReadOnly(StartParameterMode);
}

// Chooses the columns for editing a sub data type: all fields except INVID, INVTYPE, SMPID,
// PARSMPID and KOLVEXGUID. SMPNAME, SMPDATE and SMPTIME stay, whatever the options say, followed
// by the parameters.
void TKClass_MeasurementDataType::EDIT_PrepareSubDataTypeFields(QList<qint32>& GridFields) const
{
    GridFields.clear();
    const qint32 count = MESPARAM_DATATYPE_ParameterStart() + qint32(Parameters().size());
    for (qint32 i = 0; i < count; ++i) {
        if (i != 0 && i != 1 && i != 2 && i != 6 && i != 7)
            GridFields.append(i);
    }
}

void TKClass_MeasurementDataType::EDIT_SetRecordDefaults(TKClass_Record& Record) const
{
    // The defaults are applied as a table applies its field defaults, on a scratch list of the
    // record's fields: the system fields without defaults, then the parameters.
    TKOwned<TKClass_Table> scratch = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* defs = scratch->GetFieldDefs();
    const qint32 start = MESPARAM_DATATYPE_ParameterStart();
    // These placeholders take up the positions of the system fields, so that parameter i stands at
    // start + i as in the record. Without them the defaults would land in the wrong fields.
    for (qint32 i = 0; i < start; ++i)
        defs->AddField(QStringLiteral("SYS%1").arg(i), QStringLiteral("C"), 1, 0);
    const TKClass_MeasurementDescription* configuration = KolvexSystemMeasurementDescription();
    // The configured data type of the same code can supply defaults that this one lacks. It may be
    // missing, and it may be this very object, in which case there is nothing to gain.
    const TKClass_MeasurementDataType* configured =
        configuration ? configuration->DATATYPE_COMPLEX_FindDataType(Code()) : nullptr;
    bool any = false;
    for (const TKClass_FieldDef* param : Parameters()) {
        auto* def = static_cast<TKClass_FieldDef*>(defs->AddClassCopyToCollection(param));
        // The data type's own default has priority; the configured one only fills a gap. The
        // change is made on the scratch copy, so this data type's definitions keep their empty
        // default.
        if (def->Field_Def().isEmpty() && configured && configured != this) {
            if (const TKClass_FieldDef* other = configured->MESPARAM_DATTYPE_FindFieldDef(def->Field_Name()))
                def->SetField_Def(other->Field_Def());
        }
        any = any || !def->Field_Def().isEmpty();
    }
    // If no parameter has a default, the record is not touched.
    if (any)
        scratch->SetDefaultValues(&Record);
}
