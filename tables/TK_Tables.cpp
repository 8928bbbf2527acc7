/*
 * Gives a TK_Kolvex collection a typed face for TKClass_Table items. InitProperties and
 * GetCollectionClassInfo must name the same item class, and both run the base version first. The
 * finders scan linearly through Table() and return nullptr without a match.
 */
#include "tables/TK_Tables.h"

#include "tables/TK_Table.h"

void TKClass_Tables::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Table>());
}

void TKClass_Tables::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Table>();
}

TKClass_Table* TKClass_Tables::Table(qsizetype index) const
{
    return ObjectAs<TKClass_Table>(CollectionItemClass(index));
}

TKClass_Table* TKClass_Tables::FindTableByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Table* table = Table(i);
        if (table && table->GetDescriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return table;
    }
    return nullptr;
}

TKClass_Table* TKClass_Tables::FindTableByDisplayName(const QString& displayName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Table* table = Table(i);
        if (table && table->GetDisplayName().compare(displayName, Qt::CaseInsensitive) == 0)
            return table;
    }
    return nullptr;
}

void TKClass_Tables::DeleteTableByDescriptor(const QString& descriptor)
{
    // Duplicate descriptors lose only their first table per call, and a descriptor without a match
    // changes nothing.
    if (TKClass_Table* table = FindTableByDescriptor(descriptor))
        FreeI(table);
}
