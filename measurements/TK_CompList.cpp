/*
 * Keeps comparison lists of limit values in a tree of data types, groups, lists and entries, and
 * checks measured values against them. A tree is filled in one of three ways: through the Add
 * methods, from the current class stream, or from objects of the previous layout, which the
 * SetToGC methods convert level by level from the file object down to the single entry. Lookups by
 * name scan a collection in order and ignore case. The two LISTCOMPARE methods find the entry by
 * the field's name, convert the measured value into the list's unit and relate it to the list
 * value; they keep no state between calls.
 */
#include "measurements/TK_CompList.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_CompLists.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "core/util/NumberParsing.h"
#include "measurements/TK_MesUnits.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <cmath>

namespace TK_CompList_impl {
namespace {

// Number of the message text that TKClass_CompListGroups::UserClassName returns.
constexpr quint16 kMsgComparisonLists = 4070;

// Turns an old line list into the text form of a memo property: "a" and "b" become one string with
// a CR LF between them and none at the end. A null list gives an empty string, so the converters
// can pass an unset pointer.
QString linesOf(const TStringList* lines)
{
    return lines ? lines->ToQStringList().join(QStringLiteral("\r\n")) : QString();
}

} // namespace
} // namespace TK_CompList_impl

// ---------------------------------------------------------------------------------------------
// Entries

void TKClass_CompListField::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The field definition is a child object of the entry. AddField and SetToGC fill this child in
    // place through GetField, so it has to be set up here before either of them runs.
    InitKolvexClass(ClassOf<TKClass_FieldDef>(), ObjField);
    InitProperty(ClassOf<TK_PropertyReal>(), PropValue);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFactors);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropFormula);
}

TKClass_FieldDef* TKClass_CompListField::GetField() const
{
    return GetObjectAs<TKClass_FieldDef>(ObjField);
}

// Key that FIELD_Get compares. An entry without a field definition yields an empty name and is
// therefore not found under a real parameter name.
QString TKClass_CompListField::FieldName() const
{
    const TKClass_FieldDef* field = GetField();
    return field ? field->Field_Name() : QString();
}

QString TKClass_CompListField::UserClassName() const
{
    const TKClass_FieldDef* field = GetField();
    return field ? field->Field_LongDisplay() : QString();
}

// Converts one entry of the previous layout. The field definition converts itself, which brings
// over the name and unit used in comparisons; the remaining values are written even if the entry
// has no field definition.
void TKClass_CompListField::SetToGC(const TBWO_CompListEntry& Old)
{
    if (TKClass_FieldDef* field = GetField())
        field->SetToGC(Old.Field.get());
    SetValue(Old.Value);
    SetFactors(TK_CompList_impl::linesOf(Old.Faktoren.get()));
    SetOptions(quint32(Old.Options));
    SetFormula(Old.Formula);
}

void TKClass_CompListFields::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CompListField>());
}

// Names the class of the collection's items. It has to agree with the class that AddField and the
// list's SetToGC create and that Field casts to.
void TKClass_CompListFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CompListField>();
}

TKClass_CompListField* TKClass_CompListFields::Field(qsizetype index) const
{
    return ObjectAs<TKClass_CompListField>(CollectionItemClass(index));
}

// Appends an entry without looking for an existing one of the same parameter. Value is taken as
// given in the unit of Field, because the comparison later reads the unit from the entry's own
// field definition.
TKClass_CompListField* TKClass_CompListFields::AddField(const TKClass_FieldDef& Field, double Value)
{
    auto* entry = static_cast<TKClass_CompListField*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CompListField>()));
    entry->GetField()->AssignClass(&Field);
    entry->SetValue(Value);
    return entry;
}

// ---------------------------------------------------------------------------------------------
// Lists

void TKClass_CompList::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropShort);
    InitProperty(ClassOf<TK_PropertyString>(), PropStand);
    InitKolvexClass(ClassOf<TKClass_CompListFields>(), ObjFields);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFormulas);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
}

TKClass_CompListFields* TKClass_CompList::GetFields() const
{
    return GetObjectAs<TKClass_CompListFields>(ObjFields);
}

// Scans the entries in order, so with two entries for the same parameter the first one decides
// every comparison. The result points into the list and must not be used after the entries are
// freed.
TKClass_CompListField* TKClass_CompList::FIELD_Get(const QString& FieldName) const
{
    const TKClass_CompListFields* fields = GetFields();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TKClass_CompListField* entry = fields->Field(i);
        if (entry && entry->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

// Overwrites the list with the old one: its own texts and options first, then the entries, each
// converted by its own SetToGC.
void TKClass_CompList::SetToGC(const TBWO_CompList& Old)
{
    SetName(Old.ListName);
    SetShort(Old.Short);
    SetStand(Old.Stand);
    SetFormulas(TK_CompList_impl::linesOf(Old.Formeln.get()));
    SetOptions(quint32(Old.Options));
    TKClass_CompListFields* fields = GetFields();
    // Without this, converting into a list that already has entries would append to them, and
    // FIELD_Get would go on finding the earlier ones.
    fields->FreeAll();
    for (qsizetype i = 0; i < Old.EntryCount(); ++i) {
        // Gaps in the old list are skipped, so indexes can move: old entries 0 and 2 with nothing
        // at 1 become entries 0 and 1.
        if (const TBWO_CompListEntry* entry = Old.Entry(i))
            static_cast<TKClass_CompListField*>(fields->AddClassToCollection(TK_KolvexClass::Of<TKClass_CompListField>()))
                ->SetToGC(*entry);
    }
}

void TKClass_CompLists::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CompList>());
}

void TKClass_CompLists::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CompList>();
}

TKClass_CompList* TKClass_CompLists::List(qsizetype index) const
{
    return ObjectAs<TKClass_CompList>(CollectionItemClass(index));
}

// Adds the list even if the name is already taken. COMPLIST_Get then returns the earlier list, so
// a caller that wants unique names has to ask it first.
TKClass_CompList* TKClass_CompLists::AddList(const QString& Name)
{
    auto* list = static_cast<TKClass_CompList*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CompList>()));
    list->SetName(Name);
    return list;
}

// ---------------------------------------------------------------------------------------------
// Groups

void TKClass_CompListGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropShort);
    InitKolvexClass(ClassOf<TKClass_CompLists>(), ObjLists);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFormulas);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
}

TKClass_CompLists* TKClass_CompListGroup::GetLists() const
{
    return GetObjectAs<TKClass_CompLists>(ObjLists);
}

// Goes through the child collection in order and returns the first list whose name matches; the
// group itself holds no lists directly.
TKClass_CompList* TKClass_CompListGroup::COMPLIST_Get(const QString& Name) const
{
    const TKClass_CompLists* lists = GetLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        TKClass_CompList* list = lists->List(i);
        if (list && list->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return list;
    }
    return nullptr;
}

// Names already in List stay in front. A position in List equals the index of the list only if
// List was empty at the start and no slot was skipped.
void TKClass_CompListGroup::COMPLIST_GetListNames(TStringList& List) const
{
    const TKClass_CompLists* lists = GetLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        if (const TKClass_CompList* list = lists->List(i))
            List.Add(list->Name());
    }
}

// Converts a whole group. The lists held before are freed, so pointers obtained from COMPLIST_Get
// or LISTS_GetAll for this group become invalid.
void TKClass_CompListGroup::SetToGC(const TBWO_CompListGroup& Old)
{
    SetName(Old.GroupName);
    SetShort(Old.Short);
    SetFormulas(TK_CompList_impl::linesOf(Old.Formeln.get()));
    SetOptions(quint32(Old.Options));
    TKClass_CompLists* lists = GetLists();
    lists->FreeAll();
    for (qsizetype i = 0; i < Old.ListCount(); ++i) {
        if (const TBWO_CompList* list = Old.List(i))
            static_cast<TKClass_CompList*>(lists->AddClassToCollection(TK_KolvexClass::Of<TKClass_CompList>()))
                ->SetToGC(*list);
    }
}

// The named items of a group are its lists, which sit in a child collection, so that child is
// returned and not the group.
TK_Kolvex* TKClass_CompListGroup::NamedCollectionItems() const
{
    return GetLists();
}

// No item class is set here, unlike in the collections of this file, because the lists are items
// of the child collection, which names their class itself.
void TKClass_CompListGroup::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
}

void TKClass_CompListGroups::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CompListGroup>());
}

void TKClass_CompListGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CompListGroup>();
    // The groups have no name of their own to enter.
    options.CollectionFrameOption |= tcfb_HideNameInput;
}

QString TKClass_CompListGroups::UserClassName() const
{
    return MessageText(TK_CompList_impl::kMsgComparisonLists);
}

// Here the collection itself holds the named items. The cast is needed because the method is const
// while its result type is a pointer to a changeable object.
TK_Kolvex* TKClass_CompListGroups::NamedCollectionItems() const
{
    return const_cast<TKClass_CompListGroups*>(this);
}

TKClass_CompListGroup* TKClass_CompListGroups::Group(qsizetype index) const
{
    return ObjectAs<TKClass_CompListGroup>(CollectionItemClass(index));
}

TKClass_CompListGroup* TKClass_CompListGroups::AddGroup(const QString& Name)
{
    auto* group = static_cast<TKClass_CompListGroup*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CompListGroup>()));
    group->SetName(Name);
    return group;
}

// Returns the first match in collection order, so of two groups with equal names the later one can
// be reached only by index.
TKClass_CompListGroup* TKClass_CompListGroups::GROUP_Get(const QString& Name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_CompListGroup* group = Group(i);
        if (group && group->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

void TKClass_CompListGroups::GROUPS_GetList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_CompListGroup* group = Group(i))
            List.Add(group->Name());
    }
}

// Flattens the tree into one line per list, group by group. The object of a line is the list in
// this tree, not a copy, and stays valid only as long as the list is not freed, for instance by
// SetToGC.
void TKClass_CompListGroups::LISTS_GetAll(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_CompListGroup* group = Group(i);
        if (!group)
            continue;
        const TKClass_CompLists* lists = group->GetLists();
        for (qsizetype k = 0; k < lists->Count(); ++k) {
            // A list "Soil" in the group "Limits" gives the line "Limits: Soil". The text is for
            // display; the object identifies the list even when two lines read the same.
            if (TKClass_CompList* list = lists->List(k))
                List.AddObject(group->Name() + QStringLiteral(": ") + list->Name(), list);
        }
    }
}

// Stops at the first group with a list. Groups that exist but are empty do not count, so false
// does not mean that there are no groups.
bool TKClass_CompListGroups::HasLists() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_CompListGroup* group = Group(i); group && group->GetLists()->Count() > 0)
            return true;
    }
    return false;
}

void TKClass_CompListGroups::SetToGC(const TColl* Groups)
{
    FreeAll();
    // The null test is part of the loop condition and comes after FreeAll, so a null Groups leaves
    // the collection empty.
    for (qsizetype i = 0; Groups && i < Groups->Count(); ++i) {
        // Items that are not old groups are skipped, and the remaining ones keep their order.
        if (const auto* old = ObjectAs<TBWO_CompListGroup>(Groups->At(i)))
            static_cast<TKClass_CompListGroup*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CompListGroup>()))
                ->SetToGC(*old);
    }
}

// ---------------------------------------------------------------------------------------------
// The comparison-list file

void TKClass_CompListDatTyp::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
    InitKolvexClass(ClassOf<TKClass_CompListGroups>(), ObjGroups);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
}

TKClass_CompListGroups* TKClass_CompListDatTyp::GetGroups() const
{
    return GetObjectAs<TKClass_CompListGroups>(ObjGroups);
}

void TKClass_CompListCollection::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CompListDatTyp>());
}

void TKClass_CompListCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CompListDatTyp>();
}

TKClass_CompListDatTyp* TKClass_CompListCollection::Entry(qsizetype index) const
{
    return ObjectAs<TKClass_CompListDatTyp>(CollectionItemClass(index));
}

// First match in file order. The other levels are reached from its result: GetGroups, then
// GROUP_Get, then COMPLIST_Get.
TKClass_CompListDatTyp* TKClass_CompListCollection::FindDataType(const QString& Code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_CompListDatTyp* entry = Entry(i);
        if (entry && entry->DataType().compare(Code, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

// Does not check for an entry with the same code; FindDataType would keep returning the earlier
// one.
TKClass_CompListDatTyp* TKClass_CompListCollection::AddDataType(const QString& Code)
{
    auto* entry = static_cast<TKClass_CompListDatTyp*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CompListDatTyp>()));
    entry->SetDataType(Code);
    return entry;
}

// Top of the conversion from the previous layout: each old data type gets a new entry, whose
// groups then convert themselves and everything below them.
void TKClass_CompListCollection::SetToGC(const TBWO_CompListObj& Old)
{
    FreeAll();
    for (qsizetype i = 0; i < Old.DatTypeCount(); ++i) {
        const TBWO_DatTypListen* old = Old.DatType(i);
        if (!old)
            continue;
        TKClass_CompListDatTyp* entry = AddDataType(old->DatTyp);
        entry->SetOptions(quint32(old->Options));
        // Listen may be unset; the null pointer passed on then gives a data type without groups.
        entry->GetGroups()->SetToGC(old->Listen.get());
    }
}

void TKClass_CompListCollection::ConvertFromObject(TKBaseObject* source)
{
    // A source of another class is ignored. As the entries are freed only inside SetToGC, the
    // present content survives in that case.
    if (const auto* old = ObjectAs<TBWO_CompListObj>(source))
        SetToGC(*old);
}

// Loads either layout. An old file is read as a TBWO_CompListObj and goes through
// ConvertFromObject; a current one is read directly into this object.
void TKClass_CompListCollection::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_CompLists, ClassOf<TBWO_CompListObj>(), 0, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

// Supplies both identities of the file: the class id of the old stream and the identifier of the
// current one.
void TKClass_CompListCollection::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_ComponentLists;
    identifier = STMIdf_ComponentLists;
}

namespace TK_CompList_impl {
namespace {

// The number of a measured value ("," or "." as separator); false for no number.
bool measuredNumber(const QString& text, double& value)
{
    // Spaces around the number and a decimal comma are accepted: " 1,5 " is read as 1.5. The work
    // is done on a copy, so the caller's text stays as it is.
    QString dotted = text.trimmed();
    dotted.replace(u',', u'.');
    // Infinite values and NaN are refused, because they would spread into the converted value,
    // factor and percent. The caller may use value only after a true result.
    return !dotted.isEmpty() && TryTextToFloat(QStringView(dotted), u'.', value) && std::isfinite(value);
}

// The number by which a value in fromUnit is multiplied to get it in toUnit. With no unit list
// loaded it is 1.0, so the values are compared as they stand.
double unitFactor(const QString& fromUnit, const QString& toUnit)
{
    if (const TKClass_MesUnits* units = KolvexMesUnits())
        return units->GetFactor(fromUnit, toUnit);
    return 1.0;
}

} // namespace
} // namespace TK_CompList_impl

// The index of a field in FieldDefs is also used as its column in Record, so the two must belong
// together. List is passed in and need not be one of this group's lists; the group's own data are
// not read.
void TKClass_CompListGroup::LISTCOMPARE_CalculateRecord(const TKClass_CompList& List, const TKClass_Record& Record,
                                                        const TKClass_FieldDefs& FieldDefs,
                                                        const QStringList* FieldNames, TKClass_Table& Result) const
{
    using namespace TK_CompList_impl;
    // The old records go before the field definitions they were laid out by, so none is left over
    // when the new columns are set up.
    Result.GetTableData()->ClearRecords();
    TKClass_FieldDefs* resultFields = Result.GetFieldDefs();
    resultFields->FreeAll();
    // The order of these calls fixes the column numbers 0 to 6 that the SetValue calls below use.
    // A column inserted in between would shift the values behind it into the wrong columns.
    resultFields->AddField(QStringLiteral("SHORT"), QStringLiteral("C"), 60, 0);
    resultFields->AddField(QStringLiteral("LONG"), QStringLiteral("C"), 254, 0);
    resultFields->AddField(QStringLiteral("LISTVALUE"), QStringLiteral("N"), 20, 6);
    resultFields->AddField(QStringLiteral("UNIT"), QStringLiteral("C"), 20, 0);
    resultFields->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20, 6);
    resultFields->AddField(QStringLiteral("FACTOR"), QStringLiteral("N"), 20, 6);
    resultFields->AddField(QStringLiteral("PERCENT"), QStringLiteral("N"), 20, 6);
    for (qsizetype index = 0; index < FieldDefs.Count(); ++index) {
        const TKClass_FieldDef* field = FieldDefs.GetFieldDef(index);
        if (!field)
            continue;
        const QString name = field->Field_Name();
        // A null FieldNames means no restriction, whereas an empty list excludes each field and
        // leaves the result without records.
        if (FieldNames && !FieldNames->contains(name, Qt::CaseInsensitive))
            continue;
        const TKClass_CompListField* entry = List.FIELD_Get(name);
        double measured = 0;
        // Tested before AppendRecord, so a parameter without an entry or without a number leaves
        // no half-filled record behind.
        if (!entry || !measuredNumber(Record.GetValue(qint32(index)), measured))
            continue;
        const TKClass_FieldDef* listField = entry->GetField();
        const QString listUnit = listField ? listField->Field_Unit() : QString();
        // Example: a measured 500 with a unit factor of 0.001 becomes 0.5. Against a list value of
        // 0.25 the columns below get factor 2 and percent 200.
        const double converted = measured * unitFactor(field->Field_Unit(), listUnit);
        TKClass_Record* line = Result.AppendRecord();
        // Lets the reader of the result find the source column again, since skipped fields make
        // the record's position differ from the field index.
        line->RecordID = qint32(index);
        line->SetValue(0, name);
        line->SetValue(1, field->GetPVString(TKClass_FieldDef::PropField_Long));
        line->SetValueReal(2, entry->Value());
        line->SetValue(3, listUnit);
        line->SetValueReal(4, converted);
        // Avoids the division by zero. The record is still kept, with its converted value and
        // without factor and percent.
        if (entry->Value() != 0) {
            const double factor = converted / entry->Value();
            line->SetValueReal(5, factor);
            line->SetValueReal(6, factor * 100.0);
        }
    }
}

// Check of a single value, using the same entry lookup, number reading and unit conversion as the
// record comparison, so both judge by the same converted value.
bool TKClass_CompListGroup::LISTCOMPARE_CalculateField(const TKClass_CompList& List, const TKClass_FieldDef& Field,
                                                       const QString& Value) const
{
    using namespace TK_CompList_impl;
    const TKClass_CompListField* entry = List.FIELD_Get(Field.Field_Name());
    double measured = 0;
    if (!entry || !measuredNumber(Value, measured))
        return false;
    const TKClass_FieldDef* listField = entry->GetField();
    const double converted = measured * unitFactor(Field.Field_Unit(), listField ? listField->Field_Unit() : QString());
    // A value equal to the list value is still within the list: with a limit of 50, 50 gives false
    // and 50.1 gives true. A list value of 0 gets no special treatment here, so a positive value
    // exceeds it.
    return converted > entry->Value();
}
