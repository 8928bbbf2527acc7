// STORED FORMAT: a change here needs a round-trip test.
#include "tables/TK_TableStructures.h"

#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/MessageText.h"

namespace TK_TableStructures_impl {
namespace {

constexpr quint16 kMsgTables = 1946;

} // namespace
} // namespace TK_TableStructures_impl

void TKClass_TableStructures::InitProperties()
{
    // The base class sets itself up first; the child collection is loaded on top of it.
    TK_Kolvex::InitProperties();
    // Fixes TKClass_TableStructure as the item class, which the static_casts in
    // AddDatabaseStructure and ConvertFromObject rely on.
    LoadClassCollection(ClassOf<TKClass_TableStructure>());
}

QString TKClass_TableStructures::UserClassName() const
{
    return MessageText(TK_TableStructures_impl::kMsgTables);
}

qint32 TKClass_TableStructures::ClassImageIndex() const
{
    return 461;
}

void TKClass_TableStructures::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Set after the base call, so this class stands whatever the base put there.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_TableStructure>();
}

void TKClass_TableStructures::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

TKClass_TableStructure* TKClass_TableStructures::GetTableStructure(qsizetype index) const
{
    return ObjectAs<TKClass_TableStructure>(CollectionItemClass(index));
}

TKClass_TableStructure* TKClass_TableStructures::TableStructureByDescriptor(const QString& descriptor) const
{
    // A linear search in which the first match wins, so "abc" finds "ABC". A structure in the list
    // must have its description, as it is read without a test.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_TableStructure* structure = GetTableStructure(i);
        if (structure && structure->Description()->Tab_Desc().compare(descriptor, Qt::CaseInsensitive) == 0)
            return structure;
    }
    return nullptr;
}

TKClass_TableStructure* TKClass_TableStructures::TableStructureByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_TableStructure* structure = GetTableStructure(i);
        if (structure && structure->Description()->Tab_Name().compare(name, Qt::CaseInsensitive) == 0)
            return structure;
    }
    return nullptr;
}

TKClass_TableStructure* TKClass_TableStructures::AddDatabaseStructure(const TKClass_TableStructure* structure,
                                                                      const TKDO_DF_TabDef& databaseTabDef,
                                                                      bool removeFieldPrjID)
{
    if (!structure)
        return nullptr;
    const QString descriptor = structure->Description()->Tab_Desc();
    // Keeps descriptors unique. A structure already in the list comes back unchanged:
    // databaseTabDef and removeFieldPrjID then have no effect.
    if (TKClass_TableStructure* existing = TableStructureByDescriptor(descriptor))
        return existing;
    auto* copy = static_cast<TKClass_TableStructure*>(AddClassCopyToCollection(structure));
    TKClass_FieldDefs* fields = copy->FieldDefs();
    // The order matters: the copied fields get their physical types, then the table's extra fields
    // are appended. PRJ_ID is removed last, so that one just appended from the database goes too.
    fields->GetPhysDataTypesFromDFTabDef(databaseTabDef);
    fields->AppendFieldsFromDFTabDef(databaseTabDef);
    if (removeFieldPrjID)
        fields->RemoveFieldPrjID();
    return copy;
}

bool TKClass_TableStructures::StructureChecked(const QString& descriptor) const
{
    const TKClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    // False stands for both an unknown descriptor and an unchecked table; SetStructureFlag tells
    // the two apart by its result.
    return structure && structure->StructurePhysicalChecked;
}

bool TKClass_TableStructures::SetStructureFlag(const QString& descriptor)
{
    TKClass_TableStructure* structure = TableStructureByDescriptor(descriptor);
    if (!structure)
        return false;
    structure->StructurePhysicalChecked = true;
    return true;
}

void TKClass_TableStructures::SetLongNameUnits(TUnitType unitType)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_TableStructure* structure = GetTableStructure(i))
            structure->FieldDefs()->SetLongNameUnits(unitType);
    }
}

void TKClass_TableStructures::DeleteTableStructure(const QString& descriptor)
{
    // Runs backwards because freeing an item moves the later ones down. With matches at 2 and 3,
    // it frees 3 and then 2; a forward loop would skip the second. It goes on after a match, so
    // duplicates are removed as well.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_TableStructure* structure = GetTableStructure(i);
        if (structure && structure->Description()->Tab_Desc().compare(descriptor, Qt::CaseInsensitive) == 0)
            AtFree(i);
    }
    SetSortIDsByOrder();
}

void TKClass_TableStructures::ConvertFromObject(TKBaseObject* source)
{
    const auto* records = ObjectAs<TColl>(source);
    // A source that is none or no TColl gives null records, and the list stays as it is.
    for (qsizetype i = 0; records && i < records->Count(); ++i) {
        const auto* locStrs = ObjectAs<TLTO_LocStrs>(records->At(i));
        // The test sees structures added earlier in this loop, so of two records with one
        // descriptor the first wins.
        if (!locStrs || TableStructureByDescriptor(locStrs->Descriptor))
            continue;
        auto* structure = static_cast<TKClass_TableStructure*>(
            AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->SetToGC(locStrs);
    }
}
