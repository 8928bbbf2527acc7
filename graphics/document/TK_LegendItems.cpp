// STORED FORMAT: legend entries. A change needs a round-trip test.
#include "graphics/document/TK_LegendItems.h"

// ---------------------------------------------------------------------------------------------
// TKClass_LegendSymbols

void TKClass_LegendSymbols::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

void TKClass_LegendSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TK_Kolvex>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_LegendItem

void TKClass_LegendItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(ClassOf<TKClass_LegendSymbols>(), ObjLegendSymbols);
}

void TKClass_LegendItem::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* item = ObjectAs<const TKClass_LegendItem>(const_cast<TK_Kolvex*>(source))) {
        TextSizeX = item->TextSizeX;
        TextSizeY = item->TextSizeY;
        DrawOrder = item->DrawOrder;
        SymbolRect = item->SymbolRect;
        TextRect = item->TextRect;
    }
}

TKClass_LegendSymbols* TKClass_LegendItem::LegendSymbols() const
{
    return GetObjectAs<TKClass_LegendSymbols>(ObjLegendSymbols);
}

QVariant TKClass_LegendItem::GetSortValue() const
{
    return QVariant::fromValue<qint32>(DrawOrder);
}

// ---------------------------------------------------------------------------------------------
// TKClass_LegendItems

void TKClass_LegendItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LegendItem>());
}

TKClass_LegendItem* TKClass_LegendItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_LegendItem>(CollectionItemClass(index));
}

void TKClass_LegendItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LegendItem>();
}
